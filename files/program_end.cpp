/*
 * Fills in parameter-page fields that a loaded file implies but does not carry. The program end is
 * kept as two bytes, low byte first, at an image address that depends on the model.
 * calc_chip_config writes the option-dependent fields. Every read and write goes to ws().file_buf.
 * get and put ignore addresses outside the image, and get reads 0 there, while the
 * calc_chip_config helpers wrap addresses to 16 bits. calc_s19_addr takes the end from the S1
 * records of the reading that loaded the file. reset_end and end_of_rom rewrite the end from
 * page_program_end or from the ROM end in the page, and do nothing on models marked
 * no_program_end.
 */
#include "files/program_end.h"
#include "chip/chip.h"
#include "core/program_reach.h"

#include <array>

namespace programend {
namespace {

uint8_t get(int64_t addr) {
    return addr >= 0 && addr < static_cast<int64_t>(kImageSize) ? ws().file_buf[static_cast<size_t>(addr)] : 0;
}
void put(int64_t addr, uint8_t v) {
    if (addr >= 0 && addr < static_cast<int64_t>(kImageSize)) ws().file_buf[static_cast<size_t>(addr)] = v;
}

// Stores the low byte first: end 0x1234 puts 0x34 at at and 0x12 at at+1, and bits above 16 are
// dropped.
void store_end(int64_t at, uint32_t end) {
    put(at, static_cast<uint8_t>(end & 0xFF));
    put(at + 1, static_cast<uint8_t>((end >> 8) & 0xFF));
}

bool has_program_end() {
    const auto model = current_model();
    return model && !chip(*model).memory.no_program_end;
}

// The high address byte above which a record lies beyond the ROM.
int rom_limit_byte() {
    const auto& s = ws();
    const auto model = current_model();
    // In MTP mode a nonzero fixed byte from the model's row wins. Otherwise the byte is read from
    // the parameter page: at +9 for family FF000 and at +6 for the others.
    if (mtp_mode() && chip(*model).checks.fixed_limit_byte) return chip(*model).checks.fixed_limit_byte;
    return current_family() == Family::FF000 ? get(static_cast<int64_t>(s.pin_addr_start) + 9)
                                             : get(static_cast<int64_t>(s.pin_addr_start) + 6);
}

} // namespace

bool keeps_byte_address(Model m) { return chip(m).memory.flash_8051; }

// Where the program end lives for the selected model: the special configuration
// area, or the parameter page of a model without one.
int64_t program_end_addr() {
    const auto& s = ws();
    const auto model = current_model();
    if (model && chip(*model).memory.spec_cfg_area) return s.spec_cfg_start;
    return static_cast<int64_t>(s.pin_addr_start) + 0x80;
}

uint16_t stored_end() {
    const int64_t at = program_end_addr();
    return static_cast<uint16_t>(get(at) | get(at + 1) << 8);
}

void store_end(uint16_t end) { store_end(program_end_addr(), end); }

void reset_end() {
    // page_program_end stays kNoEnd unless read_parameter_page found both end bytes in the file,
    // so an end the file leaves out is written back as 0xFFFF.
    if (has_program_end()) store_end(ws().page_program_end);
}

void end_of_rom() {
    if (!has_program_end()) return;
    const Chip& c = chip(*current_model());
    const int64_t p = ws().pin_addr_start;
    // Reads the ROM end high byte first, at +6/+7 when the model's download has short_limit and at
    // +9/+10 otherwise. Except on 8051-type flash it is halved to words, so a ROM end of 0x3FFF
    // stores 0x1FFF.
    const int64_t hi = c.download.short_limit ? p + 6 : p + 9;
    const uint16_t end = static_cast<uint16_t>(get(hi) << 8 | get(hi + 1));
    store_end(c.memory.flash_8051 ? end : static_cast<uint16_t>(end >> 1));
}

} // namespace programend

