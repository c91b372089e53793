#include "tools/fwpatch/srec_file.h"

#include "link/firmware_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace fwpatch {
namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

std::string at_line(int line, const std::string& what) {
    return "第 " + std::to_string(line) + " 行：" + what;
}

} // namespace

int count_lines(const std::string& text) { return static_cast<int>(split_lines(text).size()); }

bool parse_srec(const std::string& text, SrecData& out, std::string& error) {
    out = SrecData{};
    const auto lines = split_lines(text);
    out.line_count = static_cast<int>(lines.size());
    bool have_data = false, terminated = false;
    uint64_t next = 0;  // the address after the last data byte, up to 2^32
    for (size_t i = 0; i < lines.size(); ++i) {
        const int ln = static_cast<int>(i) + 1;
        std::string s = lines[i];
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
        size_t lead = 0;
        while (lead < s.size() && std::isspace(static_cast<unsigned char>(s[lead]))) ++lead;
        s.erase(0, lead);
        if (s.empty()) continue;
        if (s.size() < 4 || s[0] != 'S' || !std::isdigit(static_cast<unsigned char>(s[1]))) {
            error = at_line(ln, "不是S记录");
            return false;
        }
        const char type = s[1];
        int addr_len = 0;
        switch (type) {
        case '0': addr_len = 2; break;
        case '3': addr_len = 4; break;
        case '5': addr_len = 2; break;
        case '6': addr_len = 3; break;
        case '7': addr_len = 4; break;
        default:
            error = at_line(ln, std::string("不支持的记录类型 S") + type + "（只接受 S0、S3、S5、S6、S7）");
            return false;
        }
        if ((s.size() - 2) % 2 != 0) {
            error = at_line(ln, "十六进制字符个数为奇数");
            return false;
        }
        std::vector<uint8_t> bytes;
        for (size_t p = 2; p < s.size(); p += 2) {
            int hi = hex_digit(s[p]), lo = hex_digit(s[p + 1]);
            if (hi < 0 || lo < 0) {
                error = at_line(ln, "含有非十六进制字符");
                return false;
            }
            bytes.push_back(static_cast<uint8_t>(hi << 4 | lo));
        }
        const size_t count = bytes[0];
        if (count != bytes.size() - 1) {
            error = at_line(ln, "长度字段与记录长度不符");
            return false;
        }
        if (count < size_t(addr_len) + 1) {
            error = at_line(ln, "记录太短");
            return false;
        }
        unsigned sum = 0;
        for (size_t k = 0; k + 1 < bytes.size(); ++k) sum += bytes[k];
        if (static_cast<uint8_t>(0xFF - (sum & 0xFF)) != bytes.back()) {
            error = at_line(ln, "校验和错误");
            return false;
        }
        uint32_t addr = 0;
        for (int k = 0; k < addr_len; ++k) addr = addr << 8 | bytes[1 + size_t(k)];
        const size_t ndata = count - size_t(addr_len) - 1;
        if (type == '3') {
            if (terminated) {
                error = at_line(ln, "结束记录之后还有数据记录");
                return false;
            }
            if (ndata == 0) {
                error = at_line(ln, "数据记录没有数据");
                return false;
            }
            if (have_data && addr != next) {
                error = at_line(ln, "地址与上一条数据记录不连续");
                return false;
            }
            if (!firmware_span_fits(addr, ndata)) {
                error = at_line(ln, "地址超出范围");
                return false;
            }
            if (!have_data) out.address = addr;
            have_data = true;
            next = uint64_t(addr) + ndata;
            out.data.insert(out.data.end(), bytes.begin() + 1 + addr_len, bytes.end() - 1);
            out.byte_line.insert(out.byte_line.end(), ndata, ln);
            ++out.records;
        } else if (type == '5' || type == '6') {
            if (addr != uint32_t(out.records)) {
                error = at_line(ln, "记录数与数据记录的条数不符");
                return false;
            }
        } else if (type == '7') {
            terminated = true;
        }
    }
    if (!have_data) {
        error = "文件中没有 S3 数据记录";
        return false;
    }
    return true;
}

std::vector<PackedFrame> pack_frames(const SrecData& d) {
    std::vector<PackedFrame> out;
    for (size_t off = 0; off < d.data.size(); off += tools::iap::kMaxData) {
        const size_t n = std::min(tools::iap::kMaxData, d.data.size() - off);
        out.push_back({tools::iap::write_frame(d.address + uint32_t(off), d.data.data() + off, n),
                       d.byte_line[off + n - 1]});
    }
    return out;
}

} // namespace fwpatch
