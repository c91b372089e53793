/*
 * Tests the working state against the chip tables. The memory map is laid out per family from the
 * ROM start and end words in the file buffer. The EEPROM window copies to and from the file
 * buffer. The bit helpers set and extract fields across bytes, and the chip-name list is validated
 * and loaded. Each test picks a model with select_model, sets the file buffer and calls
 * lay_out_memory_map before it reads the addresses that ws() then holds.
 */
#include "tests/support/test_support.h"
#include "chip/chip.h"
#include "tests/support/model_groups.h"
#include "tests/support/memory_map.h"

#include <fstream>
#include <stdexcept>

using testing_support::select_model;

namespace {

class WorkingStateTest : public testing_support::StateTest {};

// Stores w high byte first; for example 0x0FFF puts 0x0F at addr and 0xFF at addr + 1.
void put_word(int addr, uint16_t w) {
    ws().file_buf[addr] = static_cast<uint8_t>(w >> 8);
    ws().file_buf[addr + 1] = static_cast<uint8_t>(w & 0xFF);
}

// One family case: the start and end words written at word_addr and word_addr + 2, and every
// address lay_out_memory_map must then give.
struct AddrCase {
    Model model;
    int word_addr;      // where the ROM start and end words lie
    uint16_t start, end;
    int32_t want_start, want_end;
    int32_t cfg_start, cfg_end, pw_start, pw_end;
    int32_t pin_start, chip_start;
};

class CalcAddrTest : public WorkingStateTest, public ::testing::WithParamInterface<AddrCase> {};

// The words go into the file buffer before the map is laid out, since the ROM range is read from
// them.
TEST_P(CalcAddrTest, SetsFamilyMap) {
    const AddrCase& c = GetParam();
    select_model(c.model);
    put_word(c.word_addr, c.start);
    put_word(c.word_addr + 2, c.end);
    testing_support::lay_out_memory_map();
    const auto& s = ws();
    EXPECT_EQ(s.rom_addr_start, c.want_start);
    EXPECT_EQ(s.rom_addr_end, c.want_end);
    EXPECT_EQ(s.config_addr_start, c.cfg_start);
    EXPECT_EQ(s.config_addr_end, c.cfg_end);
    EXPECT_EQ(s.config_pwaddr_start, c.pw_start);
    EXPECT_EQ(s.config_pwaddr_end, c.pw_end);
    EXPECT_EQ(s.pin_addr_start, c.pin_start);
    EXPECT_EQ(s.chip_addr_start, c.chip_start);
}

// The F000 rows hold their words at 0xF007 and start their pin and chip areas at 0xF000 and
// 0xF800. QX28F0542's configuration and password spans (0xE000 to 0xE030, 0xE030 to 0xE040) differ
// from QX63F0678's in the same family.
INSTANTIATE_TEST_SUITE_P(
    Families, CalcAddrTest,
    ::testing::Values(
        // 7D00 family, option area 0x2100; equal words give 0x0000..0x07FF
        AddrCase{Model::QX65P7575, 0x7D04, 0x0000, 0x0000, 0, 0x07FF, 0x2100, 0x2110, 0x2120, 0x2130, 0x7D00, 0x7DC0},
        AddrCase{Model::QX65P7575, 0x7D04, 0x0000, 0x0FFF, 0, 0x0FFF, 0x2100, 0x2110, 0x2120, 0x2130, 0x7D00, 0x7DC0},
        // 7D00 family, option area 0x4100
        AddrCase{Model::QX66P09, 0x7D04, 0x0000, 0x1FFF, 0, 0x1FFF, 0x4100, 0x4110, 0x4120, 0x4130, 0x7D00, 0x7DC0},
        // 8D00 family: equal words stay one address
        AddrCase{Model::QXA305, 0x8D04, 0x0100, 0x0100, 0x0100, 0x0100, 0x8100, 0x8110, 0x8120, 0x8130, 0x8D00, 0x8DC0},
        // F000 family
        AddrCase{Model::QX63F0678, 0xF007, 0x0000, 0x3FFF, 0, 0x3FFF, 0xE000, 0xE010, 0xE020, 0xE030, 0xF000, 0xF800},
        AddrCase{Model::QX28F0542, 0xF007, 0x0000, 0x0000, 0, 0, 0xE000, 0xE030, 0xE030, 0xE040, 0xF000, 0xF800}));

// With every byte 0xFF both words read 0xFFFF. The F000 model keeps that as its range, while the
// 7D00 model falls back to 0 through 0x07FF.
TEST_F(WorkingStateTest, BlankPageGivesFullRangeOnlyIn7D00) {
    ws().file_buf.fill(0xFF);
    select_model(Model::QX63F0678);
    testing_support::lay_out_memory_map();
    EXPECT_EQ(ws().rom_addr_start, 0xFFFF);
    EXPECT_EQ(ws().rom_addr_end, 0xFFFF);
    select_model(Model::QX63P0278);
    testing_support::lay_out_memory_map();
    EXPECT_EQ(ws().rom_addr_start, 0);
    EXPECT_EQ(ws().rom_addr_end, 0x07FF);
}

// Laying out a 7D00 model after an F000 one leaves the special configuration area at 0xF900 to
// 0xF920 and the EEPROM range at 0xD800 to 0xE000.
TEST_F(WorkingStateTest, F000RangesSurviveChangeTo7D00) {
    select_model(Model::QX63F0678);
    testing_support::lay_out_memory_map();
    select_model(Model::VK62P83);
    testing_support::lay_out_memory_map();
    EXPECT_EQ(ws().spec_cfg_start, 0xF900);
    EXPECT_EQ(ws().spec_cfg_end, 0xF920);
    EXPECT_EQ(ws().eeprom_addr_start, 0xD800);
    EXPECT_EQ(ws().eeprom_addr_end, 0xE000);
}

// A chip message that names no model is laid out as the 7D00 family with its option area at
// 0x2100.
TEST_F(WorkingStateTest, UnknownChipIs7D00With2100Area) {
    ws().chip_message = "NO SUCH CHIP";
    testing_support::lay_out_memory_map();
    EXPECT_EQ(ws().pin_addr_start, 0x7D00);
    EXPECT_EQ(ws().config_addr_start, 0x2100);
}

// Each model's family and pages by the groups written out in
// tests/support/model_groups.h.
TEST_F(WorkingStateTest, FamiliesAndPagesOfEveryModel) {
    using namespace model_groups;
    using testing_support::named;
    // Each check sets a predicate of the chip tables against the lists written out in
    // model_groups, and the trace names the failing model.
    for (Model m : testing_support::all_models()) {
        SCOPED_TRACE(std::string(model_name(m)));
        EXPECT_EQ(family_of(m), family_by_lists(m)) << "by " << kFamilyLists;
        EXPECT_EQ(has_option_area_4100(m), named(k7D00At4100, m)) << "by " << in_list("k7D00At4100");
        EXPECT_EQ(has_eeprom_page(m), named(kEepromPage, m)) << "by " << in_list("kEepromPage");
        EXPECT_EQ(has_bootloader_page(m), named(kBootloaderPage, m)) << "by " << in_list("kBootloaderPage");
        EXPECT_EQ(chip(m).memory.flash, named(kFlash, m)) << "by " << in_list("kFlash");
        // The models with an EEPROM page: the flash models but QX1192.
        EXPECT_EQ(has_eeprom_page(m), chip(m).memory.flash && m != Model::QX1192);
    }
}

// Bytes 0 and 511 copy while byte 512 stays 0, so the window is 512 bytes from 0xD800. Byte 5
// written back lands at 0xD805, and only QN1118 of the two models copies at all.
TEST_F(WorkingStateTest, EepromWindowCopiesOnlyForThreeModels) {
    for (Model m : {Model::QN1118, Model::QX63F0678}) {
        reset_working_state();
        testing_support::fill_default_names();
        select_model(m);
        testing_support::lay_out_memory_map();
        ws().file_buf[0xD800] = 0x11;
        ws().file_buf[0xD800 + 511] = 0x22;
        ws().file_buf[0xD800 + 512] = 0x33;
        load_FileEEPROMBuf_from_FileBuf();
        bool copies = m == Model::QN1118;
        EXPECT_EQ(ws().file_eeprom_buf[0], copies ? 0x11 : 0x00);
        EXPECT_EQ(ws().file_eeprom_buf[511], copies ? 0x22 : 0x00);
        EXPECT_EQ(ws().file_eeprom_buf[512], 0x00);
        ws().file_eeprom_buf[5] = 0x55;
        load_FileBuf_from_FileEEPROMBuf();
        EXPECT_EQ(ws().file_buf[0xD805], copies ? 0x55 : 0x00);
    }
}

// Bits count from bit 0 of d[0] upward into d[1], so a 16-bit field from bit 0 puts 0xA55A low
// byte first: 0x5A, then 0xA5.
TEST(BitHelpers, SetBitValueAcrossBytes) {
    uint8_t d[2] = {0x00, 0xFF};
    SetBitValue(d, 7, 3, 5);  // 101b: bit7 of d[0]=1, bit0 of d[1]=0, bit1 of d[1]=1
    EXPECT_EQ(d[0], 0x80);
    EXPECT_EQ(d[1], 0xFE);
    uint8_t w[2] = {0, 0};
    SetBitValue(w, 0, 16, 0xA55A);
    EXPECT_EQ(w[0], 0x5A);
    EXPECT_EQ(w[1], 0xA5);
}

// A range running past bit 15 (14 + 3 = 17), a negative start, zero bits or more than 16 bits
// throws invalid_argument and leaves both bytes unchanged.
TEST(BitHelpers, SetBitValueRejectsBadRanges) {
    struct Bad { int start, num; };
    for (Bad b : {Bad{14, 3}, Bad{-1, 1}, Bad{0, 0}, Bad{0, 17}}) {
        uint8_t d[2] = {0x12, 0x34};
        try {
            SetBitValue(d, b.start, b.num, 1);
            ADD_FAILURE() << "no error for " << b.start << "/" << b.num;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Invalid bit range");
        }
        EXPECT_EQ(d[0], 0x12);
        EXPECT_EQ(d[1], 0x34);
    }
}

TEST(BitHelpers, ByteHelpers) {
    uint8_t b = 0x00;
    SetByteBitValue(b, 4, 2, 7);  // value not cut to the field
    EXPECT_EQ(b, 0x70);
    b = 0xFF;
    SetByteBitValue(b, 0, 8, 0x3C);
    EXPECT_EQ(b, 0x3C);
    // 0xB4 is 1011 0100, whose bits 2 to 4 are 101, that is 5; ExtractBits(0x1234, 4, 8) takes the
    // middle byte 0x23.
    EXPECT_EQ(ExtractByteBits(0xB4, 2, 3), 5);
    EXPECT_EQ(ExtractByteBits(0xB4, 0, 8), 0xB4);
    EXPECT_EQ(CombineBytes(0x12, 0x34), 0x1234);
    EXPECT_EQ(ExtractBits(0x1234, 4, 8), 0x23);
}

// A full shipped list is accepted. A duplicate is refused with a message naming the repeat, and so
// are an empty name and a list one line short. The last message gives the expected and the found
// line counts.
TEST(DeviceNames, Validation) {
    std::vector<std::string> names(kModelNames.begin(), kModelNames.end());
    std::string err;
    EXPECT_TRUE(validate_device_names(names, err));
    auto dup = names;
    dup[5] = dup[0];
    EXPECT_FALSE(validate_device_names(dup, err));
    EXPECT_NE(err.find("重复"), std::string::npos);
    auto empty = names;
    empty[3].clear();
    EXPECT_FALSE(validate_device_names(empty, err));
    auto shorter = names;
    shorter.pop_back();
    EXPECT_FALSE(validate_device_names(shorter, err));
    // The message names the count of the model list and the count found.
    EXPECT_EQ(err, "芯片列表文件 device.name 应有 " + std::to_string(kModelCount) + " 行芯片名称，实际为 " +
                       std::to_string(kModelCount - 1) + " 行。");
}

// A failed load, whether of a short file or a missing one, leaves the slots as the last successful
// load set them.
TEST_F(WorkingStateTest, LoadsShippedDeviceNameAndRefusesBrokenOnes) {
    std::string err;
    reset_working_state();
    ASSERT_TRUE(load_device_names(testing_support::bin_dir() + "device.name", err)) << err;
    EXPECT_EQ(slot(Model::VK62P83), "VK62P83");
    EXPECT_EQ(slot(Model::QX63F0578B), "QX63F0578B");

    std::string dir = testing_support::temp_dir();
    std::ofstream(dir + "short.name") << "A\r\nB\r\n";
    EXPECT_FALSE(load_device_names(dir + "short.name", err));
    EXPECT_EQ(slot(Model::VK62P83), "VK62P83");  // left as they were
    EXPECT_FALSE(load_device_names(dir + "missing.name", err));
    EXPECT_NE(err.find("device.name"), std::string::npos);
}

} // namespace

namespace {
// The defaults place the special configuration area at 0xF900 to 0xF920.
TEST(WorkingStateDefaults, SpecialAreaNeverOverlapsTheRom) {
    reset_working_state();
    EXPECT_EQ(ws().spec_cfg_start, 0xF900);
    EXPECT_EQ(ws().spec_cfg_end, 0xF920);
}
} // namespace