bool calc_s19_addr(const S1Spans& records, EndSource source) {
    using namespace programend;
    // The end is cleared first, so an empty list, or one whose records are all skipped, leaves 0
    // and returns false.
    const int64_t at = program_end_addr();
    store_end(at, 0);
    const auto model = current_model();
    const bool halve = !(model && keeps_byte_address(*model));
    const bool mtp_model = model && chip(*model).memory.has_mtp_area();
    const bool otp_mode = mtp_model && !mtp_mode();
    const int limit = rom_limit_byte();
    uint32_t previous = 0;
    bool found = false;
    const int64_t mtp_first = mtp_model ? chip(*model).memory.mtp_start : 0;
    // The MTP range runs to the end of the row at mtp_end. With no MTP model it is empty (first 0,
    // last -1), so nothing is skipped.
    const int64_t mtp_last = mtp_model ? static_cast<int64_t>(chip(*model).memory.mtp_end) + 15 : -1;
    for (const S1Span& r : records) {
        // In OTP mode the MTP area's records are written beside the ROM's program
        // but are none of it: the end comes from the ROM's records, wherever the
        // area's records stand in the file.
        if (otp_mode && r.address >= mtp_first && r.address <= mtp_last) continue;
        // Traced: a record at 0x0100 with count 0x13 gives end 0x010F, which halves to 0x0087 on
        // models that do not keep byte addresses.
        uint32_t end = static_cast<uint32_t>(r.address + r.count - 4);
        if (halve) end >>= 1;
        // A record lies inside the ROM when its high address byte is at most limit: with limit
        // 0x3F, records starting up to 0x3FFF count. Each in-ROM record overwrites the stored end,
        // so the last one in file order wins, not the highest.
        if ((r.address >> 8) <= limit) {
            previous = end;
            store_end(at, end);
            found = true;
            continue;
        }
        // The first record beyond the ROM: a program's counts (the capacity check
        // then refuses it), a project's ends the scan.
        if (source == EndSource::S19) {
            // In OTP mode an end of 0x4000 or more falls back to the previous in-ROM record's end,
            // or to 0 when there was none.
            if (otp_mode && end >= 0x4000) end = previous;
            store_end(at, end);
            found = true;
        }
        // Both sources stop at the first record beyond the ROM, so no later record is read.
        break;
    }
    return found;
}

// ---- calc_chip_config

