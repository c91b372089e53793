#include "core/program_reach.h"
#include "core/main_hooks.h"
#include "files/image_files.h"
#include "platform/ini/savefile.h"
#include "tests/support/test_support.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

using testing_support::select_model;
using testing_support::temp_dir;

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void spit(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// An S1 line, and an Intel HEX line of the type, for the address and data, with a correct checksum.
std::string s1(unsigned addr, const std::vector<uint8_t>& data) {
    return testing_support::srecord('1', addr, data);
}
std::string ihex(unsigned addr, unsigned type, const std::vector<uint8_t>& data) {
    return testing_support::ihex_record(static_cast<uint8_t>(type), static_cast<uint16_t>(addr), data);
}

std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

void fill_random(Image& img, unsigned seed) {
    std::mt19937 rng(seed);
    for (auto& b : img) b = static_cast<uint8_t>(rng());
}

class ImageFileTest : public testing_support::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        dir = temp_dir();
        select_model(Model::QX63P0688);  // a plain byte model with 0xFF as blank
    }
    std::string path(const std::string& name) const { return dir + name; }
    std::string dir;
};

// ---- S-record reader

// Header, 24- and 32-bit data and record counts are passed over; S1 records are
// stored in the window.
TEST_F(ImageFileTest, S19StoresRecordsInTheWindowAndPassesOtherTypesOver) {
    ws().file_buf.fill(0xEE);
    spit(path("a.s19"), crlf({"S00600004844521B", "S20801000001020304EC", "S30A000000000102030405E6", s1(0x0000, {1, 2, 3}), "S5030003F9", s1(0x0100, {4}),
                              s1(0x0110, {5}), "S9030000FC"}));
    auto r = read_s19(0, 0x00F2, path("a.s19"));
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(ws().file_buf[0], 1);
    EXPECT_EQ(ws().file_buf[2], 3);
    EXPECT_EQ(ws().file_buf[0x100], 4);    // end_addr + 14 still in the window
    EXPECT_EQ(ws().file_buf[0x110], 0xEE); // beyond end_addr + 15: dropped
}

TEST_F(ImageFileTest, S19WindowEdgeIsEndPlus15) {
    spit(path("a.s19"), crlf({s1(0x010F, {7, 8}), s1(0x0110, {9}), "S9030000FC"}));
    ws().file_buf.fill(0xFF);
    ASSERT_TRUE(read_s19(0, 0x0100, path("a.s19")).ok);
    EXPECT_EQ(ws().file_buf[0x10F], 7);
    EXPECT_EQ(ws().file_buf[0x110], 8);  // a record starting inside is stored whole
    spit(path("b.s19"), crlf({s1(0x0110, {9}), "S9030000FC"}));
    ws().file_buf.fill(0xFF);
    ASSERT_TRUE(read_s19(0, 0x0100, path("b.s19")).ok);
    EXPECT_EQ(ws().file_buf[0x110], 0xFF);
}

TEST_F(ImageFileTest, S19LineFeedAloneReadsLikeCrLf) {
    std::string lines = "S00600004844521B\n" + s1(0x20, {0xAA, 0xBB}) + "\n" + s1(0x40, {0xCC}) + "\nS9030000FC\n";
    spit(path("lf.s19"), lines);
    ws().file_buf.fill(0xFF);
    ASSERT_TRUE(read_s19(0, 0xFF, path("lf.s19")).ok);
    EXPECT_EQ(ws().file_buf[0x20], 0xAA);
    EXPECT_EQ(ws().file_buf[0x21], 0xBB);
    EXPECT_EQ(ws().file_buf[0x40], 0xCC);
}

// Files of the common S-record tools end after their records: a header (S0),
// the data, a record count (S5, or S6 past 65,535 records), line feeds alone and
// no S9 unless a start address was given. Such a file is whole when its count
// equals the data records read, or without a count when its last line is a
// complete record; a file cut inside a record is refused and changes nothing.
std::string lf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

struct TailCase {
    const char* name;
    std::string text;
    const char* refusal;  // part of the message; nullptr when the file loads
};

const std::string kHeader = "S00600004844521B";  // "HDR"
const std::string kRec0 = s1(0x0000, {0x11, 0x22});
const std::string kRec1 = s1(0x0010, {0x33});
const std::string kRec2 = s1(0x0020, {0x44, 0x55, 0x66});

class S19Tail : public ImageFileTest, public ::testing::WithParamInterface<TailCase> {};

TEST_P(S19Tail, LoadsWhenWholeAndRefusesACutFile) {
    const TailCase& c = GetParam();
    ws().file_buf.fill(0xFF);
    spit(path("t.s19"), c.text);
    auto r = read_s19(0, 0x00FF, path("t.s19"));
    if (!c.refusal) {
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(ws().file_buf[0x00], 0x11);
        EXPECT_EQ(ws().file_buf[0x01], 0x22);
        EXPECT_EQ(ws().file_buf[0x10], 0x33);
        EXPECT_EQ(ws().file_buf[0x22], 0x66);
        EXPECT_EQ(ws().file_buf[0x23], 0xFF);
        return;
    }
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find(c.refusal), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(path("t.s19")), std::string::npos) << r.message;
    for (int a = 0; a < 0x30; ++a) ASSERT_EQ(ws().file_buf[a], 0xFF) << a;
}

INSTANTIATE_TEST_SUITE_P(
    Ends, S19Tail,
    ::testing::Values(
        TailCase{"countRecordNoS9", lf({kHeader, kRec0, kRec1, kRec2, "S5030003F9"}), nullptr},
        TailCase{"countRecordCrLf", crlf({kHeader, kRec0, kRec1, kRec2, "S5030003F9"}), nullptr},
        TailCase{"countRecordNoLastLineFeed", lf({kHeader, kRec0, kRec1, kRec2}) + "S5030003F9", nullptr},
        TailCase{"wideCountRecord", lf({kHeader, kRec0, kRec1, kRec2, "S604000003F8"}), nullptr},
        TailCase{"noCountLastRecordWhole", lf({kHeader, kRec0, kRec1, kRec2}), nullptr},
        TailCase{"countAndS9", lf({kHeader, kRec0, kRec1, kRec2, "S5030003F9", "S9030000FC"}), nullptr},
        TailCase{"countTooHigh", lf({kHeader, kRec0, kRec1, kRec2, "S5030004F8"}), "记录数记录写有 4 条数据记录，实际读到 3 条"},
        TailCase{"countTooLow", lf({kHeader, kRec0, kRec1, kRec2, "S5030002FA"}), "记录数记录写有 2 条数据记录，实际读到 3 条"},
        // The end record does not excuse a count that disagrees with the data records.
        TailCase{"countTooHighThenS9", lf({kHeader, kRec0, kRec1, kRec2, "S5030004F8", "S9030000FC"}),
                 "记录数记录写有 4 条数据记录，实际读到 3 条"},
        TailCase{"countTooLowThenS9", crlf({kHeader, kRec0, kRec1, kRec2, "S5030002FA", "S9030000FC"}),
                 "记录数记录写有 2 条数据记录，实际读到 3 条"},
        TailCase{"wideCountTooHighThenS9", lf({kHeader, kRec0, kRec1, kRec2, "S604000004F7", "S9030000FC"}),
                 "记录数记录写有 4 条数据记录，实际读到 3 条"},
        TailCase{"cutInsideLastDataRecord", lf({kHeader, kRec0, kRec1}) + kRec2.substr(0, 12), "第 4 行"},
        TailCase{"cutInsideCountRecord", lf({kHeader, kRec0, kRec1, kRec2}) + "S50300", "第 5 行的记录不完整"},
        TailCase{"countRecordWithBadChecksum", lf({kHeader, kRec0, kRec1, kRec2, "S5030003F8"}), "第 5 行：记录校验和错误"},
        TailCase{"cutAfterTheTypeOfANewRecord", lf({kHeader, kRec0, kRec1, kRec2}) + "S1", "第 5 行"}),
    [](const auto& info) { return std::string(info.param.name); });

