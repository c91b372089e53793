#include "link/firmware_file.h"

#include "files/firmware_list.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace {

constexpr size_t kMaxFrameData = 48;
constexpr size_t kMaxFirmwareFile = 8u << 20;

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Decodes the hexadecimal text after the record type; false when it is not whole bytes.
bool hex_bytes(std::string_view text, std::vector<uint8_t>& out) {
    if (text.size() % 2 != 0) return false;
    out.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = hex_digit(text[i]), lo = hex_digit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<uint8_t>(hi << 4 | lo));
    }
    return true;
}

} // namespace

FirmwareFile read_firmware_file(const std::string& path) {
    FirmwareFile file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        file.error = "固件文件无法读取：" + path;
        return file;
    }
    std::string line;
    size_t total = 0;
    int number = 0;
    std::vector<uint8_t> bytes;
    while (std::getline(in, line)) {
        ++number;
        total += line.size() + 1;
        if (total > kMaxFirmwareFile) {
            file.error = "固件文件过大：" + path;
            return file;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        FirmwareLine fl;
        if (line.find(kStandInMarker) != std::string::npos) file.stand_in = true;
        if (line.size() >= 3 && line[1] == '3') {
            // S3: count, 4-byte address, data, checksum; the count covers the rest.
            if (line[0] != 'S' || !hex_bytes(std::string_view(line).substr(2), bytes) || bytes.size() < 6 ||
                bytes[0] != bytes.size() - 1) {
                file.error = "固件文件第 " + std::to_string(number) + " 行不是有效的S3记录：" + path;
                return file;
            }
            unsigned sum = 0;
            for (uint8_t b : bytes) sum += b;
            if ((sum & 0xFF) != 0xFF) {
                file.error = "固件文件第 " + std::to_string(number) + " 行校验和错误：" + path;
                return file;
            }
            fl.is_data = true;
            fl.record.address = static_cast<uint32_t>(bytes[1]) << 24 | bytes[2] << 16 | bytes[3] << 8 | bytes[4];
            fl.record.data.assign(bytes.begin() + 5, bytes.end() - 1);
            if (fl.record.data.size() > kMaxFrameData ||
                !firmware_span_fits(fl.record.address, fl.record.data.size())) {
                file.error = "固件文件第 " + std::to_string(number) + " 行地址或长度超出范围：" + path;
                return file;
            }
            std::string text(fl.record.data.begin(), fl.record.data.end());
            if (text.find(kStandInMarker.substr(0, 16)) != std::string::npos) file.stand_in = true;
        }
        file.lines.push_back(std::move(fl));
    }
    if (in.bad()) file.error = "固件文件无法读取：" + path;
    if (file.error.empty() &&
        std::none_of(file.lines.begin(), file.lines.end(), [](const FirmwareLine& l) { return l.is_data; }))
        file.error = "固件文件中没有数据记录：" + path;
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
               w.data.size() + r.data.size() <= kMaxFrameData;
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
