// What the read command rebuilds from the bytes read: option copy, calibration
// words, program end, EEPROM end and the values the chip keeps about itself.
#include "tests/readback/readback_fixture.h"

namespace {

// Gives each test byte access to the working image: a(i) is option area byte i at
// config_addr_start + i, c(i) is option copy byte i at config_pwaddr_start + i, and img is a plain
// address. The accessors return references, so a test can plant bytes before the rebuild and read
// them after it.
class RebuildTest : public ReadTest {
protected:
    uint8_t& a(int i) { return ws().file_buf[size_t(ws().config_addr_start + i)]; }
    uint8_t& c(int i) { return ws().file_buf[size_t(ws().config_pwaddr_start + i)]; }
    uint8_t& img(int addr) { return ws().file_buf[size_t(addr)]; }
    // word_hl takes the high byte at addr and the low byte at addr + 1; word_lh takes them the
    // other way round. For example, 0x08 at 0x7D0E and 0xF7 at 0x7D0F give word_hl(0x7D0E) =
    // 0x08F7.
    uint16_t word_hl(int addr) { return static_cast<uint16_t>(img(addr) << 8 | img(addr + 1)); }
    uint16_t word_lh(int addr) { return static_cast<uint16_t>(img(addr + 1) << 8 | img(addr)); }
};

// hi and lo are offsets into the option copy when in_copy is set, otherwise into the option area.
// Writing 0x12 at hi and 0x34 at lo means only the right pair, in the right order, gives 0x1234.
struct ValueCase {
    Model model;
    uint8_t a0;
    bool in_copy;          // bytes in the option copy (else the option area)
    int hi, lo;            // where file_check_sum2 comes from
};
// Makes failure lines name the model instead of dumping the struct's bytes.
void PrintTo(const ValueCase& v, std::ostream* os) { *os << model_name(v.model); }

class ReadBackValueTest : public RebuildTest, public ::testing::WithParamInterface<ValueCase> {};

} // namespace

TEST_P(ReadBackValueTest, CheckSumFromTheOptionSpace) {
    const auto v = GetParam();
    prepare(v.model);
    a(0) = v.a0;
    // Both branches of each ternary are uint8_t lvalues, so the references bind to the chosen
    // area. QX65P7575 and QX66P887 each appear with two a0 values and a different pair per row, so
    // byte 0 decides the source.
    uint8_t& hi = v.in_copy ? c(v.hi) : a(v.hi);
    uint8_t& lo = v.in_copy ? c(v.lo) : a(v.lo);
    hi = 0x12;
    lo = 0x34;
    set_read_back_values();
    EXPECT_EQ(ws().file_check_sum2, 0x1234);
}

// The row index is appended because two models appear twice, and parameter names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReadBackValueTest,
    ::testing::Values(ValueCase{Model::QX65P58, 0x00, false, 0x1C, 0x1E},
                      ValueCase{Model::QX63P38, 0x00, false, 0x1F, 0x1E},
                      ValueCase{Model::QX65P7575, 0x03, true, 0x19, 0x18},
                      ValueCase{Model::QX65P7575, 0x02, true, 0x17, 0x16},
                      ValueCase{Model::QX1153, 0x04, true, 0x19, 0x18},
                      ValueCase{Model::QX1163, 0x00, true, 0x29, 0x28},
                      ValueCase{Model::QX66P887, 0x57, true, 0x19, 0x18},
                      ValueCase{Model::QX66P887, 0x30, true, 0x1B, 0x1A},
                      ValueCase{Model::QX63F0526, 0x00, true, 0x59, 0x58},
                      ValueCase{Model::QX1102, 0x00, true, 0x39, 0x38}),
    [](const auto& info) { return std::string(model_name(info.param.model)) + "_" + std::to_string(info.index); });

