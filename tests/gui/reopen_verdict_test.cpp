// A project saved by the program gets the verdict its state had before the save.
// A program opened at start-up, the state saved as a .WRT project: "下载程序"
// and "配置芯片" judge the options alike before the save and after the project's
// open (the download done with the same bytes, or refused with the same words
// before any frame), and the dialog shows the same choices on both roads.
#include "tests/gui/reopen_fixture.h"

#include "catalogue/catalogue.h"
#include "chip/chip.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace gui_testing;

namespace {

// What one road gives: the download's boxes and whether frames went out, what the
// programmer holds of the program and the options, and the option dialog's view
// and its verdict on the untouched OK.
struct Verdict {
    std::vector<std::string> boxes;
    bool written = false;      // the download ended in the answer box
    bool frames_sent = false;  // any frame reached the programmer
    std::string sent;          // program start, option area and option copy the programmer holds
    std::string image;         // the same of the image
    std::string shown;         // the dialog's visible choices
    std::string ok;            // "" when the untouched OK was taken, else what kept the dialog open
};

std::string hex_of(const uint8_t* p, size_t n) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < n; ++i) out += {digits[p[i] >> 4], digits[p[i] & 15]};
    return out;
}

// The models whose option dialog "配置芯片" opens without a password.
bool has_plain_dialog(Model m) {
    const CatalogueFacts& c = chip(m).catalogue;
    return !c.dialog.empty() && c.dialog != catalogue::kLockClass && !c.dialog_on_selection_only;
}

class ReopenVerdict : public ReopenWindowTest {
protected:
    // The bytes at the program's start, the option area and the option copy of a
    // memory of the image's layout. On QX3088 and QX63P0568 the open of a project
    // derives bit 0 of option byte 6 (and of its copy) from the clock bits of that
    // byte, as their project reader does; that bit is left out.
    std::string layout_bytes(const uint8_t* memory) const {
        const WorkingState& s = ws();
        std::vector<uint8_t> area(memory + (s.config_addr_start & 0xFFFF), memory + (s.config_addr_start & 0xFFFF) + 32);
        std::vector<uint8_t> copy(memory + (s.config_pwaddr_start & 0xFFFF),
                                  memory + (s.config_pwaddr_start & 0xFFFF) + 32);
        if (model == Model::QX3088 || model == Model::QX63P0568) area[6] &= 0xFE, copy[6] &= 0xFE;
        return hex_of(memory + s.rom_addr_start, 4) + " " + hex_of(area.data(), 32) + " " + hex_of(copy.data(), 32);
    }

    // The visible controls of the dialog and what they show.
    static std::string shown_choices(QDialog* dialog) {
        std::string out;
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(dialog) || w->objectName().isEmpty()) continue;
            const std::string name = w->objectName().toStdString();
            if (auto* list = qobject_cast<QComboBox*>(w))
                out += name + "=" + list->currentText().toStdString() + ";";
            else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
                out += name + "=" + (button->isChecked() ? "1" : "0") + ";";
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                out += name + "=" + edit->text().toStdString() + ";";
        }
        return out;
    }

    Verdict verdict() {
        Verdict v;
        const WorkingState& s = ws();
        v.image = layout_bytes(s.file_buf.data());
        v.boxes = download(frm->btnMakeMC);
        v.written = !boxes.shown.empty() && boxes.shown.back().kind == msg::Kind::Info;
        v.frames_sent = !programmer->frames.empty();
        if (v.written) v.sent = layout_bytes(programmer->rom.view().data());
        // The check values of the answer box may differ where the project leaves
        // blank program words out that the image held masked: its kind decides.
        if (v.written) v.boxes.pop_back();
        boxes.clear();
        if (!has_plain_dialog(model)) return v;
        auto run = on_option_dialog([&v](optdlg::OptionDialog* dialog) {
            v.shown = shown_choices(dialog);
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
        EXPECT_TRUE(run->seen);
        v.ok = run->kept_open;
        boxes.clear();
        return v;
    }
};

// Fresh start-up, a program opened, "另存为" .WRT; "下载程序" and "配置芯片";
// "打开" of the project, "下载程序" and "配置芯片" again: the same verdict.
TEST_P(ReopenVerdict, ProjectGetsTheVerdictOfTheStateItSaved) {
    start_with(GetParam());
    if (HasFatalFailure()) return;
    open_small_program();
    if (HasFatalFailure()) return;
    save_project("p");
    if (HasFatalFailure()) return;
    const Verdict fresh = verdict();
    if (HasFatalFailure()) return;
    open_project_file(dir + "p.WRT");
    if (HasFatalFailure()) return;
    const Verdict reopened = verdict();
    if (HasFatalFailure()) return;
    EXPECT_EQ(reopened.boxes, fresh.boxes);
    EXPECT_EQ(reopened.written, fresh.written);
    EXPECT_EQ(reopened.frames_sent, fresh.frames_sent);
    EXPECT_EQ(reopened.sent, fresh.sent) << "what the programmer got";
    EXPECT_EQ(reopened.image, fresh.image) << "the image";
    EXPECT_EQ(reopened.shown, fresh.shown) << "what the option dialog shows";
    EXPECT_EQ(reopened.ok, fresh.ok) << "the option dialog's untouched OK";
    // A refused download sends nothing.
    if (!fresh.written) { EXPECT_FALSE(fresh.frames_sent); }
    if (!reopened.written) { EXPECT_FALSE(reopened.frames_sent); }
}

INSTANTIATE_TEST_SUITE_P(Models, ReopenVerdict, ::testing::ValuesIn(testing_support::all_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

} // namespace
