// Every chip model, one by one: a seeded random program, option words the
// model's codec accepts, and EEPROM and boot-loader contents where the model has
// them, downloaded through the simulated programmer and read back. The download
// must end in the information box of a match, and the read must bring back what
// was sent: the ROM range, the MTP area, the option bytes the read rebuilds
// (with the bits the read sets), the EEPROM and the boot-loader area. The
// expectations per model are written out here and in tests/support/read_facts.h,
// not taken from the program.
#include "core/main_hooks.h"
#include "core/special_area.h"
#include "options/programming_target.h"
#include "files/firmware_list.h"
#include "files/wrt_project.h"
#include "core/check_values.h"
#include "link/transfer.h"
#include "link/download_command.h"
#include "link/download_notice.h"
#include "link/read_command.h"
#include "options/option_dispatch.h"
#include "sim/sim.h"
#include "sim/sim_firmware.h"
#include "sim/sim_read.h"
#include "tests/support/sim_fixture.h"
#include "tests/support/models.h"
#include "tests/support/read_facts.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using enum Model;

// ---- what comes back, per model ---------------------------------------------------

// Option bytes a read brings back: the ranges of option-area bytes the read
// rebuilds, each ORed with the model's read mask; for the chips whose options
// stay where they land in the option copy, the copy bytes instead.
struct OptionsBack {
    std::vector<Model> models;
    std::vector<std::pair<int, int>> bytes;  // inclusive ranges of byte indices
    std::vector<uint8_t> mask = {};          // ORed into byte 0, 1, ...
    bool in_copy = false;                    // compared in the option copy
};

