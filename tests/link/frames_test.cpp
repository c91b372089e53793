/*
 * Checks the link's frame layer byte by byte: the senders that turn a region of an image into one
 * output report, what parse_reply takes out of a received report, and how DeviceName names a
 * device. Sender tests run against the simulated programmer and read back the last report written
 * to it, while reply tests fill ws().rbuf by hand and call parse_reply with no device. As the
 * expected bytes show, a request is report id 0, header 0x68, L, the command, two big-endian
 * address bytes, L − 3 data bytes, a checksum and 0x16, followed by zeros. The checksum is the low
 * byte of the sum of every byte from L up to it.
 */
#include "tests/link/link_fixture.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

class FrameTest : public LinkTest {
protected:
    void SetUp() override {
        LinkTest::SetUp();
        dev = start_with_programmer();
        // Cleared so that written.back() and written.empty() refer only to reports the test itself
        // sends.
        dev->written.clear();
    }
    // The last report written, checked against the given leading bytes; every
    // byte after them must be 0.
    void expect_report(const Bytes& head) {
        ASSERT_FALSE(dev->written.empty());
        const sim::Report& r = dev->written.back();
        // The whole report is compared, so a stray nonzero byte after the end mark fails too.
        for (size_t i = 0; i < r.size(); ++i) {
            uint8_t want = i < head.size() ? head[i] : 0;
            EXPECT_EQ(r[i], want) << "byte " << i;
        }
    }
    std::shared_ptr<sim::Programmer> dev;
};

TEST_F(FrameTest, LinkCommandIsSixBytesThenZeros) {
    send_command(1, 0, 0xE1);
    // With L 1 only the command follows, and the checksum is 0x01 + 0xE1 = 0xE2.
    expect_report({0x00, 0x68, 0x01, 0xE1, 0xE2, 0x16});
    EXPECT_TRUE(ws().WriteorRead_ERR_Flag);
    EXPECT_EQ(ws().header, 0x68);
    EXPECT_EQ(ws().check_s, 0xE2);
    EXPECT_EQ(ws().data_eof, 0x16);
}

TEST_F(FrameTest, ProgramRowCarriesSixteenImageBytes) {
    ws().file_buf.fill(0x00);
    std::fill_n(ws().file_buf.begin() + 0x0120, 16, 0xFF);
    // Checksum: 0x13 + 0x11 + 0x01 + 0x20 + 16 × 0xFF = 0x1035, so 0x35 is sent; the end byte
    // lands at index 23.
    send_command(0x13, 0x0120, 0x11);
    Bytes want{0x00, 0x68, 0x13, 0x11, 0x01, 0x20};
    want.insert(want.end(), 16, 0xFF);
    want.push_back(0x35);
    want.push_back(0x16);
    ASSERT_NO_FATAL_FAILURE(expect_report(want));
    EXPECT_EQ(dev->written.back()[23], 0x16);
}

TEST_F(FrameTest, EepromSenderTakesOffsetsOfEepromImage) {
    for (int i = 0; i < 0x40; ++i) ws().file_eeprom_buf[i] = static_cast<uint8_t>(0xA0 + i);
    // Filled with 0x55 so that any byte taken from the main image would show.
    ws().file_buf.fill(0x55);
    send_command_eeprom(0x13, 0x0010, 0x13);
    ASSERT_FALSE(dev->written.empty());
    const sim::Report& r = dev->written.back();
    // The address goes high byte first, and the data come from file_eeprom_buf at that offset.
    EXPECT_EQ(r[4], 0x00);
    EXPECT_EQ(r[5], 0x10);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(r[6 + i], 0xA0 + 0x10 + i);
}

TEST_F(FrameTest, BootLoaderSenderTakesBootLoaderImage) {
    ws().file_bootloadrom_buf[0x0200] = 0x5A;
    send_command_bootloaderflash(0x13, 0x0200, 0x15);
    ASSERT_FALSE(dev->written.empty());
    const sim::Report& r = dev->written.back();
    EXPECT_EQ(r[3], 0x15);
    EXPECT_EQ(r[6], 0x5A);
}

TEST_F(FrameTest, DataPastTheImageEndIsSentAsZero) {
    ws().file_buf.fill(0x01);
    send_command(0x13, 0xFFF8, 0x11);  // 8 bytes inside, 8 beyond the image
    Bytes want{0x00, 0x68, 0x13, 0x11, 0xFF, 0xF8};
    want.insert(want.end(), 8, 0x01);
    want.insert(want.end(), 8, 0x00);
    // The image ends at 0xFFF8 + 8 = 0x10000, so the missing bytes add nothing to the sum.
    want.push_back(static_cast<uint8_t>(0x13 + 0x11 + 0xFF + 0xF8 + 8));
    want.push_back(0x16);
    expect_report(want);
}

