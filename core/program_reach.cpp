/*
 * Judges blank program bytes for the selected model, and from that finds the last program byte,
 * the span a new program replaces and the recorded program reach. program_space_last is bounded by
 * the lowest memory of image_memories above the ROM, and fill_blank writes blanks up to that
 * bound. The reach setters all write WorkingState::program_reach, which program_past_rom compares
 * with rom_addr_end.
 */
#include "core/program_reach.h"

#include "chip/chip.h"

#include <algorithm>
#include <bit>
#include <cstring>

ProgramBlank ProgramBlank::of(std::optional<Model> m) {
    // With no model selected, the default object treats only 0xFF as blank, at every address.
    if (!m) return {};
    return {.zero = chip(*m).files.zero_blank, .word14 = chip(*m).memory.word14};
}

int32_t last_program_byte(const Image& buf, int64_t first, int64_t last) {
    const ProgramBlank blank = ProgramBlank::of(current_model());
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, static_cast<int64_t>(kImageSize) - 1);
    // Eight bytes at a time from an even address while they are all blank: on
    // the 14-bit models an odd byte is blank when its two high bits, set, make it
    // 0xFF and are equal (0x3F or 0xFF).
    const uint64_t want = blank.zero ? 0 : ~uint64_t{0};
    const uint64_t odd_high = blank.word14 ? 0xC000C000C000C000ull : 0;
    const uint64_t odd_bit6 = blank.word14 ? 0x4000400040004000ull : 0;
    // Checks single bytes until a is 8k+7, so that each block a-7..a starts at a multiple of 8.
    // From last = 20 it checks 20 down to 16 and stops at a = 15.
    int64_t a = last;
    while (a >= first && ((a + 1) & 7) != 0) {
        if (!blank(a, buf[static_cast<size_t>(a)])) return static_cast<int32_t>(a);
        --a;
    }
    while (a - 7 >= first) {
        uint64_t w;
        std::memcpy(&w, buf.data() + (a - 7), 8);
        if constexpr (std::endian::native == std::endian::little) {
            // Byte k of w is buf[a-7+k], so odd addresses are the high bytes of the four 16-bit
            // lanes. OR-ing their two top bits leaves the even bytes and the odd bytes' low six
            // bits to match want. Bit 14 of w^(w>>1) then requires each odd byte's bits 7 and 6 to
            // be equal, which leaves 0x3F or 0xFF.
            if ((w | odd_high) != want || (((w >> 1) ^ w) & odd_bit6) != 0) break;
        } else {
            // Other byte orders skip the block test and leave every byte to the last loop.
            break;
        }
        a -= 8;
    }
    // Rechecks one byte at a time the block that failed the test and everything below it.
    for (; a >= first; --a)
        if (!blank(a, buf[static_cast<size_t>(a)])) return static_cast<int32_t>(a);
    return -1;
}

bool mtp_mode() {
    const auto m = current_model();
    if (!(m && chip(*m).memory.has_mtp_area())) return false;
    // The range check keeps the read of option byte 8 inside the image, whatever config_addr_start
    // holds.
    const int64_t at = int64_t(ws().config_addr_start) + 8;
    return at >= 0 && at < static_cast<int64_t>(kImageSize) && (ws().file_buf[static_cast<size_t>(at)] & 0x01) == 0;
}

ImageMemories image_memories() {
    const auto& s = ws();
    const auto m = current_model();
    ImageMemories list;
    auto add = [&list](ImageMemory memory, int64_t first, int64_t last) {
        list.spans[list.count++] = {memory, first, last};
    };
    add(ImageMemory::OptionArea, s.config_addr_start, s.config_addr_end);
    add(ImageMemory::OptionCopy, s.config_pwaddr_start, s.config_pwaddr_end);
    add(ImageMemory::ParameterPage, s.pin_addr_start, s.pin_addr_end);
    add(ImageMemory::ChipPage, s.chip_addr_start, s.chip_addr_end);
    add(ImageMemory::SpecialArea, s.spec_cfg_start, s.spec_cfg_end);
    if (s.eeprom_addr_end > s.eeprom_addr_start) add(ImageMemory::EepromWindow, s.eeprom_addr_start, s.eeprom_addr_end);
    if (m && chip(*m).memory.has_mtp_area())
        add(ImageMemory::MtpArea, chip(*m).memory.mtp_start, chip(*m).memory.mtp_end);
    return list;
}

int64_t program_region_end() {
    const int64_t rom_start = ws().rom_addr_start;
    int64_t end = static_cast<int64_t>(kImageSize);
    for (const ImageSpan& span : image_memories())
        if (span.first > rom_start) end = std::min(end, span.first);
    return end;
}

int64_t program_space_last() {
    // Example: rom_addr_end 0x0FFF with the option area as the first memory above the ROM at
    // 0x2000 gives max(0x100E, 0x1FFF) = 0x1FFF, then cut to the image's last byte.
    return std::min<int64_t>(std::max<int64_t>(int64_t(ws().rom_addr_end) + 15, program_region_end() - 1),
                             static_cast<int64_t>(kImageSize) - 1);
}

namespace {

void fill_blank(Image& buf, int64_t from, int64_t to, uint8_t past) {
    const ProgramBlank blank = ProgramBlank::of(current_model());
    const int64_t options = option_area().start;
    from = std::max<int64_t>(from, 0);
    to = std::min<int64_t>(to, static_cast<int64_t>(kImageSize) - 1);
    // From the option area's start on, past is written instead of the model's blank, even inside
    // the range.
    for (int64_t a = from; a <= to; ++a) buf[static_cast<size_t>(a)] = a >= options ? past : blank.byte(a);
}

} // namespace

void blank_program_space(Image& buf) { fill_blank(buf, 0, program_space_last(), 0xFF); }

void blank_past_program_space(Image& buf, int64_t last, uint8_t past) {
    fill_blank(buf, program_space_last() + 1, last, past);
}

void note_program_reach(int32_t reach) { ws().program_reach = reach; }

void note_program_reach_in_rom() {
    auto& s = ws();
    s.program_reach = last_program_byte(s.file_buf, s.rom_addr_start, s.rom_addr_end);
}

void widen_program_reach_to_rom() {
    auto& s = ws();
    // Never lowers the reach, so a byte recorded past the ROM stays counted.
    s.program_reach = std::max(s.program_reach, last_program_byte(s.file_buf, s.rom_addr_start, s.rom_addr_end));
}

bool program_past_rom() { return ws().program_reach > ws().rom_addr_end; }
