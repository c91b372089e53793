// What the option rows of the chip table must say: the codec each model uses, the
// order of the two dispatch chains, and what the information panel computes and
// shows for it. The lists here are written out from the documented groups and
// tables; every row of the table is checked against them.
#include "chip/chip.h"
#include "chip/option_chains.h"
#include "tests/support/check_facts.h"
#include "tests/support/model_groups.h"
#include "tests/support/models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Splits a list on ", " and looks each piece up by name. A name with no model fails the test and
// is left out of the result, and an empty list gives an empty vector. For "QX1120, QX1152" the
// first cut is at 6, giving "QX1120"; the rest, "QX1152", has no separator, so cut is npos, the
// whole rest is taken and the list becomes empty.
std::vector<Model> models(std::string_view list) {
    std::vector<Model> out;
    while (!list.empty()) {
        size_t cut = list.find(", ");
        std::string_view name = list.substr(0, cut);
        auto m = model_by_name(name);
        EXPECT_TRUE(m) << name;
        if (m) out.push_back(*m);
        // When no separator is left, the last name has just been taken, so the list is emptied to
        // end the loop; otherwise the two-character separator is skipped.
        list = cut == std::string_view::npos ? std::string_view{} : list.substr(cut + 2);
    }
    return out;
}

// The list is parsed again on every call, so each lookup costs a full pass with name lookups. A
// bad name in a list is reported once for every call that reads that list.
bool in(std::string_view list, Model m) {
    const std::vector<Model> ms = models(list);
    return std::find(ms.begin(), ms.end(), m) != ms.end();
}

using testing_support::all_models;

// ---- codec dispatch ------------------------------------------------------------------

struct Sharing {
    // Comma-separated models that are expected to take their codec from owner rather than have one
    // of their own.
    const char* users;
    // The one model whose codec the users share; this model must itself share no codec.
    const char* owner;
};
// Every model named among the users must have codec_of set to that row's owner. A model named in
// no row must have codec_of empty.
const Sharing kSharing[] = {
    {"QX4589", "QX65P7575"},
    {"QX63F0698, QX63F0693", "QX63F0696"},
    {"QX63F0503", "QX63F0863"},
    {"QX1121", "QX63F0543"},
    {"QX1141, QX63F7138", "QX63F0678"},
    {"QX1151, QX1185", "QX63F0833"},
    {"QX4538", "QX1153"},
    {"QX63E0298, QX1137, QX1130, QX4536", "QX63P0298"},
    {"QX1180", "QX63P0668"},
    {"QX1152, QX62P7538, QX3033", "QX62P0598"},
    {"QX1120", "QX62P0595"},
    {"QX63P0628C", "QX63P0628"},
    {"RHL54, RHL57", "QN1118"},
};

