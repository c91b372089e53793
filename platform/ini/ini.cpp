#include "platform/ini/ini.h"

#include "platform/gbk/gbk.h"
#include "platform/ini/savefile.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace ini {
namespace {

// ---- raw file access ----------------------------------------------------------

// Far above any settings file; a larger file is not one.
constexpr size_t kMaxIniSize = 16u << 20;

// The whole file; "" when it does not exist. Any other failure is an error, so
// that nothing is ever written back from a file that was read in part.
std::string read_all(const std::string& path) {
    savefile::ReadResult r = savefile::read(path, kMaxIniSize);
    if (r.status == savefile::ReadStatus::Missing) return {};
    if (!r) throw ReadError(path);
    return std::move(r.data);
}

// Writes data to a temporary file beside path and moves it over path.
void replace_file(const std::string& path, const std::string& data) { savefile::write(path, data); }

// ---- lines --------------------------------------------------------------------

struct Line {
    size_t begin = 0;  // offset of the first byte
    size_t end = 0;    // offset after the last byte, line break excluded
    size_t next = 0;   // offset of the next line
};

std::vector<Line> split_lines(const std::string& data) {
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < data.size()) {
        size_t nl = data.find('\n', pos);
        Line l;
        l.begin = pos;
        l.next = nl == std::string::npos ? data.size() : nl + 1;
        l.end = nl == std::string::npos ? data.size() : nl;
        if (l.end > l.begin && data[l.end - 1] == '\r') --l.end;
        lines.push_back(l);
        pos = l.next;
    }
    return lines;
}

bool blank(char c) { return c == ' ' || c == '\t'; }

// Blanks off both ends, and carriage returns off the end too: a line that ends in
// a stray CR before its CR LF (or in CRs between blanks) reads as without them,
// the same before a save as after it, which writes the line without them.
std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (blank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Equality of two GBK names without regard to the case of ASCII letters; the
// second byte of a double-byte character is compared exactly.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    bool trail = false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (trail) {
            if (x != y) return false;
            trail = false;
            continue;
        }
        if (x >= 0x81) {
            if (x != y) return false;
            trail = true;
            continue;
        }
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

// A section header "[name]": its name, else nothing.
std::optional<std::string_view> section_of(std::string_view line) {
    line = trim(line);
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trim(line.substr(1, close - 1));
}

struct Found {
    bool section = false;     // the section exists
    size_t section_line = 0;  // its header line
    size_t last_entry = 0;    // last non-blank line of the section (header if none)
    bool key = false;         // the key exists in the section
    size_t key_line = 0;
    std::string_view value;   // raw GBK value, trimmed
};

Found locate(const std::string& data, const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Found f;
    bool inside = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view text(data.data() + lines[i].begin, lines[i].end - lines[i].begin);
        if (auto name = section_of(text)) {
            if (inside) break;  // the first section of that name is the one used
            if (same_name(*name, section)) {
                inside = true;
                f.section = true;
                f.section_line = f.last_entry = i;
            }
            continue;
        }
        if (!inside) continue;
        if (!trim(text).empty()) f.last_entry = i;
        size_t eq = text.find('=');
        if (eq == std::string_view::npos) continue;
        if (!f.key && same_name(trim(text.substr(0, eq)), key)) {
            f.key = true;
            f.key_line = i;
            f.value = trim(text.substr(eq + 1));
        }
    }
    return f;
}

} // namespace

ReadError::ReadError(const std::string& path) : std::runtime_error("Unable to read " + path) {}

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

std::string IniFile::content() const { return pending_ ? *pending_ : read_all(path_); }

void IniFile::store(std::string data) {
    if (update_depth_ > 0) {
        pending_ = std::move(data);
        dirty_ = true;
    } else {
        replace_file(path_, data);
    }
}

void IniFile::BeginUpdate() {
    if (update_depth_ == 0) {
        pending_ = read_all(path_);  // read once for the whole group (may throw)
        dirty_ = false;
    }
    ++update_depth_;
}

void IniFile::BeginUpdateOn(std::string content) {
    if (update_depth_ == 0) {
        pending_ = std::move(content);
        dirty_ = false;
    }
    ++update_depth_;
}

void IniFile::EndUpdate() {
    if (update_depth_ == 0) return;
    if (--update_depth_ > 0) return;
    std::optional<std::string> data = std::move(pending_);
    pending_.reset();
    if (data && dirty_) replace_file(path_, *data);
    dirty_ = false;
}

void IniFile::CancelUpdate() {
    if (update_depth_ == 0) return;
    if (--update_depth_ == 0) {
        pending_.reset();
        dirty_ = false;
    }
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
    std::string data = content();
    std::string sec = gbk::from_utf8(section), k = gbk::from_utf8(key);
    Found f = locate(data, split_lines(data), sec, k);
    if (!f.key) return std::nullopt;
    return gbk::to_utf8(f.value);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    auto v = Find(section, key);
    return v ? *v : std::string(def);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    auto v = Find(section, key);
    if (!v) return def;
    auto n = parse_int(*v);
    if (!n) return def;
    return *n != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    std::string data = content();
    std::string sec = gbk::from_utf8(section), k = gbk::from_utf8(key), val = gbk::from_utf8(value);
    auto lines = split_lines(data);
    Found f = locate(data, lines, sec, k);
    std::string entry = k + "=" + val;
    std::string out;
    if (f.key) {
        const Line& l = lines[f.key_line];
        out = data.substr(0, l.begin) + entry + data.substr(l.end);
    } else if (f.section) {
        const Line& l = lines[f.last_entry];
        std::string head = data.substr(0, l.next);
        // The last line of the file without a line feed (nothing, or a lone CR,
        // after its text) gets a whole line break before the new key.
        if (l.next == data.size() && (data.empty() || data.back() != '\n')) head = data.substr(0, l.end) + "\r\n";
        out = head + entry + "\r\n" + data.substr(l.next);
    } else {
        out = data;
        if (!out.empty() && out.back() != '\n') {
            if (out.back() == '\r') out.pop_back();
            out += "\r\n";
        }
        out += "[" + sec + "]\r\n" + entry + "\r\n";
    }
    store(std::move(out));
}

std::optional<int32_t> parse_int(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < s.size() && s[i] == '$') {
        hex = true;
        ++i;
    } else if (i < s.size() && (s[i] == 'x' || s[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i >= s.size()) return std::nullopt;
    uint64_t v = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return std::nullopt;
        v = v * (hex ? 16 : 10) + static_cast<uint64_t>(d);
        if (v > 0xFFFFFFFFull) return std::nullopt;
    }
    if (!hex && v > (neg ? 0x80000000ull : 0x7FFFFFFFull)) return std::nullopt;
    uint32_t u = static_cast<uint32_t>(v);
    if (neg) u = 0u - u;
    return static_cast<int32_t>(u);
}

} // namespace ini
