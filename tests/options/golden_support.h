#pragma once
// Golden option bytes per model, written bit by bit from each layout's documented
// bit positions and codes (never from the codec field lists in options/).
//
// A row names a model, the bits that its encoder always gives, and each field with
// its texts: every text comes with the bits it must produce and the text that
// decoding those bits gives back. The checks walk every text of every field with
// the other fields at their first text:
//   encode  slots -> config_option bytes 0-31, the option area and the option copy
//           (bytes no bit names must stay 0xFF), plus named image bytes;
//   decode  the expected bytes placed in the option area and the option copy
//           -> slot texts (every slot starts as "keep").
//
// Bit notation, items separated by spaces:
//   "3:7-5=101"  option byte 3, bits 7 to 5 are 1, 0, 1
//   "1:6=0"      option byte 1, bit 6 is 0
//   "3=A5"       option byte 3 is 0xA5 (whole byte, two hex digits)
//   "@7D0E=04"   program image byte at 0x7D0E is 0x04 after encoding
//   "T:1-0=01"   the program-target byte (special configuration area + 6), which
//                starts from the row's target_before; "T=FD" as a whole byte
//   "~1=0"       option byte 1 is the complement of option byte 0 (0xFF - byte 0)
//   "+7=4"       option byte 7 is a plain copy of option byte 4
// (complements and copies are taken once every field is in place)
#include "core/option_slots.h"
#include "options/option_dispatch.h"
#include "tests/options/option_fixture.h"
#include "tests/support/test_support.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace golden {

// One text of a field. back: the text decoding gives for these bits (empty: the
// same text; "-": the field is not decoded, or these bits keep the slot's text;
// "keep": decoding leaves the slot as it was).
struct Val {
    std::string text;
    std::string bits;
    std::string back{};  // empty: the same text
    // Further slots that decoding these bits sets (slots no encoder reads).
    std::vector<std::pair<Slot, std::string>> also{};
};

struct Field {
    Slot slot;
    std::vector<Val> vals;
};

struct Row {
    const char* name;
    Model model;
    const char* fixed;  // bits the encoder gives whatever the slots hold
    std::vector<Field> fields;
    // Image bytes (address, value) laid into the image before encoding, for
    // encoders that change a byte of the image in place.
    std::vector<std::pair<uint32_t, uint8_t>> before{};
    int target_before = 0xFF;  // program-target byte before encoding
    // Decode once more with the option area and the option copy each wrong where
    // the decoder must not read them (see copy_bits); off where one bit is read
    // from both.
    bool cross = true;
};

// The option bits that each model's decoder takes from the option copy (the rest
// from the option area), in the bit notation above; "*": every bit.
const char* copy_bits(Model m);

constexpr size_t kTarget = 64;  // index of the program-target byte in Expect::opt

struct Expect {
    std::array<int, 65> opt;                    // -1: not named, must be 0xFF among 0-31; [64] target
    int target_before = 0xFF;
    std::map<uint32_t, uint8_t> image;          // further image bytes
    std::vector<std::tuple<size_t, size_t, bool>> derived{};  // destination, source, complemented
};

inline unsigned hex_value(const std::string& s) { return static_cast<unsigned>(std::stoul(s, nullptr, 16)); }