// The expected encoder dispatch order, written out in full and compared place by place with
// chain_order(OptionChain::Encoder).
const char* const kEncoderChain =
    "VK62P83, VZ62P53, VZ33P79, VZ33P89, VZ33P53, VZ33P54, VZ62P53R, QX35P39B, QX35P69, "
    "QX35P64, QX85P04, QX35P74, QX35T58, QX65P58, QX63P38, QX63P438, QX63P738, QX63P79, "
    "QX68P88, QX66P887, QXA305, QX65P548, QX69P58, QX66P087, QX66P04, QX66P09, QX66P19, "
    "QX85P587, QX35P33, QX85P88, QX85P58, QX35P53B, QX35P59, QX63P2683, QX63P0533, "
    "QX65P7575, QX4589, QX65P7505, QX65P7545, QX65P7515, QX65P7365, QX65P7345, QX65P7325B, "
    "QX65P7345B, W550, QX65P4875, QX65P7315, QX65P7375, QX63F0696, QX63F0698, QX63F0693, "
    "QX63F0508, QX63F0863, QX63F0503, QX63F0573, QX63F0543, QX1121, QX63F0678, QX63F0678B, "
    "QX1141, QX63F7138, QX63F0673, QX63F0673B, QX63F0506, QX1159B, QX63F0336, QX63F0356, "
    "QX4526, QX1176, QX1102, QX63F4823, QX63F4828, QX63F0513, QX63F0573B, QX63F0526, "
    "QX1121B, QX1171, QX63F0578B, QX9553, QX65F7185, QX1489, W553, QX65F7135, QX1192, "
    "QX28F4889, QX28F0559, QR28F4356, QX28F0542, QX28F0549, QX28F4829, QX9559, QX28F0939, "
    "QN4597, QN28FXKW, QX28F0939B, QX28F4839, QX28F4869, QX28F0519, QX63F0833, QX1151, "
    "QX1185, QX65P2865, QX65P7395, QX65P7325, QX65P7305, QX1163, QX1127, QX65P7358, "
    "QX63P0285, QX63E33, QX63T4863, QX3088, QX63P0568, QX63P0688, QX63P0278, QX63P0638, "
    "QX63P0383, QX63P0288, QX63P0248, QX63P0528, QX63T0528, QX1153, QX4538, QX63P0268, "
    "QX63P0298, QX63E0298, QX1137, QX1130, QX4536, QX63P0668, QX1180, QX63P2383, QX63P2363, "
    "QX1198, QX1170, QX63P2895, QX1144, QX63P0636, QX62P0598, QX1152, QX62P7538, QX3033, "
    "QX62P0595, QX1120, QX62P0525, QX1133, QX1184, QX63P4898, QX1124, QX63P0228, QX63P0628, "
    "QX63P0628C, QX1193, QX65P7685, QN1118, RHL54, RHL57, J655, QX28F4899, QX1122B";

// The expected decoder dispatch order as written; it names QX1193 twice in a row, and the decoder
// test collapses that pair before comparing.
const char* const kDecoderChain =
    "VK62P83, VZ62P53, VZ33P79, VZ33P89, VZ33P53, VZ33P54, VZ62P53R, QX35P39B, QX35P69, "
    "QX35P64, QX85P04, QX35P74, QX35T58, QX65P58, QX63P38, QX63P438, QX63P738, QX63P79, "
    "QX68P88, QX66P887, QXA305, QX65P548, QX69P58, QX66P087, QX66P04, QX66P09, QX66P19, "
    "QX85P587, QX35P33, QX35P53B, QX35P59, QX85P88, QX85P58, QX63P2683, QX63P0533, "
    "QX65P7575, QX4589, QX65P7505, QX65P7545, QX65P7515, QX65P7365, QX65P7345, QX65P7325B, "
    "QX65P7345B, W550, QX65P4875, QX65P7315, QX65P7375, QX63F0696, QX63F0698, QX63F0693, "
    "QX63F0508, QX63F0863, QX63F0503, QX63F0573, QX63F0543, QX1121, QX63F0678, QX1141, "
    "QX63F7138, QX63F0678B, QX63F0673, QX63F0673B, QX63F0506, QX1159B, QX63F0336, QX63F0356, "
    "QX4526, QN1118, RHL54, RHL57, J655, QX1102, QX63F4823, QX63F4828, QX63F0513, "
    "QX63F0573B, QX63F0526, QX1121B, QX1171, QX63F0578B, QX9553, QX1176, QX65F7185, QX1489, "
    "W553, QX65F7135, QX65P7685, QX1192, QX63F0833, QX1151, QX1185, QX28F4889, QX28F0559, "
    "QR28F4356, QX28F4899, QX28F0542, QX28F0549, QX28F4829, QX9559, QX28F0939, QN4597, "
    "QN28FXKW, QX28F0939B, QX28F4839, QX28F4869, QX28F0519, QX65P2865, QX65P7395, QX65P7325, "
    "QX65P7305, QX1163, QX1127, QX1153, QX4538, QX65P7358, QX63P0285, QX63E33, QX63T4863, "
    "QX3088, QX63P0568, QX63P0688, QX63P0278, QX63P0638, QX63P0383, QX63P0288, QX63P0248, "
    "QX63P0528, QX63T0528, QX63P0268, QX63P0298, QX63E0298, QX1137, QX1130, QX4536, "
    "QX63P0668, QX1180, QX1133, QX1184, QX1193, QX1193, QX1198, QX1170, QX63P2895, QX1144, "
    "QX63P4898, QX1124, QX63P0228, QX63P0628, QX63P0628C, QX63P2383, QX63P2363, QX63P0636, "
    "QX62P0595, QX1120, QX62P0525, QX62P0598, QX1152, QX62P7538, QX3033, QX1122B";

