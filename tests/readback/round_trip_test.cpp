// A download followed by a read-back gives the same ROM, options, EEPROM and
// boot loader, for one model of each family and addressing kind. Masks and
// EEPROM sizes are written out per model, not taken from the read tables.
#include "tests/readback/readback_fixture.h"

#include "core/check_values.h"
#include "options/option_dispatch.h"

#include <algorithm>

namespace {

struct RoundTrip {
    Model model;
    uint8_t a0;                 // option byte 0 (decides selectors and ROM ranges)
    int option_bytes;           // option-area bytes the read brings back
    uint8_t a6 = 0x00;          // option byte 6 (boot-loader switch of the flash models)
    std::vector<uint8_t> mask{};  // bytes the read ORs into a[0], a[1] ... (none: empty)
    int eeprom_last = -1;       // last EEPROM device address (-1: no EEPROM)
    bool eeprom_words = false;  // a 16-bit word per EEPROM address
    int mtp_last = -1;          // last image byte of the MTP area from 0x8000 (-1: none)
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << model_name(c.model); }

class RoundTripTest : public ReadTest, public ::testing::WithParamInterface<RoundTrip> {};

uint8_t pattern(int a, int salt) { return static_cast<uint8_t>((a * 7 + salt + (a >> 8)) & 0xFF); }

} // namespace

TEST_P(RoundTripTest, DownloadThenReadGivesTheSameImages) {
    const RoundTrip c = GetParam();
    prepare(c.model);
    auto& s = ws();
    std::vector<uint8_t> mask = c.mask;
    mask.resize(32, 0x00);

    // Program, options (option area and its copy, as the encoders leave them),
    // EEPROM and boot loader.
    for (int a = s.rom_addr_start; a <= s.rom_addr_end; ++a) s.file_buf[size_t(a)] = pattern(a, 1);
    for (int i = 0; i < 16; ++i) {
        uint8_t v = static_cast<uint8_t>(pattern(i, 0x30) | mask[size_t(i)]);
        if (i == 0) v = c.a0;
        if (i == 6) v = static_cast<uint8_t>(c.a6 | mask[6]);
        s.file_buf[size_t(s.config_addr_start + i)] = s.file_buf[size_t(s.config_pwaddr_start + i)] = v;
    }
    for (int a = 0x8000; a <= c.mtp_last; ++a) s.file_buf[size_t(a)] = pattern(a, 4);
    for (int i = 0; i < 0x1000; ++i) s.file_eeprom_buf[size_t(i)] = pattern(i, 2);
    for (int i = 0; i < 0x800; ++i) s.file_bootloadrom_buf[size_t(i)] = pattern(i, 3);

    // The check values' routine sets the MTP range that the download sends, as after a file load.
    if (c.mtp_last >= 0) {
        acount_checksum();
        ASSERT_EQ(s.mtprom_addr_end, c.mtp_last);
    }
    ASSERT_TRUE(down_load());
    if (has_eeprom_page(c.model)) { ASSERT_TRUE(eeprom_down_load()); }
    if (has_bootloader_page(c.model)) { ASSERT_TRUE(bootloader_down_load()); }
    const WorkingState before = s;

    // The working images are emptied; the read must bring everything back.
    std::fill(s.file_buf.begin(), s.file_buf.begin() + s.pin_addr_start, uint8_t(0x00));
    s.file_eeprom_buf.fill(0x00);
    s.file_bootloadrom_buf.fill(0x00);
    boxes.clear();
    programmer->frames.clear();

    read_command();
    ASSERT_EQ(last_read_outcome(), ReadOutcome::Done) << ::testing::PrintToString(boxes.texts());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    EXPECT_FALSE(window_open);

    // ROM: the range the read took, within what was downloaded.
    ASSERT_LE(s.rom_addr_start, s.rom_addr_end);
    const int last = std::min(s.rom_addr_end, before.rom_addr_end);
    int rom_diffs = 0;
    for (int a = s.rom_addr_start; a <= last; ++a) rom_diffs += s.file_buf[size_t(a)] != before.file_buf[size_t(a)];
    EXPECT_EQ(rom_diffs, 0);

    int mtp_diffs = 0;
    for (int a = 0x8000; a <= c.mtp_last; ++a) mtp_diffs += s.file_buf[size_t(a)] != before.file_buf[size_t(a)];
    EXPECT_EQ(mtp_diffs, 0);
    if (c.mtp_last >= 0) { EXPECT_NE(s.file_buf[0x8000], 0x00); }  // emptied above, so read back

    for (int i = 0; i < c.option_bytes; ++i)
        EXPECT_EQ(s.file_buf[size_t(s.config_addr_start + i)], before.file_buf[size_t(before.config_addr_start + i)])
            << "option byte " << i;

    if (c.eeprom_last >= 0) {
        const int n = std::min((c.eeprom_last + 1) * (c.eeprom_words ? 2 : 1), eeprom_download_end(c.model) + 1);
        EXPECT_TRUE(std::equal(s.file_eeprom_buf.begin(), s.file_eeprom_buf.begin() + n, before.file_eeprom_buf.begin()));
        EXPECT_EQ(eeprom_view, c.eeprom_last + 1);
    } else {
        EXPECT_TRUE(programmer->frames_with(0x42).empty());
    }
    if (has_bootloader_page(c.model)) {
        EXPECT_TRUE(std::equal(s.file_bootloadrom_buf.begin(), s.file_bootloadrom_buf.begin() + 0x800,
                               before.file_bootloadrom_buf.begin()));
        EXPECT_EQ(boot_view, 2048);
    }
    EXPECT_EQ(goto_text, optionaddr_temp());
}

