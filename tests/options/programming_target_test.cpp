// The stored programming target of every model: the memories that its option
// dialog shows as chosen, read from the slot where that dialog keeps them, and
// the download switches that start-up and chip selection set from it.
#include "options/programming_target.h"

#include "core/option_slots.h"
#include "tests/support/model_groups.h"
#include "tests/support/models.h"
#include "tests/support/test_support.h"

#include <optional>
#include <string>
#include <vector>

using namespace model_groups;
using testing_support::named;
using testing_support::select_model;

namespace {

enum class Keep { None, List, FirstCharacter, Boxes };

struct Place {
    Keep keep = Keep::None;
    Slot slot = Slot::freq;  // the slot of a list
};

// Where the model's dialog keeps its target, by the lists of the dialogs.
Place place_of(Model m) {
    if (named(kTargetInFreq, m)) return {Keep::List, Slot::freq};
    if (named(kTargetInFreqFirstCharacter, m)) return {Keep::FirstCharacter, Slot::freq};
    if (named(kTargetInLock7, m)) return {Keep::List, Slot::lock7};
    if (named(kTargetInLock0, m)) return {Keep::List, Slot::lock0};
    if (named(kTargetInPage0, m)) return {Keep::List, Slot::page0};
    if (named(kTargetInBoxes, m)) return {Keep::Boxes, Slot::info1};
    return {};
}

constexpr DownloadTargets kFlash{true, false, false};
constexpr DownloadTargets kEeprom{false, true, false};
constexpr DownloadTargets kBoth{true, true, false};

// The slot texts a list is stored with, and what the list shows for them (by the
// whole text, and by the first character alone).
struct ListCase {
    const char* text;
    DownloadTargets whole, first;
};
const ListCase kListCases[] = {
    {"1", kFlash, kFlash},   {"2", kEeprom, kEeprom}, {"3", kBoth, kBoth},   {"", kFlash, kFlash},
    {"0", kFlash, kFlash},   {"4", kFlash, kFlash},   {"3x", kFlash, kBoth}, {"2y", kFlash, kEeprom},
    {" 3", kFlash, kFlash},  {"READ ERROR", kFlash, kFlash},
};

// Every slot a dialog may keep its target in, set to a text that would choose
// another target, so that a read of the wrong slot shows.
void mislead() {
    for (Slot s : {Slot::freq, Slot::lock7, Slot::lock0, Slot::page0}) slot_text(s) = "3";
    for (Slot s : {Slot::info1, Slot::info2, Slot::info3}) slot_text(s) = "1";
}

std::string shown(const std::optional<DownloadTargets>& t) {
    if (!t) return "no target";
    return std::string(t->flash ? "F" : "-") + (t->eeprom ? "E" : "-") + (t->bootloader ? "B" : "-");
}

class ProgrammingTarget : public testing_support::StateTest {};

TEST_F(ProgrammingTarget, EveryModelShowsTheTargetOfTheSlotItsDialogKeepsItIn) {
    for (Model m : testing_support::all_models()) {
        const std::string name(model_name(m));
        const Place place = place_of(m);
        select_model(m);
        switch (place.keep) {
        case Keep::None:
            mislead();
            EXPECT_EQ(shown(stored_targets(m)), "no target") << name << " is in none of the kTargetIn lists";
            break;
        case Keep::List:
        case Keep::FirstCharacter:
            for (const ListCase& c : kListCases) {
                mislead();
                slot_text(place.slot) = c.text;
                const DownloadTargets want = place.keep == Keep::FirstCharacter ? c.first : c.whole;
                EXPECT_EQ(shown(stored_targets(m)), shown(want))
                    << name << " with " << slot_name(place.slot) << " \"" << c.text << "\"";
            }
            break;
        case Keep::Boxes:
            for (int bits = 0; bits < 8; ++bits) {
                for (const char* other : {"2", "", "0"}) {
                    slot_text(Slot::info1) = bits & 1 ? "1" : other;
                    slot_text(Slot::info2) = bits & 2 ? "1" : other;
                    slot_text(Slot::info3) = bits & 4 ? "1" : other;
                    for (Slot s : {Slot::freq, Slot::lock7, Slot::lock0, Slot::page0}) slot_text(s) = "2";
                    const DownloadTargets want{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
                    EXPECT_EQ(shown(stored_targets(m)), shown(want)) << name << " boxes " << bits << " other \"" << other << "\"";
                }
            }
            break;
        }
    }
}

// The download switches follow the selected chip's stored target; a chip whose
// dialog has no target downloads the flash alone, whatever came before.
TEST_F(ProgrammingTarget, DownloadSwitchesFollowTheSelectedChip) {
    struct Case {
        Model model;
        Slot slot;
        const char* text;
        DownloadTargets want;
    };
    const Case cases[] = {
        {Model::QX63F0678, Slot::freq, "2", kEeprom},
        {Model::QX63F0678, Slot::freq, "3", kBoth},
        {Model::QX63F0526, Slot::freq, "3x", kBoth},
        {Model::QX63F0696, Slot::lock7, "2", kEeprom},
        {Model::QX28F4889, Slot::page0, "3", kBoth},
        {Model::QX28F0559, Slot::lock0, "2", kEeprom},
        {Model::QX28F0549, Slot::info3, "1", {false, false, true}},
        {Model::QX1192, Slot::freq, "2", kFlash},
        {Model::VZ62P53, Slot::freq, "2", kFlash},
    };
    for (const Case& c : cases) {
        WorkingState& s = ws();
        select_model(c.model);
        for (Slot slot : {Slot::freq, Slot::lock7, Slot::lock0, Slot::page0, Slot::info1, Slot::info2, Slot::info3})
            slot_text(slot) = "2";
        slot_text(c.slot) = c.text;
        set_download_targets({!c.want.flash, !c.want.eeprom, !c.want.bootloader});
        set_download_targets();
        EXPECT_EQ(shown(s.targets), shown(c.want))
            << model_name(c.model) << " with " << slot_name(c.slot) << " \"" << c.text << "\"";
    }
}

} // namespace

namespace {

// The program-target byte both ways, by the dialogs' encodings: a list clears
// bit 1 for flash only (0xFD) and bit 0 for EEPROM only (0xFE); the boxes clear
// bit i of every memory not ticked (0xF8: write none); TfrmCfgQX63F0526's
// two-bit field 1, 2, 3 in bits 1..0 is the same byte; QX63F0696's PDO "NO"
// clears bit 2, which is no memory of that chip.
TEST(ProgramTargetByte, DialogEncodingsBothWays) {
    struct Case {
        DownloadTargets t;
        bool boot_loader;
        uint8_t rest, byte;
    };
    const Case cases[] = {
        {kFlash, false, 0xFF, 0xFD},
        {kEeprom, false, 0xFF, 0xFE},
        {kBoth, false, 0xFF, 0xFF},
        {kFlash, false, 0xFB, 0xF9},  // PDO "NO" kept
        {kBoth, false, 0xFB, 0xFB},
        {{false, false, false}, true, 0xFF, 0xF8},
        {{true, false, false}, true, 0xFF, 0xF9},
        {{false, true, false}, true, 0xFF, 0xFA},
        {{true, true, false}, true, 0xFF, 0xFB},
        {{false, false, true}, true, 0xFF, 0xFC},
        {{true, false, true}, true, 0xFF, 0xFD},
        {{false, true, true}, true, 0xFF, 0xFE},
        {{true, true, true}, true, 0xFF, 0xFF},
    };
    for (const Case& c : cases) {
        const std::string what = shown(c.t) + (c.boot_loader ? " boxes" : " list") + " rest " + std::to_string(c.rest);
        EXPECT_EQ(target_byte_of(c.t, c.boot_loader, c.rest), c.byte) << what;
        EXPECT_EQ(shown(targets_of_byte(c.byte, c.boot_loader, {false, false, c.t.bootloader})), shown(c.t)) << what;
    }
    // The two-bit field: 1 flash, 2 EEPROM, 3 both.
    for (auto [field, want] : {std::pair{1, kFlash}, {2, kEeprom}, {3, kBoth}}) {
        uint8_t byte = 0xFF;
        SetByteBitValue(byte, 0, 2, static_cast<uint8_t>(field));
        EXPECT_EQ(target_byte_of(want, false), byte) << field;
        EXPECT_EQ(shown(targets_of_byte(byte, false)), shown(want)) << field;
    }
    // On a chip without a boot loader bit 2 leaves that target as it was.
    EXPECT_TRUE(targets_of_byte(0xF9, false, {true, true, true}).bootloader);
    EXPECT_FALSE(targets_of_byte(0xFF, false, {true, true, false}).bootloader);
    // Every byte goes to the targets and back unchanged, its other bits kept.
    for (int b = 0; b < 256; ++b)
        for (bool boot : {false, true})
            EXPECT_EQ(target_byte_of(targets_of_byte(uint8_t(b), boot), boot, uint8_t(b)), b) << b << " " << boot;
}

} // namespace
