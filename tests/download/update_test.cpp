/*
 * Tests the programmer firmware update from the bytes of each frame up to a whole run. First come
 * the frame encoders, the grouping of S-record lines into write frames, the checks a firmware file
 * must pass and the line count. Then come whole runs of antosrec_update against the fixture's
 * sim::FirmwareSim, with an erase, write, restart or boot-loader entry refused, left unanswered or
 * never coming back. Each case checks the frames the boot loader got, the message boxes, the
 * pauses and whether a later download with no programmer reports the update as unfinished.
 */
#include "files/firmware_list.h"
#include "link/download_command.h"
#include "link/firmware_update.h"
#include "tests/download/download_fixture.h"

#include <fstream>

using namespace testing_support;

namespace {

const char* kOtpFirmware = "HaldenFW_OTP_v3.2_2026.5.18.srec";
// The end record of a file with 4-byte addresses.
const char* kEndRecord = "S70500000000FA\r\n";

// Every call writes to the same fw.srec, so each file read must happen before the next write_temp.
std::string write_temp(const std::string& text) {
    std::string path = temp_dir() + "fw.srec";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Byte 2 of a write frame is its length byte, which is the data size plus 5. So 0x35 means 48 data
// bytes (three 16-byte lines), 0x25 means 32 and 0x15 means 16.
std::vector<int> counts(const std::vector<IapWrite>& frames) {
    std::vector<int> out;
    for (const auto& f : frames) out.push_back(iap_write_frame(f)[2]);
    return out;
}

TEST(IapFrames, FixedFramesAndWriteChecksum) {
    // The checksum is 0xFF minus the low byte of the length plus payload, with the 0x69 header and
    // the command byte left out: 0xFF - (0x02 + 0x00) = 0xFD.
    EXPECT_EQ(iap_frame(0x07, {0x00}), (std::vector<uint8_t>{0x69, 0x07, 0x02, 0x00, 0xFD}));
    EXPECT_EQ(iap_frame(0x08, {0x00}), (std::vector<uint8_t>{0x69, 0x08, 0x02, 0x00, 0xFD}));
    IapWrite w{0x08004000, std::vector<uint8_t>(16, 0x11), 0};
    auto f = iap_write_frame(w);
    ASSERT_EQ(f.size(), 3u + 4 + 16 + 1);
    // For this frame the sum is 0x15 + 0x08 + 0x40 + 0x110 = 0x165. Its low byte is 0x65, so the
    // checksum is 0x9A. The address's zero bytes add nothing.
    unsigned sum = 0x15 + 0x08 + 0x40 + 16 * 0x11;
    EXPECT_EQ(f[2], 0x15);
    EXPECT_EQ(f.back(), static_cast<uint8_t>(0xFF - (sum & 0xFF)));
}

TEST(FirmwareGrouping, ThreeLinesAFrame) {
    std::string text = "S0030000FC\r\n";
    for (int i = 0; i < 7; ++i) text += testing_support::s3_record(0x1000 + 16 * i, 16);
    text += kEndRecord;
    auto file = read_firmware_file(write_temp(text));
    ASSERT_TRUE(file.error.empty()) << file.error;
    auto frames = group_firmware(file);
    // Seven 16-byte records are grouped three to a frame as 3, 3 and 1. The second frame starts 48
    // bytes on, at 0x1030.
    ASSERT_EQ(counts(frames), (std::vector<int>{0x35, 0x35, 0x15}));
    EXPECT_EQ(frames[1].address, 0x1030u);
    EXPECT_EQ(frames[0].lines_read, 4);  // the S0 line counts
}

TEST(FirmwareGrouping, GroupEndedByTheEndRecord) {
    // The end record closes the group after only two records, so one 32-byte frame is sent.
    auto file = read_firmware_file(write_temp(testing_support::s3_record(0x2000, 16) + testing_support::s3_record(0x2010, 16) + "S70500002000DA\r\n"));
    auto frames = group_firmware(file);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(counts(frames), std::vector<int>{0x25});
    EXPECT_EQ(frames[0].address, 0x2000u);
}

TEST(FirmwareGrouping, RecordsThatDoNotContinueStartTheirOwnFrame) {
    // A gap after the first record and a short record in the middle: no data is left out.
    auto file = read_firmware_file(write_temp(testing_support::s3_record(0x3000, 16) + testing_support::s3_record(0x3100, 8) + testing_support::s3_record(0x3108, 16) + testing_support::s3_record(0x3118, 16) + kEndRecord));
    auto frames = group_firmware(file);
    size_t bytes = 0;
    for (const auto& f : frames) {
        bytes += f.data.size();
        EXPECT_LE(f.data.size(), 48u);
    }
    EXPECT_EQ(bytes, 56u);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].data.size(), 16u);
    EXPECT_EQ(frames[1].address, 0x3100u);
}