// Each model's expected owner comes from the rows of kSharing. Counting models with an owner
// against the total of names in all users lists catches a model named in two rows.
TEST(OptionRules, EveryModelUsesItsOwnCodecButTheSharers) {
    size_t sharers = 0, listed = 0;
    for (const Sharing& s : kSharing) listed += testing_support::count_names(s.users);
    for (Model m : all_models()) {
        std::optional<Model> want;
        // The loop does not stop at a match, so a later row would overwrite an earlier one; the
        // final count check is what reports such a model.
        for (const Sharing& s : kSharing)
            if (in(s.users, m)) want = model_by_name(s.owner);
        sharers += want.has_value();
        EXPECT_EQ(chip(m).options.codec_of, want) << model_name(m) << " by kSharing";
        // The owner must have codec_of empty, so sharing is always one step deep: a user never
        // reaches its codec through a second sharer.
        if (want) { EXPECT_FALSE(chip(*want).options.codec_of) << model_name(m) << " shares a sharer's codec"; }
    }
    EXPECT_EQ(sharers, listed);  // no model stands among the users of two codecs
}

// The chain as the option dispatch walks it: by rank, equal ranks in model-list order
// (a chip placed mid-chain shares the rank of the chip it follows).
std::vector<Model> chain(OptionChain which) {
    // Copies the order into a vector so that it can be indexed and compared with a parsed list.
    const auto& order = chain_order(which);
    return {order.begin(), order.end()};
}

// Where the chain first differs from its written-out list, as a message that names
// the list and the models at that place; empty when they agree.
std::string first_difference(const std::vector<Model>& chain, const std::vector<Model>& listed, const std::string& list) {
    // names tells whether a model appears anywhere in a vector; it is used to add to the message
    // when a mismatched model belongs to the other side only.
    auto name = [](Model m) { return std::string(model_name(m)); };
    auto names = [](const std::vector<Model>& v, Model m) { return std::find(v.begin(), v.end(), m) != v.end(); };
    // Only the common prefix is compared item by item; any length difference is reported after the
    // loop.
    const size_t n = std::min(chain.size(), listed.size());
    for (size_t i = 0; i < n; ++i) {
        if (chain[i] == listed[i]) continue;
        // Places count from 1, and the "after" part is left out at place 1, which has no
        // predecessor. With chain {QX1120, QX1152} and list {QX1120, QX3033}, i is 1 and the text
        // starts "place 2 (after QX1120): the chain has QX1152".
        std::string out = "place " + std::to_string(i + 1) + (i ? " (after " + name(chain[i - 1]) + ")" : "") +
                          ": the chain has " + name(chain[i]);
        if (!names(listed, chain[i])) out += ", which " + list + " does not name";
        out += "; " + list + " names " + name(listed[i]);
        if (!names(chain, listed[i])) out += ", which is no model of the chain";
        return out;
    }
    // The list is a strict prefix of the chain, so the first chain model that the list lacks is
    // reported at place n+1.
    if (chain.size() > n) return list + " ends before the chain's " + name(chain[n]) + " (place " + std::to_string(n + 1) + ")";
    // The chain is a strict prefix of the list, so the first extra listed model is reported at
    // place n+1.
    if (listed.size() > n) return list + " names " + name(listed[n]) + " past the chain's end (place " + std::to_string(n + 1) + ")";
    return {};
}

