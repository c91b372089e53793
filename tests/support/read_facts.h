/*
 * Holds hand-written expectations, per chip model, for what a read requests and where its results
 * land, each table keying its rows on a comma-separated model list. Every lookup walks its rows in
 * order through named and returns the first row that names the model, or an empty result when none
 * does. Because named parses the whole list on each call, a misspelt name in a row throws
 * std::invalid_argument only once a lookup reaches that row. The tables are function-local
 * statics, built on the first call and shared by every later one.
 */
#pragma once
// What a read of each chip model sends, where it ends and where it finds the
// values the chip keeps, written out by hand as model lists, independent of the
// program's own tables and of the simulator's. Tests walk every model against
// these lists.
#include "core/working_state.h"
#include "tests/support/models.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace read_facts {

// "A, B, C" -> the models named.
using testing_support::models;
using testing_support::named;

// Option read: request code, device addresses in order, landing address.
struct OptionRead {
    // Comma-separated model names; parsed again by named on every lookup, so a row's names are
    // checked only when a search reaches it.
    const char* models;
    uint8_t command;
    // One request per address, in this order; the count of entries is the number of requests the
    // option read is expected to make.
    std::vector<uint16_t> addresses;
    // Address in the option area where the bytes of this read are expected to land.
    int32_t landing;
};

// Builds n addresses, step apart, truncated to 16 bits: stepped(0x8000, 16, 6) gives 0x8000,
// 0x8010, 0x8020, 0x8030, 0x8040, 0x8050. An n of zero or less gives an empty list.
inline std::vector<uint16_t> stepped(uint16_t first, int step, int n) {
    std::vector<uint16_t> v;
    for (int i = 0; i < n; ++i) v.push_back(static_cast<uint16_t>(first + step * i));
    return v;
}

// Searched in row order by option_read, so a model named in two rows would only ever match the
// first.
inline const std::vector<OptionRead>& option_reads() {
    static const std::vector<OptionRead> t = {
        {"VK62P83, VZ62P53, VZ33P79, VZ33P89, VZ33P53, VZ62P53R, QX35P39B, QX85P88, QX85P58, QX35P53B, "
         "QX35P69, QX35P33, QX35P59",
         0x38, {0x0000}, 0x2100},
        {"QX65P58", 0x38, {0x2000}, 0x2100},
        {"QX63P38, QX63P438, QX63P79, QX68P88, QX65P548, QX63P738, QX63P0285, QX63E33, QX63T4863, QX63P0688, "
         "QX63P2383, QX63P0278, QX63P0638, QX63P2363",
         0x38, {0x8000}, 0x2100},
        {"QX1153, QX4538", 0x38, {0x0FEC}, 0x2120},
        {"QX63P0383", 0x38, {0x0FF8}, 0x2120},
        {"QX69P58, QX63P2683, QX65P7575, QX3088, QX63P0288, QX65P7505, QX63P0568, QX63P0268, QX65P7545, "
         "QX65P7515, QX4589",
         0x38, {0x8000}, 0x2120},
        {"QX63P0533, QX62P0598, QX1152, QX62P7538, QX3033", 0x38, {0x8000, 0x8010}, 0x2120},
        // VZ33P54 keeps its option area at 0x4100 with the other single-byte chips
        // that do, and its options are read there.
        {"VZ33P54, QX35P64, QX85P04, QX35P74, QX35T58", 0x38, {0x0000}, 0x4100},
        {"QX66P087", 0x38, {0x1FF0, 0x2000}, 0x4100},
        {"QX85P587", 0x38, {0x2000}, 0x4100},
        {"QX66P04, QX66P19, QX66P09", 0x38, {0x8000}, 0x4100},
        {"QX63P0636", 0x38, {0x8000}, 0x4120},
        {"QX66P887, QXA305", 0x38, {0x8000}, 0x8120},
        {"QX62P0595, QX62P0525, QX63P0298, QX63E0298, QX1137, QX1130, QX4536, QX1120", 0x38, {0x8000}, 0xE020},
        {"QX65P7315, QX1170, QX1144, QX63P0668, QX1180, QX1133, QX1198, QX65P7305, QX65P7345, QX65P7365, "
         "QX65P7375, QX65P7395, QX65P7325, QX1163, QX65P7358, QX65P2865, QX1193, QX1184, QX63P4898, QX63P0628, "
         "QX63P0228, QX1127, QX65P4875, QX63P2895, QX63P0248, QX65P7685, QX63P0528, QX1124, QX65P7325B, "
         "QX65P7345B, QX63T0528, QX63P0628C, QX1122B, W550",
         0x38, {0x8000, 0x8010}, 0xE020},
        {"QX1102, QX63F0506, QX63F0673, QX63F0336, QX63F0356, QX63F4823, QN1118, QX63F0673B, J655, QX4526, "
         "QX9553, QX63F0513, QX1159B, QX63F0573B, QX1121B, RHL54, QX63F4828, QX1171, RHL57, QX63F0578B",
         0x38, {0x8000, 0x8010, 0x8020}, 0xE020},
        {"QX63F0526", 0x38, stepped(0x8000, 16, 6), 0xE020},
        {"QX65F7185, QX65F7135, QX63F0678, QX63F7138, QX1176, QX1141, W553, QX63F0678B, QX1489", 0x38,
         {0x8010, 0x8020}, 0xE020},
        {"QX63F0573, QX63F0543, QX1121", 0x38, {0x8020, 0x8030, 0x8040}, 0xE020},
        {"QX1192", 0x38, {0x8020, 0x8030, 0x8040, 0x8050}, 0xE020},
        {"QX28F4869, QX28F4839, QX28F0559, QX28F0939, QX28F0939B, QX28F0549, QX28F0519, QN28FXKW, QN4597, "
         "QR28F4356, QX9559, QX28F4829",
         0x48, {0x1000}, 0xE020},
        {"QX63F0696, QX63F0698, QX63F0693, QX1151, QX1185, QX28F4889, QX63F0833, QX63F0863, QX63F0503", 0x48,
         {0x8000, 0x8020}, 0xE020},
        {"QX63F0508", 0x48, {0x9000, 0x9010}, 0xE020},
        {"QX28F4899", 0x48, stepped(0xC200, 32, 16), 0xE020},
        {"QX28F0542", 0x48, {0x1000}, 0xE030},
    };
    return t;
}