TEST_F(FrameTest, NegativeAddressReadsNothingBeforeTheImage) {
    sim::violations_expected() = true;  // L = 7 is no row frame
    ws().file_buf.fill(0x02);
    send_command(0x07, -2, 0x11);  // 4 data bytes: two before the image, two inside
    ASSERT_FALSE(dev->written.empty());
    const sim::Report& r = dev->written.back();
    // Offsets −2 and −1 are sent as 0; r[8] and r[9] are image bytes 0 and 1.
    EXPECT_EQ(r[6], 0x00);
    EXPECT_EQ(r[7], 0x00);
    EXPECT_EQ(r[8], 0x02);
    EXPECT_EQ(r[9], 0x02);
}

TEST_F(FrameTest, LongestFrameEndsAtTheLastReportByte) {
    uint8_t report[kReportLength];
    Image img{};
    img.fill(0x01);
    // L 60 leaves 57 data bytes, and the end byte sits at 60 + 4 = 64, the last of kReportLength
    // bytes. The checksum is 60 + 0x21 + 57.
    EXPECT_EQ(build_command_frame(report, 60, 0, 0x21, img), (60 + 0x21 + 57) & 0xFF);
    EXPECT_EQ(report[64], 0x16);
}

TEST_F(FrameTest, FrameThatCannotFitTheReportIsNotSent) {
    // L 61 would put the end byte at 65, past the report, so nothing is written, the flag goes
    // false and an error is shown.
    send_command(61, 0, 0x21);
    EXPECT_TRUE(dev->written.empty());
    EXPECT_FALSE(ws().WriteorRead_ERR_Flag);
    EXPECT_TRUE(boxes.saw(msg::Kind::Error, kCommError2));
}

TEST_F(FrameTest, FailedWriteOfMainSenderIsReported) {
    dev->fail_writes = true;
    send_command(1, 0, 0xE1);
    EXPECT_FALSE(ws().WriteorRead_ERR_Flag);
    EXPECT_TRUE(boxes.saw(msg::Kind::Error, kCommError2));
}

TEST_F(FrameTest, FailedWriteOfImageSendersIsSilent) {
    dev->fail_writes = true;
    // Preset so that staying true shows the EEPROM and boot loader senders neither clear the flag
    // nor show a box on a failed write.
    ws().WriteorRead_ERR_Flag = true;
    send_command_eeprom(0x13, 0, 0x13);
    send_command_bootloaderflash(0x13, 0, 0x15);
    EXPECT_TRUE(ws().WriteorRead_ERR_Flag);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FrameTest, WithoutProgrammerNothingIsSentOrSaid) {
    hid_link().CurrentDevice.reset();
    ws().WriteorRead_ERR_Flag = false;
    send_command(1, 0, 0xE1);
    // With no device the flag ends true and nothing is shown, unlike a failed write.
    EXPECT_TRUE(ws().WriteorRead_ERR_Flag);
    EXPECT_TRUE(dev->written.empty());
    EXPECT_TRUE(boxes.shown.empty());
}

// ---- replies

struct ReplyCase {
    const char* name;
    Bytes report;                       // rbuf from byte 0
    uint8_t header, data_lth, command;
    Bytes data;                         // data_buf from byte 1
    uint8_t check_s, data_eof;
    int untouched_from;                 // first data_buf index that keeps its old value
};

class ReplyTest : public testing_support::StateTest, public ::testing::WithParamInterface<ReplyCase> {};

Bytes numbered(int first, int count) {
    Bytes b;
    for (int i = 0; i < count; ++i) b.push_back(static_cast<uint8_t>(first + i));
    return b;
}

// rbuf[4 + k] = 0x40 + k, so the checksum at rbuf[3 + L] is 0x40 + L − 1 and the end byte at
// rbuf[4 + L] is 0x40 + L. For L 33 these are 0x40 + 32 and 0x40 + 33.
Bytes reply_with(uint8_t L, uint8_t code) {
    Bytes r{0x00, 0x68, L, code};
    Bytes rest = numbered(0x40, 61);  // rbuf[4..64] = 0x40, 0x41, ...
    r.insert(r.end(), rest.begin(), rest.end());
    return r;
}

