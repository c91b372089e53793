#include "core/startup_files.h"
#include "chip/chip.h"

#include "core/working_state.h"
#include "platform/gbk/gbk.h"

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <string_view>

namespace fs = std::filesystem;

const char* const kPathTooLongWarning =
    "检测到当前软件包存放的路径过长，请将软件包转移至较短存储路径再运行,如桌面或盘符根目录!!!";
const char* const kWriterNotFoundQuestion = "未找到Writer，是否继续打开！";
const char* const kNoProgramFile = "尚未打开程序";

bool read_bounded_lines(const std::string& path, const std::string& label, size_t max_lines, size_t max_line,
                        std::vector<std::string>& lines, std::string& error) {
    lines.clear();
    // Only a regular file is opened (a pipe or a device at the name could block
    // or never end), and only when it is small enough.
    std::error_code ec;
    const fs::path file(path);
    const fs::file_status st = fs::status(file, ec);
    if (ec || !fs::exists(st)) {
        error = "找不到" + label + "：" + path;
        return false;
    }
    const uintmax_t size = fs::is_regular_file(st) ? fs::file_size(file, ec) : 0;
    if (!fs::is_regular_file(st) || ec) {
        error = "无法读取" + label + "：" + path;
        return false;
    }
    if (size > kMaxStartupFile) {
        error = label + " 过大（超过 1 MiB），不是程序的数据文件：" + path;
        return false;
    }
    // Read through C stdio: a C++ stream would set up the whole C++ locale (every
    // facet, for char and wchar_t) just to read a few short files at start-up.
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) {
        error = "无法读取" + label + "：" + path;
        return false;
    }
    // A buffer of the measured size (and one byte to see growth), not one of the
    // limit's size for every small file.
    std::string data(static_cast<size_t>(size) + 1, '\0');
    size_t got = std::fread(data.data(), 1, data.size(), in);
    if (got == data.size()) {  // grew since it was measured: read on up to the limit
        data.resize(kMaxStartupFile + 1);
        got += std::fread(data.data() + got, 1, data.size() - got, in);
    }
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) {
        error = "无法读取" + label + "：" + path;
        return false;
    }
    data.resize(got);
    if (data.size() > kMaxStartupFile) {  // grew since it was measured
        error = label + " 过大（超过 1 MiB），不是程序的数据文件：" + path;
        return false;
    }
    std::string_view text = data;
    size_t pos = 0;
    while (pos < text.size() && lines.size() < max_lines) {
        size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() > max_line) {
            error = label + " 第 " + std::to_string(lines.size() + 1) + " 行过长（超过 " + std::to_string(max_line) +
                    " 字节）：" + path;
            return false;
        }
        lines.push_back(gbk::to_utf8(line));
    }
    return true;
}

bool read_text_lines(const std::string& path, int count, std::vector<std::string>& lines, std::string& error) {
    if (!read_bounded_lines(path, "文件 About.txt", static_cast<size_t>(std::max(count, 0)), kMaxAboutLine, lines, error))
        return false;
    lines.resize(static_cast<size_t>(std::max(count, 0)));
    return true;
}

std::string parameter_file_path() {
    const auto& s = ws();
    for (const std::string* name : {&s.chip_message, &s.pin_message})
        if (name->find_first_of("/\\:") != std::string::npos || name->find("..") != std::string::npos) return {};
    return s.file_path + "info/" + s.chip_message + "_" + s.pin_message + ".S19";
}
