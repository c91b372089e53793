// Rules of the download group of the chip table, checked over every row: the
// capacity groups, the EEPROM and boot-loader limits, the parameter blocks, the
// sixth range, the answer forms, the error texts and the rolling-code coupling.
#include "chip/chip.h"
#include "tests/support/models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using M = Model;

// Models whose download makes none of the three capacity checks.
const std::vector<Model> kNoCheck = {
    M::QX35P33, M::QX35P39B, M::QX35P53B, M::QX35P59, M::QX35P64, M::QX35P69, M::QX35P74, M::QX35T58,
    M::QX63E33, M::QX63P0278, M::QX63P0285, M::QX63P0383, M::QX63P0533, M::QX63P0636, M::QX63P0638,
    M::QX63P2683, M::QX63P38, M::QX63P438, M::QX63P738, M::QX63P79, M::QX63T4863, M::QX65P548, M::QX65P58,
    M::QX66P04, M::QX66P087, M::QX66P09, M::QX66P19, M::QX68P88, M::QX69P58, M::QX85P04, M::QX85P58,
    M::QX85P587, M::QX85P88, M::QXA305, M::VK62P83, M::VZ33P53, M::VZ33P54, M::VZ33P79, M::VZ33P89, M::VZ62P53,
    M::VZ62P53R};
// Program end from the parameter page, limit from its short form halved.
const std::vector<Model> kParamPageEnd = {
    M::QX1152, M::QX1153, M::QX3033, M::QX3088, M::QX4538, M::QX4589, M::QX62P0598, M::QX62P7538, M::QX63P0268,
    M::QX63P0288, M::QX63P0568, M::QX63P0688, M::QX63P2363, M::QX63P2383, M::QX65P7505, M::QX65P7515,
    M::QX65P7545, M::QX65P7575};
// 8051-type flash: program end from the special area, long limit not halved.
const std::vector<Model> kType8051 = {
    M::QN28FXKW, M::QN4597, M::QR28F4356, M::QX28F0519, M::QX28F0542, M::QX28F0549, M::QX28F0559, M::QX28F0939,
    M::QX28F0939B, M::QX28F4829, M::QX28F4839, M::QX28F4869, M::QX28F4889, M::QX28F4899, M::QX9559};
// EEPROM limits of the download command (the EEPROM end must lie below).
const std::vector<Model> kEepromLimit64 = {
    M::QX63F0508, M::QX1151, M::QX1185, M::QX1489, M::QX63F0693, M::QX63F0696, M::QX63F0698, M::QX63F0833,
    M::QX65F7135, M::QX65F7185, M::W553};
const std::vector<Model> kEepromLimit128 = {
    M::QX28F0939, M::QX28F0939B, M::QN28FXKW, M::QN4597};
const std::vector<Model> kEepromLimit256 = {
    M::QX63F0573, M::QX1141, M::QX63F0678, M::QX63F0678B, M::QX63F7138, M::QX63F0503, M::QX63F0863, M::QX1176,
    M::QX63F0673, M::QX63F0673B, M::QX63F4823, M::QX28F0549, M::QX1121, M::QX63F0543, M::QX9553, M::QX63F0513,
    M::QX9559, M::QX63F0573B, M::QX1121B, M::QX28F4829, M::QX63F4828, M::QX1171, M::QX63F0578B};
const std::vector<Model> kEepromLimit512 = {
    M::QX28F4889, M::QX1102, M::QX63F0506, M::QX63F0336, M::QX63F0356, M::QN1118, M::RHL54, M::RHL57, M::J655,
    M::QX4526, M::QX1159B, M::QX63F0526};
const std::vector<Model> kEepromLimit1024 = {
    M::QX28F0519, M::QX28F4869, M::QX28F4839, M::QR28F4356, M::QX28F0559, M::QX28F4899};
const std::vector<Model> kEepromLimit2048 = {
    M::QX28F0542};
// Bytes of the EEPROM image the download sends.
const std::vector<Model> kEepromSent64 = {
    M::QX63F0508, M::QX1151, M::QX1185, M::QX1489, M::QX63F0693, M::QX63F0696, M::QX63F0698, M::QX63F0833,
    M::QX65F7135, M::QX65F7185, M::W553};
const std::vector<Model> kEepromSent128 = {
    M::QX28F0939, M::QX28F0939B, M::QN28FXKW, M::QN4597, M::QX63F4823, M::QX9553, M::QX63F0513, M::QX63F0573B,
    M::QX1121B, M::QX63F4828, M::QX1171, M::QX63F0578B};
