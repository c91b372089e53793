#pragma once
// The firmware file of a programmer update: S-record text whose S3 records (4-byte
// address) carry the firmware, read whole and checked before anything is sent,
// and grouped into the boot loader's write frames.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// True when length bytes from address lie inside the 32-bit address space: the
// last byte may be at 0xFFFFFFFF, none past it. The one bound of a firmware
// record, for the update and for Fwpatch alike.
constexpr bool firmware_span_fits(uint64_t address, uint64_t length) {
    return address <= 0xFFFFFFFFull && length <= 0x100000000ull - address;
}

// One data record of a firmware S-record file (S3: 4-byte address).
struct FirmwareRecord {
    uint32_t address = 0;
    std::vector<uint8_t> data;
};

// One line of a firmware file as the update groups it.
struct FirmwareLine {
    bool is_data = false;  // an S3 record
    FirmwareRecord record;
};

// A firmware file read whole and checked.
struct FirmwareFile {
    std::vector<FirmwareLine> lines;
    bool stand_in = false;  // carries the stand-in marker
    std::string error;      // empty when the file is sound
};

// One write frame: address and up to 48 consecutive data bytes, and the number
// of file lines read so far when it is sent (for the progress bar).
struct IapWrite {
    uint32_t address = 0;
    std::vector<uint8_t> data;
    int lines_read = 0;
};

// Reads and checks a firmware S-record file: every S3 record well formed, hexadecimal
// and with the right checksum, at most 48 data bytes, its data inside 32 bits
// (firmware_span_fits).
FirmwareFile read_firmware_file(const std::string& path);
// Groups the lines into write frames: a group is three lines, its frame carries the
// S3 records among them that continue one another (at most 48 bytes); an S3 record
// that cannot join its group starts the next one, so no data is left out.
std::vector<IapWrite> group_firmware(const FirmwareFile& file);

// Number of lines of a text file (a last line without a line break counts; an
// empty or missing file has 0).
int GetFile_line(const std::string& src);