TEST(OptionRules, EncoderChainOrderHoldsEachModelOnce) {
    // Comparing with "" makes gtest print the difference message on failure instead of a bare
    // false.
    EXPECT_EQ(first_difference(chain(OptionChain::Encoder), models(kEncoderChain), "kEncoderChain"), "");
}

TEST(OptionRules, DecoderChainOrderIsTheDocumentedOneWithQx1193ComparedOnce) {
    // One comparison more than models; the second QX1193 can never match first.
    std::vector<Model> want;
    // Only a model equal to the one just before it is dropped. The adjacent QX1193 pair becomes
    // one entry, while a repeat that is not adjacent would stay and fail the comparison.
    for (Model m : models(kDecoderChain))
        if (want.empty() || want.back() != m) want.push_back(m);
    EXPECT_EQ(first_difference(chain(OptionChain::Decoder), want, "kDecoderChain"), "");
}

// The models whose shared encoder clears a bit of their own: QX4589 (byte 8 bit 6),
// QX1180 (byte 10 bit 4), QX1152 and QX3033 (byte 6 bit 5).
const char* const kModelBitZero = "QX4589, QX1180, QX1152, QX3033";

TEST(OptionRules, SharedEncodersTellApartTheModelsThatClearTheirBit) {
    for (Model m : all_models()) {
        // model_bit_zero must be set for exactly the four models of kModelBitZero.
        EXPECT_EQ(chip(m).options.model_bit_zero, in(kModelBitZero, m)) << model_name(m) << " by kModelBitZero";
        // Each of those models must also share a codec, because the bit is only needed to tell
        // apart models that share an encoder.
        if (in(kModelBitZero, m)) { EXPECT_TRUE(chip(m).options.codec_of) << model_name(m) << " of kModelBitZero shares no codec"; }
    }
}

// ---- information panel ---------------------------------------------------------------

const char* const kEepromFileGroup =
    "QX63F0696, QX63F0508, QX63F0573, QX63F0543, QX1121, QX63F0833, QX28F4889, QX28F0559, "
    "QR28F4356, QX63F0698, QX63F0693, QX1151, QX1185, QX65F7185, QX1489, W553, QX65F7135, "
    "QX28F4839, QX63F0678, QX63F0678B, QX1141, QX63F7138, QX63F0863, QX63F0503, QX1176, "
    "QX1102, QX28F0542, QX28F0549, QX9559, QX63F0506, QX1159B, QX28F0939, QX28F0939B, "
    "QX63F0673, QX63F0336, QX63F0356, QX4526, QX28F4869, QX28F0519, QX63F4823, QX63F0513, "
    "QX9553, QN1118, J655, QX28F4899, QX63F0673B, QN28FXKW, QN4597, QX63F0573B, QX1121B, "
    "QX28F4829, QX63F0526, RHL54, RHL57, QX63F4828, QX1171, QX63F0578B";

// These models must be exactly those with a boot-loader page, and in kCheckLineGroups they select
// CheckLine::BootCrc.
const char* const kBootGroup =
    "QX28F0939, QX28F0939B, QN28FXKW, QN4597, QX28F0549, QX9559, QX28F4829";

// Checked first for the option sum form and first in kCheckLineGroups, so its membership takes
// precedence over every other group in both orderings.
const char* const kMaskedGroup =
    "QX65P7365, QX65P7375, QX65P7345, QX65P7315, QX65P4875, QX65P2865, QX65P7395, QX65P7325, "
    "QX65P7305, QX1163, QX65P7358, QX65P7685, QX65P7325B, QX65P7345B, QX1122B, W550";

// Gives OptionSum::CopyBytes for models outside kMaskedGroup, and CheckLine::SumEeprom when no
// earlier check-line group holds the model.
const char* const kSumGroup =
    "QX63F0696, QX63F0508, QX63F0833, QX63F0698, QX63F0693, QX1151, QX1185";

