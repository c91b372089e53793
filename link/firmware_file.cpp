#include "link/firmware_file.h"

#include "files/firmware_list.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Bytes of the address field of each record type; 0 for a type that no firmware file holds.
int address_bytes(char type) {
    switch (type) {
    case '0': case '5': return 2;
    case '6': return 3;
    case '3': case '7': return 4;
    default: return 0;
    }
}

} // namespace

bool FirmwareFileRules::next_line(std::string_view s, FirmwareLine& out, std::string& fault) {
    out = FirmwareLine{};
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    if (s.empty()) return true;
    if (s.size() < 4 || s[0] != 'S' || s[1] < '0' || s[1] > '9') {
        fault = "不是S记录";
        return false;
    }
    const char type = s[1];
    const int addr_len = address_bytes(type);
    if (addr_len == 0) {
        fault = std::string("不支持的记录类型 S") + type + "（只接受 S0、S3、S5、S6、S7）";
        return false;
    }
    if (s.size() % 2 != 0) {
        fault = "十六进制字符个数为奇数";
        return false;
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(s.size() / 2 - 1);
    for (size_t p = 2; p < s.size(); p += 2) {
        const int hi = hex_digit(s[p]), lo = hex_digit(s[p + 1]);
        if (hi < 0 || lo < 0) {
            fault = "含有非十六进制字符";
            return false;
        }
        bytes.push_back(static_cast<uint8_t>(hi << 4 | lo));
    }
    const size_t count = bytes[0];
    if (count != bytes.size() - 1) {
        fault = "长度字段与记录长度不符";
        return false;
    }
    if (count < size_t(addr_len) + 1) {
        fault = "记录太短";
        return false;
    }
    unsigned sum = 0;
    for (size_t k = 0; k + 1 < bytes.size(); ++k) sum += bytes[k];
    if (static_cast<uint8_t>(0xFF - (sum & 0xFF)) != bytes.back()) {
        fault = "校验和错误";
        return false;
    }
    uint32_t address = 0;
    for (int k = 0; k < addr_len; ++k) address = address << 8 | bytes[1 + size_t(k)];
    const size_t ndata = count - size_t(addr_len) - 1;

    if (type == '5' || type == '6') {
        if (address != records_) {
            fault = "记录数与数据记录的条数不符";
            return false;
        }
        return true;
    }
    if (type == '7') ended_ = true;
    if (type != '3') return true;

    if (ended_) {
        fault = "结束记录之后还有数据记录";
        return false;
    }
    if (ndata == 0) {
        fault = "数据记录没有数据";
        return false;
    }
    if (ndata > kMaxFirmwareRecordData) {
        fault = "数据记录超过 48 个数据字节";
        return false;
    }
    if (!firmware_span_fits(address, ndata)) {
        fault = "地址或长度超出范围";
        return false;
    }
    // No byte twice: the boot loader refuses a write over flash already written.
    const uint64_t start = address, end = uint64_t{address} + ndata;
    const auto after = spans_.upper_bound(start);
    const auto before = after == spans_.begin() ? spans_.end() : std::prev(after);
    if ((after != spans_.end() && after->first < end) || (before != spans_.end() && before->second > start)) {
        fault = "数据与前面的数据记录重叠";
        return false;
    }
    // Spans that touch are kept as one: a file in address order holds one span.
    auto span = (before != spans_.end() && before->second == start) ? before : spans_.emplace_hint(after, start, end);
    span->second = end;
    if (after != spans_.end() && after->first == end) {
        span->second = after->second;
        spans_.erase(after);
    }

    ++records_;
    out.is_data = true;
    out.record.address = address;
    out.record.data.assign(bytes.begin() + 1 + addr_len, bytes.end() - 1);
    return true;
}

bool FirmwareFileRules::finish(std::string& fault) const {
    if (records_ > 0) return true;
    fault = "文件中没有 S3 数据记录";
    return false;
}

FirmwareFile read_firmware_file(const std::string& path) {
    FirmwareFile file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        file.error = "固件文件无法读取：" + path;
        return file;
    }
    FirmwareFileRules rules;
    std::string line, fault;
    size_t total = 0;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        total += line.size() + 1;
        if (total > kMaxFirmwareFileBytes) {
            file.error = "固件文件过大：" + path;
            return file;
        }
        FirmwareLine fl;
        if (!rules.next_line(line, fl, fault)) {
            file.error = "固件文件第 " + std::to_string(number) + " 行" + fault + "：" + path;
            return file;
        }
        if (fl.is_data) {
            std::string_view text(reinterpret_cast<const char*>(fl.record.data.data()), fl.record.data.size());
            if (text.find(kStandInMarker.substr(0, 16)) != std::string_view::npos) file.stand_in = true;
        }
        file.lines.push_back(std::move(fl));
    }
    if (in.bad()) {
        file.error = "固件文件无法读取：" + path;
        return file;
    }
    if (!rules.finish(fault)) file.error = "固件" + fault + "：" + path;
    return file;
}

std::vector<IapWrite> group_firmware(const FirmwareFile& file) {
    std::vector<IapWrite> frames;
    const auto& lines = file.lines;
    size_t i = 0;
    int counter = 0;
    auto joins = [](const IapWrite& w, const FirmwareRecord& r) {
        // Counted past 32 bits: a record at 0 does not continue one that ends at the top.
        return uint64_t{r.address} == uint64_t{w.address} + w.data.size() &&
               w.data.size() + r.data.size() <= kMaxFirmwareRecordData;
    };
    while (i < lines.size()) {
        const FirmwareLine& first = lines[i++];
        ++counter;
        if (!first.is_data) continue;
        IapWrite w{first.record.address, first.record.data, 0};
        bool second_joined = false;
        if (i < lines.size()) {
            const FirmwareLine& second = lines[i];
            if (!second.is_data) { ++i; ++counter; }
            else if (joins(w, second.record)) {
                w.data.insert(w.data.end(), second.record.data.begin(), second.record.data.end());
                second_joined = true;
                ++i; ++counter;
            }
            // an S3 record that cannot join starts the next group
        }
        if (second_joined && i < lines.size()) {
            const FirmwareLine& third = lines[i];
            if (!third.is_data) { ++i; ++counter; }
            else if (joins(w, third.record)) {
                w.data.insert(w.data.end(), third.record.data.begin(), third.record.data.end());
                ++i; ++counter;
            }
        }
        w.lines_read = counter;
        frames.push_back(std::move(w));
    }
    return frames;
}

int GetFile_line(const std::string& src) {
    std::ifstream in(src, std::ios::binary);
    if (!in) return 0;
    int lines = 0;
    char last = '\n';
    char buf[65536];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        auto n = in.gcount();
        lines += static_cast<int>(std::count(buf, buf + n, '\n'));
        last = buf[n - 1];
    }
    if (last != '\n') ++lines;
    return lines;
}
