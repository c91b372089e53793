// One rule for a firmware file, for Quillon's firmware update and for Fwpatch: the
// same file is taken by both or refused by both, for the same fault on the same
// line, and a file taken goes out as write frames of 1 to 48 data bytes that put
// the same bytes at the same addresses.
#include "link/firmware_file.h"
#include "tests/support/firmware_files.h"
#include "tests/support/test_support.h"
#include "tests/tools/srec_helpers.h"
#include "tools/fwpatch/srec_file.h"

#include <map>

using namespace tools_test;

namespace {

std::string rec(uint32_t address, size_t n = 16) { return srecord('3', address, firmware_bytes(n)) + "\r\n"; }

// Every data byte of the frames at its address; false when a frame carries no
// data, more than 48 bytes or a byte that another frame writes.
bool written(const std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& frames,
             std::map<uint64_t, uint8_t>& bytes) {
    for (const auto& [address, data] : frames) {
        if (data.empty() || data.size() > 48) return false;
        for (size_t i = 0; i < data.size(); ++i)
            if (!bytes.emplace(uint64_t{address} + i, data[i]).second) return false;
    }
    return true;
}

// The text with its hexadecimal letters in lower case.
std::string lower_digits(std::string text) {
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'F') ch = char(ch - 'A' + 'a');
    return text;
}

struct Case {
    const char* what;
    std::string text;
    int line;          // of the fault; 0 for a file taken, or a fault of the whole file
    const char* fault; // nullptr for a file taken
};

const std::string kBase = srecord('0', 0, {'f', 'w'}) + "\r\n" + rec(0x08004000) + rec(0x08004010);
// The end record of a file whose data begin at 0x08004000.
const std::string kEnd = srecord('7', 0x08004000, {}) + "\r\n";