// Gives OptionSum::Area for models in neither kMaskedGroup nor kSumGroup.
const char* const kAreaSumGroup =
    "QX63P2683, QX66P887, QX65P7515, QX63P0636, QX63P0533";

const char* const kOtpCrcGroup =
    "QX63P2363, QX63P0298, QX63E0298, QX1137, QX1130, QX4536, QX1127, QX62P0595, QX1120, "
    "QX62P0525, QX63P0668, QX1180, QX1198, QX1170, QX1144, QX1133, QX1184, QX1193, "
    "QX63P4898, QX1124, QX63P0628, QX63P0228, QX63P2895, QX63P0248, QX63P0528, QX63T0528";

// Several models here also stand in kEepromFileGroup; kCheckLineGroups places this group before
// the EEPROM and boot entries, so for those models FlashCrc is the expected line.
const char* const kFlashCrcGroup =
    "QX28F4889, QX28F0559, QR28F4356, QX63F0573, QX63F0543, QX1121, QX28F4839, QX63F0678, "
    "QX63F0678B, QX1141, QX63F7138, QX63F0863, QX63F0503, QX1176, QX1102, QX28F0542, "
    "QX63F0506, QX1159B, QX63F0673, QX63F0336, QX63F0356, QX4526, QX28F4869, QX28F0519, "
    "QX63F4823, QX63F0513, QX9553, QN1118, J655, QX63F0673B, QX63F0573B, QX1121B, QX63F0526, "
    "QX63P0628C, RHL54, RHL57, QX63F4828, QX1171, QX63F0578B";

const char* const kMaskedFlashGroup =
    "QX65F7185, QX1489, W553, QX65F7135";

// Membership here makes the first read-back line a CRC line, or a check-sum line for the two
// models of kReadCheckSumLine.
const char* const kReadCrcGroup =
    "QX65P7325, QX65P7305, QX1163, QX1184, QX1193, QX1198, QX63F0573, QX63F0543, QX1121, "
    "QX63F0508, QX63F0678, QX63F0678B, QX1141, QX63F7138, QX63F0863, QX63F0503, QX28F4889, "
    "QX63F0833, QX65F7185, QX1489, W553, QX63P0628, QX1176, QX1192, QX1170, QX1144, QX1102, "
    "QX1127, QX65F7135, QX63F0506, QX1159B, QX63F0673, QX63P2895, QX63F0336, QX63F0356, "
    "QX4526, QX63F4823, QX63F0513, QX9553, QX65P7685, QX63P0248, QX65P4875, QN1118, J655, "
    "QX63F0673B, QX63P0528, QX63F0573B, QX1121B, QX63T0528, QX63F0526, QX63P0628C, RHL54, "
    "RHL57, QX63F4828, QX1171, QX63F0578B";

// Models whose second read-back line is ReadExtra::OptionEeprom; this group is the first one
// checked in kReadExtraGroups.
const char* const kReadEepromGroup =
    "QX28F0559, QR28F4356, QX28F4839, QX28F0542, QX28F4869, QX28F0519";

// The read-back boot line of these models is ReadExtra::BootFromImage.
const char* const kReadBootA =
    "QX28F0939, QX28F0939B, QN28FXKW, QN4597";

// The read-back boot line of these models is ReadExtra::BootFromChip. The list names the same
// three models as kWithoutReadOptionSumLine, so these models get ReadLine::None as their first
// line.
const char* const kReadBootB =
    "QX28F0549, QX9559, QX28F4829";

// The check line of one model each: ROM and EEPROM CRCs, ROM and option CRCs, sums with
// the option CRC, sums with the configuration CRC.
const char* const kRomEepromCrcLine = "QX28F4899";
// Single-model lists are used as groups, so the same lookups and messages serve them as serve the
// larger lists.
const char* const kRomOptionCrcLine = "QX1192";
const char* const kSumsOptionCrcLine = "QX66P887";
const char* const kSumsConfigCrcLine = "QX65P7545";