TEST_F(RebuildTest, FlashModelsReadThreeOrFourValues) {
    prepare(Model::QX28F0549);
    // Each byte 0x70..0x77 holds its own offset, which exposes every pair. 0x70 and 0x71 give
    // 0x7170, so the low byte sits at the even offset; the four values take 0x70/71, 0x72/73,
    // 0x74/75 and 0x76/77.
    for (int i = 0x70; i <= 0x77; ++i) c(i) = static_cast<uint8_t>(i);
    set_read_back_values();
    const auto& s = ws();
    EXPECT_EQ(s.file_check_sum2, 0x7170);
    EXPECT_EQ(s.read_eeprom_sum2, 0x7372);
    EXPECT_EQ(s.read_option_sum2, 0x7574);
    EXPECT_EQ(s.read_crc_value_bootloader, 0x7776);
}

TEST_F(RebuildTest, OptionValueOfQX63F0508SkipsByte17) {
    prepare(Model::QX63F0508);
    c(0x16) = 0x01;
    c(0x17) = 0x02;
    c(0x18) = 0x03;
    // 0x16 supplies the low byte and 0x18 the high byte; byte 0x17 plays no part, which gives
    // 0x0301.
    set_read_back_values();
    EXPECT_EQ(ws().read_option_sum2, 0x0301);
}

TEST_F(RebuildTest, QX28F4889KeepsItsValuesHighByteFirst) {
    prepare(Model::QX28F4889);
    c(0x40) = 0xAB; c(0x41) = 0xCD; c(0x42) = 0x01; c(0x43) = 0x02;
    // This is the reverse of the flash test above: the byte at the lower offset, 0x40, is the high
    // byte, giving 0xABCD.
    set_read_back_values();
    EXPECT_EQ(ws().file_check_sum2, 0xABCD);
    EXPECT_EQ(ws().read_option_sum2, 0x0102);
}

TEST_F(RebuildTest, FieldSixOfQX66P887HidesTheCheckSum) {
    prepare(Model::QX66P887);
    a(0) = 0x60;
    ws().checksum_show = true;
    // With a[0] = 0x60, the check sum is cleared to zero and hidden rather than read from the
    // option bytes.
    set_read_back_values();
    EXPECT_FALSE(ws().checksum_show);
    EXPECT_EQ(ws().file_check_sum2, 0);
}

// options are pairs of option-area offset and byte. A flag7d22 of 1 or 0 must replace the 0x55 the
// test plants at 0x7D22.
struct CalibrationCase {
    Model model;
    std::vector<std::pair<int, uint8_t>> options;  // a[i] := value
    std::array<uint16_t, 3> words;                  // expected at 0x7D0E (high byte first)
    int flag7d22;                                   // expected image 0x7D22, -1: unchanged
};
void PrintTo(const CalibrationCase& v, std::ostream* os) { *os << model_name(v.model); }

class CalibrationTest : public RebuildTest, public ::testing::WithParamInterface<CalibrationCase> {};

TEST_P(CalibrationTest, WordsFollowTheOptions) {
    const auto v = GetParam();
    prepare(v.model);
    img(0x7D22) = 0x55;
    for (auto [i, b] : v.options) a(i) = b;
    // Runs the whole rebuild, not just set_read_back_values. The planted 0x55 makes a written 0 or
    // 1 visible.
    read_rebuild();
    EXPECT_EQ(word_hl(0x7D0E), v.words[0]);
    EXPECT_EQ(word_hl(0x7D10), v.words[1]);
    EXPECT_EQ(word_hl(0x7D12), v.words[2]);
    EXPECT_EQ(img(0x7D22), v.flag7d22 < 0 ? 0x55 : v.flag7d22);
}