// Returns a pointer into the static table, valid for the rest of the run, or nullptr when no row
// names the model.
inline const OptionRead* option_read(Model m) {
    for (const auto& r : option_reads())
        if (named(r.models, m)) return &r;
    return nullptr;
}

// The option-byte requests (0x48) that follow the option read, by device address.
inline constexpr std::string_view kExtraThree = "QX28F4869, QX28F4839, QX28F0559, QX28F0542, QX28F0939, QX28F0939B, "
                                                "QX28F0519, QX28F4899, QN28FXKW, QN4597, QR28F4356";
inline constexpr std::string_view kExtra80E0 = "QX28F4889";
inline constexpr std::string_view kExtraCleared = "QX28F0549, QX9559, QX28F4829";
// Tests the three lists in this order; each returned value is the device address of one extra
// request, in order, and a model in none of them gets an empty list.
inline std::vector<uint16_t> extra_option_requests(Model m) {
    if (named(kExtraThree, m)) return {0x2000, 0x1000, 0x1001};
    if (named(kExtra80E0, m)) return {0x80E0};
    if (named(kExtraCleared, m)) return {0x2000, 0x2040, 0x1040};
    return {};
}

// The values the chip keeps about its contents (file_check_sum2 and the others),
// where a read finds them.
enum class Src { A, C, Image };
// One value the chip keeps: the target it fills, the source it is read from and the two byte
// offsets it is taken from.
struct Pair {
    char target;  // 'S' file_check_sum2, 'O' read_option_sum2, 'E' read_eeprom_sum2, 'B' read_crc_value_bootloader
    Src src;
    // Offsets into src for the high byte and the low byte, in that order; the Image rows use
    // offsets such as 0x215D and 0x215C, the option-copy rows stay below 0x80.
    int hi, lo;
};
// An empty pairs list with hide set, as returned for F == 6 in the tree-selected models, means no
// value is taken and the checksum display is switched off.
struct Stored {
    std::vector<Pair> pairs;
    bool hide = false;  // checksum_show := false
};

