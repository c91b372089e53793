// The information panel: lines per family, option check sum, CRCs and where they
// are stored.
#include "core/main_hooks.h"
#include "options/option_dispatch.h"
#include "tests/support/test_support.h"
#include "tests/support/memory_map.h"

#include <vector>

using testing_support::select_model;

namespace {

// Reference CRC-16 worked out apart from the code under test: polynomial 0x8005, start value
// 0xFFFF, most significant bit first, with no reflection and no final XOR.
uint16_t crc16(const std::vector<uint8_t>& bytes) {
    uint16_t crc = 0xFFFF;
    for (uint8_t b : bytes) {
        crc ^= static_cast<uint16_t>(b << 8);
        // The casts keep the register at 16 bits, so the bit shifted out at the top is dropped;
        // when that bit was set, the polynomial is XORed in.
        for (int i = 0; i < 8; ++i) crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x8005) : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

// Option CRC input: for each word, byte 2i+1 (masked when asked) and then byte 2i.
uint16_t option_crc(int base, int words, bool mask) {
    // With words 2 and bytes b0 b1 b2 b3 at base, the sequence is b1 b0 b3 b2; with mask set, only
    // the low six bits of b1 and b3 are kept, so 0xC0 becomes 0x00.
    std::vector<uint8_t> seq;
    for (int i = 0; i < words; ++i) {
        uint8_t hi = ws().file_buf[base + 2 * i + 1];
        seq.push_back(mask ? hi & 0x3F : hi);
        seq.push_back(ws().file_buf[base + 2 * i]);
    }
    return crc16(seq);
}

// Reads a little-endian word: bytes 0x34 at addr and 0x12 at addr + 1 give 0x1234.
uint16_t stored(int addr) { return static_cast<uint16_t>(ws().file_buf[addr] | (ws().file_buf[addr + 1] << 8)); }

class PanelTest : public testing_support::StateTest {
protected:
    // Blanks all three buffers, so sums and CRCs over areas a test does not set see 0xFF.
    void choose(Model m) {
        select_model(m);
        ws().file_buf.fill(0xFF);
        ws().file_eeprom_buf.fill(0xFF);
        ws().file_bootloadrom_buf.fill(0xFF);
        testing_support::lay_out_memory_map();
        // The program file name is echoed verbatim in the second panel line; the EEPROM and
        // boot-loader names only show on models with those lines.
        ws().ProgFileName = "尚未打开程序";
        ws().ProEEOROM_FileName = "e.bin";
        ws().BootLoader_FileName = "b.bin";
    }
    // Writes the bytes in a row from base and leaves every other byte as choose blanked it.
    void set_option(int base, std::vector<uint8_t> bytes) {
        for (size_t i = 0; i < bytes.size(); ++i) ws().file_buf[base + i] = bytes[i];
    }
    const std::vector<std::string>& lines() const { return info_panel_lines(); }
    // The hook in FirstGenerationDefaultLines captures a local vector by reference, so it is
    // cleared before the next test can call it.
    void TearDown() override {
        main_hooks().set_info_panel = nullptr;
        StateTest::TearDown();
    }
};

TEST_F(PanelTest, FirstGenerationDefaultLines) {
    choose(Model::VK62P83);
    std::vector<std::string> shown;
    main_hooks().set_info_panel = [&](const std::vector<std::string>& l) { shown = l; };
    // Writes the option bytes of the empty slots before the pin word is read, so the later check
    // covers show_config alone.
    show_config_byte();
    ws().file_check_sum = 0x1234;
    const uint16_t pin84 = stored(0x7D84);
    show_config();
    // 0x1234 + 0xBB + 0xFF + 0xFF + 2 * 0xFF + 1
    EXPECT_EQ(ws().file_check_sum1, 0x16EC);
    const std::vector<std::string> want = {
        "芯片信息：VK62P83", "程序信息：尚未打开程序",
        "check sum=1234H (不包含配置项), 16ECH (包含配置项)",
        "老版本软件：check sum=1234H (不包含配置项), 12F0H (包含配置项)"};
    EXPECT_EQ(lines(), want);
    EXPECT_EQ(shown, want);
    EXPECT_EQ(stored(0x7D84), pin84);  // no option CRC for this model
}

TEST_F(PanelTest, OptionCrcOnTheParameterPageAndItsOwnLine) {
    choose(Model::QX65P7545);
    // Twenty-three bytes are set, but the CRC covers 11 words, which is 22 bytes, so the last byte
    // lies outside it.
    set_option(0x2100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23});
    ws().file_check_sum = 0x00A5;
    show_config();
    const uint16_t crc = option_crc(0x2100, 11, false);
    EXPECT_EQ(ws().crc_value_option, crc);
    EXPECT_EQ(stored(0x7D84), crc);
    // The four default lines plus the option CRC line.
    ASSERT_EQ(lines().size(), 5u);
    EXPECT_EQ(lines()[2].substr(0, 15), "check sum=00A5H");
    char want[64];
    std::snprintf(want, sizeof want, "CRC Value=%04XH(配置项)", crc);
    EXPECT_EQ(lines()[4], want);
}

TEST_F(PanelTest, EightDHundredFamilyAreaSumAndOptionCrc) {
    choose(Model::QX66P887);
    // Ten bytes, which is the five words that the option CRC covers.
    set_option(0x8100, {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xA0});
    ws().file_check_sum = 0x0100;
    show_config();
    // 0x100 + 0x10 + 0x20 + 0x30 + 2 * 0x40 + 1 from the option area
    EXPECT_EQ(ws().file_check_sum1, 0x01E1);
    const uint16_t crc = option_crc(0x8100, 5, false);
    EXPECT_EQ(stored(0x8D84), crc);
    char want[128];
    std::snprintf(want, sizeof want, "check sum=0100H (不包含配置项), 01E1H (包含配置项), %04XH(OPTION)", crc);
    ASSERT_EQ(lines().size(), 4u);
    EXPECT_EQ(lines()[2], want);
    EXPECT_EQ(lines()[3], "老版本软件：check sum=0100H (不包含配置项), FDE5H (包含配置项)");  // 16-bit wrap
}

TEST_F(PanelTest, BootLoaderModelStoresThreeCrcsInTheSpecialArea) {
    choose(Model::QX28F0939);
    set_option(0xE000, {0x5A, 0xA5, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C});
    // i * 7 is truncated to a byte, so the boot ROM differs from a blank area and its CRC is not
    // that of 0xFF bytes.
    for (int i = 0; i < 2048; ++i) ws().file_bootloadrom_buf[i] = static_cast<uint8_t>(i * 7);
    ws().crc_value = 0xBEEF;
    show_config();
    const uint16_t o = option_crc(0xE000, 7, false);
    // The EEPROM CRC of this model is taken over 128 blank bytes; the sum group in
    // SumGroupAndItsReadBackLine uses 64.
    std::vector<uint8_t> eep(128, 0xFF);
    const uint16_t e = crc16(eep);
    std::vector<uint8_t> boot;
    for (int i = 0; i < 2048; ++i) boot.push_back(static_cast<uint8_t>(i * 7));  // pairs in address order
    const uint16_t b = crc16(boot);
    // Each CRC takes two bytes, little-endian, at its own offset of the special area.
    EXPECT_EQ(stored(0xF904), o);
    EXPECT_EQ(stored(0xF90A), e);
    EXPECT_EQ(stored(0xF90C), b);
    EXPECT_EQ(ws().crc_value_bootloader, b);
    char want[160];
    std::snprintf(want, sizeof want, "CRC Value=BEEFH(ROM), %04XH(OPTION), %04XH(EEPROM), %04XH(Bootloader)", o, e, b);
    const std::vector<std::string> expect = {"芯片信息：QX28F0939", "程序信息：尚未打开程序", "EEPROM程序信息：e.bin",
                                             "BootLoader程序信息：b.bin", want};
    EXPECT_EQ(lines(), expect);
}

TEST_F(PanelTest, MaskedGroupMasksTheRomCrcAndTheOptionBytes) {
    choose(Model::QX65P7345);
    set_option(0xE000, {0x11, 0xFF, 0x22, 0xC0, 0x33, 0x44, 0x55, 0x66});
    ws().crc_value = 0xFFFF;
    ws().file_check_sum = 0x0010;
    show_config();
    EXPECT_EQ(ws().crc_value, 0xFFFF);  // only the shown value is masked
    const uint16_t o = option_crc(0xE000, 4, true);
    // Guards that masking really changes the input: the odd bytes 0xFF and 0xC0 become 0x3F and
    // 0x00.
    EXPECT_NE(o, option_crc(0xE000, 4, false));
    EXPECT_EQ(stored(0xF904), o);
    char want[64];
    // The shown ROM CRC is 0xFFFF & 0x3FFF = 0x3FFF.
    std::snprintf(want, sizeof want, "CRC Value=3FFFH(ROM), %04XH(OPTION)", o);
    ASSERT_FALSE(lines().empty());
    EXPECT_EQ(lines().back(), want);
    // 0x10 + c0 + (c1 & 0x3F) + c2 + 2 * (c3 & 0x3F) + 1, option copy at 0xE020 blank
    EXPECT_EQ(ws().file_check_sum1, static_cast<uint16_t>(0x10 + 0xFF + 0x3F + 0xFF + 2 * 0x3F + 1));
}

TEST_F(PanelTest, SumGroupAndItsReadBackLine) {
    choose(Model::QX63F0508);
    // The even bytes give 0x01 + 0x02 + 0x03 = 0x0006, and the 0xFF odd bytes are left out; the
    // CRC over four words from 0xE020 also takes three blank bytes.
    set_option(0xE020, {0x01, 0xFF, 0x02, 0xFF, 0x03});
    ws().file_check_sum = 0x7777;
    ws().file_check_sum2 = 0x00A5;
    ws().read_option_sum2 = 0x0102;
    ws().checksum_show = true;
    show_config();
    EXPECT_EQ(ws().file_check_sum1, 0x0006);  // c0 + c2 + c4, no ROM sum
    const uint16_t o = option_crc(0xE020, 4, false);
    EXPECT_EQ(stored(0xF084), o);  // the parameter page of the F000 family
    char want[96];
    // The EEPROM figure in the sum line is the CRC of 64 blank bytes.
    std::snprintf(want, sizeof want, "check sum=7777H(ROM), 0006H(OPTION), %04XH(EEPROM)", crc16(std::vector<uint8_t>(64, 0xFF)));
    ASSERT_EQ(lines().size(), 5u);
    EXPECT_EQ(lines()[3], want);
    // This read-back line appears because checksum_show is set; it shows file_check_sum2 and
    // read_option_sum2.
    EXPECT_EQ(lines()[4], "read check sum=00A5H(ROM), 0102H(OPTION)");
}

TEST_F(PanelTest, ReadBackWithoutCheckSumIsOneLine) {
    choose(Model::VK62P83);
    ws().file_check_sum2 = 1;
    ws().checksum_show = false;
    show_config();
    ASSERT_FALSE(lines().empty());
    // A nonzero read-back sum adds a line, and with checksum_show off the line shows no value.
    EXPECT_EQ(lines().back(), "read option check sum=no check_sum (不包含配置项)");
    ws().checksum_show = true;
    show_config();
    ASSERT_FALSE(lines().empty());
    EXPECT_EQ(lines().back(), "read option check sum=0001H (不包含配置项)");
    ws().file_check_sum2 = 0;
    show_config();
    // A zero read-back sum adds no line, which leaves the four default lines.
    EXPECT_EQ(lines().size(), 4u);
}

TEST_F(PanelTest, AllOptionsValueAndMaskedGlobalSum) {
    choose(Model::QX65P7575);
    set_option(0x2120, {0, 0, 0, 0, 0xAA, 0xAA, 0, 0, 0, 1});
    ws().file_check_sum = 0xC001;
    show_config();
    // 0xC001 & 0x3FFF = 0x0001, written back into file_check_sum.
    EXPECT_EQ(ws().file_check_sum, 0x0001);  // masked in place
    // option sum from the unmasked ROM sum: (0xC001 + 1) & 0x3FFF; all options from the
    // masked one: (0x0001 + 2 * 1 + 1) & 0x3FFF
    ASSERT_EQ(lines().size(), 4u);
    EXPECT_EQ(lines()[2], "check sum=0001H (不包含配置项), 0002H (包含配置项), 0004H (包含所有配置项)");
}

TEST_F(PanelTest, UnknownChipTakesTheDefaults) {
    choose(Model::VK62P83);
    // An empty chip message matches no model's case, so only the default lines come out and the
    // option CRC is left as set.
    ws().chip_message = "";
    ws().crc_value_option = 0x1357;
    show_config();
    EXPECT_EQ(lines().size(), 4u);
    EXPECT_EQ(ws().crc_value_option, 0x1357);
}

TEST_F(PanelTest, ModelsUnderOneDisplayNameTakeTheFirstCaseThatAnyOfThemHas) {
    auto share_name = [](Model first, Model second) {
        // Sets the chip_names entry of the second model from slot(first), so that both models go
        // by one display name.
        ws().chip_names[static_cast<size_t>(second)] = slot(first);
    };
    // QX65P7545 with VK62P83: the default lines, and the option CRC line of QX65P7545.
    choose(Model::QX65P7545);
    share_name(Model::QX65P7545, Model::VK62P83);
    show_config();
    ASSERT_EQ(lines().size(), 5u);
    EXPECT_EQ(lines()[4].substr(0, 10), "CRC Value=");

    // QX1192 with QX63F0696: the sum group's option check sum (c0 + c2 + c4), QX1192's
    // check line (its case comes before the sum group's), and both CRCs stored.
    choose(Model::QX1192);
    share_name(Model::QX1192, Model::QX63F0696);
    // The option bytes go to the copy address, and the sum 0x0006 comes from them; the CRC below
    // is read from the area address.
    set_option(ws().config_pwaddr_start, {0x01, 0xFF, 0x02, 0xFF, 0x03});
    ws().crc_value = 0x4321;
    // Cleared first, so that an equal value afterwards shows show_config worked it out from the 64
    // blank EEPROM bytes.
    ws().crc_value_eeprom = 0;
    show_config();
    EXPECT_EQ(ws().file_check_sum1, 0x0006);
    const uint16_t o = option_crc(ws().config_addr_start, 3, false);
    EXPECT_EQ(stored(ws().pin_addr_start + 0x84), o);
    EXPECT_EQ(ws().crc_value_eeprom, crc16(std::vector<uint8_t>(64, 0xFF)));
    EXPECT_EQ(stored(ws().spec_cfg_start + 0x0A), ws().crc_value_eeprom);
    char want[64];
    std::snprintf(want, sizeof want, "CRC Value=4321H(ROM), %04XH(OPTION)", o);
    ASSERT_FALSE(lines().empty());
    EXPECT_EQ(lines().back(), want);

    // QX28F0549 with QX63F0833: the read check sum line of QX63F0833, then the
    // boot-loader read line of QX28F0549.
    choose(Model::QX28F0549);
    share_name(Model::QX28F0549, Model::QX63F0833);
    ws().file_check_sum2 = 0x00A5;
    ws().read_option_sum2 = 0x0102;
    ws().read_eeprom_sum2 = 0x0304;
    ws().read_crc_value_bootloader = 0x0506;
    ws().checksum_show = true;
    show_config();
    ASSERT_GE(lines().size(), 2u);
    EXPECT_EQ(lines()[lines().size() - 2], "read check sum=00A5H(ROM), 0102H(OPTION)");
    // The expected text has no space after the second and third commas, and it is compared
    // exactly.
    EXPECT_EQ(lines().back(), "read CRC Value=00A5H(ROM), 0102H(OPTION),0304H(EEPROM),0506H(Bootloader)");
}

} // namespace
