/*
 * Holds per-model facts about each simulated chip's memory. These cover where the option area,
 * option copy and parameter page lie, which reads fetch the configuration, ROM capacity, EEPROM
 * size, option placement, where check values sit, extra flash requests, side memory, and which
 * memories the program-target byte selects. Each lookup scans a const table and returns the first
 * row naming the model, or null; check_places alone gathers every matching row. option_area,
 * option_copy and pages_of derive addresses from membership lists, and chip_checks reads option
 * bytes through them. Returned pointers and references refer to static tables and stay valid for
 * the whole run.
 */
#include "sim/chip_tables.h"

#include <algorithm>

namespace sim::chip {

using enum Model;

namespace {

// This is a linear scan in which any match in the list counts.
bool in(const std::vector<Model>& list, Model m) { return std::find(list.begin(), list.end(), m) != list.end(); }

// Works for any row type with a models list. It returns the first row naming the model, so a
// second listing is never seen, and it returns null when no row names the model.
template <class Row>
const Row* find(const std::vector<Row>& table, Model m) {
    for (const Row& r : table)
        if (in(r.models, m)) return &r;
    return nullptr;
}

// Chips with their parameter page at 0x7D00, by where their option area lies,
// and the chips with it at 0x8D00; every other chip has it at 0xF000.
const std::vector<Model> kOptionsAt4100 = {VZ33P54, QX35P64, QX85P04, QX35P74, QX35T58, QX85P587,
                                           QX66P087, QX66P19, QX66P04,  QX66P09, QX63P0636};
// Models here and in kOptionsAt4100 both have their parameter page at 0x7D00. Only their option
// area differs: 0x2100 here against 0x4100.
const std::vector<Model> kOptionsAt2100 = {
    VK62P83,   VZ62P53,   VZ33P79,   VZ33P89,  VZ33P53,   VZ62P53R,  QX35P39B,  QX85P88,   QX85P58,   QX35P69,
    QX35P53B,  QX35P33,   QX35P59,   QX65P58,  QX63P38,   QX63P79,   QX68P88,   QX63P438,  QX65P548,  QX69P58,
    QX63P738,  QX63P0383, QX63P2683, QX63P0533, QX65P7575, QX63P0285, QX63E33,  QX63T4863, QX3088,    QX63P0688,
    QX63P0288, QX63P2383, QX65P7505, QX63P0568, QX65P7545, QX65P7515, QX63P0638, QX62P0598, QX63P0268, QX1152,
    QX62P7538, QX3033,    QX4589,    QX63P2363, QX1153,    QX4538,    QX63P0278};
// These models get their parameter page at 0x8D00 and their option area at 0x8100.
const std::vector<Model> kPagesAt8D00 = {QX66P887, QXA305};

// A row's final value equals the model's option area or option copy as option_area and option_copy
// give them. Examples are 0x2100 or 0x2120 for kOptionsAt2100 models, 0xE020 for 0xF000-page
// models, and 0xE030 for QX28F0542. Models absent from this table get null from config_read.
const std::vector<ConfigRead> kConfigReads = {
    {{VK62P83, VZ62P53, VZ33P79, VZ33P89, VZ33P53, VZ62P53R, QX35P39B, QX85P88, QX85P58, QX35P53B, QX35P69, QX35P33, QX35P59},
     cmd::ReadCode, {0x0000}, 0x2100},
    {{QX65P58},
     cmd::ReadCode, {0x2000}, 0x2100},
    {{QX63P38, QX63P438, QX63P79, QX68P88, QX65P548, QX63P738, QX63P0285, QX63E33, QX63T4863, QX63P0688, QX63P2383, QX63P0278, QX63P0638, QX63P2363},
     cmd::ReadCode, {0x8000}, 0x2100},
    {{QX1153, QX4538},
     cmd::ReadCode, {0x0FEC}, 0x2120},
    {{QX63P0383},
     cmd::ReadCode, {0x0FF8}, 0x2120},
    {{QX69P58, QX63P2683, QX65P7575, QX3088, QX63P0288, QX65P7505, QX63P0568, QX63P0268, QX65P7545, QX65P7515, QX4589},
     cmd::ReadCode, {0x8000}, 0x2120},
    {{QX63P0533, QX62P0598, QX1152, QX62P7538, QX3033},
     cmd::ReadCode, {0x8000, 0x8010}, 0x2120},
    {{VZ33P54, QX35P64, QX85P04, QX35P74, QX35T58},
     cmd::ReadCode, {0x0000}, 0x4100},
    {{QX66P087},
     cmd::ReadCode, {0x1FF0, 0x2000}, 0x4100},
    {{QX85P587},
     cmd::ReadCode, {0x2000}, 0x4100},
    {{QX66P04, QX66P19, QX66P09},
     cmd::ReadCode, {0x8000}, 0x4100},
    {{QX63P0636},
     cmd::ReadCode, {0x8000}, 0x4120},
    {{QX66P887, QXA305},
     cmd::ReadCode, {0x8000}, 0x8120},
    {{QX62P0595, QX62P0525, QX63P0298, QX63E0298, QX1137, QX1130, QX4536, QX1120},
     cmd::ReadCode, {0x8000}, 0xE020},
    {{QX65P7315, QX1170, QX1144, QX63P0668, QX1180, QX1133, QX1198, QX65P7305, QX65P7345, QX65P7365, QX65P7375, QX65P7395, QX65P7325, QX1163, QX65P7358, QX65P2865, QX1193, QX1184, QX63P4898, QX63P0628, QX63P0228, QX1127, QX65P4875, QX63P2895, QX63P0248, QX65P7685, QX63P0528, QX1124, QX65P7325B, QX65P7345B, QX63T0528, QX63P0628C, QX1122B, W550},
     cmd::ReadCode, {0x8000, 0x8010}, 0xE020},
    {{QX1102, QX63F0506, QX63F0673, QX63F0336, QX63F0356, QX63F4823, QN1118, QX63F0673B, J655, QX4526, QX9553, QX63F0513, QX1159B, QX63F0573B, QX1121B, RHL54, QX63F4828, QX1171, RHL57, QX63F0578B},
     cmd::ReadCode, {0x8000, 0x8010, 0x8020}, 0xE020},
    {{QX63F0526},
     cmd::ReadCode, {0x8000, 0x8010, 0x8020, 0x8030, 0x8040, 0x8050}, 0xE020},
    {{QX65F7185, QX65F7135, QX63F0678, QX63F7138, QX1176, QX1141, W553, QX63F0678B, QX1489},
     cmd::ReadCode, {0x8010, 0x8020}, 0xE020},
    {{QX63F0573, QX63F0543, QX1121},
     cmd::ReadCode, {0x8020, 0x8030, 0x8040}, 0xE020},
    {{QX1192},
     cmd::ReadCode, {0x8020, 0x8030, 0x8040, 0x8050}, 0xE020},
    {{QX28F4869, QX28F4839, QX28F0559, QX28F0939, QX28F0939B, QX28F0549, QX28F0519, QN28FXKW, QN4597, QR28F4356, QX9559, QX28F4829},
     cmd::ReadOption, {0x1000}, 0xE020},
    {{QX63F0696, QX63F0698, QX63F0693, QX1151, QX1185, QX28F4889, QX63F0833, QX63F0863, QX63F0503},
     cmd::ReadOption, {0x8000, 0x8020}, 0xE020},
    {{QX63F0508},
     cmd::ReadOption, {0x9000, 0x9010}, 0xE020},
    {{QX28F4899},
     cmd::ReadOption, {0xC200, 0xC220, 0xC240, 0xC260, 0xC280, 0xC2A0, 0xC2C0, 0xC2E0, 0xC300, 0xC320, 0xC340, 0xC360, 0xC380, 0xC3A0, 0xC3C0, 0xC3E0}, 0xE020},
    {{QX28F0542},
     cmd::ReadOption, {0x1000}, 0xE030},
};
// The last group follows the rule in its comment with the largest end kRanges can choose. QX66P887
// has CopyF ends 0x3FFF, 0x1FFF and 0x7FFF, so it gets 0x7FFF. QX63P0383 has Variant ends 0x0FF7
// and 0x1FEF, so it gets 0x1FEF.
const std::vector<RomCapacity> kRomCapacity = {
    {{QX65P7575, QX65P7505, QX65P7545, QX4589}, 0x7FF},
    {{QX65P7315, QX65P7305, QX65P7345, QX65P7365, QX65P7375, QX65P7395, QX65P7325, QX1163, QX65P4875, QX65P7685, QX65P7325B, QX65P7345B, QX1122B}, 0x7FF},
    {{QX3088, QX63P0288, QX63P0568, QX63P0248, QX63P0528, QX62P0598, QX1152, QX62P7538, QX3033}, 0xFFF},
    {{QX65P7358, QX1193, QX1184, QX63P4898, QX63P0228, QX1124}, 0xFFF},
    {{QX63T0528}, 0xFFF},
    {{QX1170, QX1144, QX1198, QX1127}, 0x1FFF},
    {{QX1153, QX4538}, 0xFD7},
    {{QX62P0595, QX62P0525, QX65F7185, QX65F7135, QX63P2895, QX1120, W553, QX1489, W550}, 0x7FF},
    {{QX63P0268, QX63P0298, QX63E0298, QX1137, QX1130, QX4536}, 0xBFF},
    {{QX63P0668, QX1180, QX1133, QX63P0628, QX63F0508, QX63F0698, QX63F0678, QX63F7138, QX1141, QX63F0678B, QX63P0628C, QX63F4828}, 0xFFF},
    {{QX1171, QX63F0578B}, 0x17FF},
    {{QX63F0693, QX63F0573, QX1151, QX1185, QX63F0833, QX63F0863, QX63F0503, QX1176, QX63F4823, QX63F0543, QX1121, QX9553, QX63F0513, QX63F0573B, QX1121B}, 0x1FFF},
    {{QX28F4869, QX28F4839, QX63F0696, QX1192, QX28F4889, QX28F0559, QX1102, QX63F0506, QX28F0519, QX28F4899, QR28F4356, QX1159B}, 0x3FFF},
    {{QX28F0542}, 0x7FFF},
    {{QX28F0939, QX28F0939B, QN28FXKW, QN4597}, 0x47FF},
    {{QX28F0549, QX9559, QX28F4829}, 0x3FFF},
    {{QX63F0336, QX63F0356, QN1118, J655, QX4526, RHL54, RHL57, QX63F0526}, 0x3FFF},
    {{QX63P2383, QX63P2363}, -1},
    // The chips whose memory map keeps the ROM end in the parameter page while
    // their options choose it: the chip holds the largest ROM they can choose,
    // whatever range the page sent before a read names.
    {{QX65P7515}, 0x7FF},
    {{QX63P0636}, 0x3FFF},
    {{QX63P0383}, 0x1FEF},
    {{QX63P0533}, 0x1FBF},
    {{QX66P887, QXA305}, 0x7FFF},
};
// rom_bytes answers true for exactly these models.
const std::vector<Model> kByteRom = {VK62P83, VZ62P53, VZ33P79, VZ33P89, VZ33P53, VZ33P54, VZ62P53R, QX35P39B, QX85P88, QX85P58, QX35P53B, QX35P69, QX35P64, QX35P33, QX35P59, QX85P04, QX35P74, QX35T58, QX85P587, QX28F4869, QX28F4839, QX28F4889, QX28F0559, QX28F0542, QX28F0939, QX28F0939B, QX28F0549, QX28F0519, QX28F4899, QN28FXKW, QN4597, QR28F4356, QX9559, QX28F4829};
// Chips whose erased program memory reads 0x00 instead of 0xFF.
const std::vector<Model> kErasedToZero = {QX28F0559, QR28F4356, QX28F4839, QX28F0542, QX28F0549,
                                          QX9559,    QX28F4869, QX28F0519, QX28F4899, QX28F4829};
// Each group carries a value and a flag. A model in no group gets null from eeprom_size.
const std::vector<EepromSize> kEepromSizes = {
    {{QX65F7185, QX65F7135, QX63F0696, QX63F0508, QX63F0698, QX63F0693, QX1151, QX1185, QX63F0833, W553, QX1489}, 0x3F, false},
    {{QX28F0939, QX28F0939B, QX63F4823, QN28FXKW, QN4597, QX9553, QX63F0513, QX63F0573B, QX1121B, QX63F4828, QX1171, QX63F0578B}, 0x7F, false},
    {{QX63F0573, QX28F0549, QX63F0543, QX1121, QX9559, QX28F4829}, 0xFF, false},
    {{QX63F0678, QX63F7138, QX63F0863, QX63F0503, QX1176, QX63F0673, QX63F0673B, QX1141, QX63F0678B}, 0xFF, true},
    {{QX28F4889}, 0x1FF, false},
    {{QX1102, QX63F0506, QX63F0336, QX63F0356, QN1118, J655, QX4526, QX1159B, QX63F0526, RHL54, RHL57}, 0x1FF, true},
    {{QX28F4869, QX28F4839, QX28F0559, QX28F0519, QX28F4899, QR28F4356}, 0x3FF, false},
    {{QX28F0542}, 0x7FF, false},
};
// Each row pairs a list of segments with a selector, which shift evaluates against option byte 0.
// A row ending in {} leaves its selector default-constructed. Only the first row naming a model
// counts.
const std::vector<Placement> kPlacements = {
    {{QX65P548},
     {{2, 2, 4, true}}, {Sel::FourF}},
    {{QX66P887},
     {{0, 0, 4, false}, {4, 4, 6, true}}, {Sel::Tree, 12, 18, 6}},
    {{QXA305},
     {{0, 0, 4, false}, {4, 4, 6, true}}, {Sel::Tree, 12, 18, 6}},
    {{QX63P0383},
     {{0, 0, 4, false}, {4, 4, 6, true}}, {Sel::MEq, 6, 0, 0, 4}},
    {{QX63P2683},
     {{0, 0, 6, false}}, {}},
    {{QX63P0533},
     {{0, 0, 2, false}, {2, 2, 10, true}}, {Sel::Tree, 20, 30, 10}},
    {{QX65P7575, QX65P7505, QX4589, QX3088, QX63P0288, QX63P0568},
     {{0, 0, 2, false}, {2, 2, 8, true}}, {Sel::MEq, 8, 0, 0, 3}},
    {{QX65P7545, QX65P7515},
     {{0, 0, 2, false}, {2, 2, 8, true}}, {Sel::MEq, 8, 0, 0, 3}},
    {{QX62P0598, QX1152, QX62P7538, QX3033},
     {{0, 0, 2, false}, {2, 2, 8, true}}, {Sel::MEq, 32, 0, 0, 3}},
    {{QX62P0595, QX62P0525, QX1120},
     {{0, 0, 24, false}}, {}},
    {{QX63P0636},
     {{0, 0, 8, false}, {8, 8, 4, true}}, {Sel::MEq, 4, 0, 0, 3}},
    {{QX63P0268},
     {{0, 0, 10, false}}, {}},
    {{QX63P0298, QX63E0298, QX1137, QX1130, QX4536},
     {{0, 0, 14, false}}, {}},
    {{QX65P7315, QX65P4875},
     {{0, 0, 4, false}, {4, 4, 4, true}, {8, 12, 4, false}}, {Sel::MEq, 4, 0, 0, 3}},
    {{QX1170, QX1144, QX1198},
     {{0, 0, 2, false}, {2, 2, 6, true}, {8, 8, 18, false}}, {Sel::MEq, 32, 0, 0, 3}},
    {{QX63P2895},
     {{0, 0, 2, false}, {2, 2, 6, true}}, {Sel::MEq, 32, 0, 0, 3}},
    {{QX1193, QX1184},
     {{0, 0, 2, false}, {2, 2, 4, true}, {6, 6, 18, false}}, {Sel::MEq, 32, 0, 0, 3}},
    {{QX28F4869, QX28F4839, QX28F0559, QX28F0519, QR28F4356, QX28F0542},
     {{0, 0, 8, false}, {8, 32, 4, false}}, {}},
    {{QX28F0939, QX28F0939B, QN28FXKW, QN4597},
     {{0, 0, 8, false}, {8, 32, 5, false}}, {}},
    {{QX28F0549, QX9559, QX28F4829},
     {{0, 0, 10, false}, {10, 32, 4, false}, {14, 64, 1, false}, {15, 64, 1, false}}, {}},
    {{QX63P0668, QX1180},
     {{0, 0, 8, false}, {8, 48, 4, false}, {12, 56, 8, false}}, {}},
    {{QX1133},
     {{0, 2, 2, false}, {2, 6, 12, false}}, {}},
    {{QX65P7305, QX65P7325},
     {{0, 0, 4, false}, {4, 4, 8, true}}, {Sel::MEq, 8, 0, 0, 3}},
    {{QX65P7685},
     {{0, 0, 4, false}, {4, 4, 8, true}}, {Sel::MEq, 8, 0, 0, 3}},
    {{QX65P7358},
     {{0, 0, 4, false}, {4, 4, 8, true}}, {Sel::MEq, 8, 0, 0, 3}},
    {{QX65P7395},
     {{0, 0, 4, false}, {4, 4, 8, true}}, {Sel::MEq, 8, 0, 0, 3}},
    {{QX65P7345},
     {{0, 0, 4, false}, {4, 4, 4, true}}, {Sel::MEq, 4, 0, 0, 3}},
    {{QX65F7185, QX65F7135, QX1489},
     {{0, 2, 6, false}, {6, 34, 8, false}}, {}},
    {{W553},
     {{0, 2, 6, false}, {6, 34, 8, false}}, {}},
    {{QX63F0336, QX63F0356, QX4526},
     {{0, 2, 6, false}, {6, 34, 8, false}}, {}},
    {{QN1118, RHL54, RHL57},
     {{0, 2, 6, false}, {6, 34, 6, false}}, {}},
    {{J655},
     {{0, 2, 6, false}, {6, 34, 6, false}, {12, 66, 18, false}}, {}},
    {{QX63F0526},
     {{0, 2, 6, false}, {6, 34, 6, false}, {12, 66, 16, false}}, {}},
    {{QX65P7365, QX65P7375},
     {{0, 0, 2, false}, {2, 2, 6, true}}, {Sel::MEq, 6, 0, 0, 3}},
    {{QX1163},
     {{0, 0, 4, false}, {4, 4, 20, true}}, {Sel::MEq, 14, 0, 0, 3}},
    {{QX1153, QX4538},
     {{0, 0, 10, false}, {10, 10, 6, true}}, {Sel::MEq, 6, 0, 0, 4}},
    {{QX65P2865},
     {{0, 0, 8, false}}, {}},
    {{QX63P4898, QX63P0228, QX1124},
     {{0, 0, 22, false}}, {}},
    {{QX63P0628, QX63P0628C},
     {{0, 0, 24, false}}, {}},
    {{QX63F0696, QX63F0508, QX63F0698, QX63F0693, QX1151, QX1185, QX63F0833, QX63F0863, QX63F0503},
     {{0, 0, 6, false}}, {}},
    {{QX63F0573, QX63F0543, QX1121},
     {{0, 0, 8, false}}, {}},
    {{QX1192},
     {{0, 2, 6, false}}, {}},
    {{QX28F4889},
     {{0, 0, 32, false}}, {}},
    {{QX63F0678, QX63F7138, QX1141, QX63F0678B},
     {{0, 2, 4, false}}, {}},
    {{QX1176},
     {{0, 2, 4, false}}, {}},
    {{QX1102},
     {{0, 2, 4, false}, {4, 34, 6, false}, {10, 66, 12, false}}, {}},
    {{QX1127},
     {{0, 0, 8, false}, {8, 8, 4, true}, {12, 16, 2, false}}, {Sel::MEq, 4, 0, 0, 3}},
    {{QX63F0506, QX63F0673, QX63F0673B, QX1159B},
     {{0, 2, 2, false}, {2, 34, 4, false}}, {}},
    {{QX63F4823, QX9553, QX63F4828},
     {{0, 34, 6, false}}, {}},
    {{QX63F0513, QX63F0573B, QX1121B, QX1171, QX63F0578B},
     {{0, 34, 4, false}}, {}},
    {{QX63P0248},
     {{0, 0, 2, false}, {2, 2, 2, true}}, {Sel::MEq, 32, 0, 0, 3}},
    {{QX63P0528},
     {{0, 0, 2, false}, {2, 2, 4, true}}, {Sel::MEq, 32, 0, 0, 3}},
    {{QX63T0528},
     {{0, 0, 18, false}}, {}},
    {{QX65P7325B, QX65P7345B, QX1122B},
     {{0, 0, 6, false}, {28, 28, 4, false}, {6, 6, 6, true}}, {Sel::MEq, 6, 0, 0, 3}},
    {{W550},
     {{0, 0, 6, false}, {28, 28, 4, false}, {6, 6, 6, false}}, {}},
};
// F = bits 6-4 and M = bits 2-0 of option byte 0.
int pick_8d00(uint8_t a0) {
    // a0 = 0x57 (F 5, M 7) gives 0, 0x30 and 0x52 give 1, and 0x60 gives -1.
    const int F = (a0 >> 4) & 7, M = a0 & 7;
    if (F == 5 && M == 7) return 0;
    return F == 3 || F == 5 ? 1 : -1;
}
// Unlike pick_8d00, F = 3 gives 0 here. So 0x35 and 0x57 give 0, 0x50 gives 1, and 0x60 gives -1.
int pick_qx63p0533(uint8_t a0) {
    const int F = (a0 >> 4) & 7, M = a0 & 7;
    if (F == 3 || (F == 5 && M == 7)) return 0;
    return F == 5 ? 1 : -1;
}

// A model may have several rows, one per Value kind, and check_places returns them all; QX28F0549,
// for example, gets File, Eeprom, Option and Boot. Most rows give the odd offset before the even
// one, but the QX28F4889 rows give the even one first, so pair order is set per row.
const std::vector<CheckPlace> kCheckPlaces = {
    {{QX65P58}, Value::File, Base::Area, 0x1C, 0x1E},
    {{QX66P887, QXA305}, Value::File, Base::Copy, 0x19, 0x18, -1, 0x1B, 0x1A, pick_8d00},
    {{QX63P0533}, Value::File, Base::Image, 0x215B, 0x215A, -1, 0x215D, 0x215C, pick_qx63p0533},
    {{QX63P38, QX63P438, QX63P79, QX66P04, QX65P548, QX63P738, QX66P09, QX63P0285, QX63P2383}, Value::File, Base::Area, 0x1F, 0x1E},
    {{QX63P2363}, Value::File, Base::Area, 0x19, 0x18},
    // The word before the option-bit words 0x800D to 0x800F.
    {{QX69P58}, Value::File, Base::Copy, 0x19, 0x18},
    {{QX63P2683}, Value::File, Base::Copy, 0xF, 0xE},
    {{QX65P7575, QX65P7505, QX65P7545, QX65P7515, QX4589, QX65P7365, QX65P7375}, Value::File, Base::Copy, 0x19, 0x18, 3, 0x17, 0x16},
    {{QX3088, QX63P0568}, Value::File, Base::Copy, 0x1D, 0x1C, 3, 0x1B, 0x1A},
    {{QX63P0288, QX1127, QX63P0636}, Value::File, Base::Copy, 0x1B, 0x1A, 3, 0x19, 0x18},
    {{QX65P7315, QX65P7305, QX65P7345, QX65P7395, QX65P7325, QX65P7358, QX65P4875, QX65P7685, QX65P7325B, QX65P7345B, QX1122B, W550}, Value::File, Base::Copy, 0x23, 0x22, 3, 0x21, 0x20},
    {{QX1170, QX1144, QX1198, QX1193, QX1184, QX63P0248, QX63P0528}, Value::File, Base::Copy, 0x39, 0x38, 3, 0x19, 0x18},
    {{QX1163}, Value::File, Base::Copy, 0x2B, 0x2A, 3, 0x29, 0x28},
    {{QX1153, QX4538}, Value::File, Base::Copy, 0x19, 0x18, 4, 0x17, 0x16},
    {{QX62P0598, QX1152, QX62P7538, QX3033}, Value::File, Base::Image, 0x215D, 0x215C, 3, 0x213D, 0x213C},
    {{QX62P0595, QX62P0525, QX63P0268, QX63P0298, QX63E0298, QX1137, QX1130, QX4536, QX1133, QX65F7185, QX65F7135, QX63P4898, QX63P0628, QX63F0573, QX1192, QX63F0678, QX63F7138, QX1176, QX63P0228, QX63P2895, QX63F0543, QX1120, QX1124, QX1121, QX1141, W553, QX63F0678B, QX1489, QX63T0528, QX63P0628C}, Value::File, Base::Copy, 0x19, 0x18},
    {{QX63P0688, QX63P0278}, Value::File, Base::Area, 0x11, 0x10},
    {{QX63P0668, QX1180}, Value::File, Base::Copy, 0x11, 0x10},
    {{QX65P2865}, Value::File, Base::Copy, 0x17, 0x16},
    {{QX63F0863, QX63F0503}, Value::File, Base::Copy, 0x31, 0x30},
    {{QX1102, QX63F0506, QX63F0673, QX63F0336, QX63F0356, QX63F4823, QN1118, QX63F0673B, J655, QX4526, QX9553, QX63F0513, QX1159B, QX63F0573B, QX1121B, RHL54, QX63F4828, QX1171, RHL57, QX63F0578B}, Value::File, Base::Copy, 0x39, 0x38},
    {{QX63F0526}, Value::File, Base::Copy, 0x59, 0x58},
    {{QX63F0508}, Value::Option, Base::Copy, 0x18, 0x16},
    {{QX63F0833}, Value::File, Base::Copy, 0x2F, 0x2E},
    {{QX63F0833}, Value::Option, Base::Copy, 0x2D, 0x2C},
    {{QX28F4889}, Value::File, Base::Copy, 0x40, 0x41},
    {{QX28F4889}, Value::Option, Base::Copy, 0x42, 0x43},
    {{QX28F4899}, Value::File, Base::Copy, 0x9, 0x8},
    {{QX28F4899}, Value::Eeprom, Base::Copy, 0xB, 0xA},
    {{QX28F4869, QX28F4839, QX28F0559, QX28F0542, QX28F0939, QX28F0939B, QX28F0519, QN28FXKW, QN4597, QR28F4356}, Value::File, Base::Copy, 0x71, 0x70},
    {{QX28F4869, QX28F4839, QX28F0559, QX28F0542, QX28F0939, QX28F0939B, QX28F0519, QN28FXKW, QN4597, QR28F4356}, Value::Eeprom, Base::Copy, 0x73, 0x72},
    {{QX28F4869, QX28F4839, QX28F0559, QX28F0542, QX28F0939, QX28F0939B, QX28F0519, QN28FXKW, QN4597, QR28F4356}, Value::Option, Base::Copy, 0x75, 0x74},
    {{QX28F0549, QX9559, QX28F4829}, Value::File, Base::Copy, 0x71, 0x70},
    {{QX28F0549, QX9559, QX28F4829}, Value::Eeprom, Base::Copy, 0x73, 0x72},
    {{QX28F0549, QX9559, QX28F4829}, Value::Option, Base::Copy, 0x75, 0x74},
    {{QX28F0549, QX9559, QX28F4829}, Value::Boot, Base::Copy, 0x77, 0x76},
};

// Requests the flash models add after the configuration read.
const std::vector<ExtraSlots> kExtraSlots = {
    {{QX28F4869, QX28F4839, QX28F0559, QX28F0542, QX28F0939, QX28F0939B, QX28F0519, QX28F4899, QN28FXKW, QN4597,
      QR28F4356},
     {0x2000, 0x1000, 0x1001}},
    {{QX28F4889}, {0x80E0}},
    {{QX28F0549, QX9559, QX28F4829}, {0x2000, 0x2040, 0x1040}},
};

// The memory beside the ROM of the chips that have some.
struct SideRow {
    std::vector<Model> models;
    SideMemory memory;
};
// side_memory returns a default SideMemory for any model not listed. The Mtp rows add a second
// value, 0x400 or 0x100.
const std::vector<SideRow> kSideMemory = {
    {{QX28F0939, QX28F0939B, QN28FXKW, QN4597}, {SideArea::BootAt4000}},
    {{QX28F0549, QX9559, QX28F4829}, {SideArea::BootAt8000}},
    {{QX63P2383}, {SideArea::Mtp, 0x400}},
    {{QX63P2363}, {SideArea::Mtp, 0x100}},
};

// The chips that write only the memories their program-target byte selects.
const std::vector<Model> kTargetFlashEeprom = {
    QX65F7185, QX65F7135, QX63F0573, QX63F0543, QX1121,    QX63F0678, QX1141,    QX63F0678B, QX63F7138, QX63F0506,
    QX1159B,   QX63F0673, QX63F0673B, QX1176,   QX1102,    QX63F0336, QX63F0356, QX4526,     QX63F4823, QX63F4828,
    QX9553,    QN1118,    RHL54,     RHL57,     W553,      QX1489,    J655,      QX63F0513,  QX63F0573B, QX1121B,
    QX1171,    QX63F0578B, QX63F0526, QX63F0696, QX63F0698, QX63F0693, QX63F0833, QX1151,    QX1185,    QX63F0508,
    QX63F0863, QX63F0503, QX28F4839, QX28F0559, QR28F4356, QX28F0542, QX28F4869, QX28F0519, QX28F4899, QX28F4889};
// target_byte_kind tests this list before kTargetFlashEeprom. The two lists share no model.
const std::vector<Model> kTargetFlashEepromBoot = {QX28F0939, QX28F0939B, QN28FXKW, QN4597, QX28F0549, QX9559, QX28F4829};

} // namespace

// Models in neither list get None. A model added to both would get FlashEepromBoot, because that
// list is tested first.
TargetByte target_byte_kind(Model m) {
    if (in(kTargetFlashEepromBoot, m)) return TargetByte::FlashEepromBoot;
    if (in(kTargetFlashEeprom, m)) return TargetByte::FlashEeprom;
    return TargetByte::None;
}

// Returns null for models with no configuration read.
const ConfigRead* config_read(Model m) { return find(kConfigReads, m); }

// Models without extra requests get a reference to one static empty vector. Callers can therefore
// iterate the result without a null check and keep the reference.
const std::vector<uint16_t>& extra_slots(Model m) {
    static const std::vector<uint16_t> none;
    const ExtraSlots* x = find(kExtraSlots, m);
    return x ? x->addresses : none;
}

// Returns null when the model has no capacity row.
const RomCapacity* rom_capacity(Model m) { return find(kRomCapacity, m); }
bool rom_bytes(Model m) { return in(kByteRom, m); }
bool erased_to_zero(Model m) { return in(kErasedToZero, m); }

// Returns a copy, and unlisted models get a default-constructed SideMemory.
SideMemory side_memory(Model m) {
    const SideRow* r = find(kSideMemory, m);
    return r ? r->memory : SideMemory{};
}
const EepromSize* eeprom_size(Model m) { return find(kEepromSizes, m); }
const Placement* placement(Model m) { return find(kPlacements, m); }

// Gathers every matching row in table order, unlike the other lookups. The result is empty for a
// model with no check place.
std::vector<const CheckPlace*> check_places(Model m) {
    std::vector<const CheckPlace*> out;
    for (const CheckPlace& c : kCheckPlaces)
        if (in(c.models, m)) out.push_back(&c);
    return out;
}

// F is bits 6-4 and M is bits 2-0 of option byte 0. MEq gives x when M equals m, and 0 otherwise.
// FourF gives 4 × F for F up to 5, so 0x30 gives 12 and 0x60 gives 0. Tree gives 0 for F 3, for F
// 5 with M 7 and for F 6 with M 7. It gives x for F 6 with M 1, y for F 6 with M 0, and z for any
// other byte, such as 0x52.
int shift(const Sel& sel, uint8_t a0) {
    const int M = a0 & 7, F = (a0 >> 4) & 7;
    switch (sel.kind) {
    case Sel::None: return 0;
    case Sel::MEq: return M == sel.m ? sel.x : 0;
    case Sel::FourF: return F <= 5 ? 4 * F : 0;
    case Sel::Tree:
        if (F == 3 || (F == 5 && M == 7) || (F == 6 && M == 7)) return 0;
        if (F == 6 && M == 1) return sel.x;
        if (F == 6 && M == 0) return sel.y;
        return sel.z;
    }
    // Reached only when sel.kind holds a value outside the enumerators.
    return 0;
}

// The option-area lists are tested before kPagesAt8D00, and any model in no list gets 0xF000.
Pages pages_of(Model m) {
    if (in(kOptionsAt4100, m) || in(kOptionsAt2100, m)) return Pages::At7D00;
    if (in(kPagesAt8D00, m)) return Pages::At8D00;
    return Pages::AtF000;
}

bool option_area_at_4100(Model m) { return in(kOptionsAt4100, m); }

// QX63P0636 is in kOptionsAt4100 and gets 0x4100, QX66P887 gets 0x8100 and QX65P58 gets 0x2100. An
// unlisted model such as QX1102 gets 0xE000.
int32_t option_area(Model m) {
    if (option_area_at_4100(m)) return 0x4100;
    switch (pages_of(m)) {
    case Pages::At8D00: return 0x8100;
    case Pages::AtF000: return 0xE000;
    case Pages::At7D00: break;
    }
    return 0x2100;
}

// The option copy sits 0x20 above the option area: 0x4120 for QX63P0636 and 0xE020 for an
// 0xF000-page model. QX28F0542 alone has it at 0xE030, the same address its configuration read
// uses.
int32_t option_copy(Model m) {
    if (m == QX28F0542) return 0xE030;
    return option_area(m) + 0x20;
}

} // namespace sim::chip
