#pragma once
// Table-driven checks shared by the flash and bit-field codec tests: option bytes
// for chosen slot texts, and slot texts decoded back from the image.
#include "core/option_slots.h"
#include "options/option_dispatch.h"
#include "tests/options/option_fixture.h"
#include "tests/support/test_support.h"

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace flash_test {

using SlotTexts = std::vector<std::pair<Slot, const char*>>;
using Bytes = std::vector<std::pair<int, int>>;  // option byte -> value

// Slot texts -> option bytes in the option area and the option copy; all other
// slots empty. target: the program-target byte after encoding from target_before
// (-1: not checked).
struct EncodeCase {
    Model model;
    SlotTexts slots;
    Bytes bytes;
    int target = -1;
    int target_before = 0xFF;
};

inline std::ostream& operator<<(std::ostream& os, const EncodeCase& c) { return os << model_name(c.model); }

// A model's fields and the texts of each that decode back to themselves.
struct Field {
    Slot slot;
    std::vector<const char*> texts;
};
struct TripCase {
    Model model;
    std::vector<Field> fields;
};
inline std::ostream& operator<<(std::ostream& os, const TripCase& c) { return os << model_name(c.model); }

class FlashTest : public OptionFixture {
protected:
    uint8_t area(int k) const { return ws().file_buf[static_cast<size_t>(ws().config_addr_start + k)]; }
    uint8_t copy(int k) const { return ws().file_buf[static_cast<size_t>(ws().config_pwaddr_start + k)]; }
    uint8_t& area_ref(int k) { return ws().file_buf[static_cast<size_t>(ws().config_addr_start + k)]; }
    uint8_t& copy_ref(int k) { return ws().file_buf[static_cast<size_t>(ws().config_pwaddr_start + k)]; }
    uint8_t& target() { return ws().file_buf[static_cast<size_t>(ws().spec_cfg_start + 6)]; }
    // Option bytes as written in both places: k -> value.
    void put(const Bytes& bytes) {
        for (auto [k, v] : bytes) area_ref(k) = copy_ref(k) = static_cast<uint8_t>(v);
    }

    void check_encode(const EncodeCase& c) {
        choose(c.model);
        target() = static_cast<uint8_t>(c.target_before);
        for (auto [s, t] : c.slots) slot_text(s) = t;
        show_config_byte();
        for (auto [k, v] : c.bytes) {
            EXPECT_EQ(area(k), v) << model_name(c.model) << " option byte " << k;
            EXPECT_EQ(copy(k), v) << model_name(c.model) << " copy of option byte " << k;
        }
        if (c.target >= 0) { EXPECT_EQ(target(), c.target) << model_name(c.model) << " program-target byte"; }
    }

    // Every text of every field, the other fields at their first text: encode,
    // empty the slots, decode, and find the texts again.
    void check_round_trip(const TripCase& c) {
        for (size_t f = 0; f < c.fields.size(); ++f) {
            for (const char* text : c.fields[f].texts) {
                choose(c.model);
                target() = 0xFF;
                for (const Field& g : c.fields) slot_text(g.slot) = g.texts[0];
                slot_text(c.fields[f].slot) = text;
                std::map<Slot, std::string> want;
                for (const Field& g : c.fields) want[g.slot] = slot_text(g.slot);
                show_config_byte();
                for (const Field& g : c.fields) slot_text(g.slot).clear();
                anal_cfg();
                for (const Field& g : c.fields)
                    EXPECT_EQ(slot_text(g.slot), want[g.slot])
                        << model_name(c.model) << " " << slot_name(g.slot) << " with " << slot_name(c.fields[f].slot)
                        << " = " << text;
            }
        }
    }
};

inline std::vector<const char*> items(int n) {
    static const char* const kItems[] = {"1", "2", "3", "4", "5", "6", "7", "8",
                                         "9", "10", "11", "12", "13", "14", "15", "16"};
    return std::vector<const char*>(kItems, kItems + n);
}

} // namespace flash_test
