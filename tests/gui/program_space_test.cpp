// A chip whose option dialog chooses between ROMs holds one program in every ROM
// its options can give:
// - whatever replaces the program (a program file opened, the count-limit
//   window's "打开" and its close, a read) leaves nothing of the program before it
//   past the ROM of the moment, so that choosing a longer ROM afterwards never
//   sends the earlier program's bytes;
// - a program that reaches past the ROM the options now give is never saved cut:
//   "另存为" a program file (.S19, .hex, .bin) is refused before anything is
//   written, the project keeps it whole, and chosen back it saves whole.
#include "tests/gui/rom_switch_fixture.h"

#include "files/file_commands.h"
#include "files/program_end.h"

#include <optional>

using namespace gui_testing;

namespace {

const std::string kSaveTooLarge = "保存失败！程序地址超出配置空间，请重新配置空间，或另存为WRT工程文件！";

// The byte that program_over() puts at a.
uint8_t program_byte(int64_t a) { return a % 2 ? 0x34 : 0x12; }

class ProgramSpace : public RomSwitch {
protected:
    // Where the image, and the chip after a download, still hold the program
    // opened for the longer ROM past the end of the program that replaced it:
    // the first such address, or -1. The earlier program holds the pattern on
    // every byte; no chip's blank is one of its bytes.
    int64_t earlier_in_image(int64_t after) const {
        for (int64_t a = after + 1; a <= longer; ++a)
            if (ws().file_buf[size_t(a)] == program_byte(a)) return a;
        return -1;
    }
    int64_t earlier_on_chip(int64_t after) const {
        for (int64_t a = after + 1; a <= longer; ++a)
            if (programmer->rom[size_t(a)] == program_byte(a)) return a;
        return -1;
    }

    // The longer ROM chosen, a program over all of it opened, then the shorter ROM.
    void long_program_then_short_rom() {
        ASSERT_NO_FATAL_FAILURE(choose_rom(longer));
        ASSERT_NO_FATAL_FAILURE(open_program(longer));
        choose_rom(shorter);
    }

    // The longer ROM chosen again: the image holds nothing of the earlier
    // program past after, and "下载程序" gives the chip nothing of it either.
    void expect_nothing_earlier(int64_t after, const std::string& road) {
        ASSERT_NO_FATAL_FAILURE(choose_rom(longer));
        EXPECT_EQ(earlier_in_image(after), -1) << how << ", " << road << ": the image";
        download(frm->btnMakeMC);
        EXPECT_EQ(earlier_on_chip(after), -1) << how << ", " << road << ": the chip, after " << boxes.texts().back();
    }

