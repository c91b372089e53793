// Reading, checking and packing the firmware file of Fwpatch.
#include "tests/tools/srec_helpers.h"
#include "link/firmware_file.h"
#include "tools/fwpatch/srec_file.h"

#include <gtest/gtest.h>

using namespace tools_test;

// Each case builds `records` full 16-byte S3 records from 0x08004000 and gives the count byte f[2]
// expected for each frame. A frame takes up to three records, 48 bytes, and its count is 5 more
// than its data length (four address bytes and a checksum). So 3 records give one frame of 0x35
// (5+48); 7 records give 0x35, 0x35, then 0x15 (5+16); 8 records end with 0x25 (5+32).
TEST(SrecPack, GroupsOfThreeRecords) {
    struct Case {
        int records;
        std::vector<uint8_t> counts;
    };
    for (const Case& c : {Case{3, {0x35}}, Case{6, {0x35, 0x35}}, Case{7, {0x35, 0x35, 0x15}},
                          Case{8, {0x35, 0x35, 0x25}}, Case{1, {0x15}}}) {
        fwpatch::SrecData d;
        std::string err;
        ASSERT_TRUE(fwpatch::parse_srec(srec_file(size_t(c.records) * 16), d, err)) << err;
        auto frames = fwpatch::pack_frames(d);
        ASSERT_EQ(frames.size(), c.counts.size()) << c.records;
        auto data = firmware_bytes(size_t(c.records) * 16);
        for (size_t i = 0; i < frames.size(); ++i) {
            const auto& f = frames[i].frame;
            EXPECT_EQ(f[2], c.counts[i]);
            // Frame i starts 48 bytes after frame i-1. Of the big-endian address in f[3..6], only
            // the top byte and the bottom byte are checked here.
            const uint32_t addr = 0x08004000 + uint32_t(i) * 48;
            EXPECT_EQ(f[3], addr >> 24);
            EXPECT_EQ(f[6], addr & 0xFF);
            // The data sits from f[7] up to the last byte, which is left out as the record's
            // checksum.
            EXPECT_TRUE(std::equal(f.begin() + 7, f.end() - 1, data.begin() + long(i) * 48));
        }
        // Progress: the line of each frame's last record (line 1 is S0).
        EXPECT_EQ(frames.back().line, c.records + 1);
        // line_count also counts the S0 header and the S7 trailer, so 3 data records give 5 lines.
        EXPECT_EQ(d.line_count, c.records + 2);
    }
}

// From index 2 onward, a one-record frame is exactly the record's bytes: count, address, data and
// checksum. Written as upper-case hex after "S3", it must reproduce the text line, so only
// frame[0] and frame[1] lie outside the record.
TEST(SrecPack, OneRecordFrameEqualsTheRecord) {
    const std::string line = srecord('3', 0x08004000, firmware_bytes(16));
    fwpatch::SrecData d;
    std::string err;
    // The end record without a line end of its own.
    ASSERT_TRUE(fwpatch::parse_srec(line + "\n" + srecord('7', 0x08004000, {}), d, err)) << err;
    auto frames = fwpatch::pack_frames(d);
    ASSERT_EQ(frames.size(), 1u);
    std::string hex;
    char b[3];
    for (size_t i = 2; i < frames[0].frame.size(); ++i) {
        std::snprintf(b, sizeof b, "%02X", frames[0].frame[i]);
        hex += b;
    }
    EXPECT_EQ("S3" + hex, line);
}

TEST(SrecParse, LowerCaseDigitsAndOddRecordLengths) {
    std::string text = srec_file(16 * 4 + 5);
    // Only the hex letters change; 'S' and the type digits stay, so this checks that the parser
    // accepts lower-case hex digits.
    for (auto& ch : text)
        if (ch >= 'A' && ch <= 'F') ch = char(ch - 'A' + 'a');
    fwpatch::SrecData d;
    std::string err;
    ASSERT_TRUE(fwpatch::parse_srec(text, d, err)) << err;
    EXPECT_EQ(d.data, firmware_bytes(16 * 4 + 5));
    // 69 bytes make four full records and a fifth of 5 bytes. The first frame takes three records;
    // the second takes the fourth and the short fifth.
    auto frames = fwpatch::pack_frames(d);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].frame[2], 5 + 21); // 16 + 5 data bytes
}

// Data may end at the top of the address space, 0xFFFFFFFF, never past it: the
// bound that the update of the main program keeps too.
TEST(SrecParse, DataEndsAtTheTopOfTheAddressSpaceAtTheLatest) {
    struct Case {
        uint32_t address;
        size_t count;
        bool taken;
    };
    // 0xFFFFFFF0 with 16 bytes ends exactly at 0xFFFFFFFF, and 0xFFFFFFFF with 1 byte ends there
    // too; both are taken. 0xFFFFFFF1 with 16 bytes, or 0xFFFFFFFF with 2, would need 0x100000000
    // and is refused.
    const Case cases[] = {{0xFFFFFFF0, 16, true}, {0xFFFFFFFF, 1, true}, {0xFFFFFFF1, 16, false}, {0xFFFFFFFF, 2, false}};
    for (const Case& c : cases) {
        fwpatch::SrecData d;
        std::string err;
        const std::string text = srecord('3', c.address, firmware_bytes(c.count)) + "\n" + srecord('7', 0, {});
        EXPECT_EQ(fwpatch::parse_srec(text, d, err), c.taken)
            << c.address << " " << err;
        // firmware_span_fits must agree with parse_srec on every case.
        EXPECT_EQ(c.taken, firmware_span_fits(c.address, c.count));
        if (!c.taken) { EXPECT_EQ(err, "第 1 行：地址或长度超出范围"); }
    }
}