TEST(FirmwareFileCheck, BadRecordsAreFoundBeforeSending) {
    std::string good = testing_support::s3_record(0x1000, 16);
    std::string bad_sum = good;
    // Character 12 is the first data digit after "S3", the count byte and the four-byte address.
    // Changing it breaks the record's checksum.
    bad_sum[12] = bad_sum[12] == '0' ? '1' : '0';
    EXPECT_FALSE(read_firmware_file(write_temp(good + bad_sum)).error.empty());
    EXPECT_FALSE(read_firmware_file(write_temp(good + "S3XYZ\r\n")).error.empty());
    EXPECT_FALSE(read_firmware_file(write_temp("S0030000FC\r\n")).error.empty());  // no data
    EXPECT_FALSE(read_firmware_file(temp_dir() + "missing.srec").error.empty());
    EXPECT_FALSE(read_firmware_file(write_temp(good)).error.empty());  // no end record
    EXPECT_TRUE(read_firmware_file(write_temp(good + kEndRecord)).error.empty());
}

TEST(FirmwareFileCheck, LineCount) {
    // An empty file has no lines. A last line without an ending still counts.
    EXPECT_EQ(GetFile_line(write_temp("")), 0);
    EXPECT_EQ(GetFile_line(write_temp("a\r\nb")), 2);
    EXPECT_EQ(GetFile_line(write_temp("a\r\nb\r\n")), 2);
    // Lines end at CR LF, LF or CR alone, as the record reader takes them.
    EXPECT_EQ(GetFile_line(write_temp("a\rb\r")), 2);
    // The lines are "a", an empty line between the two CRs, "b" and "c".
    EXPECT_EQ(GetFile_line(write_temp("a\r\rb\nc")), 4);
}

class FirmwareUpdate : public DeviceTest {
protected:
    // Shipped firmware files are taken from the Update folder under the working path.
    std::string shipped(const char* name = kOtpFirmware) { return ws().file_path + "Update/" + name; }
};

TEST_F(FirmwareUpdate, WritesTheFirmwareAndComesBackWithItsVersion) {
    programmer->version = {1, 0, 20, 1, 1};
    antosrec_update(shipped());
    // In these tests tx_flag ends false after a finished update and stays true after every failed
    // one.
    EXPECT_FALSE(ws().tx_flag);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    EXPECT_EQ(programmer->version, (std::array<uint8_t, 5>{3, 2, 26, 5, 18}));
    EXPECT_EQ(firmware->boot_entries, 1);
    EXPECT_EQ(firmware->restarts, 1);
    EXPECT_EQ(iap_count(0x07), 1);
    // 48 data lines at three a frame give 16 write frames, framed by one 0x07 and one 0x08.
    EXPECT_EQ(iap_count(0x09), 16);  // 48 data lines, three a frame
    EXPECT_EQ(iap_count(0x08), 1);
    EXPECT_EQ(firmware->boot_loader->bad_frames, 0);
    EXPECT_EQ(pauses.durations, (std::vector<int>{5000, 500, 200, 4000, 500}));
    EXPECT_EQ(hid_link().CurrentDevice, programmer);  // reconnected after the restart
    const auto& n = download_notice();
    EXPECT_EQ(n.LabDownload, "固件版本不一致，固件正在更新中，请稍后。。。");
    EXPECT_EQ(n.bar_max, 50);
    // bar_max counts the 48 data lines plus the S0 and end records, so 50. Stopping at 49 gives
    // 49/50 = 98.00%.
    EXPECT_EQ(n.bar_position, 49);  // the end record after the last group is not counted
    EXPECT_EQ(n.Lab_sche, "98.00%");
    // The whole image arrived at its addresses.
    EXPECT_EQ(firmware->boot_loader->written().size(), 760u);
}

