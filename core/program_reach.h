#pragma once
// The blank byte of the program image, judged byte by byte, and how far the
// program that a file, a project or a read gave reaches (WorkingState::program_reach).
#include "core/working_state.h"

#include <array>
#include <cstddef>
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
    // The byte that a fill of the program writes at addr: 0x00 on the zero-blank
    // models, 0x3F at an odd address of the 14-bit models (the high byte of the
    // word 0x3FFF), 0xFF everywhere else.
    uint8_t byte(int64_t addr) const {
        return zero ? uint8_t{0x00} : word14 && (addr & 1) ? uint8_t{0x3F} : uint8_t{0xFF};
    }
    // The rule of a program's bytes that lie outside its program space: a blank
    // byte there gives nothing, every other byte is given. Calls given(i) for
    // each i from `from` to `to` - 1 whose byte data[i], at address at + i, is not
    // blank, from the last one down, and stops when given returns false.
    template <class Given>
    void each_given(int64_t at, const uint8_t* data, int64_t from, int64_t to, Given given) const {
        for (int64_t i = to - 1; i >= from; --i)
            if (!(*this)(at + i, data[i]) && !given(i)) return;
    }
};

// The highest address from first to last (cut to the image) whose byte in buf is
// not blank for the selected model; -1 when there is none.
int32_t last_program_byte(const Image& buf, int64_t first, int64_t last);

// An MTP chip in MTP mode (bit 0 of option byte 8 clear): its MTP area holds
// the program, and its capacity and ROM limit are the MTP mode's. False on
// every chip without an MTP area, and in OTP mode.
bool mtp_mode();

// The memories that the program image holds beside the ROM for the selected
// chip, first to last byte, as its memory map places them: the option area and
// its copy, the parameter page, the chip page, the special area (every image has
// one: the program end of a HEX or plain image lies there), the EEPROM window
// where the map has one, and the MTP area of the chips with one.
enum class ImageMemory : uint8_t {
    OptionArea, OptionCopy, ParameterPage, ChipPage, SpecialArea, EepromWindow, MtpArea
};
struct ImageSpan {
    ImageMemory memory;
    int64_t first, last;
};
struct ImageMemories {
    std::array<ImageSpan, 7> spans{};
    size_t count = 0;
    const ImageSpan* begin() const { return spans.data(); }
    const ImageSpan* end() const { return spans.data() + count; }
};
ImageMemories image_memories();

// The first address above the ROM where one of those memories begins: a program
// byte lies below it.
int64_t program_region_end();

// The last address of the program space that a new program replaces: every ROM
// the chip's options can give, up to where its other memories begin (and at
// least the ROM's end + 15, which the readers and the typed take-back reach).
// Whatever replaces the program blanks it up to here (blank_program_space), so
// that nothing of an earlier program survives past a shorter ROM.
int64_t program_space_last();

// Writes over buf[0 .. program_space_last()] what the program image holds where
// it holds no program: ProgramBlank::byte below the option area (0x00 on the
// zero-blank models, the word 0x3FFF on the 14-bit ones, else 0xFF), 0xFF from
// the option area on. Every road that replaces the program (an open, a read, the
// count-limit window's close, a fresh image) calls it.
void blank_program_space(Image& buf);
// Writes the same over the rest of buf up to last (cut to the image), the memories
// above the program space that a road replaces with it (a project, the read
// window's clear, a fresh image); past from the option area on.
void blank_past_program_space(Image& buf, int64_t last, uint8_t past = 0xFF);

// Sets program_reach from the image: the last non-blank byte of the ROM
// (rom_addr_start .. rom_addr_end). For a program file or a read, which give
// the program nothing past the ROM.
void note_program_reach_in_rom();

// Sets program_reach as a project's reader found it (-1: no program byte), and
// to -1 where the image holds no program (a fresh image, the count-limit
// window's close). The field's only writers are here.
void note_program_reach(int32_t reach);

// After typed changes of the ROM (which reach its end + 15 at most): the program
// reaches as far as it did, or to the last byte typed into the ROM.
void widen_program_reach_to_rom();

// True when the program's source gave a byte past the ROM that the options now
// give (program_reach > rom_addr_end): a download would write it cut.
bool program_past_rom();
