/*
 * Computes the selected model's image check values. rom_end_of and check_rom_range choose the ROM
 * range from option bytes or the parameter page. acount_checksum writes that range and the pin
 * entry into the parameter page, forms the byte sum over the range and, for the CRC forms, a word
 * CRC, then stores the result back into the image. The CRC uses polynomial 0x8005 from a start of
 * 0xFFFF, two bytes per table lookup.
 */
#include "core/check_values.h"

#include "core/special_area.h"
#include "chip/chip.h"

#include <algorithm>
#include <array>

namespace checksum {
namespace {

using R = RangeRule;
using W = PageWrite;
using C = Check;

// CRC-16/0x8005, most significant bit first, one byte per table step.
constexpr std::array<uint16_t, 256> make_crc_table() {
    // Entry i is the register after shifting byte i, placed in the high byte, through eight
    // polynomial steps.
    std::array<uint16_t, 256> t{};
    for (unsigned i = 0; i < 256; ++i) {
        uint16_t crc = static_cast<uint16_t>(i << 8);
        for (int k = 0; k < 8; ++k) crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x8005) : static_cast<uint16_t>(crc << 1);
        t[i] = crc;
    }
    return t;
}
constexpr std::array<uint16_t, 256> kCrcTable = make_crc_table();

// Two bytes per step: for x = crc XOR (first << 8 | second), the CRC after both
// bytes is kCrcTable2[x >> 8] XOR kCrcTable[x & 0xFF].
constexpr std::array<uint16_t, 256> make_crc_table2() {
    std::array<uint16_t, 256> t{};
    for (unsigned i = 0; i < 256; ++i) {
        uint16_t v = kCrcTable[i];
        // Entry i is kCrcTable[i] after one more step on a zero byte, so one lookup carries a byte
        // through two steps.
        t[i] = static_cast<uint16_t>((v << 8) ^ kCrcTable[v >> 8]);
    }
    return t;
}
constexpr std::array<uint16_t, 256> kCrcTable2 = make_crc_table2();

inline uint16_t crc_pair(uint16_t crc, uint8_t first, uint8_t second) {
    // Both bytes are XORed into the register at once, the first into the high byte. The high half
    // of x then passes two steps and the low half one. Example: crc 0xFFFF with bytes 0x12, 0x34
    // gives x = 0xEDCB.
    const unsigned x = crc ^ (static_cast<unsigned>(first) << 8 | second);
    return static_cast<uint16_t>(kCrcTable2[x >> 8] ^ kCrcTable[x & 0xFF]);
}

// The CRC of words first .. last of the image, bytes fed in the order of pick.
template <class Pick>
uint16_t crc_words(const Image& buf, int64_t first, int64_t last, Pick pick) {
    // Word w is bytes 2w and 2w+1; pick decides which of them is fed first.
    uint16_t crc = 0xFFFF;
    for (int64_t w = first; w <= last; ++w) {
        uint8_t a, b;
        pick(buf[static_cast<size_t>(2 * w)], buf[static_cast<size_t>(2 * w + 1)], a, b);
        crc = crc_pair(crc, a, b);
    }
    return crc;
}

inline uint16_t crc_step(uint16_t crc, uint8_t b) {
    return static_cast<uint16_t>((crc << 8) ^ kCrcTable[((crc >> 8) ^ b) & 0xFF]);
}

// Bounded access to the program image.
uint8_t get(int64_t addr) {
    // Reads outside the image give 0 and writes there are dropped, so page offsets past the end
    // never fault.
    return addr >= 0 && addr < static_cast<int64_t>(kImageSize) ? ws().file_buf[static_cast<size_t>(addr)] : 0;
}
void put(int64_t addr, uint8_t v) {
    if (addr >= 0 && addr < static_cast<int64_t>(kImageSize)) ws().file_buf[static_cast<size_t>(addr)] = v;
}
void put_word_be(int64_t addr, int32_t w) {
    put(addr, static_cast<uint8_t>((w >> 8) & 0xFF));
    put(addr + 1, static_cast<uint8_t>(w & 0xFF));
}
void put_word_le(int64_t addr, uint16_t w) {
    put(addr, static_cast<uint8_t>(w & 0xFF));
    put(addr + 1, static_cast<uint8_t>(w >> 8));
}

uint8_t byte_of(const Image& image, int64_t addr) {
    return addr >= 0 && addr < static_cast<int64_t>(kImageSize) ? image[static_cast<size_t>(addr)] : 0;
}

// FromPage gives 0 here; check_rom_range reads that range from the page before it would get here.
int32_t rom_end_of(const CheckFacts& row, const Image& image) {
    const auto& s = ws();
    switch (row.range) {
    case R::Fixed:
        return row.ends[0];
    case R::OptionBit: {
        const uint8_t option = byte_of(image, static_cast<int64_t>(s.config_addr_start) + row.option_byte);
        return (option >> row.option_bit) & 1 ? row.ends[0] : row.ends[1];
    }
    case R::Variant: {
        // Example: byte 0x0D gives v = 5, so bit 5 of variants picks ends[0].
        int v = byte_of(image, s.config_pwaddr_start) & 0x07;
        return (row.variants >> v) & 1 ? row.ends[0] : row.ends[1];
    }
    case R::CopyBits: {
        int bits = byte_of(image, s.config_pwaddr_start) & 0x70;
        // Bits 4 to 6 of the byte: 0x5F masks to 0x50 and picks ends[0], 0x60 picks ends[1], any
        // other pattern ends[2].
        return bits == 0x50 ? row.ends[0] : bits == 0x60 ? row.ends[1] : row.ends[2];
    }
    case R::FromPage:
        break;
    }
    return 0;
}

// Each value follows a 0x80 marker; c and d are written only with write_cd. A run {3, 4} writes 80
// 03 80 04 at +0x13 to +0x16.
void write_pin_entry(const PinEntry& e) {
    const int64_t page = ws().pin_addr_start;
    put(page + 0x0B, 0x80);
    put(page + 0x0C, e.a);
    put(page + 0x0D, 0x80);
    put(page + 0x0E, e.b);
    if (e.write_cd) {
        put(page + 0x0F, e.c);
        put(page + 0x10, e.d);
    }
    int64_t at = page + 0x13;
    for (uint8_t n : e.run) {
        put(at++, 0x80);
        put(at++, n);
    }
}

} // namespace