const std::vector<OptionsBack> kOptionsBack = {
    // Options land in the option area as read; the chip keeps its check value
    // from byte 0x10 on, so the first sixteen bytes are compared.
    {{VK62P83, VZ62P53, VZ33P79, VZ33P89, VZ33P53, VZ33P54, VZ62P53R, QX35P39B, QX85P88, QX85P58, QX35P53B, QX35P69,
      QX35P33, QX35P59, QX65P58, QX63P38, QX63P438, QX63P79, QX68P88, QX63P738, QX63P0285, QX63E33, QX63T4863,
      QX63P0688, QX63P2383, QX63P0278, QX63P0638, QX63P2363, QX35P64, QX85P04, QX35P74, QX35T58, QX66P087, QX85P587,
      QX66P04, QX66P19, QX66P09},
     {{0, 15}}},
    // Options stay in the option copy where they land.
    {{QX69P58}, {{0, 15}}, {}, true},
    {{QX28F4899}, {{0, 7}}, {}, true},
    {{QX65P548}, {{0, 5}}},
    {{QX66P887}, {{0, 9}}, {0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0xD8}},
    {{QXA305}, {{0, 9}}},
    {{QX63P0383}, {{0, 9}}},
    {{QX63P2683}, {{0, 5}}, {0x00, 0x00, 0xFF, 0xFF, 0x03, 0x00}},
    {{QX63P0533}, {{0, 11}}, {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x03, 0x38, 0xFF, 0xFF, 0xFF, 0xFF}},
    {{QX65P7575, QX65P7505, QX4589, QX3088, QX63P0288, QX63P0568}, {{0, 9}}},
    {{QX65P7545, QX65P7515}, {{0, 9}}, {0xF8, 0x00, 0x00, 0x00, 0xFF, 0x3F, 0x00, 0x00, 0x00, 0x00}},
    {{QX62P0598, QX1152, QX62P7538, QX3033}, {{0, 9}}},
    {{QX62P0595, QX62P0525, QX1120}, {{0, 23}}},
    {{QX63P0636}, {{0, 11}}, {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},
    {{QX63P0268}, {{0, 9}}},
    {{QX63P0298, QX63E0298, QX1137, QX1130, QX4536}, {{0, 13}}},
    {{QX65P7315, QX65P4875}, {{0, 11}}},
    // Bytes 24 and 25 are rebuilt from where the chip keeps its check value.
    {{QX1170, QX1144, QX1198},
     {{0, 23}},
     {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF,
      0x3F, 0xFF, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {{QX63P2895}, {{0, 7}}},
    {{QX1193, QX1184},
     {{0, 23}},
     {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x1F, 0x00, 0xFF, 0x0F,
      0xFF, 0x0F, 0xFF, 0x00, 0xFF, 0x3F, 0xFF, 0x1F, 0xFF, 0x07, 0x1F, 0x00}},
    {{QX28F4869, QX28F4839, QX28F0559, QX28F0519, QR28F4356, QX28F0542}, {{0, 11}}},
    {{QX28F0939, QX28F0939B, QN28FXKW, QN4597}, {{0, 12}}},
    // Bytes 14 and 15 both come from the chip's one byte at slot offset 64.
    {{QX28F0549, QX9559, QX28F4829}, {{0, 13}}},
    {{QX63P0668, QX1180}, {{0, 19}}},
    {{QX1133}, {{0, 13}}, {0x00, 0x00, 0xFF, 0x0F, 0x1F, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x1F, 0x1F, 0x00}},
    {{QX65P7305, QX65P7325}, {{0, 11}}, {0xF8, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x0F, 0x00, 0x00, 0x00, 0x00}},
    {{QX65P7685}, {{0, 11}}, {0x78, 0x00, 0x3F, 0x00, 0x00, 0x00, 0xFF, 0x0F, 0x00, 0x00, 0x00, 0x00}},
    {{QX65P7358}, {{0, 11}}, {0xF8, 0x00, 0x1F, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x0C, 0x00, 0x00}},
    {{QX65P7395}, {{0, 11}}},
    {{QX65P7345}, {{0, 7}}, {0xF8, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x00}},
    {{QX65F7185, QX65F7135, QX1489},
     {{0, 13}},
     {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {{W553}, {{0, 13}}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},
    {{QX63F0336, QX63F0356, QX4526}, {{0, 13}}},
    {{QN1118, RHL54, RHL57}, {{0, 11}}},
    {{J655}, {{0, 29}}},
    {{QX63F0526}, {{0, 27}}},
    {{QX65P7365, QX65P7375}, {{0, 7}}},
    {{QX1163},
     {{0, 23}},
     {0xF8, 0x00, 0x3F, 0x0F, 0x00, 0x00, 0xFF, 0x0F, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {{QX1153, QX4538}, {{0, 15}}},
    {{QX65P2865}, {{0, 7}}},
    {{QX63P4898, QX63P0228, QX1124}, {{0, 21}}},
    {{QX63P0628, QX63P0628C},
     {{0, 23}},
     {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F,
      0xFF, 0x3F, 0xFF, 0x3C, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F}},
    {{QX63F0696, QX63F0508, QX63F0698, QX63F0693, QX1151, QX1185, QX63F0833, QX63F0863, QX63F0503}, {{0, 5}}},
    {{QX63F0573, QX63F0543, QX1121}, {{0, 7}}, {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {{QX1192}, {{0, 5}}},
    {{QX28F4889}, {{0, 31}}},
    {{QX63F0678, QX63F7138, QX1141, QX63F0678B}, {{0, 3}}},
    {{QX1176}, {{0, 11}}, {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {{QX1102}, {{0, 21}}},
    {{QX1127}, {{0, 13}}, {0xF8, 0x00, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x07, 0xF9, 0xFF, 0xFF, 0xFF}},
    {{QX63F0506, QX63F0673, QX63F0673B, QX1159B}, {{0, 5}}},
    {{QX63F4823, QX9553, QX63F4828}, {{0, 5}}},
    {{QX63F0513, QX63F0573B, QX1121B, QX1171, QX63F0578B}, {{0, 3}}},
    {{QX63P0248}, {{0, 3}}},
    {{QX63P0528}, {{0, 5}}},
    {{QX63T0528}, {{0, 17}}},
    {{QX65P7325B, QX65P7345B, QX1122B, W550}, {{0, 11}, {28, 31}}},
};

// Chips whose read keeps six bits in every odd byte below the parameter page.
const std::vector<Model> kSixBitHighBytes = {QX65P7325, QX65P7685, QX65P7358, QX65P7315};

// The EEPROM (last device address; bytes compared: last + 1) and the boot-loader
// area (switched on by a bit of option byte 6) come from the read's lists in
// tests/support/read_facts.h.

// MTP areas, kept at 0x8000 in the program image.
int32_t mtp_last(Model m) { return m == QX63P2383 ? 0x87FF : m == QX63P2363 ? 0x81FF : -1; }

bool listed(const std::vector<Model>& list, Model m) { return std::find(list.begin(), list.end(), m) != list.end(); }

template <class Row>
const Row* row_of(const std::vector<Row>& table, Model m) {
    for (const Row& r : table)
        if (listed(r.models, m)) return &r;
    return nullptr;
}

std::string hex(int v, int digits = 4) {
    char b[16];
    std::snprintf(b, sizeof b, "%0*X", digits, v);
    return b;
}

// The first address in [first, last] where expected and got differ ("" when none).
template <class Expect>
std::string first_difference(const char* what, int first, int last, const uint8_t* got, Expect expected) {
    for (int a = first; a <= last; ++a) {
        const uint8_t want = expected(a);
        if (got[a] != want)
            return std::string(what) + " differs first at 0x" + hex(a) + ": sent 0x" + hex(want, 2) + ", read 0x" +
                   hex(got[a], 2);
    }
    return "";
}

// ---- fixture ----------------------------------------------------------------------

// A model and a pass (two seeds; the boot-loader switch on, then off).
using Walk = std::tuple<Model, int>;

class ModelWalk : public testing_support::SimBusTest, public ::testing::WithParamInterface<Walk> {
protected:
    void SetUp() override {
        SimBusTest::SetUp();
        download_notice() = DownloadNotice{};
        auto& r = read_hooks();
        // What the read window does when it shows.
        r.open_read_window = [] { std::fill(ws().file_buf.begin(), ws().file_buf.begin() + 0x7D00, uint8_t(0xFF)); };
        programmer = std::make_shared<sim::Programmer>();
        sim::install_firmware(*programmer, bus);
        reader = sim::install_read(*programmer);
        plug_and_start(programmer);
    }
    void TearDown() override {
        download_notice() = DownloadNotice{};
        main_hooks() = MainWindowHooks{};
        read_hooks() = ReadCommandHooks{};
        SimBusTest::TearDown();
    }

    // The version bytes that the selected model's firmware file name stands for.
    static std::array<uint8_t, 5> firmware_of_model() {
        GetSrec_tmp();
        std::string v = firmware_version_of(ws().str.at(1));
        int a = 0, b = 0, y = 0, mo = 0, d = 0;
        std::sscanf(v.c_str(), "v%d.%d_20%d.%d.%d", &a, &b, &y, &mo, &d);
        return {uint8_t(a), uint8_t(b), uint8_t(y), uint8_t(mo), uint8_t(d)};
    }

    std::shared_ptr<sim::Programmer> programmer;
    std::shared_ptr<sim::ReadSim> reader;
};

std::string name_of(const ::testing::TestParamInfo<Walk>& info) {
    return std::string(model_name(std::get<0>(info.param))) + "_" + std::to_string(std::get<1>(info.param));
}

using testing_support::all_models;

} // namespace

TEST_P(ModelWalk, DownloadMatchesAndReadBringsBackWhatWasSent) {
    const auto [m, pass] = GetParam();
    const std::string name = std::string(model_name(m)) + " (pass " + std::to_string(pass) + ")";
    auto& s = ws();
    std::mt19937 rng(0x5EED0000u + 0x100u * static_cast<unsigned>(pass) + static_cast<unsigned>(m));
    auto byte = [&rng] { return static_cast<uint8_t>(rng() & 0xFF); };

    testing_support::load_model(m);
    programmer->version = firmware_of_model();
    set_download_targets({true, true, true});

    // Option words: random bytes read into the option slots by the model's
    // decoder, then written back by its encoder, so the bytes are ones the codec
    // makes.
    // Drawn again while the program finds them unsuited to the model.
    int draws = 0;
    do {
        for (int i = 0; i < 32; ++i)
            s.file_buf[size_t(s.config_addr_start + i)] = s.file_buf[size_t(s.config_pwaddr_start + i)] = byte();
        anal_cfg();
        show_config_byte();
    } while (wrt_compat() && ++draws < 256);
    ASSERT_FALSE(wrt_compat()) << name;
    // The boot-loader area switched on in the first pass, off in the second.
    if (const auto b = read_facts::boot_area(m)) {
        for (int32_t at : {s.config_addr_start + 6, s.config_pwaddr_start + 6}) {
            uint8_t& v = s.file_buf[size_t(at)];
            v = pass == 0 ? uint8_t(v | b->bit) : uint8_t(v & ~b->bit);
        }
        anal_cfg();
        show_config_byte();
        ASSERT_EQ(s.file_buf[size_t(s.config_addr_start + 6)] & b->bit, pass == 0 ? b->bit : 0) << name;
    }
    // Every memory chosen, as the download targets say: the program-target byte
    // that goes with the image selects them all.
    if (has_download_target(m)) {
        uint8_t& t = s.file_buf[size_t(special_area::address(special_area::kTargetByte))];
        t = target_byte_of({true, true, true}, has_bootloader_page(m), t);
    }
    // A chip keeps no bit that its read mask sets: those bits go to the chip as 0,
    // so that the read must set them again.
    const OptionsBack* ob = row_of(kOptionsBack, m);
    ASSERT_NE(ob, nullptr) << name << " is in no row of kOptionsBack (tests/models/model_walk_test.cpp)";
    for (size_t i = 0; i < ob->mask.size(); ++i)
        for (int32_t at : {s.config_addr_start, s.config_pwaddr_start}) s.file_buf[size_t(at) + i] &= uint8_t(~ob->mask[i]);
    acount_checksum();
    ASSERT_LE(s.rom_addr_end, 0x7FFF) << name;
    ASSERT_LT(s.rom_addr_end, s.config_addr_start) << name;

    // Program end, EEPROM end and boot-loader end as a small file leaves them.
    s.file_buf[size_t(s.pin_addr_start + 0x80)] = s.file_buf[size_t(s.pin_addr_start + 0x81)] = 0x00;
    if (family_of(m) == Family::FF000 || m == QX66P887)
        for (int k : {0, 1, 8, 9, 14, 15}) s.file_buf[size_t(s.spec_cfg_start + k)] = 0x00;

    // Program, MTP area, EEPROM and boot loader.
    for (int a = std::max(s.rom_addr_start, 0); a <= s.rom_addr_end; ++a) s.file_buf[size_t(a)] = byte();
    for (int a = 0x8000; a <= mtp_last(m); ++a) s.file_buf[size_t(a)] = byte();
    for (auto& b : s.file_eeprom_buf) b = 0xFF;
    for (auto& b : s.file_bootloadrom_buf) b = 0xFF;
    for (int i = 0; i < 0x800; ++i) s.file_eeprom_buf[size_t(i)] = byte();
    for (int i = 0; i < 0x800; ++i) s.file_bootloadrom_buf[size_t(i)] = byte();
    // The check values of the image as a file load leaves them.
    acount_checksum();
    show_config();

    boxes.clear();
    download_program();
    ASSERT_FALSE(boxes.shown.empty()) << name;
    const auto& answer = boxes.shown.back();
    EXPECT_EQ(answer.kind, msg::Kind::Info) << name << ":\n" << answer.text;
    EXPECT_EQ(answer.text.rfind("程序下载完毕", 0), 0u) << name << ":\n" << answer.text;
    EXPECT_EQ(boxes.shown.size(), 2u) << name << ": " << ::testing::PrintToString(boxes.texts());

    const WorkingState sent = s;
    const Image& was = sent.file_buf;

    // The working images are emptied below the parameter page; the read must
    // bring everything back.
    std::fill(s.file_buf.begin(), s.file_buf.begin() + s.pin_addr_start, uint8_t(0x00));
    s.file_eeprom_buf.fill(0x00);
    s.file_bootloadrom_buf.fill(0x00);
    boxes.clear();
    read_command();
    ASSERT_EQ(last_read_outcome(), ReadOutcome::Done) << name << ": " << ::testing::PrintToString(boxes.texts());
    EXPECT_TRUE(boxes.shown.empty()) << name << ": " << ::testing::PrintToString(boxes.texts());

    // The check values the chip keeps come back as the programmer answered them
    // (a model that keeps none leaves the read-back value 0).
    ASSERT_TRUE(programmer->finish_answer.has_value()) << name;
    const auto& d = *programmer->finish_answer;
    if (s.file_check_sum2 != 0) { EXPECT_EQ(s.file_check_sum2, d[0] << 8 | d[1]) << name; }
    if (s.read_option_sum2 != 0) { EXPECT_EQ(s.read_option_sum2, d[2] << 8 | d[3]) << name; }

    // ROM and MTP area.
    const bool six_bits = listed(kSixBitHighBytes, m);
    auto rom_byte = [&](int a) { return uint8_t(six_bits && (a & 1) ? was[size_t(a)] & 0x3F : was[size_t(a)]); };
    EXPECT_EQ(first_difference("ROM", std::max(sent.rom_addr_start, 0), sent.rom_addr_end, s.file_buf.data(), rom_byte), "")
        << name;
    if (mtp_last(m) >= 0) {
        EXPECT_EQ(first_difference("MTP area", 0x8000, mtp_last(m), s.file_buf.data(), rom_byte), "") << name;
    }

    // Option bytes.
    const int base = ob->in_copy ? sent.config_pwaddr_start : sent.config_addr_start;
    for (const auto& [first, last] : ob->bytes) {
        auto option_byte = [&](int a) {
            const size_t i = size_t(a - base);
            uint8_t v = was[size_t(a)];
            if (i < ob->mask.size()) v = uint8_t(v | ob->mask[i]);
            if (six_bits && (a & 1)) v &= 0x3F;
            return v;
        };
        EXPECT_EQ(first_difference("option bytes", base + first, base + last, s.file_buf.data(), option_byte), "")
            << name;
    }

    // EEPROM.
    if (const auto e = read_facts::eeprom(m)) {
        auto eeprom_byte = [&](int a) { return sent.file_eeprom_buf[size_t(a)]; };
        EXPECT_EQ(first_difference("EEPROM", 0, e->last, s.file_eeprom_buf.data(), eeprom_byte), "") << name;
    } else {
        EXPECT_TRUE(programmer->frames_with(0x42).empty())
            << name << " reads an EEPROM that eeprom() of tests/support/read_facts.h does not list";
    }

    // Boot-loader area, read when the option byte switches it on.
    if (const auto b = read_facts::boot_area(m)) {
        if (was[size_t(sent.config_addr_start + 6)] & b->bit) {
            auto boot_byte = [&](int a) { return sent.file_bootloadrom_buf[size_t(a)]; };
            EXPECT_EQ(first_difference("boot-loader area", 0, 0x7FF, s.file_bootloadrom_buf.data(), boot_byte), "")
                << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ModelWalk, ::testing::Combine(::testing::ValuesIn(all_models()), ::testing::Values(0, 1)),
                         name_of);
