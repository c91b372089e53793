/*
 * Reads GBK text files as UTF-8 lines, sets the working state's parameter, chip and special
 * configuration ranges from the selected model or family, and builds the parameter file path from
 * the chip and package names. It also holds the start-up message texts.
 */
#include "app/UnitStartup.h"

#include "app/UnitFunction.h"
#include "platform/gbk/gbk.h"

#include <fstream>

const char* const kPathTooLongWarning =
    "检测到当前软件包存放的路径过长，请将软件包转移至较短存储路径再运行,如桌面或盘符根目录!!!";
const char* const kWriterNotFoundQuestion = "未找到Writer，是否继续打开！";
const char* const kNoProgramFile = "尚未打开程序";

bool read_text_lines(const std::string& path, int count, std::vector<std::string>& lines) {
    // Sized before the file is opened, so a missing or short file still yields exactly count
    // entries, the absent ones empty.
    lines.assign(size_t(count), std::string());
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    for (int i = 0; i < count && std::getline(in, line); ++i) {
        // getline drops only the LF, so a CR LF file leaves a trailing CR to strip.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines[size_t(i)] = gbk::to_utf8(line);
    }
    // Running out of lines sets eof and fail but not bad, so a short file still counts as read.
    return !in.bad();
}

void set_family_pages() {
    auto& s = ws();
    // The two models are tested before the family, so they take these ranges whatever family they
    // belong to.
    if (chip_is(Model::QX66P887)) {
        s.pin_addr_start = 0x8D00; s.pin_addr_end = 0x8DB0;
        s.chip_addr_start = 0x8DC0; s.chip_addr_end = 0x8FF0;
        s.spec_cfg_start = 0xF900; s.spec_cfg_end = 0xF920;
    } else if (chip_is(Model::QXA305)) {
        s.pin_addr_start = 0x8D00; s.pin_addr_end = 0x8DB0;
        s.chip_addr_start = 0x8DC0; s.chip_addr_end = 0x8FF0;
    } else if (current_family() == Family::FF000) {
        s.pin_addr_start = 0xF000; s.pin_addr_end = 0xF300;
        s.chip_addr_start = 0xF800; s.chip_addr_end = 0xF830;
        s.spec_cfg_start = 0xF900; s.spec_cfg_end = 0xF920;
    } else {
        s.pin_addr_start = 0x7D00; s.pin_addr_end = 0x7DB0;
        s.chip_addr_start = 0x7DC0; s.chip_addr_end = 0x7FF0;
    }
}

std::string parameter_file_path() {
    const auto& s = ws();
    // A name containing '/', '\\', ':' or ".." gives an empty path; for example, chip "../x" would
    // point outside info/.
    for (const std::string* name : {&s.chip_message, &s.pin_message})
        if (name->find_first_of("/\\:") != std::string::npos || name->find("..") != std::string::npos) return {};
    return s.file_path + "info/" + s.chip_message + "_" + s.pin_message + ".S19";
}