// With any_variant, v2 serves every code; otherwise only codes 2, 3 and 5 have an entry. The run
// is cut to the row's count.
std::optional<PinEntry> pin_entry(Model m, int v) {
    const PinFacts& pins = chip(m).checks.pins;
    if (!pins.present()) return std::nullopt;
    const PinEntryFacts* e = nullptr;
    if (pins.any_variant) e = &pins.v2;
    else if (v == 2) e = &pins.v2;
    else if (v == 3) e = &pins.v3;
    else if (v == 5) e = &pins.v5;
    if (!e) return std::nullopt;
    return PinEntry{e->a, e->b, !pins.no_cd, e->c, e->d, std::vector<uint8_t>(e->run.begin(), e->run.begin() + e->count)};
}

uint16_t crc_update(uint16_t crc, uint8_t byte) { return crc_step(crc, byte); }

bool is_crc_check(Check c) { return c == C::CrcHighFirst || c == C::CrcHighMasked || c == C::CrcLowFirst; }

} // namespace checksum

uint16_t count_crc(uint8_t data1, uint8_t data2, uint16_t crc) { return checksum::crc_pair(crc, data1, data2); }

RomRange check_rom_range(const Image& image) {
    using namespace checksum;
    const auto model = current_model();
    if (!model) return {};
    const CheckFacts& row = chip(*model).checks;
    // Big-endian words at 0x7D04 and 0x7D06: bytes 00 00 1F FF give 0 to 0x1FFF.
    if (row.range == RangeRule::FromPage)
        return {byte_of(image, 0x7D04) * 256 + byte_of(image, 0x7D05),
                byte_of(image, 0x7D06) * 256 + byte_of(image, 0x7D07)};
    return {0, rom_end_of(row, image)};
}

