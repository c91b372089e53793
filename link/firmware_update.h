#pragma once
// Programmer firmware update over the boot loader's IAP frames:
//   69 cmd N payload... sum, sum = 0xFF - ((N + payload) mod 256)
// 0x07 erase, 0x09 write (4-byte address, 16/32/48 data bytes), 0x08 restart.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/hid/hid.h"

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

// The IAP frame for a command and its payload.
std::vector<uint8_t> iap_frame(uint8_t command, const std::vector<uint8_t>& payload);
// The write frame of a group.
std::vector<uint8_t> iap_write_frame(const IapWrite& w);

// Reads and checks a firmware S-record file: every S3 record well formed, hexadecimal
// and with the right checksum, addresses and data inside 32 bits.
FirmwareFile read_firmware_file(const std::string& path);
// Groups the lines into write frames: a group is three lines, its frame carries the
// S3 records among them that continue one another (at most 48 bytes); an S3 record
// that cannot join its group starts the next one, so no data is left out.
std::vector<IapWrite> group_firmware(const FirmwareFile& file);

// Number of lines of a text file (a last line without a line break counts; an
// empty or missing file has 0).
int GetFile_line(const std::string& src);

// True when the device is the programmer simulator, which alone may receive a
// stand-in firmware image.
bool accepts_stand_in_firmware(const hid::HidDevice& dev);

// Updates the programmer's firmware from srec_name. Sets tx_flag on failure, after
// the step's own message. The file is read and checked before anything is sent; a
// refused write frame ends the update without restarting into a half-written image.
void antosrec_update(const std::string& srec_name);

// Goes on with an update that a lost link cut off after the programmer had
// switched to its boot loader: erase, write and restart, without the switch.
// Sets tx_flag on failure, after the step's own message.
void antosrec_resume(const std::string& srec_name);

// True when the last reply read (receive_ack) came from the boot loader, not
// from the programmer's firmware: the programmer is waiting in its boot loader.
bool answered_by_boot_loader();

// The way out of an update cut off in the boot loader, said after a message
// when the programmer is missing or answers as its boot loader.
extern const char* const kUpdateWayOut;
