// Whole-file reads and saves: a failed save leaves the old file and no temporary
// file behind, whatever step failed.
#include "platform/ini/savefile.h"
#include "tests/support/test_support.h"

#include <cerrno>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using testing_support::read_file;
using testing_support::write_file;
namespace fs = std::filesystem;

namespace {

// The names in a folder.
std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SaveFileTest : public ::testing::Test {
protected:
    void TearDown() override { savefile::set_fault_hook(nullptr); }
    std::string dir = testing_support::temp_dir();
    std::string path = dir + "target.bin";
};

TEST_F(SaveFileTest, ReplacesWholeAndKeepsThePermissionBits) {
    write_file(path, "old content that is longer");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    savefile::write(path, "new");
    EXPECT_EQ(read_file(path), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"target.bin"});
}

struct FaultCase {
    const char* name;
    savefile::Step step;
    int error;
    bool folder;  // the message names the folder, not the file
};
class SaveFaultTest : public SaveFileTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SaveFaultTest, FailedStepLeavesTheOldFileAndNoTemporary) {
    const FaultCase& c = GetParam();
    write_file(path, "precious");
    savefile::set_fault_hook([&c](savefile::Step s) { return s == c.step ? c.error : 0; });
    try {
        savefile::write(path, std::string(100000, 'x'));
        FAIL() << "no error";
    } catch (const savefile::SaveError& e) {
        const std::string folder = dir.substr(0, dir.size() - 1);
        EXPECT_EQ(std::string(e.what()), c.folder ? "Unable to write to folder " + folder : "Unable to write to " + path);
        EXPECT_EQ(e.error(), c.error);
    }
    EXPECT_EQ(read_file(path), "precious");
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"target.bin"});
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveFaultTest,
                         ::testing::Values(FaultCase{"ReadOnlyFolder", savefile::Step::Create, EACCES, true},
                                           FaultCase{"ReadOnlyFileSystem", savefile::Step::Create, EROFS, true},
                                           FaultCase{"DiskFull", savefile::Step::Write, ENOSPC, false},
                                           FaultCase{"FlushFails", savefile::Step::Sync, EIO, false},
                                           FaultCase{"RenameRefused", savefile::Step::Rename, EACCES, true},
                                           FaultCase{"RenameFails", savefile::Step::Rename, EIO, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file-size limit makes the write fail with a message; the program goes on and
// no temporary file is left.
TEST_F(SaveFileTest, FileSizeLimitIsAnErrorNotASignal) {
    write_file(path, "precious");
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool failed = false;
    try {
        savefile::write(path, std::string(20000, 'x'));
    } catch (const savefile::SaveError& e) {
        failed = true;
        EXPECT_EQ(e.error(), EFBIG);
    }
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
    EXPECT_TRUE(failed);
    EXPECT_EQ(read_file(path), "precious");
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"target.bin"});
}

TEST_F(SaveFileTest, ReadOnlyFileIsNotReplaced) {
    write_file(path, "precious");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_THROW(savefile::write(path, "new"), savefile::SaveError);
    EXPECT_EQ(read_file(path), "precious");
}

// A symbolic link at the path is written through: the link stays a link and the
// file it names gets the new content.
TEST_F(SaveFileTest, SymlinkIsWrittenThrough) {
    const std::string real_dir = testing_support::temp_dir();
    const std::string real = real_dir + "real.ini";
    write_file(real, "old");
    ASSERT_EQ(::symlink(real.c_str(), path.c_str()), 0);
    savefile::write(path, "new");
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(read_file(real), "new");
    EXPECT_EQ(names_in(real_dir), std::vector<std::string>{"real.ini"});
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"target.bin"});
}

// A link planted at the old predictable temporary name leads nowhere now.
TEST_F(SaveFileTest, PlantedLinkIsNotFollowed) {
    const std::string victim = testing_support::temp_dir() + "victim";
    write_file(victim, "victim");
    ASSERT_EQ(::symlink(victim.c_str(), (path + ".tmp" + std::to_string(::getpid())).c_str()), 0);
    savefile::write(path, "new");
    EXPECT_EQ(read_file(path), "new");
    EXPECT_EQ(read_file(victim), "victim");
}

