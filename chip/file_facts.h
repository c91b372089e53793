#pragma once
// How a chip's image is opened and saved: file kinds, WRT and .ENWRT projects, SN8.
#include <cstdint>
#include <string_view>

#include "chip/model.h"

// A run of program-image bytes (none when count is 0).
struct ByteRun {
    uint16_t first = 0;
    uint16_t count = 0;
};

// Program words that a program may not hold, and what a read does on finding one.
enum class ReservedWords : uint8_t {
    None,
    Marked,   // the first table; the finding is kept in bit 4 of image bytes 0x2109 and 0x2129
    Refused,  // the second table; a program holding one is discarded after an error box
};

// Where the capacity check of an opened program finds the last program address
// and the capacity. The models without a program end and the 8051-type flash
// models take their own road, which their memory facts give.
enum class CapacityForm : uint8_t {
    SpecialArea,  // last address at special area +0/+1; capacity (page +9/+10) / 2
    HalfRomEnd6,  // last address at special area +0/+1; capacity (page +6/+7) / 2
    PageEnd,      // last address at page +0x80/+0x81; capacity (page +6/+7) / 2
    None,         // no check
};

// Sizes of the EEPROM image files.
struct EepromFile {
    uint16_t open = 65535;  // bytes an opened file may fill
    uint16_t save = 65535;  // bytes a save writes
    uint8_t blank = 0xFF;   // the EEPROM image is blanked with it before an open
};

// The .SN8 import of another vendor's assembler output.
enum class Sn8Form : uint8_t {
    None,          // no .SN8 files
    Code1K,        // 1,020 code words; 10 option bytes at 0x2100; refuses the 1T clock in some settings
    Code2K,        // 2,044 code words; 10 option bytes at 0x2100
    CodeE000,      // 1,020 code words; 24 option bytes at 0xE000; a notice before the import
    CodeE000Warn,  // as CodeE000, but settings that CodeE000 converts only warn, with a warning of its own
};

// The check of an older project's option words before a download; it refuses
// option words that the chip would not take.
enum class WrtCompat : uint8_t {
    None,
    Option2And9,     // option byte 2 low nibble one of 6, 10, 13, 14 and option byte 9 low nibble 5 or 13
    Option0Low3,     // (option byte 0 AND 0x07) = 5
    Option0Bits2To3, // (option byte 0 AND 0x0C) not 0
};

struct FileFacts {
    bool target_byte = false;   // a project's program-target byte sets the download switches
    bool zero_blank = false;    // the blank byte of the program image is 0x00
    ByteRun s19_blank;          // bytes set to 0xFF before an S-record file is read
    bool word_records = false;  // S-record data read as 16-bit program words
    ReservedWords reserved_words = ReservedWords::None;
    bool page_mode = false;     // option byte 0 bits 0-2 hold the page mode; a project's 2 or 3 is set back
    bool password = false;      // a project opens only after the password dialog
    bool option5_bit6 = false;  // bit 6 of option byte 5 and its copy set after every program open
    CapacityForm capacity = CapacityForm::SpecialArea;
    uint16_t mtp_capacity = 0;  // capacity while bit 0 of option byte 8 is clear (0: the usual one)
    EepromFile eeprom;
    uint16_t boot_save = 65535;       // bytes a boot-loader image save writes
    bool enwrt_program_end = false;   // an opened .ENWRT project gives the program end
    Sn8Form sn8 = Sn8Form::None;
    WrtCompat wrt_compat = WrtCompat::None;
    std::string_view wrt_trial_name;  // a project's name of a trial chip that means this model
    std::string_view wrt_old_name;    // a project's older name that means this model
    uint8_t firmware_line = 0;        // line of firmware.name (0: the line of the model's slot)
};