// The values for option byte 0 (M = a0 AND 7, F = (a0 >> 4) AND 7); nullopt: nothing.
inline std::optional<Stored> stored(Model m, uint8_t a0) {
    using enum Model;
    // Membership test on a braced enum list; this function names models by enumerator rather than
    // by text, so an unknown name fails to compile instead of throwing.
    auto in = [](std::initializer_list<Model> list, Model x) {
        return std::find(list.begin(), list.end(), x) != list.end();
    };
    // Example: a0 = 0x53 gives M = 3 and F = 5.
    const int M = a0 & 7;
    const int F = (a0 >> 4) & 7;
    using S = Src;
    // Builds a Stored holding a single file_check_sum2 pair.
    auto sum = [](Src s, int hi, int lo) { return Stored{{{'S', s, hi, lo}}}; };
    // Picks pair a when M equals when, else b; with a0 = 0x03 and when = 3 the first pair is
    // returned, with a0 = 0x02 the second.
    auto by_m = [&](int when, Pair a, Pair b) { return Stored{{M == when ? a : b}}; };
    if (in({QX65P58}, m)) return sum(S::A, 0x1C, 0x1E);
    if (in({QX63P38, QX63P438, QX63P79, QX66P04, QX65P548, QX63P738, QX66P09, QX63P0285, QX63P2383}, m))
        return sum(S::A, 0x1F, 0x1E);
    if (in({QX63P2363}, m)) return sum(S::A, 0x19, 0x18);
    // QX69P58's read fills the option copy only (its option bits are the words at
    // 0x800D to 0x800F, slot bytes 0x1A to 0x1F); the word before them, slot bytes
    // 0x18 and 0x19, holds the check value.
    if (in({QX69P58}, m)) return sum(S::C, 0x19, 0x18);
    // F == 5 with M == 7 has to be tested before the general F == 5 case, which would otherwise
    // take offsets 0x1B and 0x1A; F values other than 3, 5 and 6 give nullopt.
    if (in({QX66P887, QXA305}, m)) {
        if (F == 5 && M == 7) return sum(S::C, 0x19, 0x18);
        if (F == 3 || F == 5) return sum(S::C, 0x1B, 0x1A);
        if (F == 6) return Stored{{}, true};
        return std::nullopt;
    }
    if (in({QX63P2683}, m)) return sum(S::C, 0x0F, 0x0E);
    // Same order of tests as above, but the value is taken from the image at 0x215x offsets
    // instead of the option copy.
    if (in({QX63P0533}, m)) {
        if (F == 3 || (F == 5 && M == 7)) return sum(S::Image, 0x215B, 0x215A);
        if (F == 5) return sum(S::Image, 0x215D, 0x215C);
        if (F == 6) return Stored{{}, true};
        return std::nullopt;
    }
    if (in({QX65P7575, QX65P7505, QX65P7545, QX65P7515, QX4589, QX65P7365, QX65P7375}, m))
        return by_m(3, {'S', S::C, 0x19, 0x18}, {'S', S::C, 0x17, 0x16});
    if (in({QX3088, QX63P0568}, m)) return by_m(3, {'S', S::C, 0x1D, 0x1C}, {'S', S::C, 0x1B, 0x1A});
    if (in({QX63P0288, QX1127, QX63P0636}, m)) return by_m(3, {'S', S::C, 0x1B, 0x1A}, {'S', S::C, 0x19, 0x18});
    if (in({QX65P7315, QX65P7305, QX65P7345, QX65P7395, QX65P7325, QX65P7358, QX65P4875, QX65P7685, QX65P7325B,
            QX65P7345B, QX1122B, W550},
           m))
        return by_m(3, {'S', S::C, 0x23, 0x22}, {'S', S::C, 0x21, 0x20});
    if (in({QX1170, QX1144, QX1198, QX1193, QX1184, QX63P0248, QX63P0528}, m))
        return by_m(3, {'S', S::C, 0x39, 0x38}, {'S', S::C, 0x19, 0x18});
    if (in({QX1163}, m)) return by_m(3, {'S', S::C, 0x2B, 0x2A}, {'S', S::C, 0x29, 0x28});
    // This group selects on mode 4 rather than 3, as do its ROM rule (values 4 and 5) and its
    // rebuild (mode_is(4, 6)).
    if (in({QX1153, QX4538}, m)) return by_m(4, {'S', S::C, 0x19, 0x18}, {'S', S::C, 0x17, 0x16});
    if (in({QX62P0598, QX1152, QX62P7538, QX3033}, m))
        return by_m(3, {'S', S::Image, 0x215D, 0x215C}, {'S', S::Image, 0x213D, 0x213C});
    if (in({QX62P0595, QX62P0525, QX63P0268, QX63P0298, QX63E0298, QX1137, QX1130, QX4536, QX1133, QX65F7185,
            QX65F7135, QX63P4898, QX63P0628, QX63F0573, QX1192, QX63F0678, QX63F7138, QX1176, QX63P0228, QX63P2895,
            QX63F0543, QX1120, QX1124, QX1121, QX1141, W553, QX63F0678B, QX1489, QX63T0528, QX63P0628C},
           m))
        return sum(S::C, 0x19, 0x18);
    if (in({QX63P0688, QX63P0278}, m)) return sum(S::A, 0x11, 0x10);
    if (in({QX63P0668, QX1180}, m)) return sum(S::C, 0x11, 0x10);
    if (in({QX65P2865}, m)) return sum(S::C, 0x17, 0x16);
    if (in({QX63F0863, QX63F0503}, m)) return sum(S::C, 0x31, 0x30);
    if (in({QX1102, QX63F0506, QX63F0673, QX63F0336, QX63F0356, QX63F4823, QN1118, QX63F0673B, J655, QX4526, QX9553,
            QX63F0513, QX1159B, QX63F0573B, QX1121B, RHL54, QX63F4828, QX1171, RHL57, QX63F0578B},
           m))
        return sum(S::C, 0x39, 0x38);
    if (in({QX63F0526}, m)) return sum(S::C, 0x59, 0x58);
    // Only an option sum is kept here, no file checksum.
    if (in({QX63F0508}, m)) return Stored{{{'O', S::C, 0x18, 0x16}}};
    if (in({QX63F0833}, m)) return Stored{{{'S', S::C, 0x2F, 0x2E}, {'O', S::C, 0x2D, 0x2C}}};
    if (in({QX28F4889}, m)) return Stored{{{'S', S::C, 0x40, 0x41}, {'O', S::C, 0x42, 0x43}}};
    if (in({QX28F4899}, m)) return Stored{{{'S', S::C, 9, 8}, {'E', S::C, 0x0B, 0x0A}}};
    // Shared three-pair layout of file, EEPROM and option sums, returned as is by the next group
    // and copied and extended by the one after.
    const Stored flash{{{'S', S::C, 0x71, 0x70}, {'E', S::C, 0x73, 0x72}, {'O', S::C, 0x75, 0x74}}};
    if (in({QX28F4869, QX28F4839, QX28F0559, QX28F0542, QX28F0939, QX28F0939B, QX28F0519, QN28FXKW, QN4597, QR28F4356},
           m))
        return flash;
    // Starts from the shared layout and appends a fourth pair for the boot-loader CRC.
    if (in({QX28F0549, QX9559, QX28F4829}, m)) {
        Stored s = flash;
        s.pairs.push_back({'B', S::C, 0x77, 0x76});
        return s;
    }
    // A model named in no branch keeps no stored values.
    return std::nullopt;
}

