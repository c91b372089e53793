/*
 * Parses the compact field notation of the option codecs and runs the resulting steps. A place
 * such as "3:5-4+4:0" becomes a list of Parts, each a byte and bit range. Pair strings become
 * encoder (text, code) and decoder (code, text) lists, with codes written in binary, "0x"
 * hexadecimal or "#" decimal. Malformed notation throws std::logic_error while a step is built.
 * Codec::encode writes the fields into config_option from the slot texts, and Codec::decode reads
 * them from the option area or option copy of file_buf back into the slots. In a field of several
 * parts, the first part holds the most significant bits.
 */
#include "options/option_engine.h"

#include "options/programming_target.h"

#include "core/working_state.h"
#include "core/hex_text.h"

#include <stdexcept>

namespace codec {
namespace {

// All parse errors end here, so bad notation fails when a step is built rather than when it is
// encoded or decoded.
[[noreturn]] void bad(std::string_view what, std::string_view text) {
    throw std::logic_error(std::string("option codec: bad ") + std::string(what) + " \"" + std::string(text) + "\"");
}

// Plain decimal digits only: an empty string, a sign or a space throws.
int to_int(std::string_view s, std::string_view whole) {
    if (s.empty()) bad("place", whole);
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') bad("place", whole);
        v = v * 10 + (c - '0');
    }
    return v;
}

// Splits on spaces only; runs of spaces give no empty words, so "a  b" yields "a" and "b".
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// An empty word cannot occur between spaces, so "~" stands for empty text in the pair strings.
std::string text_of(std::string_view t) { return t == "~" ? std::string() : std::string(t); }

int total_width(const std::vector<Part>& parts) {
    int w = 0;
    for (const Part& p : parts) w += p.width();
    return w;
}

void parse_enc(Step& s, std::string_view enc) {
    for (std::string_view w : words(enc)) {
        // rfind takes the code after the last '=', so the text may itself hold '='; "a=b=01" gives
        // the text "a=b". A "*" text sets the fallback code, and a later "*" replaces an earlier
        // one.
        size_t eq = w.rfind('=');
        if (eq == std::string_view::npos) bad("encoder pair", w);
        std::string_view text = w.substr(0, eq);
        uint32_t code = parse_code(w.substr(eq + 1));
        if (text == "*")
            s.other = code;
        else
            s.enc.emplace_back(text_of(text), code);
    }
}

void parse_dec(Step& s, std::string_view dec) {
    for (std::string_view w : words(dec)) {
        // find takes the first '=', so here it is the decoder text that may hold '='.
        size_t eq = w.find('=');
        if (eq == std::string_view::npos) bad("decoder pair", w);
        s.dec.emplace_back(parse_code(w.substr(0, eq)), text_of(w.substr(eq + 1)));
    }
}

void check_codes(const Step& s, std::string_view at) {
    int width = total_width(s.parts);
    // Every code must fit the total width: width 3 gives limit 7, so the code "1000" throws.
    // Widths of 32 take the full mask without shifting by 32.
    uint32_t limit = width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u);
    for (const auto& [t, c] : s.enc)
        if (c > limit) bad("code for place", at);
    if (s.other && *s.other > limit) bad("code for place", at);
    for (const auto& [c, t] : s.dec)
        if (c > limit) bad("code for place", at);
}


} // namespace

// "3:5-4+4:0" gives {3, 5, 4} then {4, 0, 0}. Bytes must be below 64, bits at most 7 with hi not
// below lo, and the total width at most 32.
std::vector<Part> parse_at(std::string_view at) {
    std::vector<Part> parts;
    size_t i = 0;
    // The test uses <=, so an empty piece after a trailing "+" is still parsed, has no colon and
    // throws.
    while (i <= at.size()) {
        size_t plus = at.find('+', i);
        std::string_view piece = at.substr(i, plus == std::string_view::npos ? std::string_view::npos : plus - i);
        size_t colon = piece.find(':');
        if (colon == std::string_view::npos) bad("place", at);
        Part p;
        p.byte = to_int(piece.substr(0, colon), at);
        std::string_view bits = piece.substr(colon + 1);
        size_t dash = bits.find('-');
        if (dash == std::string_view::npos) {
            p.hi = p.lo = to_int(bits, at);
        } else {
            p.hi = to_int(bits.substr(0, dash), at);
            p.lo = to_int(bits.substr(dash + 1), at);
        }
        if (p.byte >= 64 || p.hi > 7 || p.lo > p.hi) bad("place", at);
        parts.push_back(p);
        if (plus == std::string_view::npos) break;
        i = plus + 1;
    }
    if (parts.empty() || total_width(parts) > 32) bad("place", at);
    return parts;
}

