#pragma once
// Table-driven checks shared by the multi-field codec tests: option bytes and
// parameter-page bytes for given slot texts, slot texts for given image bytes,
// and encode-then-decode of the texts that come back unchanged.
#include "core/option_slots.h"
#include "options/option_dispatch.h"
#include "tests/options/option_fixture.h"
#include "tests/support/test_support.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace multifield_test {

using SlotTexts = std::vector<std::pair<Slot, const char*>>;
using Bytes = std::vector<std::pair<int, uint8_t>>;          // option byte -> value
using ImageBytes = std::vector<std::pair<uint32_t, uint8_t>>;  // image address -> value

// Big-endian calibration window at addr as image bytes.
inline ImageBytes window(uint32_t addr, uint16_t upper, uint16_t lower, uint16_t target) {
    ImageBytes out;
    const uint16_t w[3] = {upper, lower, target};
    for (uint32_t i = 0; i < 3; ++i) {
        out.emplace_back(addr + 2 * i, static_cast<uint8_t>(w[i] >> 8));
        out.emplace_back(addr + 2 * i + 1, static_cast<uint8_t>(w[i] & 0xFF));
    }
    return out;
}
inline ImageBytes operator+(ImageBytes a, const ImageBytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct EncodeCase {
    const char* name;
    Model model;
    SlotTexts slots;   // every other slot empty
    Bytes bytes;       // option bytes 0-31 not listed must be 0xFF
    ImageBytes image{};  // further image bytes (the image starts blank)
    SlotTexts after{};   // slot texts after encoding, where the encoder rewrites one
};

struct DecodeCase {
    const char* name;
    Model model;
    Bytes area;      // option area bytes (others blank)
    Bytes copy;      // option copy bytes (others blank)
    SlotTexts want;  // every slot starts as "keep"
};

struct Field {
    Slot slot;
    std::vector<const char*> texts;
};
struct TripCase {
    const char* name;
    Model model;
    std::vector<Field> fields;
};

class Fixture : public OptionFixture {
protected:
    void run_encode(const EncodeCase& c) {
        choose(c.model);
        for (auto [s, t] : c.slots) slot_text(s) = t;
        show_config_byte();
        std::map<int, uint8_t> want(c.bytes.begin(), c.bytes.end());
        for (int k = 0; k < 32; ++k) {
            uint8_t w = want.count(k) ? want[k] : 0xFF;
            EXPECT_EQ(int(ws().config_option[k]), int(w)) << c.name << ": option byte " << k;
            EXPECT_EQ(int(ws().file_buf[ws().config_addr_start + k]), int(w)) << c.name << ": area " << k;
            EXPECT_EQ(int(ws().file_buf[ws().config_pwaddr_start + k]), int(w)) << c.name << ": copy " << k;
        }
        for (auto [a, v] : c.image)
            EXPECT_EQ(int(ws().file_buf[a]), int(v)) << c.name << std::hex << ": image 0x" << a;
        for (auto [s, t] : c.after) EXPECT_EQ(slot_text(s), t) << c.name << ": " << slot_name(s);
    }

    void run_decode(const DecodeCase& c) {
        choose(c.model);
        for (int i = 0; i < kSlotCount; ++i) slot_text(static_cast<Slot>(i)) = "keep";
        for (auto [k, v] : c.area) ws().file_buf[ws().config_addr_start + k] = v;
        for (auto [k, v] : c.copy) ws().file_buf[ws().config_pwaddr_start + k] = v;
        anal_cfg();
        for (auto [s, t] : c.want) EXPECT_EQ(slot_text(s), t) << c.name << ": " << slot_name(s);
    }

    // Each field through each of its texts, the other fields at their first text.
    void run_trip(const TripCase& c) {
        for (size_t f = 0; f < c.fields.size(); ++f) {
            for (const char* text : c.fields[f].texts) {
                choose(c.model);
                for (const Field& g : c.fields) slot_text(g.slot) = g.texts[0];
                slot_text(c.fields[f].slot) = text;
                std::map<Slot, std::string> want;
                for (const Field& g : c.fields) want[g.slot] = slot_text(g.slot);
                show_config_byte();
                for (const Field& g : c.fields) slot_text(g.slot) = "";
                anal_cfg();
                for (const Field& g : c.fields)
                    EXPECT_EQ(slot_text(g.slot), want[g.slot])
                        << c.name << ": " << slot_name(c.fields[f].slot) << "=" << text << ", field " << slot_name(g.slot);
            }
        }
    }
};

inline std::string case_name(const char* n) {
    std::string s;
    for (const char* p = n; *p; ++p) s += (std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
    return s;
}

} // namespace multifield_test

#define MULTIFIELD_TEST_SUITES(Prefix)                                                                        \
    class Prefix##Encode : public multifield_test::Fixture,                                                   \
                           public ::testing::WithParamInterface<multifield_test::EncodeCase> {};              \
    TEST_P(Prefix##Encode, OptionAndPageBytes) { run_encode(GetParam()); }                                    \
    class Prefix##Decode : public multifield_test::Fixture,                                                   \
                           public ::testing::WithParamInterface<multifield_test::DecodeCase> {};              \
    TEST_P(Prefix##Decode, SlotTexts) { run_decode(GetParam()); }                                             \
    class Prefix##Trip : public multifield_test::Fixture,                                                     \
                         public ::testing::WithParamInterface<multifield_test::TripCase> {};                  \
    TEST_P(Prefix##Trip, EncodeThenDecodeGivesTheTextsBack) { run_trip(GetParam()); }

#define MULTIFIELD_NAME(Case) \
    [](const ::testing::TestParamInfo<multifield_test::Case>& i) { return multifield_test::case_name(i.param.name); }
