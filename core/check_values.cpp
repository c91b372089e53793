#include "core/check_values.h"

#include <algorithm>
#include <array>

namespace checksum {
namespace {

using M = Model;
using R = RangeRule;
using W = PageWrite;
using C = Check;

constexpr uint8_t v23 = 0b00001100;  // variant codes 2 and 3
constexpr uint8_t v45 = 0b00110000;  // variant codes 4 and 5
constexpr uint8_t v2 = 0b00000100;   // variant code 2

RangeRow fixed(std::vector<Model> models, int32_t end, W write, C check) {
    RangeRow r{std::move(models), R::Fixed};
    r.a = end;
    r.write = write;
    r.check = check;
    return r;
}
RangeRow option_bit(std::vector<Model> models, int byte, int bit, int32_t set, int32_t clear, W write, C check) {
    RangeRow r{std::move(models), R::OptionBit};
    r.byte = byte;
    r.bit = bit;
    r.a = set;
    r.b = clear;
    r.write = write;
    r.check = check;
    return r;
}
RangeRow variant(std::vector<Model> models, uint8_t vmask, int32_t in_mask, int32_t other, W write, C check) {
    RangeRow r{std::move(models), R::Variant};
    r.vmask = vmask;
    r.a = in_mask;
    r.b = other;
    r.write = write;
    r.check = check;
    return r;
}
RangeRow copy_bits(std::vector<Model> models, int32_t e50, int32_t e60, int32_t other, W write, C check) {
    RangeRow r{std::move(models), R::CopyBits};
    r.a = e50;
    r.b = e60;
    r.c = other;
    r.write = write;
    r.check = check;
    return r;
}
RangeRow from_page(std::vector<Model> models, C check, int32_t mtp_start = -1, int32_t mtp_end = -1, bool crc_in_page = false) {
    RangeRow r{std::move(models), R::FromPage};
    r.check = check;
    r.mtp_start = mtp_start;
    r.mtp_end = mtp_end;
    r.crc_in_page = crc_in_page;
    return r;
}

// The range table, one row per group of models, in the order the rules are told.
const std::vector<RangeRow> kRangeTable = {
    option_bit({M::J655, M::QX63F0356, M::QX63F0336, M::QX4526, M::QN1118, M::RHL57, M::RHL54}, 2, 0, 0x1FFF, 0x3FFF, W::At7, C::CrcHighFirst),
    from_page({M::VK62P83, M::VZ33P53, M::VZ33P54, M::VZ33P89, M::VZ33P79, M::VZ62P53, M::VZ62P53R, M::QX85P58,
               M::QX85P587, M::QX85P88, M::QX85P04, M::QX35P53B, M::QX35P59, M::QX35P33, M::QX35P39B, M::QX35P69,
               M::QX35P64, M::QX35P74, M::QX35T58, M::QX65P58, M::QX65P548, M::QX68P88, M::QX63E33, M::QX63P38,
               M::QX63P2683, M::QX63P738, M::QX63P79, M::QX63P0688, M::QX63P0638, M::QX63P0285, M::QX63P0278,
               M::QX63P438, M::QX63T4863, M::QX66P087, M::QX66P09, M::QX66P04, M::QX66P19, M::QX69P58},
              C::ByteSum),
    fixed({M::QR28F4356, M::QX63F0506, M::QX28F0559, M::QX28F0519, M::QX28F4889, M::QX28F4839, M::QX28F4869,
           M::QX28F4899, M::QX1159B, M::QX1192, M::QX1102},
          0x3FFF, W::At7, C::CrcHighFirst),
    variant({M::QX3088, M::QX3033, M::QX63P0568, M::QX63P0288, M::QX62P7538, M::QX62P0598, M::QX1152}, v23, 0x07FF, 0x0FFF, W::At4, C::ByteSum),
    fixed({M::QX65F7185, M::QX65F7135, M::QX65P2865, M::QX1489, M::W553, M::W550}, 0x07FF, W::At7, C::CrcHighMasked),
    variant({M::QX65P7575, M::QX65P7505, M::QX65P7545, M::QX65P7515, M::QX4589}, v23, 0x03FF, 0x07FF, W::At4, C::ByteSum),
    variant({M::QX65P7358}, v23, 0x07FF, 0x0FFF, W::At7, C::CrcHighMasked),
    variant({M::QX65P7365, M::QX65P7395, M::QX65P7325, M::QX65P7325B, M::QX65P7375, M::QX65P7305, M::QX65P7345,
             M::QX65P7345B, M::QX65P7315, M::QX65P7685, M::QX65P4875, M::QX1163, M::QX1122B},
            v23, 0x03FF, 0x07FF, W::At7, C::CrcHighMasked),
    fixed({M::QX63E0298, M::QX63P0298, M::QX4536, M::QX1137, M::QX1130}, 0x0BFF, W::At7, C::CrcHighFirst),
    fixed({M::QX63F7138, M::QX63F0678, M::QX63F0678B, M::QX63F4828, M::QX63P0668, M::QX63P0628, M::QX63P0628C,
           M::QX63P0228, M::QX63P4898, M::QX1180, M::QX1133, M::QX1124, M::QX1141},
          0x0FFF, W::At7, C::CrcHighFirst),
    option_bit({M::QX63F0526}, 2, 0, 0x1FFF, 0x3FFF, W::None, C::CrcHighFirst),
    fixed({M::QX63F0578B, M::QX1171}, 0x17FF, W::At7, C::CrcHighFirst),
    fixed({M::QX63F0573, M::QX63F0573B, M::QX63F0503, M::QX63F0543, M::QX63F0513, M::QX63F0863, M::QX63F0673,
           M::QX63F0673B, M::QX63F4823, M::QX9553, M::QX1121, M::QX1121B, M::QX1176},
          0x1FFF, W::At7, C::CrcHighFirst),
    fixed({M::QX63F0508, M::QX63F0698}, 0x0FFF, W::At7, C::ByteSumStored),
    fixed({M::QX63F0833, M::QX63F0693, M::QX1151, M::QX1185}, 0x1FFF, W::At7, C::ByteSumStored),
    fixed({M::QX63F0696}, 0x3FFF, W::At7, C::ByteSumStored),
    variant({M::QX63P2895}, v23, 0x03FF, 0x07FF, W::At7, C::CrcHighFirst),
    from_page({M::QX63P2383}, C::ByteSum, 0x8000, 0x87FF),
    from_page({M::QX63P2363}, C::CrcHighFirst, 0x8000, 0x81FF, true),
    copy_bits({M::QX63P0533}, 0x0FBF, 0x07BF, 0x1FBF, W::At4, C::ByteSum),
    variant({M::QX63P0528, M::QX63P0248, M::QX1184, M::QX1193}, v23, 0x07FF, 0x0FFF, W::At7, C::CrcHighFirst),
    variant({M::QX63P0383}, v45, 0x0FF7, 0x1FEF, W::At4, C::ByteSum),
    variant({M::QX63P0636}, v23, 0x1FFF, 0x3FFF, W::At4, C::ByteSum),
    fixed({M::QX63P0268}, 0x0BFF, W::At4, C::ByteSum),
    variant({M::QX63T0528}, v2, 0x07FF, 0x0FFF, W::At7, C::CrcHighFirst),
    copy_bits({M::QX66P887, M::QXA305}, 0x3FFF, 0x1FFF, 0x7FFF, W::At4, C::ByteSum),
    fixed({M::QX62P0595, M::QX62P0525, M::QX1120}, 0x07FF, W::At7, C::CrcHighFirst),
    option_bit({M::QX9559}, 6, 3, 0x37FF, 0x3FFF, W::At7, C::CrcHighFirst),
    option_bit({M::QX28F0549, M::QX28F4829}, 6, 3, 0x37FF, 0x3FFF, W::At7, C::CrcLowFirst),
    fixed({M::QX28F0542}, 0x7FFF, W::At7, C::CrcHighFirst),
    option_bit({M::QX28F0939, M::QX28F0939B, M::QN28FXKW, M::QN4597}, 6, 6, 0x3FFF, 0x47FF, W::At7, C::CrcLowFirst),
    variant({M::QX4538, M::QX1153}, v45, 0x07EB, 0x0FD7, W::At4, C::ByteSum),
    variant({M::QX1198, M::QX1127, M::QX1170, M::QX1144}, v23, 0x0FFF, 0x1FFF, W::At7, C::CrcHighFirst),
};

std::vector<uint8_t> upto(int n) {
    std::vector<uint8_t> v;
    for (int i = 0; i <= n; ++i) v.push_back(static_cast<uint8_t>(i));
    return v;
}

PinEntry pe(uint8_t a, uint8_t b, uint8_t c, uint8_t d, std::vector<uint8_t> run) {
    return PinEntry{a, b, true, c, d, std::move(run)};
}

// The pin table: per group of models, the entries of the variant codes 2, 3 and 5.
const std::vector<PinRow> kPinTable = {
    {{M::QX65P7358}, false, pe(16, 18, 4, 0, upto(5)), pe(17, 19, 0, 0, {0, 1, 6, 7, 8, 9}), pe(16, 18, 0, 0, upto(5))},
    {{M::QX65P7365, M::QX65P7375}, false, pe(11, 27, 2, 0, upto(3)), pe(12, 28, 0, 0, {0, 4, 5, 6}), pe(11, 27, 0, 0, upto(3))},
    {{M::QX65P7395, M::QX65P7325, M::QX65P7305, M::QX65P7685}, false, pe(16, 18, 0, 0, upto(5)),
     pe(17, 19, 0, 4, {0, 1, 6, 7, 8, 9}), pe(16, 18, 0, 0, upto(5))},
    {{M::QX65P7325B, M::QX65P7345B, M::QX1122B}, false, pe(16, 18, 2, 0, upto(5)), pe(17, 19, 0, 0, {0, 1, 2, 6, 7, 8}),
     pe(16, 18, 0, 0, upto(5))},
    {{M::QX65P7345}, false, pe(16, 18, 0, 3, upto(3)), pe(17, 19, 0, 0, {0, 1, 4, 5}), pe(16, 18, 0, 0, upto(3))},
    {{M::QX65P7315, M::QX65P4875}, false, pe(16, 18, 0, 3, {0, 1, 2, 3, 6, 7}), pe(17, 19, 0, 0, {0, 1, 4, 5, 6, 7}),
     pe(16, 18, 0, 0, {0, 1, 2, 3, 6, 7})},
    {{M::QX63P2895, M::QX1198, M::QX1170, M::QX1144}, false, pe(12, 13, 8, 0, upto(11)),
     pe(28, 29, 0, 0, {0, 17, 18, 19, 4, 5, 6, 7, 8, 9, 10, 11}), pe(12, 13, 0, 0, upto(11))},
    {{M::QX63P0528, M::QX63P0248}, false, pe(12, 13, 0, 0, upto(11)), pe(28, 29, 0, 0, {0, 17, 18, 19, 4, 5, 6, 7, 8, 9, 10, 11}),
     pe(12, 13, 0, 0, upto(11))},
    {{M::QX63T0528}, true, PinEntry{12, 13, false, 0, 0, upto(11)}, {}, {}},
    {{M::QX1184, M::QX1193}, false, pe(12, 13, 4, 0, upto(11)), pe(28, 29, 0, 0, {0, 17, 18, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
     pe(12, 13, 0, 0, upto(11))},
    {{M::QX1163}, false, pe(20, 22, 2, 0, upto(8)), pe(21, 23, 0, 0, {0, 1, 9, 10, 11, 12, 13, 14, 15}), pe(20, 22, 0, 0, upto(8))},
    {{M::QX1127}, false, pe(12, 12, 0, 0, {0, 1, 2, 3, 4, 5, 8}), pe(13, 13, 0, 0, {0, 1, 2, 3, 6, 7, 8}),
     pe(12, 12, 0, 0, {0, 1, 2, 3, 4, 5, 8})},
    {{M::W550}, true, pe(16, 18, 0, 0, upto(5)), {}, {}},
};

template <class Row>
std::array<const Row*, kModelCount> index_rows(const std::vector<Row>& table) {
    std::array<const Row*, kModelCount> idx{};
    for (const Row& row : table)
        for (Model m : row.models)
            if (!idx[static_cast<size_t>(m)]) idx[static_cast<size_t>(m)] = &row;
    return idx;
}

// CRC-16/0x8005, most significant bit first, one byte per table step.
constexpr std::array<uint16_t, 256> make_crc_table() {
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
        t[i] = static_cast<uint16_t>((v << 8) ^ kCrcTable[v >> 8]);
    }
    return t;
}
constexpr std::array<uint16_t, 256> kCrcTable2 = make_crc_table2();

inline uint16_t crc_pair(uint16_t crc, uint8_t first, uint8_t second) {
    const unsigned x = crc ^ (static_cast<unsigned>(first) << 8 | second);
    return static_cast<uint16_t>(kCrcTable2[x >> 8] ^ kCrcTable[x & 0xFF]);
}

// The CRC of words first .. last of the image, bytes fed in the order of pick.
template <class Pick>
uint16_t crc_words(const Image& buf, int64_t first, int64_t last, Pick pick) {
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

int32_t rom_end_of(const RangeRow& row) {
    const auto& s = ws();
    switch (row.rule) {
    case R::Fixed:
        return row.a;
    case R::OptionBit:
        return (get(static_cast<int64_t>(s.config_addr_start) + row.byte) >> row.bit) & 1 ? row.a : row.b;
    case R::Variant: {
        int v = get(s.config_pwaddr_start) & 0x07;
        return (row.vmask >> v) & 1 ? row.a : row.b;
    }
    case R::CopyBits: {
        int bits = get(s.config_pwaddr_start) & 0x70;
        return bits == 0x50 ? row.a : bits == 0x60 ? row.b : row.c;
    }
    case R::FromPage:
        break;
    }
    return 0;
}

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

const std::vector<RangeRow>& range_table() { return kRangeTable; }
const std::vector<PinRow>& pin_table() { return kPinTable; }

const RangeRow* range_row(Model m) {
    static const auto idx = index_rows(kRangeTable);
    return idx[static_cast<size_t>(m)];
}

const PinRow* pin_row(Model m) {
    static const auto idx = index_rows(kPinTable);
    return idx[static_cast<size_t>(m)];
}

std::optional<PinEntry> pin_entry(Model m, int v) {
    const PinRow* row = pin_row(m);
    if (!row) return std::nullopt;
    if (row->any_variant) return row->v2;
    switch (v) {
    case 2: return row->v2;
    case 3: return row->v3;
    case 5: return row->v5;
    default: return std::nullopt;
    }
}

uint16_t crc_update(uint16_t crc, uint8_t byte) { return crc_step(crc, byte); }

bool is_crc_check(Check c) { return c == C::CrcHighFirst || c == C::CrcHighMasked || c == C::CrcLowFirst; }

} // namespace checksum

uint16_t count_crc(uint8_t data1, uint8_t data2, uint16_t crc) { return checksum::crc_pair(crc, data1, data2); }

void acount_checksum() {
    using namespace checksum;
    auto& s = ws();
    s.checksum_show = true;
    s.file_check_sum = 0;
    s.file_check_sum2 = 0;
    s.crc_value = 0xFFFF;

    const auto model = current_model();
    const RangeRow* row = model ? range_row(*model) : nullptr;
    Check check = Check::ByteSum;
    if (row) {
        check = row->check;
        if (row->rule == RangeRule::FromPage) {
            s.rom_addr_start = get(0x7D04) * 256 + get(0x7D05);
            s.rom_addr_end = get(0x7D06) * 256 + get(0x7D07);
        } else {
            s.rom_addr_start = 0;
            s.rom_addr_end = rom_end_of(*row);
            const int64_t page = s.pin_addr_start;
            if (row->write != PageWrite::None) {
                const int64_t at = page + (row->write == PageWrite::At4 ? 4 : 7);
                put_word_be(at, s.rom_addr_start);
                put_word_be(at + 2, s.rom_addr_end);
            }
        }
        if (auto entry = pin_entry(*model, get(s.config_pwaddr_start) & 0x07)) write_pin_entry(*entry);
        if (row->mtp_start >= 0) {
            s.mtprom_addr_start = row->mtp_start;
            s.mtprom_addr_end = row->mtp_end;
        }
    }

    const bool crc = is_crc_check(check);
    const auto& buf = s.file_buf;
    // Byte sum; the CRC models take odd bytes AND 0x3F.
    {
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
        const int64_t last = std::min<int64_t>(s.rom_addr_end / 2, static_cast<int64_t>(kImageSize / 2) - 1);
        switch (check) {
        case Check::CrcHighMasked:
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
        if (row && row->crc_in_page)
            put_word_le(static_cast<int64_t>(s.pin_addr_start) + 0x82, s.crc_value);
        else
            put_word_le(s.spec_cfg_start + 2, s.crc_value);
    } else if (check == Check::ByteSumStored) {
        put_word_le(static_cast<int64_t>(s.spec_cfg_start) + 2, s.file_check_sum);
    }
}