// The ROM range a read takes. Conditions look at the option bytes just read:
// r[0], or the option area as the read rebuilds it from them (a[2], a[6]) -
// never at the options chosen before the read. The Page rows are chips whose
// memory map keeps the ROM end in the parameter page, their options choosing
// it: by v = r[0] AND 7 (the option copy's byte 0), or by r[0] AND 0x70 = 0x50
// (then_end), 0x60 (else_end), any other (other_end).
struct RomRule {
    // Kind decides which fields apply: Fixed uses else_end only; R0Low3 and PageR0Low3 use values,
    // then_end and else_end; A2Bit and A6Bit use bit, then_end and else_end; PageR0High uses all
    // three ends; ParamPage and Unchanged use none.
    enum Kind { Fixed, R0Low3, A2Bit, A6Bit, ParamPage, PageR0Low3, PageR0High, Unchanged } kind;
    const char* models;
    std::vector<int> values{};  // R0Low3, PageR0Low3: the values of r[0] AND 7 that pick `then_end`
    uint8_t bit = 0;          // A2Bit, A6Bit: the bit that, set, picks `then_end`
    // R0Low3 example: with values {3, 2}, r[0] = 0x12 gives 2, so then_end 0x3FF is taken; r[0] =
    // 0x11 gives 1, so else_end 0x7FF.
    int32_t then_end = 0;
    int32_t else_end = 0;     // Fixed: the end
    // PageR0High example with ends 0xFBF, 0x7BF, 0x1FBF: r[0] = 0x57 masks to 0x50 and gives
    // 0xFBF, 0x63 masks to 0x60 and gives 0x7BF, 0x20 gives 0x1FBF.
    int32_t other_end = 0;    // PageR0High
};

