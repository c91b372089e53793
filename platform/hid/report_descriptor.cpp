/*
 * Walks the short items of a HID report descriptor, keeping the Report Size, Report Count and
 * Report ID globals, including their Push and Pop. At each Input or Output main item it adds size
 * times count bits to that report ID's input or output total. Long items are skipped, and a
 * truncated item makes the whole walk fail. At the end, the largest total of each kind becomes
 * whole bytes plus the ID byte.
 */
#include "platform/hid/report_descriptor.h"

#include <map>
#include <vector>

namespace hid {

std::optional<ReportLengths> parse_report_descriptor(const uint8_t* d, size_t n) {
    struct Globals {
        uint32_t size = 0;
        uint32_t count = 0;
        uint32_t id = 0;
    };
    Globals g;
    std::vector<Globals> stack;
    std::map<uint32_t, uint64_t> in_bits, out_bits;  // by report ID
    ReportLengths r;

    size_t i = 0;
    while (i < n) {
        uint8_t prefix = d[i++];
        if (prefix == 0xFE) {  // long item: size, tag, data
            // The long-item header is two bytes: d[i] is the data length, d[i+1] the tag.
            if (i + 2 > n) return std::nullopt;
            size_t len = d[i];
            i += 2;
            if (i + len > n) return std::nullopt;
            i += len;
            continue;
        }
        size_t len = prefix & 0x03;
        // Size code 3 means four data bytes, not three.
        if (len == 3) len = 4;
        if (i + len > n) return std::nullopt;
        uint32_t value = 0;
        for (size_t k = 0; k < len; ++k) value |= static_cast<uint32_t>(d[i + k]) << (8 * k);
        i += len;

        uint8_t type = (prefix >> 2) & 0x03;
        uint8_t tag = prefix >> 4;
        if (type == 0) {  // main
            // For example, size 8 and count 64 add 512 bits to the current ID's total.
            uint64_t bits = static_cast<uint64_t>(g.size) * g.count;
            if (tag == 0x8) in_bits[g.id] += bits;
            else if (tag == 0x9) out_bits[g.id] += bits;
        } else if (type == 1) {  // global
            switch (tag) {
            case 0x7: g.size = value; break;
            // Any Report ID item marks the descriptor numbered, even one with value 0.
            case 0x8: g.id = value; r.numbered = true; break;
            case 0x9: g.count = value; break;
            case 0xA: stack.push_back(g); break;
            case 0xB:
                // A Pop without a matching Push leaves the globals unchanged.
                if (!stack.empty()) {
                    g = stack.back();
                    stack.pop_back();
                }
                break;
            default: break;
            }
        }
    }
    auto longest = [](const std::map<uint32_t, uint64_t>& m) {
        uint64_t best = 0;
        for (const auto& [id, bits] : m) best = std::max(best, bits);
        // No report of this kind gives 0, not the lone ID byte.
        if (best == 0) return 0;
        // For example, 512 bits give 64 bytes plus 1, which is 65.
        uint64_t bytes = (best + 7) / 8 + 1;  // plus the report-ID byte
        return static_cast<int>(std::min<uint64_t>(bytes, 1 << 16));
    };
    r.input = longest(in_bits);
    r.output = longest(out_bits);
    return r;
}

} // namespace hid
