/*
 * Test helpers for option codecs built on OptionFixture, where each case type is a plain table row
 * that a CodecTest runner turns into codec calls. Every runner first calls choose for the case's
 * model, then sets slot texts through slot_text. It then calls show_config_byte to encode into
 * config_option, or anal_cfg to decode from file_buf, and compares the result with EXPECT_EQ. Byte
 * patterns are space-separated hex words read by parse_bytes, where "--" becomes -1 and that byte
 * is neither written nor checked.
 */
#pragma once
// Table-driven checks for option codecs: slot texts -> option bytes, image bytes ->
// slot texts, and encode-then-decode giving the texts back.
#include "core/option_slots.h"
#include "options/option_dispatch.h"
#include "tests/options/option_fixture.h"
#include "tests/support/test_support.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace codec_cases {

using SlotTexts = std::vector<std::pair<Slot, const char*>>;

// "FA 25 -- 1A": option bytes from 0 on; "--" is not checked.
inline std::vector<int> parse_bytes(const std::string& text) {
    // Each whitespace-separated word is read as hexadecimal, so "FA 25 -- 1A" gives {250, 37, -1,
    // 26}; std::stoul throws on a word that is not hex.
    std::vector<int> out;
    std::istringstream in(text);
    std::string w;
    while (in >> w) out.push_back(w == "--" ? -1 : static_cast<int>(std::stoul(w, nullptr, 16)));
    return out;
}

// Formats bytes for failure messages as two uppercase hex digits and a space each, so {0xFA, 0x05}
// gives "FA 05 "; the 4-char buffer holds those three characters plus the terminator.
inline std::string show(const std::vector<uint8_t>& v) {
    std::string s;
    char b[4];
    for (uint8_t x : v) {
        std::snprintf(b, sizeof b, "%02X ", x);
        s += b;
    }
    return s;
}

struct EncodeCase {
    const char* what;
    Model model;
    SlotTexts slots;    // every other slot empty
    const char* bytes;  // option bytes from 0
    // Compared by exact value at the given index, after the positional pattern in bytes.
    std::vector<std::pair<int, uint8_t>> more{};  // further option bytes
};

struct DecodeCase {
    const char* what;
    Model model;
    const char* area;  // option area bytes from 0 (the rest 0xFF)
    const char* copy;  // option copy bytes from 0 (the rest 0xFF)
    SlotTexts want;    // "keep": the slot keeps its earlier text
};

struct Field {
    Slot slot;
    std::vector<const char*> texts;
};
struct TripCase {
    const char* what;
    Model model;
    SlotTexts fixed;  // slots set before every encoding and not checked
    std::vector<Field> fields;
};

class CodecTest : public OptionFixture {
protected:
    void put(int32_t base, const char* text) {
        std::vector<int> b = parse_bytes(text);
        // Entries parsed as -1 are skipped, so "--" leaves that image byte unchanged.
        for (size_t k = 0; k < b.size(); ++k)
            if (b[k] >= 0) ws().file_buf[static_cast<size_t>(base) + k] = static_cast<uint8_t>(b[k]);
    }
    std::vector<uint8_t> option_bytes(size_t n) const {
        // Copies the first n bytes of config_option; run_encode uses it only to print context in
        // its failure message.
        return std::vector<uint8_t>(ws().config_option.begin(), ws().config_option.begin() + static_cast<long>(n));
    }

    void run_encode(const EncodeCase& c) {
        choose(c.model);
        for (auto [s, t] : c.slots) slot_text(s) = t;
        show_config_byte();
        std::vector<int> want = parse_bytes(c.bytes);
        for (size_t k = 0; k < want.size(); ++k)
            if (want[k] >= 0) {
                EXPECT_EQ(ws().config_option[k], want[k])
                    << c.what << ": option byte " << k << " of " << show(option_bytes(want.size()));
            }
        for (auto [k, v] : c.more) EXPECT_EQ(ws().config_option[static_cast<size_t>(k)], v) << c.what << ": byte " << k;
    }

    void run_decode(const DecodeCase& c) {
        choose(c.model);
        put(ws().config_addr_start, c.area);
        put(ws().config_pwaddr_start, c.copy);
        // Each wanted slot is first set to "keep", so a want of "keep" passes only when anal_cfg
        // does not write that slot.
        for (auto [s, t] : c.want) slot_text(s) = "keep";
        anal_cfg();
        for (auto [s, t] : c.want) EXPECT_EQ(slot_text(s), t) << c.what << ": " << slot_name(s);
    }

    void run_trip(const TripCase& c) {
        for (size_t f = 0; f < c.fields.size(); ++f) {
            for (const char* text : c.fields[f].texts) {
                choose(c.model);
                for (auto [s, t] : c.fixed) slot_text(s) = t;
                // Each run starts again from choose. Every field sits at its first text except
                // field f, so fields A {"1","2"} and B {"1","2","3"} give five runs.
                for (const Field& g : c.fields) slot_text(g.slot) = g.texts[0];
                slot_text(c.fields[f].slot) = text;
                std::map<Slot, std::string> want;
                // Expected texts are read back from the slots after assignment. Only the fields
                // are emptied before decoding, so fixed slots keep their texts through anal_cfg.
                for (const Field& g : c.fields) want[g.slot] = slot_text(g.slot);
                show_config_byte();
                for (const Field& g : c.fields) slot_text(g.slot) = "";
                anal_cfg();
                for (const Field& g : c.fields)
                    EXPECT_EQ(slot_text(g.slot), want[g.slot])
                        << c.what << ": " << slot_name(c.fields[f].slot) << "=" << text << ", slot " << slot_name(g.slot);
            }
        }
    }
};

inline std::vector<const char*> numbers(int from, int to) {
    static const char* const kNum[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8",
                                       "9", "10", "11", "12", "13", "14", "15", "16"};
    std::vector<const char*> v;
    // Returns the decimal texts from..to inclusive, so numbers(2, 4) gives {"2","3","4"}. Both
    // bounds must lie in 0..16 because they index kNum, and from > to gives an empty list.
    for (int i = from; i <= to; ++i) v.push_back(kNum[i]);
    return v;
}

} // namespace codec_cases
