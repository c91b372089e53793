// Every save of an image or project file replaces the old file only once the new
// one is whole: a full disk or a folder that takes no new file leaves the old file
// as it was and no temporary file beside it.
#include "files/enwrt.h"
#include "files/image_files.h"
#include "files/wrt_project.h"
#include "platform/ini/savefile.h"
#include "tests/support/sim_fixture.h"
#include "tests/support/test_support.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <stdexcept>

using testing_support::read_file;
using testing_support::write_file;
namespace fs = std::filesystem;

namespace {

// One writer: saves to the path (the chosen name) and gives its message, empty
// when the save succeeded.
struct Saver {
    const char* name;
    const char* file;  // the name of the file the save writes
    std::function<std::string(const std::string& dir, msg::ScriptedMsg& boxes)> save;
};

std::string result(const FileResult& r) { return r.ok ? std::string() : r.message; }

const std::vector<Saver>& savers() {
    static const std::vector<Saver> rows = {
        {"S19", "p.S19", [](const std::string& d, msg::ScriptedMsg&) { return result(write_s19(0, 0x3FF, d + "p.S19")); }},
        {"Hex", "p.hex", [](const std::string& d, msg::ScriptedMsg&) { return result(write_hex(0, 0x3FF, d + "p.hex")); }},
        {"Bin", "p.bin", [](const std::string& d, msg::ScriptedMsg&) { return result(write_bin(0, 0x3FF, d + "p.bin")); }},
        {"EepromHex", "e.hex",
         [](const std::string& d, msg::ScriptedMsg&) { return result(write_eeprom_hex(0, 0xFF, d + "e.hex")); }},
        {"EepromBin", "e.bin",
         [](const std::string& d, msg::ScriptedMsg&) { return result(write_eeprom_bin(0, 0xFF, d + "e.bin")); }},
        {"BootHex", "b.hex",
         [](const std::string& d, msg::ScriptedMsg&) { return result(write_bootloader_hex(0, 0xFF, d + "b.hex")); }},
        {"BootBin", "b.bin",
         [](const std::string& d, msg::ScriptedMsg&) { return result(write_bootloader_bin(0, 0xFF, d + "b.bin")); }},
        {"Wrt", "p.WRT",
         [](const std::string& d, msg::ScriptedMsg&) {
             try {
                 write_wrt(ws().rom_addr_start, ws().config_pwaddr_end, d + "p.WRT");
                 return std::string();
             } catch (const std::runtime_error& e) {
                 return std::string(e.what());
             }
         }},
        {"Enwrt", "p.ENWRT",
         [](const std::string& d, msg::ScriptedMsg& boxes) {
             if (save_enwrt(d + "p")) return std::string();
             return boxes.texts().empty() ? std::string("no message") : boxes.texts().back();
         }},
    };
    return rows;
}

struct Fault {
    const char* name;
    savefile::Step step;
    int error;
    const char* message_part;
};

class SaveTest : public testing_support::StateTest,
                 public ::testing::WithParamInterface<std::tuple<Saver, Fault>> {
protected:
    void SetUp() override {
        StateTest::SetUp();
        testing_support::load_model(Model::QX63P0298);
        for (size_t i = 0; i < 0x400; ++i) ws().file_buf[i] = static_cast<uint8_t>(i * 7);
        for (size_t i = 0; i < 0x100; ++i) ws().file_eeprom_buf[i] = ws().file_bootloadrom_buf[i] = static_cast<uint8_t>(i);
        dir = testing_support::temp_dir();
    }
    void TearDown() override {
        savefile::set_fault_hook(nullptr);
        StateTest::TearDown();
    }
    std::string dir;
};

TEST_P(SaveTest, FailedSaveKeepsTheOldFile) {
    const auto& [saver, fault] = GetParam();
    const std::string file = dir + saver.file;
    write_file(file, "the old file");
    savefile::set_fault_hook([&fault](savefile::Step s) { return s == fault.step ? fault.error : 0; });
    const std::string message = saver.save(dir, boxes);
    savefile::set_fault_hook(nullptr);
    EXPECT_NE(message.find(fault.message_part), std::string::npos) << message;
    EXPECT_EQ(read_file(file), "the old file");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{saver.file});

    // Without the fault the same save replaces the file.
    EXPECT_EQ(saver.save(dir, boxes), "");
    EXPECT_NE(read_file(file), "the old file");
}

INSTANTIATE_TEST_SUITE_P(
    Writers, SaveTest,
    ::testing::Combine(::testing::ValuesIn(savers()),
                       ::testing::Values(Fault{"DiskFull", savefile::Step::Write, ENOSPC, "失败"},
                                         Fault{"ReadOnlyFolder", savefile::Step::Create, EACCES, "无法写入文件夹"})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// A save that was killed before its rename (kill -9, power loss) leaves its
// temporary file beside the target. The next save of that target removes such
// files of its own pattern; a running save's temporary file (locked), files of
// other names and other targets' temporaries stay, and the target is whole.
class StaleTemporaries : public SaveTest {};

TEST_P(StaleTemporaries, NextSaveRemovesThemAndNothingElse) {
    const Saver& saver = std::get<0>(GetParam());
    const std::string file = saver.file;
    // What the save writes into a clean folder.
    const std::string clean = testing_support::temp_dir();
    ASSERT_EQ(saver.save(clean, boxes), "");
    const std::string whole = read_file(clean + file);

    write_file(dir + file, "the old file");
    const std::vector<std::string> stale = {"." + file + ".k2x9q0w7ab.tmp", "." + file + ".0000000000.tmp"};
    for (const auto& n : stale) write_file(dir + n, "half a sa");
    const std::vector<std::string> kept = {
        "." + file + ".abc.tmp",                 // not ten characters
        "." + file + ".ABCDEFGHIJ.tmp",          // upper case: not this program's
        file + ".abcdefghij.tmp",                // no leading dot
        "." + file + ".abcdefghij.tmp.bak",      // another ending
        ".other" + file + ".abcdefghij.tmp",     // another target's
        "." + file + "x.abcdefghij.tmp",
        "notes.txt",
    };
    for (const auto& n : kept) write_file(dir + n, "keep");
    // A folder and a link of the pattern are no temporaries of a save.
    const std::string folder = "." + file + ".folder0000.tmp";
    fs::create_directory(dir + folder);
    const std::string link = "." + file + ".link000000.tmp";
    fs::create_symlink(dir + "notes.txt", dir + link);
    // A save still running holds its temporary file.
    const std::string running = "." + file + ".running000.tmp";
    write_file(dir + running, "being written");
    int held = ::open((dir + running).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    EXPECT_EQ(saver.save(dir, boxes), "");
    ::close(held);

    EXPECT_EQ(read_file(dir + file), whole);
    for (const auto& n : stale) EXPECT_FALSE(fs::exists(dir + n)) << n;
    for (const auto& n : kept) EXPECT_EQ(read_file(dir + n), "keep") << n;
    EXPECT_TRUE(fs::is_directory(dir + folder));
    EXPECT_TRUE(fs::is_symlink(dir + link));
    EXPECT_EQ(read_file(dir + running), "being written");
}

INSTANTIATE_TEST_SUITE_P(Writers, StaleTemporaries,
                         ::testing::Combine(::testing::ValuesIn(savers()),
                                            ::testing::Values(Fault{"", savefile::Step::Write, 0, ""})),
                         [](const auto& info) { return std::string(std::get<0>(info.param).name); });

} // namespace