namespace {

struct Window {
    uint16_t upper, lower, target;
};
constexpr Window kW04ED{0x04ED, 0x04D7, 0x04E2};
constexpr Window kW08F8{0x08F8, 0x08CE, 0x08E3};
constexpr Window kW08F9{0x08F9, 0x08CA, 0x08E3};
constexpr Window kW09CC{0x09CC, 0x09BC, 0x09C4};
constexpr Window kW09D8{0x09D8, 0x09B0, 0x09C4};
constexpr Window kW04EC{0x04EC, 0x04D8, 0x04E2};
constexpr Window kW08F5{0x08F5, 0x08D1, 0x08E3};
constexpr Window kW08F7{0x08F7, 0x08CF, 0x08E3};
constexpr Window kW0450{0x0450, 0x043C, 0x0446};
constexpr Window kW058B{0x058B, 0x0571, 0x057E};
constexpr Window kW047C{0x047C, 0x0468, 0x0472};

// The 7D00 models also hold a copy of their option bytes at kCopy7D00, which clock_bits and
// option_bits_2_3 change together with the first set.
constexpr int kOpt7D00 = 0x2100, kCopy7D00 = 0x2120, kPage7D00 = 0x7D00;
constexpr int kOpt8D00 = 0x8100, kPage8D00 = 0x8D00;
constexpr int kOptF000 = 0xE000, kPageF000 = 0xF000;

// Masks the address to 16 bits, so for example 0x10005 becomes 0x0005.
uint8_t& at(int addr) { return ws().file_buf[static_cast<size_t>(addr & 0xFFFF)]; }

void put_be(int addr, uint16_t w) {
    at(addr) = static_cast<uint8_t>(w >> 8);
    at(addr + 1) = static_cast<uint8_t>(w & 0xFF);
}

void window(int page, const Window& w) {
    put_be(page + 0x0E, w.upper);
    put_be(page + 0x10, w.lower);
    put_be(page + 0x12, w.target);
}

void set_bit(uint8_t& b, int bit, bool on) { b = on ? static_cast<uint8_t>(b | (1u << bit)) : static_cast<uint8_t>(b & ~(1u << bit)); }

// The window that follows option byte 0 AND 0x70.
void window_by_option0(int page, uint8_t opt0) {
    // Values up to 0x40 select kW04ED and 0x50 selects kW08F8. Values 0x60 and 0x70 leave the
    // window as it was.
    int v = opt0 & 0x70;
    if (v <= 0x40) window(page, kW04ED);
    else if (v == 0x50) window(page, kW08F8);
}

// The 8D00 models' ROM end and page +9 by option byte 0.
struct RomEndRow {
    uint8_t option0;
    uint16_t rom_end;
    uint8_t page9;
};
constexpr std::array<RomEndRow, 7> kRomEnd8D00 = {{{0xB7, 0x7FFF, 2}, {0xD3, 0x3FFF, 5}, {0xD7, 0x3FFF, 2}, {0xE0, 0x1FFF, 11},
                                                   {0xE1, 0x1FFF, 8},  {0xE3, 0x1FFF, 5},  {0xE7, 0x1FFF, 2}}};

// Page +6..+9 by option byte 6.
struct Page6Row {
    uint8_t option6;
    std::array<uint8_t, 4> bytes;
};
constexpr std::array<Page6Row, 4> kPage6ByOption6 = {{{0xF0, {0x03, 0xFF, 0x80, 0x01}},
                                                    {0xF1, {0x03, 0xFF, 0x80, 0x05}},
                                                    {0xF3, {0x03, 0xFF, 0x80, 0x09}},
                                                    {0xFF, {0x07, 0xFF, 0x80, 0x0D}}}};

// The clock bits of option byte 6 (and its copy) and the window by option byte 6 AND 0x0E.
void clock_bits(bool clear_bit0_at_zero) {
    uint8_t& o6 = at(kOpt7D00 + 6);
    uint8_t& c6 = at(kCopy7D00 + 6);
    auto both = [&](int bit, bool on) {
        set_bit(o6, bit, on);
        set_bit(c6, bit, on);
    };
    // Only bits 0 and 6 and the window depend on the case. For 0x0C and 0x0E none of them change,
    // yet bit 7 is set in both copies for every value.
    switch (o6 & 0x0E) {
    case 0x00:
        // With clear_bit0_at_zero false, bit 0 keeps whatever value the file gave.
        if (clear_bit0_at_zero) both(0, false);
        both(6, true);
        window(kPage7D00, kW09D8);
        break;
    case 0x02:
    case 0x04:
        both(0, true);
        both(6, true);
        window(kPage7D00, kW04EC);
        break;
    case 0x06:
        both(0, false);
        both(6, true);
        window(kPage7D00, kW04EC);
        break;
    case 0x08:
        both(0, false);
        both(6, false);
        window(kPage7D00, kW04EC);
        break;
    case 0x0A:
        both(0, false);
        both(6, false);
        window(kPage7D00, kW08F5);
        break;
    default:
        break;
    }
    both(7, true);
}

void option_bits_2_3(bool bit2) {
    // In both the option bytes and their copy: bit 2 of byte 2 is set as asked, bit 5 of byte 3 is
    // cleared and bit 6 of byte 3 is set.
    for (int base : {kOpt7D00, kCopy7D00}) {
        set_bit(at(base + 2), 2, bit2);
        set_bit(at(base + 3), 5, false);
        set_bit(at(base + 3), 6, true);
    }
}

} // namespace