TEST(SrecParse, RefusesBadFiles) {
    const auto rec = [](uint32_t a) { return srecord('3', a, firmware_bytes(16)); };
    struct Case {
        const char* what;
        std::string text;
    };
    std::string bad_digit = rec(0x08004000);
    // Characters 4 to 11 hold the four address bytes; index 10 falls among them.
    bad_digit[10] = 'G';
    std::string bad_count = rec(0x08004000);
    // A 16-byte S3 record has count 0x15 (4+16+1). Changing its second digit to '6' claims one
    // byte more than the line holds.
    bad_count[3] = '6';
    // Every case must fail and leave a message. The last two show that the S7 end record is
    // required, whether or not the last line ends with a line break. "S5 count" gives a record
    // count of 2 where only one data record comes before it.
    std::vector<Case> cases = {
        {"checksum", rec(0x08004000) + "\n" + srecord('3', 0x08004010, firmware_bytes(16), 1) + "\n"},
        {"count", bad_count},
        {"digit", bad_digit},
        {"odd", rec(0x08004000) + "0"},
        {"S1 record", srecord('1', 0x4000, firmware_bytes(16))},
        {"S2 record", rec(0x08004000) + "\n" + srecord('2', 0x4010, firmware_bytes(16))},
        {"overlap", rec(0x08004000) + "\n" + rec(0x08004008)},
        {"after S7", rec(0x08004000) + "\n" + srecord('7', 0, {}) + "\n" + rec(0x08004010)},
        {"S5 count", rec(0x08004000) + "\n" + srecord('5', 2, {})},
        {"no data", srecord('0', 0, {}) + "\n" + srecord('7', 0, {})},
        {"not a record", rec(0x08004000) + "\nhello"},
        {"empty record at a gap", rec(0x08004000) + "\n" + srecord('3', 0x08004100, {})},
        {"49 data bytes", srecord('3', 0x08004000, firmware_bytes(49))},
        {"same record twice", rec(0x08004000) + "\n" + rec(0x08004010) + "\n" + rec(0x08004000)},
        {"no end record", rec(0x08004000) + "\n" + rec(0x08004010) + "\n"},
        {"no end record, last line without line end", rec(0x08004000)},
    };
    for (const auto& c : cases) {
        fwpatch::SrecData d;
        std::string err;
        EXPECT_FALSE(fwpatch::parse_srec(c.text, d, err)) << c.what;
        EXPECT_FALSE(err.empty()) << c.what;
    }
}

// Records that do not continue the one before start a stretch of their own: each
// stretch goes out in frames at its own addresses, none running over the top of
// the address space into address 0.
TEST(SrecPack, EachStretchGoesToItsOwnAddresses) {
    const auto rec = [](uint32_t a, size_t n) { return srecord('3', a, firmware_bytes(n)) + "\n"; };
    // The two records at 0x08004000 and 0x08004010 join into one 32-byte stretch. 0x08004100
    // leaves a gap and 0x08003000 goes backwards, so each starts a stretch of its own. 0xFFFFFFF0
    // ends at the top of the address space, and the record at 0 after it starts a new stretch
    // rather than continuing through the wrap.
    const std::string text = rec(0x08004000, 16) + rec(0x08004010, 16) + rec(0x08004100, 16) + rec(0x08003000, 8) +
                             rec(0xFFFFFFF0, 16) + rec(0x00000000, 16) + srecord('7', 0x08004000, {});
    fwpatch::SrecData d;
    std::string err;
    ASSERT_TRUE(fwpatch::parse_srec(text, d, err)) << err;
    const auto frames = fwpatch::pack_frames(d);
    struct Expected {
        uint32_t address;
        size_t bytes;
        int line;
    };
    const Expected expected[] = {{0x08004000, 32, 2}, {0x08004100, 16, 3}, {0x08003000, 8, 4},
                                 {0xFFFFFFF0, 16, 5}, {0x00000000, 16, 6}};
    ASSERT_EQ(frames.size(), std::size(expected));
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto& f = frames[i].frame;
        SCOPED_TRACE(i);
        // Reassembles the big-endian address from f[3] (top byte) to f[6].
        const uint32_t address = uint32_t{f[3]} << 24 | uint32_t{f[4]} << 16 | uint32_t{f[5]} << 8 | f[6];
        EXPECT_EQ(address, expected[i].address);
        // 8 bytes besides the data: the two before the record, the count, four address bytes and
        // the checksum.
        EXPECT_EQ(f.size(), 8 + expected[i].bytes);
        EXPECT_EQ(frames[i].line, expected[i].line);
    }
}
