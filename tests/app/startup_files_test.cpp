// The text files that start-up reads beside the program (device.name, About.txt)
// are read within bounds: an oversized file is refused unread, an overlong line
// and a chip name with a control character are refused, each with a message that
// names the file.
#include "core/working_state.h"
#include "core/startup_files.h"
#include "platform/msg/msg.h"
#include "tests/support/test_support.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

using testing_support::read_file;
using testing_support::write_file;

// A file of the given size that holds no data blocks (as `truncate -s` makes it).
void sparse(const std::string& path, uintmax_t size) {
    std::ofstream(path, std::ios::binary).close();
    fs::resize_file(path, size);
}

// The shipped chip list with line `line` (from 1) replaced by text.
std::string names_with(int line, const std::string& text) {
    const std::string shipped = read_file(testing_support::bin_dir() + "device.name");
    std::string out;
    size_t pos = 0;
    for (int n = 1; pos < shipped.size(); ++n) {
        size_t nl = shipped.find('\n', pos);
        if (nl == std::string::npos) nl = shipped.size() - 1;
        std::string l = shipped.substr(pos, nl + 1 - pos);
        out += n == line ? text + "\r\n" : l;
        pos = nl + 1;
    }
    return out;
}

struct NamesCase {
    const char* what;
    std::string content;     // "" with sparse_size for a sparse file
    uintmax_t sparse_size;
    std::string message;     // the whole message, with <path> for the file's path
};

class DeviceNameBounds : public testing_support::StateTest, public ::testing::WithParamInterface<NamesCase> {};

TEST_P(DeviceNameBounds, RefusedWithAMessageNamingTheFile) {
    const NamesCase& c = GetParam();
    const std::string path = testing_support::temp_dir() + "device.name";
    if (c.sparse_size)
        sparse(path, c.sparse_size);
    else
        write_file(path, c.content);
    reset_working_state();
    std::string err;
    EXPECT_FALSE(load_device_names(path, err)) << c.what;
    std::string want = c.message;
    if (size_t at = want.find("<path>"); at != std::string::npos) want.replace(at, 6, path);
    EXPECT_EQ(err, want) << c.what;
    EXPECT_EQ(slot(Model::VK62P83), "") << c.what;  // no slot filled
}

INSTANTIATE_TEST_SUITE_P(
    Files, DeviceNameBounds,
    ::testing::Values(
        NamesCase{"2 GiB", "", uintmax_t{2} << 30, "芯片列表文件 device.name 过大（超过 1 MiB），不是程序的数据文件：<path>"},
        NamesCase{"4 GiB and a byte", "", (uintmax_t{4} << 30) + 1,
                  "芯片列表文件 device.name 过大（超过 1 MiB），不是程序的数据文件：<path>"},
        NamesCase{"one byte over 1 MiB", "", (uintmax_t{1} << 20) + 1,
                  "芯片列表文件 device.name 过大（超过 1 MiB），不是程序的数据文件：<path>"},
        NamesCase{"a long first line", std::string(256, 'Q') + "\r\n", 0,
                  "芯片列表文件 device.name 第 1 行过长（超过 255 字节）：<path>"},
        NamesCase{"a long line further down", names_with(77, std::string(300, 'Q')), 0,
                  "芯片列表文件 device.name 第 77 行过长（超过 255 字节）：<path>"},
        NamesCase{"a NUL inside a name", names_with(5, std::string("QX\0X", 4)), 0,
                  "芯片列表文件 device.name 第 5 行的芯片名称 \"QX\\x00X\" 含有控制字符。"},
        NamesCase{"a name of NUL bytes", names_with(1, std::string(4, '\0')), 0,
                  "芯片列表文件 device.name 第 1 行的芯片名称 \"\\x00\\x00\\x00\\x00\" 含有控制字符。"},
        NamesCase{"a tab", names_with(160, "QX63F0578B\tX"), 0,
                  "芯片列表文件 device.name 第 160 行的芯片名称 \"QX63F0578B\\x09X\" 含有控制字符。"},
        NamesCase{"a delete character", names_with(9, "QX\x7F"), 0,
                  "芯片列表文件 device.name 第 9 行的芯片名称 \"QX\\x7F\" 含有控制字符。"}),
    [](const auto& info) {
        std::string n;
        for (const char* p = info.param.what; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

TEST(DeviceNameBoundsEdge, LongestNameAndLargestFileStillRead) {
    reset_working_state();
    const std::string path = testing_support::temp_dir() + "device.name";
    // A 255-byte name is taken; the file padded with empty lines to exactly 1 MiB.
    std::string text = names_with(3, std::string(255, 'Z'));
    text.resize(size_t{1} << 20, '\n');
    write_file(path, text);
    std::string err;
    ASSERT_TRUE(load_device_names(path, err)) << err;
    EXPECT_EQ(ws().chip_names[2], std::string(255, 'Z'));
}

struct AboutCase {
    const char* what;
    std::string content;
    uintmax_t sparse_size;
    std::string message;  // empty: read, with the third line "V1"
};

class AboutBounds : public ::testing::TestWithParam<AboutCase> {};

TEST_P(AboutBounds, ReadWithinBounds) {
    const AboutCase& c = GetParam();
    const std::string path = testing_support::temp_dir() + "About.txt";
    if (c.sparse_size)
        sparse(path, c.sparse_size);
    else if (c.content != "<none>")
        write_file(path, c.content);
    std::vector<std::string> lines;
    std::string err;
    const bool ok = read_text_lines(path, 3, lines, err);
    if (c.message.empty()) {
        ASSERT_TRUE(ok) << c.what << ": " << err;
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[2], "V1") << c.what;
        return;
    }
    EXPECT_FALSE(ok) << c.what;
    std::string want = c.message;
    want.replace(want.find("<path>"), 6, path);
    EXPECT_EQ(err, want) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Files, AboutBounds,
    ::testing::Values(
        AboutCase{"2 GiB", "", uintmax_t{2} << 30, "文件 About.txt 过大（超过 1 MiB），不是程序的数据文件：<path>"},
        AboutCase{"a 64 MiB first line", "", uintmax_t{64} << 20,
                  "文件 About.txt 过大（超过 1 MiB），不是程序的数据文件：<path>"},
        AboutCase{"a long version line", "A\r\nB\r\n" + std::string(1025, 'V') + "\r\n", 0,
                  "文件 About.txt 第 3 行过长（超过 1024 字节）：<path>"},
        AboutCase{"a long fourth line is not read", "A\r\nB\r\nV1\r\n" + std::string(5000, 'W') + "\r\n", 0, ""},
        AboutCase{"missing", "<none>", 0, "找不到文件 About.txt：<path>"}),
    [](const auto& info) {
        std::string n;
        for (const char* p = info.param.what; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

// Every message box shows its whole text: a NUL or another control character
// taken from a file is written out instead of cutting the text.
TEST(MessageText, ControlCharactersAreShownWritten) {
    msg::ScriptedMsg boxes;
    msg::ScopedBackend guard(&boxes);
    msg::error("型号 \"" + std::string(2, '\0') + "\" 无效");
    msg::warning("a\x1B" "b\r\nc\td");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "型号 \"\\x00\\x00\" 无效");
    EXPECT_EQ(boxes.shown[1].text, "a\\x1Bb\r\nc\td");
    EXPECT_EQ(msg::printable(std::string("\0\t\x7F" "A", 4)), "\\x00\\x09\\x7FA");
    EXPECT_FALSE(msg::has_control("QX1141 中文"));
    EXPECT_TRUE(msg::has_control(std::string("Q\0", 2)));
}

} // namespace