void calc_chip_config() {
    const auto model = current_model();
    if (!model) return;
    // Each case reads option bytes from the image, so the result means something only once the
    // file's option bytes are in file_buf.
    switch (chip(*model).checks.derived) {
    case DerivedPage::Option6PageAndOption0Window: {
        uint8_t o6 = at(kOpt7D00 + 6);
        // Matches option byte 6 exactly: 0xF1 writes 03 FF 80 05 at page +6..+9, and any other
        // value leaves those bytes unchanged.
        for (const auto& row : kPage6ByOption6)
            if (row.option6 == o6)
                for (int i = 0; i < 4; ++i) at(kPage7D00 + 6 + i) = row.bytes[static_cast<size_t>(i)];
        window_by_option0(kPage7D00, at(kOpt7D00));
        break;
    }
    case DerivedPage::Option0Window: {
        window_by_option0(kPage7D00, at(kOpt7D00));
        break;
    }
    case DerivedPage::Option0RomEndAndOption9Window: {
        // Rows match option byte 0 exactly, and an unmatched value leaves page +6..+9 alone. The
        // window below is always written: low bits equal to 5 give kW08F9, anything else gives
        // kW09CC.
        uint8_t o0 = at(kOpt8D00);
        for (const auto& row : kRomEnd8D00)
            if (row.option0 == o0) {
                put_be(kPage8D00 + 6, row.rom_end);
                at(kPage8D00 + 9) = row.page9;
            }
        window(kPage8D00, (at(kOpt8D00 + 9) & 0x07) == 5 ? kW08F9 : kW09CC);
        break;
    }
    case DerivedPage::ClockBitsSetBit2: {
        option_bits_2_3(true);
        clock_bits(false);
        break;
    }
    case DerivedPage::ClockBitsClearBit2: {
        option_bits_2_3(false);
        clock_bits(true);
        break;
    }
    case DerivedPage::Option7Window: {
        // 0 gives kW09D8, 1 to 4 give kW04EC and 5 gives kW08F5. 6 and 7 keep the old window.
        int v = at(kOpt7D00 + 7) & 0x07;
        if (v == 0) window(kPage7D00, kW09D8);
        else if (v <= 4) window(kPage7D00, kW04EC);
        else if (v == 5) window(kPage7D00, kW08F5);
        break;
    }
    case DerivedPage::Option5Window: {
        int v = at(kOpt7D00 + 5) & 0x07;
        if (v <= 4) window(kPage7D00, kW04ED);
        else if (v == 5) window(kPage7D00, kW08F7);
        break;
    }
    case DerivedPage::ClockWindowAndOption7Switch: {
        // Clock 0x00 picks the window by the top two bits of option byte 8, and 0x00 there writes
        // nothing. 0x20 to 0x80 give kW04ED and 0xA0 gives kW047C. 0xC0 and 0xE0 keep the old
        // window.
        int clock = at(kOpt7D00 + 2) & 0xE0;
        if (clock == 0x00) {
            int sub = at(kOpt7D00 + 8) & 0xC0;
            if (sub == 0x40) window(kPage7D00, kW0450);
            else if (sub == 0x80) window(kPage7D00, kW058B);
            else if (sub == 0xC0) window(kPage7D00, kW04ED);
        } else if (clock <= 0x80) {
            window(kPage7D00, kW04ED);
        } else if (clock == 0xA0) {
            window(kPage7D00, kW047C);
        }
        int v = at(kOpt7D00 + 7) & 0x07;
        // Page +0x22 becomes 0 for 0, 1, 2 and 5, and 1 for 3 and 7. 4 and 6 keep it as it was.
        if (v == 0 || v == 1 || v == 2 || v == 5) at(kPage7D00 + 0x22) = 0;
        else if (v == 3 || v == 7) at(kPage7D00 + 0x22) = 1;
        break;
    }
    case DerivedPage::Option8SwitchAndWindow: {
        uint8_t o8 = at(kOpt7D00 + 8);
        int v = o8 & 0x07;
        if (v == 3 || v == 7) at(kPage7D00 + 0x22) = 1;
        else if (v != 6) at(kPage7D00 + 0x22) = 0;
        int w = o8 & 0x38;
        if (w <= 0x20) window(kPage7D00, kW04ED);
        else if (w == 0x28) window(kPage7D00, kW08F7);
        break;
    }
    case DerivedPage::ClockLowWindow: {
        // Only exactly 0x80 in the top three bits selects the first set of words. Every other
        // value selects the second, so page +1..+6 is always written.
        bool low = (at(kOptF000 + 2) & 0xE0) == 0x80;
        put_be(kPageF000 + 1, low ? 0x045B : 0x04C9);
        put_be(kPageF000 + 3, low ? 0x0471 : 0x04E2);
        put_be(kPageF000 + 5, low ? 0x0488 : 0x04FB);
        break;
    }
    case DerivedPage::Option8Window: {
        int v = at(kOpt7D00 + 8) & 0x07;
        if (v <= 4) window(kPage7D00, kW04ED);
        else if (v == 5) window(kPage7D00, kW08F7);
        break;
    }
    case DerivedPage::None:
        break;
    }
}
