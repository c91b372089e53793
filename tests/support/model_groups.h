#pragma once
// Groups of chip models as the description of the memory map, the check values
// and the file commands names them, written out by hand, independent of the
// program's own tables and of the simulator's. Several test programs check the
// program against these lists model by model; a model added to the model list is
// added here to every group it belongs to, and a test that finds it outside a
// group it should be in names the group.
#include "tests/support/models.h"

#include <string>
#include <string_view>

namespace model_groups {

// ---- families (where the parameter page lies)

// The 7D00 family: option area at 0x4100 ...
inline constexpr std::string_view k7D00At4100 =
    "VZ33P54, QX35P64, QX85P04, QX35P74, QX35T58, QX85P587, QX66P087, QX66P19, QX66P04, QX66P09, QX63P0636";
// ... or at 0x2100.
inline constexpr std::string_view k7D00At2100 =
    "VK62P83, VZ62P53, VZ33P79, VZ33P89, VZ33P53, VZ62P53R, QX35P39B, QX85P88, QX85P58, QX35P69, QX35P53B, QX35P33, "
    "QX35P59, QX65P58, QX63P38, QX63P79, QX68P88, QX63P438, QX65P548, QX69P58, QX63P738, QX63P0383, QX63P2683, "
    "QX63P0533, QX65P7575, QX63P0285, QX63E33, QX63T4863, QX3088, QX63P0688, QX63P0288, QX63P2383, QX65P7505, "
    "QX63P0568, QX65P7545, QX65P7515, QX63P0638, QX62P0598, QX63P0268, QX1152, QX62P7538, QX3033, QX4589, QX63P2363, "
    "QX1153, QX4538, QX63P0278";
inline constexpr std::string_view k8D00 = "QX66P887, QXA305";
// The F000 family: every model of none of the three lists above.

// The family a model belongs to by the lists above.
inline Family family_by_lists(Model m) {
    using testing_support::named;
    if (named(k7D00At4100, m) || named(k7D00At2100, m)) return Family::F7D00;
    if (named(k8D00, m)) return Family::F8D00;
    return Family::FF000;
}

// Where a failure points when a model's family differs from the lists.
inline constexpr const char* kFamilyLists =
    "the family lists k7D00At4100, k7D00At2100 and k8D00 of tests/support/model_groups.h";

// ---- pages beside the ROM

inline constexpr std::string_view kEepromPage =
    "QX63F0696, QX63F0833, QX28F4889, QX63F0698, QX63F0693, QX1151, QX1185, QX28F0559, QX63F0573, QX63F0508, "
    "QX65F7185, QX65F7135, QX28F4839, QX63F0678, QX63F0863, QX1176, QX1102, QX28F0542, QX63F0506, QX28F0939, "
    "QX63F0673, QX63F0336, QX28F4869, QX63F4823, QX63F0503, QX28F0549, QX28F0519, QX63F0543, QN1118, QX28F4899, "
    "QX63F0673B, QX63F7138, QX28F0939B, QN28FXKW, QN4597, QX1121, QX1141, QR28F4356, W553, J655, QX63F0678B, QX4526, "
    "QX1489, QX9553, QX63F0513, QX9559, QX1159B, QX63F0573B, QX1121B, QX28F4829, QX63F0356, QX63F0526, RHL54, "
    "QX63F4828, QX1171, RHL57, QX63F0578B";
inline constexpr std::string_view kBootloaderPage = "QX28F0939, QX28F0549, QX28F0939B, QN28FXKW, QN4597, QX9559, QX28F4829";

// ---- EEPROM values that differ from the ones its size gives

// The download's EEPROM end may lie anywhere below 256 bytes, though fewer are sent.
inline constexpr std::string_view kEepromEndBelow256 =
    "QX63F4823, QX9553, QX63F0513, QX63F0573B, QX1121B, QX63F4828, QX1171, QX63F0578B";
// A save of the EEPROM file writes 256 bytes of a 128-byte EEPROM ...
inline constexpr std::string_view kEepromSave256 = "QX63F4823, QX9553, QX63F4828";
// ... or is not cut to the EEPROM size.
inline constexpr std::string_view kEepromSaveUncut = "QX4526";

// ---- ROM check values

// The byte-sum models of the F000 family, whose sum is stored in the special area.
inline constexpr std::string_view kByteSumStored = "QX63F0508, QX63F0698, QX63F0833, QX63F0693, QX1151, QX1185, QX63F0696";
// The CRC models whose CRC takes the high byte masked with 0x3F ...
inline constexpr std::string_view kCrcHighMasked =
    "QX65F7185, QX65F7135, QX65P2865, QX1489, W553, W550, QX65P7358, QX65P7365, QX65P7395, QX65P7325, QX65P7325B, "
    "QX65P7375, QX65P7305, QX65P7345, QX65P7345B, QX65P7315, QX65P7685, QX65P4875, QX1163, QX1122B";
// ... and those whose CRC takes the low byte of each word first.
inline constexpr std::string_view kCrcLowFirst = "QX28F0549, QX28F4829, QX28F0939, QX28F0939B, QN28FXKW, QN4597";
// The models whose ROM check sum keeps 14 bits, and the one that keeps 13.
inline constexpr std::string_view kSum14Bits = "QX65P548, QX65P7575, QX4589, QX65P7505, QX65P7515";
inline constexpr std::string_view kSum13Bits = "QX69P58";
// The models of the pin table, which receive pin entries in the parameter page.
inline constexpr std::string_view kPinEntries =
    "QX65P7358, QX65P7365, QX65P7375, QX65P7395, QX65P7325, QX65P7305, QX65P7685, QX65P7325B, QX65P7345B, QX1122B, "
    "QX65P7345, QX65P7315, QX65P4875, QX63P2895, QX1198, QX1170, QX1144, QX63P0528, QX63P0248, QX63T0528, QX1184, "
    "QX1193, QX1163, QX1127, W550";

// ---- groups of the file commands

inline constexpr std::string_view kSn8 = "QX1120, QX3033, QX3088, QX62P0525, QX62P0595";
inline constexpr std::string_view kFlash =
    "J655, QN1118, QN28FXKW, QN4597, QR28F4356, QX1102, QX1121, QX1121B, QX1141, QX1151, QX1159B, QX1171, QX1176, "
    "QX1185, QX1192, QX1489, QX28F0519, QX28F0542, QX28F0549, QX28F0559, QX28F0939, QX28F0939B, QX28F4829, QX28F4839, "
    "QX28F4869, QX28F4889, QX28F4899, QX4526, QX63F0336, QX63F0356, QX63F0503, QX63F0506, QX63F0508, QX63F0513, "
    "QX63F0526, QX63F0543, QX63F0573, QX63F0573B, QX63F0578B, QX63F0673, QX63F0673B, QX63F0678, QX63F0678B, "
    "QX63F0693, QX63F0696, QX63F0698, QX63F0833, QX63F0863, QX63F4823, QX63F4828, QX63F7138, QX65F7135, QX65F7185, "
    "QX9553, QX9559, RHL54, RHL57, W553";
// The 8051-type flash models, which keep the program end as a byte address.
inline constexpr std::string_view k8051Flash =
    "QN28FXKW, QN4597, QR28F4356, QX28F0519, QX28F0542, QX28F0549, QX28F0559, QX28F0939, QX28F0939B, QX28F4829, "
    "QX28F4839, QX28F4869, QX28F4889, QX28F4899, QX9559";
// The flash models that are not target-byte models beside the boot-loader models.
inline constexpr std::string_view kFlashWithoutTargetByte = "QX1151, QX1185, QX63F0503, QX63F0693, QX63F0698";
inline constexpr std::string_view k14Bit =
    "QX1122B, QX1163, QX1489, QX65F7135, QX65F7185, QX65P2865, QX65P4875, QX65P7305, QX65P7315, QX65P7325, "
    "QX65P7325B, QX65P7345, QX65P7345B, QX65P7358, QX65P7365, QX65P7375, QX65P7395, QX65P7505, QX65P7685, W550, W553";
// The models without a program-end step, for which the capacity checks are skipped.
inline constexpr std::string_view kNoProgramEnd =
    "QX35P33, QX35P39B, QX35P53B, QX35P59, QX35P64, QX35P69, QX35P74, QX35T58, QX63E33, QX63P0278, QX63P0285, "
    "QX63P0383, QX63P0533, QX63P0636, QX63P0638, QX63P2683, QX63P38, QX63P438, QX63P738, QX63P79, QX63T4863, "
    "QX65P548, QX65P58, QX66P04, QX66P087, QX66P09, QX66P19, QX68P88, QX69P58, QX85P04, QX85P58, QX85P587, QX85P88, "
    "QXA305, VK62P83, VZ33P53, VZ33P54, VZ33P79, VZ33P89, VZ62P53, VZ62P53R";
// The models whose program end is the one of the parameter page.
inline constexpr std::string_view kPageEnd =
    "QX1152, QX1153, QX3033, QX3088, QX4538, QX4589, QX62P0598, QX62P7538, QX63P0268, QX63P0568, QX63P0688, "
    "QX63P2363, QX63P2383, QX65P7505, QX65P7515, QX65P7545, QX65P7575";

// ---- the programming target of the option dialogs (where each dialog keeps it)

// A list "烧写模式选择：" (flash, EEPROM, both) in freq_message ...
inline constexpr std::string_view kTargetInFreq =
    "QX65F7185, QX65F7135, QX63F0573, QX63F0543, QX1121, QX63F0678, QX1141, QX63F0678B, QX63F7138, QX63F0506, "
    "QX1159B, QX63F0673, QX63F0673B, QX1176, QX1102, QX63F0336, QX63F0356, QX4526, QX63F4823, QX63F4828, QX9553, "
    "QN1118, RHL54, RHL57, W553, QX1489, J655, QX63F0513, QX63F0573B, QX1121B, QX1171, QX63F0578B";
// ... chosen by its first character ...
inline constexpr std::string_view kTargetInFreqFirstCharacter = "QX63F0526";
// ... in lock7_message ...
inline constexpr std::string_view kTargetInLock7 =
    "QX63F0696, QX63F0698, QX63F0693, QX63F0833, QX1151, QX1185, QX63F0508, QX63F0863, QX63F0503";
// ... in lock0_message ...
inline constexpr std::string_view kTargetInLock0 = "QX28F4839, QX28F0559, QR28F4356, QX28F0542, QX28F4869, QX28F0519, QX28F4899";
// ... in page0_message.
inline constexpr std::string_view kTargetInPage0 = "QX28F4889";
// Three boxes, info1_message flash, info2_message EEPROM, info3_message boot loader:
// the boot-loader models. Every other model's dialog has no target.
inline constexpr std::string_view kTargetInBoxes = kBootloaderPage;

// Where a failure points: "<list> of tests/support/model_groups.h".
inline std::string in_list(const char* list) { return std::string(list) + " of tests/support/model_groups.h"; }

} // namespace model_groups