// Rows are tried in order by rom_rule; a model named twice only ever matches its first row.
inline const std::vector<RomRule>& rom_rules() {
    static const std::vector<RomRule> t = {
        {RomRule::R0Low3, "QX65P7575, QX65P7505, QX65P7545, QX4589", {3, 2}, 0, 0x3FF, 0x7FF},
        {RomRule::R0Low3,
         "QX65P7315, QX65P7305, QX65P7345, QX65P7365, QX65P7375, QX65P7395, QX65P7325, QX1163, QX65P4875, "
         "QX65P7685, QX65P7325B, QX65P7345B, QX1122B",
         {3, 2}, 0, 0x3FF, 0x7FF},
        {RomRule::R0Low3, "QX3088, QX63P0288, QX63P0568, QX63P0248, QX63P0528, QX62P0598, QX1152, QX62P7538, QX3033",
         {3, 2}, 0, 0x7FF, 0xFFF},
        {RomRule::R0Low3, "QX65P7358, QX1193, QX1184, QX63P4898, QX63P0228, QX1124", {3, 2}, 0, 0x7FF, 0xFFF},
        {RomRule::R0Low3, "QX63T0528", {2}, 0, 0x7FF, 0xFFF},
        {RomRule::R0Low3, "QX1170, QX1144, QX1198, QX1127", {3, 2}, 0, 0xFFF, 0x1FFF},
        {RomRule::R0Low3, "QX1153, QX4538", {4, 5}, 0, 0x7EB, 0xFD7},
        {RomRule::R0Low3, "QX63P2895", {3, 2}, 0, 0x3FF, 0x7FF},
        {RomRule::Fixed, "QX62P0595, QX62P0525, QX65F7185, QX65F7135, QX1120, W553, QX1489, W550", {}, 0, 0, 0x7FF},
        {RomRule::Fixed, "QX63P0268, QX63P0298, QX63E0298, QX1137, QX1130, QX4536", {}, 0, 0, 0xBFF},
        {RomRule::Fixed,
         "QX63P0668, QX1180, QX1133, QX63P0628, QX63F0508, QX63F0698, QX63F0678, QX63F7138, QX1141, QX63F0678B, "
         "QX63P0628C, QX63F4828",
         {}, 0, 0, 0xFFF},
        {RomRule::Fixed, "QX1171, QX63F0578B", {}, 0, 0, 0x17FF},
        {RomRule::Fixed,
         "QX63F0693, QX63F0573, QX1151, QX1185, QX63F0833, QX63F0863, QX63F0503, QX1176, QX63F4823, QX63F0543, "
         "QX1121, QX9553, QX63F0513, QX63F0573B, QX1121B",
         {}, 0, 0, 0x1FFF},
        {RomRule::Fixed,
         "QX28F4869, QX28F4839, QX63F0696, QX1192, QX28F4889, QX28F0559, QX1102, QX63F0506, QX28F0519, QX28F4899, "
         "QR28F4356, QX1159B",
         {}, 0, 0, 0x3FFF},
        {RomRule::Fixed, "QX28F0542", {}, 0, 0, 0x7FFF},
        {RomRule::A6Bit, "QX28F0939, QX28F0939B, QN28FXKW, QN4597", {}, 0x40, 0x3FFF, 0x47FF},
        {RomRule::A6Bit, "QX28F0549, QX9559, QX28F4829", {}, 0x08, 0x37FF, 0x3FFF},
        {RomRule::A2Bit, "QX63F0336, QX63F0356, QN1118, J655, QX4526, RHL54, RHL57, QX63F0526", {}, 0x01, 0x1FFF,
         0x3FFF},
        {RomRule::ParamPage, "QX63P2383, QX63P2363"},
        {RomRule::PageR0Low3, "QX65P7515", {2, 3}, 0, 0x3FF, 0x7FF},
        {RomRule::PageR0Low3, "QX63P0636", {2, 3}, 0, 0x1FFF, 0x3FFF},
        {RomRule::PageR0Low3, "QX63P0383", {4, 5}, 0, 0xFF7, 0x1FEF},
        {RomRule::PageR0High, "QX63P0533", {}, 0, 0xFBF, 0x7BF, 0x1FBF},
        {RomRule::PageR0High, "QX66P887, QXA305", {}, 0, 0x3FFF, 0x1FFF, 0x7FFF},
    };
    return t;
}

inline RomRule rom_rule(Model m) {
    for (const auto& r : rom_rules())
        if (named(r.models, m)) return r;
    // A model in no row gets kind Unchanged with an empty list and all ends zero, so callers must
    // test kind before using any end.
    return {RomRule::Unchanged, ""};
}

// Program memory read a byte per device address (all other models: a word).
inline constexpr std::string_view kByteRom =
    "VK62P83, VZ62P53, VZ33P79, VZ33P89, VZ33P53, VZ33P54, VZ62P53R, QX35P39B, QX85P88, QX85P58, QX35P53B, QX35P69, "
    "QX35P64, QX35P33, QX35P59, QX85P04, QX35P74, QX35T58, QX85P587, QX28F4869, QX28F4839, QX28F4889, QX28F0559, "
    "QX28F0542, QX28F0939, QX28F0939B, QX28F0549, QX28F0519, QX28F4899, QN28FXKW, QN4597, QR28F4356, QX9559, QX28F4829";
inline bool byte_rom(Model m) { return named(kByteRom, m); }

// Boot-loader area read after the ROM when bit `bit` of r[6] is set.
struct BootArea {
    const char* models;
    uint8_t bit;
    int32_t first, last;
};
// The returned copy carries the bit to test in r[6] and the first and last addresses; both model
// groups and bits match the A6Bit rows of rom_rules, and 0x47FF is also that row's else_end.
inline std::optional<BootArea> boot_area(Model m) {
    static const BootArea t[] = {
        {"QX28F0939, QX28F0939B, QN28FXKW, QN4597", 0x40, 0x4000, 0x47FF},
        {"QX28F0549, QX9559, QX28F4829", 0x08, 0x8000, 0x87FF},
    };
    for (const auto& b : t)
        if (named(b.models, m)) return b;
    return std::nullopt;
}

// MTP area read after the ROM, always: word addresses from 0xC000 by 16.
inline int mtp_requests(Model m) {
    // With word addresses stepping by 16 from 0xC000, 64 requests start at 0xC000 through 0xC3F0
    // and 16 requests at 0xC000 through 0xC0F0; every other model makes none.
    if (m == Model::QX63P2383) return 64;
    if (m == Model::QX63P2363) return 16;
    return 0;
}