// Text before the first record: a byte-order mark, blank lines and blanks are
// passed over, as between records; the image, the count of stored bytes and the
// records listed for the program end are those of the records.
TEST_F(ImageFileTest, S19LeadingBlanksAndByteOrderMarkArePassedOver) {
    const std::string records = crlf({s1(0x0010, {1, 2, 3}), s1(0x0400, {4}), "S9030000FC"});
    for (const std::string& lead : {std::string("\r\n"), std::string("\n\n"), std::string("\xEF\xBB\xBF"),
                                    std::string("\xEF\xBB\xBF\r\n"), std::string(" "), std::string("\t"),
                                    std::string(" \t\r\n  \r\n")}) {
        ws().file_buf.fill(0xFF);
        spit(path("lead.s19"), lead + records);
        S1Spans spans;
        auto r = read_s19(0, 0xFF, path("lead.s19"), 1, nullptr, &spans);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.bytes.window, 3);
        EXPECT_EQ(ws().file_buf[0x10], 1);
        EXPECT_EQ(ws().file_buf[0x12], 3);
        ASSERT_EQ(spans.size(), 2u);  // the record outside the window is listed too
        EXPECT_EQ(spans[0].address, 0x10);
        EXPECT_EQ(spans[0].count, 6);
        EXPECT_EQ(spans[1].address, 0x400);
    }
}

// A text of no record at all stores nothing, and still marks the reserved-word
// bits of the models that mark them.
TEST_F(ImageFileTest, S19WithoutRecordsStoresNothingButMarksReservedBits) {
    select_model(Model::QX3088);
    for (const std::string& text : {std::string(), std::string("\r\n\r\n"), std::string("\xEF\xBB\xBF")}) {
        ws().file_buf.fill(0x00);
        spit(path("x.s19"), text);
        auto r = read_s19(0, 0x7FF, path("x.s19"));
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.bytes.window, 0);
        EXPECT_EQ(ws().file_buf[0], 0x00);
        EXPECT_EQ(ws().file_buf[0x2109], 0x10);
        EXPECT_EQ(ws().file_buf[0x2129], 0x10);
        EXPECT_FALSE(ws().haveErrorCode7011);
    }
}

TEST_F(ImageFileTest, S19MtpWindowOnlyForTheTwoMtpModels) {
    const std::string text = crlf({s1(0x8000, {0x12, 0x34}), "S9030000FC"});
    spit(path("m.s19"), text);
    for (Model m : {Model::QX63P2383, Model::QX63P2363, Model::QX63P0688}) {
        select_model(m);
        ws().mtprom_addr_start = 0x8000;
        ws().mtprom_addr_end = 0x87FF;
        ws().file_buf.fill(0xFF);
        ASSERT_TRUE(read_s19(0, 0x07FF, path("m.s19")).ok);
        EXPECT_EQ(ws().file_buf[0x8000], m == Model::QX63P0688 ? 0xFF : 0x12) << model_name(m);
    }
}

TEST_F(ImageFileTest, S19ReservedWordDiscardsProgramOfQX65P7305) {
    select_model(Model::QX65P7305);
    ws().rom_addr_end = 0x03FF;
    ws().file_buf.fill(0x00);
    spit(path("r.s19"), crlf({s1(0x0010, {0x11, 0x22, 0x52, 0x39}), "S9030000FC"}));
    ASSERT_TRUE(read_s19(0, 0x03FF, path("r.s19")).ok);
    EXPECT_TRUE(ws().haveErrorCode7011);
    EXPECT_TRUE(boxes.saw(msg::Kind::Error, "程序出错！程序中出现保留位非法操作！文件：" + path("r.s19")));
    for (int a = 0; a <= 0x040E; ++a) ASSERT_EQ(ws().file_buf[a], 0xFF) << a;
    EXPECT_EQ(ws().file_buf[0x040F], 0x00);
}

TEST_F(ImageFileTest, S19SameWordIsAcceptedForQX3088ButItsOwnRowsMark) {
    select_model(Model::QX3088);
    ws().file_buf.fill(0xFF);
    spit(path("a.s19"), crlf({s1(0x0010, {0x52, 0x39}), "S9030000FC"}));
    ASSERT_TRUE(read_s19(0, 0x07FF, path("a.s19")).ok);
    EXPECT_FALSE(ws().haveErrorCode7011);
    EXPECT_EQ(ws().file_buf[0x10], 0x52);
    EXPECT_EQ(ws().file_buf[0x11], 0x39);
    EXPECT_TRUE(boxes.shown.empty());

    // Low byte 0xD0 with high byte 0x50 is reserved (row 1): bit 4 cleared.
    spit(path("b.s19"), crlf({s1(0x0010, {0xD0, 0x50, 0x00}), "S9030000FC"}));
    ASSERT_TRUE(read_s19(0, 0x07FF, path("b.s19")).ok);
    EXPECT_TRUE(ws().haveErrorCode7011);
    EXPECT_EQ(ws().file_buf[0x2109], 0xEF);
    EXPECT_EQ(ws().file_buf[0x2129], 0xEF);
    EXPECT_EQ(ws().file_buf[0x12], 0xFF);  // odd data byte of a word record is lost
}

struct ReservedCase {
    Model model;
    uint8_t hi, lo;
    bool reserved;
};
class ReservedWordTest : public ::testing::TestWithParam<ReservedCase> {};
TEST_P(ReservedWordTest, MatchesTheModelsRows) {
    const auto& c = GetParam();
    EXPECT_EQ(imagefile::is_reserved_word(c.model, c.hi, c.lo), c.reserved)
        << model_name(c.model) << " " << int(c.hi) << " " << int(c.lo);
}
INSTANTIATE_TEST_SUITE_P(
    Rows, ReservedWordTest,
    ::testing::Values(ReservedCase{Model::QX3088, 0x54, 0xD0, true}, ReservedCase{Model::QX3088, 0x55, 0xD0, false},
                      ReservedCase{Model::QX3088, 0x55, 0xD4, true}, ReservedCase{Model::QX63P0568, 0x52, 0xD5, true},
                      ReservedCase{Model::QX63P0568, 0x51, 0xD5, false}, ReservedCase{Model::QX3088, 0x7F, 0xED, true},
                      ReservedCase{Model::QX3088, 0x6F, 0xED, false}, ReservedCase{Model::QX3088, 0x26, 0xDB, true},
                      ReservedCase{Model::QX65P7305, 0x1F, 0xC8, true}, ReservedCase{Model::QX65P7305, 0x11, 0xC8, false},
                      ReservedCase{Model::QX65P7305, 0x3B, 0x50, true}, ReservedCase{Model::QX65P7305, 0x39, 0x50, false},
                      ReservedCase{Model::QX65P7305, 0x39, 0xD0, true}, ReservedCase{Model::QX65P7305, 0x39, 0x52, true},
                      ReservedCase{Model::QX3088, 0x39, 0x52, false}, ReservedCase{Model::QX63P0688, 0x54, 0xD0, false}));

