// The INI layer on arbitrary files: after WriteString the written key reads back
// as written, every other key reads as before, and no temporary file is left.
// When one step of the save fails, the write throws, the file is as it was and
// no temporary file is left either.
//
// Input: one byte choosing the failing step (most values: none), the section, the
// key and the value (each up to a NUL), then the file's bytes. Names and value are
// mapped to printable ASCII and a few Chinese characters, as a user types them.
#include "fuzz/fuzz_project.h"
#include "platform/gbk/gbk.h"
#include "platform/ini/ini.h"
#include "platform/ini/savefile.h"

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

std::string_view take_field(std::string_view& in) {
    const size_t nul = in.find('\0');
    std::string_view f = in.substr(0, nul);
    in.remove_prefix(nul == std::string_view::npos ? in.size() : nul + 1);
    return f;
}

// A typed text: bytes 0x20-0x7E as they are (without the characters given), others
// as one of a few Chinese characters; blanks at either end are dropped, as the
// layer trims them when it reads.
std::string typed(std::string_view raw, std::string_view excluded) {
    static const char* const kChinese[] = {"芯", "片", "配", "置"};
    std::string out;
    for (unsigned char c : raw) {
        if (c >= 0x20 && c <= 0x7E) {
            if (excluded.find(static_cast<char>(c)) == std::string_view::npos) out += static_cast<char>(c);
        } else {
            out += kChinese[c % 4];
        }
    }
    const size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

bool blank(char c) { return c == ' ' || c == '\t'; }
std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// A GBK name folded as the layer compares names: ASCII letters to upper case, the
// second byte of a double-byte character as it is.
std::string fold(std::string_view gbk_name) {
    std::string out(gbk_name);
    bool trail = false;
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        if (trail) trail = false;
        else if (c >= 0x81) trail = true;
        else if (c >= 'a' && c <= 'z') ch = static_cast<char>(c - 32);
    }
    return out;
}

// Every section and key name that the file shows (GBK bytes, trimmed).
std::vector<std::pair<std::string, std::string>> names_of(const std::string& data) {
    std::vector<std::pair<std::string, std::string>> names;
    std::string section;
    size_t pos = 0;
    while (pos < data.size()) {
        size_t nl = data.find('\n', pos);
        size_t end = nl == std::string::npos ? data.size() : nl;
        std::string_view line(data.data() + pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos = nl == std::string::npos ? data.size() : nl + 1;
        std::string_view t = trim(line);
        if (t.size() >= 2 && t.front() == '[' && t.find(']') != std::string_view::npos) {
            section = std::string(trim(t.substr(1, t.find(']') - 1)));
            continue;
        }
        const size_t eq = line.find('=');
        if (eq != std::string_view::npos) names.emplace_back(section, std::string(trim(line.substr(0, eq))));
    }
    return names;
}

struct Fault {
    savefile::Step step;
    bool active;
};

Fault fault_of(uint8_t b) {
    switch (b % 8) {
    case 1: return {savefile::Step::Create, true};
    case 2: return {savefile::Step::Write, true};
    case 3: return {savefile::Step::Sync, true};
    case 4: return {savefile::Step::Rename, true};
    default: return {savefile::Step::Read, false};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const Fault fault = fault_of(data[0]);
    std::string_view in(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string section = typed(take_field(in), "[]");
    const std::string key = typed(take_field(in), "=[");
    const std::string value = typed(take_field(in), "");
    if (section.empty() || key.empty()) return 0;
    const std::string content(in);

    const std::string& dir = fuzzing::scratch_dir();
    const std::string path = dir + "Udate_CM.ini";
    fuzzing::put_file(path, content);
    ini::IniFile f(path);

    // What every other key reads before the write.
    std::vector<std::pair<std::pair<std::string, std::string>, std::optional<std::string>>> others;
    const std::string folded_section = fold(gbk::from_utf8(section)), folded_key = fold(gbk::from_utf8(key));
    for (const auto& [sec, k] : names_of(content)) {
        const std::string sec8 = gbk::to_utf8(sec), k8 = gbk::to_utf8(k);
        if (fold(gbk::from_utf8(sec8)) == folded_section && fold(gbk::from_utf8(k8)) == folded_key) continue;
        others.push_back({{sec8, k8}, f.Find(sec8, k8)});
    }

    if (fault.active)
        savefile::set_fault_hook([step = fault.step](savefile::Step s) { return s == step ? EIO : 0; });
    bool failed = false;
    try {
        f.WriteString(section, key, value);
    } catch (const std::runtime_error&) {
        failed = true;
    }
    savefile::set_fault_hook(nullptr);
    if (fuzzing::names_in(dir) != std::vector<std::string>{"Udate_CM.ini"}) __builtin_trap();
    if (failed != fault.active) __builtin_trap();
    if (failed) {
        if (fuzzing::get_file(path) != content) __builtin_trap();
        return 0;
    }
    if (f.Find(section, key) != std::optional<std::string>(value)) __builtin_trap();
    for (const auto& [name, was] : others)
        if (f.Find(name.first, name.second) != was) __builtin_trap();
    return 0;
}