// EEPROM: last address and whether it is read by words.
struct Eeprom {
    int32_t last;
    bool words;
};
// Rows are searched in order; last is the highest EEPROM address and words tells whether requests
// go by words or by bytes.
inline std::optional<Eeprom> eeprom(Model m) {
    static const struct {
        int32_t last;
        bool words;
        const char* models;
    } t[] = {
        {0x3F, false,
         "QX65F7185, QX65F7135, QX63F0696, QX63F0508, QX63F0698, QX63F0693, QX1151, QX1185, QX63F0833, W553, QX1489"},
        {0x7F, false,
         "QX28F0939, QX28F0939B, QX63F4823, QN28FXKW, QN4597, QX9553, QX63F0513, QX63F0573B, QX1121B, QX63F4828, "
         "QX1171, QX63F0578B"},
        {0xFF, false, "QX63F0573, QX28F0549, QX63F0543, QX1121, QX9559, QX28F4829"},
        {0xFF, true,
         "QX63F0678, QX63F7138, QX63F0863, QX63F0503, QX1176, QX63F0673, QX63F0673B, QX1141, QX63F0678B"},
        {0x1FF, false, "QX28F4889"},
        {0x1FF, true,
         "QX1102, QX63F0506, QX63F0336, QX63F0356, QN1118, J655, QX4526, QX1159B, QX63F0526, RHL54, RHL57"},
        {0x3FF, false, "QX28F4869, QX28F4839, QX28F0559, QX28F0519, QX28F4899, QR28F4356"},
        {0x7FF, false, "QX28F0542"},
    };
    // Returns only last and words, dropping the model list of the matching row.
    for (const auto& r : t)
        if (named(r.models, m)) return Eeprom{r.last, r.words};
    return std::nullopt;
}

// Erased program memory of these chips reads 0x00; of all others 0xFF.
inline bool zero_blank(Model m) {
    return named("QX28F0559, QR28F4356, QX28F4839, QX28F0542, QX28F0549, QX9559, QX28F4869, QX28F0519, QX28F4899, "
                 "QX28F4829",
                 m);
}

// How the option area is rebuilt from the option bytes read (r): copies in
// order, a[dst..dst+n-1] := r[src(+s)..], with the shift s chosen from a[0]
// after it was copied; then the mask ORed into a[0], a[1], ...
struct Copy {
    // Copies n bytes into a[dst..] from r[src..], or from r[src + s..] when shifted; for example
    // {12, 16, 2} copies r[16] and r[17] into a[12] and a[13].
    int dst, src, n;
    bool shifted = false;
};
struct Selector {
    enum Kind { None, ModeIs, Tree, FourF } kind = None;
    int mode = 0, x = 0;  // ModeIs: s = x when (a[0] AND 7) = mode, else 0
    int tx = 0, ty = 0, tz = 0;  // Tree
    // s is computed from a0 after the first copy has filled it; FourF with a0 = 0x23 gives F = 2
    // and so a shift of 8.
    int shift(uint8_t a0) const {
        const int M = a0 & 7, F = (a0 >> 4) & 7;
        switch (kind) {
        case None: return 0;
        case ModeIs: return M == mode ? x : 0;
        case FourF: return 4 * F;
        case Tree:
            // These zero cases must come first: F == 6 with M == 7 returns 0 here, and only M == 1
            // or M == 0 under F == 6 reach tx or ty.
            if (F == 3 || (F == 5 && M == 7) || (F == 6 && M == 7)) return 0;
            if (F == 6 && M == 1) return tx;
            if (F == 6 && M == 0) return ty;
            return tz;
        }
        // Reached only for a kind value outside the enumerators; such a value gives no shift.
        return 0;
    }
};
// Copies run in listed order, which need not be ascending: some rows fill a[28..31] before
// a[6..11].
struct Rebuild {
    const char* models;
    std::vector<Copy> copies;
    Selector sel{};
    // Mask bytes are ORed into a[0], a[1], ... in turn; a 00 byte leaves the copied byte as it is,
    // and an empty mask changes nothing.
    std::vector<uint8_t> mask{};
    bool mask_unknown = false;  // the model ORs a mask of its own that is not documented
    bool from_area = false;     // copies read the option area itself (the bytes landed there)
};

// The models whose option area is left as it was read: no copies, no mask.
inline constexpr const char* kNoRebuild =
    "VK62P83, VZ62P53, VZ33P79, VZ33P89, VZ33P53, VZ33P54, VZ62P53R, QX35P39B, QX85P88, QX85P58, QX35P53B, QX35P69, "
    "QX35P64, QX35P33, QX35P59, QX85P04, QX35P74, QX35T58, QX65P58, QX85P587, QX63P38, QX63P438, QX63P79, QX68P88, "
    "QX66P087, QX66P04, QX66P19, QX69P58, QX63P738, QX66P09, QX63P0285, QX63E33, QX63T4863, QX63P0688, QX63P0278, "
    "QX63P0638, QX28F4899, QX63P2383, QX63P2363";