// The models of the read CRC group whose read-back line gives check sums.
const char* const kReadCheckSumLine = "QX63F0508, QX63F0833";
// The models without the read-back line of the option check sum.
const char* const kWithoutReadOptionSumLine = "QX28F0549, QX9559, QX28F4829";

// The models with the check value of all their options.
const char* const kAllOptionsSum = "QX65P7575, QX4589";

// A list by its name, so that a failure names it.
struct NamedList {
    // The identifier of the list, used only in failure messages.
    const char* name;
    // The comma-separated model names that the list holds.
    const char* models;
};
// Stringizes the argument, so NAMED_LIST(kBootGroup) becomes {"kBootGroup", kBootGroup} and the
// name cannot drift from the list.
#define NAMED_LIST(list) NamedList{#list, list}

// Every list checked for repeated names by GroupsNameEachModelOnce. kDecoderChain is not among
// them, so its intended QX1193 pair does not fail that test.
const NamedList kGroups[] = {
    NAMED_LIST(kEepromFileGroup),  NAMED_LIST(kBootGroup),        NAMED_LIST(kMaskedGroup),
    NAMED_LIST(kSumGroup),         NAMED_LIST(kAreaSumGroup),     NAMED_LIST(kOtpCrcGroup),
    NAMED_LIST(kFlashCrcGroup),    NAMED_LIST(kMaskedFlashGroup), NAMED_LIST(kReadCrcGroup),
    NAMED_LIST(kReadEepromGroup),  NAMED_LIST(kReadBootA),        NAMED_LIST(kReadBootB),
    NAMED_LIST(kRomEepromCrcLine), NAMED_LIST(kRomOptionCrcLine), NAMED_LIST(kSumsOptionCrcLine),
    NAMED_LIST(kSumsConfigCrcLine), NAMED_LIST(kReadCheckSumLine), NAMED_LIST(kWithoutReadOptionSumLine),
    NAMED_LIST(kAllOptionsSum),    NAMED_LIST(kModelBitZero),
};

// The check line of the first group that holds the model; a model of none shows sums.
struct CheckLineGroup {
    // The group whose membership selects the line.
    NamedList list;
    // The check line expected for a model held by list, unless an earlier entry of the table
    // already holds it.
    CheckLine line;
};
// Order is precedence: CheckLineFirstGroupThatHolds stops at the first entry that names the model,
// and a model in no entry expects CheckLine::Sums.
const CheckLineGroup kCheckLineGroups[] = {
    {NAMED_LIST(kMaskedGroup), CheckLine::MaskedCrc},
    {NAMED_LIST(kOtpCrcGroup), CheckLine::OtpCrc},
    {NAMED_LIST(kFlashCrcGroup), CheckLine::FlashCrc},
    {NAMED_LIST(kRomEepromCrcLine), CheckLine::RomEepromCrc},
    {NAMED_LIST(kBootGroup), CheckLine::BootCrc},
    {NAMED_LIST(kMaskedFlashGroup), CheckLine::MaskedFlashCrc},
    {NAMED_LIST(kRomOptionCrcLine), CheckLine::RomOptionCrc},
    {NAMED_LIST(kSumGroup), CheckLine::SumEeprom},
    {NAMED_LIST(kSumsOptionCrcLine), CheckLine::SumsOptionCrc},
    {NAMED_LIST(kSumsConfigCrcLine), CheckLine::SumsConfigCrc},
};

using check_facts::CrcRow;
using check_facts::kOptionCrc;

