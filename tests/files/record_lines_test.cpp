// The line reader of every record text (imagefile::RecordLines, count_lines), the
// S-record line decoder and the walk over an S-record text, held against tables of
// texts whose lines, numbers and refusals are worked out by hand here.
#include "files/image_files.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

using imagefile::RecordLines;
using imagefile::SrecFault;
using imagefile::SRecord;
using imagefile::SrecWalk;
using testing_support::srecord;

namespace {

std::string s1(uint32_t address, const std::vector<uint8_t>& data) { return srecord('1', address, data); }

std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// Bytes written so that a control character or a byte with its high bit set is
// seen in the failure messages.
std::string shown(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            out += b;
        }
    }
    return out;
}

// A line as RecordLines gives it: its text and its number in the file.
struct Given {
    std::string text;
    int number = 0;
    bool operator==(const Given&) const = default;
};
void PrintTo(const Given& g, std::ostream* os) { *os << g.number << ":\"" << shown(g.text) << "\""; }

std::vector<Given> lines_of(std::string_view text) {
    RecordLines lines(text);
    std::vector<Given> out;
    std::string_view line;
    while (lines.next(line)) out.push_back({std::string(line), lines.number()});
    // Once it has said no, the reader stays at the end.
    EXPECT_TRUE(lines.at_end()) << shown(text);
    EXPECT_FALSE(lines.next(line)) << shown(text);
    return out;
}

// The lines of a text counted the plain way: a line feed ends a line, a carriage
// return does unless a line feed follows it, and text after the last line end is
// one more line.
int plain_line_count(std::string_view text) {
    int n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') ++n;
        else if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) ++n;
    }
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') ++n;
    return n;
}

// n bytes of line text without blanks, line ends or end-of-file marks: bytes one
// bit away from a line feed or a carriage return, and bytes with the high bit
// set, which a scan of eight bytes at a time must not take for a line end.
std::string filler(size_t n, size_t shift) {
    static const std::string pool = "Q\x0B\x0C\x0E\x8A\x8D\x2A\x2D\x4A\x4D\x1B\x0F\x8C\x9A\xE7S1";
    std::string out;
    for (size_t i = 0; i < n; ++i) out += pool[(i + shift) % pool.size()];
    return out;
}

// ---- line ends at every offset of an eight-byte block

// Two lines, the first closed by the line end at offsets 0 to 16 of its line (the
// eight offsets of its first and second block and the start of the third), the
// second as long again and closed by the same line end as the text's last byte,
// or not closed at all; also behind a byte-order mark. Lines of no text (length
// 0) are blank and given no more than their number.
TEST(RecordLines, LineEndsAtEveryOffsetOfAnEightByteBlock) {
    for (const std::string eol : {"\n", "\r\n", "\r"})
        for (const std::string lead : {"", "\xEF\xBB\xBF"})
            for (size_t n = 0; n <= 16; ++n)
                for (size_t m = 0; m <= 16; ++m)
                    for (bool closed : {true, false}) {
                        const std::string first = filler(n, 0), second = filler(m, 5);
                        const std::string text = lead + first + eol + second + (closed ? eol : "");
                        std::vector<Given> want;
                        if (n > 0) want.push_back({first, 1});
                        if (m > 0) want.push_back({second, 2});
                        const int count = m > 0 || closed ? 2 : 1;
                        ASSERT_EQ(lines_of(text), want) << shown(text);
                        ASSERT_EQ(plain_line_count(text), count) << shown(text);
                        ASSERT_EQ(imagefile::count_lines(text), count) << shown(text);
                    }
}