// mode_is(3, 8): a0 = 0x03 gives shift 8, so a shifted copy reads from r[src + 8]; a0 = 0x02 gives
// shift 0.
inline Selector mode_is(int mode, int x) { return {Selector::ModeIs, mode, x}; }
// Arguments map in order to tx (F 6, M 1), ty (F 6, M 0) and tz (every other non-zero case).
inline Selector tree(int x, int y, int z) { return {Selector::Tree, 0, 0, x, y, z}; }

// Reads two hex digits every three characters, so bytes must be separated by exactly one
// character: "00 FF 03" gives 0x00, 0xFF, 0x03. The condition i + 1 < size + 1 is i < size, and
// std::stoi throws on text that is not hex.
inline std::vector<uint8_t> hex_bytes(std::string_view text) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < text.size() + 1; i += 3)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    return out;
}

// The first row gives the kNoRebuild models no copies, selector None and an empty mask, so rebuild
// returns a row for them; nullptr comes only for a model named in no row.
inline const std::vector<Rebuild>& rebuilds() {
    static const std::vector<Rebuild> t = {
        {kNoRebuild, {}},
        {"QX65P548", {{2, 2, 4, true}}, {Selector::FourF}, {}, false, true},
        {"QX66P887", {{0, 0, 4}, {4, 4, 6, true}}, tree(12, 18, 6), hex_bytes("00 FF 00 00 00 00 FF FF 00 D8")},
        {"QXA305", {{0, 0, 4}, {4, 4, 6, true}}, tree(12, 18, 6), {}, true},
        {"QX63P0383", {{0, 0, 4}, {4, 4, 6, true}}, mode_is(4, 6)},
        {"QX63P2683", {{0, 0, 6}}, {}, hex_bytes("00 00 FF FF 03 00")},
        {"QX63P0533", {{0, 0, 2}, {2, 2, 10, true}}, tree(20, 30, 10),
         hex_bytes("00 00 00 00 FF FF 03 38 FF FF FF FF")},
        {"QX65P7575, QX65P7505, QX4589, QX3088, QX63P0288, QX63P0568", {{0, 0, 2}, {2, 2, 8, true}}, mode_is(3, 8)},
        {"QX65P7545, QX65P7515", {{0, 0, 2}, {2, 2, 8, true}}, mode_is(3, 8),
         hex_bytes("F8 00 00 00 FF 3F 00 00 00 00")},
        {"QX62P0598, QX1152, QX62P7538, QX3033", {{0, 0, 2}, {2, 2, 8, true}}, mode_is(3, 32)},
        {"QX62P0595, QX62P0525, QX1120", {{0, 0, 24}}},
        {"QX63P0636", {{0, 0, 8}, {8, 8, 4, true}}, mode_is(3, 4), hex_bytes("00 00 FF FF FF FF FF FF 00 00 00 00")},
        {"QX63P0268", {{0, 0, 10}}},
        {"QX63P0298, QX63E0298, QX1137, QX1130, QX4536", {{0, 0, 14}}},
        {"QX65P7315, QX65P4875", {{0, 0, 4}, {4, 4, 4, true}, {8, 12, 4}}, mode_is(3, 4)},
        {"QX1170, QX1144, QX1198", {{0, 0, 2}, {2, 2, 6, true}, {8, 8, 18}}, mode_is(3, 32),
         hex_bytes("00 00 00 00 00 00 00 00 FF 3F FF 3F FF 3F FF 3F FF FF FF FF FF FF FF FF")},
        {"QX63P2895", {{0, 0, 2}, {2, 2, 6, true}}, mode_is(3, 32)},
        {"QX1193, QX1184", {{0, 0, 2}, {2, 2, 4, true}, {6, 6, 18}}, mode_is(3, 32),
         hex_bytes("00 00 00 00 00 00 FF 00 1F 00 FF 0F FF 0F FF 00 FF 3F FF 1F FF 07 1F 00")},
        {"QX28F4869, QX28F4839, QX28F0559, QX28F0519, QR28F4356, QX28F0542", {{0, 0, 8}, {8, 32, 4}}},
        {"QX28F0939, QX28F0939B, QN28FXKW, QN4597", {{0, 0, 8}, {8, 32, 5}}},
        {"QX28F0549, QX9559, QX28F4829", {{0, 0, 10}, {10, 32, 4}, {14, 64, 1}, {15, 64, 1}}},
        {"QX63P0668, QX1180", {{0, 0, 8}, {8, 48, 4}, {12, 56, 8}}},
        {"QX1133", {{0, 2, 2}, {2, 6, 12}}, {}, hex_bytes("00 00 FF 0F 1F 00 FF 00 FF 00 FF 1F 1F 00")},
        {"QX65P7305, QX65P7325", {{0, 0, 4}, {4, 4, 8, true}}, mode_is(3, 8),
         hex_bytes("F8 00 FF 00 00 00 FF 0F 00 00 00 00")},
        {"QX65P7685", {{0, 0, 4}, {4, 4, 8, true}}, mode_is(3, 8), hex_bytes("78 00 3F 00 00 00 FF 0F 00 00 00 00")},
        {"QX65P7358", {{0, 0, 4}, {4, 4, 8, true}}, mode_is(3, 8), hex_bytes("F8 00 1F 00 00 00 FF 00 FF 0C 00 00")},
        {"QX65P7395", {{0, 0, 4}, {4, 4, 8, true}}, mode_is(3, 8)},
        {"QX65P7345", {{0, 0, 4}, {4, 4, 4, true}}, mode_is(3, 4), hex_bytes("F8 00 FF 00 00 00 80 00")},
        {"QX65F7185, QX65F7135, QX1489", {{0, 2, 6}, {6, 34, 8}}, {},
         hex_bytes("00 00 00 00 00 00 FF 00 1F 00 00 00 00 00")},
        {"W553", {{0, 2, 6}, {6, 34, 8}}, {}, hex_bytes("00 00 00 00 00 00 FF FF FF FF 00 00 00 00")},
        {"QX63F0336, QX63F0356, QX4526", {{0, 2, 6}, {6, 34, 8}}},
        {"QN1118, RHL54, RHL57", {{0, 2, 6}, {6, 34, 6}}},
        {"J655", {{0, 2, 6}, {6, 34, 6}, {12, 66, 18}}},
        {"QX63F0526", {{0, 2, 6}, {6, 34, 6}, {12, 66, 16}}},
        {"QX65P7365, QX65P7375", {{0, 0, 2}, {2, 2, 6, true}}, mode_is(3, 6)},
        {"QX1163", {{0, 0, 4}, {4, 4, 20, true}}, mode_is(3, 14),
         hex_bytes("F8 00 3F 0F 00 00 FF 0F 00 00 FF 00 FF 00 00 00 00 00")},
        {"QX1153, QX4538", {{0, 0, 10}, {10, 10, 6, true}}, mode_is(4, 6)},
        {"QX65P2865", {{0, 0, 8}}},
        {"QX63P4898, QX63P0228, QX1124", {{0, 0, 22}}},
        {"QX63P0628, QX63P0628C", {{0, 0, 24}}, {},
         hex_bytes("00 00 00 00 00 00 FF 3F FF 3F FF 3F FF 3F FF 3C FF 3F FF 3F FF 3F FF 3F")},
        {"QX63F0696, QX63F0508, QX63F0698, QX63F0693, QX1151, QX1185, QX63F0833, QX63F0863, QX63F0503", {{0, 0, 6}}},
        {"QX63F0573, QX63F0543, QX1121", {{0, 0, 8}}, {}, hex_bytes("FF FF 00 00 00 00 00 00")},
        {"QX1192", {{0, 2, 6}}},
        {"QX28F4889", {{0, 0, 32}}},
        {"QX63F0678, QX63F7138, QX1141, QX63F0678B", {{0, 2, 4}}},
        {"QX1176", {{0, 2, 4}}, {}, hex_bytes("00 00 00 00 FF FF FF FF FF FF FF FF")},
        {"QX1102", {{0, 2, 4}, {4, 34, 6}, {10, 66, 12}}},
        {"QX1127", {{0, 0, 8}, {8, 8, 4, true}, {12, 16, 2}}, mode_is(3, 4),
         hex_bytes("F8 00 FF 7F FF FF FF FF 00 07 F9 FF FF FF")},
        {"QX63F0506, QX63F0673, QX63F0673B, QX1159B", {{0, 2, 2}, {2, 34, 4}}},
        {"QX63F4823, QX9553, QX63F4828", {{0, 34, 6}}},
        {"QX63F0513, QX63F0573B, QX1121B, QX1171, QX63F0578B", {{0, 34, 4}}},
        {"QX63P0248", {{0, 0, 2}, {2, 2, 2, true}}, mode_is(3, 32)},
        {"QX63P0528", {{0, 0, 2}, {2, 2, 4, true}}, mode_is(3, 32)},
        {"QX63T0528", {{0, 0, 18}}},
        {"QX65P7325B, QX65P7345B, QX1122B", {{0, 0, 6}, {28, 28, 4}, {6, 6, 6, true}}, mode_is(3, 6)},
        {"W550", {{0, 0, 6}, {28, 28, 4}, {6, 6, 6}}},
    };
    return t;
}

// Returns a pointer into the static table, valid for the rest of the run; the first row naming the
// model wins.
inline const Rebuild* rebuild(Model m) {
    for (const auto& r : rebuilds())
        if (named(r.models, m)) return &r;
    return nullptr;
}

using testing_support::all_models;

} // namespace read_facts
