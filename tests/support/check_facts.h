/*
 * Holds two hand-written tables of chip check facts as inline globals, so every test that includes
 * the header shares one definition of each. kRangeTable pairs each group of models with how its
 * ROM check range is found and how the check value is formed. kOptionCrc pairs each group with how
 * many option words its CRC covers, plus three flags: where the words are read, how they are
 * masked and where the result goes. The two tables separate the names in a row's model list
 * differently: the range table uses single spaces, and the CRC table uses a comma and a space.
 */
#pragma once
// How each chip model forms its check values, written out by hand as model lists,
// independent of the program's own tables and of the simulator's: the ROM range
// and the check form, and the option CRC. The chip rules and the simulator's own
// lists are checked against them model by model.
#include "chip/check_facts.h"

#include <cstdint>
#include <vector>

namespace check_facts {

// One row of the range table: its models, the rule with its ends, option byte and
// bit, the variant codes of the first end, where the range is written, the check
// form and whether the CRC goes to page +0x82.
struct RangeRow {
    // Names are separated by single spaces, and a row serves every model it names; for example,
    // QX1141 shares the Fixed 0x0FFF, At7, CrcHighFirst row with twelve other models.
    const char* models;
    // The rule decides which of the following fields carry data: only OptionBit rows use
    // option_byte and option_bit, and only Variant rows use codes.
    RangeRule rule;
    // Each row holds as many ends as its rule takes in this table: none for FromPage, one for
    // Fixed, two for Variant and OptionBit, and three for CopyBits.
    std::vector<int32_t> ends;
    // Both are zero in every row except the OptionBit ones, which use byte 2 bit 0, byte 6 bit 3
    // or byte 6 bit 6.
    int option_byte, option_bit;
    // Codes are empty outside Variant rows; most Variant rows give {2, 3}, some give {4, 5}, and
    // QX63T0528 gives only {2}.
    std::vector<int> codes;
    // The write is None in every FromPage row and in the QX63F0526 row, which otherwise matches
    // the first row of the table.
    PageWrite write;
    // ByteSumStored appears only in Fixed rows, and CrcLowFirst appears only in OptionBit rows.
    CheckForm form;
    // The flag is true only in the QX63P2363 row; the QX63P2383 row is also FromPage but differs
    // from it in form and in this flag.
    bool crc_in_page;
};

// Any single differing field puts models in separate rows, so rows with the same rule and ends can
// still differ in write or form; an example is the two Fixed 0x0FFF rows, one with CrcHighFirst
// and one with ByteSumStored.
inline const std::vector<RangeRow> kRangeTable = {
    {"J655 QX63F0356 QX63F0336 QX4526 QN1118 RHL57 RHL54",
     RangeRule::OptionBit, {0x1FFF, 0x3FFF}, 2, 0, {}, PageWrite::At7, CheckForm::CrcHighFirst, false},
    {"VK62P83 VZ33P53 VZ33P54 VZ33P89 VZ33P79 VZ62P53 VZ62P53R QX85P58 QX85P587 QX85P88 QX85P04 QX35P53B QX35P59 QX35P33 QX35P39B QX35P69 QX35P64 QX35P74 QX35T58 QX65P58 QX65P548 QX68P88 QX63E33 QX63P38 QX63P2683 QX63P738 QX63P79 QX63P0688 QX63P0638 QX63P0285 QX63P0278 QX63P438 QX63T4863 QX66P087 QX66P09 QX66P04 QX66P19 QX69P58",
     RangeRule::FromPage, {}, 0, 0, {}, PageWrite::None, CheckForm::ByteSum, false},
    {"QR28F4356 QX63F0506 QX28F0559 QX28F0519 QX28F4889 QX28F4839 QX28F4869 QX28F4899 QX1159B QX1192 QX1102",
     RangeRule::Fixed, {0x3FFF}, 0, 0, {}, PageWrite::At7, CheckForm::CrcHighFirst, false},
    {"QX3088 QX3033 QX63P0568 QX63P0288 QX62P7538 QX62P0598 QX1152",
     RangeRule::Variant, {0x07FF, 0x0FFF}, 0, 0, {2, 3}, PageWrite::At4, CheckForm::ByteSum, false},
    {"QX65F7185 QX65F7135 QX65P2865 QX1489 W553 W550",
     RangeRule::Fixed, {0x07FF}, 0, 0, {}, PageWrite::At7, CheckForm::CrcHighMasked, false},
    {"QX65P7575 QX65P7505 QX65P7545 QX65P7515 QX4589",
     RangeRule::Variant, {0x03FF, 0x07FF}, 0, 0, {2, 3}, PageWrite::At4, CheckForm::ByteSum, false},
    {"QX65P7358",
     RangeRule::Variant, {0x07FF, 0x0FFF}, 0, 0, {2, 3}, PageWrite::At7, CheckForm::CrcHighMasked, false},
    {"QX65P7365 QX65P7395 QX65P7325 QX65P7325B QX65P7375 QX65P7305 QX65P7345 QX65P7345B QX65P7315 QX65P7685 QX65P4875 QX1163 QX1122B",
     RangeRule::Variant, {0x03FF, 0x07FF}, 0, 0, {2, 3}, PageWrite::At7, CheckForm::CrcHighMasked, false},
    {"QX63E0298 QX63P0298 QX4536 QX1137 QX1130",
     RangeRule::Fixed, {0x0BFF}, 0, 0, {}, PageWrite::At7, CheckForm::CrcHighFirst, false},
    {"QX63F7138 QX63F0678 QX63F0678B QX63F4828 QX63P0668 QX63P0628 QX63P0628C QX63P0228 QX63P4898 QX1180 QX1133 QX1124 QX1141",
     RangeRule::Fixed, {0x0FFF}, 0, 0, {}, PageWrite::At7, CheckForm::CrcHighFirst, false},
    {"QX63F0526",
     RangeRule::OptionBit, {0x1FFF, 0x3FFF}, 2, 0, {}, PageWrite::None, CheckForm::CrcHighFirst, false},
    {"QX63F0578B QX1171",
     RangeRule::Fixed, {0x17FF}, 0, 0, {}, PageWrite::At7, CheckForm::CrcHighFirst, false},
    {"QX63F0573 QX63F0573B QX63F0503 QX63F0543 QX63F0513 QX63F0863 QX63F0673 QX63F0673B QX63F4823 QX9553 QX1121 QX1121B QX1176",
     RangeRule::Fixed, {0x1FFF}, 0, 0, {}, PageWrite::At7, CheckForm::CrcHighFirst, false},
    {"QX63F0508 QX63F0698",
     RangeRule::Fixed, {0x0FFF}, 0, 0, {}, PageWrite::At7, CheckForm::ByteSumStored, false},
    {"QX63F0833 QX63F0693 QX1151 QX1185",
     RangeRule::Fixed, {0x1FFF}, 0, 0, {}, PageWrite::At7, CheckForm::ByteSumStored, false},
    {"QX63F0696",
     RangeRule::Fixed, {0x3FFF}, 0, 0, {}, PageWrite::At7, CheckForm::ByteSumStored, false},
    {"QX63P2895",
     RangeRule::Variant, {0x03FF, 0x07FF}, 0, 0, {2, 3}, PageWrite::At7, CheckForm::CrcHighFirst, false},
    {"QX63P2383",
     RangeRule::FromPage, {}, 0, 0, {}, PageWrite::None, CheckForm::ByteSum, false},
    {"QX63P2363",
     RangeRule::FromPage, {}, 0, 0, {}, PageWrite::None, CheckForm::CrcHighFirst, true},
    {"QX63P0533",
     RangeRule::CopyBits, {0x0FBF, 0x07BF, 0x1FBF}, 0, 0, {}, PageWrite::At4, CheckForm::ByteSum, false},
    {"QX63P0528 QX63P0248 QX1184 QX1193",
     RangeRule::Variant, {0x07FF, 0x0FFF}, 0, 0, {2, 3}, PageWrite::At7, CheckForm::CrcHighFirst, false},
    {"QX63P0383",
     RangeRule::Variant, {0x0FF7, 0x1FEF}, 0, 0, {4, 5}, PageWrite::At4, CheckForm::ByteSum, false},
    {"QX63P0636",
     RangeRule::Variant, {0x1FFF, 0x3FFF}, 0, 0, {2, 3}, PageWrite::At4, CheckForm::ByteSum, false},
    {"QX63P0268",
     RangeRule::Fixed, {0x0BFF}, 0, 0, {}, PageWrite::At4, CheckForm::ByteSum, false},
    {"QX63T0528",
     RangeRule::Variant, {0x07FF, 0x0FFF}, 0, 0, {2}, PageWrite::At7, CheckForm::CrcHighFirst, false},
    {"QX66P887 QXA305",
     RangeRule::CopyBits, {0x3FFF, 0x1FFF, 0x7FFF}, 0, 0, {}, PageWrite::At4, CheckForm::ByteSum, false},
    {"QX62P0595 QX62P0525 QX1120",
     RangeRule::Fixed, {0x07FF}, 0, 0, {}, PageWrite::At7, CheckForm::CrcHighFirst, false},
    {"QX9559",
     RangeRule::OptionBit, {0x37FF, 0x3FFF}, 6, 3, {}, PageWrite::At7, CheckForm::CrcHighFirst, false},
    {"QX28F0549 QX28F4829",
     RangeRule::OptionBit, {0x37FF, 0x3FFF}, 6, 3, {}, PageWrite::At7, CheckForm::CrcLowFirst, false},
    {"QX28F0542",
     RangeRule::Fixed, {0x7FFF}, 0, 0, {}, PageWrite::At7, CheckForm::CrcHighFirst, false},
    {"QX28F0939 QX28F0939B QN28FXKW QN4597",
     RangeRule::OptionBit, {0x3FFF, 0x47FF}, 6, 6, {}, PageWrite::At7, CheckForm::CrcLowFirst, false},
    {"QX4538 QX1153",
     RangeRule::Variant, {0x07EB, 0x0FD7}, 0, 0, {4, 5}, PageWrite::At4, CheckForm::ByteSum, false},
    {"QX1198 QX1127 QX1170 QX1144",
     RangeRule::Variant, {0x0FFF, 0x1FFF}, 0, 0, {2, 3}, PageWrite::At7, CheckForm::CrcHighFirst, false},
};

// The option CRC: words, read from the option copy (else the option area), second
// byte of each word masked with 0x3F, stored in the special area.
struct CrcRow {
    // The number of option words the CRC covers, from 3 to 17 in the table; the rows appear in
    // rising order of this count.
    int words;
    // The three flags combine freely: the 4-word rows alone give four combinations, ranging from
    // all false to copy, mask and special all true.
    bool copy, mask, special;
    // Names are separated by a comma and a space, unlike the space-only lists of kRangeTable.
    const char* models;
};
// For example, QX1141 is in the 5-word row with every flag false, so its CRC covers 5 words read
// from the option area, unmasked, and is not stored in the special area.
inline const CrcRow kOptionCrc[] = {
    {3, false, false, false, "QX1192"},
    {4, false, true, true, "QX65P7345"},
    {4, false, false, false, "QX63F0503, QX63F0863"},
    {4, true, true, true, "QX65P2865, QX65P7365, QX65P7375"},
    {4, true, false, false, "QX63F0508, QX63P2363"},
    {5, false, false, false, "QX66P887, QX1141, QX63F0678, QX63F0678B, QX63F7138"},
    {6, false, true, true, "QX1122B, QX65P4875, QX65P7305, QX65P7315, QX65P7325, QX65P7325B, QX65P7345B, QX65P7358, QX65P7685, W550"},
    {6, false, false, false, "QX1176"},
    {6, false, false, true, "QR28F4356, QX28F0519, QX28F0559, QX28F4839, QX28F4869, QX28F4899"},
    {6, true, true, true, "QX65P7395"},
    {7, false, false, true, "QN28FXKW, QN4597, QX1127, QX1133, QX28F0939, QX28F0939B"},
    {7, true, false, true, "QX1130, QX1137, QX4536, QX63E0298, QX63P0298"},
    {8, false, true, false, "QX1489, QX65F7135, QX65F7185, W553"},
    {8, false, false, true, "QX28F0549, QX28F4829, QX9559"},
    {9, false, true, true, "QX1163"},
    {9, false, false, true, "QX63T0528"},
    {10, false, false, false, "QX1121, QX63F0543"},
    {10, false, false, true, "QX1180, QX63F0573, QX63P0668"},
    {11, false, false, false, "QX1102, QX65P7545"},
    {11, false, false, true, "QX1124, QX63P0228, QX63P4898"},
    {12, false, false, true, "QX1144, QX1159B, QX1170, QX1184, QX1193, QX1198, QX63F0506, QX63P0248, QX63P0528, QX63P0628, QX63P0628C, QX63P2895"},
    {12, true, false, true, "QX1120, QX28F4889, QX62P0525, QX62P0595"},
    {13, false, false, false, "QX63F0673, QX63F0673B"},
    {13, false, false, true, "QX1121B, QX1171, QX63F0513, QX63F0573B, QX63F0578B, QX63F4823, QX63F4828, QX9553"},
    {14, false, false, true, "QX63F0526"},
    {15, false, false, true, "J655, QN1118, QX4526, QX63F0336, QX63F0356, RHL54, RHL57"},
    {17, false, false, true, "QX28F0542"},
};

} // namespace check_facts