const Case kCases[] = {
    {"header, records of 16 bytes, end record without line end", kBase + rec(0x08004020, 5) + srecord('7', 0x08004000, {}), 0, nullptr},
    {"a gap between records", kBase + rec(0x08004100) + kEnd, 0, nullptr},
    {"records below those before, none overlapping", kBase + rec(0x08003FF0) + rec(0x08003000, 8) + kEnd, 0, nullptr},
    {"48 data bytes in one record", rec(0x08004000, 48) + kEnd, 0, nullptr},
    {"blank lines and blanks around records", "\r\n  " + srecord('3', 0x08004000, firmware_bytes(16)) + " \t\r\n\n" + rec(0x08004010) + kEnd, 0, nullptr},
    {"lower-case digits", lower_digits(kBase + rec(0x08004020) + kEnd), 0, nullptr},
    {"record count", kBase + srecord('5', 2, {}) + "\r\n" + kEnd, 0, nullptr},
    {"record count after the end record", kBase + kEnd + srecord('5', 2, {}), 0, nullptr},
    {"the last byte at the top of the address space", rec(0xFFFFFFF0) + rec(0x00000000) + kEnd, 0, nullptr},
    {"one data byte", rec(0x08004000, 1) + kEnd, 0, nullptr},
    {"a record that fills the gap between two exactly", rec(0x08004000) + rec(0x08004020) + rec(0x08004010) + kEnd, 0, nullptr},
    {"a record ending where an earlier one starts", kBase + rec(0x08003FF0) + kEnd, 0, nullptr},
    {"record count in an S6 record", kBase + srecord('6', 2, {}) + "\r\n" + kEnd, 0, nullptr},
    // The end record of a file with 3-byte or 2-byte addresses ends it too.
    {"S8 end record", kBase + srecord('8', 0x004000, {}) + "\r\n", 0, nullptr},
    {"S9 end record", kBase + srecord('9', 0x4000, {}) + "\r\n", 0, nullptr},
    {"end record followed by blank lines", kBase + kEnd + "\r\n\r\n", 0, nullptr},
    {"a byte-order mark before the first record", "\xEF\xBB\xBF" + kBase + kEnd, 0, nullptr},
    {"lines ending in a carriage return alone", srecord('0', 0, {'f', 'w'}) + "\r" + srecord('3', 0x08004000, firmware_bytes(16)) + "\r" + srecord('7', 0x08004000, {}) + "\r", 0, nullptr},
    {"lines ending in a line feed alone", srecord('3', 0x08004000, firmware_bytes(16)) + "\n" + srecord('7', 0x08004000, {}) + "\n", 0, nullptr},

    // A file cut at a line end keeps every rule of its lines: only the missing
    // end record shows that its firmware is not whole.
    {"cut after a data record", kBase, 0, kNoEndRecordFault},
    {"cut after a record without its line end", kBase + rec(0x08004020).substr(0, 46), 0, kNoEndRecordFault},
    {"cut after the header and one data record", srecord('0', 0, {'f', 'w'}) + "\r\n" + rec(0x08004000), 0, kNoEndRecordFault},
    {"cut after a record count", kBase + srecord('5', 2, {}) + "\r\n", 0, kNoEndRecordFault},
    {"cut after blank lines", kBase + "\r\n\r\n", 0, kNoEndRecordFault},

    // An empty data record at an address that does not continue the one before:
    // it would become a write frame without data, which the boot loader refuses.
    {"empty data record at a gap", kBase + srecord('3', 0x08004100, {}) + "\r\n", 4, "数据记录没有数据"},
    {"empty data record continuing the one before", kBase + srecord('3', 0x08004020, {}), 4, "数据记录没有数据"},
    {"49 data bytes", kBase + rec(0x08004020, 49), 4, "数据记录超过 48 个数据字节"},
    {"a record over the one before", kBase + rec(0x08004018), 4, "数据与前面的数据记录重叠"},
    {"the same record twice", kBase + rec(0x08004010), 4, "数据与前面的数据记录重叠"},
    {"a record over an earlier stretch", kBase + rec(0x08004100) + rec(0x08003FF8), 5, "数据与前面的数据记录重叠"},
    // One byte given twice, at each end of a record and of a stretch.
    {"first byte on the last byte of the record before", kBase + rec(0x0800401F), 4, "数据与前面的数据记录重叠"},
    {"last byte on the first byte of an earlier record", kBase + rec(0x08003FF1), 4, "数据与前面的数据记录重叠"},
    {"first byte on the last byte of an earlier stretch", kBase + rec(0x08004100) + rec(0x0800401F, 1), 5, "数据与前面的数据记录重叠"},
    {"last byte on the first byte of an earlier stretch", kBase + rec(0x08004100) + rec(0x080040FF, 2), 5, "数据与前面的数据记录重叠"},
    {"one byte at the seam of two records taken as one stretch", kBase + rec(0x0800400F, 1), 4, "数据与前面的数据记录重叠"},
    {"one byte past the top", rec(0xFFFFFFF1), 1, "地址或长度超出范围"},
    {"S1 record", kBase + srecord('1', 0x4000, firmware_bytes(16)), 4, "不支持的记录类型 S1（只接受 S0、S3、S5、S6、S7、S8、S9）"},
    {"S2 record", kBase + srecord('2', 0x4000, firmware_bytes(16)), 4, "不支持的记录类型 S2（只接受 S0、S3、S5、S6、S7、S8、S9）"},
    {"data after an S9 end record", kBase + srecord('9', 0x4000, {}) + "\r\n" + rec(0x08004020), 5, "结束记录之后还有数据记录"},
    {"a line of text", kBase + "firmware\r\n", 4, "不是S记录"},
    {"checksum", kBase + srecord('3', 0x08004020, firmware_bytes(16), 1), 4, "校验和错误"},
    {"checksum one below", kBase + srecord('3', 0x08004020, firmware_bytes(16), -1), 4, "校验和错误"},
    {"odd number of digits", kBase + rec(0x08004020).substr(0, 44) + "0\r\n", 4, "十六进制字符个数为奇数"},
    {"not a hexadecimal digit", kBase + "S3150800402G" + rec(0x08004020).substr(12), 4, "含有非十六进制字符"},
    {"count and length disagree", kBase + "S316" + rec(0x08004020).substr(4), 4, "长度字段与记录长度不符"},
    {"count one below the length", kBase + "S314" + rec(0x08004020).substr(4), 4, "长度字段与记录长度不符"},
    {"S3 record without a whole address", kBase + "S304080040FF\r\n", 4, "记录太短"},
    {"data after the end record", kBase + srecord('7', 0x08004000, {}) + "\r\n" + rec(0x08004020), 5, "结束记录之后还有数据记录"},
    {"wrong record count", kBase + srecord('5', 3, {}), 4, "记录数与数据记录的条数不符"},
    {"record count one below", kBase + srecord('5', 1, {}), 4, "记录数与数据记录的条数不符"},
    {"no data record", srecord('0', 0, {}) + "\r\n" + srecord('7', 0, {}), 0, "文件中没有 S3 数据记录"},
};

