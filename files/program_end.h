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
// The 8051-type flash models keep the program end as a byte address.
bool keeps_byte_address(Model m);
// Image address of the selected model's program end (its low byte).
int64_t program_end_addr();
} // namespace programend