// Bad S-record input: a message naming the line, and the image as it was.
struct BadS19 {
    const char* name;
    std::string text;
    std::string message_part;
};
class BadS19Test : public ImageFileTest, public ::testing::WithParamInterface<BadS19> {};
TEST_P(BadS19Test, FailsAndLeavesImage) {
    ws().file_buf.fill(0x5A);
    ws().haveErrorCode7011 = true;
    spit(path("bad.s19"), GetParam().text);
    auto r = read_s19(0, 0xFFFF, path("bad.s19"));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find(GetParam().message_part), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(path("bad.s19")), std::string::npos) << r.message;
    for (int a = 0; a < 0x10000; ++a) ASSERT_EQ(ws().file_buf[a], 0x5A);
    EXPECT_TRUE(ws().haveErrorCode7011);
}
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadS19Test,
    ::testing::Values(BadS19{"checksum", crlf({s1(0, {1}), "S104001002EA", "S9030000FC"}), "第 2 行：记录校验和错误（应为 E9"},
                      BadS19{"nonhex", crlf({s1(0, {1}), "S1040010G2E9", "S9030000FC"}), "第 2 行：含有非十六进制字符"},
                      BadS19{"length", crlf({"S105001002E9", "S9030000FC"}), "第 1 行：记录长度与字节数不符"},
                      // Cut inside its last record, with no S9 after it.
                      BadS19{"cutRecord", crlf({s1(0, {1, 2}), s1(0x10, {3, 4}).substr(0, 9)}), "第 2 行"},
                      BadS19{"junk", crlf({s1(0, {1}), "hello", "S9030000FC"}), "第 2 行"},
                      // Text before the first record is no blank.
                      BadS19{"textFirst", crlf({":1000", s1(0, {1}), "S9030000FC"}), "第 1 行：不是 S-record 记录"},
                      BadS19{"textAfterBlankLines", "\r\n\n" + crlf({"Program for the demo board", s1(0, {1}), "S9030000FC"}),
                             "第 3 行：不是 S-record 记录"},
                      BadS19{"markThenText", "\xEF\xBB\xBF" + crlf({"x", s1(0, {1}), "S9030000FC"}), "第 1 行"},
                      // 32 bytes from 0xFFF0 would wrap to 0x000F.
                      BadS19{"pastTop", crlf({s1(0, {1}), s1(0xFFF0, std::vector<uint8_t>(32, 0xA5)), "S9030000FC"}),
                             "第 2 行：数据超出 64K 映像范围"},
                      // The end record is the last record.
                      BadS19{"recordAfterEnd", crlf({s1(0, {1}), "S9030000FC", s1(0x10, {2})}), "第 3 行：结束记录之后还有记录"},
                      BadS19{"oneCharacter", crlf({s1(0, {1}), "4", "S9030000FC"}), "第 2 行：不是 S-record 记录"},
                      BadS19{"s4", crlf({s1(0, {1}), "S4030000FC", "S9030000FC"}), "第 2 行：未知的记录类型 S4"},
                      BadS19{"brokenEnd", crlf({s1(0, {1}), "S9ZZ", s1(0x10, {2}), "S9030000FC"}), "第 2 行：含有非十六进制字符"},
                      BadS19{"countBeforeItsRecords", crlf({s1(0, {1}), "S5030002FA", s1(0x10, {2}), "S9030000FC"}),
                             "第 2 行：记录数记录写有 2 条数据记录，实际读到 1 条"}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines end at CR LF, a line feed or a carriage return alone; blank lines and a
// DOS end-of-file mark after the end record are passed over. The bytes stored
// are counted.
TEST_F(ImageFileTest, LineEndsAndEndOfFileMark) {
    auto join = [](std::initializer_list<std::string> lines, const std::string& eol, const std::string& tail) {
        std::string out;
        for (const std::string& l : lines) out += l + eol;
        return out + tail;
    };
    for (const std::string eol : {"\r\n", "\n", "\r"})
        for (const std::string tail : {"", "\r\n\r\n\x1A", "\x1A"}) {
            SCOPED_TRACE(testing::PrintToString(eol + tail));
            ws().file_buf.fill(0xFF);
            spit(path("e.s19"), join({s1(0x10, {1, 2, 3}), s1(0x20, {4}), "S9030000FC"}, eol, tail));
            FileResult r = read_s19(0, 0xFF, path("e.s19"));
            ASSERT_TRUE(r.ok) << r.message;
            EXPECT_EQ(r.bytes.window, 4);
            EXPECT_EQ(ws().file_buf[0x12], 3);
            EXPECT_EQ(ws().file_buf[0x20], 4);
            ws().file_buf.fill(0xFF);
            spit(path("e.hex"), join({ihex(0x10, 0, {1, 2, 3}), ihex(0x20, 0, {4}), ":00000001FF"}, eol, tail));
            r = read_hex(0, 0xFF, path("e.hex"));
            ASSERT_TRUE(r.ok) << r.message;
            EXPECT_EQ(r.bytes.window, 4);
            EXPECT_EQ(r.value, 0x20);
            EXPECT_EQ(ws().file_buf[0x12], 3);
            EXPECT_EQ(ws().file_buf[0x20], 4);
        }
}

TEST_F(ImageFileTest, S19RecordEndingAtTheTopIsStored) {
    std::vector<uint8_t> data(16, 0xA5);
    spit(path("top.s19"), crlf({s1(0xFFF0, data), "S9030000FC"}));
    ws().file_buf.fill(0xFF);
    ASSERT_TRUE(read_s19(0xFFF0, 0xFFFF, path("top.s19")).ok);
    EXPECT_EQ(ws().file_buf[0xFFF0], 0xA5);
    EXPECT_EQ(ws().file_buf[0xFFFF], 0xA5);
}

TEST_F(ImageFileTest, MissingFileIsReported) {
    ws().file_buf.fill(0x11);
    auto r = read_s19(0, 0xFF, path("none.s19"));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("none.s19"), std::string::npos);
    EXPECT_FALSE(read_hex(0, 0xFF, path("none.hex")).ok);
    EXPECT_FALSE(read_bin(0, 0xFF, path("none.bin")).ok);
    EXPECT_EQ(ws().file_buf[0], 0x11);
}

// ---- writers and round trips

TEST_F(ImageFileTest, S19WriterExactText) {
    ws().file_buf.fill(0xFF);
    for (int i = 0; i < 32; ++i) ws().file_buf[i] = static_cast<uint8_t>(i);
    ws().file_buf[0x40] = 0xAB;
    ASSERT_TRUE(write_s19(0, 0x7F, path("o.s19")).ok);
    std::string want = "S1230000000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1FEC\r\n";
    want += s1(0x40, std::vector<uint8_t>{0xAB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}) +
            "\r\nS9030000FC\r\n";
    EXPECT_EQ(slurp(path("o.s19")), want);
}

