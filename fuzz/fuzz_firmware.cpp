// The firmware catalogue (firmware.name) on arbitrary text: its lines hold no line
// feed, the fields of a line are its non-empty parts between separators, the fields
// stored for the selected model are those of its line, and a version text is the
// file name without its first 13 and last 5 characters.
#include "files/firmware_list.h"
#include "fuzz/fuzz_project.h"
#include "platform/gbk/gbk.h"

namespace {

void check_split(std::string_view text, std::string_view separator) {
    const std::vector<std::string> fields = SplitString(text, separator);
    size_t total = 0;
    for (const std::string& f : fields) {
        if (f.empty()) __builtin_trap();
        if (!separator.empty() && f.find(separator) != std::string::npos) __builtin_trap();
        total += f.size();
    }
    if (total > text.size()) __builtin_trap();
    if (separator.empty() && !(fields.empty() ? text.empty() : fields.size() == 1 && fields[0] == text)) __builtin_trap();
    if (!separator.empty() && text.find(separator) == std::string_view::npos &&
        fields != (text.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(text)}))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const Model model = static_cast<Model>(data[0] % kModelCount);
    const size_t sep_len = data[1] % 4;
    data += 2;
    size -= 2;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view separator = text.substr(0, std::min(sep_len, text.size()));

    const auto lines = firmware_lines(text);
    for (const std::string& line : lines) {
        if (line.find('\n') != std::string::npos) __builtin_trap();
        check_split(line, "\t");
        const std::string version = firmware_version_of(line);
        if (line.size() <= 18 ? !version.empty() : version != line.substr(13, line.size() - 18)) __builtin_trap();
    }
    check_split(text, separator);

    // The catalogue file itself, for one model.
    fuzzing::prepare_project(model);
    const std::string& dir = fuzzing::scratch_dir();
    fuzzing::put_file(dir + "firmware.name", text);
    ws().file_path = dir;
    ws().str = {"before"};
    GetSrec_tmp();
    if (ws().str != SplitString(lines[static_cast<size_t>(firmware_line(model) - 1)], "\t")) __builtin_trap();
    return 0;
}