    // "另存为" of the kind at filter index kind as dir + stem; the boxes shown.
    std::vector<std::string> save_as(const std::string& stem, int kind) {
        boxes.clear();
        dialogs.choose(dir + stem, kind);
        frm->SaveAs1->trigger();
        return boxes.texts();
    }
};

struct Kind {
    int filter;
    const char* suffix;
};

// The program-file kinds that "另存为" offers for the chip (after the project).
std::vector<Kind> offered_kinds() {
    std::vector<Kind> out;
    const std::string filter = filecmd::save_filter();
    for (const Kind k : {Kind{2, ".S19"}, Kind{3, ".hex"}, Kind{4, ".bin"}})
        if (filter.find(std::string("*") + k.suffix) != std::string::npos) out.push_back(k);
    return out;
}

TEST_P(ProgramSpace, NothingOfAnEarlierProgramSurvivesPastTheShorterRom) {

    // A program file of the shorter ROM opened.
    ASSERT_NO_FATAL_FAILURE(long_program_then_short_rom());
    ASSERT_NO_FATAL_FAILURE(open_program(shorter));
    ASSERT_NO_FATAL_FAILURE(expect_nothing_earlier(shorter, "a program of the shorter ROM opened"));

    // The count-limit window opened and closed: no program at all.
    ASSERT_NO_FATAL_FAILURE(long_program_then_short_rom());
    frm->Num_Limit->trigger();
    ASSERT_NE(Frmencrypt, nullptr);
    QTest::mouseClick(limit_button("btnClose"), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(expect_nothing_earlier(ws().rom_addr_start - 1, "the count-limit window closed"));

    // A count-limited project of a program of the shorter ROM, opened in the window.
    ASSERT_NO_FATAL_FAILURE(choose_rom(shorter));
    ASSERT_NO_FATAL_FAILURE(open_program(shorter));
    ASSERT_NO_FATAL_FAILURE(save_and_open_limited());  // job.ENWRT
    QTest::mouseClick(limit_button("btnClose"), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(long_program_then_short_rom());
    ASSERT_NO_FATAL_FAILURE(open_limited());
    EXPECT_EQ(earlier_in_image(shorter), -1) << how << ", the count-limited project opened";
    QTest::mouseClick(limit_button("btnClose"), Qt::LeftButton);

    // A read of a chip that holds a program of the shorter ROM.
    ASSERT_NO_FATAL_FAILURE(choose_rom(shorter));
    ASSERT_NO_FATAL_FAILURE(open_program(shorter));
    expect_written(shorter, how + ", the program of the shorter ROM");
    ASSERT_NO_FATAL_FAILURE(long_program_then_short_rom());
    boxes.clear();
    QTest::mouseClick(frm->btnRead, Qt::LeftButton);
    for (const auto& box : boxes.shown) ASSERT_NE(box.kind, msg::Kind::Error) << box.text;
    expect_nothing_earlier(shorter, "a read");
}

TEST_P(ProgramSpace, AProgramFileIsNeverSavedCut) {
    ASSERT_NO_FATAL_FAILURE(long_program_then_short_rom());
    const std::vector<Kind> kinds = offered_kinds();
    ASSERT_FALSE(kinds.empty());

    // Refused, the file that was there kept.
    for (const Kind& k : kinds) {
        const std::string path = dir + "cut" + k.suffix;
        testing_support::write_file(path, "kept");
        EXPECT_EQ(save_as("cut", k.filter), std::vector<std::string>{kSaveTooLarge}) << how << ", " << k.suffix;
        EXPECT_EQ(testing_support::read_file(path), "kept") << how << ", " << k.suffix;
    }

    // The project keeps the whole program: opened with the longer ROM chosen, it
    // downloads whole.
    ASSERT_NO_FATAL_FAILURE(save_project("whole"));
    // The count-limited project keeps it whole too.
    ASSERT_NO_FATAL_FAILURE(save_and_open_limited());
    EXPECT_EQ(ws().file_buf[size_t(longer)], program_byte(longer)) << how << ", the count-limited project";
    QTest::mouseClick(limit_button("btnClose"), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(open_project(dir + "whole.WRT"));
    ASSERT_NO_FATAL_FAILURE(choose_rom(longer));
    expect_written(longer, how + ", the project");

    // Chosen back, every kind saves the whole program, which reopens and
    // downloads whole.
    for (const Kind& k : kinds) {
        ASSERT_EQ(save_as("whole", k.filter), std::vector<std::string>{}) << how << ", " << k.suffix;
        ASSERT_NO_FATAL_FAILURE(open_program(shorter));  // another program in between
        boxes.clear();
        dialogs.choose(dir + "whole" + k.suffix);
        frm->Open1->trigger();
        ASSERT_TRUE(boxes.shown.empty()) << how << ", " << k.suffix << ": " << boxes.texts().back();
        ASSERT_NO_FATAL_FAILURE(expect_written(longer, how + ", saved as " + k.suffix));
    }
}

// The project knows on its own how far its program reaches: opened right after
// start-up, with nothing before it, or after a program that fits the ROM, a
// project saved with the shorter ROM chosen is refused by "下载程序" and by the
// count-limit window's "下载".
TEST_P(ProgramSpace, AProjectPastItsRomIsRefusedWhateverCameBefore) {
    ASSERT_NO_FATAL_FAILURE(long_program_then_short_rom());
    ASSERT_NO_FATAL_FAILURE(save_project("short"));
    ASSERT_NO_FATAL_FAILURE(save_and_open_limited());  // job.ENWRT
    QTest::mouseClick(limit_button("btnClose"), Qt::LeftButton);

    for (const bool fitting_first : {false, true}) {
        const std::string before = fitting_first ? "after a program that fits" : "right after start-up";
        auto start_again = [&] {
            ASSERT_NO_FATAL_FAILURE(restart_on_model());
            if (fitting_first) {
                ASSERT_NO_FATAL_FAILURE(open_program(shorter));
            }
        };

        ASSERT_NO_FATAL_FAILURE(start_again());
        ASSERT_NO_FATAL_FAILURE(open_project(dir + "short.WRT"));
        ASSERT_EQ(ws().rom_addr_end, shorter) << how;
        expect_refused(frm->btnMakeMC, how + ", the project " + before);

        ASSERT_NO_FATAL_FAILURE(start_again());
        ASSERT_NO_FATAL_FAILURE(open_limited());
        expect_refused(limit_button("DownLoad"), how + ", the count-limited project " + before);
        QTest::mouseClick(limit_button("btnClose"), Qt::LeftButton);
    }
}

// The count-limit window's close leaves no program, and the program end that
// start-up leaves: after a longer program and the shorter ROM chosen,
// "下载程序" right after the close answers as right after start-up with that ROM
// chosen (refused as holding no program, or the blank program written with the
// same program end).
TEST_P(ProgramSpace, TheCountLimitCloseAnswersAsStartUp) {
    struct Answer {
        std::vector<std::string> refusal;  // the boxes of a download that sent nothing
        std::optional<msg::Kind> last;
        std::optional<uint16_t> chip_end;  // the program end the chip received
        bool operator==(const Answer&) const = default;
    };
    auto answer = [this] {
        Answer a;
        const std::vector<std::string> got = download(frm->btnMakeMC);
        if (!boxes.shown.empty()) a.last = boxes.shown.back().kind;
        if (programmer->frames.empty()) a.refusal = got;
        const auto at = size_t(programend::program_end_addr());
        if (!programmer->frames.empty()) a.chip_end = uint16_t(programmer->rom[at] | programmer->rom[at + 1] << 8);
        return a;
    };
    ASSERT_NO_FATAL_FAILURE(restart_on_model());
    ASSERT_NO_FATAL_FAILURE(choose_rom(shorter));
    const Answer at_start = answer();

    ASSERT_NO_FATAL_FAILURE(long_program_then_short_rom());
    frm->Num_Limit->trigger();
    ASSERT_NE(Frmencrypt, nullptr);
    QTest::mouseClick(limit_button("btnClose"), Qt::LeftButton);
    const Answer after_close = answer();
    EXPECT_TRUE(after_close == at_start)
        << how << ": 下载程序 after the count-limit window's close answers "
        << (after_close.refusal.empty() ? "with frames" : after_close.refusal.back()) << ", at start-up "
        << (at_start.refusal.empty() ? "with frames" : at_start.refusal.back()) << "; the chip's program end "
        << after_close.chip_end.value_or(0) << " against " << at_start.chip_end.value_or(0);
}

INSTANTIATE_TEST_SUITE_P(Chips, ProgramSpace, ::testing::ValuesIn(testing_support::all_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

} // namespace