TEST_F(SaveFileTest, ReadTakesRegularFilesWholeOnly) {
    EXPECT_EQ(savefile::read(path).status, savefile::ReadStatus::Missing);
    write_file(path, "abc");
    auto r = savefile::read(path);
    EXPECT_EQ(r.status, savefile::ReadStatus::Ok);
    EXPECT_EQ(r.data, "abc");
    EXPECT_EQ(savefile::read(path, 2).status, savefile::ReadStatus::TooLarge);
    EXPECT_EQ(savefile::read(dir).status, savefile::ReadStatus::NotAFile);
    const std::string fifo = dir + "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(savefile::read(fifo).status, savefile::ReadStatus::NotAFile);  // and does not wait for a writer
    int calls = 0;
    savefile::set_fault_hook([&calls](savefile::Step s) { return s == savefile::Step::Read && ++calls == 2 ? EIO : 0; });
    write_file(path, std::string(200000, 'y'));
    r = savefile::read(path);
    EXPECT_EQ(r.status, savefile::ReadStatus::Failed);
    EXPECT_TRUE(r.data.empty());  // never a part of the file
}

// The clean-up after a save removes exactly the names of its own temporary files,
// "." + the target's name + "." + ten lower-case letters or digits + ".tmp", and
// nothing a user may keep beside the file under a name that is close to it.
TEST_F(SaveFileTest, CleanUpTakesOnlyTheExactTemporaryPattern) {
    const std::string file = "Udate_CM.ini";
    const std::string target = dir + file;
    struct Name {
        std::string name;
        bool removed;
    };
    const Name names[] = {
        {"." + file + ".k2x9q0w7ab.tmp", true},
        {"." + file + ".0123456789.tmp", true},
        {"." + file + ".abcdefghi.tmp", false},             // nine characters
        {"." + file + ".abcdefghijk.tmp", false},           // eleven characters
        {"." + file + ".backup20240101.tmp", false},        // a user's own longer name
        {"." + file + "..tmp", false},
        {"." + file + ".abcde_ghij.tmp", false},            // a character outside the set
        {"." + file + ".abcdeFghij.tmp", false},
        {"." + file + ".abcdefghij.TMP", false},
        {"." + file + ".abcdefghij.tmp~", false},
        {"." + file + ".abcdefghij", false},
        {file + ".abcdefghij.tmp", false},                  // no leading dot
        {".." + file + ".abcdefghij.tmp", false},
        {".udate_cm.ini.abcdefghij.tmp", false},            // another name, by case
        {"." + file + ".abcdefghij.tmp.tmp", false},
    };
    write_file(target, "old");
    for (const Name& n : names) write_file(dir + n.name, "kept by the user");
    savefile::write(target, "new");
    EXPECT_EQ(read_file(target), "new");
    for (const Name& n : names) EXPECT_EQ(fs::exists(dir + n.name), !n.removed) << n.name;
    for (const Name& n : names)
        if (!n.removed) { EXPECT_EQ(read_file(dir + n.name), "kept by the user") << n.name; }
}

// A save in progress holds its own temporary file against the clean-up of another
// save of the same file that ends meanwhile, at every step up to its rename: the
// first save still puts its whole content in place and nothing is left over.
class SaveInProgress : public SaveFileTest, public ::testing::WithParamInterface<savefile::Step> {};

TEST_P(SaveInProgress, KeepsItsTemporaryAgainstAnotherSavesCleanUp) {
    const savefile::Step at = GetParam();
    write_file(path, "old");
    bool other_ran = false;
    std::vector<std::string> during;
    savefile::set_fault_hook([&](savefile::Step s) {
        if (s == at && !other_ran) {
            other_ran = true;
            during = names_in(dir);
            savefile::write(path, "the other save");  // ends, and cleans up, while the first is open
        }
        return 0;
    });
    EXPECT_NO_THROW(savefile::write(path, "the first save"));
    savefile::set_fault_hook(nullptr);
    ASSERT_TRUE(other_ran);
    ASSERT_EQ(during.size(), 2u);  // the file and the first save's temporary
    EXPECT_EQ(read_file(path), "the first save");
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"target.bin"});
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveInProgress,
                         ::testing::Values(savefile::Step::Write, savefile::Step::Sync, savefile::Step::Rename),
                         [](const auto& info) {
                             switch (info.param) {
                             case savefile::Step::Write: return std::string("Write");
                             case savefile::Step::Sync: return std::string("Sync");
                             default: return std::string("Rename");
                             }
                         });

} // namespace
