// The program-target byte as the simulated chip takes it: a download whose
// program image carries the byte writes only the memories the byte selects
// (bit 0 flash, bit 1 EEPROM, bit 2 the boot loader of the boot-loader chips;
// 1 = write), and a read afterwards shows every other memory as the chip held it
// before. For every model whose option dialog keeps a programming target and
// every target its dialog can write, two downloads are made: the first writes
// every memory with one content, the second sends every memory with another
// content under the target byte; the read then shows the second content in the
// chosen memories and the first in the others.
#include "core/check_values.h"
#include "core/special_area.h"
#include "files/firmware_list.h"
#include "link/download_command.h"
#include "link/download_notice.h"
#include "link/read_command.h"
#include "options/programming_target.h"
#include "sim/sim.h"
#include "sim/sim_firmware.h"
#include "sim/sim_read.h"
#include "sim/sim_target.h"
#include "tests/support/model_groups.h"
#include "tests/support/models.h"
#include "tests/support/sim_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace model_groups;
using testing_support::named;

namespace {

struct TargetCase {
    Model model;
    uint8_t byte;
    bool flash, eeprom, boot;  // the memories the byte selects
};
bool has_boxes(Model m) { return named(kTargetInBoxes, m); }

// The case names the simulator's list that is to hold its model: a failure of a
// model left out of it points there.
void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << model_name(c.model) << " " << std::hex << int(c.byte) << std::dec << " (a chip of "
        << (has_boxes(c.model) ? "kTargetFlashEepromBoot" : "kTargetFlashEeprom") << " in sim/chip_tables.cpp)";
}

// The bytes a target list writes (flash only 0xFD, EEPROM only 0xFE, both 0xFF)
// and 0xFC, which selects neither; the boxes write 0xF8 ("write none") to 0xFF.
std::vector<TargetCase> cases() {
    std::vector<TargetCase> out;
    for (Model m : testing_support::all_models()) {
        const bool list = named(kTargetInFreq, m) || named(kTargetInFreqFirstCharacter, m) ||
                          named(kTargetInLock7, m) || named(kTargetInLock0, m) || named(kTargetInPage0, m);
        if (list)
            for (uint8_t b : {0xFD, 0xFE, 0xFF, 0xFC}) out.push_back({m, b, (b & 1) != 0, (b & 2) != 0, false});
        if (has_boxes(m))
            for (int b = 0xF8; b <= 0xFF; ++b)
                out.push_back({m, uint8_t(b), (b & 1) != 0, (b & 2) != 0, (b & 4) != 0});
    }
    return out;
}

constexpr int kBytes = 16;
// Two contents, each a valid 14-bit word in every pair of bytes.
constexpr uint8_t kBefore = 0x11, kAfter = 0x22;

class TargetByte : public testing_support::SimProgrammerTest {
protected:
    // The model chosen, the programmer running its firmware, every memory sent.
    void choose(Model m) {
        auto& s = ws();
        testing_support::load_model(m);
        GetSrec_tmp();
        const auto version = sim::parse_firmware_version(firmware_version_of(s.str.at(1)));
        ASSERT_TRUE(version.has_value());
        programmer->version = *version;
        set_download_targets({true, true, true});
    }

    // A download of each memory filled from first, with the target byte given;
    // it ends in the answer box.
    void download(uint8_t first, uint8_t target, const std::string& what) {
        auto& s = ws();
        // Small images, as the opens leave their ends.
        s.file_buf[size_t(s.pin_addr_start + 0x80)] = s.file_buf[size_t(s.pin_addr_start + 0x81)] = 0x00;
        for (int field : {special_area::kProgramEnd, special_area::kEepromEnd, special_area::kBootEnd}) {
            s.file_buf[size_t(special_area::address(field))] = 0x00;
            s.file_buf[size_t(special_area::address(field) + 1)] = 0x00;
        }
        for (int i = 0; i < kBytes; ++i) {
            s.file_buf[size_t(s.rom_addr_start + i)] = uint8_t(first + i);
            s.file_eeprom_buf[size_t(i)] = uint8_t(first + i);
            s.file_bootloadrom_buf[size_t(i)] = uint8_t(first + i);
        }
        s.file_buf[size_t(special_area::address(special_area::kTargetByte))] = target;
        acount_checksum();
        boxes.clear();
        download_program();
        ASSERT_FALSE(boxes.shown.empty()) << what;
        ASSERT_EQ(boxes.shown.back().text.rfind("程序下载完毕", 0), 0u) << what << ": " << boxes.shown.back().text;
    }

