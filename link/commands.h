#pragma once
// The programmer's command codes, reply codes and the length byte L of each
// request kind, named in one place for the program and the simulator. A code
// takes the name of what it asks or answers; requests and replies share the
// one byte range, so two names may carry the same value (0x04 is the chip
// information block going out and the blank answer coming back).
#include <cstdint>

namespace cmd {

enum Code : uint8_t {
    // ---- requests (byte 3 of an output report) ----
    Program = 0x01,          // program the chip from what the programmer holds
    BlankCheck = 0x03,
    ChipBlock = 0x04,        // 42 bytes of the chip page
    Finish = 0x05,           // end of a download: check values or an error code
    StartDownload = 0x07,
    EnterBootLoader = 0x08,  // restart into the IAP boot loader
    ImageRow = 0x11,         // 16 bytes of the program image
    EepromRow = 0x13,        // 16 bytes of the EEPROM image
    BootRow = 0x15,          // 16 bytes of the boot-loader image
    ParamBlock = 0x21,       // a block of the parameter page
    ReadStart = 0x37,
    ReadCode = 0x38,         // 32 bytes of program memory at a device address
    ReadEnd = 0x40,
    ReadEeprom = 0x42,       // 32 bytes of EEPROM at a device address
    Version = 0x45,
    ReadOption = 0x48,       // 32 bytes of option space at a device address
    Link = 0xE1,

    // ---- replies (byte 3 of an input report) ----
    Programmed = 0x02,
    Blank = 0x04,
    FinishValues = 0x06,     // six check values
    ImageRowTaken = 0x12,
    SideRowTaken = 0x14,     // an EEPROM or boot-loader row taken
    CodeData = 0x39,
    EepromData = 0x43,
    VersionData = 0x46,      // five version bytes
    OptionData = 0x49,
    BootLoaderReady = 0xAA,  // answer to EnterBootLoader
    LinkAck = 0xE2,
    Error = 0xF2,            // error code and details

    // ---- length byte L of each request kind ----
    LenBare = 0x01,          // command alone, no address on the wire
    LenRead = 0x03,          // command and device address
    LenRow = 0x13,           // address and 16 data bytes
    LenBlankParam = 0x23,    // the parameter block of the blank check: 32 bytes
    LenChipBlock = 0x2D,     // 42 bytes
    LenParamPage = 0x37,     // a 7D00 or 8D00 parameter block: 52 bytes
    LenParamF000 = 0x3C,     // one of the F000 parameter blocks: 57 bytes

    // ---- frames of the boot loader (IAP), over HID or the serial line ----
    IapHeader = 0x69,
    IapErase = 0x07,
    IapRestart = 0x08,
    IapWrite = 0x09,
    IapAccept = 0xAA,        // a frame taken
    IapRefuse = 0x55,        // a frame refused
};

// Data bytes carried by a request of length byte L.
constexpr int data_bytes(int L) { return L > 3 ? L - 3 : 0; }

// Data bytes of one transfer row and of one read reply.
constexpr int kRowBytes = data_bytes(LenRow);
constexpr int kReadBytes = 32;

} // namespace cmd