// Applies one bit notation to the expectation.
inline void apply(Expect& e, const std::string& all, const std::string& where) {
    size_t i = 0;
    while (i < all.size()) {
        while (i < all.size() && all[i] == ' ') ++i;
        size_t j = all.find(' ', i);
        if (j == std::string::npos) j = all.size();
        std::string item = all.substr(i, j - i);
        i = j;
        if (item.empty()) continue;
        size_t eq = item.find('=');
        if (eq == std::string::npos) throw std::logic_error("bad bit item " + item + " in " + where);
        std::string lhs = item.substr(0, eq), rhs = item.substr(eq + 1);
        if (lhs[0] == '~' || lhs[0] == '+') {
            e.derived.emplace_back(std::stoul(lhs.substr(1)), std::stoul(rhs), lhs[0] == '~');
            continue;
        }
        if (lhs[0] == '@') {
            e.image[hex_value(lhs.substr(1))] = static_cast<uint8_t>(hex_value(rhs));
            continue;
        }
        size_t colon = lhs.find(':');
        size_t byte = lhs[0] == 'T' ? kTarget : static_cast<size_t>(std::stoi(lhs.substr(0, colon)));
        int& cur = e.opt.at(byte);
        if (cur < 0) cur = byte == kTarget ? e.target_before : 0xFF;
        if (colon == std::string::npos) {
            if (rhs.size() != 2) throw std::logic_error("bad whole byte " + item + " in " + where);
            cur = static_cast<int>(hex_value(rhs));
            continue;
        }
        std::string range = lhs.substr(colon + 1);
        size_t dash = range.find('-');
        int hi = std::stoi(range.substr(0, dash));
        int lo = dash == std::string::npos ? hi : std::stoi(range.substr(dash + 1));
        if (hi < lo || hi > 7 || static_cast<int>(rhs.size()) != hi - lo + 1)
            throw std::logic_error("bad bit range " + item + " in " + where);
        for (int b = hi; b >= lo; --b) {
            char c = rhs[static_cast<size_t>(hi - b)];
            if (c == '1') cur |= (1 << b);
            else if (c == '0') cur &= ~(1 << b);
            else throw std::logic_error("bad bit value " + item + " in " + where);
        }
    }
}

inline std::string show_bytes(const std::array<uint8_t, 64>& b, int n) {
    std::string s;
    char t[4];
    for (int k = 0; k < n; ++k) {
        std::snprintf(t, sizeof t, "%02X ", b[static_cast<size_t>(k)]);
        s += t;
    }
    return s;
}

class GoldenTest : public OptionFixture {
protected:
    // The texts chosen: field f at vals[v], the others at vals[0].
    void check(const Row& r, size_t f, size_t v) {
        std::string what = std::string(r.name) + " [" + std::string(model_name(r.model)) + "] ";
        if (f < r.fields.size())
            what += std::string(slot_name(r.fields[f].slot)) + "=\"" + r.fields[f].vals[v].text + "\"";
        else
            what += "first texts";
        Expect e;
        e.opt.fill(-1);
        e.target_before = r.target_before;
        apply(e, r.fixed, what);
        std::vector<const Val*> chosen;
        for (size_t g = 0; g < r.fields.size(); ++g) {
            const Val& val = r.fields[g].vals[g == f ? v : 0];
            chosen.push_back(&val);
            apply(e, val.bits, what);
        }

        for (auto [dst, src, inv] : e.derived) {
            int v = e.opt[src] < 0 ? 0xFF : e.opt[src];
            e.opt[dst] = inv ? 0xFF - v : v;
        }

        // encode
        choose(r.model);
        for (auto [a, b] : r.before) ws().file_buf[a] = b;
        uint8_t& target = ws().file_buf[static_cast<size_t>(ws().spec_cfg_start) + 6];
        target = static_cast<uint8_t>(r.target_before);
        for (size_t g = 0; g < r.fields.size(); ++g) slot_text(r.fields[g].slot) = chosen[g]->text;
        show_config_byte();
        std::array<uint8_t, 64> got{};
        for (size_t k = 0; k < 64; ++k) got[k] = ws().config_option[k];
        for (size_t k = 0; k < 32; ++k) {
            int want = e.opt[k] < 0 ? 0xFF : e.opt[k];
            EXPECT_EQ(int(got[k]), want) << what << ": option byte " << k << " (got " << show_bytes(got, 16) << ")";
            EXPECT_EQ(int(ws().file_buf[static_cast<size_t>(ws().config_addr_start) + k]), want)
                << what << ": option area byte " << k;
            EXPECT_EQ(int(ws().file_buf[static_cast<size_t>(ws().config_pwaddr_start) + k]), want)
                << what << ": option copy byte " << k;
        }
        for (size_t k = 32; k < 64; ++k)
            if (e.opt[k] >= 0) { EXPECT_EQ(int(got[k]), e.opt[k]) << what << ": option byte " << k; }
        for (auto [a, b] : e.image) EXPECT_EQ(int(ws().file_buf[a]), int(b)) << what << std::hex << ": image 0x" << a;
        if (e.opt[kTarget] >= 0) { EXPECT_EQ(int(target), e.opt[kTarget]) << what << ": program-target byte"; }

        // decode
        choose(r.model);
        for (int i = 0; i < kSlotCount; ++i) slot_text(static_cast<Slot>(i)) = "keep";
        for (size_t k = 0; k < 32; ++k) {  // the bytes that reach the image
            uint8_t b = e.opt[k] < 0 ? 0xFF : static_cast<uint8_t>(e.opt[k]);
            ws().file_buf[static_cast<size_t>(ws().config_addr_start) + k] = b;
            ws().file_buf[static_cast<size_t>(ws().config_pwaddr_start) + k] = b;
        }
        if (e.opt[kTarget] >= 0)
            ws().file_buf[static_cast<size_t>(ws().spec_cfg_start) + 6] = static_cast<uint8_t>(e.opt[kTarget]);
        anal_cfg();
        check_decoded(r, chosen, what);

        // decode again from an option area that is wrong wherever the copy is to be
        // read, and an option copy that is wrong wherever the area is to be read
        if (!r.cross) return;
        std::array<uint8_t, 32> mask{};
        std::string cb = copy_bits(r.model);
        if (cb == "*") {
            mask.fill(0xFF);
        } else {
            Expect m;
            m.opt.fill(0);
            apply(m, cb, what);
            for (size_t k = 0; k < 32; ++k) mask[k] = static_cast<uint8_t>(m.opt[k]);
        }
        choose(r.model);
        for (int i = 0; i < kSlotCount; ++i) slot_text(static_cast<Slot>(i)) = "keep";
        for (size_t k = 0; k < 32; ++k) {
            uint8_t b = e.opt[k] < 0 ? 0xFF : static_cast<uint8_t>(e.opt[k]);
            ws().file_buf[static_cast<size_t>(ws().config_addr_start) + k] = static_cast<uint8_t>(b ^ mask[k]);
            ws().file_buf[static_cast<size_t>(ws().config_pwaddr_start) + k] = static_cast<uint8_t>(b ^ ~mask[k]);
        }
        if (e.opt[kTarget] >= 0)
            ws().file_buf[static_cast<size_t>(ws().spec_cfg_start) + 6] = static_cast<uint8_t>(e.opt[kTarget]);
        anal_cfg();
        check_decoded(r, chosen, what + " (area and copy each wrong where the other is read)");
    }

