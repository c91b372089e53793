// Fwpatch's firmware file reader on arbitrary text: a file it refuses says which
// line and why; a file it takes holds data from at least one S3 record that stays
// below 4 GiB, every byte with the line of its record, the text's lines counted
// as this target counts them, and the boot-loader write frames carry exactly
// that data at its addresses, 1 to 48 bytes a frame, no byte written twice.
#include "fuzz/line_count.h"
#include "tools/fwpatch/srec_file.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    fwpatch::SrecData d;
    std::string error;
    if (!fwpatch::parse_srec(text, d, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (d.data.empty() || d.records < 1 || d.in_file.size() != size_t(d.records)) __builtin_trap();
    if (d.runs.empty() || d.runs[0].offset != 0 || d.runs[0].address != d.address) __builtin_trap();
    for (size_t r = 0; r < d.runs.size(); ++r) {
        const size_t end = r + 1 < d.runs.size() ? d.runs[r + 1].offset : d.data.size();
        if (end <= d.runs[r].offset) __builtin_trap();
        if (uint64_t{d.runs[r].address} + (end - d.runs[r].offset) > 0x100000000ULL) __builtin_trap();  // no wrap past the top
    }
    if (d.line_count != fuzzing::lines_of(text)) __builtin_trap();
    for (size_t i = 0; i < d.data.size(); ++i) {
        const int line = fwpatch::line_of_byte(d, i);
        if (line < 1 || line > d.line_count) __builtin_trap();
        if (i > 0 && line < fwpatch::line_of_byte(d, i - 1)) __builtin_trap();
    }
    const auto frames = fwpatch::pack_frames(d);
    size_t offset = 0;
    std::set<uint64_t> written;
    for (const auto& pf : frames) {
        const auto& f = pf.frame;
        if (f.size() < 9 || f.size() - 8 > tools::iap::kMaxData || f[2] != f.size() - 3) __builtin_trap();
        const uint32_t address = uint32_t{f[3]} << 24 | uint32_t{f[4]} << 16 | uint32_t{f[5]} << 8 | f[6];
        // The frame's data are the next ones, at the place their stretch gives them.
        size_t r = d.runs.size();
        while (r > 0 && d.runs[r - 1].offset > offset) --r;
        if (r == 0 || address != d.runs[r - 1].address + (offset - d.runs[r - 1].offset)) __builtin_trap();
        const size_t run_end = r < d.runs.size() ? d.runs[r].offset : d.data.size();
        if (offset + (f.size() - 8) > run_end) __builtin_trap();
        for (size_t k = 0; k + 8 < f.size(); ++k)
            if (!written.insert(uint64_t{address} + k).second) __builtin_trap();
        for (size_t k = 7; k + 1 < f.size(); ++k)
            if (f[k] != d.data[offset++]) __builtin_trap();
        if (f.back() != tools::iap::checksum(f.data() + 2, f.size() - 3)) __builtin_trap();
        if (pf.line != fwpatch::line_of_byte(d, offset - 1)) __builtin_trap();
    }
    if (offset != d.data.size()) __builtin_trap();
    return 0;
}
