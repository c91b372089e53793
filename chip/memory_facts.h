#pragma once
// What a chip's memory is: its family's memory map, the pages beside the ROM and
// the kind of program word.
#include <cstdint>

#include "chip/model.h"

// Bytes of the boot-loader page of the chips that have one: the image the page shows,
// the area a read brings back and a download sends, the bound of its end.
inline constexpr int32_t kBootloaderPageBytes = 2048;

// Blank value of the boot-loader area as the boot-loader models check it.
enum class BootBlank : uint8_t { None, FF, Zero };

struct MemoryFacts {
    Family family = Family::FF000;
    bool option_area_4100 = false;  // 7D00 family: option area at 0x4100 rather than 0x2100
    bool eeprom_page = false;       // an EEPROM page (the project's special area)
    bool bootloader_page = false;   // a boot-loader page
    bool eeprom_in_image = false;   // the EEPROM is a window of the program image
    bool flash = false;             // flash (rather than one-time-programmable) ROM
    bool flash_8051 = false;        // 8051-type flash
    bool word14 = false;            // 14-bit program words (a word 0x3FFF is blank)
    bool masked_words = false;      // 14-bit words whose high bytes are masked after opening
    bool no_program_end = false;    // no program end in the image: no capacity check
    BootBlank boot_blank = BootBlank::None;
    bool spec_cfg_area = false;     // a special configuration area at 0xF900 (holds the program end)
    bool wide_option_area = false;  // F000 option area 0xE000-0xE030, its copy at 0xE030-0xE040
    int32_t mtp_start = -1, mtp_end = -1;  // MTP area, first and last byte (-1: none)
    // The last ROM address, and the shorter end of a chip whose ROM end an option bit
    // or the variant code chooses (-1: none). The check range and the read-back range
    // are derived from them (see the chip table).
    int32_t rom_end = -1, short_rom_end = -1;
    // EEPROM bytes (0: none). The EEPROM read, the bytes sent and checked, the file
    // sizes and the bytes of the EEPROM CRC are derived from it.
    uint16_t eeprom_bytes = 0;

    constexpr bool has_mtp_area() const { return mtp_start >= 0; }
};
