// A firmware file that the programmer's boot loader would refuse part-way is
// refused by the download before the programmer is touched: no switch into the
// boot loader, no erase, the old firmware kept.
#include "link/download_command.h"
#include "link/firmware_update.h"
#include "sim/bootloader_hid.h"
#include "tests/download/download_fixture.h"

#include <filesystem>

using namespace testing_support;

namespace {

constexpr const char* kFirmwareName = "HaldenFW_OTP_v3.3_2026.9.1.srec";

class FirmwareFileRefused : public DeviceTest {
protected:
    // A program folder whose Update folder holds `text` under the name that
    // firmware.name gives every model; returns the firmware file's path.
    std::string folder_with_firmware(const std::string& text) {
        const std::string dir = temp_dir();
        std::string names;
        for (int i = 0; i < kFirmwareLines; ++i) names += std::string("chip\t") + kFirmwareName + "\r\n";
        write_file(dir + "firmware.name", names);
        std::filesystem::create_directory(dir + "Update");
        write_file(dir + "Update/" + kFirmwareName, text);
        ws().file_path = dir;
        return dir + "Update/" + kFirmwareName;
    }

    // The shipped OTP firmware with `line` put in place of its line `at` (1-based).
    static std::string shipped_with(int at, const std::string& line) {
        const std::string shipped = read_file(bin_dir() + "Update/HaldenFW_OTP_v3.2_2026.5.18.srec");
        size_t pos = 0;
        for (int i = 1; i < at; ++i) pos = shipped.find('\n', pos) + 1;
        return shipped.substr(0, pos) + line + shipped.substr(shipped.find('\n', pos) + 1);
    }
};

// The folder and the file as the cases below make them, with a sound line 12.
TEST_F(FirmwareFileRefused, SoundFileReachesTheBootLoader) {
    prepare(Model::QX63P0688);
    programmer->version = {1, 0, 20, 1, 1};
    folder_with_firmware(shipped_with(12, s3_record(0x080040A0, 16, 0x11)));
    download_program();
    EXPECT_EQ(firmware->boot_entries, 1);
    EXPECT_EQ(firmware->boot_loader->erase_count, 1);
    EXPECT_EQ(firmware->boot_loader->bad_frames, 0);
    EXPECT_EQ(firmware->restarts, 1);
    EXPECT_EQ(programmer->version, (std::array<uint8_t, 5>{3, 2, 26, 5, 18}));
}

// Each file would stop the update after the erase, at line 12 (S0 is line 1, the
// sound line 12 is the record at 0x080040A0).
TEST_F(FirmwareFileRefused, FileTheBootLoaderWouldRefuseLeavesTheProgrammerAlone) {
    struct Case {
        const char* what;
        std::string line;
        const char* fault;
    };
    const Case cases[] = {
        // An empty record where the data do not go on: a write frame without data.
        {"empty record at a gap", s3_record(0x08005000, 0), "数据记录没有数据"},
        {"empty record going on", s3_record(0x080040A0, 0), "数据记录没有数据"},
        {"more than one write frame carries", s3_record(0x080040A0, 49), "数据记录超过 48 个数据字节"},
        {"flash written twice", s3_record(0x08004000, 16), "数据与前面的数据记录重叠"},
        {"past the top of the address space", s3_record(0xFFFFFFF8, 16), "地址或长度超出范围"},
    };
    prepare(Model::QX63P0688);
    programmer->version = {1, 0, 20, 1, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        programmer->frames.clear();
        const std::string path = folder_with_firmware(shipped_with(12, c.line));
        download_program();
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.back().text, std::string("下载失败！固件文件第 12 行") + c.fault + "：" + path);
        EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Error);
        EXPECT_EQ(commands(), std::vector<uint8_t>{0x45});  // the version query, nothing after it
        EXPECT_EQ(firmware->boot_entries, 0);
        EXPECT_TRUE(firmware->boot_loader->frames.empty());
        EXPECT_EQ(firmware->boot_loader->erase_count, 0);
        EXPECT_EQ(programmer->version, (std::array<uint8_t, 5>{1, 0, 20, 1, 1}));
    }
}

// The shipped OTP firmware cut at a line end after its first `lines` lines: each
// line sound, the end record gone, as a copy broken off part-way leaves it.
std::string shipped_cut_after(int lines) {
    const std::string shipped = read_file(bin_dir() + "Update/HaldenFW_OTP_v3.2_2026.5.18.srec");
    size_t end = 0;
    for (int i = 0; i < lines; ++i) end = shipped.find('\n', end) + 1;
    return shipped.substr(0, end);
}

// Half a firmware is no firmware: refused, naming the file, after the version
// query alone; the programmer keeps the firmware it runs.
TEST_F(FirmwareFileRefused, CutFileLeavesTheProgrammerAlone) {
    prepare(Model::QX63P0688);
    programmer->version = {1, 0, 20, 1, 1};
    const std::string path = folder_with_firmware(shipped_cut_after(25));
    download_program();
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().text, std::string("下载失败！固件") + kNoEndRecordFault + "：" + path);
    EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Error);
    EXPECT_EQ(commands(), std::vector<uint8_t>{0x45});
    EXPECT_EQ(firmware->boot_entries, 0);
    EXPECT_TRUE(firmware->boot_loader->frames.empty());
    EXPECT_EQ(firmware->restarts, 0);
    EXPECT_EQ(programmer->version, (std::array<uint8_t, 5>{1, 0, 20, 1, 1}));
}

// The same file when the download finds the programmer waiting in its boot
// loader: refused before the erase, and the way out is named.
TEST_F(FirmwareFileRefused, CutFileIsRefusedBeforeTheResumedErase) {
    prepare(Model::QX63P0688);
    const std::string path = folder_with_firmware(shipped_cut_after(25));
    programmer->set_mode(std::make_shared<sim::BootLoaderMode>(firmware->boot_loader, &bus));
    download_program();
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{
                                 "请确认电源，USB线已经连接好!",
                                 std::string("下载失败！固件") + kNoEndRecordFault + "：" + path,
                                 "烧写器停留在BootLoader中，固件更新未完成！\n请重新插拔烧写器后再次下载，"
                                 "或用Fwpatch将固件文件写入烧写器：\n" + path}));
    EXPECT_EQ(firmware->boot_loader->frames.size(), 1u);  // the version query alone
    EXPECT_EQ(firmware->boot_loader->erase_count, 0);
    EXPECT_EQ(firmware->boot_loader->write_count, 0);
    EXPECT_EQ(firmware->restarts, 0);
}

// Going on with an update cut off in the boot loader: the file is checked before the erase.
TEST_F(FirmwareFileRefused, ResumedUpdateChecksTheFileBeforeTheErase) {
    const std::string path = folder_with_firmware(shipped_with(12, s3_record(0x08005000, 0)));
    antosrec_resume(path);
    EXPECT_TRUE(ws().tx_flag);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"下载失败！固件文件第 12 行数据记录没有数据：" + path});
    EXPECT_TRUE(firmware->boot_loader->frames.empty());
}

} // namespace