    void check_decoded(const Row& r, const std::vector<const Val*>& chosen, const std::string& what) {
        for (size_t g = 0; g < r.fields.size(); ++g) {
            const Val& val = *chosen[g];
            std::string back = val.back.empty() ? val.text : val.back;
            if (back == "-") continue;
            EXPECT_EQ(slot_text(r.fields[g].slot), back)
                << what << ": decoding gives " << slot_name(r.fields[g].slot);
            for (const auto& [s, t] : val.also)
                EXPECT_EQ(slot_text(s), t) << what << ": decoding gives " << slot_name(s);
        }
    }

    void run(const Row& r) {
        check(r, r.fields.size(), 0);
        for (size_t f = 0; f < r.fields.size(); ++f)
            for (size_t v = 1; v < r.fields[f].vals.size(); ++v) check(r, f, v);
    }
};

inline void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

inline std::string row_name(const char* n) {
    std::string s;
    for (const char* p = n; *p; ++p) s += (std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
    return s;
}

// Two-valued switch at one bit ("1:6"): on_text gives on_bit, every other text
// (the empty one too) the other bit; decoding gives on_text or off_text.
// A text is compared whole and as written: the on text in lower case or with a
// trailing blank is another text.
inline Field sw(Slot s, const std::string& at, const char* on_text, char on_bit, const char* off_text) {
    std::string on = at + "=" + on_bit;
    std::string off = at + "=" + (on_bit == '1' ? '0' : '1');
    Field f{s, {{on_text, on}, {off_text, off}, {"", off, off_text}, {std::string(on_text) + " ", off, off_text}}};
    std::string lower = on_text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower != on_text) f.vals.push_back({lower, off, off_text});
    return f;
}

} // namespace golden

#define GOLDEN_SUITE(Suite, rows)                                                                  \
    class Suite : public golden::GoldenTest, public ::testing::WithParamInterface<golden::Row> {}; \
    TEST_P(Suite, EncodeAndDecode) { run(GetParam()); }                                            \
    INSTANTIATE_TEST_SUITE_P(Models, Suite, ::testing::ValuesIn(rows),                             \
                             [](const ::testing::TestParamInfo<golden::Row>& i) {                  \
                                 return golden::row_name(i.param.name);                            \
                             })