// The two QX65P7515 rows show the options choosing both the words and the 0x7D22 flag (1 with a[2]
// = 0xA0, 0 with a[2] = 0x00 and a[8] = 0x40). QX63P0383 and QX65P7545 reach the same three words
// from different options.
INSTANTIATE_TEST_SUITE_P(
    Sets, CalibrationTest,
    ::testing::Values(
        CalibrationCase{Model::QX63P0383, {{8, 0x05}}, {0x08F7, 0x08CF, 0x08E3}, -1},
        CalibrationCase{Model::QX63P2383, {{5, 0x02}}, {0x04ED, 0x04D7, 0x04E2}, -1},
        CalibrationCase{Model::QX65P7515, {{2, 0xA0}, {7, 0x03}}, {0x047C, 0x0468, 0x0472}, 1},
        CalibrationCase{Model::QX65P7515, {{2, 0x00}, {8, 0x40}, {7, 0x05}}, {0x0450, 0x043C, 0x0446}, 0},
        CalibrationCase{Model::QX65P7505, {{2, 0x00}, {8, 0x80}, {7, 0x04}}, {0x058B, 0x0571, 0x057E}, -1},
        CalibrationCase{Model::QX65P7545, {{8, 0x2B}}, {0x08F7, 0x08CF, 0x08E3}, 1},
        CalibrationCase{Model::QX65P548, {{0, 0x50}}, {0x08F8, 0x08CE, 0x08E3}, -1}),
    [](const auto& info) { return std::string(model_name(info.param.model)) + "_" + std::to_string(info.index); });

TEST_F(RebuildTest, QX65P548SetsBytesSixAndSevenAndCopiesEight) {
    prepare(Model::QX65P548);
    a(0) = 0x20;  // F = 2
    read_rebuild();
    // Bytes 6 and 7 are compared with the copy too, so the copy must carry the values set here,
    // not the blank 0xFF left by prepare().
    EXPECT_EQ(a(6), 0x05);
    EXPECT_EQ(a(7), 0x04);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(c(i), a(i)) << i;
}

TEST_F(RebuildTest, QX65P7365WritesItsWindowInTheParameterPage) {
    prepare(Model::QX65P7365);
    a(2) = 0x80;
    read_rebuild();
    // The three words start at odd addresses, 0xF001, 0xF003 and 0xF005, and are stored high byte
    // first.
    EXPECT_EQ(word_hl(0xF001), 0x045B);
    EXPECT_EQ(word_hl(0xF003), 0x0471);
    EXPECT_EQ(word_hl(0xF005), 0x0488);
}

TEST_F(RebuildTest, ProgramEndAndEepromEnd) {
    prepare(Model::QX63F0678);
    auto& s = ws();
    // A fixed ROM range makes the stored end depend on known bounds. The end is read back from the
    // page instead of computed here, so the check holds for whatever value acount_checksum
    // derives.
    s.rom_addr_start = 0;
    s.rom_addr_end = 0xFFF;
    read_rebuild();
    // The end that acount_checksum stores (page +9, +10, high byte first), halved.
    const uint16_t end = word_hl(s.pin_addr_start + 9);
    EXPECT_EQ(word_lh(s.spec_cfg_start), end >> 1);
    // The second word, 8 bytes further on and low byte first, must be 0x00FF, and the EEPROM view
    // must receive 0x100 bytes.
    EXPECT_EQ(word_lh(s.spec_cfg_start + 8), 0xFF);
    EXPECT_EQ(eeprom_view, 0x100);
}

TEST_F(RebuildTest, FourModelsKeepSixBitsInOddRomBytes) {
    prepare(Model::QX65P7325);
    auto& s = ws();
    s.rom_addr_start = 0;
    s.rom_addr_end = 0x7FF;
    img(0x0001) = 0xFF;
    img(0x0002) = 0xFF;
    img(0x0801) = 0xFF;  // beyond the ROM but below the parameter page
    read_rebuild();
    // 0xFF & 0x3F = 0x3F at odd address 0x0001, while even 0x0002 stays 0xFF. Odd 0x0801 lies past
    // rom_addr_end and is masked too.
    EXPECT_EQ(img(0x0001), 0x3F);
    EXPECT_EQ(img(0x0002), 0xFF);
    EXPECT_EQ(img(0x0801), 0x3F);
}

TEST_F(RebuildTest, ViewsOfTheBootLoaderModels) {
    prepare(Model::QX28F0939);
    read_rebuild();
    // This model loads a 0x80-byte EEPROM view and a 2048-byte boot loader view.
    EXPECT_EQ(eeprom_view, 0x80);
    EXPECT_EQ(boot_view, 2048);
}
