#pragma once
// The blank byte of the program image, judged byte by byte, and how far the
// program that a file, a project or a read gave reaches (WorkingState::program_reach).
#include "core/working_state.h"

#include <cstdint>
#include <optional>

// What a program byte holds where it holds no program, for one model: 0x00 on the
// zero-blank models, the word 0x3FFF on the 14-bit models (0xFF at an even
// address; at an odd one 0x3F, or 0xFF, which the chip masks to 0x3F), 0xFF on
// every other model.
struct ProgramBlank {
    bool zero = false;
    bool word14 = false;
    static ProgramBlank of(std::optional<Model> m);
    bool operator()(int64_t addr, uint8_t byte) const {
        if (zero) return byte == 0x00;
        return byte == 0xFF || (word14 && (addr & 1) && byte == 0x3F);
    }
};

// The highest address from first to last (cut to the image) whose byte in buf is
// not blank for the selected model; -1 when there is none.
int32_t last_program_byte(const Image& buf, int64_t first, int64_t last);

// An MTP chip in MTP mode (bit 0 of option byte 8 clear): its MTP area holds
// the program, and its capacity and ROM limit are the MTP mode's. False on
// every chip without an MTP area, and in OTP mode.
bool mtp_mode();

// The first address above the ROM where the selected chip keeps another memory in
// the program image (the option area, the EEPROM window, the MTP area, the
// parameter and chip pages, the special area): a program byte lies below it.
int64_t program_region_end();

// The last address of the program space that a new program replaces: every ROM
// the chip's options can give, up to where its other memories begin (and at
// least the ROM's end + 15, which the readers and the typed take-back reach).
// Whatever replaces the program blanks it up to here, so that nothing of an
// earlier program survives past a shorter ROM.
int64_t program_space_last();

// Sets program_reach from the image: the last non-blank byte of the ROM
// (rom_addr_start .. rom_addr_end). For a program file or a read, which give
// the program nothing past the ROM.
void note_program_reach_in_rom();

// After typed changes of the ROM (which reach its end + 15 at most): the program
// reaches as far as it did, or to the last byte typed into the ROM.
void widen_program_reach_to_rom();

// True when the program's source gave a byte past the ROM that the options now
// give (program_reach > rom_addr_end): a download would write it cut.
bool program_past_rom();