TEST_F(FirmwareUpdate, RefusedWriteStopsWithoutRestart) {
    firmware->boot_loader->write_fault = sim::Fault::Refuse;
    // The refused sixth write is still counted among the sent frames. After it, neither the 0x08
    // frame nor a restart follows.
    firmware->boot_loader->write_fault_at = 6;
    antosrec_update(shipped());
    EXPECT_TRUE(ws().tx_flag);
    ASSERT_EQ(boxes.texts(), std::vector<std::string>{"Srec Update Error!"});
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Plain);
    EXPECT_EQ(iap_count(0x09), 6);
    EXPECT_EQ(iap_count(0x08), 0);
    EXPECT_EQ(firmware->restarts, 0);
}

TEST_F(FirmwareUpdate, RefusedEraseSendsNoWriteAndNoRestart) {
    firmware->boot_loader->erase_fault = sim::Fault::Refuse;
    antosrec_update(shipped());
    EXPECT_TRUE(ws().tx_flag);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Update Eraser Error!"});
    EXPECT_EQ(iap_count(0x09), 0);
    EXPECT_EQ(iap_count(0x08), 0);
}

TEST_F(FirmwareUpdate, RefusedEntryIntoTheBootLoader) {
    firmware->refuse_enter = true;
    antosrec_update(shipped());
    EXPECT_TRUE(ws().tx_flag);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Update Reset Error!请使用BootLoad升级！"});
    EXPECT_TRUE(firmware->boot_loader->frames.empty());
}

TEST_F(FirmwareUpdate, RefusedRestart) {
    firmware->boot_loader->restart_fault = sim::Fault::Refuse;
    antosrec_update(shipped());
    EXPECT_TRUE(ws().tx_flag);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Update Reset Error!"});
}

TEST_F(FirmwareUpdate, SilentBootLoaderEndsWithoutWaitingForever) {
    firmware->boot_loader->erase_fault = sim::Fault::Silent;
    antosrec_update(shipped());
    EXPECT_TRUE(ws().tx_flag);
    // An unanswered erase first shows the no-programmer message, then the erase error, and the run
    // still ends.
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"通信错误2请检查烧写器是否连接正确！", "Update Eraser Error!"}));
    EXPECT_EQ(iap_count(0x09), 0);
}

TEST_F(FirmwareUpdate, ProgrammerThatDoesNotComeBackAfterTheRestart) {
    firmware->stay_away = true;
    antosrec_update(shipped());
    EXPECT_FALSE(ws().tx_flag);  // the restart itself was acknowledged
    EXPECT_EQ(hid_link().CurrentDevice, nullptr);
    // the wait for it is bounded: 4000 ms, then polls up to 15 s, then 500 ms
    int waited = 0;
    for (int d : pauses.durations) waited += d;
    // The bound is 5000 + 500 + 200 + 4000 + 15000 + 500 = 25200 ms of pauses in all.
    EXPECT_LE(waited, 5000 + 500 + 200 + 4000 + 15000 + 500);
}

TEST_F(FirmwareUpdate, BadFileIsRefusedBeforeTheProgrammerIsTouched) {
    std::string path = temp_dir() + "bad.srec";
    // The second record claims 0x15 bytes but carries only five. The file check must reject it
    // before any frame goes out.
    std::ofstream(path, std::ios::binary) << testing_support::s3_record(0x1000, 16) << "S3150800401000\r\n";
    antosrec_update(path);
    EXPECT_TRUE(ws().tx_flag);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_TRUE(programmer->frames.empty());
    EXPECT_EQ(firmware->boot_entries, 0);
}

