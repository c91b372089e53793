#pragma once
// Report lengths from a HID report descriptor, counted the way the Windows HID
// stack counts them: the longest report of each kind plus the report-ID byte.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace hid {

struct ReportLengths {
    int input = 0;          // 0 when the device has no input report
    int output = 0;         // 0 when the device has no output report
    bool numbered = false;  // the descriptor declares report IDs
};

// nullopt for a descriptor that cannot be walked (truncated item).
std::optional<ReportLengths> parse_report_descriptor(const uint8_t* data, size_t length);

} // namespace hid
