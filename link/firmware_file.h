#pragma once
// The firmware file of a programmer update: S-record text whose S3 records (4-byte
// address) carry the firmware, read whole and checked before anything is sent,
// and grouped into the boot loader's write frames. Fwpatch reads and checks its
// files here too.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// True when length bytes from address lie inside the 32-bit address space: the
// last byte may be at 0xFFFFFFFF, none past it. The one bound of a firmware
// record, for the update and for Fwpatch alike.
constexpr bool firmware_span_fits(uint64_t address, uint64_t length) {
    return address <= 0xFFFFFFFFull && length <= 0x100000000ull - address;
}

// The most data bytes that one write frame of the boot loader carries, and so
// the most that one data record may hold.
inline constexpr size_t kMaxFirmwareRecordData = 48;
// Files larger than this are no firmware of the programmer.
inline constexpr size_t kMaxFirmwareFileBytes = 16u << 20;

// The fault of a file whose last data record is followed by no end record (a
// fault of the whole file).
inline constexpr const char kNoEndRecordFault[] =
    "文件的最后一条数据记录之后没有结束记录（S7、S8 或 S9），文件不完整";

// One data record of a firmware S-record file (S3: 4-byte address).
struct FirmwareRecord {
    uint32_t address = 0;
    std::vector<uint8_t> data;
};

// One line of a firmware file as the rules take it.
struct FirmwareLine {
    bool is_data = false;  // an S3 record
    FirmwareRecord record;
};

// The rules of a firmware file, line by line, for the update and for Fwpatch
// alike: a file that keeps them goes to the boot loader as write frames of 1 to
// 48 data bytes inside 32 bits, none writing a byte that another one writes.
// - Lines are taken as every record text's are (imagefile::RecordLines: they end
//   at LF, CR LF or CR alone; a byte-order mark at the start is passed over).
// - A line, without its line end and the spaces and tabs around it, is empty or
//   an S0, S3, S5, S6, S7, S8 or S9 record (a vertical tab or a form feed is a
//   character of the line, as in every record text): "S", the type, then whole
//   bytes in hexadecimal digits of either case: the count (the bytes after
//   it), the address (2 bytes for S0, S5 and S9, 3 for S6 and S8, 4 for S3
//   and S7), the data and the checksum (0xFF minus the 8-bit sum of count,
//   address and data).
// - An S3 record carries 1 to 48 data bytes that stay inside 32 bits
//   (firmware_span_fits) and that no other S3 record of the file carries too;
//   none follows an end record (S7, S8 or S9).
// - S5 and S6 give the number of S3 records before them.
// - The file holds at least one S3 record, and an end record after the last
//   one: a file cut at a line end keeps every other rule, and would otherwise
//   go to the programmer as half a firmware.
class FirmwareFileRules {
public:
    // Takes the next line of the file as RecordLines gives it (a line with text,
    // without its line end and the spaces and tabs around it; an empty line is no
    // record and is refused). True when it keeps the rules:
    // out.is_data tells an S3 record, and out.record holds it. False otherwise,
    // with the fault in `fault` (the caller names file and line).
    bool next_line(std::string_view line, FirmwareLine& out, std::string& fault);
    // After the last line: false, with the fault, when the file has no S3 record
    // or no end record.
    bool finish(std::string& fault) const;

private:
    bool ended_ = false;   // an end record (S7, S8 or S9) was read
    uint32_t records_ = 0; // S3 records read
    std::map<uint64_t, uint64_t> spans_; // data given so far: start -> end (one past), touching spans merged
};

// One S3 record of a firmware file as read: its line, its address and where its
// data stand in FirmwareFile::data.
struct FirmwareRecordAt {
    uint32_t offset = 0;  // of its first data byte in FirmwareFile::data
    uint32_t address = 0;
    int line = 0;         // 1-based
    uint8_t size = 0;     // data bytes, 1 to 48
};

// A firmware file read whole and checked. Only the S3 records are kept, their
// data side by side, so the memory it takes follows the data, not the lines.
struct FirmwareFile {
    int line_count = 0;                    // lines of the file (a last line without line end counts)
    std::vector<FirmwareRecordAt> records; // the S3 records, in file order
    std::vector<uint8_t> data;             // their data, in file order
    bool stand_in = false;                 // the data, placed at their addresses, carry the stand-in marker
    std::string fault;                     // the first fault (FirmwareFileRules), empty when sound
    int fault_line = 0;                    // its line; 0 for a fault of the whole file
    std::string error;                     // read_firmware_file: the message naming the file, empty when sound
};

// True when the data of the records, each byte at its address, hold the stand-in
// marker (kStandInMarker) in one stretch, however the file cuts them into records
// and in whatever order it gives them. The one test of a stand-in image, for the
// update and for Fwpatch alike.
bool carries_stand_in_marker(const std::vector<FirmwareRecordAt>& records, const std::vector<uint8_t>& data);

// Checks firmware text by FirmwareFileRules and keeps its records; stops at the
// first fault (fault, fault_line). stand_in is set for a sound file.
FirmwareFile parse_firmware(std::string_view text);

// Reads a firmware file whole, for the update, for Fwpatch and for Portshift's
// images alike: only a regular file of at most max_bytes, measured before a byte
// is read (a folder, a device such as /dev/zero, a named pipe or a larger file is
// refused without reading it, so none of them can hold the caller up). False
// with the message in `error` ("固件文件...：" and the path) when it cannot be read.
bool read_firmware_text(const std::string& path, std::string& text, std::string& error,
                        size_t max_bytes = kMaxFirmwareFileBytes);

// True when nothing stands at path (a link is followed: one that leads nowhere
// counts as nothing): the firmware file is missing. Whatever else stands there,
// a folder, a device or a named pipe too, is read_firmware_text's to take or to
// refuse by its kind.
bool firmware_file_missing(const std::string& path);

// One write frame: address and up to 48 consecutive data bytes, and the number
// of file lines read so far when it is sent (for the progress bar).
struct IapWrite {
    uint32_t address = 0;
    std::vector<uint8_t> data;
    int lines_read = 0;
};

// Reads (read_firmware_text) and checks (parse_firmware) a firmware S-record file;
// an error names the line and the file.
FirmwareFile read_firmware_file(const std::string& path);
// Groups the file's lines into write frames: a group is three lines, its frame carries the
// S3 records among them that continue one another (at most 48 bytes); an S3 record
// that cannot join its group starts the next one, so no data is left out.
std::vector<IapWrite> group_firmware(const FirmwareFile& file);

// Number of lines of a text file (a last line without a line break counts; an
// empty or missing file has 0), line ends taken as the record reader takes them
// (LF, CR LF or CR alone).
int GetFile_line(const std::string& src);