// Blank lines and blanks around a line are passed over; blanks inside a line
// stay; line ends of different kinds in a row each end a line of their own,
// except a carriage return directly followed by a line feed.
struct LinesCase {
    const char* name;
    std::string text;
    std::vector<Given> lines;
    int count;  // lines of the text, blank ones included
};
class LinesTable : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LinesTable, GivesTheLinesWithTheirNumbers) {
    const LinesCase& c = GetParam();
    EXPECT_EQ(lines_of(c.text), c.lines);
    EXPECT_EQ(plain_line_count(c.text), c.count);
    EXPECT_EQ(imagefile::count_lines(c.text), c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LinesTable,
    ::testing::Values(
        LinesCase{"empty", "", {}, 0},
        LinesCase{"blanksAround", " \tS9030000FC\t \r\n", {{"S9030000FC", 1}}, 1},
        LinesCase{"blanksInside", "\r\n \r\n\t\t\nA \t B\r", {{"A \t B", 4}}, 4},
        LinesCase{"blankLinesOnly", " \r\n\t\r \n", {}, 3},
        LinesCase{"lineFeedThenReturn", "A\n\rB", {{"A", 1}, {"B", 3}}, 3},
        LinesCase{"returnThenCrLf", "A\r\r\nB", {{"A", 1}, {"B", 3}}, 3},
        LinesCase{"twoReturns", "A\r\rB\r\n", {{"A", 1}, {"B", 3}}, 3},
        LinesCase{"crLfSplitAcrossBlocks", "1234567\r\n89ABCDE\r\nF", {{"1234567", 1}, {"89ABCDE", 2}, {"F", 3}}, 3},
        LinesCase{"byteOrderMarkAlone", "\xEF\xBB\xBF", {}, 1},
        LinesCase{"byteOrderMarkThenBlanks", "\xEF\xBB\xBF \t\r\n  A", {{"A", 2}}, 2},
        // Only at the start of the text is it a byte-order mark.
        LinesCase{"byteOrderMarkLater", "A\r\n\xEF\xBB\xBF", {{"A", 1}, {"\xEF\xBB\xBF", 2}}, 2},
        LinesCase{"chineseText", "程序\r\n  文件 ", {{"程序", 1}, {"文件", 2}}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the DOS end-of-file mark, as the line reader gives it

// A mark ends the text when nothing but blanks, line ends and more marks follow the
// first one, on its line and after; otherwise its line is given whole.
INSTANTIATE_TEST_SUITE_P(
    EndOfFileMark, LinesTable,
    ::testing::Values(
        LinesCase{"markOnTheNextLine", "A\r\n\x1A", {{"A", 1}}, 2},
        LinesCase{"markAfterTheLastLine", "A\x1A", {{"A", 1}}, 1},
        LinesCase{"markBlanksAndMoreMarks", "A \x1A\t\x1A\r\n\x1A \r\n", {{"A", 1}}, 2},
        LinesCase{"marksOnLinesOfTheirOwn", "A\r\n\x1A\r\n\x1A\x1A\r\n  \r\n", {{"A", 1}}, 4},
        LinesCase{"markAlone", "\x1A", {}, 1},
        LinesCase{"textAfterTheMark", "A\x1A" "B", {{"A\x1A" "B", 1}}, 1},
        LinesCase{"textBetweenMarks", "A\x1A" "B\x1A", {{"A\x1A" "B\x1A", 1}}, 1},
        LinesCase{"textOnALaterLine", "A\x1A\r\nB", {{"A\x1A", 1}, {"B", 2}}, 2},
        LinesCase{"markLineThenText", "A\r\n\x1A\r\nB\r\n", {{"A", 1}, {"\x1A", 2}, {"B", 3}}, 3},
        LinesCase{"secondMarkThenText", "A\r\n\x1A \x1A" "B\r\n", {{"A", 1}, {"\x1A \x1A" "B", 2}}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- one S-record line

struct DecodedCase {
    const char* line;
    char type;
    uint32_t address;
    int count;
    std::vector<uint8_t> data;
};
class Decoded : public ::testing::TestWithParam<DecodedCase> {};

TEST_P(Decoded, GivesTheFieldsOfTheRecord) {
    const DecodedCase& c = GetParam();
    SRecord rec;
    int want = 0;
    ASSERT_EQ(imagefile::decode_srecord(c.line, rec, &want), SrecFault::None) << c.line;
    EXPECT_EQ(want, -1);
    EXPECT_EQ(rec.type, c.type);
    EXPECT_EQ(rec.address, c.address);
    EXPECT_EQ(rec.count, c.count);
    ASSERT_EQ(rec.data_len, static_cast<int>(c.data.size()));
    EXPECT_EQ(std::vector<uint8_t>(rec.data, rec.data + rec.data_len), c.data);
}

INSTANTIATE_TEST_SUITE_P(
    Types, Decoded,
    ::testing::Values(DecodedCase{"S00600004844521B", '0', 0, 6, {'H', 'D', 'R'}},
                      DecodedCase{"S1070010AABBCCDDDA", '1', 0x0010, 7, {0xAA, 0xBB, 0xCC, 0xDD}},
                      DecodedCase{"S1070010aabbccddda", '1', 0x0010, 7, {0xAA, 0xBB, 0xCC, 0xDD}},
                      DecodedCase{"S1030010EC", '1', 0x0010, 3, {}},
                      DecodedCase{"S20801000001020304EC", '2', 0x010000, 8, {1, 2, 3, 4}},
                      DecodedCase{"S30A000000000102030405E6", '3', 0, 10, {1, 2, 3, 4, 5}},
                      DecodedCase{"S5030002FA", '5', 2, 3, {}},
                      DecodedCase{"S604000003F8", '6', 3, 4, {}},
                      DecodedCase{"S70500000000FA", '7', 0, 5, {}},
                      DecodedCase{"S804000000FB", '8', 0, 4, {}},
                      DecodedCase{"S9030000FC", '9', 0, 3, {}}));

// Every fault with a line that shows it and its text; in a walk the line is named
// with that text. Each bad line stands between two whole records, so that it is
// never the cut last line of a text.
struct FaultCase {
    const char* name;
    std::string line;
    SrecFault fault;
    std::string text;
    int want = -1;  // the checksum the record should have had
};
class Faults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(Faults, AreToldAndNameTheirLine) {
    const FaultCase& c = GetParam();
    SRecord rec;
    int want = 0;
    EXPECT_EQ(imagefile::decode_srecord(c.line, rec, &want), c.fault) << shown(c.line);
    EXPECT_EQ(want, c.want);
    EXPECT_EQ(imagefile::srecord_fault_text(c.fault, c.line, want), c.text);

    const std::string text = crlf({"S1070010AABBCCDDDA", c.line, "S9030000FC"});
    SrecWalk walk(text);  // the walk reads the text where it lies
    while (walk.next_s1(rec)) {}
    ASSERT_TRUE(walk.refused());
    EXPECT_EQ(walk.refusal().line, 2);
    EXPECT_EQ(walk.refusal().why, c.text);
    // Only an S1 record's checksum is carried to the caller.
    EXPECT_EQ(walk.refusal().want_checksum, c.line.substr(0, 2) == "S1" ? c.want : -1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFault, Faults,
    ::testing::Values(FaultCase{"letterOnly", "S", SrecFault::NotARecord, "不是 S-record 记录"},
                      FaultCase{"noTypeDigit", "SX030000FC", SrecFault::NotARecord, "不是 S-record 记录"},
                      FaultCase{"lowerCaseS", "s9030000FC", SrecFault::NotARecord, "不是 S-record 记录"},
                      FaultCase{"intelHex", ":00000001FF", SrecFault::NotARecord, "不是 S-record 记录"},
                      FaultCase{"typeOnly", "S1", SrecFault::Incomplete, "记录不完整"},
                      FaultCase{"halfACount", "S90", SrecFault::Incomplete, "记录不完整"},
                      FaultCase{"s4", "S4030000FC", SrecFault::UnknownType, "未知的记录类型 S4"},
                      FaultCase{"oddDigits", "S9030000F", SrecFault::OddDigits, "记录长度与字节数不符"},
                      FaultCase{"countNotHex", "S9G30000FC", SrecFault::NotHex, "含有非十六进制字符"},
                      FaultCase{"checksumNotHex", "S9030000FG", SrecFault::NotHex, "含有非十六进制字符"},
                      FaultCase{"countTooHigh", "S9040000FC", SrecFault::LengthMismatch, "记录长度与字节数不符"},
                      FaultCase{"countTooLow", "S9020000FC", SrecFault::LengthMismatch, "记录长度与字节数不符"},
                      FaultCase{"noBytes", "S100", SrecFault::TooShort, "记录字节数不足"},
                      FaultCase{"noRoomForTheChecksum", "S9020000", SrecFault::TooShort, "记录字节数不足"},
                      FaultCase{"s3AddressCut", "S30400000000", SrecFault::TooShort, "记录字节数不足"},
                      FaultCase{"endChecksum", "S9030000FB", SrecFault::Checksum, "记录校验和错误（应为 FC）", 0xFC},
                      FaultCase{"dataChecksum", "S104001002EA", SrecFault::Checksum, "记录校验和错误（应为 E9）", 0xE9}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the walk over an S-record text

const std::string kA = "S1070010AABBCCDDDA";  // 0x0010: AA BB CC DD
const std::string kB = "S1070020112233442E";  // 0x0020: 11 22 33 44
const std::string kEnd = "S9030000FC";
const std::string kCount2 = "S5030002FA";

struct WalkCase {
    const char* name;
    std::string text;
    int refused_at;                // -1: taken; 0: the whole text; else the line named
    std::string why;               // the refusal's text; empty: any
    std::vector<uint32_t> s1 = {}; // taken: the S1 records given, by address
    bool ended = false;            // taken: the end record was read
    uint64_t wide = 0;             // taken: S2 and S3 records
};
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name << " \"" << shown(c.text) << "\""; }

class Walks : public ::testing::TestWithParam<WalkCase> {};

TEST_P(Walks, TakeTheTextOrNameWhereItIsRefused) {
    const WalkCase& c = GetParam();
    SrecWalk walk(c.text);
    SRecord rec;
    std::vector<uint32_t> given;
    while (walk.next_s1(rec)) given.push_back(rec.address);
    if (c.refused_at < 0) {
        ASSERT_FALSE(walk.refused()) << walk.refusal().line << ": " << walk.refusal().why;
        EXPECT_EQ(given, c.s1);
        EXPECT_EQ(walk.ended(), c.ended);
        EXPECT_EQ(walk.wide_records(), c.wide);
        return;
    }
    ASSERT_TRUE(walk.refused());
    EXPECT_EQ(walk.refusal().line, c.refused_at) << walk.refusal().why;
    if (c.why.empty())
        EXPECT_FALSE(walk.refusal().why.empty());
    else
        EXPECT_EQ(walk.refusal().why, c.why);
    // A refused walk gives nothing more.
    EXPECT_FALSE(walk.next_s1(rec));
}

std::string walk_name(const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; }

// A mark after the last line ends the text; any other mark, and text after the
// first mark of the last line, is refused naming its line. A walk that took the
// first mark of a line as the end of the text would take the rows refused here:
// their text before the mark is a whole record.
INSTANTIATE_TEST_SUITE_P(
    EndOfFileMark, Walks,
    ::testing::Values(
        WalkCase{"markAfterTheEnd", crlf({kA, kEnd}) + "\x1A", -1, "", {0x10}, true},
        WalkCase{"markRightAfterTheEnd", crlf({kA}) + kEnd + "\x1A", -1, "", {0x10}, true},
        WalkCase{"markBlanksAndMoreMarks", crlf({kA}) + kEnd + " \x1A\t\r\n\x1A\x1A\r\n \r\n", -1, "", {0x10}, true},
        WalkCase{"markAfterTheLastDataRecord", crlf({kA}) + kB + "\x1A", -1, "", {0x10, 0x20}},
        WalkCase{"markAfterLineFeeds", kA + "\n" + kB + "\n\x1A\n", -1, "", {0x10, 0x20}},
        WalkCase{"recordAfterTheMarkOfTheLastLine", crlf({"S00600004844521B"}) + kA + "\x1A" + kB + "\x1A", 2, ""},
        WalkCase{"recordAfterTheEndBehindAMark", crlf({kA}) + kEnd + "\x1A" + kB + "\x1A", 2, ""},
        WalkCase{"textAfterTheMarkOfTheLastLine", crlf({kA}) + kEnd + "\x1A" "ABC", 2, ""},
        WalkCase{"textAfterTheMarkThenALineEnd", crlf({kA}) + kEnd + "\x1A" "ABC\r\n", 2, ""},
        // Of odd length: still named as the line it is, not as a cut record.
        WalkCase{"twoCharactersAfterTheMark", crlf({kA}) + kEnd + "\x1A" "AB", 2, "含有非十六进制字符"},
        WalkCase{"twoCharactersAfterTheMarkThenALineEnd", crlf({kA}) + kEnd + "\x1A" "AB\r\n", 2, "含有非十六进制字符"},
        WalkCase{"dataRecordThenMarkAndText", crlf({kA}) + kB + "\x1A" "ABC", 2, ""},
        WalkCase{"markAtALineEndThenRecords", crlf({kA, kEnd + "\x1A", kB}), 2, ""},
        WalkCase{"markOnItsOwnLineThenRecords", crlf({kA, "\x1A", kB, kEnd}), 2, "不是 S-record 记录"},
        WalkCase{"markOnItsOwnLineThenTheEnd", crlf({kA, "\x1A"}) + kEnd, 2, "不是 S-record 记录"}),
    walk_name);

// A record count equals the data records (S1, S2, S3) before it, S5 and S6 alike.
INSTANTIATE_TEST_SUITE_P(
    RecordCounts, Walks,
    ::testing::Values(
        WalkCase{"s5Equal", crlf({kA, kB, kCount2, kEnd}), -1, "", {0x10, 0x20}, true},
        WalkCase{"s5EqualNoEnd", crlf({kA, kB, kCount2}), -1, "", {0x10, 0x20}},
        WalkCase{"s5OneMore", crlf({kA, kB, "S5030003F9", kEnd}), 3, "记录数记录写有 3 条数据记录，实际读到 2 条"},
        WalkCase{"s5OneLess", crlf({kA, kB, "S5030001FB", kEnd}), 3, "记录数记录写有 1 条数据记录，实际读到 2 条"},
        WalkCase{"s6Equal", crlf({kA, kB, "S604000002F9", kEnd}), -1, "", {0x10, 0x20}, true},
        WalkCase{"s6OneMore", crlf({kA, kB, "S604000003F8", kEnd}), 3, "记录数记录写有 3 条数据记录，实际读到 2 条"},
        WalkCase{"s6OneLess", crlf({kA, kB, "S604000001FA", kEnd}), 3, "记录数记录写有 1 条数据记录，实际读到 2 条"},
        WalkCase{"wideRecordsAreCounted",
                 crlf({"S20801000001020304EC", kA, "S30A000000000102030405E6", "S5030003F9", kEnd}), -1, "", {0x10}, true, 2},
        WalkCase{"countBeforeItsRecords", crlf({kCount2, kA, kB, kEnd}), 1, "记录数记录写有 2 条数据记录，实际读到 0 条"},
        WalkCase{"zeroCountBeforeTheRecords", crlf({"S5030000FC", kA, kEnd}), -1, "", {0x10}, true},
        WalkCase{"secondCountCountsFromTheStart", crlf({kA, "S5030001FB", kB, kCount2, kEnd}), -1, "", {0x10, 0x20}, true},
        WalkCase{"secondCountOnlySinceTheFirst", crlf({kA, "S5030001FB", kB, "S5030001FB", kEnd}), 4,
                 "记录数记录写有 1 条数据记录，实际读到 2 条"},
        WalkCase{"countAfterTheEnd", crlf({kA, kEnd, "S5030001FB"}), 3, "结束记录之后还有记录"}),
    walk_name);

// The end record is the last record; a line cut short at the end of a text
// without one is named as the cut.
INSTANTIATE_TEST_SUITE_P(
    EndAndCut, Walks,
    ::testing::Values(
        WalkCase{"blankLinesAfterTheEnd", crlf({kA, kEnd, "", " \t"}), -1, "", {0x10}, true},
        WalkCase{"s7Ends", crlf({kA, "S70500000000FA"}), -1, "", {0x10}, true},
        WalkCase{"s8Ends", crlf({kA, "S804000000FB"}), -1, "", {0x10}, true},
        WalkCase{"recordAfterTheEnd", crlf({kA, kEnd, kB}), 3, "结束记录之后还有记录"},
        WalkCase{"secondEnd", crlf({kA, kEnd, kEnd}), 3, "结束记录之后还有记录"},
        WalkCase{"headerAfterTheEnd", crlf({kA, kEnd, "S00600004844521B"}), 3, "结束记录之后还有记录"},
        WalkCase{"cutAfterTheCount", crlf({kA}) + "S1070020", 0, "在结束记录 S9 之前结束，第 2 行的记录不完整"},
        WalkCase{"cutAtAnOddDigit", crlf({kA}) + "S107002", 0, "在结束记录 S9 之前结束，第 2 行的记录不完整"},
        WalkCase{"cutAfterTheType", crlf({kA, kB}) + "S5", 0, "在结束记录 S9 之前结束，第 3 行的记录不完整"},
        WalkCase{"cutThenBlankLines", crlf({kA, "S10700", "", ""}), 0, "在结束记录 S9 之前结束，第 2 行的记录不完整"},
        // A last line longer than its record is no cut, whatever its length.
        WalkCase{"wholeRecordAndALetter", crlf({kA}) + "S1070020112233442EX", 2, "含有非十六进制字符"},
        WalkCase{"wholeRecordAndADigit", crlf({kA}) + "S1070020112233442E0", 2, "记录长度与字节数不符"},
        // A short line with more after it is no cut: it is named as it is.
        WalkCase{"shortLineBeforeTheEnd", crlf({"S1070020", kEnd}), 1, "记录长度与字节数不符"},
        // Nor is a short line after the end record.
        WalkCase{"shortLineAfterTheEnd", crlf({kA, kEnd}) + "S1070020", 3, "记录长度与字节数不符"}),
    walk_name);

// S1 records lie within the 64 KiB image: their last byte at most 0xFFFF.
INSTANTIATE_TEST_SUITE_P(
    ImageTop, Walks,
    ::testing::Values(
        WalkCase{"lastByteAtFFFF", crlf({kA, s1(0xFFFE, {1, 2}), kEnd}), -1, "", {0x10, 0xFFFE}, true},
        WalkCase{"oneByteAtFFFF", crlf({kA, s1(0xFFFF, {1}), kEnd}), -1, "", {0x10, 0xFFFF}, true},
        WalkCase{"sixteenBytesFromFFF0", crlf({s1(0xFFF0, std::vector<uint8_t>(16, 0xA5)), kEnd}), -1, "", {0xFFF0}, true},
        WalkCase{"lastByteAt10000", crlf({kA, s1(0xFFFF, {1, 2}), kEnd}), 2, "数据超出 64K 映像范围"},
        WalkCase{"seventeenBytesFromFFF0", crlf({s1(0xFFF0, std::vector<uint8_t>(17, 0xA5)), kEnd}), 1,
                 "数据超出 64K 映像范围"},
        // 24- and 32-bit data lie outside the image: passed over, wherever they lie.
        WalkCase{"wideRecordsPastTheImage",
                 crlf({srecord('2', 0xFFFFF0, std::vector<uint8_t>(16, 1)),
                       srecord('3', 0xFFFFFFF0, std::vector<uint8_t>(16, 2)), srecord('2', 0x000010, {3}), kA, kEnd}),
                 -1, "", {0x10}, true, 3}),
    walk_name);

// ---- the image top through the S-record reader of programs

class ImageTopRead : public testing_support::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        testing_support::select_model(Model::QX63P0688);  // plain bytes, 0xFF as blank
        ws().file_buf.fill(0x5A);
    }
};

// No chip's ROM reaches the image's top (the largest ends at 0x7FFF), so the
// reader is given a window that does: end 0xFFF0, so end + 15 = 0xFFFF. It takes
// a record whose last byte is 0xFFFF and refuses one more, naming the line and
// leaving the image as it was.
TEST_F(ImageTopRead, RecordPastTheTopIsRefusedNamingItsLine) {
    FileResult r;
    ASSERT_NO_THROW(r = imagefile::parse_s19(0, 0xFFF0, crlf({kA, s1(0xFFFF, {1, 2}), kEnd}), "top.s19"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "文件 top.s19 第 2 行：数据超出 64K 映像范围");
    EXPECT_EQ(std::count(ws().file_buf.begin(), ws().file_buf.end(), 0x5A), static_cast<std::ptrdiff_t>(kImageSize));

    ASSERT_NO_THROW(r = imagefile::parse_s19(0, 0xFFF0, crlf({kA, s1(0xFFFE, {1, 2}), kEnd}), "top.s19"));
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(ws().file_buf[0xFFFE], 1);
    EXPECT_EQ(ws().file_buf[0xFFFF], 2);
    EXPECT_EQ(ws().file_buf[0x10], 0xAA);
    EXPECT_EQ(r.bytes.window, 6);
    EXPECT_EQ(r.bytes.rom, 4);  // 0xFFFE and 0xFFFF lie past the ROM's end 0xFFF0
    EXPECT_EQ(r.bytes.outside, 2);
}

} // namespace