// How an update ended decides what a download without a programmer says next:
// only a programmer left in its boot loader has an update to finish.
struct UpdateEnd {
    // This is the parameter's printed name and the test's suffix.
    const char* name;
    // It changes the firmware simulation before the update starts, so the update can end at a
    // chosen step.
    void (*arrange)(sim::FirmwareSim&);
    // True when the update leaves the programmer in its boot loader, here after a refused erase or
    // restart.
    bool unfinished;
};
void PrintTo(const UpdateEnd& e, std::ostream* os) { *os << e.name; }

class UpdateEnding : public FirmwareUpdate, public ::testing::WithParamInterface<UpdateEnd> {};

TEST_P(UpdateEnding, DecidesTheMessageOfADownloadWithoutProgrammer) {
    programmer->version = {1, 0, 20, 1, 1};
    // A refused entry never leaves the firmware, so it counts as finished. A refused erase or
    // restart strands the programmer in the boot loader.
    GetParam().arrange(*firmware);
    antosrec_update(shipped());
    boxes.clear();
    // Unplugging makes the following download find no programmer, which is the case whose message
    // depends on the update's end.
    bus.unplug(programmer);
    ASSERT_EQ(hid_link().CurrentDevice, nullptr);
    download_program();
    const std::string plain = "通信错误2请检查烧写器是否连接正确！";
    const std::string text =
        GetParam().unfinished ? plain + "\n固件更新未完成！请重新插拔烧写器，再点击下载程序继续更新固件。" : plain;
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"请确认电源，USB线已经连接好!", text}));
}

INSTANTIATE_TEST_SUITE_P(
    Endings, UpdateEnding,
    ::testing::Values(UpdateEnd{"Finished", [](sim::FirmwareSim&) {}, false},
                      UpdateEnd{"EntryRefusedByTheFirmware", [](sim::FirmwareSim& f) { f.refuse_enter = true; }, false},
                      UpdateEnd{"EraseRefused",
                                [](sim::FirmwareSim& f) { f.boot_loader->erase_fault = sim::Fault::Refuse; }, true},
                      UpdateEnd{"RestartRefused",
                                [](sim::FirmwareSim& f) { f.boot_loader->restart_fault = sim::Fault::Refuse; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A programmer on the real bus: the stand-in firmware must never reach it.
class RealProgrammer : public hid::HidDevice {
public:
    // The device reports the same vendor and product ids as the programmer. Only the
    // accepts_stand_in_firmware check can keep the shipped file from it.
    uint16_t vendor_id() const override { return hid::kProgrammerVendorId; }
    uint16_t product_id() const override { return hid::kProgrammerProductId; }
    std::string product_name() const override { return "Halden"; }
    std::string serial_number() const override { return {}; }
    std::string path() const override { return "/dev/hidraw3"; }
    int input_report_length() const override { return 65; }
    int output_report_length() const override { return 65; }
    bool open() override { return true; }
    void close() override {}
    bool is_open() const override { return true; }
    // Every write is counted, so the test can require that not one frame reached this device.
    bool write(const uint8_t*, size_t) override { ++writes; return true; }
    // Reads return 0 bytes, so no answer ever comes back from this device.
    int read(uint8_t*, size_t, int) override { return 0; }
    void drain() override {}
    int writes = 0;
};

TEST_F(FirmwareUpdate, StandInFirmwareIsNeverSentToARealProgrammer) {
    auto real = std::make_shared<RealProgrammer>();
    hid_link().CurrentDevice = real;
    antosrec_update(shipped());
    EXPECT_TRUE(ws().tx_flag);
    EXPECT_EQ(real->writes, 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The single box must name the refusal, and it must show before any write.
    EXPECT_NE(boxes.shown[0].text.find("替代固件"), std::string::npos);
    EXPECT_FALSE(accepts_stand_in_firmware(*real));
    EXPECT_TRUE(accepts_stand_in_firmware(*programmer));
}

} // namespace
