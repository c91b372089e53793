#pragma once
// The option codec engine.
//
// A model's encoder (calc_cfg_<model>) and decoder (anal_cfg_<model>) are one
// field list run in two directions. Each step of the list names a slot, where its
// bits lie in the option bytes, the bit code written for each slot text, the code
// for any other text (the default arm), and the text the decoder gives each code:
//
//     const Codec& vk62p83() {
//         static const Codec c{
//             items(Slot::freq, "0:6", "2=1 *=0", "0=1 1=2"),
//             items(Slot::xt, "0:1-0", "RC2=00 RC4=01 RC8=10 *=11", "00=RC2 01=RC4 10=RC8 11=XT"),
//             protection("0:7"),
//         };
//         return c;
//     }
//     void calc_cfg_VK62P83() { vk62p83().encode(); }
//     void anal_cfg_VK62P83() { vk62p83().decode(); }
//
// Places ("at"): "B:H-L" is bits H down to L of option byte B, "B:N" one bit; parts
// joined by "+" make one field whose first part holds the most significant bits
// ("0:3-2+1:5").
// Codes: binary digits ("011"), "0x" and hexadecimal digits ("0x25"), or "#" and a
// decimal number ("#12").
// Encoder list: "text=code" pairs tried in order on the whole slot text (exact,
// case-sensitive); "*=code" is the default arm; without it an unmatched text writes
// nothing. Texts are separated by blanks; "~" stands for the empty text.
// Decoder list: "code=text" pairs; a code not listed leaves the slot unchanged.
//
// Encoding writes the code into the field's bits (other bits untouched) of
// config_option, which the dispatch has filled with 0xFF; decoding reads option
// byte k of the image at config_addr_start + k (Src::Area) or at
// config_pwaddr_start + k (Src::Copy). Steps run in list order in both directions.
// A step made with hook() runs code of its own where no field list fits.
#include "core/option_slots.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace codec {

enum class Src : uint8_t { Area, Copy };

// A run of bits in one option byte.
struct Part {
    int byte = 0;
    int hi = 0;  // most significant bit of the run
    int lo = 0;  // least significant bit
    int width() const { return hi - lo + 1; }
};

struct Step {
    enum class Kind : uint8_t { Items, FirstChar, Hex, Fixed, Complement, Target, Hook };
    Kind kind = Kind::Items;
    Slot slot = Slot::xt;
    std::vector<Part> parts;
    std::vector<std::pair<std::string, uint32_t>> enc;  // text -> code
    std::optional<uint32_t> other;                      // default arm
    std::vector<std::pair<uint32_t, std::string>> dec;  // code -> text
    Src src = Src::Area;
    bool clear_only = false;  // encode only clears the code's 0 bits
    int digits = 2;           // Hex: digits of the decoded text
    int from = 0, to = 0;     // Complement: byte to := 0xFF - byte from
    void (*on_encode)() = nullptr;
    void (*on_decode)() = nullptr;
};

// Parses a place ("0:3-2+1:5"); throws std::logic_error on a malformed one.
std::vector<Part> parse_at(std::string_view at);
// Parses a code ("011", "0x25", "#12"); throws std::logic_error on a malformed one.
uint32_t parse_code(std::string_view code);

// A slot chosen by its whole text.
Step items(Slot s, std::string_view at, std::string_view enc, std::string_view dec, Src src = Src::Area);
// A slot chosen by its first character alone ("12" counts as "1"); the encoder
// list names single characters.
Step first_char(Slot s, std::string_view at, std::string_view enc, std::string_view dec, Src src = Src::Area);
// A slot holding hexadecimal text: strtohex("0x" + text) shifted into the field and
// cut to its width; decoded as upper-case hexadecimal with at least digits digits.
Step hex(Slot s, std::string_view at, int digits = 2, Src src = Src::Area);
// Bits that the encoder always writes the same way; the decoder ignores them.
Step fixed(std::string_view at, std::string_view code);
// Option byte to := 0xFF - option byte from (encoder only).
Step complement(int from, int to);
// The program-target byte of the flash models (special configuration area + 6,
// written straight into the image): "3" leaves it, "2" clears bit 0, any other
// text clears bit 1; decoded from bits 1-0: 01 "1", 10 "2", 11 "3", 00 unchanged.
Step program_target(Slot s);
// Code for what no field list says; either function may be null.
Step hook(void (*on_encode)(), void (*on_decode)());
// The code protection: "ON" writes 0, other 1; decoded from the option copy.
Step protection(std::string_view at);

// Modifier: the encoder only clears the bits that are 0 in the code and leaves
// the field's 1 bits as they are.
Step clear_only(Step s);

class Codec {
public:
    Codec(std::initializer_list<Step> steps) : steps_(steps) {}
    explicit Codec(std::vector<Step> steps) : steps_(std::move(steps)) {}
    void encode() const;
    void decode() const;
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

// Field access used by the engine and by hand-written codecs.
uint32_t read_field(const std::vector<Part>& parts, Src src);
void write_field(const std::vector<Part>& parts, uint32_t value, bool clear_only = false);
// Option byte k of the image, from the option area or the option copy.
uint8_t image_option_byte(int k, Src src);

} // namespace codec