const std::vector<Model> kEepromSent256 = {
    M::QX63F0573, M::QX1141, M::QX63F0678, M::QX63F0678B, M::QX63F7138, M::QX63F0503, M::QX63F0863, M::QX1176,
    M::QX63F0673, M::QX63F0673B, M::QX28F0549, M::QX1121, M::QX63F0543, M::QX9559, M::QX28F4829};
const std::vector<Model> kEepromSent512 = {
    M::QX28F4889, M::QX1102, M::QX63F0506, M::QX63F0336, M::QX63F0356, M::QN1118, M::RHL54, M::RHL57, M::J655,
    M::QX4526, M::QX1159B, M::QX63F0526};
const std::vector<Model> kEepromSent1024 = {
    M::QX28F0519, M::QX28F4869, M::QX28F4839, M::QR28F4356, M::QX28F0559, M::QX28F4899};
const std::vector<Model> kEepromSent2048 = {
    M::QX28F0542};
// Boot-loader size check turned on by bit 6, or by bit 3, of option byte 6.
const std::vector<Model> kBootBit6 = {
    M::QX28F0939, M::QX28F0939B, M::QN28FXKW, M::QN4597};
const std::vector<Model> kBootBit3 = {
    M::QX28F0549, M::QX9559, M::QX28F4829};
// F000 models with three and with four parameter blocks (the others: two).
const std::vector<Model> kThreeBlocks = {
    M::QN28FXKW, M::QN4597, M::QR28F4356, M::QX28F0519, M::QX28F0542, M::QX28F0559, M::QX28F0939, M::QX28F0939B,
    M::QX28F4839, M::QX28F4869, M::QX28F4899};
const std::vector<Model> kFourBlocks = {
    M::QX28F0549, M::QX28F4829, M::QX9559};
// Answer form 3 (option check sum).
const std::vector<Model> kForm3 = {
    M::QX1151, M::QX1185, M::QX63F0508, M::QX63F0693, M::QX63F0696, M::QX63F0698, M::QX63F0833};
// Answer form 4 with the programmer's CRC masked to 14 bits.
const std::vector<Model> kMasked = {
    M::QX1122B, M::QX1163, M::QX1489, M::QX65F7135, M::QX65F7185, M::QX65P2865, M::QX65P4875, M::QX65P7305,
    M::QX65P7315, M::QX65P7325, M::QX65P7325B, M::QX65P7345, M::QX65P7345B, M::QX65P7358, M::QX65P7365,
    M::QX65P7375, M::QX65P7395, M::QX65P7685, M::W550, M::W553};
// F000 models whose error code 5 reads "Check_sum error!".
const std::vector<Model> kCheckSumErrorF000 = {
    M::QX1120, M::QX1124, M::QX1127, M::QX1130, M::QX1133, M::QX1137, M::QX1180, M::QX1184, M::QX1193,
    M::QX4536, M::QX62P0525, M::QX62P0595, M::QX63E0298, M::QX63P0228, M::QX63P0298, M::QX63P0628,
    M::QX63P0628C, M::QX63P0668, M::QX63P4898};
// Models on which the rolling code and the count limit move together.
const std::vector<Model> kCoupled = {
    M::VK62P83, M::VZ33P53, M::VZ33P54, M::VZ33P89, M::VZ33P79, M::VZ62P53, M::VZ62P53R, M::QX85P58,
    M::QX85P587, M::QX85P88, M::QX85P04, M::QX35P53B, M::QX35P59, M::QX35P33, M::QX35P39B, M::QX35P69,
    M::QX35P64, M::QX35P74, M::QX35T58, M::QX3088, M::QX65P58, M::QX65P548, M::QX65P7575, M::QX65P7505,
    M::QX65P7545, M::QX65P7515, M::QX68P88, M::QX63E33, M::QX63P38, M::QX63P2383, M::QX63P2683, M::QX63P738,
    M::QX63P79, M::QX63P0533, M::QX63P0383, M::QX63P0688, M::QX63P0638, M::QX63P0636, M::QX63P0285,
    M::QX63P0288, M::QX63P0268, M::QX63P0278, M::QX63P438, M::QX63T4863, M::QX66P887, M::QX66P087, M::QX66P09,
    M::QX66P04, M::QX66P19, M::QX69P58, M::QX4589, M::QX1152, M::QXA305};

bool in(const std::vector<Model>& list, Model m) { return std::find(list.begin(), list.end(), m) != list.end(); }

