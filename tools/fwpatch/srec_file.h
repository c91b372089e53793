#pragma once
// The firmware file of Fwpatch: S-record text with S3 data records. The whole
// file is read and checked before anything is sent, and packed into boot-loader
// write frames of at most 48 data bytes each.
#include "link/firmware_file.h"
#include "tools/common/iap.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fwpatch {

// Data that continue one another from one address: a stretch of SrecData::data.
struct SrecRun {
    size_t offset = 0;    // of its first byte in SrecData::data
    uint32_t address = 0; // of its first byte
};

struct SrecData {
    int line_count = 0;   // lines of the file (a last line without line end counts)
    uint32_t address = 0; // of the first data byte
    std::vector<uint8_t> data;    // all S3 data, in file order
    std::vector<FirmwareRecordAt> in_file; // the S3 records in file order: line, address, place in data
    std::vector<SrecRun> runs;    // the stretches of data, each where its records place it
    int records = 0;              // S3 records
    bool stand_in = false;        // the data, at their addresses, carry the stand-in marker
};

// The line (1-based) of the record that holds data byte `offset`.
int line_of_byte(const SrecData& data, size_t offset);

// Checks every line by the rules of a firmware file that the programmer update
// keeps too (FirmwareFileRules): record types S0, S3, S5, S6, S7, S8, S9 only,
// count, checksum, hexadecimal digits of either case, 1 to 48 data bytes a record
// inside 32 bits, no byte given twice, the record count of S5/S6, an end record
// (S7, S8 or S9) after the last data record and no data record after it. On
// failure `error` names the line and the fault.
bool parse_srec(const std::string& text, SrecData& out, std::string& error);

struct PackedFrame {
    tools::iap::Frame frame;
    int line = 0; // line of the frame's last record (the progress step)
};
// Each stretch of data, 48 bytes a frame (its last one shorter).
std::vector<PackedFrame> pack_frames(const SrecData& data);

} // namespace fwpatch