TEST_P(ReplyTest, FillsFieldsWithinDataBuf) {
    const ReplyCase& c = GetParam();
    auto& s = ws();
    // The 0xEE fill shows any write past the copied data.
    s.data_buf.fill(0xEE);
    std::copy(c.report.begin(), c.report.end(), s.rbuf.begin());
    // As the cases show, this takes the header from rbuf[1], L from rbuf[2] and the code from
    // rbuf[3], and copies at most 32 data bytes into data_buf[1..]. check_s comes from rbuf[3 + L]
    // and data_eof from rbuf[4 + L], each 0 when that index lies past the report.
    parse_reply(s);
    EXPECT_EQ(s.header, c.header);
    EXPECT_EQ(s.data_lth, c.data_lth);
    EXPECT_EQ(s.command, c.command);
    for (size_t i = 0; i < c.data.size(); ++i) EXPECT_EQ(s.data_buf[i + 1], c.data[i]) << "data_buf " << i + 1;
    for (int i = c.untouched_from; i <= kMaxReplyData; ++i) EXPECT_EQ(s.data_buf[i], 0xEE) << "data_buf " << i;
    EXPECT_EQ(s.check_s, c.check_s);
    EXPECT_EQ(s.data_eof, c.data_eof);
    // rbuf[1..] are cleared once the reply is read.
    for (int i = 1; i < kReportLength; ++i) EXPECT_EQ(s.rbuf[i], 0) << "rbuf " << i;
}

// With L 0 the checksum index is 3, so check_s is the code 0x07. With L 61 only the end byte falls
// past the report, and with L 0xFF both do.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyTest,
    ::testing::Values(
        ReplyCase{"FiveDataBytes", {0x00, 0x68, 0x06, 0x06, 0x12, 0x34, 0x56, 0x78, 0x9A, 0x3A, 0x16},
                  0x68, 6, 0x06, {0x12, 0x34, 0x56, 0x78, 0x9A}, 0x3A, 0x16, 6},
        ReplyCase{"LinkAck", {0x00, 0x68, 0x01, 0xE2, 0xE3, 0x16}, 0x68, 1, 0xE2, {}, 0xE3, 0x16, 1},
        ReplyCase{"LengthZero", {0x00, 0x68, 0x00, 0x07, 0x99, 0x16}, 0x68, 0, 0x07, {}, 0x07, 0x99, 1},
        ReplyCase{"FullDataBuf", reply_with(33, 0x39), 0x68, 33, 0x39, numbered(0x40, 32), 0x40 + 32, 0x40 + 33, 33},
        ReplyCase{"LongReplyCopiesAtMost32", reply_with(40, 0x49), 0x68, 40, 0x49, numbered(0x40, 32), 0x40 + 39,
                  0x40 + 40, 33},
        ReplyCase{"LastFittingEndByte", reply_with(60, 0x49), 0x68, 60, 0x49, numbered(0x40, 32), 0x40 + 59,
                  0x40 + 60, 33},
        ReplyCase{"EndByteBeyondReport", reply_with(61, 0x49), 0x68, 61, 0x49, numbered(0x40, 32), 0x40 + 60, 0, 33},
        ReplyCase{"LengthFF", reply_with(0xFF, 0x43), 0x68, 0xFF, 0x43, numbered(0x40, 32), 0, 0, 33},
        ReplyCase{"AllZero", Bytes(65, 0), 0, 0, 0, {}, 0, 0, 1}),
    [](const ::testing::TestParamInfo<ReplyCase>& i) { return std::string(i.param.name); });

// ---- device names

struct NameCase {
    const char* label;
    uint16_t vid, pid;
    const char* product;
    const char* serial;
    const char* want;
};

class DeviceNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(DeviceNameTest, Forms) {
    const NameCase& c = GetParam();
    sim::Device d(c.vid, c.pid, c.product, c.serial);
    // The cases show that a nonempty product string is used as is; otherwise the name is "Device
    // VID=… PID=…" with four lowercase hex digits each, and a nonempty serial adds " (Serial=…)".
    EXPECT_EQ(DeviceName(d), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Names, DeviceNameTest,
    ::testing::Values(NameCase{"Product", 0x8037, 0x3509, "Halden Writer", "", "Halden Writer"},
                      NameCase{"ProductSerial", 0x8037, 0x3509, "Halden Writer", "0001", "Halden Writer (Serial=0001)"},
                      NameCase{"NoProduct", 0x8037, 0x3509, "", "", "Device VID=8037 PID=3509"},
                      NameCase{"NoProductSerial", 0x8037, 0x3509, "", "A1B2", "Device VID=8037 PID=3509 (Serial=A1B2)"},
                      NameCase{"LowerCaseHex", 0xABCD, 0x00EF, "", "", "Device VID=abcd PID=00ef"},
                      NameCase{"Utf8Product", 0x8037, 0x3509, "烧写器", "", "烧写器"}),
    [](const ::testing::TestParamInfo<NameCase>& i) { return std::string(i.param.label); });

} // namespace
