// What Quillon's firmware update reads and sends: a path that is no firmware
// file is refused before a byte of it is read and before the programmer is
// touched; the shipped stand-in firmware, however it is cut into records and
// ordered, goes to the simulator only.
#include "link/download_command.h"
#include "link/firmware_update.h"
#include "tests/download/download_fixture.h"
#include "tests/support/firmware_files.h"
#include "tests/support/real_looking.h"
#include "sim/bootloader_hid.h"

#include <sys/stat.h>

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

// ---- what stands where the model's firmware file is looked for ----------------------

// What stands in Update/ under the name that firmware.name gives the model.
struct AtTheFirmwarePath {
    const char* name;
    void (*make)(const std::string& path);
    const char* refusal;  // the firmware reader's, before "：" and the path; nullptr: the file is missing
};
void PrintTo(const AtTheFirmwarePath& c, std::ostream* os) { *os << c.name; }

const AtTheFirmwarePath kAtTheFirmwarePath[] = {
    {"NamedPipeWithoutWriter", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     "固件文件不是普通文件（是命名管道）"},
    {"LinkToDevZero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
     "固件文件不是普通文件（是设备）"},
    {"Folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "固件文件不是普通文件（是文件夹）"},
    // Nothing the reader could be shown: the file is missing.
    {"Nothing", [](const std::string&) {}, nullptr},
    {"LinkToNothing", [](const std::string& p) { std::filesystem::create_symlink(p + ".gone", p); }, nullptr},
};

class FirmwarePathHolds : public DeviceTest, public ::testing::WithParamInterface<AtTheFirmwarePath> {
protected:
    static constexpr const char* kName = "HaldenFW_OTP_v3.3_2026.9.1.srec";
    // A program folder whose Update/ holds what the case makes under the model's
    // firmware file name; the path.
    std::string arrange() {
        const std::string dir = temp_dir();
        std::string names;
        for (int i = 0; i < kFirmwareLines; ++i) names += std::string("chip\t") + kName + "\r\n";
        write_file(dir + "firmware.name", names);
        std::filesystem::create_directory(dir + "Update");
        const std::string path = dir + "Update/" + kName;
        GetParam().make(path);
        ws().file_path = dir;
        prepare(Model::QX63P0688);
        return path;
    }
};

// A programmer on other firmware: the update's file is looked at after the
// version query. Whatever is no firmware file is refused by the reader, naming
// kind and path; only a missing file is called missing.
TEST_P(FirmwarePathHolds, DownloadShowsTheReadersRefusalBeforeTheUpdate) {
    const std::string path = arrange();
    programmer->version = {1, 0, 20, 1, 1};
    ASSERT_TRUE(firmware_files::returns_by_deadline([&] { download_program(); }, path));
    ASSERT_FALSE(boxes.shown.empty());
    const std::string expected = GetParam().refusal ? std::string("下载失败！") + GetParam().refusal + "：" + path
                                                    : std::string("下载失败！固件更新时，固件文件未找到！");
    EXPECT_EQ(boxes.shown.back().text, expected);
    EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Error);
    EXPECT_EQ(commands(), std::vector<uint8_t>{0x45});
    EXPECT_EQ(firmware->boot_entries, 0);
    EXPECT_TRUE(firmware->boot_loader->frames.empty());
}

// The programmer waits in its boot loader (an update cut off before): the
// update's file is looked at before the erase, with the same answer.
TEST_P(FirmwarePathHolds, ResumeShowsTheReadersRefusalBeforeTheErase) {
    const std::string path = arrange();
    programmer->set_mode(std::make_shared<sim::BootLoaderMode>(firmware->boot_loader, &bus));
    ASSERT_TRUE(firmware_files::returns_by_deadline([&] { download_program(); }, path));
    const std::string stuck = "烧写器停留在BootLoader中，";
    const std::vector<std::string> expected =
        GetParam().refusal
            ? std::vector<std::string>{"请确认电源，USB线已经连接好!", std::string("下载失败！") + GetParam().refusal + "：" + path,
                                       stuck + "固件更新未完成！\n请重新插拔烧写器后再次下载，或用Fwpatch将固件文件写入烧写器：\n" + path}
            : std::vector<std::string>{"请确认电源，USB线已经连接好!",
                                       "下载失败！" + stuck + "固件文件未找到：\n" + path +
                                           "\n请将该固件文件放入Update文件夹后重新下载，或用Fwpatch将该固件文件写入烧写器。"};
    EXPECT_EQ(boxes.texts(), expected);
    EXPECT_EQ(firmware->boot_loader->frames.size(), 1u);  // the version query alone
    EXPECT_EQ(firmware->boot_loader->erase_count, 0);
    EXPECT_EQ(firmware->boot_loader->write_count, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FirmwarePathHolds, ::testing::ValuesIn(kAtTheFirmwarePath),
                         [](const auto& info) { return std::string(info.param.name); });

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