// Both readers on the text of one case: taken with the same bytes at the same
// addresses, or refused for the case's fault on its line.
void expect_both_readers(const Case& c) {
    SCOPED_TRACE(c.what);
    const std::string path = testing_support::temp_dir() + "fw.srec";
    testing_support::write_file(path, c.text);
    const FirmwareFile file = read_firmware_file(path);
    fwpatch::SrecData d;
    std::string fwpatch_error;
    const bool fwpatch_took = fwpatch::parse_srec(c.text, d, fwpatch_error);
    if (!c.fault) {
        ASSERT_EQ(file.error, "");
        ASSERT_TRUE(fwpatch_took) << fwpatch_error;
        std::vector<std::pair<uint32_t, std::vector<uint8_t>>> update_frames, fwpatch_frames;
        for (const IapWrite& w : group_firmware(file)) update_frames.emplace_back(w.address, w.data);
        for (const auto& pf : fwpatch::pack_frames(d)) {
            const auto& f = pf.frame;
            ASSERT_GE(f.size(), 8u);
            fwpatch_frames.emplace_back(uint32_t{f[3]} << 24 | uint32_t{f[4]} << 16 | uint32_t{f[5]} << 8 | f[6],
                                        std::vector<uint8_t>(f.begin() + 7, f.end() - 1));
        }
        std::map<uint64_t, uint8_t> by_update, by_fwpatch;
        EXPECT_TRUE(written(update_frames, by_update));
        EXPECT_TRUE(written(fwpatch_frames, by_fwpatch));
        EXPECT_EQ(by_update, by_fwpatch);
        return;
    }
    EXPECT_FALSE(fwpatch_took);
    if (c.line == 0) {
        EXPECT_EQ(file.error, std::string("固件") + c.fault + "：" + path);
        EXPECT_EQ(fwpatch_error, c.fault);
    } else {
        EXPECT_EQ(file.error, "固件文件第 " + std::to_string(c.line) + " 行" + c.fault + "：" + path);
        EXPECT_EQ(fwpatch_error, "第 " + std::to_string(c.line) + " 行：" + c.fault);
    }
}

TEST(FirmwareRules, TheUpdateAndFwpatchTakeAndRefuseTheSameFiles) {
    for (const Case& c : kCases) expect_both_readers(c);
}

// The blanks of a firmware line are those of every record text, spaces and tabs:
// a vertical tab or a form feed is a character of its line, which is then no
// record, and the file is refused naming that line.
TEST(FirmwareRules, VerticalTabAndFormFeedAreNoBlanks) {
    const Case cases[] = {
        {"a data record ending in a vertical tab",
         kBase + srecord('3', 0x08004020, firmware_bytes(16)) + "\v\r\n" + kEnd, 4, "含有非十六进制字符"},
        {"a vertical tab before a data record", kBase + "\v" + rec(0x08004020) + kEnd, 4, "不是S记录"},
        {"a form feed alone between records", kBase + "\f\r\n" + rec(0x08004020) + kEnd, 4, "不是S记录"},
        {"a form feed alone after the end record", kBase + kEnd + "\f", 5, "不是S记录"},
    };
    for (const Case& c : cases) expect_both_readers(c);
}