// One row of the EEPROM CRC table: the CRC length in bytes shared by every model the row names.
struct EepromRow {
    int bytes;
    const char* models;
};
// A model in no row expects eeprom_crc_bytes of 0. For example, QX28F0542 expects 2048 and QX1120
// expects 0.
const EepromRow kEepromCrc[] = {
    {64, "QX1151, QX1185, QX1489, QX63F0508, QX63F0693, QX63F0696, QX63F0698, QX63F0833, QX65F7135, QX65F7185, W553"},
    {128, "QN28FXKW, QN4597, QX1121B, QX1171, QX28F0939, QX28F0939B, QX63F0513, QX63F0573B, QX63F0578B, QX63F4823, QX63F4828, QX9553"},
    {256, "QX1121, QX1141, QX1176, QX28F0549, QX28F4829, QX63F0503, QX63F0543, QX63F0573, QX63F0673, QX63F0673B, QX63F0678, QX63F0678B, QX63F0863, QX63F7138, QX9559"},
    {512, "J655, QN1118, QX1102, QX1159B, QX28F4889, QX4526, QX63F0336, QX63F0356, QX63F0506, QX63F0526, RHL54, RHL57"},
    {1024, "QR28F4356, QX28F0519, QX28F0559, QX28F4839, QX28F4869, QX28F4899"},
    {2048, "QX28F0542"},
};

// The read-back line that follows the first, by the group that holds the model.
struct ReadExtraGroup {
    NamedList list;
    ReadExtra extra;
};
// Searched in order with the first match winning; a model in none expects ReadExtra::None.
const ReadExtraGroup kReadExtraGroups[] = {
    {NAMED_LIST(kReadEepromGroup), ReadExtra::OptionEeprom},
    {NAMED_LIST(kRomEepromCrcLine), ReadExtra::Eeprom},
    {NAMED_LIST(kReadBootA), ReadExtra::BootFromImage},
    {NAMED_LIST(kReadBootB), ReadExtra::BootFromChip},
};

// Precedence runs kMaskedGroup, then kSumGroup, then kAreaSumGroup, and a model in none expects
// OptionSum::Copy. QX63F0696 is in kSumGroup only, so it expects CopyBytes.
TEST(OptionRules, OptionCheckSumFormFirstGroupThatHolds) {
    for (Model m : all_models()) {
        OptionSum want = OptionSum::Copy;
        if (in(kMaskedGroup, m)) want = OptionSum::MaskedCopy;
        else if (in(kSumGroup, m)) want = OptionSum::CopyBytes;
        else if (in(kAreaSumGroup, m)) want = OptionSum::Area;
        EXPECT_EQ(chip(m).options.sum, want) << model_name(m);
    }
}

TEST(OptionRules, CheckSumMasksAndTheAllOptionsValue) {
    for (Model m : all_models()) {
        uint16_t want = 0xFFFF;
        // A model in both bit lists ends with 0x1FFF, because the 13-bit test runs last and
        // overwrites the result.
        if (in(model_groups::kSum14Bits, m)) want = 0x3FFF;
        if (in(model_groups::kSum13Bits, m)) want = 0x1FFF;
        EXPECT_EQ(chip(m).options.sum_mask, want) << model_name(m);
        EXPECT_EQ(chip(m).options.all_options_sum, in(kAllOptionsSum, m)) << model_name(m) << " by kAllOptionsSum";
    }
}

TEST(OptionRules, OptionCrcTableByModel) {
    for (Model m : all_models()) {
        // A model in no row of kOptionCrc is compared with a default-constructed OptionCrc.
        OptionCrc want;
        for (const CrcRow& r : kOptionCrc)
            if (in(r.models, m)) {
                // Fires when an earlier row has already set a nonzero word count, which reports a
                // model that is named in two rows.
                EXPECT_EQ(want.words, 0) << model_name(m) << " stands in two rows";
                // r.words is narrowed to uint8_t to match the field it is compared with.
                want = {static_cast<uint8_t>(r.words), r.copy, r.mask, r.special};
            }
        const OptionCrc& got = chip(m).options.option_crc;
        const std::string by = std::string(model_name(m)) + " by kOptionCrc of tests/support/check_facts.h";
        EXPECT_EQ(got.words, want.words) << by;
        EXPECT_EQ(got.copy, want.copy) << by;
        EXPECT_EQ(got.mask, want.mask) << by;
        EXPECT_EQ(got.special, want.special) << by;
        // The special configuration area belongs to the F000 family alone.
        if (got.special) { EXPECT_EQ(chip(m).memory.family, Family::FF000) << model_name(m); }
    }
}

