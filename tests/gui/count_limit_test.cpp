// The count-limit window ("烧录器次数限制"): what its close and its .ENWRT projects
// leave for a download.
#include "tests/gui/download_targets_fixture.h"

#include "chip/chip.h"
#include "gui/password_dialog.h"

#include <QLineEdit>

using namespace gui_testing;
using namespace model_groups;
using testing_support::named;

namespace {

constexpr const char* kNoProgramRefusal = "下载失败！尚未打开程序文件，请先打开程序文件或重新配置空间！";
const std::vector<std::string> kRefusedForNoProgram = {"请确认电源，USB线已经连接好!", kNoProgramRefusal};

class CountLimitWindow : public TargetsWindowTest, public ::testing::WithParamInterface<Model> {
protected:
    // Start-up on the model with flash chosen where its dialog keeps a target.
    void start_on_flash() {
        start_with(GetParam());
        if (HasFatalFailure()) return;
        const std::vector<Model> with_dialog_target = target_models();
        if (std::find(with_dialog_target.begin(), with_dialog_target.end(), model) != with_dialog_target.end())
            store_through_dialog({true, false, false});
    }

    // The program end the programmer holds in the special configuration area.
    uint16_t sent_program_end() const { return uint16_t(programmer->rom[0xF900] | programmer->rom[0xF901] << 8); }
};

// The models whose download takes the program end from the special
// configuration area at 0xF900: the F000 family's, but those without a program end.
std::vector<Model> special_area_end_models() {
    std::vector<Model> out;
    for (Model m : testing_support::all_models())
        if (family_by_lists(m) == Family::FF000 && !named(kNoProgramEnd, m)) out.push_back(m);
    return out;
}

class CountLimitClose : public CountLimitWindow {};

// A program opened, the count-limit window opened and closed: the window blanks
// the image and leaves no program behind, so "下载程序" refuses it as after chip
// selection, before any frame, instead of writing the blank image: for the
// missing program, or, on the chips whose dialog refuses the options start-up
// leaves, with the dialog's words, which come first.
TEST_P(CountLimitClose, LeavesNoProgramToDownload) {
    start_on_flash();
    if (HasFatalFailure()) return;
    const std::vector<std::string> at_start = download(frm->btnMakeMC);
    EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames right after start-up";
    if (ws().options_refused.empty()) { EXPECT_EQ(at_start, kRefusedForNoProgram); }
    boxes.clear();
    open_small_program();
    if (HasFatalFailure()) return;
    open_limit_window();
    if (HasFatalFailure()) return;
    close_limit_window();
    if (HasFatalFailure()) return;
    EXPECT_EQ(download(frm->btnMakeMC), at_start);
    EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames";
    EXPECT_TRUE(frm->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Models, CountLimitClose, ::testing::ValuesIn(special_area_end_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

// The count-limit window's close, without the model table of the suites above.
class CountLimitAfterABinaryProgram : public TargetsWindowTest {};

// On QX63F0698: a plain binary program, downloaded; the window opened and closed;
// the panel shows no program and the download is refused.
TEST_F(CountLimitAfterABinaryProgram, CloseOnQX63F0698LeavesNoProgramToDownload) {
    start_with(Model::QX63F0698);
    if (HasFatalFailure()) return;
    testing_support::write_file(dir + "rA.bin", std::string("\x12\x34\x56\x78", 4));
    dialogs.choose(dir + "rA.bin");
    frm->Open1->trigger();
    ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
    download_to_answer();
    if (HasFatalFailure()) return;
    frm->Num_Limit->trigger();
    ASSERT_NE(Frmencrypt, nullptr);
    QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
    ASSERT_TRUE(frm->isEnabled());
    programmer->frames.clear();
    boxes.clear();
    QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), kRefusedForNoProgram);
    EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames";
}

// ---- a project saved after the close

// The chips whose program blank is 0x00 (the zero-blank models), and those whose
// program words blank to 0x3FFF (k14Bit); every other chip's program blanks to 0xFF.
constexpr std::string_view kZeroBlank =
    "QX28F0559, QR28F4356, QX28F4839, QX28F0542, QX28F0549, QX9559, QX28F4869, QX28F0519, QX28F4899, QX28F4829";

// What a download leaves: its boxes and the programmer's memories.
struct Downloaded {
    std::vector<std::string> boxes;
    Image rom, eeprom, boot;
};

// The first address where two memories differ, as text; "" when they are equal.
std::string first_difference(const Image& got, const Image& want) {
    const auto [a, b] = std::mismatch(got.begin(), got.end(), want.begin());
    if (a == got.end()) return {};
    std::ostringstream o;
    o << std::hex << std::uppercase << "at 0x" << (a - got.begin()) << ": 0x" << int(*a) << " where 0x" << int(*b);
    return o.str();
}

void expect_same(const Downloaded& got, const Downloaded& want, const char* what) {
    EXPECT_EQ(got.boxes, want.boxes) << what;
    EXPECT_EQ(first_difference(got.rom, want.rom), "") << what << ": program memory";
    EXPECT_EQ(first_difference(got.eeprom, want.eeprom), "") << what << ": EEPROM";
    EXPECT_EQ(first_difference(got.boot, want.boot), "") << what << ": boot loader";
}

class CountLimitCloseBlank : public CountLimitWindow {
protected:
    // "下载程序".
    Downloaded download_program() {
        Downloaded out;
        out.boxes = download(frm->btnMakeMC);
        out.rom = programmer->rom.view();
        out.eeprom = programmer->eeprom.view();
        out.boot = programmer->boot.view();
        return out;
    }

    // "另存为" WRT as dir + stem and "打开" of it: the boxes of the open.
    std::vector<std::string> save_and_reopen(const std::string& stem) {
        save_project(stem);
        if (HasFatalFailure()) return {};
        boxes.clear();
        dialogs.choose(dir + stem + ".WRT");
        if (model == Model::QX4589) answer_password_lock();
        frm->Open1->trigger();
        return boxes.texts();
    }

    // The program part of the image holds the chip's own blank: 0x00 on the
    // zero-blank chips, the word 0x3FFF on the 14-bit ones, else 0xFF.
    void expect_program_blank() {
        const auto& s = ws();
        const bool zero = named(kZeroBlank, model), word14 = named(k14Bit, model);
        for (int64_t a = 0; a <= int64_t(s.rom_addr_end) + 15 && a < s.config_addr_start; ++a) {
            const uint8_t blank = zero ? 0x00 : word14 && a % 2 == 1 ? 0x3F : 0xFF;
            if (s.file_buf[size_t(a)] == blank) continue;
            ADD_FAILURE() << "image byte 0x" << std::hex << a << " after the close: 0x" << int(s.file_buf[size_t(a)])
                          << " where the chip's blank is 0x" << int(blank);
            return;
        }
    }

private:
};

// The count-limit window closed leaves the program part of the image with the
// chip's own blank, as start-up does: "下载程序" right after the close does what
// it does right after start-up (refused as without a program, or the blank image
// written); and after a program opened, the window opened and closed, a project
// saved then opens with the same boxes, and downloads the same, as a project
// saved right after start-up.
TEST_P(CountLimitCloseBlank, LeavesTheImageOfStartUp) {
    start_on_flash();
    if (HasFatalFailure()) return;
    const Downloaded fresh = download_program();
    const std::vector<std::string> fresh_open = save_and_reopen("fresh");
    if (HasFatalFailure()) return;
    const Downloaded fresh_project = download_program();

    restart_on_model();
    if (HasFatalFailure()) return;
    open_limit_window();
    if (HasFatalFailure()) return;
    close_limit_window();
    if (HasFatalFailure()) return;
    expect_program_blank();
    expect_same(download_program(), fresh, "the download after the close");

    boxes.clear();
    open_small_program();
    if (HasFatalFailure()) return;
    open_limit_window();
    if (HasFatalFailure()) return;
    close_limit_window();
    if (HasFatalFailure()) return;
    expect_program_blank();
    EXPECT_EQ(save_and_reopen("closed"), fresh_open) << "the reopen";
    if (HasFatalFailure()) return;
    expect_same(download_program(), fresh_project, "the project's download");
}

INSTANTIATE_TEST_SUITE_P(Models, CountLimitCloseBlank, ::testing::ValuesIn(testing_support::all_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

class CountLimitProject : public CountLimitWindow {};

// A count-limited project made in the window and opened there again: "下载"
// does what "下载程序" did before the save. Without a program (the chip's fresh
// image, with nothing or an EEPROM file alone opened) it is refused before any
// frame; with a program
// whose last row is blank (the project leaves that row out) it writes the
// program with the program end it had before the save.
TEST_P(CountLimitProject, DownloadsAfterTheOpenAsBeforeTheSave) {
    start_on_flash();
    if (HasFatalFailure()) return;
    for (const bool eeprom_file : {false, true}) {
        SCOPED_TRACE(eeprom_file ? "an EEPROM file alone" : "nothing opened");
        if (eeprom_file) {
            // The fresh image of the chip again, as chip selection leaves it.
            restart_on_model();
            if (HasFatalFailure()) return;
            open_eeprom_file();
        }
        if (HasFatalFailure()) return;
        ASSERT_EQ(download(frm->btnMakeMC), kRefusedForNoProgram) << "before the save";
        open_limit_window();
        if (HasFatalFailure()) return;
        save_and_open_in_limit_window();
        if (HasFatalFailure()) return;
        EXPECT_EQ(download(limit_button("DownLoad")), kRefusedForNoProgram) << "after the open";
        EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames";
        close_limit_window();
        if (HasFatalFailure()) return;
    }

    // A program of two rows, the second as blank as an opened program's image
    // leaves it.
    auto& s = ws();
    auto open_program = [&](const std::string& text) {
        testing_support::write_file(dir + "p.S19", text);
        dialogs.choose(dir + "p.S19");
        frm->Open1->trigger();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
    };
    std::string program = s19_file(s.rom_addr_start, {0x12, 0x34, 0x56, 0x78});
    open_program(program);
    if (HasFatalFailure()) return;
    std::vector<uint8_t> blank_row(32);
    for (size_t i = 0; i < blank_row.size(); ++i) blank_row[i] = s.file_buf[size_t(s.rom_addr_start + 0x40) + i];
    program.erase(program.find("S9"));
    open_program(program + s19_file(s.rom_addr_start + 0x40, blank_row));
    if (HasFatalFailure()) return;
    const std::vector<std::string> before = download(frm->btnMakeMC);
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(boxes.shown.back().kind, msg::Kind::Info) << before.back();
    const uint16_t end = sent_program_end();
    open_limit_window();
    if (HasFatalFailure()) return;
    save_and_open_in_limit_window();
    if (HasFatalFailure()) return;
    EXPECT_EQ(download(limit_button("DownLoad")), before) << "after the open";
    EXPECT_EQ(sent_program_end(), end);
    EXPECT_EQ(programmer->rom[size_t(s.rom_addr_start)], 0x12);
    close_limit_window();
}

class CountLimitProgram : public CountLimitWindow {};

// On every chip: a program opened, "生成" and "打开" of the count-limited project
// in the window, and its "下载" does what "下载程序" did before the save, with
// the program written (or the same refusal, on a chip whose fresh options its
// download refuses): a project that opened downloads, or is refused for its
// true cause.
TEST_P(CountLimitProgram, DownloadsAsTheProgramDidBeforeTheSave) {
    start_on_flash();
    if (HasFatalFailure()) return;
    // Options that the chip's dialog accepts (a chip behind the password lock
    // keeps its own).
    if (const auto& c = chip(model).catalogue;
        !c.dialog.empty() && c.dialog != "TfrmEncryption" && !c.dialog_on_selection_only) {
        const std::vector<Model> with_target = target_models();
        if (std::find(with_target.begin(), with_target.end(), model) == with_target.end()) {
            auto run = on_option_dialog([](optdlg::OptionDialog* dialog) {
                settle_clock_and_lvr(dialog);
                QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
            });
            QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
            boxes.clear();
        }
    }
    if (HasFatalFailure()) return;
    auto& s = ws();
    testing_support::write_file(dir + "p.S19", s19_file(s.rom_addr_start, {0x12, 0x34, 0x56, 0x78}));
    dialogs.choose(dir + "p.S19");
    frm->Open1->trigger();
    ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
    const std::vector<std::string> before = download(frm->btnMakeMC);
    ASSERT_FALSE(before.empty());
    const bool written = boxes.shown.back().kind == msg::Kind::Info;
    const std::vector<uint8_t> program(programmer->rom.view().begin() + s.rom_addr_start,
                                       programmer->rom.view().begin() + s.rom_addr_start + 4);
    open_limit_window();
    if (HasFatalFailure()) return;
    save_and_open_in_limit_window();
    if (HasFatalFailure()) return;
    const std::vector<std::string> after = download(limit_button("DownLoad"));
    ASSERT_FALSE(after.empty());
    if (written) {
        // (The check values may differ where the project leaves blank program
        // words out that the image held masked.)
        EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Info) << after.back();
        const std::vector<uint8_t> again(programmer->rom.view().begin() + s.rom_addr_start,
                                         programmer->rom.view().begin() + s.rom_addr_start + 4);
        EXPECT_EQ(again, program);
    } else {
        EXPECT_EQ(after, before);
    }
    close_limit_window();
}

INSTANTIATE_TEST_SUITE_P(Models, CountLimitProgram, ::testing::ValuesIn(testing_support::all_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

// The models whose project carries the special configuration area (the chips
// with an EEPROM page).
INSTANTIATE_TEST_SUITE_P(Models, CountLimitProject, ::testing::ValuesIn(testing_support::models(kEepromPage)),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

} // namespace