TEST_F(ImageFileTest, HexWriterExactText) {
    ws().file_buf.fill(0xFF);
    for (int i = 0; i < 16; ++i) ws().file_buf[0x10 + i] = static_cast<uint8_t>(0xA0 + i);
    ASSERT_TRUE(write_hex(0, 0x3F, path("o.hex")).ok);
    EXPECT_EQ(slurp(path("o.hex")), ":10001000A0A1A2A3A4A5A6A7A8A9AAABACADAEAF68\r\n:00000001FF\r\n");
}

TEST_F(ImageFileTest, AllBlankImagesWriteOnlyTheEndRecord) {
    ws().file_buf.fill(0xFF);
    ASSERT_TRUE(write_s19(0, 0xFFFF, path("b.s19")).ok);
    ASSERT_TRUE(write_hex(0, 0xFFFF, path("b.hex")).ok);
    ASSERT_TRUE(write_bin(0, 0xFFFF, path("b.bin")).ok);
    EXPECT_EQ(slurp(path("b.s19")), "S9030000FC\r\n");
    EXPECT_EQ(slurp(path("b.hex")), ":00000001FF\r\n");
    EXPECT_EQ(slurp(path("b.bin")), "");
}

TEST_F(ImageFileTest, ZeroBlankModelSkipsZeroRecordsAndWritesFFRecords) {
    select_model(Model::QX28F0542);
    ws().file_buf.fill(0x00);
    for (int i = 0x20; i < 0x40; ++i) ws().file_buf[i] = 0xFF;
    ASSERT_TRUE(write_s19(0, 0x7F, path("z.s19")).ok);
    EXPECT_EQ(slurp(path("z.s19")), s1(0x20, std::vector<uint8_t>(32, 0xFF)) + "\r\nS9030000FC\r\n");
    ASSERT_TRUE(write_bin(0, 0x7F, path("z.bin")).ok);
    EXPECT_EQ(slurp(path("z.bin")).size(), 0x40u);
}

TEST_F(ImageFileTest, WriterLastRecordStaysInsideTheImage) {
    ws().file_buf.fill(0x00);
    ASSERT_TRUE(write_hex(0xFFF8, 0xFFFF, path("t.hex")).ok);
    EXPECT_EQ(slurp(path("t.hex")), ihex(0xFFF8, 0, std::vector<uint8_t>(8, 0)) + "\r\n:00000001FF\r\n");
    ASSERT_TRUE(write_s19(0xFFF0, 0xFFFF, path("t.s19")).ok);
    EXPECT_EQ(slurp(path("t.s19")), s1(0xFFF0, std::vector<uint8_t>(16, 0)) + "\r\nS9030000FC\r\n");
}

TEST_F(ImageFileTest, RoundTripEachFormat) {
    Image original;
    fill_random(original, 7);
    for (int i = 0x1000; i < 0x1040; ++i) original[i] = 0xFF;  // blank records are left out
    ws().file_buf = original;
    ASSERT_TRUE(write_s19(0, 0xFFFF, path("r.s19")).ok);
    ASSERT_TRUE(write_hex(0, 0xFFFF, path("r.hex")).ok);
    ASSERT_TRUE(write_bin(0, 0xFFFF, path("r.bin")).ok);

    for (const char* name : {"r.s19", "r.hex", "r.bin"}) {
        ws().file_buf.fill(0xFF);
        std::string ext = std::filesystem::path(name).extension().string();
        FileResult r = ext == ".s19" ? read_s19(0, 0xFFFF, path(name))
                       : ext == ".hex" ? read_hex(0, 0xFFFF, path(name))
                                       : read_bin(0, 0xFFFF, path(name));
        ASSERT_TRUE(r.ok) << name << r.message;
        EXPECT_EQ(ws().file_buf, original) << name;
        if (ext != ".s19") { EXPECT_EQ(r.value, 0xFFFF) << name; }
    }
}

TEST_F(ImageFileTest, EepromAndBootloaderRoundTrip) {
    Image e, b;
    fill_random(e, 1);
    fill_random(b, 2);
    ws().file_eeprom_buf = e;
    ws().file_bootloadrom_buf = b;
    ASSERT_TRUE(write_eeprom_hex(0, 0x3FF, path("e.hex")).ok);
    ASSERT_TRUE(write_bootloader_hex(0, 0x3FF, path("b.hex")).ok);
    ASSERT_TRUE(write_eeprom_bin(0, 0x3FF, path("e.bin")).ok);
    ASSERT_TRUE(write_bootloader_bin(0, 0x3FF, path("b.bin")).ok);
    ws().file_eeprom_buf.fill(0xFF);
    ws().file_bootloadrom_buf.fill(0xFF);
    auto re = read_eeprom_hex(0x200, path("e.hex"));  // only records below the length
    auto rb = read_bootloadrom_hex(0x400, path("b.hex"));
    ASSERT_TRUE(re.ok && rb.ok);
    EXPECT_EQ(re.value, 0x3FF);
    // These images have no program space: their readers count nothing, also for
    // the records past the length, which they drop.
    for (const FileResult* r : {&re, &rb}) {
        EXPECT_EQ(r->bytes.window, 0);
        EXPECT_EQ(r->bytes.rom, 0);
        EXPECT_EQ(r->bytes.outside, 0);
    }
    EXPECT_TRUE(std::equal(e.begin(), e.begin() + 0x200, ws().file_eeprom_buf.begin()));
    EXPECT_EQ(ws().file_eeprom_buf[0x200], 0xFF);
    EXPECT_TRUE(std::equal(b.begin(), b.begin() + 0x400, ws().file_bootloadrom_buf.begin()));

    ws().file_eeprom_buf.fill(0xFF);
    auto bin = read_eeprom_bin(0x100, path("e.bin"));
    ASSERT_TRUE(bin.ok);
    EXPECT_EQ(bin.value, 0x3FF);
    EXPECT_TRUE(std::equal(e.begin(), e.begin() + 0x100, ws().file_eeprom_buf.begin()));
    EXPECT_EQ(ws().file_eeprom_buf[0x100], 0xFF);
    ASSERT_TRUE(read_bootloadrom_bin(0x400, path("b.bin")).ok);
}

TEST_F(ImageFileTest, WriteFailureIsReported) {
    auto r = write_hex(0, 0xFF, dir + "no/such/folder/x.hex");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("x.hex"), std::string::npos);
}

// ---- Intel HEX reader

// The end record is the last record: a data record after it refuses the file,
// where it was once dropped without a word.
TEST_F(ImageFileTest, HexEndRecordInTheMiddleRefusesTheFile) {
    ws().file_buf.fill(0xFF);
    spit(path("a.hex"), crlf({ihex(0, 0, {1}), ":00000001FF", ihex(0x10, 0, {2})}));
    auto r = read_hex(0, 0xFF, path("a.hex"));
    ASSERT_FALSE(r.ok);
    EXPECT_NE(r.message.find("第 3 行：结束记录之后还有记录"), std::string::npos) << r.message;
    EXPECT_EQ(ws().file_buf[0], 0xFF);
    EXPECT_EQ(ws().file_buf[0x10], 0xFF);
}