uint32_t parse_code(std::string_view code) {
    if (code.empty()) bad("code", code);
    uint64_t v = 0;
    // "0x" alone has size 2, so it goes to the binary branch and fails on 'x'.
    if (code.size() > 2 && code[0] == '0' && code[1] == 'x') {
        for (char c : code.substr(2)) {
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
            if (d < 0) bad("code", code);
            v = v * 16 + static_cast<uint64_t>(d);
            // Checked after each digit, so the cast below never drops set bits.
            if (v > 0xFFFFFFFFull) bad("code", code);
        }
    } else if (code[0] == '#') {
        if (code.size() < 2) bad("code", code);
        for (char c : code.substr(1)) {
            if (c < '0' || c > '9') bad("code", code);
            v = v * 10 + static_cast<uint64_t>(c - '0');
            if (v > 0xFFFFFFFFull) bad("code", code);
        }
    } else {
        // At most 32 binary digits; "0101" and "101" give the same code, 5.
        if (code.size() > 32) bad("code", code);
        for (char c : code) {
            if (c != '0' && c != '1') bad("code", code);
            v = v * 2 + static_cast<uint64_t>(c - '0');
        }
    }
    return static_cast<uint32_t>(v);
}

// Both pair lists are checked against the field width only after both are parsed.
Step items(Slot slot, std::string_view at, std::string_view enc, std::string_view dec, Src src) {
    Step s;
    s.kind = Step::Kind::Items;
    s.slot = slot;
    s.parts = parse_at(at);
    s.src = src;
    parse_enc(s, enc);
    parse_dec(s, dec);
    check_codes(s, at);
    return s;
}

// Encoder texts must be single characters, because encode compares only the first character of the
// slot text: "H=1" matches "HIGH". An empty slot text matches nothing and takes the "*" code.
Step first_char(Slot slot, std::string_view at, std::string_view enc, std::string_view dec, Src src) {
    Step s = items(slot, at, enc, dec, src);
    for (const auto& [t, c] : s.enc)
        if (t.size() != 1) bad("first character", t);
    s.kind = Step::Kind::FirstChar;
    return s;
}

Step hex(Slot slot, std::string_view at, int digits, Src src) {
    Step s;
    s.kind = Step::Kind::Hex;
    s.slot = slot;
    s.parts = parse_at(at);
    s.digits = digits;
    s.src = src;
    return s;
}

// The code is kept in other and written on every encode; decode skips the step.
Step fixed(std::string_view at, std::string_view code) {
    Step s;
    s.kind = Step::Kind::Fixed;
    s.parts = parse_at(at);
    s.other = parse_code(code);
    check_codes(s, at);
    return s;
}

// At encode, byte to becomes 0xFF minus byte from, read from config_option. The step must
// therefore come after every step that writes byte from.
Step complement(int from, int to) {
    if (from < 0 || from >= 64 || to < 0 || to >= 64) bad("complement byte", std::to_string(from));
    Step s;
    s.kind = Step::Kind::Complement;
    s.from = from;
    s.to = to;
    return s;
}

Step program_target(Slot slot) {
    Step s;
    s.kind = Step::Kind::Target;
    s.slot = slot;
    return s;
}

Step hook(void (*on_encode)(), void (*on_decode)()) {
    Step s;
    s.kind = Step::Kind::Hook;
    s.on_encode = on_encode;
    s.on_decode = on_decode;
    return s;
}

// Read from the option copy: "ON" writes 0 and any other text 1.
Step protection(std::string_view at) { return items(Slot::pw, at, "ON=0 *=1", "0=ON 1=OFF", Src::Copy); }

// write_field can then only clear bits: a bit that is already 0 stays 0 even when the code has a 1
// there.
Step clear_only(Step s) {
    s.clear_only = true;
    return s;
}

uint8_t image_option_byte(int k, Src src) {
    const WorkingState& w = ws();
    // k is an offset from the option area or option copy base in file_buf.
    int64_t addr = static_cast<int64_t>(src == Src::Area ? w.config_addr_start : w.config_pwaddr_start) + k;
    // Outside the image reads as blank.
    if (addr < 0 || addr >= static_cast<int64_t>(kImageSize)) return 0xFF;
    return w.file_buf[static_cast<size_t>(addr)];
}