INSTANTIATE_TEST_SUITE_P(
    Families, RoundTripTest,
    ::testing::Values(
        // 7D00 family, byte-addressed, options land in the option area.
        RoundTrip{.model = Model::VK62P83, .a0 = 0x5A, .option_bytes = 32},
        // 7D00 family, word-addressed, options land in the option copy; M = 3
        // moves the source of bytes 2..9 and shortens the ROM.
        RoundTrip{.model = Model::QX65P7575, .a0 = 0x13, .option_bytes = 10},
        RoundTrip{.model = Model::QX63P0568, .a0 = 0x20, .option_bytes = 10},
        // 7D00 family with its option area at 0x4100.
        RoundTrip{.model = Model::QX66P04, .a0 = 0x21, .option_bytes = 32},
        // The same, byte-addressed, with the option read at device address 0.
        RoundTrip{.model = Model::VZ33P54, .a0 = 0xF9, .option_bytes = 32},
        // 8D00 family: selector tree and the mask 00 FF 00 00 00 00 FF FF 00 D8.
        RoundTrip{.model = Model::QX66P887, .a0 = 0x61, .option_bytes = 10,
                  .mask = {0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0xD8}},
        // F000 family, word-addressed ROM and EEPROM (to 0xFF and to 0x1FF).
        RoundTrip{.model = Model::QX63F0678, .a0 = 0x3C, .option_bytes = 4, .eeprom_last = 0xFF, .eeprom_words = true},
        RoundTrip{.model = Model::QX1102, .a0 = 0x11, .option_bytes = 22, .eeprom_last = 0x1FF, .eeprom_words = true},
        // F000 family, byte-addressed (0x48 option requests), byte EEPROM to 0x3FF.
        RoundTrip{.model = Model::QX28F4869, .a0 = 0x77, .option_bytes = 12, .eeprom_last = 0x3FF},
        // F000 family with the boot loader switched on (a[6] bit 6), byte EEPROM to 0x7F.
        RoundTrip{.model = Model::QX28F0939, .a0 = 0x44, .option_bytes = 13, .a6 = 0x40, .eeprom_last = 0x7F},
        // F000 family with the boot loader at 0x8000 switched on (a[6] bit 3), byte EEPROM to 0xFF.
        RoundTrip{.model = Model::QX28F0549, .a0 = 0x35, .option_bytes = 14, .a6 = 0x08, .eeprom_last = 0xFF},
        // 7D00 MTP model: ROM range from the parameter page, options in the option
        // area, the MTP area (words 0xC000 to 0xC3FF) back at 0x8000 to 0x87FF.
        RoundTrip{.model = Model::QX63P2383, .a0 = 0x73, .option_bytes = 16, .mtp_last = 0x87FF}),
    [](const auto& info) { return std::string(model_name(info.param.model)); });

namespace {

// The option slots, all but pw_message: the single-byte models decode it from the
// option copy, which a read of these models leaves blank.
std::vector<std::string> option_slots() {
    const auto& s = ws();
    std::vector<std::string> v = {s.xt_message,    s.wdt_message,   s.lvr_message,    s.sec_message,
                                  s.p12f_message,  s.RC_message,    s.cw_message,     s.pl_message,   s.Fsys_message,
                                  s.Fs_message,    s.LCD_message,   s.osc_message,    s.lvrs_message, s.freq_message,
                                  s.ofreq_message, s.tadj_message,  s.lvd_message,    s.smtsel_message,
                                  s.rotp_message,  s.odsel_message, s.divsel_message, s.vdsel_message, s.rcsmt_message};
    for (const auto& x : s.temp_message) v.push_back(x);
    for (const auto& x : s.lock_message) v.push_back(x);
    for (const auto& x : s.page_message) v.push_back(x);
    for (const auto& x : s.info_message) v.push_back(x);
    return v;
}

class DecodeAfterReadTest : public ReadTest, public ::testing::WithParamInterface<Model> {};

} // namespace

TEST_P(DecodeAfterReadTest, OptionSlotsFollowTheChip) {
    const Model m = GetParam();
    prepare(m);
    auto& s = ws();
    for (int i = 0; i < 32; ++i)
        s.file_buf[size_t(s.config_addr_start + i)] = s.file_buf[size_t(s.config_pwaddr_start + i)] =
            static_cast<uint8_t>(0x5A ^ (i * 0x11));
    ASSERT_TRUE(down_load());
    anal_cfg();
    const auto expected = option_slots();
    // Other options in the program.
    std::fill(s.file_buf.begin(), s.file_buf.begin() + s.pin_addr_start, uint8_t(0xFF));
    anal_cfg();
    ASSERT_NE(option_slots(), expected);

    read_command();
    ASSERT_EQ(last_read_outcome(), ReadOutcome::Done);
    EXPECT_EQ(option_slots(), expected);
}

INSTANTIATE_TEST_SUITE_P(Models, DecodeAfterReadTest, ::testing::Values(Model::VK62P83, Model::VZ62P53, Model::QX35P39B),
                         [](const auto& info) { return std::string(model_name(info.param)); });