void acount_checksum() {
    using namespace checksum;
    // Without a selected model the form stays ByteSum over the range already in the working state.
    auto& s = ws();
    s.checksum_show = true;
    s.file_check_sum = 0;
    s.file_check_sum2 = 0;
    s.crc_value = 0xFFFF;

    const auto model = current_model();
    const CheckFacts* row = model ? &chip(*model).checks : nullptr;
    Check check = Check::ByteSum;
    if (row) {
        check = row->form;
        const RomRange range = check_rom_range(s.file_buf);
        s.rom_addr_start = range.start;
        s.rom_addr_end = range.end;
        // Only derived ranges are written back, as start and end big-endian words at +4 and +6 or
        // +7 and +9.
        if (row->range != RangeRule::FromPage) {
            const int64_t page = s.pin_addr_start;
            if (row->write != PageWrite::None) {
                const int64_t at = page + (row->write == PageWrite::At4 ? 4 : 7);
                put_word_be(at, s.rom_addr_start);
                put_word_be(at + 2, s.rom_addr_end);
            }
        }
        if (auto entry = pin_entry(*model, get(s.config_pwaddr_start) & 0x07)) write_pin_entry(*entry);
        if (const MemoryFacts& mem = chip(*model).memory; mem.has_mtp_area()) {
            s.mtprom_addr_start = mem.mtp_start;
            s.mtprom_addr_end = mem.mtp_end;
        }
    }

    const bool crc = is_crc_check(check);
    const auto& buf = s.file_buf;
    // Byte sum; the CRC models take odd bytes AND 0x3F.
    {
        // Even and odd count by absolute address, so for range 1 to 4 the odd sum takes bytes 1
        // and 3 and the even sum bytes 2 and 4. The total is cut to 16 bits.
        const int64_t first = std::max<int64_t>(s.rom_addr_start, 0);
        const int64_t last = std::min<int64_t>(s.rom_addr_end, static_cast<int64_t>(kImageSize) - 1);
        const uint8_t odd_mask = crc ? 0x3F : 0xFF;
        uint32_t even = 0, odd = 0;
        int64_t a = first;
        if (a <= last && (a & 1)) odd += buf[static_cast<size_t>(a++)] & odd_mask;
        for (; a + 1 <= last; a += 2) {
            even += buf[static_cast<size_t>(a)];
            odd += buf[static_cast<size_t>(a + 1)] & odd_mask;
        }
        if (a <= last) even += buf[static_cast<size_t>(a)];
        s.file_check_sum = static_cast<uint16_t>(even + odd);
    }
    if (crc) {
        const int64_t first = std::max<int64_t>(s.rom_addr_start, 0);
        // The byte end is halved into a word index: end 0x1FFF gives last word 0xFFF.
        const int64_t last = std::min<int64_t>(s.rom_addr_end / 2, static_cast<int64_t>(kImageSize / 2) - 1);
        switch (check) {
        case Check::CrcHighMasked:
            // The image holds each word low byte first; this form feeds the high byte ANDed with
            // 0x3F before the low byte.
            s.crc_value = crc_words(buf, first, last, [](uint8_t lo, uint8_t hi, uint8_t& a, uint8_t& b) { a = hi & 0x3F; b = lo; });
            break;
        case Check::CrcLowFirst:
            s.crc_value = crc_words(buf, first, last, [](uint8_t lo, uint8_t hi, uint8_t& a, uint8_t& b) { a = lo; b = hi; });
            break;
        default:
            s.crc_value = crc_words(buf, first, last, [](uint8_t lo, uint8_t hi, uint8_t& a, uint8_t& b) { a = hi; b = lo; });
            break;
        }
    }

    if (crc) {
        // The CRC is stored little-endian at parameter page +0x82 or at the special area's check
        // value. A ByteSumStored sum goes to that special-area place, and a plain byte sum is not
        // stored.
        if (row && row->crc_in_page)
            put_word_le(static_cast<int64_t>(s.pin_addr_start) + 0x82, s.crc_value);
        else
            put_word_le(special_area::address(special_area::kCheckValue), s.crc_value);
    } else if (check == Check::ByteSumStored) {
        put_word_le(special_area::address(special_area::kCheckValue), s.file_check_sum);
    }
}
