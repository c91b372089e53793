/*
 * Exercises the INI reader and writer as seen through its files on disk. Names match without case,
 * values are trimmed, and a write either replaces its key in place or appends it to its section,
 * or to a new section at the end, with CR LF line breaks. Read and create faults are injected
 * through savefile's fault hook; they surface as ini::ReadError or std::runtime_error, with
 * messages naming the file or its folder, and the file is left as it was. A grouped
 * ini::IniFile::Update keeps its writes in memory until commit.
 */
#include "platform/gbk/gbk.h"
#include "platform/ini/ini.h"
#include "platform/ini/savefile.h"
#include "tests/support/test_support.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

using testing_support::read_file;
using testing_support::write_file;

namespace {

class IniTest : public ::testing::Test {
protected:
    // The hook is cleared here as well as inside the tests, so a test that stops early on a failed
    // assertion leaves no fault behind for the next test.
    void TearDown() override { savefile::set_fault_hook(nullptr); }
    std::string path = testing_support::temp_dir() + "t.ini";
};

// With no file on disk, every read falls back: ReadString returns its default, Find returns
// nothing, and ReadBool returns its default of true.
TEST_F(IniTest, MissingFileReadsAsEmpty) {
    ini::IniFile f(path);
    EXPECT_EQ(f.ReadString("CHIP", "CHIP_NAME", "READ ERROR"), "READ ERROR");
    EXPECT_FALSE(f.Find("CHIP", "CHIP_NAME"));
    EXPECT_TRUE(f.ReadBool("IRC", "fae", true));
}

// Worked case: "  chip_name =  VK62P83  " under [Chip] matches CHIP/CHIP_NAME and reads as
// "VK62P83". The key of the same name under [other] still reads as "x", so a lookup never leaks
// across sections.
TEST_F(IniTest, NamesMatchWithoutCaseAndValuesAreTrimmed) {
    write_file(path, "[Chip]\r\n  chip_name =  VK62P83  \r\n[other]\r\nCHIP_NAME=x\r\n");
    ini::IniFile f(path);
    EXPECT_EQ(f.ReadString("CHIP", "CHIP_NAME", "d"), "VK62P83");
    EXPECT_EQ(f.ReadString("chip", "Chip_Name", "d"), "VK62P83");
    EXPECT_EQ(f.ReadString("CHIP", "MISSING", "d"), "d");
    EXPECT_EQ(*f.Find("other", "chip_name"), "x");
}

// Stray carriage returns at the end of a line (before its CR LF, or between
// trailing blanks) are no part of the value or the name: the key reads the same
// before and after a write of another key, and after a write of its own value.
TEST_F(IniTest, StrayCarriageReturnsAtALineEndReadTheSameEveryTime) {
    // Each line is checked three times: after loading, after a write to another key has rewritten
    // the file, and after the key's own value is written back. CrAfterTheName shows that a CR
    // before '=' is dropped from the name as well.
    const struct {
        const char* name;
        std::string line;
    } cases[] = {
        {"CrCrLf", "SEC=1\r\r\n"},
        {"ManyCrs", "SEC=1\r\r\r\r\n"},
        {"CrsAndBlanks", "SEC=1 \r \r\n"},
        {"CrAfterTheName", "SEC\r=1\r\r\n"},
        {"LastLineWithoutLineFeed", "SEC=1\r\r"},
        {"LineFeedAlone", "SEC=1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(path, "[OPTION_X]\r\n" + c.line);
        ini::IniFile f(path);
        EXPECT_EQ(f.ReadString("OPTION_X", "SEC", "d"), "1");
        f.WriteString("OPTION_X", "WDT", "ON");
        EXPECT_EQ(f.ReadString("OPTION_X", "SEC", "d"), "1");
        f.WriteString("OPTION_X", "SEC", f.ReadString("OPTION_X", "SEC", "d"));
        EXPECT_EQ(f.ReadString("OPTION_X", "SEC", "d"), "1");
        EXPECT_EQ(f.ReadString("OPTION_X", "WDT", "d"), "ON");
    }
    // A CR inside a value is the value's own.
    write_file(path, "[A]\r\nk=1\r2\r\r\n");
    ini::IniFile f(path);
    EXPECT_EQ(f.ReadString("A", "k", "d"), "1\r2");
}

// Trace: "a"/"K2" finds k2 in [A] and rewrites that line with the name as written, "K2=two". k3
// goes after the last key of [A], ahead of the blank line, and the new section C is added at the
// end of the file. An empty value is written as "n=" and reads back as "", not as the default.
TEST_F(IniTest, WritesReplaceInPlaceAndAppendToTheirSection) {
    write_file(path, "[A]\r\nk1=1\r\nk2=2\r\n\r\n[B]\r\nk=b\r\n");
    ini::IniFile f(path);
    f.WriteString("a", "K2", "two");
    f.WriteString("A", "k3", "3");
    f.WriteString("C", "n", "");
    EXPECT_EQ(read_file(path), "[A]\r\nk1=1\r\nK2=two\r\nk3=3\r\n\r\n[B]\r\nk=b\r\n[C]\r\nn=\r\n");
    EXPECT_EQ(f.ReadString("C", "n", "d"), "");  // present but empty is not missing
}

// The first write creates the file; sections then appear in the order they were first written, and
// keys in the order they were written within each section.
TEST_F(IniTest, NewFileIsLaidOutInWritingOrder) {
    ini::IniFile f(path);
    f.WriteString("CHIP", "CHIP_NAME", "X");
    f.WriteString("OPTION_X", "WDT", "ON");
    f.WriteString("OPTION_X", "XT", "RC");
    EXPECT_EQ(read_file(path), "[CHIP]\r\nCHIP_NAME=X\r\n[OPTION_X]\r\nWDT=ON\r\nXT=RC\r\n");
}

// A last line without its line feed (nothing after the text, or a lone CR) gets a
// whole line break before what the write adds.
struct LastLineCase {
    const char* before;
    const char* section;
    const char* after;
};
class IniLastLineTest : public IniTest, public ::testing::WithParamInterface<LastLineCase> {};

// Besides the file's exact text, this checks that the old k=v still reads back. In the first row,
// "[A]\nk=v" keeps its LF-only first line; only the unfinished last line gains CR LF before x=1.
TEST_P(IniLastLineTest, WriteAfterAnUnfinishedLastLine) {
    write_file(path, GetParam().before);
    ini::IniFile f(path);
    f.WriteString(GetParam().section, "x", "1");
    EXPECT_EQ(read_file(path), GetParam().after);
    EXPECT_EQ(f.ReadString("A", "k", ""), "v");
    EXPECT_EQ(f.ReadString(GetParam().section, "x", ""), "1");
}

INSTANTIATE_TEST_SUITE_P(Ends, IniLastLineTest,
                         ::testing::Values(LastLineCase{"[A]\nk=v", "A", "[A]\nk=v\r\nx=1\r\n"},
                                           LastLineCase{"[A]\r\nk=v\r", "A", "[A]\r\nk=v\r\nx=1\r\n"},
                                           LastLineCase{"[A]\r\nk=v\r", "B", "[A]\r\nk=v\r\n[B]\r\nx=1\r\n"},
                                           LastLineCase{"[A]\r\nk=v", "B", "[A]\r\nk=v\r\n[B]\r\nx=1\r\n"}));

// A file that cannot be read whole is an error for reads and writes alike, and a
// write never replaces it with what was read of it.
TEST_F(IniTest, ReadErrorIsAnErrorAndNothingIsWritten) {
    std::string text;
    // 3000 sections make the file large enough to need more than one Read step, so the hook's
    // failure on the second step lands partway through the file.
    for (int i = 0; i < 3000; ++i) text += "[S" + std::to_string(i) + "]\r\nkey=value " + std::to_string(i) + "\r\n";
    write_file(path, text);
    int reads = 0;
    // The hook returns EIO on the second Read step and 0 on every other step. reads is reset
    // before each attempt so that each one faults again.
    savefile::set_fault_hook([&reads](savefile::Step s) { return s == savefile::Step::Read && ++reads == 2 ? EIO : 0; });
    ini::IniFile f(path);
    EXPECT_THROW(f.WriteString("S0", "key", "new"), ini::ReadError);
    reads = 0;
    try {
        (void)f.ReadString("S2999", "key", "");
        FAIL() << "no error";
    } catch (const ini::ReadError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to read " + path);
    }
    reads = 0;
    // Constructing an Update also reads the file, so it throws as well.
    EXPECT_THROW(ini::IniFile::Update update(f), ini::ReadError);
    savefile::set_fault_hook(nullptr);
    // Once the hook is cleared, the text is byte for byte what was written, so none of the three
    // failed attempts saved a partial read.
    EXPECT_EQ(read_file(path), text);
    f.WriteString("S0", "key", "new");  // the group above left nothing open
    EXPECT_EQ(f.ReadString("S2999", "key", ""), "value 2999");
    EXPECT_EQ(f.ReadString("S0", "key", ""), "new");
}

TEST_F(IniTest, FolderAtThePathIsAReadError) {
    // The odd file name is kept as it stands; only the fact that a directory sits at the path
    // matters.
    const std::string folder = testing_support::temp_dir() + "Udate_CM.ini";
    std::filesystem::create_directory(folder);
    // Both the read and the write throw ReadError, and the directory is left in place.
    ini::IniFile f(folder);
    EXPECT_THROW((void)f.Find("A", "k"), ini::ReadError);
    EXPECT_THROW(f.WriteString("A", "k", "1"), ini::ReadError);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(IniTest, GbkTextRoundTrip) {
    ini::IniFile f(path);
    f.WriteString("芯片_甲", "名称", "配置 芯片");
    EXPECT_EQ(f.ReadString("芯片_甲", "名称", ""), "配置 芯片");
    // The API takes and returns UTF-8, while the file holds the same text converted with
    // gbk::from_utf8.
    EXPECT_EQ(read_file(path), gbk::from_utf8("[芯片_甲]\r\n名称=配置 芯片\r\n"));
}

TEST_F(IniTest, ReadOnlyFileRaisesAndStaysIntact) {
    const std::string before = "[A]\r\nk=1\r\n";
    write_file(path, before);
    // The file becomes read-only; the write must fail with "Unable to write to <path>" and leave
    // the text unchanged.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ini::IniFile f(path);
    try {
        f.WriteString("A", "k", "2");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
    EXPECT_EQ(read_file(path), before);
}

TEST_F(IniTest, UnwritableFolderRaises) {
    const std::string bad = testing_support::temp_dir() + "no/such/folder/t.ini";
    ini::IniFile f(bad);
    // Only the exception type is checked here, not the message.
    EXPECT_THROW(f.WriteString("A", "k", "1"), std::runtime_error);
}

// A writable file in a folder that takes no new file: the message names the folder.
TEST_F(IniTest, ReadOnlyFolderIsNamed) {
    write_file(path, "[A]\r\nk=1\r\n");
    // The file itself stays writable; only the Create step fails. The message names the path cut
    // at its last '/', so "dir/t.ini" gives "dir".
    savefile::set_fault_hook([](savefile::Step s) { return s == savefile::Step::Create ? EACCES : 0; });
    ini::IniFile f(path);
    try {
        f.WriteString("A", "k", "2");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to folder " + path.substr(0, path.rfind('/')));
    }
    savefile::set_fault_hook(nullptr);
    EXPECT_EQ(read_file(path), "[A]\r\nk=1\r\n");
}

// text is what follows "fae=" in the file; want is what ReadBool must return.
struct BoolCase {
    const char* text;
    bool want;
};
class IniBoolTest : public IniTest, public ::testing::WithParamInterface<BoolCase> {};

// The default passed is true, so only text that reads whole as integer zero ("0", "00", "-0",
// "$0", "0x00", "x0") gives false. "0x", "0 0", "no", an empty value and a number too large for 32
// bits all give true.
TEST_P(IniBoolTest, ReadsAsIntegerZero) {
    write_file(path, std::string("[IRC]\r\nfae=") + GetParam().text + "\r\n");
    EXPECT_EQ(ini::IniFile(path).ReadBool("IRC", "fae", true), GetParam().want) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, IniBoolTest,
                         ::testing::Values(BoolCase{"0", false}, BoolCase{"00", false}, BoolCase{"-0", false},
                                           BoolCase{"$0", false}, BoolCase{"0x00", false}, BoolCase{"x0", false},
                                           BoolCase{"1", true}, BoolCase{"", true}, BoolCase{"no", true},
                                           BoolCase{"0x", true}, BoolCase{"99999999999", true},
                                           BoolCase{"0 0", true}));

} // namespace

// A grouped save reads its own pending writes, replaces the file once, and a
// cancelled one leaves the file as it was.
TEST(IniUpdate, GroupedWritesCommitOnceOrNotAtAll) {
    // The write before the group reaches disk at once, which is why the fresh IniFile inside the
    // group still reads "1".
    const std::string path = testing_support::temp_dir() + "grouped.ini";
    ini::IniFile f(path);
    f.WriteString("A", "k", "1");
    {
        // Within the group, f reads its own pending "2" through case-blind names. Only commit
        // saves the file, and both keys appear on disk together.
        ini::IniFile::Update update(f);
        f.WriteString("A", "k", "2");
        f.WriteString("B", "n", "x");
        EXPECT_EQ(f.ReadString("a", "K", ""), "2");
        EXPECT_EQ(ini::IniFile(path).ReadString("A", "k", ""), "1");  // not on disk yet
        update.commit();
    }
    EXPECT_EQ(ini::IniFile(path).ReadString("A", "k", ""), "2");
    EXPECT_EQ(ini::IniFile(path).ReadString("B", "n", ""), "x");
    {
        // No commit before the end of scope discards the group's write, so the file keeps "2".
        ini::IniFile::Update update(f);
        f.WriteString("A", "k", "3");
    }
    EXPECT_EQ(ini::IniFile(path).ReadString("A", "k", ""), "2");
}
