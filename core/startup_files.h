#pragma once
// Start-up pieces without widgets: reading the text files beside the program and
// the family pages of the restored chip.
#include <cstddef>
#include <string>
#include <vector>

// The text files beside the program are small: a larger one is refused unread.
constexpr size_t kMaxStartupFile = 1u << 20;
// The longest line of About.txt that is taken.
constexpr size_t kMaxAboutLine = 1024;
// The longest line of device.name: a chip name must fit the two-digit length of
// a project file's first line.
constexpr size_t kMaxChipNameLine = 255;

// Reads the lines of a GBK text file as UTF-8 (line ends CR LF or LF), at most
// max_lines of them. A file larger than kMaxStartupFile, or a line among them
// longer than max_line bytes, is refused. On failure (also a missing or unreadable
// file) returns false with the message for the user in error; label names the
// file in it ("文件 About.txt").
bool read_bounded_lines(const std::string& path, const std::string& label, size_t max_lines, size_t max_line,
                        std::vector<std::string>& lines, std::string& error);

// The first `count` lines of About.txt at path; missing lines read as empty text.
// False with the message for the user in error when the file is missing,
// unreadable, too large or has a line that is too long.
bool read_text_lines(const std::string& path, int count, std::vector<std::string>& lines, std::string& error);

// file_path + "info/" + chip_message + "_" + pin_message + ".S19"; empty when the
// chip or package name would reach outside the folder info/.
std::string parameter_file_path();

// The longest program folder that start-up accepts without a warning.
constexpr int kMaxProgramPathLength = 200;
extern const char* const kPathTooLongWarning;
extern const char* const kWriterNotFoundQuestion;  // "未找到Writer，是否继续打开！"
extern const char* const kNoProgramFile;           // "尚未打开程序"