using testing_support::all_models;

std::map<Model, int32_t> by_value(const std::vector<std::pair<int32_t, const std::vector<Model>*>>& rows) {
    std::map<Model, int32_t> r;
    for (const auto& [value, models] : rows)
        for (Model m : *models) {
            EXPECT_FALSE(r.count(m)) << model_name(m) << " stands in two rows";
            r[m] = value;
        }
    return r;
}

TEST(DownloadRules, CapacityGroups) {
    size_t others = 0;
    for (Model m : all_models()) {
        const Chip& c = chip(m);
        SCOPED_TRACE(std::string(model_name(m)));
        // No check for the models without a program end; the 8051-type flash counts bytes.
        EXPECT_EQ(c.memory.no_program_end, in(kNoCheck, m));
        EXPECT_EQ(c.memory.flash_8051, in(kType8051, m));
        EXPECT_EQ(c.download.end_in_parameter_page, in(kParamPageEnd, m));
        EXPECT_EQ(c.download.short_limit, in(kParamPageEnd, m) || m == M::QX66P887);
        if (!in(kNoCheck, m) && !in(kType8051, m) && !in(kParamPageEnd, m) && m != M::QX66P887) {
            ++others;
            EXPECT_EQ(c.memory.family, Family::FF000);
        }
    }
    // The other F000 models: every model of none of the lists, nor QX66P887.
    EXPECT_EQ(others, kModelCount - kNoCheck.size() - kType8051.size() - kParamPageEnd.size() - 1);
}

TEST(DownloadRules, LimitsReplacedWhenBitZeroOfOptionByteEightIsClear) {
    for (Model m : all_models()) {
        const int32_t expected = m == M::QX63P2383 ? 0x43FF : m == M::QX63P2363 ? 0x40FF : 0;
        EXPECT_EQ(chip(m).download.limit_option8_clear, expected) << model_name(m);
    }
}

TEST(DownloadRules, EepromLimitsAndAmountsSent) {
    const auto limits = by_value({{64, &kEepromLimit64}, {128, &kEepromLimit128}, {256, &kEepromLimit256},
                                  {512, &kEepromLimit512}, {1024, &kEepromLimit1024}, {2048, &kEepromLimit2048}});
    const auto sent = by_value({{64, &kEepromSent64}, {128, &kEepromSent128}, {256, &kEepromSent256},
                                {512, &kEepromSent512}, {1024, &kEepromSent1024}, {2048, &kEepromSent2048}});
    // Both tables name the same models (checked per model below).
    EXPECT_EQ(limits.size(), sent.size());
    size_t smaller = 0, listed_smaller = 0;
    for (const auto& [m, bytes] : sent) listed_smaller += limits.count(m) && bytes < limits.at(m);
    for (Model m : all_models()) {
        const DownloadFacts& d = chip(m).download;
        SCOPED_TRACE(std::string(model_name(m)));
        EXPECT_EQ(d.eeprom_limit, limits.count(m) ? limits.at(m) : 0) << "by kEepromLimit64 .. kEepromLimit2048";
        EXPECT_EQ(d.eeprom_sent, sent.count(m) ? sent.at(m) : 0) << "by kEepromSent64 .. kEepromSent2048";
        // Both tables cover exactly the models with an EEPROM page.
        EXPECT_EQ(d.eeprom_limit != 0, chip(m).memory.eeprom_page);
        EXPECT_EQ(d.eeprom_sent != 0, chip(m).memory.eeprom_page);
        EXPECT_LE(d.eeprom_sent, d.eeprom_limit);
        smaller += d.eeprom_sent < d.eeprom_limit;
    }
    // The models with the limit 256 that are sent 128 bytes.
    EXPECT_EQ(smaller, listed_smaller);
    EXPECT_EQ(chip(M::QX63F4823).download.eeprom_sent, 8 * 16);
    EXPECT_EQ(chip(M::QX28F0542).download.eeprom_sent, 128 * 16);
}

TEST(DownloadRules, BootLoaderCheckBits) {
    for (Model m : all_models()) {
        const uint8_t expected = in(kBootBit6, m) ? 0x40 : in(kBootBit3, m) ? 0x08 : 0;
        EXPECT_EQ(chip(m).download.boot_check_bit, expected) << model_name(m) << " by kBootBit6 and kBootBit3";
        // The check applies to the models with a boot-loader page, and to no other.
        EXPECT_EQ(expected != 0, chip(m).memory.bootloader_page)
            << model_name(m) << (expected ? " stands in kBootBit6 or kBootBit3 without" : " stands in neither kBootBit6 nor kBootBit3 with")
            << " a boot-loader page";
    }
}

