#pragma once
// Field builders shared by the flash option codecs: item fields decoded back to
// their items, protection nibble bytes, whole option bytes and the program-target
// byte of the special configuration area.
#include "options/option_engine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <initializer_list>
#include <vector>

namespace codec::flash {

// "1" writes 0, any other text 1; decoded 0 "1", 1 "2".
Step bit(Slot s, std::string_view at, Src src = Src::Area);
// Items given as encoder pairs ("1=00 2=01 *=11"); the decoder maps each listed
// code back to the first text that writes it, then takes the further pairs of
// extra ("11=3") for codes that no text names.
Step pick(Slot s, std::string_view at, std::string_view enc, std::string_view extra = "", Src src = Src::Area);
// Items "1" to "n" written as 0 to n-1, any other text as all ones; decoded back,
// all ones giving "n+1".
Step count(Slot s, std::string_view at, int n, Src src = Src::Area);
// Option byte k written as a whole; the decoder ignores it.
Step byte_value(int k, uint8_t v);
// A protection nibble byte: "1" 0xF0, "2" 0xE1, any other text 0xC3 (low nibble
// the code, high nibble its complement). Two steps: the write and the read of
// bits 1-0 (00 "1", 01 "2", 11 "3").
Step nibble_write(Slot s, int k);
Step nibble_read(Slot s, int k, Src src = Src::Area);
// Nibble bytes first, first+1, ... for the slots in order, read from the option area.
std::vector<Step> nibbles(int first, std::initializer_list<Slot> slots);

// The step lists one after another.
std::vector<Step> joined(std::initializer_list<std::vector<Step>> lists);

// The target item written from text, never read back.
void target_item_write(const std::string& text);
// One box per target: bits 2-0 from info1 (flash), info2 (EEPROM), info3 (boot
// loader), each set when its slot is "1"; decoded 1 "1", 0 "2".
Step one_box_target();

} // namespace codec::flash