// The size bound: a file of exactly 16 MiB is read (here a record, its end
// record and empty lines), one byte more is refused unread, by both readers.
TEST(FirmwareRules, SizeBoundAtItsEdge) {
    const std::string record = rec(0x08004000) + kEnd;
    for (const size_t size : {kMaxFirmwareFileBytes, kMaxFirmwareFileBytes + 1}) {
        SCOPED_TRACE(size);
        const std::string path = testing_support::temp_dir() + "fw.srec";
        std::string text = record + std::string(size - record.size(), '\n');
        testing_support::write_file(path, text);
        text.clear();
        const FirmwareFile file = read_firmware_file(path);
        std::string fwpatch_error;
        const bool fwpatch_read = read_firmware_text(path, text, fwpatch_error);
        if (size == kMaxFirmwareFileBytes) {
            EXPECT_EQ(file.error, "");
            EXPECT_EQ(file.line_count, int(size - record.size()) + 2);
            ASSERT_TRUE(fwpatch_read) << fwpatch_error;
            fwpatch::SrecData d;
            EXPECT_TRUE(fwpatch::parse_srec(text, d, fwpatch_error)) << fwpatch_error;
            EXPECT_EQ(d.line_count, file.line_count);
            EXPECT_EQ(d.data, firmware_bytes(16));
        } else {
            const std::string refusal = "固件文件过大（超过 16 MiB）：" + path;
            EXPECT_EQ(file.error, refusal);
            EXPECT_FALSE(fwpatch_read);
            EXPECT_EQ(fwpatch_error, refusal);
        }
    }
}


// Every firmware file shipped in Update/ is a whole firmware: both readers take
// it. Cut at any line end before its end record (as a copy broken off part-way
// leaves it), both refuse it, the update naming the file; the first lines alone
// keep every other rule.
TEST(FirmwareRules, ShippedFilesAreTakenWholeAndRefusedCutAtAnyLineEnd) {
    const auto shipped = firmware_files::shipped_stand_ins(testing_support::bin_dir());
    ASSERT_FALSE(shipped.empty());
    for (const std::string& file : shipped) {
        SCOPED_TRACE(file);
        const std::string text = testing_support::read_file(file);
        const FirmwareFile whole = read_firmware_file(file);
        EXPECT_EQ(whole.error, "");
        fwpatch::SrecData d;
        std::string fwpatch_error;
        EXPECT_TRUE(fwpatch::parse_srec(text, d, fwpatch_error)) << fwpatch_error;
        ASSERT_GT(whole.line_count, 2);

        const std::string path = testing_support::temp_dir() + "cut.srec";
        size_t end = 0;
        for (int lines = 1; lines < whole.line_count; ++lines) {
            SCOPED_TRACE(lines);
            end = text.find('\n', end) + 1;
            ASSERT_NE(end, 0u);
            const std::string cut = text.substr(0, end);
            testing_support::write_file(path, cut);
            // The first line is the header: no data record yet.
            const std::string fault = lines == 1 ? "文件中没有 S3 数据记录" : kNoEndRecordFault;
            EXPECT_EQ(read_firmware_file(path).error, "固件" + fault + "：" + path);
            EXPECT_FALSE(fwpatch::parse_srec(cut, d, fwpatch_error));
            EXPECT_EQ(fwpatch_error, fault);
        }
        // The line left out is the end record.
        EXPECT_EQ(text.substr(end, 2), "S7");
    }
}

// A DOS end-of-file mark (0x1A) ends a firmware file as every record text: only
// where nothing but blanks, line ends and more marks follow the first mark. A
// record behind a mark, or text after a mark in the middle of the last line, is
// a character of that line, and the file is refused naming it.
TEST(FirmwareRules, EndOfFileMarks) {
    const std::string end = srecord('7', 0x08004000, {});
    const std::string last = srecord('3', 0x08004020, firmware_bytes(16));
    const Case cases[] = {
        {"a mark after the end record", kBase + kEnd + "\x1A", 0, nullptr},
        {"a mark right after the end record, then blanks and marks", kBase + end + "\x1A \r\n\x1A\x1A", 0, nullptr},
        {"a record between two marks on the last line", kBase + last + "\x1A" + rec(0x08004030).substr(0, 46) + "\x1A", 4,
         "含有非十六进制字符"},
        {"a record after the end record behind a mark", kBase + end + "\x1A" + last + "\x1A", 4, "含有非十六进制字符"},
        {"text after a mark in the middle of the last line", kBase + end + "\x1A" + std::string("AB"), 4, "含有非十六进制字符"},
        {"a mark on a line of its own, then the end record", kBase + "\x1A\r\n" + kEnd, 4, "不是S记录"},
    };
    for (const Case& c : cases) expect_both_readers(c);
}

} // namespace
