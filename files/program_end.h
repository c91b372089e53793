#pragma once
// Program end and derived parameter values: fields of the parameter page that a
// loaded program or project file implies but does not carry.
#include "files/image_files.h"


// What a program end is taken from, the records walked in file order: an
// S-record program, whose first record beyond the ROM gives the end, or a
// project, whose end is that of the last record inside the ROM before its first
// record beyond it (its option and page records lie beyond the ROM).
enum class EndSource { S19, Wrt };

// Stores the end of the last S1 record inside the ROM as the selected model's
// program end (page +0x80/+0x81, or special area +0/+1 for the models with a
// special configuration area, low byte first), from the records of the reading
// that loaded the file (read_s19, read_wrt_bytes): the image and its program end come
// from one reading. No records (a file of another kind, or one without an S1
// record) set the end to 0. On the MTP chips in OTP mode the records of the MTP
// area are passed over, wherever they stand. Returns true when a record gave the
// program end.
bool calc_s19_addr(const S1Spans& records, EndSource source);

// Derives the option-dependent page fields (calibration windows, ROM end and a few
// bytes) and, where the recipe asks for it, some option bits, from the option bytes,
// by the recipe that the selected model's row names.
void calc_chip_config();

namespace programend {
// The program end of an erased special area: no program has set it.
inline constexpr uint16_t kNoEnd = 0xFFFF;
// The 8051-type flash models keep the program end as a byte address.
bool keeps_byte_address(Model m);
// Image address of the selected model's program end (its low byte).
int64_t program_end_addr();
// The selected model's program end as the image holds it, and its store (low
// byte first, at program_end_addr()).
uint16_t stored_end();
void store_end(uint16_t end);
// The program end of an image that holds no program, as start-up leaves it: the
// one the chip's parameter file gives (WorkingState::page_program_end), erased
// where the file gives none (the special area). Nothing on the models without
// a program end.
void reset_end();
// The program end of a chip's whole ROM, as a read brings it: the ROM end that
// acount_checksum has just written into the parameter page (high byte first;
// page +9/+10 where the capacity check takes the long form, else +6/+7), in
// words except on the 8051-type flash. Nothing on the models without a
// program end.
void end_of_rom();
} // namespace programend