uint32_t read_field(const std::vector<Part>& parts, Src src) {
    uint32_t v = 0;
    for (const Part& p : parts) {
        uint8_t b = image_option_byte(p.byte, src);
        uint32_t bits = (static_cast<uint32_t>(b) >> p.lo) & ((1u << p.width()) - 1u);
        // Parts are concatenated, first part highest: "a:3-2+b:5" with bits 10 in a and 1 in b
        // gives 101, which is 5.
        v = (v << p.width()) | bits;
    }
    return v;
}

void write_field(const std::vector<Part>& parts, uint32_t value, bool clear_only) {
    auto& opt = ws().config_option;
    // shift counts down, so the first part takes the high bits. Writing 5 to "a:3-2+b:5" puts 5>>1
    // = 2 (10) in bits 3-2 and 1 in bit 5. Bits of value above the total width are dropped.
    int shift = total_width(parts);
    for (const Part& p : parts) {
        shift -= p.width();
        uint32_t field_mask = (1u << p.width()) - 1u;
        uint8_t bits = static_cast<uint8_t>(((value >> shift) & field_mask) << p.lo);
        uint8_t mask = static_cast<uint8_t>(field_mask << p.lo);
        uint8_t& b = opt[static_cast<size_t>(p.byte)];
        // Bits outside the mask are kept either way. Inside the mask, clear_only yields old AND
        // new, while a normal write replaces the bits.
        if (clear_only)
            b = static_cast<uint8_t>(b & (bits | static_cast<uint8_t>(~mask)));
        else
            b = static_cast<uint8_t>((b & ~mask) | bits);
    }
}

void Codec::encode() const {
    auto& opt = ws().config_option;
    // Steps run in list order on the one config_option, so a later step sees and may overwrite
    // what an earlier one wrote.
    for (const Step& s : steps_) {
        switch (s.kind) {
        case Step::Kind::Items:
        case Step::Kind::FirstChar: {
            const std::string& text = slot_text(s.slot);
            std::optional<uint32_t> code;
            // The first matching pair wins; a later pair with the same text is never used by the
            // encoder.
            for (const auto& [t, c] : s.enc) {
                bool hit = s.kind == Step::Kind::Items ? text == t : (!text.empty() && text[0] == t[0]);
                if (hit) {
                    code = c;
                    break;
                }
            }
            // With no match and no "*" code, the field keeps what it held, which is 0xFF from the
            // fill or an earlier step's bits.
            if (!code) code = s.other;
            if (code) write_field(s.parts, *code, s.clear_only);
            break;
        }
        case Step::Kind::Hex:
            write_field(s.parts, static_cast<uint32_t>(strtohex("0x" + slot_text(s.slot))), s.clear_only);
            break;
        case Step::Kind::Fixed:
            write_field(s.parts, *s.other, s.clear_only);
            break;
        case Step::Kind::Complement:
            opt[static_cast<size_t>(s.to)] = static_cast<uint8_t>(0xFF - opt[static_cast<size_t>(s.from)]);
            break;
        case Step::Kind::Target:
            // Only when the image has a target byte; its current value is passed in with the text.
            if (uint8_t* t = image_target_byte()) *t = target_byte_of_list_text(slot_text(s.slot), *t);
            break;
        case Step::Kind::Hook:
            if (s.on_encode) s.on_encode();
            break;
        }
    }
}

// Reads from file_buf, not from config_option, so it decodes the image as loaded or last placed.
void Codec::decode() const {
    for (const Step& s : steps_) {
        switch (s.kind) {
        case Step::Kind::Items:
        case Step::Kind::FirstChar: {
            uint32_t v = read_field(s.parts, s.src);
            // The first pair with the read code wins; a code with no pair leaves the slot text
            // unchanged.
            for (const auto& [c, t] : s.dec)
                if (c == v) {
                    slot_text(s.slot) = t;
                    break;
                }
            break;
        }
        case Step::Kind::Hex:
            slot_text(s.slot) = hextext::hex_digits(read_field(s.parts, s.src), s.digits);
            break;
        case Step::Kind::Target:
            if (const uint8_t* t = image_target_byte())
                if (std::optional<std::string> text = list_text_of_target_byte(*t)) slot_text(s.slot) = *text;
            break;
        case Step::Kind::Hook:
            if (s.on_decode) s.on_decode();
            break;
        case Step::Kind::Fixed:
        // Fixed bytes and complements carry no slot, so decode has nothing to set.
        case Step::Kind::Complement:
            break;
        }
    }
}

} // namespace codec