TEST(DownloadRules, ParameterBlocksOfTheF000Family) {
    size_t two = 0, f000 = 0;
    for (Model m : all_models()) {
        if (chip(m).memory.family != Family::FF000) {
            EXPECT_FALSE(in(kThreeBlocks, m) || in(kFourBlocks, m)) << model_name(m);
            continue;
        }
        const int expected = in(kFourBlocks, m) ? 4 : in(kThreeBlocks, m) ? 3 : 2;
        EXPECT_EQ(chip(m).download.f000_blocks, expected) << model_name(m) << " by kFourBlocks and kThreeBlocks";
        two += expected == 2;
        ++f000;
    }
    // All F000 models but the ones of the two lists.
    EXPECT_EQ(two, f000 - kThreeBlocks.size() - kFourBlocks.size());
}

TEST(DownloadRules, SixthRangeOfTheProgramImage) {
    int f000 = 0, five = 0;
    for (Model m : all_models()) {
        const Chip& c = chip(m);
        const bool mtp = m == M::QX63P2383 || m == M::QX63P2363;
        EXPECT_EQ(c.download.mtp_range, mtp) << model_name(m);
        if (mtp) { EXPECT_EQ(c.memory.family, Family::F7D00) << model_name(m); }
        f000 += c.memory.family == Family::FF000;
        five += c.memory.family != Family::FF000 && !c.download.mtp_range;
    }
    // Every model sends five ranges or six: the F000 models the special area, the
    // two MTP models their MTP area.
    EXPECT_EQ(f000 + five + 2, kModelCount);
}

TEST(DownloadRules, AnswerForms) {
    size_t form1 = 0, crc_unmasked = 0, f7d00 = 0, f000 = 0;
    for (Model m : all_models()) {
        const Chip& c = chip(m);
        AnswerForm expected = AnswerForm::Crc;
        if (m == M::QX66P887) expected = AnswerForm::OptionCrc;
        else if (in(kForm3, m)) expected = AnswerForm::OptionChecksum;
        else if (m == M::QX28F4899) expected = AnswerForm::CrcOnly;
        else if (m == M::QXA305 || (c.memory.family == Family::F7D00 && m != M::QX63P2363)) expected = AnswerForm::Option4Bytes;
        EXPECT_EQ(c.download.answer, expected) << model_name(m);
        EXPECT_EQ(c.download.answer_masked, in(kMasked, m)) << model_name(m);
        // Only the CRC form masks the programmer's CRC.
        if (c.download.answer_masked) { EXPECT_EQ(c.download.answer, AnswerForm::Crc) << model_name(m); }
        form1 += c.download.answer == AnswerForm::Option4Bytes;
        crc_unmasked += c.download.answer == AnswerForm::Crc && !c.download.answer_masked;
        f7d00 += c.memory.family == Family::F7D00;
        f000 += c.memory.family == Family::FF000;
    }
    // The 7D00 family but QX63P2363, and QXA305.
    EXPECT_EQ(form1, f7d00 - 1 + 1);
    // QX63P2363 and the F000 models of none of the lists, nor QX28F4899 (every
    // masked model is of the F000 family).
    EXPECT_EQ(crc_unmasked, 1 + f000 - kForm3.size() - 1 - kMasked.size());
}

TEST(DownloadRules, ErrorCodeFiveText) {
    size_t f000 = 0, f000_comm = 0;
    for (Model m : all_models()) {
        const Chip& c = chip(m);
        const bool expected = c.memory.family != Family::FF000 || in(kCheckSumErrorF000, m);
        EXPECT_EQ(c.download.check_sum_error, expected) << model_name(m);
        f000 += c.memory.family == Family::FF000;
        f000_comm += !expected;
    }
    // The F000 models not listed.
    EXPECT_EQ(f000_comm, f000 - kCheckSumErrorF000.size());
}

TEST(DownloadRules, RollingCodeAndCountLimitCoupling) {
    size_t independent = 0;
    for (Model m : all_models()) {
        EXPECT_EQ(chip(m).download.count_limit_coupled, in(kCoupled, m)) << model_name(m);
        independent += !chip(m).download.count_limit_coupled;
    }
    EXPECT_EQ(independent, kModelCount - kCoupled.size());
}

} // namespace
