/*
 * Turns a checked firmware file into SrecData and then into write frames. parse_srec copies the
 * records and groups consecutive addresses into runs. pack_frames cuts each run into frames of at
 * most kMaxData bytes. line_of_byte maps a data offset back to its source line for progress.
 */
#include "tools/fwpatch/srec_file.h"

#include <algorithm>

namespace fwpatch {

int line_of_byte(const SrecData& d, size_t offset) {
    // The last record that starts at or before the byte.
    auto it = std::upper_bound(d.in_file.begin(), d.in_file.end(), offset,
                               [](size_t off, const FirmwareRecordAt& r) { return off < r.offset; });
    return it == d.in_file.begin() ? 0 : std::prev(it)->line;
}

bool parse_srec(const std::string& text, SrecData& out, std::string& error) {
    out = SrecData{};
    FirmwareFile file = parse_firmware(text);
    if (!file.fault.empty()) {
        // A fault_line of 0 means the fault belongs to no single line, so no line prefix is added.
        error = file.fault_line > 0 ? "第 " + std::to_string(file.fault_line) + " 行：" + file.fault : file.fault;
        return false;
    }
    out.line_count = file.line_count;
    out.stand_in = file.stand_in;
    out.records = static_cast<int>(file.records.size());
    out.address = file.records.front().address;
    uint64_t next = 0; // the address after the last data byte, up to 2^32
    for (const FirmwareRecordAt& r : file.records) {
        // A record whose address does not follow the previous record's last byte starts a new run.
        // Example: 16 bytes at 0x08000000, then 0x08000010, share a run; 0x08000100 next starts
        // another.
        if (out.runs.empty() || r.address != next) out.runs.push_back({r.offset, r.address});
        // Kept in 64 bits, so a record ending at the top of the 32-bit space does not wrap to 0
        // and join a run at address 0.
        next = uint64_t{r.address} + r.size;
    }
    out.data = std::move(file.data);
    out.in_file = std::move(file.records);
    return true;
}

std::vector<PackedFrame> pack_frames(const SrecData& d) {
    std::vector<PackedFrame> out;
    for (size_t r = 0; r < d.runs.size(); ++r) {
        const size_t begin = d.runs[r].offset;
        // A run ends where the next one begins in data; the last run ends at the end of data.
        const size_t end = r + 1 < d.runs.size() ? d.runs[r + 1].offset : d.data.size();
        for (size_t off = begin; off < end; off += tools::iap::kMaxData) {
            // Example: a 100-byte run in 48-byte frames gives frames of 48, 48 and 4 bytes at run
            // address +0, +48 and +96.
            const size_t n = std::min(tools::iap::kMaxData, end - off);
            out.push_back({tools::iap::write_frame(d.runs[r].address + uint32_t(off - begin), d.data.data() + off, n),
                           line_of_byte(d, off + n - 1)});
        }
    }
    return out;
}

} // namespace fwpatch