// Blank lines, leading blanks and a byte-order mark are passed over, and so are
// the start-address records 03 and 05; every data record loads.
TEST_F(ImageFileTest, HexBlankLinesMarkAndStartAddressesAreSkipped) {
    ws().file_buf.fill(0xFF);
    spit(path("b.hex"), "\xEF\xBB\xBF" + crlf({"", ihex(0, 0, {1}), "", "  " + ihex(0x10, 0, {2}),
                                                  ihex(0, 3, {0, 0, 1, 0}), ihex(0, 5, {0, 0, 1, 0}), "",
                                                  ihex(0x20, 0, {3}), ":00000001FF"}));
    auto r = read_hex(0, 0xFF, path("b.hex"));
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(ws().file_buf[0x00], 1);
    EXPECT_EQ(ws().file_buf[0x10], 2);
    EXPECT_EQ(ws().file_buf[0x20], 3);
    EXPECT_EQ(r.value, 0x20);
}

TEST_F(ImageFileTest, HexRecordAtFFF0ReturnsFFFFAndIsStoredOnlyInWindow) {
    std::vector<uint8_t> data(16, 0x42);
    spit(path("a.hex"), crlf({ihex(0xFFF0, 0, data), ":00000001FF"}));
    ws().file_buf.fill(0xFF);
    auto r = read_hex(0, 0x0FFF, path("a.hex"));
    EXPECT_EQ(r.value, 0xFFFF);
    EXPECT_EQ(ws().file_buf[0xFFF0], 0xFF);
    r = read_hex(0xFFE1, 0xFFE1, path("a.hex"));
    EXPECT_EQ(r.value, 0xFFFF);
    EXPECT_EQ(ws().file_buf[0xFFF0], 0x42);
    EXPECT_EQ(ws().file_buf[0xFFFF], 0x42);
}

TEST_F(ImageFileTest, HexLineFeedAloneAndLowerCase) {
    spit(path("a.hex"), ":02001000abcd76\n:00000001ff\n");
    ws().file_buf.fill(0xFF);
    auto r = read_hex(0, 0xFF, path("a.hex"));
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(ws().file_buf[0x10], 0xAB);
    EXPECT_EQ(ws().file_buf[0x11], 0xCD);
    EXPECT_EQ(r.value, 0x11);
}

TEST_F(ImageFileTest, HexExtendedAddressesInsideTheImageAreHonoured) {
    spit(path("a.hex"), crlf({ihex(0, 4, {0, 0}), ihex(0x10, 0, {1}), ihex(0, 2, {0x08, 0x00}), ihex(0x0020, 0, {2}),
                              ":00000001FF"}));
    ws().file_buf.fill(0xFF);
    auto r = read_hex(0, 0xFFFF, path("a.hex"));
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(ws().file_buf[0x10], 1);
    EXPECT_EQ(ws().file_buf[0x8020], 2);
    EXPECT_EQ(ws().file_buf[0x20], 0xFF);
    EXPECT_EQ(r.value, 0x8020);
}

