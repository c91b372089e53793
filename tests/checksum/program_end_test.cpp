#include "files/program_end.h"
#include "tests/support/test_support.h"
#include "tests/support/memory_map.h"

#include <cctype>

using testing_support::select_model;
using testing_support::temp_dir;

namespace {

// An S1 line of data_len zero bytes at addr.
std::string s1(unsigned addr, unsigned data_len) {
    return testing_support::srecord('1', addr, std::vector<uint8_t>(data_len, 0));
}

std::string join(const std::vector<std::string>& lines, const char* eol = "\r\n") {
    std::string out;
    for (const auto& l : lines) out += l + eol;
    return out;
}

class ProgramEndTest : public testing_support::StateTest {
protected:
    void use(Model m) {
        select_model(m);
        ws().file_buf.fill(0x00);
        testing_support::lay_out_memory_map();
        dir = temp_dir();
    }
    uint8_t& at(int addr) { return ws().file_buf[static_cast<size_t>(addr)]; }
    int page_end() { return at(ws().pin_addr_start + 0x80) | at(ws().pin_addr_start + 0x81) << 8; }
    int special_end() { return at(ws().spec_cfg_start) | at(ws().spec_cfg_start + 1) << 8; }
    // The program end of an S-record text as an open takes it: from the records
    // of the reading (a window that stores nothing leaves the pages alone).
    bool scan(const std::string& text, EndSource source = EndSource::S19) {
        S1Spans records;
        const FileResult r = imagefile::parse_s19(0, -16, text, "a.s19", nullptr, &records);
        EXPECT_TRUE(r.ok) << r.message;
        return calc_s19_addr(records, source);
    }
    std::string dir;
};

// A 7D00 model with ROM end 0x07FF: limit byte 0x07.
TEST_F(ProgramEndTest, S19InsideRomGivesHalvedEndOfLastRecord) {
    use(Model::QX63P0688);
    at(0x7D06) = 0x07;
    std::vector<std::string> rom;
    for (unsigned a = 0; a < 0x400; a += 32) rom.push_back(s1(a, 32));
    rom.push_back("S9030000FC");
    ASSERT_TRUE(scan(join(rom)));
    EXPECT_EQ(at(0x7D80), 0xFF);
    EXPECT_EQ(at(0x7D81), 0x01);

    // The same records with line feed alone, or after blank lines and a
    // byte-order mark, give the same end.
    for (const std::string& text : {join(rom, "\n"), "\r\n\n" + join(rom), "\xEF\xBB\xBF" + join(rom, "\n")}) {
        at(0x7D80) = at(0x7D81) = 0;
        ASSERT_TRUE(scan(text));
        EXPECT_EQ(page_end(), 0x01FF);
    }
}

// A file of the common S-record tools: header, data, a record count and line
// feeds alone, without S9: its end is that of its last record.
TEST_F(ProgramEndTest, EndOfAFileWithoutS9) {
    use(Model::QX63P0688);
    at(0x7D06) = 0x07;
    ASSERT_TRUE(scan(join({"S00600004844521B", s1(0x0000, 32), s1(0x0020, 32), "S5030002FA"}, "\n")));
    EXPECT_EQ(page_end(), 0x001F);
    ASSERT_TRUE(scan(join({"S00600004844521B", s1(0x0000, 32), s1(0x0020, 16)}, "\n")));
    EXPECT_EQ(page_end(), 0x0017);
}

TEST_F(ProgramEndTest, RecordBeyondRomCountsInS19ButNotInWrt) {
    use(Model::QX63P0688);
    at(0x7D06) = 0x07;
    const std::string recs = join({s1(0x03E0, 32), s1(0x2100, 16), s1(0x0000, 32), "S9030000FC"});
    ASSERT_TRUE(scan(recs));
    EXPECT_EQ(page_end(), (0x2100 + 19 - 4) >> 1);
    ASSERT_TRUE(scan(recs, EndSource::Wrt));
    EXPECT_EQ(page_end(), 0x01FF);
}

TEST_F(ProgramEndTest, RecordAtLimitByteCountsAsInside) {
    use(Model::QX63P0688);
    at(0x7D06) = 0x07;
    ASSERT_TRUE(scan(join({s1(0x07F0, 32), "S9030000FC"})));
    EXPECT_EQ(page_end(), (0x07F0 + 35 - 4) >> 1);
}

// Both sides of the ROM limit byte L: the last record whose address high byte
// is L counts as inside; the first one above it ends the scan, counted for an
// S19 file and not for a WRT project. The MTP models' own limit applies while
// bit 0 of option byte 8 is clear; with it set a word end of 0x4000 or more
// keeps the end of the record before.
struct LimitCase {
    const char* what;
    Model model;
    int limit_at;   // page byte that holds L
    uint8_t limit;  // L
    uint8_t option8;
    bool wrt;
    std::vector<std::string> records;
    int end;        // program end stored (low byte first)
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.what; }

class ProgramEndLimit : public ProgramEndTest, public ::testing::WithParamInterface<LimitCase> {
protected:
    void expect_end(const LimitCase& c) {
        use(c.model);
        at(c.limit_at) = c.limit;
        at(ws().config_addr_start + 8) = c.option8;
        std::vector<std::string> lines = c.records;
        lines.push_back("S9030000FC");
        ASSERT_TRUE(scan(join(lines), c.wrt ? EndSource::Wrt : EndSource::S19)) << c.what;
        const bool special = ws().pin_addr_start == 0xF000;
        EXPECT_EQ(special ? special_end() : page_end(), c.end) << c.what;
    }
};

std::string case_name(const ::testing::TestParamInfo<LimitCase>& info) {
    std::string n;
    for (const char* p = info.param.what; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
}

TEST_P(ProgramEndLimit, RecordsOnBothSidesOfTheLimit) { expect_end(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Limits, ProgramEndLimit,
    ::testing::Values(
        LimitCase{"7D00 last row inside", Model::QX63P0688, 0x7D06, 0x07, 0, false, {s1(0x07E0, 32), s1(0x07F0, 32)}, 0x0407},
        LimitCase{"7D00 first row beyond, S19", Model::QX63P0688, 0x7D06, 0x07, 0, false,
                  {s1(0x07E0, 32), s1(0x0800, 32), s1(0x0000, 32)}, 0x040F},
        LimitCase{"7D00 first row beyond, WRT", Model::QX63P0688, 0x7D06, 0x07, 0, true,
                  {s1(0x07E0, 32), s1(0x0800, 32), s1(0x0000, 32)}, 0x03FF},
        LimitCase{"F000 last row inside", Model::QX63F0696, 0xF009, 0x3F, 0, false, {s1(0x3FF0, 32)}, 0x2007},
        LimitCase{"F000 first row beyond, S19", Model::QX63F0696, 0xF009, 0x3F, 0, false,
                  {s1(0x3FE0, 32), s1(0x4000, 32)}, 0x200F},
        LimitCase{"F000 first row beyond, WRT", Model::QX63F0696, 0xF009, 0x3F, 0, true,
                  {s1(0x3FE0, 32), s1(0x4000, 32)}, 0x1FFF},
        LimitCase{"MTP own limit 0x87 inside", Model::QX63P2383, 0x7D06, 0x0F, 0x00, false,
                  {s1(0x0000, 32), s1(0x87E0, 32)}, 0x43FF},
        LimitCase{"MTP own limit 0x87 beyond", Model::QX63P2383, 0x7D06, 0x0F, 0x00, false,
                  {s1(0x0000, 32), s1(0x8800, 32)}, 0x440F},
        LimitCase{"MTP page limit, word end 0x3FFF", Model::QX63P2383, 0x7D06, 0x0F, 0x01, false,
                  {s1(0x0000, 32), s1(0x7FE0, 32)}, 0x3FFF},
        LimitCase{"MTP page limit, word end 0x4000", Model::QX63P2383, 0x7D06, 0x0F, 0x01, false,
                  {s1(0x0000, 32), s1(0x7FE2, 32)}, 0x000F},
        // In OTP mode the MTP area's records are passed over wherever they stand:
        // the end is the ROM's.
        LimitCase{"OTP mode, MTP records before the ROM", Model::QX63P2383, 0x7D06, 0x0F, 0x01, false,
                  {s1(0x8000, 32), s1(0x87E0, 32), s1(0x0000, 32), s1(0x0020, 16)}, 0x0017},
        LimitCase{"OTP mode, MTP records between the ROM", Model::QX63P2363, 0x7D06, 0x0F, 0x01, false,
                  {s1(0x0000, 32), s1(0x81F0, 16), s1(0x0020, 16)}, 0x0017},
        LimitCase{"OTP mode, MTP records before a project's ROM", Model::QX63P2383, 0x7D06, 0x0F, 0x01, true,
                  {s1(0x8000, 32), s1(0x0000, 32), s1(0x2100, 16)}, 0x000F}),
    case_name);

// The records count in the order of the file, whatever their addresses: a
// program without a record beyond the ROM ends with the end of its last record,
// a project with that of its last record before the first one beyond the ROM.
// Records of 16 bytes end at +0x0F; a word model halves the end, an 8051-type
// flash model keeps the byte address.
class ProgramEndFileOrder : public ProgramEndLimit {};

TEST_P(ProgramEndFileOrder, RecordsCountInTheOrderOfTheFile) { expect_end(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    FileOrder, ProgramEndFileOrder,
    ::testing::Values(
        LimitCase{"S19 record at 03E0 then 0000", Model::QX63P0688, 0x7D06, 0x07, 0, false,
                  {s1(0x03E0, 16), s1(0x0000, 16)}, 0x000F >> 1},
        LimitCase{"WRT records 0000 2100 03E0", Model::QX63P0688, 0x7D06, 0x07, 0, true,
                  {s1(0x0000, 16), s1(0x2100, 16), s1(0x03E0, 16)}, 0x000F >> 1},
        LimitCase{"S19 byte addresses record at 03E0 then 0000", Model::QX28F0542, 0xF009, 0x7F, 0, false,
                  {s1(0x03E0, 16), s1(0x0000, 16)}, 0x000F}),
    case_name);

TEST_F(ProgramEndTest, FlashModelKeepsByteAddressInSpecialArea) {
    use(Model::QX28F0542);
    at(0xF009) = 0x7F;
    ASSERT_TRUE(scan(join({s1(0x1000, 32), "S9030000FC"})));
    EXPECT_EQ(special_end(), 0x101F);
}

TEST_F(ProgramEndTest, MtpModelLimitFollowsOptionByte8) {
    use(Model::QX63P2383);
    at(0x7D06) = 0x0F;
    const std::string text = join({s1(0x0000, 32), s1(0x8700, 32), "S9030000FC"});
    ASSERT_TRUE(scan(text));  // bit 0 clear: limit 0x87
    EXPECT_EQ(page_end(), (0x8700 + 31) >> 1);
    at(0x2108) = 0x01;  // bit set: limit from page +6, the MTP record keeps the earlier end
    ASSERT_TRUE(scan(text));
    EXPECT_EQ(page_end(), 31 >> 1);
}

TEST_F(ProgramEndTest, NoRecordsClearTheEnd) {
    use(Model::QX63P0688);
    at(0x7D80) = 0x12;
    at(0x7D81) = 0x34;
    EXPECT_FALSE(calc_s19_addr({}, EndSource::S19));
    EXPECT_EQ(page_end(), 0);
    at(0x7D80) = 0x12;
    EXPECT_FALSE(scan(join({"S00600004844521B", "S9030000FC"}), EndSource::Wrt));
    EXPECT_EQ(page_end(), 0);
}

// ---- calc_chip_config

class ChipConfigTest : public ProgramEndTest {
protected:
    uint16_t word(int addr) { return static_cast<uint16_t>(at(addr) << 8 | at(addr + 1)); }
    void expect_window(int page, uint16_t u, uint16_t l, uint16_t t) {
        EXPECT_EQ(word(page + 0x0E), u);
        EXPECT_EQ(word(page + 0x10), l);
        EXPECT_EQ(word(page + 0x12), t);
    }
};

TEST_F(ChipConfigTest, QX66P887RomEndAndWindow) {
    use(Model::QX66P887);
    at(0x8100) = 0xE1;
    at(0x8109) = 0xF5;
    calc_chip_config();
    EXPECT_EQ(word(0x8D06), 0x1FFF);
    EXPECT_EQ(at(0x8D09), 8);
    expect_window(0x8D00, 0x08F9, 0x08CA, 0x08E3);

    use(Model::QXA305);
    at(0x8D06) = 0x12;
    at(0x8D09) = 0x34;
    at(0x8100) = 0x55;
    at(0x8109) = 0x00;
    calc_chip_config();
    EXPECT_EQ(at(0x8D06), 0x12);
    EXPECT_EQ(at(0x8D09), 0x34);
    expect_window(0x8D00, 0x09CC, 0x09BC, 0x09C4);
}

TEST_F(ChipConfigTest, QX3088ClockBitsInOptionAndCopy) {
    use(Model::QX3088);
    at(0x2106) = 0x0C;
    at(0x2126) = 0x41;
    calc_chip_config();
    EXPECT_EQ(at(0x2106), 0x8C);
    EXPECT_EQ(at(0x2126), 0xC1);
    EXPECT_EQ(word(0x7D0E), 0);  // window unchanged
    EXPECT_EQ(at(0x2102), 0x04);
    EXPECT_EQ(at(0x2122), 0x04);
    EXPECT_EQ(at(0x2103), 0x40);

    use(Model::QX3088);
    at(0x2106) = 0x02;
    at(0x2126) = 0x00;
    calc_chip_config();
    EXPECT_EQ(at(0x2106), 0xC3);
    EXPECT_EQ(at(0x2126), 0xC1);
    expect_window(0x7D00, 0x04EC, 0x04D8, 0x04E2);
}

TEST_F(ChipConfigTest, QX63P0568ClearsBit0AtZero) {
    use(Model::QX63P0568);
    at(0x2106) = 0x01;
    at(0x2126) = 0x01;
    at(0x2102) = 0xFF;
    calc_chip_config();
    EXPECT_EQ(at(0x2106), 0xC0);
    EXPECT_EQ(at(0x2126), 0xC0);
    EXPECT_EQ(at(0x2102), 0xFB);
    expect_window(0x7D00, 0x09D8, 0x09B0, 0x09C4);
}

TEST_F(ChipConfigTest, QX65P7505WindowAndSwitch) {
    use(Model::QX65P7505);
    at(0x2102) = 0x1F;
    at(0x2108) = 0x3F;
    at(0x2107) = 0x03;
    calc_chip_config();
    EXPECT_EQ(word(0x7D0E), 0);
    EXPECT_EQ(at(0x7D22), 1);
    at(0x2108) = 0x80;
    at(0x2107) = 0x04;
    calc_chip_config();
    expect_window(0x7D00, 0x058B, 0x0571, 0x057E);
    EXPECT_EQ(at(0x7D22), 1);  // 4: unchanged
}

TEST_F(ChipConfigTest, CalibrationWindowsOfOtherModels) {
    use(Model::QX69P58);
    at(0x2106) = 0xFF;
    at(0x2100) = 0x50;
    calc_chip_config();
    EXPECT_EQ(at(0x7D06), 0x07);
    EXPECT_EQ(at(0x7D09), 0x0D);
    expect_window(0x7D00, 0x08F8, 0x08CE, 0x08E3);

    use(Model::QX65P7365);
    at(0xE002) = 0x80;
    calc_chip_config();
    EXPECT_EQ(word(0xF001), 0x045B);
    EXPECT_EQ(word(0xF003), 0x0471);
    EXPECT_EQ(word(0xF005), 0x0488);

    use(Model::QX65P7545);
    at(0x2108) = 0x2E;  // switch 6: unchanged; window 0x28
    at(0x7D22) = 0x77;
    calc_chip_config();
    EXPECT_EQ(at(0x7D22), 0x77);
    expect_window(0x7D00, 0x08F7, 0x08CF, 0x08E3);

    use(Model::QX63P0288);
    at(0x2107) = 0x05;
    calc_chip_config();
    expect_window(0x7D00, 0x08F5, 0x08D1, 0x08E3);
}

TEST_F(ChipConfigTest, OtherModelsAreUntouched) {
    use(Model::QX63P0688);
    for (int a = 0; a < 0x10000; ++a) at(a) = static_cast<uint8_t>(a * 13);
    Image before = ws().file_buf;
    calc_chip_config();
    EXPECT_EQ(ws().file_buf, before);
}

} // namespace