TEST(OptionRules, EepromCrcLengthsAndTheEepromFileLine) {
    for (Model m : all_models()) {
        // 0 stands for "no EEPROM CRC"; the guard below relies on every table length being
        // positive.
        int want = 0;
        for (const EepromRow& r : kEepromCrc)
            if (in(r.models, m)) {
                EXPECT_EQ(want, 0) << model_name(m) << " stands in two rows";
                want = r.bytes;
            }
        EXPECT_EQ(chip(m).options.eeprom_crc_bytes, want) << model_name(m) << " by kEepromCrc";
        // The EEPROM-file group is the same models as the EEPROM table, and these are
        // the models with an EEPROM page.
        EXPECT_EQ(in(kEepromFileGroup, m), want > 0) << model_name(m);
        EXPECT_EQ(chip(m).memory.eeprom_page, in(kEepromFileGroup, m)) << model_name(m);
        // The boot-loader file line and CRC belong to the models with a boot-loader page.
        EXPECT_EQ(chip(m).memory.bootloader_page, in(kBootGroup, m)) << model_name(m);
    }
}

TEST(OptionRules, CheckLineFirstGroupThatHolds) {
    for (Model m : all_models()) {
        // Sums is the line of a model that no group holds, and by keeps the deciding list so that
        // a failure names it.
        CheckLine want = CheckLine::Sums;
        std::string by = "none of kCheckLineGroups";
        for (const CheckLineGroup& g : kCheckLineGroups)
            if (in(g.list.models, m)) {
                want = g.line;
                by = g.list.name;
                break;
            }
        EXPECT_EQ(chip(m).options.check_line, want) << model_name(m) << " by " << by << " (first of kCheckLineGroups)";
    }
}

TEST(OptionRules, ReadBackLines) {
    for (Model m : all_models()) {
        ReadLine first = ReadLine::OptionSum;
        std::string by = "none of kReadCrcGroup and kWithoutReadOptionSumLine";
        // kReadCrcGroup is checked before kWithoutReadOptionSumLine, so a model in both would
        // expect a CRC or check-sum line. QX63F0508 is in kReadCrcGroup and kReadCheckSumLine, so
        // it expects ReadLine::CheckSum.
        if (in(kReadCrcGroup, m)) {
            first = in(kReadCheckSumLine, m) ? ReadLine::CheckSum : ReadLine::Crc;
            by = in(kReadCheckSumLine, m) ? "kReadCrcGroup and kReadCheckSumLine" : "kReadCrcGroup";
        } else if (in(kWithoutReadOptionSumLine, m)) {
            // QX28F0549, QX9559 and QX28F4829 are not in kReadCrcGroup, so they reach this branch
            // and expect no first read-back line.
            first = ReadLine::None;
            by = "kWithoutReadOptionSumLine";
        }
        EXPECT_EQ(chip(m).options.read_line, first) << model_name(m) << " by " << by;
        // The second read-back line is decided apart from the first; by is reset so that its
        // message names only the group behind this choice.
        ReadExtra extra = ReadExtra::None;
        by = "none of kReadExtraGroups";
        for (const ReadExtraGroup& g : kReadExtraGroups)
            if (in(g.list.models, m)) {
                extra = g.extra;
                by = g.list.name;
                break;
            }
        EXPECT_EQ(chip(m).options.read_extra, extra) << model_name(m) << " by " << by;
    }
}

// Each list names each of its models once (the lists' members are checked model by
// model above).
TEST(OptionRules, GroupsNameEachModelOnce) {
    // A fresh set for each list, so a model may appear in several lists but only once within any
    // one of them.
    for (const NamedList& list : kGroups) {
        std::set<Model> seen;
        // insert returns false in .second when the model is already in the set, so each repeat
        // within a list is reported by name.
        for (Model m : models(list.models)) EXPECT_TRUE(seen.insert(m).second) << list.name << " names " << model_name(m) << " twice";
    }
}

} // namespace
