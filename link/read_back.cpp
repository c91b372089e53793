#include "link/read_back.h"

#include "link/hid_link.h"
#include "platform/pause/pause.h"

#include <algorithm>
#include <cstdio>


using enum Model;

namespace {

bool in(const std::vector<Model>& list, Model m) { return std::find(list.begin(), list.end(), m) != list.end(); }

template <class Row>
const Row* find_row(const std::vector<Row>& table, Model m) {
    for (const Row& r : table)
        if (in(r.models, m)) return &r;
    return nullptr;
}

// ---- option read -----------------------------------------------------------------------

const std::vector<OptionReadRow> kOptionRead = {
    {{VK62P83, VZ62P53, VZ33P79, VZ33P89, VZ33P53, VZ33P54, VZ62P53R, QX35P39B, QX85P88, QX85P58, QX35P53B, QX35P69,
      QX35P33, QX35P59},
     cmd::ReadCode, 0x0000, 1, 0x2100},
    {{QX65P58}, cmd::ReadCode, 0x2000, 1, 0x2100},
    {{QX63P38, QX63P438, QX63P79, QX68P88, QX65P548, QX63P738, QX63P0285, QX63E33, QX63T4863, QX63P0688, QX63P2383,
      QX63P0278, QX63P0638, QX63P2363},
     cmd::ReadCode, 0x8000, 1, 0x2100},
    {{QX1153, QX4538}, cmd::ReadCode, 0x0FEC, 1, 0x2120},
    {{QX63P0383}, cmd::ReadCode, 0x0FF8, 1, 0x2120},
    {{QX69P58, QX63P2683, QX65P7575, QX3088, QX63P0288, QX65P7505, QX63P0568, QX63P0268, QX65P7545, QX65P7515, QX4589},
     cmd::ReadCode, 0x8000, 1, 0x2120},
    {{QX63P0533, QX62P0598, QX1152, QX62P7538, QX3033}, cmd::ReadCode, 0x8000, 2, 0x2120},
    {{QX35P64, QX85P04, QX35P74, QX35T58}, cmd::ReadCode, 0x0000, 1, 0x4100},
    {{QX66P087}, cmd::ReadCode, 0x1FF0, 2, 0x4100},
    {{QX85P587}, cmd::ReadCode, 0x2000, 1, 0x4100},
    {{QX66P04, QX66P19, QX66P09}, cmd::ReadCode, 0x8000, 1, 0x4100},
    {{QX63P0636}, cmd::ReadCode, 0x8000, 1, 0x4120},
    {{QX66P887, QXA305}, cmd::ReadCode, 0x8000, 1, 0x8120},
    {{QX62P0595, QX62P0525, QX63P0298, QX63E0298, QX1137, QX1130, QX4536, QX1120}, cmd::ReadCode, 0x8000, 1, 0xE020},
    {{QX65P7315, QX1170,    QX1144,    QX63P0668,  QX1180,    QX1133,     QX1198,     QX65P7305, QX65P7345,
      QX65P7365, QX65P7375, QX65P7395, QX65P7325,  QX1163,    QX65P7358,  QX65P2865,  QX1193,    QX1184,
      QX63P4898, QX63P0628, QX63P0228, QX1127,     QX65P4875, QX63P2895,  QX63P0248,  QX65P7685, QX63P0528,
      QX1124,    QX65P7325B, QX65P7345B, QX63T0528, QX63P0628C, QX1122B,  W550},
     cmd::ReadCode, 0x8000, 2, 0xE020},
    {{QX1102, QX63F0506, QX63F0673, QX63F0336, QX63F0356, QX63F4823, QN1118, QX63F0673B, J655, QX4526, QX9553,
      QX63F0513, QX1159B, QX63F0573B, QX1121B, RHL54, QX63F4828, QX1171, RHL57, QX63F0578B},
     cmd::ReadCode, 0x8000, 3, 0xE020},
    {{QX63F0526}, cmd::ReadCode, 0x8000, 6, 0xE020},
    {{QX65F7185, QX65F7135, QX63F0678, QX63F7138, QX1176, QX1141, W553, QX63F0678B, QX1489}, cmd::ReadCode, 0x8010, 2, 0xE020},
    {{QX63F0573, QX63F0543, QX1121}, cmd::ReadCode, 0x8020, 3, 0xE020},
    {{QX1192}, cmd::ReadCode, 0x8020, 4, 0xE020},
    {{QX28F4869, QX28F4839, QX28F0559, QX28F0939, QX28F0939B, QX28F0549, QX28F0519, QN28FXKW, QN4597, QR28F4356, QX9559,
      QX28F4829},
     cmd::ReadOption, 0x1000, 1, 0xE020},
    {{QX63F0696, QX63F0698, QX63F0693, QX1151, QX1185, QX28F4889, QX63F0833, QX63F0863, QX63F0503}, cmd::ReadOption, 0x8000, 2, 0xE020},
    {{QX63F0508}, cmd::ReadOption, 0x9000, 2, 0xE020},
    {{QX28F4899}, cmd::ReadOption, 0xC200, 16, 0xE020},
    {{QX28F0542}, cmd::ReadOption, 0x1000, 1, 0xE030},
};

// ---- extra option requests ---------------------------------------------------------------

const std::vector<Model> kExtraSet1 = {QX28F4869, QX28F4839, QX28F0559, QX28F0542, QX28F0939, QX28F0939B,
                                       QX28F0519, QX28F4899, QN28FXKW,  QN4597,    QR28F4356};
const std::vector<Model> kExtraSet2 = {QX28F4889};
const std::vector<Model> kExtraSet3 = {QX28F0549, QX9559, QX28F4829};
const std::vector<ExtraOptionRequest> kExtra1 = {
    {0x2000, true, false, false}, {0x1000, false, false, false}, {0x1001, true, true, false}};
const std::vector<ExtraOptionRequest> kExtra2 = {{0x80E0, true, true, false}};
const std::vector<ExtraOptionRequest> kExtra3 = {
    {0x2000, true, false, true}, {0x2040, true, false, true}, {0x1040, true, true, true}};
const std::vector<ExtraOptionRequest> kNoExtra;

// ---- ROM range --------------------------------------------------------------------------

constexpr uint8_t v(std::initializer_list<int> values) {
    uint8_t b = 0;
    for (int x : values) b = static_cast<uint8_t>(b | (1u << x));
    return b;
}

const std::vector<RomRangeRow> kRomRange = {
    {{QX65P7575, QX65P7505, QX65P7545, QX4589}, RomRangeKind::R0Low3, v({3, 2}), 0x3FF, 0x7FF},
    {{QX65P7315, QX65P7305, QX65P7345, QX65P7365, QX65P7375, QX65P7395, QX65P7325, QX1163, QX65P4875, QX65P7685,
      QX65P7325B, QX65P7345B, QX1122B},
     RomRangeKind::R0Low3, v({3, 2}), 0x3FF, 0x7FF},
    {{QX3088, QX63P0288, QX63P0568, QX63P0248, QX63P0528, QX62P0598, QX1152, QX62P7538, QX3033},
     RomRangeKind::R0Low3, v({3, 2}), 0x7FF, 0xFFF},
    {{QX65P7358, QX1193, QX1184, QX63P4898, QX63P0228, QX1124}, RomRangeKind::R0Low3, v({3, 2}), 0x7FF, 0xFFF},
    {{QX63T0528}, RomRangeKind::R0Low3, v({2}), 0x7FF, 0xFFF},
    {{QX1170, QX1144, QX1198, QX1127}, RomRangeKind::R0Low3, v({3, 2}), 0xFFF, 0x1FFF},
    {{QX1153, QX4538}, RomRangeKind::R0Low3, v({4, 5}), 0x7EB, 0xFD7},
    {{QX62P0595, QX62P0525, QX65F7185, QX65F7135, QX63P2895, QX1120, W553, QX1489, W550}, RomRangeKind::Fixed, 0, 0x7FF, 0},
    {{QX63P0268, QX63P0298, QX63E0298, QX1137, QX1130, QX4536}, RomRangeKind::Fixed, 0, 0xBFF, 0},
    {{QX63P0668, QX1180, QX1133, QX63P0628, QX63F0508, QX63F0698, QX63F0678, QX63F7138, QX1141, QX63F0678B, QX63P0628C,
      QX63F4828},
     RomRangeKind::Fixed, 0, 0xFFF, 0},
    {{QX1171, QX63F0578B}, RomRangeKind::Fixed, 0, 0x17FF, 0},
    {{QX63F0693, QX63F0573, QX1151, QX1185, QX63F0833, QX63F0863, QX63F0503, QX1176, QX63F4823, QX63F0543, QX1121,
      QX9553, QX63F0513, QX63F0573B, QX1121B},
     RomRangeKind::Fixed, 0, 0x1FFF, 0},
    {{QX28F4869, QX28F4839, QX63F0696, QX1192, QX28F4889, QX28F0559, QX1102, QX63F0506, QX28F0519, QX28F4899, QR28F4356,
      QX1159B},
     RomRangeKind::Fixed, 0, 0x3FFF, 0},
    {{QX28F0542}, RomRangeKind::Fixed, 0, 0x7FFF, 0},
    {{QX28F0939, QX28F0939B, QN28FXKW, QN4597}, RomRangeKind::A6Bit, 0x40, 0x3FFF, 0x47FF},
    {{QX28F0549, QX9559, QX28F4829}, RomRangeKind::A6Bit, 0x08, 0x37FF, 0x3FFF},
    {{QX63F0336, QX63F0356, QN1118, J655, QX4526, RHL54, RHL57, QX63F0526}, RomRangeKind::A2Bit, 0x01, 0x1FFF, 0x3FFF},
    {{QX63P2383, QX63P2363}, RomRangeKind::ParamWords, 0, 0, 0},
};

const std::vector<Model> kByteAddressed = {
    VK62P83,   VZ62P53,   VZ33P79,   VZ33P89,    VZ33P53,   VZ33P54,  VZ62P53R,  QX35P39B,  QX85P88,
    QX85P58,   QX35P53B,  QX35P69,   QX35P64,    QX35P33,   QX35P59,  QX85P04,   QX35P74,   QX35T58,
    QX85P587,  QX28F4869, QX28F4839, QX28F4889,  QX28F0559, QX28F0542, QX28F0939, QX28F0939B, QX28F0549,
    QX28F0519, QX28F4899, QN28FXKW,  QN4597,     QR28F4356, QX9559,   QX28F4829};

// ---- extra areas ------------------------------------------------------------------------

const std::vector<ExtraAreaRow> kExtraAreas = {
    {{QX28F0939, QX28F0939B, QN28FXKW, QN4597}, true, 0x40, 0x4000, 64, 0x20, 0x4000},
    {{QX28F0549, QX9559, QX28F4829}, true, 0x08, 0x8000, 64, 0x20, 0x8000},
    {{QX63P2383}, false, 0, 0xC000, 64, 0x10, 0x8000},
    {{QX63P2363}, false, 0, 0xC000, 16, 0x10, 0x8000},
};

// ---- EEPROM -------------------------------------------------------------------------------

const std::vector<EepromRow> kEeprom = {
    {0x3F, false, {QX65F7185, QX65F7135, QX63F0696, QX63F0508, QX63F0698, QX63F0693, QX1151, QX1185, QX63F0833, W553, QX1489}},
    {0x7F, false, {QX28F0939, QX28F0939B, QX63F4823, QN28FXKW, QN4597, QX9553, QX63F0513, QX63F0573B, QX1121B, QX63F4828,
                   QX1171, QX63F0578B}},
    {0xFF, false, {QX63F0573, QX28F0549, QX63F0543, QX1121, QX9559, QX28F4829}},
    {0xFF, true, {QX63F0678, QX63F7138, QX63F0863, QX63F0503, QX1176, QX63F0673, QX63F0673B, QX1141, QX63F0678B}},
    {0x1FF, false, {QX28F4889}},
    {0x1FF, true, {QX1102, QX63F0506, QX63F0336, QX63F0356, QN1118, J655, QX4526, QX1159B, QX63F0526, RHL54, RHL57}},
    {0x3FF, false, {QX28F4869, QX28F4839, QX28F0559, QX28F0519, QX28F4899, QR28F4356}},
    {0x7FF, false, {QX28F0542}},
};

// ---- option-area rebuild ------------------------------------------------------------------

using C = OptionCopy;
RebuildRow copy_only(std::vector<Model> models, std::vector<OptionCopy> copies, std::vector<uint8_t> mask = {}) {
    RebuildRow r;
    r.models = std::move(models);
    r.copies = std::move(copies);
    r.mask = std::move(mask);
    return r;
}
RebuildRow when_m(std::vector<Model> models, std::vector<OptionCopy> copies, int m_value, int value,
                  std::vector<uint8_t> mask = {}) {
    RebuildRow r = copy_only(std::move(models), std::move(copies), std::move(mask));
    r.selector = SelectorKind::MEquals;
    r.m_value = m_value;
    r.value = value;
    return r;
}
RebuildRow tree(std::vector<Model> models, std::vector<OptionCopy> copies, int x, int y, int z,
                std::vector<uint8_t> mask = {}) {
    RebuildRow r = copy_only(std::move(models), std::move(copies), std::move(mask));
    r.selector = SelectorKind::Tree;
    r.x = x;
    r.y = y;
    r.z = z;
    return r;
}
RebuildRow qx65p548() {
    RebuildRow r = copy_only({QX65P548}, {C{2, 2, 4, true}});
    r.selector = SelectorKind::FTimes4;
    r.from_option_area = true;
    return r;
}

const std::vector<RebuildRow> kRebuild = {
    copy_only({VK62P83,  VZ62P53,  VZ33P79,  VZ33P89,  VZ33P53,   VZ33P54,   VZ62P53R, QX35P39B,  QX85P88,   QX85P58,
               QX35P53B, QX35P69,  QX35P64,  QX35P33,  QX35P59,   QX85P04,   QX35P74,  QX35T58,   QX65P58,   QX85P587,
               QX63P38,  QX63P438, QX63P79,  QX68P88,  QX66P087,  QX66P04,   QX66P19,  QX69P58,   QX63P738,  QX66P09,
               QX63P0285, QX63E33, QX63T4863, QX63P0688, QX63P0278, QX63P0638, QX28F4899, QX63P2383, QX63P2363},
              {}),
    qx65p548(),
    tree({QX66P887}, {C{0, 0, 4, false}, C{4, 4, 6, true}}, 12, 18, 6,
         {0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0xD8}),
    // The mask of QXA305 is not known; ten zero bytes leave the bytes as read.
    tree({QXA305}, {C{0, 0, 4, false}, C{4, 4, 6, true}}, 12, 18, 6, std::vector<uint8_t>(10, 0x00)),
    when_m({QX63P0383}, {C{0, 0, 4, false}, C{4, 4, 6, true}}, 4, 6),
    copy_only({QX63P2683}, {C{0, 0, 6, false}}, {0x00, 0x00, 0xFF, 0xFF, 0x03, 0x00}),
    tree({QX63P0533}, {C{0, 0, 2, false}, C{2, 2, 10, true}}, 20, 30, 10,
         {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x03, 0x38, 0xFF, 0xFF, 0xFF, 0xFF}),
    when_m({QX65P7575, QX65P7505, QX4589, QX3088, QX63P0288, QX63P0568}, {C{0, 0, 2, false}, C{2, 2, 8, true}}, 3, 8),
    when_m({QX65P7545, QX65P7515}, {C{0, 0, 2, false}, C{2, 2, 8, true}}, 3, 8,
           {0xF8, 0x00, 0x00, 0x00, 0xFF, 0x3F, 0x00, 0x00, 0x00, 0x00}),
    when_m({QX62P0598, QX1152, QX62P7538, QX3033}, {C{0, 0, 2, false}, C{2, 2, 8, true}}, 3, 32),
    copy_only({QX62P0595, QX62P0525, QX1120}, {C{0, 0, 24, false}}),
    when_m({QX63P0636}, {C{0, 0, 8, false}, C{8, 8, 4, true}}, 3, 4,
           {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}),
    copy_only({QX63P0268}, {C{0, 0, 10, false}}),
    copy_only({QX63P0298, QX63E0298, QX1137, QX1130, QX4536}, {C{0, 0, 14, false}}),
    when_m({QX65P7315, QX65P4875}, {C{0, 0, 4, false}, C{4, 4, 4, true}, C{8, 12, 4, false}}, 3, 4),
    when_m({QX1170, QX1144, QX1198}, {C{0, 0, 2, false}, C{2, 2, 6, true}, C{8, 8, 18, false}}, 3, 32,
           {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x3F, 0xFF, 0x3F,
            0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
    when_m({QX63P2895}, {C{0, 0, 2, false}, C{2, 2, 6, true}}, 3, 32),
    when_m({QX1193, QX1184}, {C{0, 0, 2, false}, C{2, 2, 4, true}, C{6, 6, 18, false}}, 3, 32,
           {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x1F, 0x00, 0xFF, 0x0F,
            0xFF, 0x0F, 0xFF, 0x00, 0xFF, 0x3F, 0xFF, 0x1F, 0xFF, 0x07, 0x1F, 0x00}),
    copy_only({QX28F4869, QX28F4839, QX28F0559, QX28F0519, QR28F4356, QX28F0542}, {C{0, 0, 8, false}, C{8, 32, 4, false}}),
    copy_only({QX28F0939, QX28F0939B, QN28FXKW, QN4597}, {C{0, 0, 8, false}, C{8, 32, 5, false}}),
    copy_only({QX28F0549, QX9559, QX28F4829},
              {C{0, 0, 10, false}, C{10, 32, 4, false}, C{14, 64, 1, false}, C{15, 64, 1, false}}),
    copy_only({QX63P0668, QX1180}, {C{0, 0, 8, false}, C{8, 48, 4, false}, C{12, 56, 8, false}}),
    copy_only({QX1133}, {C{0, 2, 2, false}, C{2, 6, 12, false}},
              {0x00, 0x00, 0xFF, 0x0F, 0x1F, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x1F, 0x1F, 0x00}),
    when_m({QX65P7305, QX65P7325}, {C{0, 0, 4, false}, C{4, 4, 8, true}}, 3, 8,
           {0xF8, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x0F, 0x00, 0x00, 0x00, 0x00}),
    when_m({QX65P7685}, {C{0, 0, 4, false}, C{4, 4, 8, true}}, 3, 8,
           {0x78, 0x00, 0x3F, 0x00, 0x00, 0x00, 0xFF, 0x0F, 0x00, 0x00, 0x00, 0x00}),
    when_m({QX65P7358}, {C{0, 0, 4, false}, C{4, 4, 8, true}}, 3, 8,
           {0xF8, 0x00, 0x1F, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x0C, 0x00, 0x00}),
    when_m({QX65P7395}, {C{0, 0, 4, false}, C{4, 4, 8, true}}, 3, 8),
    when_m({QX65P7345}, {C{0, 0, 4, false}, C{4, 4, 4, true}}, 3, 4, {0xF8, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x00}),
    copy_only({QX65F7185, QX65F7135, QX1489}, {C{0, 2, 6, false}, C{6, 34, 8, false}},
              {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x00}),
    copy_only({W553}, {C{0, 2, 6, false}, C{6, 34, 8, false}},
              {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}),
    copy_only({QX63F0336, QX63F0356, QX4526}, {C{0, 2, 6, false}, C{6, 34, 8, false}}),
    copy_only({QN1118, RHL54, RHL57}, {C{0, 2, 6, false}, C{6, 34, 6, false}}),
    copy_only({J655}, {C{0, 2, 6, false}, C{6, 34, 6, false}, C{12, 66, 18, false}}),
    copy_only({QX63F0526}, {C{0, 2, 6, false}, C{6, 34, 6, false}, C{12, 66, 16, false}}),
    when_m({QX65P7365, QX65P7375}, {C{0, 0, 2, false}, C{2, 2, 6, true}}, 3, 6),
    when_m({QX1163}, {C{0, 0, 4, false}, C{4, 4, 20, true}}, 3, 14,
           {0xF8, 0x00, 0x3F, 0x0F, 0x00, 0x00, 0xFF, 0x0F, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00}),
    when_m({QX1153, QX4538}, {C{0, 0, 10, false}, C{10, 10, 6, true}}, 4, 6),
    copy_only({QX65P2865}, {C{0, 0, 8, false}}),
    copy_only({QX63P4898, QX63P0228, QX1124}, {C{0, 0, 22, false}}),
    copy_only({QX63P0628, QX63P0628C}, {C{0, 0, 24, false}},
              {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F,
               0xFF, 0x3F, 0xFF, 0x3C, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F}),
    copy_only({QX63F0696, QX63F0508, QX63F0698, QX63F0693, QX1151, QX1185, QX63F0833, QX63F0863, QX63F0503},
              {C{0, 0, 6, false}}),
    copy_only({QX63F0573, QX63F0543, QX1121}, {C{0, 0, 8, false}}, {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}),
    copy_only({QX1192}, {C{0, 2, 6, false}}),
    copy_only({QX28F4889}, {C{0, 0, 32, false}}),
    copy_only({QX63F0678, QX63F7138, QX1141, QX63F0678B}, {C{0, 2, 4, false}}),
    copy_only({QX1176}, {C{0, 2, 4, false}}, {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
    copy_only({QX1102}, {C{0, 2, 4, false}, C{4, 34, 6, false}, C{10, 66, 12, false}}),
    when_m({QX1127}, {C{0, 0, 8, false}, C{8, 8, 4, true}, C{12, 16, 2, false}}, 3, 4,
           {0xF8, 0x00, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x07, 0xF9, 0xFF, 0xFF, 0xFF}),
    copy_only({QX63F0506, QX63F0673, QX63F0673B, QX1159B}, {C{0, 2, 2, false}, C{2, 34, 4, false}}),
    copy_only({QX63F4823, QX9553, QX63F4828}, {C{0, 34, 6, false}}),
    copy_only({QX63F0513, QX63F0573B, QX1121B, QX1171, QX63F0578B}, {C{0, 34, 4, false}}),
    when_m({QX63P0248}, {C{0, 0, 2, false}, C{2, 2, 2, true}}, 3, 32),
    when_m({QX63P0528}, {C{0, 0, 2, false}, C{2, 2, 4, true}}, 3, 32),
    copy_only({QX63T0528}, {C{0, 0, 18, false}}),
    when_m({QX65P7325B, QX65P7345B, QX1122B}, {C{0, 0, 6, false}, C{28, 28, 4, false}, C{6, 6, 6, true}}, 3, 6),
    copy_only({W550}, {C{0, 0, 6, false}, C{28, 28, 4, false}, C{6, 6, 6, false}}),
};

// The ROM blocks (32 bytes each) of an image range: (last div 32) - (first div 32) + 1.
int block_count(int32_t first, int32_t last, int unit = 32) { return last / unit - first / unit + 1; }

// Sends one read request and reads its reply. True when the reply carries the
// expected code; then its 32 data bytes are copied to target (when given).
enum class BlockResult { Good, WrongCode, LinkFailed };

BlockResult read_block(uint8_t request, uint8_t expected, uint16_t address, bool eeprom_sender, uint8_t* target,
                       bool clear_first = false) {
    WorkingState& s = ws();
    if (eeprom_sender) {
        send_command_eeprom(cmd::LenRead, address, request);
        // The EEPROM sender reports nothing; a missing programmer shows in the reply.
    } else {
        send_command(cmd::LenRead, address, request);
        if (!s.WriteorRead_ERR_Flag) return BlockResult::LinkFailed;
    }
    if (clear_first) std::fill(s.data_buf.begin(), s.data_buf.end(), 0);
    receive_ack();
    // The window stays drawn while the chip is read: the event loop runs
    // between frames (the starting window is disabled meanwhile).
    delay::process_events();
    if (!s.WriteorRead_ERR_Flag) return BlockResult::LinkFailed;
    if (s.command != expected) return BlockResult::WrongCode;
    if (target) std::copy(s.data_buf.begin() + 1, s.data_buf.begin() + 33, target);
    return BlockResult::Good;
}

bool fetch(ReadBuffers& b, uint8_t request, uint8_t expected, uint16_t address, Image& image, int32_t addr,
           bool sets_flag, bool store = true, bool clear_first = false, bool eeprom_sender = false) {
    std::array<uint8_t, 32> data{};
    BlockResult r = read_block(request, expected, address, eeprom_sender, data.data(), clear_first);
    if (r == BlockResult::Good) {
        if (store)
            for (int i = 0; i < 32; ++i) {
                int64_t a = int64_t(addr) + i;
                if (a >= 0 && a < int64_t(kImageSize)) image[size_t(a)] = data[size_t(i)];
            }
        return true;
    }
    // A bad reply to a request that does not count (its slot is simply not
    // written) is passed over; a failed link ends the read in any case.
    if (r == BlockResult::WrongCode && !sets_flag) return true;
    b.failed = true;
    b.link_failed = r == BlockResult::LinkFailed;
    b.failed_command = request;
    b.failed_address = address;
    return false;
}

uint8_t at(const Image& image, int64_t addr) { return (addr >= 0 && addr < int64_t(kImageSize)) ? image[size_t(addr)] : 0; }

} // namespace

// ---- table look-ups ----------------------------------------------------------------------

const OptionReadRow* option_read_row(Model m) { return find_row(kOptionRead, m); }

int option_read_step(Model m, uint8_t command) {
    if (command == cmd::ReadCode) return 16;
    return m == QX63F0508 ? 16 : 32;
}

const std::vector<ExtraOptionRequest>& extra_option_requests(Model m) {
    if (in(kExtraSet1, m)) return kExtra1;
    if (in(kExtraSet2, m)) return kExtra2;
    if (in(kExtraSet3, m)) return kExtra3;
    return kNoExtra;
}

const RomRangeRow* rom_range_row(Model m) { return find_row(kRomRange, m); }
bool rom_byte_addressed(Model m) { return in(kByteAddressed, m); }
const ExtraAreaRow* extra_area_row(Model m) { return find_row(kExtraAreas, m); }
const EepromRow* eeprom_row(Model m) { return find_row(kEeprom, m); }

std::optional<int32_t> eeprom_last(Model m) {
    const EepromRow* r = eeprom_row(m);
    return r ? std::optional<int32_t>(r->last) : std::nullopt;
}

const RebuildRow* rebuild_row(Model m) { return find_row(kRebuild, m); }

int rebuild_selector(const RebuildRow& row, uint8_t a0) {
    const int M = a0 & 7;
    const int F = (a0 >> 4) & 7;
    switch (row.selector) {
    case SelectorKind::None: return 0;
    case SelectorKind::MEquals: return M == row.m_value ? row.value : 0;
    case SelectorKind::FTimes4: return F <= 5 ? 4 * F : 0;
    case SelectorKind::Tree:
        if (F == 3 || (F == 5 && M == 7) || (F == 6 && M == 7)) return 0;
        if (F == 6 && M == 1) return row.x;
        if (F == 6 && M == 0) return row.y;
        return row.z;
    }
    return 0;
}

// ---- scratch --------------------------------------------------------------------------------

ReadBuffers make_read_buffers() {
    const WorkingState& s = ws();
    ReadBuffers b;
    b.file_buf = s.file_buf;
    b.file_eeprom_buf = s.file_eeprom_buf;
    b.file_bootloadrom_buf = s.file_bootloadrom_buf;
    b.rom_addr_start = s.rom_addr_start;
    b.rom_addr_end = s.rom_addr_end;
    return b;
}

std::string& optionaddr_temp() {
    static std::string text;
    return text;
}

std::array<uint8_t, 257> change_array(const Image& file_buf1, const std::array<uint8_t, 257>& file_buf2, int32_t posit,
                                      int32_t option_size) {
    std::array<uint8_t, 257> out{};
    const int n = std::clamp(2 * option_size, 0, 257);
    for (int i = 0; i < n; ++i) out[size_t(i)] = static_cast<uint8_t>(at(file_buf1, int64_t(posit) + i) | file_buf2[size_t(i)]);
    return out;
}

void rebuild_option_area(Image& image, int32_t landing, int32_t config_addr_start) {
    auto m = current_model();
    if (!m) return;
    const RebuildRow* row = rebuild_row(*m);
    if (!row) return;
    auto put = [&](int64_t addr, uint8_t value) {
        if (addr >= 0 && addr < int64_t(kImageSize)) image[size_t(addr)] = value;
    };
    const int32_t source = row->from_option_area ? config_addr_start : landing;
    for (const OptionCopy& c : row->copies) {
        // The selector looks at a[0] as it stands after the copies before this one.
        const int s = c.shifted ? rebuild_selector(*row, at(image, config_addr_start)) : 0;
        for (int i = 0; i < c.n; ++i) put(int64_t(config_addr_start) + c.dst + i, at(image, int64_t(source) + c.src + s + i));
    }
    if (!row->mask.empty()) {
        std::array<uint8_t, 257> mask{};
        std::copy(row->mask.begin(), row->mask.end(), mask.begin());
        const int32_t option_size = static_cast<int32_t>((row->mask.size() + 1) / 2);
        auto merged = change_array(image, mask, config_addr_start, option_size);
        for (size_t i = 0; i < row->mask.size(); ++i) put(int64_t(config_addr_start) + int64_t(i), merged[i]);
    }
}

// ---- the reads ---------------------------------------------------------------------------------

bool read_code(ReadBuffers& b) {
    auto model = current_model();
    if (!model) return true;  // nothing known to read
    const Model m = *model;
    const WorkingState& s = ws();
    Image& fb = b.file_buf;

    // 1. Option read.
    const OptionReadRow* opt = option_read_row(m);
    int32_t landing = s.config_pwaddr_start;
    int slot = 0;
    if (opt) {
        landing = opt->landing;
        const int step = option_read_step(m, opt->command);
        const uint8_t reply = opt->command == cmd::ReadOption ? cmd::OptionData : cmd::CodeData;
        for (int k = 0; k < opt->count; ++k, ++slot)
            if (!fetch(b, opt->command, reply, static_cast<uint16_t>(opt->first + step * k), fb, landing + 32 * slot, true))
                return false;
    }
    char text[8];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(landing & 0xFFFF));
    b.optionaddr_temp = text;

    // 2. Extra option requests.
    for (const ExtraOptionRequest& e : extra_option_requests(m)) {
        if (!fetch(b, cmd::ReadOption, cmd::OptionData, e.address, fb, landing + 32 * slot, e.sets_flag, e.store, e.clear_first))
            return false;
        ++slot;
    }

    // 3. ROM range.
    const uint8_t r0 = at(fb, landing);
    const uint8_t r6 = at(fb, int64_t(landing) + 6);
    const uint8_t a2 = at(fb, int64_t(s.config_addr_start) + 2);  // the option area as it stood
    const uint8_t a6 = at(fb, int64_t(s.config_addr_start) + 6);
    if (const RomRangeRow* rr = rom_range_row(m)) {
        switch (rr->kind) {
        case RomRangeKind::Fixed:
            b.rom_addr_start = 0;
            b.rom_addr_end = rr->end_true;
            break;
        case RomRangeKind::R0Low3:
            b.rom_addr_start = 0;
            b.rom_addr_end = (rr->values >> (r0 & 7)) & 1 ? rr->end_true : rr->end_false;
            break;
        case RomRangeKind::A6Bit:
            b.rom_addr_start = 0;
            b.rom_addr_end = (a6 & rr->values) ? rr->end_true : rr->end_false;
            break;
        case RomRangeKind::A2Bit:
            b.rom_addr_start = 0;
            b.rom_addr_end = (a2 & rr->values) ? rr->end_true : rr->end_false;
            break;
        case RomRangeKind::ParamWords:
            b.rom_addr_start = (at(fb, 0x7D04) << 8) | at(fb, 0x7D05);
            b.rom_addr_end = (at(fb, 0x7D06) << 8) | at(fb, 0x7D07);
            break;
        }
    }

    // 4. ROM read; the image range is cut to the image.
    const bool bytes = rom_byte_addressed(m);
    const int32_t first = std::clamp<int32_t>(b.rom_addr_start, 0, int32_t(kImageSize) - 1);
    const int32_t last = std::clamp<int32_t>(b.rom_addr_end, -1, int32_t(kImageSize) - 1);
    const int blocks = last < first ? 0 : block_count(first, last);
    for (int k = 0; k < blocks; ++k) {
        const int32_t addr = first + 32 * k;
        const auto device = static_cast<uint16_t>(bytes ? addr : addr / 2);
        if (!fetch(b, cmd::ReadCode, cmd::CodeData, device, fb, addr, true)) return false;
    }

    // 5. Extra areas.
    if (const ExtraAreaRow* x = extra_area_row(m)) {
        if (x->boot_loader) {
            if (r6 & x->r6_bit) {
                b.rom_addr_start = x->base;
                b.rom_addr_end = x->base + 0x7FF;
                for (int k = 0; k < x->count; ++k) {
                    const int addr = x->first + x->step * k;
                    if (!fetch(b, cmd::ReadCode, cmd::CodeData, static_cast<uint16_t>(addr), b.file_bootloadrom_buf, addr - x->base,
                               true))
                        return false;
                }
            }
        } else {
            for (int k = 0; k < x->count; ++k)
                if (!fetch(b, cmd::ReadCode, cmd::CodeData, static_cast<uint16_t>(x->first + x->step * k), fb, x->base + 32 * k,
                           true))
                    return false;
        }
    }

    // 6. Option-area rebuild.
    rebuild_option_area(fb, landing, s.config_addr_start);
    return true;
}

bool read_eeprom_code(ReadBuffers& b) {
    auto model = current_model();
    if (!model) return true;
    const EepromRow* row = eeprom_row(*model);
    if (!row) return true;
    const int unit = row->words ? 16 : 32;
    const int requests = row->last / unit + 1;
    for (int k = 0; k < requests; ++k)
        if (!fetch(b, cmd::ReadEeprom, cmd::EepromData, static_cast<uint16_t>(unit * k), b.file_eeprom_buf, 32 * k, true, true,
                   false, true))
            return false;
    return true;
}
