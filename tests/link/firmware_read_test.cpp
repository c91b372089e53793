// What Quillon's firmware update reads and sends: a path that is no firmware
// file is refused before a byte of it is read and before the programmer is
// touched; the shipped stand-in firmware, however it is cut into records and
// ordered, goes to the simulator only.
#include "link/download_command.h"
#include "link/firmware_update.h"
#include "tests/download/download_fixture.h"
#include "tests/support/firmware_files.h"
#include "tests/support/real_looking.h"

#include <filesystem>

using namespace testing_support;

namespace {

class FirmwareNotAFile : public DeviceTest, public ::testing::WithParamInterface<firmware_files::Kind> {};

TEST_P(FirmwareNotAFile, UpdateRefusesItBeforeReadingAndBeforeTheProgrammer) {
    const firmware_files::Kind& kind = GetParam();
    const std::string path = kind.make(temp_dir());
    programmer->version = {1, 0, 20, 1, 1};
    firmware_files::ReadCounter counter;
    ASSERT_TRUE(firmware_files::returns_by_deadline([&] { antosrec_update(path); }, path)) << kind.name;
    EXPECT_EQ(counter.reads, 0);
    EXPECT_TRUE(ws().tx_flag);
    ASSERT_EQ(boxes.texts(), std::vector<std::string>{std::string("下载失败！") + kind.refusal + "：" + path});
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(firmware->boot_entries, 0);
    EXPECT_TRUE(firmware->boot_loader->frames.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, FirmwareNotAFile, ::testing::ValuesIn(firmware_files::kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// The download's road to it: the file that firmware.name names, far past the bound
// (the download reads firmware.name too, so its reads are not counted here).
class FirmwarePastTheBound : public DeviceTest {};

TEST_F(FirmwarePastTheBound, DownloadRefusesItAfterTheVersionQueryAlone) {
    constexpr const char* kName = "HaldenFW_OTP_v3.3_2026.9.1.srec";
    const std::string dir = temp_dir();
    std::string names;
    for (int i = 0; i < kFirmwareLines; ++i) names += std::string("chip\t") + kName + "\r\n";
    write_file(dir + "firmware.name", names);
    std::filesystem::create_directory(dir + "Update");
    const std::string path = firmware_files::sparse_file(dir + "Update/" + kName, (4ull << 30) + 1);
    ws().file_path = dir;
    prepare(Model::QX63P0688);
    programmer->version = {1, 0, 20, 1, 1};
    ASSERT_TRUE(firmware_files::returns_by_deadline([&] { download_program(); }));
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().text, "下载失败！固件文件过大（超过 16 MiB）：" + path);
    EXPECT_EQ(commands(), std::vector<uint8_t>{0x45});
    EXPECT_EQ(firmware->boot_entries, 0);
}

// ---- the stand-in guard --------------------------------------------------------------

// Each re-cut of every shipped stand-in.
class StandInReCut : public DeviceTest, public ::testing::WithParamInterface<firmware_files::Cut> {
protected:
    std::string re_cut_file(const std::string& shipped) {
        const firmware_files::Cut& c = GetParam();
        const std::string path = temp_dir() + "recut.srec";
        write_file(path, firmware_files::recut(read_file(shipped), c.size, c.order));
        return path;
    }
};

TEST_P(StandInReCut, IsRefusedForARealProgrammerBeforeAnyFrame) {
    const auto shipped = firmware_files::shipped_stand_ins(bin_dir());
    ASSERT_FALSE(shipped.empty());
    hid_link().CurrentDevice = std::make_shared<RealLooking>(programmer);
    programmer->version = {1, 0, 20, 1, 1};
    for (const std::string& file : shipped) {
        SCOPED_TRACE(file);
        boxes.clear();
        antosrec_update(re_cut_file(file));
        EXPECT_TRUE(ws().tx_flag);
        ASSERT_EQ(boxes.shown.size(), 1u) << ::testing::PrintToString(boxes.texts());
        EXPECT_NE(boxes.shown[0].text.find("替代固件"), std::string::npos) << boxes.shown[0].text;
        EXPECT_TRUE(commands().empty());
        EXPECT_EQ(firmware->boot_entries, 0);
        EXPECT_TRUE(firmware->boot_loader->frames.empty());
    }
}

// The same files are sound firmware files: the simulator takes each whole, its
// bytes at the addresses the shipped file gives them.
TEST_P(StandInReCut, GoesWholeToTheSimulator) {
    const auto shipped = firmware_files::shipped_stand_ins(bin_dir());
    ASSERT_FALSE(shipped.empty());
    int updates = 0;
    for (const std::string& file : shipped) {
        SCOPED_TRACE(file);
        ASSERT_EQ(hid_link().CurrentDevice, programmer);
        programmer->version = {1, 0, 20, 1, 1};
        antosrec_update(re_cut_file(file));
        ++updates;
        EXPECT_FALSE(ws().tx_flag) << ::testing::PrintToString(boxes.texts());
        EXPECT_EQ(firmware->boot_entries, updates);
        EXPECT_EQ(firmware->restarts, updates);
        EXPECT_EQ(firmware->boot_loader->bad_frames, 0);
        const firmware_files::Image image = firmware_files::image_of(read_file(file));
        ASSERT_FALSE(image.bytes.empty());
        EXPECT_EQ(image.bytes.begin()->first, sim::BootLoader::kFlashBase);
        std::vector<uint8_t> expected;
        for (const auto& [address, byte] : image.bytes) expected.push_back(byte);
        EXPECT_EQ(firmware->boot_loader->written(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cuts, StandInReCut, ::testing::ValuesIn(firmware_files::kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
