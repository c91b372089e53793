#include "tools/fwpatch/srec_file.h"

#include "link/firmware_file.h"

#include <algorithm>

namespace fwpatch {
namespace {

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
    FirmwareFileRules rules;
    FirmwareLine line;
    std::string fault;
    uint64_t next = 0; // the address after the last data byte, up to 2^32
    for (size_t i = 0; i < lines.size(); ++i) {
        const int ln = static_cast<int>(i) + 1;
        if (!rules.next_line(lines[i], line, fault)) {
            error = at_line(ln, fault);
            return false;
        }
        if (!line.is_data) continue;
        const FirmwareRecord& r = line.record;
        if (out.records == 0) out.address = r.address;
        if (out.records == 0 || r.address != next) out.runs.push_back({out.data.size(), r.address});
        next = uint64_t{r.address} + r.data.size();
        out.data.insert(out.data.end(), r.data.begin(), r.data.end());
        out.byte_line.insert(out.byte_line.end(), r.data.size(), ln);
        ++out.records;
    }
    if (!rules.finish(fault)) {
        error = fault;
        return false;
    }
    return true;
}

std::vector<PackedFrame> pack_frames(const SrecData& d) {
    std::vector<PackedFrame> out;
    for (size_t r = 0; r < d.runs.size(); ++r) {
        const size_t begin = d.runs[r].offset;
        const size_t end = r + 1 < d.runs.size() ? d.runs[r + 1].offset : d.data.size();
        for (size_t off = begin; off < end; off += tools::iap::kMaxData) {
            const size_t n = std::min(tools::iap::kMaxData, end - off);
            out.push_back({tools::iap::write_frame(d.runs[r].address + uint32_t(off - begin), d.data.data() + off, n),
                           d.byte_line[off + n - 1]});
        }
    }
    return out;
}

} // namespace fwpatch
