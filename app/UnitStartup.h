#pragma once
// Start-up pieces without widgets: reading the text files beside the program and
// the family pages of the restored chip.
#include <string>
#include <vector>

// Reads the first `count` lines of a GBK text file as UTF-8 (line ends CR LF or
// LF). Missing lines read as empty text. False when the file cannot be opened.
bool read_text_lines(const std::string& path, int count, std::vector<std::string>& lines);

// Parameter page, chip page and special configuration area of the selected
// chip's family, as they must stand before its parameter file is read.
void set_family_pages();

// file_path + "info/" + chip_message + "_" + pin_message + ".S19"; empty when the
// chip or package name would reach outside the folder info/.
std::string parameter_file_path();

// The longest program folder that start-up accepts without a warning.
constexpr int kMaxProgramPathLength = 200;
extern const char* const kPathTooLongWarning;
extern const char* const kWriterNotFoundQuestion;  // "未找到Writer，是否继续打开！"
extern const char* const kNoProgramFile;           // "尚未打开程序"
