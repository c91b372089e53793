/*
 * Reads firmware.name from the program folder, cuts its text into GBK-decoded lines, picks the
 * line that belongs to the selected model and stores that line's tab-separated fields in ws().str;
 * firmware_version_of separately cuts a version out of a firmware file name.
 */
#include "files/firmware_list.h"

#include "chip/chip.h"
#include "platform/gbk/gbk.h"
#include "platform/ini/savefile.h"

#include <array>
#include <stdexcept>

int firmware_line(Model m) {
    const int shared = chip(m).files.firmware_line;
    return shared != 0 ? shared : static_cast<int>(m) + 1;
}

std::vector<std::string> SplitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    if (separator.empty()) {
        if (!text.empty()) fields.emplace_back(text);
        return fields;
    }
    std::string_view rest = text;
    // Adjacent separators give no empty field, so "a\t\tb" yields {"a", "b"}.
    for (size_t pos = rest.find(separator); pos != std::string_view::npos; pos = rest.find(separator)) {
        if (pos > 0) fields.emplace_back(rest.substr(0, pos));
        rest.remove_prefix(pos + separator.size());
    }
    if (!rest.empty()) fields.emplace_back(rest);
    return fields;
}

std::array<std::string, kFirmwareLines> firmware_lines(std::string_view text) {
    std::array<std::string, kFirmwareLines> lines{};
    size_t pos = 0;
    // Stops at kFirmwareLines lines or at the end of the text; later entries stay empty.
    for (int i = 0; i < kFirmwareLines && pos < text.size(); ++i) {
        size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // A line ends at LF, with or without CR before it; a CR elsewhere is text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines[static_cast<size_t>(i)] = gbk::to_utf8(line);
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
    }
    return lines;
}

void GetSrec_tmp() {
    auto& s = ws();
    const std::string path = s.file_path + "firmware.name";
    savefile::ReadResult in = savefile::read(path, 1u << 20);
    if (in.status == savefile::ReadStatus::Missing || in.status == savefile::ReadStatus::NotAFile)
        throw std::runtime_error("Cannot open file \"" + path + "\".");
    if (!in) throw std::runtime_error("Read error on file \"" + path + "\".");
    const std::array<std::string, kFirmwareLines> lines = firmware_lines(in.data);

    auto model = current_model();
    if (!model) return;
    // firmware_line is 1-based, so subtract one to index the array.
    s.str = SplitString(lines[firmware_line(*model) - 1], "\t");
}

std::string firmware_version_of(std::string_view file_name) {
    if (file_name.size() <= 18) return {};
    // A 20-character name gives substr(13, 2), its two characters before the last five.
    return std::string(file_name.substr(13, file_name.size() - 18));
}