    // A read; the images then hold what the chip holds.
    void read(const std::string& what) {
        auto& s = ws();
        s.file_eeprom_buf.fill(0x00);
        s.file_bootloadrom_buf.fill(0x00);
        boxes.clear();
        read_command();
        ASSERT_EQ(last_read_outcome(), ReadOutcome::Done) << what << ": " << ::testing::PrintToString(boxes.texts());
    }

    // The first bytes of a memory as the read brought them: first + i each.
    static std::string content(const uint8_t* bytes) {
        for (int i = 0; i < kBytes; ++i)
            if (bytes[i] != uint8_t(bytes[0] + i)) return "mixed";
        return bytes[0] == kBefore ? "before" : bytes[0] == kAfter ? "after" : "other";
    }
};

class EveryTargetByte : public TargetByte, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(EveryTargetByte, ReadShowsTheUnselectedMemoriesAsTheChipHeldThem) {
    const TargetCase c = GetParam();
    const std::string what = ::testing::PrintToString(c);
    choose(c.model);
    if (HasFatalFailure()) return;
    download(kBefore, 0xFF, what + " (every memory first)");
    if (HasFatalFailure()) return;
    download(kAfter, c.byte, what);
    if (HasFatalFailure()) return;
    read(what);
    if (HasFatalFailure()) return;
    const auto& s = ws();
    auto expected = [](bool written) { return std::string(written ? "after" : "before"); };
    EXPECT_EQ(content(&s.file_buf[size_t(s.rom_addr_start)]), expected(c.flash)) << what << " flash";
    EXPECT_EQ(content(&s.file_eeprom_buf[0]), expected(c.eeprom)) << what << " EEPROM";
    if (has_boxes(c.model)) { EXPECT_EQ(content(&s.file_bootloadrom_buf[0]), expected(c.boot)) << what << " boot loader"; }
}

INSTANTIATE_TEST_SUITE_P(Models, EveryTargetByte, ::testing::ValuesIn(cases()), [](const auto& info) {
    char byte[8];
    std::snprintf(byte, sizeof byte, "%02X", info.param.byte);
    return std::string(model_name(info.param.model)) + "_" + byte;
});

// A chip whose dialog keeps no target (QX1192, a flash chip) writes what it is
// sent, whatever the byte at the target's place says: 0xF8 selects nothing.
TEST_F(TargetByte, AChipWithoutATargetWritesWhatItIsSent) {
    choose(Model::QX1192);
    if (HasFatalFailure()) return;
    download(kBefore, 0xFF, "QX1192 (first)");
    if (HasFatalFailure()) return;
    download(kAfter, 0xF8, "QX1192");
    if (HasFatalFailure()) return;
    read("QX1192");
    if (HasFatalFailure()) return;
    EXPECT_EQ(content(&ws().file_buf[size_t(ws().rom_addr_start)]), "after");
}

// Every other chip writes every memory, even for 0xF8.
TEST(TargetByteChips, EveryChipWithoutATargetWritesEverything) {
    for (Model m : testing_support::all_models()) {
        const bool target = named(kTargetInFreq, m) || named(kTargetInFreqFirstCharacter, m) ||
                            named(kTargetInLock7, m) || named(kTargetInLock0, m) || named(kTargetInPage0, m) ||
                            named(kTargetInBoxes, m);
        if (!target) {
            EXPECT_EQ(sim::written_memories(m, 0xF8), sim::WrittenMemories{})
                << model_name(m) << " stands in kTargetFlashEeprom or kTargetFlashEepromBoot of sim/chip_tables.cpp "
                << "but in none of the kTargetIn* lists of tests/support/model_groups.h (where its dialog keeps "
                << "the target)";
        }
    }
}

} // namespace