struct BadHex {
    const char* name;
    std::string text;
    std::string message_part;
};
class BadHexTest : public ImageFileTest, public ::testing::WithParamInterface<BadHex> {};
TEST_P(BadHexTest, FailsAndLeavesImage) {
    ws().file_buf.fill(0x5A);
    spit(path("bad.hex"), GetParam().text);
    auto r = read_hex(0, 0xFFFF, path("bad.hex"));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find(GetParam().message_part), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(path("bad.hex")), std::string::npos) << r.message;
    for (int a = 0; a < 0x10000; ++a) ASSERT_EQ(ws().file_buf[a], 0x5A);
}
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadHexTest,
    ::testing::Values(BadHex{"checksum", crlf({ihex(0, 0, {1}), ":0100100002EE", ":00000001FF"}), "第 2 行：记录校验和错误（应为 ED"},
                      BadHex{"nonhex", crlf({":01001000Z2ED", ":00000001FF"}), "第 1 行：含有非十六进制字符"},
                      BadHex{"short", crlf({":0200100002ED", ":00000001FF"}), "第 1 行：记录长度与字节数不符"},
                      BadHex{"linear", crlf({ihex(0, 0, {1}), ihex(0, 4, {0, 1}), ihex(0, 0, {2}), ":00000001FF"}),
                             "第 3 行：扩展地址使数据超出 64K 映像范围"},
                      BadHex{"segment", crlf({ihex(0, 2, {0xF0, 0x00}), ihex(0xFFF0, 0, {2}), ":00000001FF"}),
                             "第 2 行：扩展地址"},
                      // 16 bytes from 0xFFF8 would wrap the program end to 0x0007.
                      BadHex{"pastTop", crlf({ihex(0, 0, std::vector<uint8_t>(16, 1)),
                                              ihex(0xFFF8, 0, std::vector<uint8_t>(16, 0x33)), ":00000001FF"}),
                             "第 2 行：数据超出 64K 映像范围"},
                      BadHex{"unknownType", crlf({ihex(0, 0, {1}), ihex(0, 6, {}), ":00000001FF"}), "第 2 行：未知的记录类型 06"},
                      BadHex{"shortLinear", crlf({ihex(0, 4, {1}), ihex(0, 0, {1}), ":00000001FF"}),
                             "第 1 行：扩展地址记录格式错误"},
                      BadHex{"longStart", crlf({ihex(0, 5, {0, 0, 1}), ":00000001FF"}), "第 1 行：起始地址记录格式错误"},
                      BadHex{"notARecord", crlf({ihex(0, 0, {1}), "0100000001", ":00000001FF"}),
                             "第 2 行：不是 Intel HEX 记录"},
                      BadHex{"truncated", crlf({ihex(0, 0, {1}), ":0100", ":00000001FF"}), "第 2 行：记录不完整"},
                      BadHex{"textAfterEnd", crlf({ihex(0, 0, {1}), ":00000001FF", "end of program"}),
                             "第 3 行：不是 Intel HEX 记录"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- plain images

TEST_F(ImageFileTest, BinReadsUpToEndAndReturnsFileSizeMinusOne) {
    std::string big(70000, '\x07');
    big[4095] = '\x09';
    big[4096] = '\x0A';
    spit(path("big.bin"), big);
    ws().file_buf.fill(0xFF);
    auto r = read_bin(0x100, 0x0FFF, path("big.bin"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.value, 69999);
    EXPECT_EQ(ws().file_buf[0], 0x07);
    EXPECT_EQ(ws().file_buf[4095], 0x09);
    EXPECT_EQ(ws().file_buf[4096], 0xFF);

    spit(path("empty.bin"), "");
    r = read_bin(0, 0xFFFF, path("empty.bin"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.value, -1);

    ws().file_buf.fill(0xFF);
    r = read_bin(0, 0x7FFFFFFF, path("big.bin"));  // a window past the image stops at its end
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(ws().file_buf[0xFFFF], 0x07);
}

TEST_F(ImageFileTest, BinWriterStartsAtZeroAndStopsAtLastNonBlank) {
    ws().file_buf.fill(0xFF);
    ws().file_buf[3] = 0x01;
    ws().file_buf[0x120] = 0x02;
    ws().file_buf[0x300] = 0x03;  // outside the scanned range
    ASSERT_TRUE(write_bin(0x100, 0x2FF, path("o.bin")).ok);
    std::string out = slurp(path("o.bin"));
    ASSERT_EQ(out.size(), 0x121u);
    EXPECT_EQ(out[3], 0x01);
    EXPECT_EQ(out[0x120], 0x02);
}

// ---- what a program read gives: the ROM, the MTP area and the bytes outside

// Each reader counts, of the data bytes a file gives, those stored in the ROM
// (start .. end), those stored in the MTP area of the MTP chips (0x8000 to
// 0x87FF on QX63P2383), and every other byte: stored in the 15 bytes past either
// area, or dropped (before the ROM, between the areas, past the windows). The
// ROM here is 0x100 .. 0x1FF; the expected counts are worked out by hand.
enum class Reader { S19, Hex, Bin, Parameter };  // Parameter: read_s19 of a chip parameter file

struct CountCase {
    const char* name;
    Reader reader;
    Model model;
    std::string text;
    ProgramBytes want;  // window, rom, mtp, outside, wide_records
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

std::vector<uint8_t> bytes(size_t n, uint8_t first = 1) {
    std::vector<uint8_t> out(n);
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(first + i);
    return out;
}

std::vector<CountCase> count_cases() {
    const Model plain = Model::QX63P0688, mtp = Model::QX63P2383, words = Model::QX3088;
    const Model zero = Model::QX28F0559, word14 = Model::QX65P7365;
    auto ff = [](size_t n) { return std::vector<uint8_t>(n, 0xFF); };
    auto cat = [](std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    auto s19 = [](std::vector<std::string> lines) {
        lines.push_back("S9030000FC");
        return crlf(lines);
    };
    auto hex = [](std::vector<std::string> lines) {
        lines.push_back(":00000001FF");
        return crlf(lines);
    };
    auto bin = [](size_t n) { return std::string(n, '\x5A'); };
    return {
        {"S19OneByteAtTheRomsLastByte", Reader::S19, plain, s19({s1(0x1FF, {7})}), {1, 1, 0, 0, 0}},
        {"S19OneByteAtTheRomsFirstByte", Reader::S19, plain, s19({s1(0x100, {7})}), {1, 1, 0, 0, 0}},
        {"S19RecordAcrossTheRomsEnd", Reader::S19, plain, s19({s1(0x1FE, bytes(4))}), {4, 2, 0, 2, 0}},
        {"S19RecordAtTheRomsEndPlusOne", Reader::S19, plain, s19({s1(0x200, bytes(2))}), {2, 0, 0, 2, 0}},
        {"S19RecordAtTheRomsEndPlus15", Reader::S19, plain, s19({s1(0x20E, bytes(2))}), {2, 0, 0, 2, 0}},
        {"S19RecordPastTheWindow", Reader::S19, plain, s19({s1(0x100, bytes(8)), s1(0x20F, bytes(3))}), {8, 8, 0, 3, 0}},
        {"S19RecordBelowTheRomRunningIntoIt", Reader::S19, plain, s19({s1(0x0F0, bytes(32))}), {0, 0, 0, 32, 0}},
        {"S19ProgramForAChipTwiceTheSize", Reader::S19, plain, s19({s1(0x100, bytes(32)), s1(0x1F0, bytes(32))}),
         {64, 48, 0, 16, 0}},
        {"S19S2AndS3RecordsArePassedOver", Reader::S19, plain,
         s19({s1(0x100, bytes(2)), "S2060001000102F5", "S307000001000102F4"}), {2, 2, 0, 0, 2}},
        {"S19MtpAreaOfAnMtpChip", Reader::S19, mtp, s19({s1(0x8000, bytes(4)), s1(0x87FF, {9})}), {0, 0, 5, 0, 0}},
        {"S19AcrossTheMtpAreasEnd", Reader::S19, mtp, s19({s1(0x87FE, bytes(4))}), {0, 0, 2, 2, 0}},
        {"S19PastTheMtpArea", Reader::S19, mtp, s19({s1(0x8800, bytes(2)), s1(0x880F, bytes(2))}), {0, 0, 0, 4, 0}},
        {"S19BetweenTheRomAndTheMtpArea", Reader::S19, mtp, s19({s1(0x4000, bytes(2))}), {0, 0, 0, 2, 0}},
        {"S19MtpAreaOfAnotherChip", Reader::S19, plain, s19({s1(0x8000, bytes(4))}), {0, 0, 0, 4, 0}},
        // A word chip takes pairs: the odd last byte of a record in the ROM is no
        // word and is not stored, but lies in the ROM all the same.
        {"S19OddRecordOfAWordChip", Reader::S19, words, s19({s1(0x100, bytes(3, 0x20))}), {2, 2, 0, 0, 0}},
        {"HexOneByteAtTheRomsLastByte", Reader::Hex, plain, hex({ihex(0x1FF, 0, {7})}), {1, 1, 0, 0, 0}},
        {"HexRecordAcrossTheRomsEnd", Reader::Hex, plain, hex({ihex(0x1FC, 0, bytes(8))}), {8, 4, 0, 4, 0}},
        {"HexRecordPastTheWindow", Reader::Hex, plain, hex({ihex(0x100, 0, bytes(2)), ihex(0x300, 0, bytes(2))}),
         {2, 2, 0, 2, 0}},
        {"HexBelowTheRom", Reader::Hex, plain, hex({ihex(0x0FF, 0, bytes(2))}), {0, 0, 0, 2, 0}},
        {"HexMtpAreaOfAnMtpChip", Reader::Hex, mtp, hex({ihex(0x100, 0, bytes(2)), ihex(0x8000, 0, bytes(2))}),
         {2, 2, 0, 2, 0}},
        // An extended segment address (02) adds its value times 16 to the offsets
        // that follow it, an extended linear address (04) its value times 65,536
        // (0 here: a higher one lies past the image and refuses the file); a record
        // is counted where base and offset put it. Segment 0x0001 (base 0x10) puts
        // a record whose offset lies in the ROM past it, whole and across its end;
        // segment 0x0010 (base 0x100) puts offset 0 at the ROM's start.
        {"HexSegmentBasePutsARecordPastTheRom", Reader::Hex, plain, hex({ihex(0, 2, {0x00, 0x01}), ihex(0x1F8, 0, bytes(8))}),
         {8, 0, 0, 8, 0}},
        {"HexSegmentBasePutsARecordAcrossTheRomsEnd", Reader::Hex, plain,
         hex({ihex(0, 2, {0x00, 0x01}), ihex(0x1E8, 0, bytes(16))}), {16, 8, 0, 8, 0}},
        {"HexSegmentBasePutsARecordIntoTheRom", Reader::Hex, plain, hex({ihex(0, 2, {0x00, 0x10}), ihex(0, 0, bytes(8))}),
         {8, 8, 0, 0, 0}},
        {"HexLinearAddressReplacesTheSegmentBase", Reader::Hex, plain,
         hex({ihex(0, 2, {0x00, 0x10}), ihex(0, 4, {0x00, 0x00}), ihex(0x1F8, 0, bytes(8))}), {8, 8, 0, 0, 0}},
        {"HexLinearAddressReplacesTheSegmentBaseAcrossTheRomsEnd", Reader::Hex, plain,
         hex({ihex(0, 2, {0x00, 0x10}), ihex(0, 4, {0x00, 0x00}), ihex(0x1FC, 0, bytes(8))}), {8, 4, 0, 4, 0}},
        // A plain image gives its bytes from address 0: those below the ROM's
        // start lie outside it, and so does every byte past its end.
        {"BinBelowTheRomsStart", Reader::Bin, plain, bin(0x80), {0x80, 0, 0, 0x80, 0}},
        {"BinOneByteIntoTheRom", Reader::Bin, plain, bin(0x101), {0x101, 1, 0, 0x100, 0}},
        {"BinUpToTheRomsEnd", Reader::Bin, plain, bin(0x200), {0x200, 0x100, 0, 0x100, 0}},
        {"BinPastTheRomsEnd", Reader::Bin, plain, bin(0x400), {0x200, 0x100, 0, 0x300, 0}},
        {"BinEmpty", Reader::Bin, plain, "", {0, 0, 0, 0, 0}},
        // A blank byte outside the program space gives nothing: not stored, not
        // counted outside. The blank is 0xFF, 0x00 on the zero-blank chips, and
        // on the 14-bit chips 0xFF at an even and 0x3F (or 0xFF) at an odd address.
        {"S19BlankTailPastTheRomsEnd", Reader::S19, plain, s19({s1(0x1F8, cat(bytes(8), ff(8)))}), {8, 8, 0, 0, 0}},
        {"S19BlankRecordPastTheWindow", Reader::S19, plain, s19({s1(0x100, bytes(2)), s1(0x300, ff(16))}),
         {2, 2, 0, 0, 0}},
        {"S19BlankRecordBelowTheRom", Reader::S19, plain, s19({s1(0x0F0, ff(16)), s1(0x100, bytes(2))}),
         {2, 2, 0, 0, 0}},
        {"S19OneNonBlankAmongBlanksPastTheRom", Reader::S19, plain, s19({s1(0x200, {0xFF, 0x07, 0xFF})}), {1, 0, 0, 1, 0}},
        {"S19ZeroBlankChipPassesOverZeros", Reader::S19, zero, s19({s1(0x1FE, {1, 2, 0, 0, 0xFF})}), {3, 2, 0, 1, 0}},
        {"S19WordChipPassesOverBlankWords", Reader::S19, word14,
         s19({s1(0x1FE, {1, 2, 0xFF, 0x3F, 0xFF, 0xFF, 0x3F, 0xFF})}), {3, 2, 0, 1, 0}},
        {"S19BlankPastTheMtpArea", Reader::S19, mtp, s19({s1(0x87FE, {1, 2, 0xFF, 0xFF})}), {0, 0, 2, 0, 0}},
        {"S19ParameterFileReadTakesBlanksAsTheyStand", Reader::Parameter, plain, s19({s1(0x1F8, cat(bytes(8), ff(8)))}),
         {16, 8, 0, 8, 0}},
        {"HexBlankTailPastTheRomsEnd", Reader::Hex, plain, hex({ihex(0x1FC, 0, cat(bytes(4), ff(4)))}), {4, 4, 0, 0, 0}},
        {"HexBlankRecordPastTheWindow", Reader::Hex, plain, hex({ihex(0x100, 0, bytes(2)), ihex(0x300, 0, ff(16))}),
         {2, 2, 0, 0, 0}},
        {"HexZeroBlankChip", Reader::Hex, zero, hex({ihex(0x200, 0, {0, 0, 0xFF})}), {1, 0, 0, 1, 0}},
        {"BinPaddedWithTheBlankByte", Reader::Bin, plain, std::string(0x100, '\xFF') + bin(0x100) + std::string(0x200, '\xFF'),
         {0x100, 0x100, 0, 0, 0}},
        {"BinOneNonBlankBytePastTheRom", Reader::Bin, plain, bin(0x200) + "\xFF\x01",
         {0x200, 0x100, 0, 0x101, 0}},
        // A plain image longer than the image (70,000 bytes) is judged whole: blank
        // past the ROM it gives the ROM alone; a byte at its very end lies outside.
        {"BinLongerThanTheImageBlankPastTheRom", Reader::Bin, plain,
         std::string(0x100, '\xFF') + bin(0x100) + std::string(70000 - 0x200, '\xFF'), {0x100, 0x100, 0, 0, 0}},
        {"BinLongerThanTheImageWithAByteAtItsEnd", Reader::Bin, plain,
         std::string(0x100, '\xFF') + bin(0x100) + std::string(70000 - 0x201, '\xFF') + "\x01",
         {0x100, 0x100, 0, 1, 0}},
        {"BinZeroBlankChipPaddedWithZeros", Reader::Bin, zero, std::string(0x100, '\0') + bin(0x100) + std::string(7, '\0'),
         {0x100, 0x100, 0, 0, 0}},
    };
}

class ProgramCount : public ImageFileTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ProgramCount, CountsTheRomTheMtpAreaAndWhatLiesOutside) {
    const CountCase& c = GetParam();
    select_model(c.model);
    ws().mtprom_addr_start = 0x8000;
    ws().mtprom_addr_end = 0x87FF;
    // Neither blank: what the read stores outside the program space shows.
    constexpr uint8_t kBefore = 0xA5;
    ws().file_buf.fill(kBefore);
    const bool s19 = c.reader == Reader::S19 || c.reader == Reader::Parameter;
    const std::string file = path(s19 ? "c.s19" : c.reader == Reader::Hex ? "c.hex" : "c.bin");
    spit(file, c.text);
    const FileResult r = c.reader == Reader::S19       ? read_s19(0x100, 0x1FF, file)
                         : c.reader == Reader::Parameter ? read_s19(0x100, 0x1FF, file, 0)
                         : c.reader == Reader::Hex     ? read_hex(0x100, 0x1FF, file)
                                                       : read_bin(0x100, 0x1FF, file);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.bytes.window, c.want.window);
    EXPECT_EQ(r.bytes.rom, c.want.rom);
    EXPECT_EQ(r.bytes.mtp, c.want.mtp);
    EXPECT_EQ(r.bytes.outside, c.want.outside);
    EXPECT_EQ(r.bytes.wide_records, c.want.wide_records);
    // A program file stores no blank byte outside the ROM and the MTP area.
    if (c.reader == Reader::Parameter) return;
    const bool zero_blank = c.model == Model::QX28F0559, word14 = c.model == Model::QX65P7365;
    const bool mtp_area = c.model == Model::QX63P2383;
    for (size_t a = 0; a < kImageSize; ++a) {
        const uint8_t b = ws().file_buf[a];
        if (b == kBefore || (a >= 0x100 && a <= 0x1FF) || (mtp_area && a >= 0x8000 && a <= 0x87FF)) continue;
        const bool blank = zero_blank ? b == 0x00 : b == 0xFF || (word14 && a % 2 == 1 && b == 0x3F);
        EXPECT_FALSE(blank) << "a blank byte stored at 0x" << std::hex << a;
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, ProgramCount, ::testing::ValuesIn(count_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain image that grows while it is read is judged by the bytes read: its
// last byte is the last one read, and a byte past the ROM that is not blank
// counts outside, also when the file grew by it after its size was first taken.
TEST_F(ImageFileTest, BinThatGrowsWhileReadIsJudgedByTheBytesRead) {
    struct Case {
        const char* what;
        char added;  // 16 of them, appended once the read has begun
        int32_t outside;
    };
    const Case cases[] = {{"grown by blank bytes", '\xFF', 0}, {"grown by program bytes", '\x5A', 16}};
    struct Unhook {
        ~Unhook() { savefile::set_fault_hook(nullptr); }
    } unhook;
    for (const Case& c : cases) {
        const std::string file = path("grows.bin");
        spit(file, std::string(0x100, '\xFF') + std::string(0x100, '\x12'));
        bool grown = false;
        savefile::set_fault_hook([&](savefile::Step step) {
            if (step == savefile::Step::Read && !grown) {
                grown = true;
                std::ofstream(file, std::ios::binary | std::ios::app) << std::string(16, c.added);
            }
            return 0;
        });
        ws().file_buf.fill(0xFF);
        const FileResult r = read_bin(0x100, 0x1FF, file);
        savefile::set_fault_hook(nullptr);
        ASSERT_TRUE(grown) << c.what;
        ASSERT_TRUE(r.ok) << c.what << ": " << r.message;
        EXPECT_EQ(r.value, 0x20F) << c.what << ": the last byte read";
        EXPECT_EQ(r.bytes.rom, 0x100) << c.what;
        EXPECT_EQ(r.bytes.outside, c.outside) << c.what;
        EXPECT_EQ(ws().file_buf[0x1FF], 0x12) << c.what;
        EXPECT_EQ(ws().file_buf[0x200], 0xFF) << c.what << ": a byte past the ROM stored";
    }
}

// How far a program reaches: the last byte from first to last that is not the
// model's blank (0xFF; 0x00 on the zero-blank models; 0xFF at an even and 0x3F or
// 0xFF at an odd address on the 14-bit models), over images of blank bytes with a
// few others scattered in, every alignment of the range's ends.
TEST_F(ImageFileTest, LastProgramByteIsTheLastThatIsNotBlank) {
    struct Kind {
        Model model;
        std::vector<uint8_t> even_blank, odd_blank, not_blank;
    };
    const Kind kinds[] = {
        {Model::QX63P0688, {0xFF}, {0xFF}, {0x00, 0x3F, 0xFE, 0x7F}},
        {Model::QX28F0559, {0x00}, {0x00}, {0xFF, 0x01, 0x80}},
        {Model::QX65P7365, {0xFF}, {0x3F, 0xFF}, {0x7F, 0xBF, 0x3E, 0x00}},
    };
    std::mt19937 random(7);
    for (const Kind& k : kinds) {
        select_model(k.model);
        for (int round = 0; round < 400; ++round) {
            Image& buf = ws().file_buf;
            for (size_t a = 0; a < kImageSize; ++a) {
                const auto& blanks = a % 2 ? k.odd_blank : k.even_blank;
                buf[a] = blanks[random() % blanks.size()];
            }
            const int64_t first = random() % 0x400, last = first + random() % 0x300;
            int64_t want = -1;
            if (random() % 4 != 0) {
                const int64_t at = first + random() % (last - first + 1);
                buf[size_t(at)] = k.not_blank[random() % k.not_blank.size()];
                want = at;
                if (random() % 2 && at > first) buf[size_t(first + random() % (at - first))] = k.not_blank[0];
            }
            if (random() % 3 == 0) buf[size_t(last + 1)] = k.not_blank[0];  // past the range: not counted
            EXPECT_EQ(last_program_byte(buf, first, last), want)
                << model_name(k.model) << " " << first << ".." << last;
        }
    }
}

// The writers cover their range and nothing past it: the last record is cut at
// the range's end (a ROM that ends inside a record, as 0x0FF7 does), and a range
// whose last byte begins a record still writes it.
TEST_F(ImageFileTest, WritersCutTheLastRecordAtTheEnd) {
    ws().file_buf.fill(0x00);
    ASSERT_TRUE(write_s19(0x0FC0, 0x0FF7, path("cut.s19")).ok);
    EXPECT_EQ(slurp(path("cut.s19")), crlf({s1(0x0FC0, std::vector<uint8_t>(32, 0)), s1(0x0FE0, std::vector<uint8_t>(24, 0)),
                                            "S9030000FC"}));
    ASSERT_TRUE(write_hex(0x0FE0, 0x0FF7, path("cut.hex")).ok);
    EXPECT_EQ(slurp(path("cut.hex")),
              crlf({ihex(0x0FE0, 0, std::vector<uint8_t>(16, 0)), ihex(0x0FF0, 0, std::vector<uint8_t>(8, 0)), ":00000001FF"}));
    ASSERT_TRUE(write_s19(0x20, 0x40, path("one.s19")).ok);
    EXPECT_EQ(slurp(path("one.s19")), crlf({s1(0x20, std::vector<uint8_t>(32, 0)), s1(0x40, {0}), "S9030000FC"}));
}

// ---- reset of the program image

// The ROM view and the check sum are left to the road that finishes the image.
TEST_F(ImageFileTest, FreshFileRamResetsImageAndSideViews) {
    auto& s = ws();
    s.file_buf.fill(0x00);
    s.file_eeprom_buf.fill(0x00);
    s.file_bootloadrom_buf.fill(0x6B);
    s.config_option.fill(0x00);
    s.file_check_sum = 7;
    s.file_check_sum2 = 5;
    s.haveErrorCode7011 = true;
    int rom_loads = 0, first_page = 0;
    size_t eeprom_len = 0, boot_len = 0;
    auto& hooks = main_hooks();
    auto saved = hooks;
    hooks.load_rom_view = [&](const Image&) { ++rom_loads; };
    hooks.load_eeprom_view = [&](const uint8_t* p, size_t n) {
        eeprom_len = n;
        EXPECT_EQ(p, s.file_eeprom_buf.data());
    };
    hooks.load_bootloader_view = [&](const uint8_t* p, size_t n) {
        boot_len = n;
        EXPECT_EQ(p, s.file_bootloadrom_buf.data());
    };
    hooks.show_first_page = [&] { ++first_page; };
    fresh_file_ram();
    hooks = saved;

    EXPECT_TRUE(std::all_of(s.file_buf.begin(), s.file_buf.end(), [](uint8_t b) { return b == 0xFF; }));
    // The EEPROM image is blank too; the boot-loader image belongs to its file.
    EXPECT_TRUE(std::all_of(s.file_eeprom_buf.begin(), s.file_eeprom_buf.end(), [](uint8_t b) { return b == 0xFF; }));
    EXPECT_TRUE(std::all_of(s.file_bootloadrom_buf.begin(), s.file_bootloadrom_buf.end(), [](uint8_t b) { return b == 0x6B; }));
    EXPECT_EQ(s.config_option[31], 0xFF);
    EXPECT_EQ(s.config_option[32], 0x00);
    EXPECT_EQ(s.file_check_sum, 0);
    EXPECT_EQ(s.file_check_sum2, 0);
    EXPECT_FALSE(s.haveErrorCode7011);
    EXPECT_EQ(rom_loads, 0);
    EXPECT_EQ(eeprom_len, 0xFFFFu);
    EXPECT_EQ(boot_len, 0xFFFFu);
    EXPECT_EQ(first_page, 1);
}

} // namespace

namespace {

// Every delivered parameter file reads cleanly into its model's page.
TEST_F(ImageFileTest, DeliveredParameterFilesRead) {
    int read = 0;
    for (int i = 0; i < kModelCount; ++i) {
        const Model m = static_cast<Model>(i);
        select_model(m);
        ws().file_buf.fill(0xFF);
        set_pages_of_family();
        const std::string file = ws().file_path + "info/" + std::string(model_name(m)) + "_20.S19";
        if (!std::filesystem::exists(file)) continue;
        auto r = read_s19(ws().pin_addr_start, ws().chip_addr_end, file, 0);
        ASSERT_TRUE(r.ok) << r.message;
        ++read;
    }
    EXPECT_EQ(read, kModelCount);
}

} // namespace
