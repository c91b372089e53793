// "下载程序" writes the memories that the option dialog shows as its programming
// target, from start-up and after chip selection, without the dialog opened in
// between: for every model whose dialog has a target and every target, the
// target is stored through the dialog, the program starts again, and the
// simulated programmer then holds exactly the chosen EEPROM and boot-loader
// images and nothing of the ones not chosen, and the program image it holds
// names the chosen memories in its program-target byte.
#include "tests/gui/main_fixture.h"

#include "dialogs/frame/option_dialog.h"
#include "gui/chip_selection.h"
#include "gui/count_limit_dialog.h"
#include "link/commands.h"
#include "link/hid_link.h"
#include "options/option_dispatch.h"
#include "sim/sim.h"
#include "tests/support/model_groups.h"
#include "tests/support/models.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace gui_testing;
using namespace model_groups;
using testing_support::named;

namespace {

// The memories chosen.
struct Target {
    bool flash, eeprom, boot;
};

std::string text_of(const Target& t) {
    std::string out;
    for (auto [on, name] : {std::pair{t.flash, "FLASH"}, {t.eeprom, "EEPROM"}, {t.boot, "BootLoader"}})
        if (on) out += (out.empty() ? "" : "+") + std::string(name);
    return out.empty() ? "nothing" : out;
}

// A list's items in order: flash only, EEPROM only, flash and EEPROM.
const Target kListTargets[] = {{true, false, false}, {false, true, false}, {true, true, false}};
// The boxes of the boot-loader dialogs: one memory each, or all three.
const Target kBoxTargets[] = {{true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}};

bool has_boxes(Model m) { return named(kTargetInBoxes, m); }

std::vector<Model> target_models() {
    std::vector<Model> out;
    for (Model m : testing_support::all_models())
        if (named(kTargetInFreq, m) || named(kTargetInFreqFirstCharacter, m) || named(kTargetInLock7, m) ||
            named(kTargetInLock0, m) || named(kTargetInPage0, m) || named(kTargetInBoxes, m))
            out.push_back(m);
    return out;
}

constexpr int kFileBytes = 16;
constexpr uint8_t kEepromFirst = 0xA0, kBootFirst = 0xB0;
constexpr size_t kTargetByte = 0xF906;

std::string counting(uint8_t first) {
    std::string out;
    for (int i = 0; i < kFileBytes; ++i) out += static_cast<char>(first + i);
    return out;
}

class DownloadTargets : public SimWindowTest {
protected:
    // Start-up with a fresh settings file that names the model.
    void start_with(Model m) {
        model = m;
        const std::string folder = make_program_dir();
        testing_support::write_file(folder + "Udate_CM.ini",
                                    "[CHIP]\r\nCHIP_NAME=" + std::string(model_name(m)) + "\r\n");
        start(folder);
        ASSERT_EQ(ws().chip_message, model_name(m));
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    }

    // The program started again on the same folder, on the chip it was left on.
    void restart_on_model() {
        restart();
        ASSERT_EQ(ws().chip_message, model_name(model));
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    }

    // Sets the dialog's target as a user does: the list's item, or the three boxes
    // with a boot-loader area of 2k (a 0k area takes no boot loader).
    static void choose(QDialog* dialog, const Target& t) {
        if (auto* list = dialog->findChild<QComboBox*>("MTP_MODE"); list && list->isVisible()) {
            list->setCurrentIndex(t.flash && t.eeprom ? 2 : t.eeprom ? 1 : 0);
            return;
        }
        const std::pair<const char*, bool> wanted[] = {
            {"MTP_MODE_Flash", t.flash}, {"MTP_MODE_EEPROM", t.eeprom}, {"MTP_MODE_Boot", t.boot}, {"BLSIZE_1", true}};
        for (const auto& [name, on] : wanted) {
            auto* button = dialog->findChild<QAbstractButton*>(name);
            ASSERT_NE(button, nullptr) << name;
            if (button->isChecked() != on) QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
            ASSERT_EQ(button->isChecked(), on) << name;
        }
    }

    // Choices that every dialog's clock and LVR checks accept: the internal RC
    // oscillator, the slowest CPU clock and the highest reset voltage.
    static void settle_clock_and_lvr(QDialog* dialog) {
        auto number_after = [](const QString& text, const QString& mark) {
            const int at = text.lastIndexOf(mark);
            if (at < 0) return -1.0;
            int end = at + int(mark.size());
            while (end < text.size() && (text[end].isDigit() || text[end] == QLatin1Char('.'))) ++end;
            return text.mid(at + mark.size(), end - at - mark.size()).toDouble();
        };
        auto pick_highest = [](QComboBox* list, auto value) {
            if (!list) return;
            int best = -1;
            double top = -1;
            for (int i = 0; i < list->count(); ++i)
                if (const double v = value(list->itemText(i)); v > top) top = v, best = i;
            if (best >= 0) list->setCurrentIndex(best);
        };
        if (auto* osc = dialog->findChild<QComboBox*>("OSCM"); osc && osc->count() > 0) osc->setCurrentIndex(0);
        pick_highest(dialog->findChild<QComboBox*>("FCPUS"),
                     [&](const QString& text) { return number_after(text, QStringLiteral("/")); });
        pick_highest(dialog->findChild<QComboBox*>("VLVRS"), [](const QString& text) {
            const int v = text.indexOf(QLatin1Char('V'));
            int start = v;
            while (start > 0 && (text[start - 1].isDigit() || text[start - 1] == QLatin1Char('.'))) --start;
            return v > 0 ? text.mid(start, v - start).toDouble() : -1.0;
        });
    }

    // Runs act on the option dialog that comes up next; a dialog that act leaves
    // open is cancelled, and the last box (what kept it open) is given back.
    struct DialogRun {
        bool seen = false;
        std::string kept_open;
    };
    std::shared_ptr<DialogRun> on_option_dialog(std::function<void(optdlg::OptionDialog*)> act) {
        auto run = std::make_shared<DialogRun>();
        auto attempt = std::make_shared<std::function<void(int)>>();
        *attempt = [this, run, act, weak = std::weak_ptr(attempt)](int tries) {
            auto* dialog = qobject_cast<optdlg::OptionDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) {
                if (auto again = weak.lock(); again && tries > 0)
                    QTimer::singleShot(5, [again, tries] { (*again)(tries - 1); });
                return;
            }
            run->seen = true;
            act(dialog);
            if (dialog->isVisible()) {
                run->kept_open = boxes.shown.empty() ? "kept open" : boxes.texts().back();
                QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
            }
        };
        watch_ = attempt;
        QTimer::singleShot(5, [attempt] { (*attempt)(400); });
        return run;
    }

    // "配置芯片" and "确定" with options its checks accept (a clock and LVR, each
    // lower reset voltage in turn where the clock allows only those), so that
    // nothing but the target decides a download.
    void accept_options() {
        auto run = on_option_dialog([](optdlg::OptionDialog* dialog) {
            settle_clock_and_lvr(dialog);
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
            auto* lvr = dialog->findChild<QComboBox*>("VLVRS");
            for (int i = 0; lvr && dialog->isVisible() && i < lvr->count(); ++i) {
                lvr->setCurrentIndex(i);
                QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
            }
        });
        QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
        ASSERT_EQ(run->kept_open, "");
        boxes.clear();
    }

    // "打开" of a four-byte program at the ROM's start (p.S19); no box comes.
    void open_small_program() {
        testing_support::write_file(dir + "p.S19", s19_file(ws().rom_addr_start, {0x12, 0x34, 0x56, 0x78}));
        dialogs.choose(dir + "p.S19");
        frm->Open1->trigger();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
    }

    // That program opened and saved as the project p.WRT; saved gets its text.
    void save_program_project(std::string& saved) {
        open_small_program();
        if (HasFatalFailure()) return;
        save_project("p");
        if (HasFatalFailure()) return;
        saved = testing_support::read_file(dir + "p.WRT");
    }

    // "下载程序" is refused before any frame, saying where to choose the memories.
    void expect_download_refused_for_no_target() {
        match_firmware();
        if (HasFatalFailure()) return;
        programmer->frames.clear();
        boxes.clear();
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.texts().back(), "下载失败！烧写模式未选择任何存储器，请在配置芯片中选择烧写模式！");
        EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames";
        boxes.clear();
    }

    // "配置芯片", the target chosen, "确定"; a refused OK is a failure.
    void store_through_dialog(const Target& t) {
        auto run = on_option_dialog([t](optdlg::OptionDialog* dialog) {
            settle_clock_and_lvr(dialog);
            choose(dialog, t);
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
        ASSERT_TRUE(run->seen);
        ASSERT_EQ(run->kept_open, "");
        ASSERT_TRUE(frm->isEnabled());
        boxes.clear();
    }

    // "选择芯片", the model's node, "确定"; its option dialog confirmed (with a clock
    // and LVR its checks accept, its target as shown) or cancelled.
    void select_chip(Model m, bool confirm) {
        QTest::mouseClick(frm->btnDevSel, Qt::LeftButton);
        ASSERT_NE(frmDevSel, nullptr);
        const int node = node_of(model_name(m));
        ASSERT_GE(node, 0);
        click_node(node);
        auto run = on_option_dialog([confirm](optdlg::OptionDialog* dialog) {
            if (confirm) settle_clock_and_lvr(dialog);
            QTest::mouseClick(confirm ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
        });
        QTest::mouseClick(frmDevSel->BitBtn1, Qt::LeftButton);
        ASSERT_TRUE(run->seen);
        ASSERT_EQ(run->kept_open, "");
        ASSERT_EQ(ws().chip_message, model_name(m));
        ASSERT_TRUE(frm->isEnabled());
        model = m;
        boxes.clear();
    }

    void open_eeprom_file() {
        testing_support::write_file(dir + "e.BIN", counting(kEepromFirst));
        dialogs.choose(dir + "e.BIN");
        frm->Open_EEPROM->trigger();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
    }

    // An EEPROM file, a boot-loader file on the chips that take one, and a program.
    void open_files() {
        auto& s = ws();
        open_eeprom_file();
        if (has_boxes(model)) {
            testing_support::write_file(dir + "b.BIN", counting(kBootFirst));
            dialogs.choose(dir + "b.BIN");
            QTest::mouseClick(frm->ToolButton7, Qt::LeftButton);
        }
        open_small_program();
        if (HasFatalFailure()) return;
        ASSERT_EQ(s.file_buf[size_t(s.rom_addr_start)], 0x12);
    }

    // What "配置芯片" shows as the programming target (the list's item or the three
    // boxes); nullopt for a chip whose dialog shows none. The dialog is cancelled.
    std::optional<Target> shown_target() {
        std::optional<Target> shown;
        auto run = on_option_dialog([&shown](optdlg::OptionDialog* dialog) {
            if (auto* list = dialog->findChild<QComboBox*>("MTP_MODE"); list && list->isVisible()) {
                const int item = list->currentIndex();
                shown = item < 0 ? Target{false, false, false} : Target{item != 1, item != 0, false};
            } else if (auto* flash = dialog->findChild<QAbstractButton*>("MTP_MODE_Flash")) {
                auto ticked = [dialog](const char* name) {
                    auto* box = dialog->findChild<QAbstractButton*>(name);
                    return box && box->isChecked();
                };
                shown = Target{flash->isChecked(), ticked("MTP_MODE_EEPROM"), ticked("MTP_MODE_Boot")};
            }
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        });
        QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
        EXPECT_TRUE(run->seen || !shown) << model_name(model);
        boxes.clear();
        return shown;
    }

    // "下载程序" ends in the answer box; the programmer holds the chosen EEPROM and
    // boot-loader images and nothing of the others.
    void expect_download_writes(const Target& t) {
        const std::string what = std::string(model_name(model)) + " " + text_of(t);
        match_firmware();
        if (HasFatalFailure()) return;
        programmer->clear_memory();
        boxes.clear();
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
        ASSERT_EQ(boxes.shown.size(), 2u) << what << ": " << boxes.texts().back();
        EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Info) << what << ": " << boxes.texts().back();
        // The program image goes in every download; its program-target byte (the
        // special configuration area at 0xF900, +6) tells the programmer which
        // memories to write: bit 0 flash, bit 1 EEPROM, bit 2 boot loader.
        const uint8_t sent = programmer->rom[kTargetByte];
        EXPECT_EQ((sent & 0x01) != 0, t.flash) << what << ", program-target byte " << int(sent);
        EXPECT_EQ((sent & 0x02) != 0, t.eeprom) << what << ", program-target byte " << int(sent);
        if (has_boxes(model)) { EXPECT_EQ((sent & 0x04) != 0, t.boot) << what << ", program-target byte " << int(sent); }
        EXPECT_EQ(programmer->frames_with(cmd::EepromRow).empty(), !t.eeprom) << what;
        EXPECT_EQ(programmer->frames_with(cmd::BootRow).empty(), !t.boot) << what;
        for (int i = 0; i < kFileBytes; ++i) {
            ASSERT_EQ(programmer->eeprom[size_t(i)], t.eeprom ? uint8_t(kEepromFirst + i) : 0xFF) << what << " EEPROM " << i;
            ASSERT_EQ(programmer->boot[size_t(i)], t.boot ? uint8_t(kBootFirst + i) : 0xFF) << what << " boot loader " << i;
        }
    }

    Model model = Model::VZ62P53;

private:
    std::shared_ptr<std::function<void(int)>> watch_;  // the watch for the next dialog, kept while it waits
};

// A project's text with the byte at address set: the S1 record of 32 bytes that
// holds it is changed (its check sum with it), or added before the end record
// when the project left that row out as blank.
std::string with_project_byte(const std::string& text, int address, uint8_t value) {
    auto hex = [](unsigned v, int digits) {
        std::ostringstream o;
        o << std::uppercase << std::hex;
        o.width(digits);
        o.fill('0');
        o << v;
        return o.str();
    };
    auto record = [&](int at, std::vector<uint8_t> data) {
        unsigned sum = 0x23 + unsigned((at >> 8) & 0xFF) + unsigned(at & 0xFF);
        std::string line = "S123" + hex(unsigned(at), 4);
        for (uint8_t b : data) {
            line += hex(b, 2);
            sum += b;
        }
        return line + hex(0xFF - (sum & 0xFF), 2);
    };
    const int row = address & ~0x1F;
    std::istringstream in(text);
    std::string out, line;
    bool placed = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("S123", 0) == 0 && std::stoi(line.substr(4, 4), nullptr, 16) == row) {
            std::vector<uint8_t> data;
            for (int i = 0; i < 32; ++i) data.push_back(uint8_t(std::stoi(line.substr(8 + 2 * size_t(i), 2), nullptr, 16)));
            data[size_t(address - row)] = value;
            line = record(row, data);
            placed = true;
        } else if (line.rfind("S9", 0) == 0 && !placed) {
            std::vector<uint8_t> data(32, 0xFF);
            data[size_t(address - row)] = value;
            out += record(row, data) + "\r\n";
            placed = true;
        }
        out += line + "\r\n";
    }
    return out;
}

// The flash models whose option dialog keeps no target but whose projects carry one.
std::vector<Model> project_target_models() {
    std::vector<Model> out = target_models();
    for (Model m : testing_support::models(kFlash))
        if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
    return out;
}

class ProjectTargetBytes : public DownloadTargets, public ::testing::WithParamInterface<Model> {};

// A project whose program-target byte was changed outside the program: after the
// open, "下载程序" sends the byte of the memories that "配置芯片" shows (or, on a
// chip whose dialog keeps no target, the flash alone), and a download that would
// write no memory is refused before any frame, never reported done.
TEST_P(ProjectTargetBytes, DownloadSendsTheTargetsTheWindowShows) {
    start_with(GetParam());
    if (HasFatalFailure()) return;
    const bool boxed = has_boxes(model);
    const std::vector<Model> with_dialog_target = target_models();
    if (std::find(with_dialog_target.begin(), with_dialog_target.end(), model) != with_dialog_target.end()) {
        store_through_dialog({true, false, false});
        if (HasFatalFailure()) return;
    } else {
        accept_options();
        if (HasFatalFailure()) return;
    }
    std::string saved;
    save_program_project(saved);
    if (HasFatalFailure()) return;
    for (const uint8_t byte : {0x00, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF}) {
        const std::string what = std::string(model_name(model)) + ", project byte " + std::to_string(byte);
        SCOPED_TRACE(what);
        testing_support::write_file(dir + "q.WRT", with_project_byte(saved, int(kTargetByte), byte));
        open_project(dir + "q.WRT");
        if (HasFatalFailure()) return;
        ASSERT_EQ(ws().chip_message, model_name(model));
        // The EEPROM and boot-loader files, which a download of those memories needs.
        if (frm->Open_EEPROM->isVisible()) open_eeprom_file();
        if (boxed) {
            testing_support::write_file(dir + "b.BIN", counting(kBootFirst));
            dialogs.choose(dir + "b.BIN");
            QTest::mouseClick(frm->ToolButton7, Qt::LeftButton);
        }
        if (HasFatalFailure()) return;
        boxes.clear();
        const std::optional<Target> shown = shown_target();
        const Target expected = shown ? *shown : Target{true, false, false};
        match_firmware();
        if (HasFatalFailure()) return;
        programmer->clear_memory();
        programmer->frames.clear();
        boxes.clear();
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
        ASSERT_FALSE(boxes.shown.empty());
        if (!expected.flash && !expected.eeprom && !expected.boot) {
            EXPECT_EQ(boxes.texts().back(), "下载失败！烧写模式未选择任何存储器，请在配置芯片中选择烧写模式！");
            EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames";
            continue;
        }
        ASSERT_EQ(boxes.shown.back().kind, msg::Kind::Info) << boxes.texts().back();
        const uint8_t sent = programmer->rom[kTargetByte];
        EXPECT_EQ((sent & 0x01) != 0, expected.flash) << "sent " << int(sent) << ", shown " << text_of(expected);
        EXPECT_EQ((sent & 0x02) != 0, expected.eeprom) << "sent " << int(sent) << ", shown " << text_of(expected);
        if (boxed) { EXPECT_EQ((sent & 0x04) != 0, expected.boot) << "sent " << int(sent) << ", shown " << text_of(expected); }
        if (frm->Open_EEPROM->isVisible()) { EXPECT_EQ(programmer->frames_with(cmd::EepromRow).empty(), !expected.eeprom); }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, ProjectTargetBytes, ::testing::ValuesIn(project_target_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

// The models whose dialog keeps its target in a list "烧写模式选择：".
std::vector<Model> list_models() {
    std::vector<Model> out;
    for (Model m : target_models())
        if (!has_boxes(m)) out.push_back(m);
    return out;
}

class ProjectNamingNoMemory : public DownloadTargets, public ::testing::WithParamInterface<Model> {};

// A project whose program-target byte names neither memory of the list (bits
// 1..0 = 00) opens with no target chosen, after a fresh start and after a project
// with another target alike: the list shows no item and "下载程序" is refused
// before any frame until a target is chosen; once chosen, the download writes it.
TEST_P(ProjectNamingNoMemory, OpensWithNoTargetChosen) {
    start_with(GetParam());
    if (HasFatalFailure()) return;
    store_through_dialog({true, false, false});
    if (HasFatalFailure()) return;
    std::string saved;
    save_program_project(saved);
    if (HasFatalFailure()) return;
    testing_support::write_file(dir + "other.WRT", with_project_byte(saved, int(kTargetByte), 0xFE));
    for (const uint8_t byte : {0xFC, 0xF8, 0x00}) {
        testing_support::write_file(dir + "q.WRT", with_project_byte(saved, int(kTargetByte), byte));
        for (const bool after_other : {false, true}) {
            SCOPED_TRACE(std::string(model_name(model)) + ", project byte " + std::to_string(byte) +
                         (after_other ? " after a project of the EEPROM" : " after a fresh start"));
            if (after_other) {
                open_project(dir + "other.WRT");
            } else {
                restart_on_model();
            }
            if (HasFatalFailure()) return;
            open_project(dir + "q.WRT");
            if (HasFatalFailure()) return;
            const std::optional<Target> shown = shown_target();
            ASSERT_TRUE(shown.has_value());
            EXPECT_EQ(text_of(*shown), "nothing");
            expect_download_refused_for_no_target();
            if (HasFatalFailure()) return;
            if (byte == 0xFC && !after_other) {
                // "确定" with the list left as it opened chooses no memory either.
                accept_options();
                if (HasFatalFailure()) return;
                const std::optional<Target> kept = shown_target();
                ASSERT_TRUE(kept.has_value());
                EXPECT_EQ(text_of(*kept), "nothing");
                expect_download_refused_for_no_target();
                if (HasFatalFailure()) return;
            }
        }
    }
    open_eeprom_file();
    if (HasFatalFailure()) return;
    store_through_dialog({false, true, false});
    if (HasFatalFailure()) return;
    expect_download_writes({false, true, false});
}

INSTANTIATE_TEST_SUITE_P(Models, ProjectNamingNoMemory, ::testing::ValuesIn(list_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

// The flash models whose option dialog offers no target: the chip table's rows
// that carry a program-target byte, less the models of the target lists above.
std::vector<Model> models_without_target_control() {
    std::vector<Model> out;
    const std::vector<Model> with_dialog_target = target_models();
    for (Model m : testing_support::models(kFlash))
        if (std::find(with_dialog_target.begin(), with_dialog_target.end(), m) == with_dialog_target.end())
            out.push_back(m);
    return out;
}

// A chip whose dialog offers no target writes its flash, whatever a project's
// byte says, and no project tells about an EEPROM it does not have: its own
// project reopens with the bytes it was saved with, and one whose byte leaves the
// flash out still downloads the flash, without a refusal.
TEST_F(DownloadTargets, ChipWithoutTargetControlWritesItsFlashWhateverTheProject) {
    const std::vector<Model> models = models_without_target_control();
    ASSERT_FALSE(models.empty()) << in_list("kFlash");
    const char* const kEepromNotice =
        "提示：WRT文件中用户启用了eeprom下载功能，请检查eeprom数据checksum是否正确！若不正确，请手动加载eeprom数据！";
    for (const Model m : models) {
        start_with(m);
        if (HasFatalFailure()) return;
        accept_options();
        if (HasFatalFailure()) return;
        auto& s = ws();
        std::string saved;
        save_program_project(saved);
        if (HasFatalFailure()) return;
        const Image before = s.file_buf;
        for (const int byte : {-1, 0xFC, 0xFE, 0xF8, 0x00}) {
            SCOPED_TRACE(std::string(model_name(m)) + (byte < 0 ? ", its own project" : ", project byte " + std::to_string(byte)));
            const std::string name = byte < 0 ? "p.WRT" : "q.WRT";
            if (byte >= 0) testing_support::write_file(dir + name, with_project_byte(saved, int(kTargetByte), uint8_t(byte)));
            boxes.clear();
            dialogs.choose(dir + name);
            frm->Open1->trigger();
            EXPECT_FALSE(boxes.saw(kEepromNotice));
            for (const auto& box : boxes.shown) ASSERT_NE(box.kind, msg::Kind::Error) << box.text;
            if (byte < 0) {
                EXPECT_EQ(int(s.file_buf[kTargetByte]), int(before[kTargetByte]));
                // The image as saved, but the program end (special area +0, +1): a
                // project without that area opens with the end of its last record.
                for (size_t a = 0; a < before.size(); ++a)
                    if (a != kTargetByte - 6 && a != kTargetByte - 5 && s.file_buf[a] != before[a])
                        ADD_FAILURE() << "at 0x" << std::hex << a << ": 0x" << int(s.file_buf[a]) << ", saved 0x" << int(before[a]);
            }
            match_firmware();
            if (HasFatalFailure()) return;
            programmer->clear_memory();
            boxes.clear();
            QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
            ASSERT_FALSE(boxes.shown.empty());
            ASSERT_EQ(boxes.shown.back().kind, msg::Kind::Info) << boxes.texts().back();
            const uint8_t sent = programmer->rom[kTargetByte];
            EXPECT_EQ(sent & 0x03, 0x01) << "sent " << int(sent);
            EXPECT_EQ(programmer->rom[size_t(s.rom_addr_start)], 0x12);
        }
    }
}

// The same for a count-limited project (.ENWRT), opened and sent from "烧录器次数限制":
// one chip whose open takes the project's byte and one whose open does not.
TEST_F(DownloadTargets, EncryptedProjectSendsTheTargetsTheWindowShows) {
    for (const Model m : {Model::QX63F0698, Model::QX63F0573}) {
        start_with(m);
        if (HasFatalFailure()) return;
        store_through_dialog({true, false, false});
        if (HasFatalFailure()) return;
        open_files();
        if (HasFatalFailure()) return;
        for (const uint8_t byte : {0xF8, 0xFA, 0xFC, 0xFE}) {
            SCOPED_TRACE(std::string(model_name(m)) + ", project byte " + std::to_string(byte));
            // A project made elsewhere: its program-target byte names other memories.
            ws().file_buf[kTargetByte] = byte;
            frm->Num_Limit->trigger();
            ASSERT_NE(Frmencrypt, nullptr);
            TFrmencrypt::chooseSaveFile = [this](QWidget*, const QString&) { return QString::fromStdString(dir + "job"); };
            TFrmencrypt::chooseOpenFile = [this](QWidget*, const QString&) {
                return QString::fromStdString(dir + "job.ENWRT");
            };
            QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("Save_EmFile"), Qt::LeftButton);
            QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("Open_EmFile"), Qt::LeftButton);
            for (const auto& box : boxes.shown) ASSERT_NE(box.kind, msg::Kind::Error) << box.text;
            match_firmware();
            if (HasFatalFailure()) return;
            programmer->clear_memory();
            programmer->frames.clear();
            boxes.clear();
            QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("DownLoad"), Qt::LeftButton);
            ASSERT_FALSE(boxes.shown.empty());
            // A byte that names neither memory leaves the list with no item.
            const bool names_memory = (byte & 0x03) != 0;
            if (names_memory) {
                ASSERT_EQ(boxes.shown.back().kind, msg::Kind::Info) << boxes.texts().back();
            } else {
                EXPECT_EQ(boxes.texts().back(), "下载失败！烧写模式未选择任何存储器，请在配置芯片中选择烧写模式！");
                EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames";
            }
            const uint8_t sent = programmer->rom[kTargetByte];
            QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
            boxes.clear();
            const std::optional<Target> shown = shown_target();
            ASSERT_TRUE(shown.has_value());
            if (!names_memory) {
                EXPECT_EQ(text_of(*shown), "nothing");
                continue;
            }
            EXPECT_EQ((sent & 0x01) != 0, shown->flash) << "sent " << int(sent) << ", shown " << text_of(*shown);
            EXPECT_EQ((sent & 0x02) != 0, shown->eeprom) << "sent " << int(sent) << ", shown " << text_of(*shown);
        }
    }
}

class EveryTarget : public DownloadTargets, public ::testing::WithParamInterface<Model> {};

TEST_P(EveryTarget, StoredTargetIsWhatTheDownloadWritesAfterARestart) {
    start_with(GetParam());
    if (HasFatalFailure()) return;
    std::vector<Target> targets(std::begin(kListTargets), std::end(kListTargets));
    if (has_boxes(model)) targets.assign(std::begin(kBoxTargets), std::end(kBoxTargets));
    for (const Target& t : targets) {
        SCOPED_TRACE(text_of(t));
        store_through_dialog(t);
        if (HasFatalFailure()) return;
        restart_on_model();
        if (HasFatalFailure()) return;
        open_files();
        if (HasFatalFailure()) return;
        expect_download_writes(t);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Models, EveryTarget, ::testing::ValuesIn(target_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

// EEPROM alone stored, and no program opened after the restart: the download
// sends the EEPROM file and is not refused for a program that is not there.
TEST_F(DownloadTargets, EepromAloneWithNoProgramOpenIsSent) {
    start_with(Model::QX63F0678);
    if (HasFatalFailure()) return;
    store_through_dialog({false, true, false});
    if (HasFatalFailure()) return;
    restart_on_model();
    if (HasFatalFailure()) return;
    open_eeprom_file();
    if (HasFatalFailure()) return;
    expect_download_writes({false, true, false});
}

// Chip selection gives the chosen chip's stored target, also when its option
// dialog is then cancelled: not the target of the chip chosen before.
TEST_F(DownloadTargets, ChipSelectionGivesTheChosenChipsStoredTarget) {
    start_with(Model::QX63F0678);
    if (HasFatalFailure()) return;
    store_through_dialog({false, true, false});
    if (HasFatalFailure()) return;
    // Another chip, its dialog confirmed at flash alone; then back, the dialog cancelled.
    select_chip(Model::QX63F0573, true);
    if (HasFatalFailure()) return;
    select_chip(Model::QX63F0678, false);
    if (HasFatalFailure()) return;
    open_files();
    if (HasFatalFailure()) return;
    expect_download_writes({false, true, false});
}

// From a chip whose stored target is the EEPROM alone to QX1192, which keeps no
// target in its dialog: an S-record program opened, "下载程序" writes the flash,
// not the target of the chip chosen before.
TEST_F(DownloadTargets, ChipSelectionToAChipWithoutADialogTargetWritesTheFlash) {
    start_with(Model::QX63F0678);
    if (HasFatalFailure()) return;
    store_through_dialog({false, true, false});
    if (HasFatalFailure()) return;
    // QX1192's first-use options are refused; its dialog is confirmed at the
    // slowest clock and a reset voltage of 2.0V, which every LDO output takes.
    QTest::mouseClick(frm->btnDevSel, Qt::LeftButton);
    ASSERT_NE(frmDevSel, nullptr);
    click_node(node_of("QX1192"));
    auto run = on_option_dialog([](optdlg::OptionDialog* dialog) {
        settle_clock_and_lvr(dialog);
        if (auto* lvr = dialog->findChild<QComboBox*>("VLVRS")) lvr->setCurrentIndex(1);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(frmDevSel->BitBtn1, Qt::LeftButton);
    ASSERT_TRUE(run->seen);
    ASSERT_EQ(run->kept_open, "");
    ASSERT_EQ(ws().chip_message, "QX1192");
    ASSERT_TRUE(ws().options_refused.empty()) << ws().options_refused;
    model = Model::QX1192;
    boxes.clear();
    open_small_program();
    if (HasFatalFailure()) return;
    match_firmware();
    if (HasFatalFailure()) return;
    programmer->clear_memory();
    QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 2u) << boxes.texts().back();
    EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Info) << boxes.texts().back();
    EXPECT_EQ(programmer->rom[kTargetByte] & 0x03, 0x01) << int(programmer->rom[kTargetByte]);
    EXPECT_EQ(programmer->rom[size_t(ws().rom_addr_start)], 0x12);
    EXPECT_EQ(programmer->rom[size_t(ws().rom_addr_start) + 3], 0x78);
}

// QX1192 keeps no target in its dialog, yet its image has a program-target byte:
// the fresh image holds the byte its one target gives (flash alone, FD), right
// after start-up and after chip selection, before any file is opened.
TEST_F(DownloadTargets, FreshImageOfQX1192HoldsTheTargetByteOfTheFlash) {
    start_with(Model::QX1192);
    if (HasFatalFailure()) return;
    EXPECT_EQ(ws().file_buf[kTargetByte], 0xFD);
    EXPECT_EQ(uint8_t(frm->HexEditor1->data().at(qsizetype(kTargetByte))), 0xFD);
    select_chip(Model::QX63F0678, false);
    if (HasFatalFailure()) return;
    select_chip(Model::QX1192, false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(ws().file_buf[kTargetByte], 0xFD);
    EXPECT_EQ(uint8_t(frm->HexEditor1->data().at(qsizetype(kTargetByte))), 0xFD);
}

// QX63F0573's dialog refuses the options it shows at first use: the fresh image
// then holds the option bytes that the encoders build from the stored slots, in
// the option area and the option copy, after start-up and after chip selection.
TEST_F(DownloadTargets, FreshImageOfARefusingDialogHoldsTheEncodersOptions) {
    auto expect_encoders_options = [] {
        const WorkingState& s = ws();
        EXPECT_FALSE(s.options_refused.empty());
        const Image fresh = s.file_buf;
        encode_options();
        for (int32_t base : {s.config_addr_start, s.config_pwaddr_start})
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ(fresh[size_t(base + i)], s.file_buf[size_t(base + i)]) << "option byte at " << base + i;
    };
    start_with(Model::QX63F0573);
    if (HasFatalFailure()) return;
    expect_encoders_options();
    select_chip(Model::QX63F0678, false);
    if (HasFatalFailure()) return;
    select_chip(Model::QX63F0573, false);
    if (HasFatalFailure()) return;
    expect_encoders_options();
}

// What a chip's parameter file may hold instead of its pages.
enum class Spoilt { Empty, RandomBytes, OnlyEndRecord, Missing, Folder, NamedPipe, BadChecksum };
enum class Road { StartUp, ChipSelection };
struct ParameterCase {
    const char* name;
    Spoilt how;
    Road road;
};

void spoil(const std::string& path, Spoilt how) {
    std::string text = testing_support::read_file(path);
    std::filesystem::remove(path);
    switch (how) {
    case Spoilt::Empty: testing_support::write_file(path, ""); break;
    case Spoilt::RandomBytes: {
        std::string bytes;
        uint32_t x = 12345;
        for (int i = 0; i < 300; ++i) bytes += char((x = x * 1103515245u + 12345u) >> 24);
        bytes[0] = '\x8F';  // no record start
        testing_support::write_file(path, bytes);
        break;
    }
    case Spoilt::OnlyEndRecord: testing_support::write_file(path, "S9030000FC\r\n"); break;
    case Spoilt::Missing: break;
    case Spoilt::Folder: std::filesystem::create_directory(path); break;
    case Spoilt::NamedPipe: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
    case Spoilt::BadChecksum: {
        // The last digit of the first S1 record's check sum changed.
        const size_t at = text.find("\nS1");
        ASSERT_NE(at, std::string::npos);
        const size_t end = text.find_first_of("\r\n", at + 1);
        char& digit = text[end - 1];
        digit = digit == '0' ? '1' : '0';
        testing_support::write_file(path, text);
        break;
    }
    }
}

class UnreadParameterFile : public DownloadTargets, public ::testing::WithParamInterface<ParameterCase> {
protected:
    // "下载程序" is refused before any frame, naming the parameter file.
    void expect_download_refused(const std::string& file) {
        programmer->frames.clear();
        boxes.clear();
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
        EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"请确认电源，USB线已经连接好!",
                                                           "下载失败！芯片参数文件未能读取：\n" + file +
                                                               "\n请检查该文件后重新选择芯片！"}));
        EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames";
        EXPECT_TRUE(frm->isEnabled());
        EXPECT_TRUE(frm->btnMakeMC->isEnabled());
    }
    // One error box, naming the file.
    void expect_reported(const std::string& file) {
        ASSERT_EQ(boxes.shown.size(), 1u) << (boxes.shown.empty() ? "no box" : boxes.texts().back());
        EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
        EXPECT_NE(boxes.shown[0].text.find(file), std::string::npos) << boxes.shown[0].text;
    }
};

// Start-up: the file is reported, and the download refused. Chip selection: the
// file is reported, no option dialog comes, and "取消" leaves the chip, settings,
// image and targets chosen before, whose download goes on to work.
TEST_P(UnreadParameterFile, IsReportedAndNoBlankPageIsSent) {
    const ParameterCase c = GetParam();
    if (c.road == Road::StartUp) {
        const std::string folder = make_program_dir();
        testing_support::write_file(folder + "Udate_CM.ini", "[CHIP]\r\nCHIP_NAME=QX63F0678\r\n");
        const std::string file = folder + "info/QX63F0678_20.S19";
        spoil(file, c.how);
        if (HasFatalFailure()) return;
        start(folder);
        ASSERT_EQ(ws().chip_message, "QX63F0678");
        expect_reported(file);
        expect_download_refused(file);
        return;
    }
    start_with(Model::QX63F0678);
    if (HasFatalFailure()) return;
    store_through_dialog({false, true, false});
    if (HasFatalFailure()) return;
    open_files();
    if (HasFatalFailure()) return;
    const std::string file = dir + "info/QX1192_20.S19";
    spoil(file, c.how);
    if (HasFatalFailure()) return;
    const WorkingState before = ws();
    const std::string settings = testing_support::read_file(dir + "Udate_CM.ini");

    QTest::mouseClick(frm->btnDevSel, Qt::LeftButton);
    ASSERT_NE(frmDevSel, nullptr);
    click_node(node_of("QX1192"));
    // An option dialog that comes up is cancelled; none should come.
    bool dialog_came = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&dialog_came] {
        auto* dialog = qobject_cast<optdlg::OptionDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        dialog_came = true;
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    });
    watch.start(5);
    QTest::mouseClick(frmDevSel->BitBtn1, Qt::LeftButton);
    watch.stop();
    EXPECT_FALSE(dialog_came);
    expect_reported(file);
    EXPECT_TRUE(frmDevSel->isVisible());
    boxes.clear();
    QTest::mouseClick(frmDevSel->BitBtn2, Qt::LeftButton);
    const WorkingState& s = ws();
    EXPECT_EQ(s.chip_message, "QX63F0678");
    EXPECT_EQ(s.pin_message, before.pin_message);
    EXPECT_EQ(s.freq_message, before.freq_message);
    EXPECT_TRUE(s.file_buf == before.file_buf);
    EXPECT_TRUE(s.file_eeprom_buf == before.file_eeprom_buf);
    EXPECT_EQ(s.targets, before.targets);
    EXPECT_EQ(s.rom_addr_start, before.rom_addr_start);
    EXPECT_EQ(s.rom_addr_end, before.rom_addr_end);
    EXPECT_EQ(testing_support::read_file(dir + "Udate_CM.ini"), settings);
    EXPECT_EQ(uint8_t(frm->HexEditor1->data().at(qsizetype(s.rom_addr_start))), 0x12);
    EXPECT_TRUE(frm->isEnabled());
    expect_download_writes({false, true, false});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnreadParameterFile,
    ::testing::Values(ParameterCase{"EmptyAtStartUp", Spoilt::Empty, Road::StartUp},
                      ParameterCase{"RandomBytesAtStartUp", Spoilt::RandomBytes, Road::StartUp},
                      ParameterCase{"OnlyEndRecordAtStartUp", Spoilt::OnlyEndRecord, Road::StartUp},
                      ParameterCase{"MissingAtStartUp", Spoilt::Missing, Road::StartUp},
                      ParameterCase{"FolderAtStartUp", Spoilt::Folder, Road::StartUp},
                      ParameterCase{"NamedPipeAtStartUp", Spoilt::NamedPipe, Road::StartUp},
                      ParameterCase{"BadChecksumAtStartUp", Spoilt::BadChecksum, Road::StartUp},
                      ParameterCase{"EmptyAtChipSelection", Spoilt::Empty, Road::ChipSelection},
                      ParameterCase{"RandomBytesAtChipSelection", Spoilt::RandomBytes, Road::ChipSelection},
                      ParameterCase{"OnlyEndRecordAtChipSelection", Spoilt::OnlyEndRecord, Road::ChipSelection},
                      ParameterCase{"MissingAtChipSelection", Spoilt::Missing, Road::ChipSelection},
                      ParameterCase{"FolderAtChipSelection", Spoilt::Folder, Road::ChipSelection},
                      ParameterCase{"NamedPipeAtChipSelection", Spoilt::NamedPipe, Road::ChipSelection},
                      ParameterCase{"BadChecksumAtChipSelection", Spoilt::BadChecksum, Road::ChipSelection}),
    [](const ::testing::TestParamInfo<ParameterCase>& info) { return std::string(info.param.name); });

class FirstUseBoxes : public DownloadTargets, public ::testing::WithParamInterface<Model> {};

// At first use (no options stored) the three boxes show no memory ticked: the
// download is refused before any frame, with no progress window, saying where to
// choose the memories, although every file is open; the boxes still show what
// they showed.
TEST_P(FirstUseBoxes, DownloadOfNoMemoryIsRefusedBeforeAnyFrame) {
    start_with(GetParam());
    if (HasFatalFailure()) return;
    open_files();
    if (HasFatalFailure()) return;
    programmer->frames.clear();
    boxes.clear();
    BoxesWatchingTheProgress watching(boxes);
    {
        msg::ScopedBackend guard(&watching);
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
    }
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"请确认电源，USB线已经连接好!",
                                                       "下载失败！烧写模式未选择任何存储器，请在配置芯片中选择烧写模式！"}));
    EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Error);
    EXPECT_EQ(watching.progress_behind, (std::vector<bool>{false, false}));
    EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames";
    EXPECT_FALSE(frmDownload->isVisible());
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnMakeMC->isEnabled());

    std::vector<bool> ticked;
    auto run = on_option_dialog([&ticked](optdlg::OptionDialog* dialog) {
        for (const char* name : {"MTP_MODE_Flash", "MTP_MODE_EEPROM", "MTP_MODE_Boot"})
            if (auto* box = dialog->findChild<QAbstractButton*>(name)) ticked.push_back(box->isChecked());
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    });
    QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
    ASSERT_TRUE(run->seen);
    EXPECT_EQ(ticked, (std::vector<bool>{false, false, false}));
}

INSTANTIATE_TEST_SUITE_P(Models, FirstUseBoxes, ::testing::ValuesIn(testing_support::models(kTargetInBoxes)),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

// ---- the count-limit window ("烧录器次数限制") and what it leaves for a download

constexpr const char* kNoProgramRefusal = "下载失败！尚未打开程序文件，请先打开程序文件或重新配置空间！";
const std::vector<std::string> kRefusedForNoProgram = {"请确认电源，USB线已经连接好!", kNoProgramRefusal};

class CountLimitWindow : public DownloadTargets, public ::testing::WithParamInterface<Model> {
protected:
    void TearDown() override {
        DownloadTargets::TearDown();
        TFrmencrypt::chooseSaveFile = save_file_;
        TFrmencrypt::chooseOpenFile = open_file_;
    }

    // Start-up on the model with flash chosen where its dialog keeps a target.
    void start_on_flash() {
        start_with(GetParam());
        if (HasFatalFailure()) return;
        const std::vector<Model> with_dialog_target = target_models();
        if (std::find(with_dialog_target.begin(), with_dialog_target.end(), model) != with_dialog_target.end())
            store_through_dialog({true, false, false});
    }

    QPushButton* button(const char* name) {
        EXPECT_NE(Frmencrypt, nullptr);
        return Frmencrypt ? Frmencrypt->findChild<QPushButton*>(name) : nullptr;
    }

    // "工具" → "烧录器次数限制", with its file dialogs answering dir + "job".
    void open_window() {
        frm->Num_Limit->trigger();
        ASSERT_NE(Frmencrypt, nullptr);
        TFrmencrypt::chooseSaveFile = [this](QWidget*, const QString&) { return QString::fromStdString(dir + "job"); };
        TFrmencrypt::chooseOpenFile = [this](QWidget*, const QString&) {
            return QString::fromStdString(dir + "job.ENWRT");
        };
    }

    // "生成" and then "打开" of the file just made: no error box.
    void save_and_open() {
        boxes.clear();
        QTest::mouseClick(button("Save_EmFile"), Qt::LeftButton);
        ASSERT_TRUE(std::filesystem::exists(dir + "job.ENWRT"));
        QTest::mouseClick(button("Open_EmFile"), Qt::LeftButton);
        for (const auto& box : boxes.shown) ASSERT_NE(box.kind, msg::Kind::Error) << box.text;
        ASSERT_EQ(ws().chip_message, model_name(model));
    }

    void close_window() {
        QTest::mouseClick(button("btnClose"), Qt::LeftButton);
        ASSERT_TRUE(frm->isEnabled());
        boxes.clear();
    }

    // The boxes of a download started by the button, the simulated programmer
    // emptied before.
    std::vector<std::string> download(QAbstractButton* start) {
        match_firmware();
        programmer->clear_memory();
        programmer->frames.clear();
        boxes.clear();
        QTest::mouseClick(start, Qt::LeftButton);
        return boxes.texts();
    }

    // The program end the programmer holds in the special configuration area.
    uint16_t sent_program_end() const { return uint16_t(programmer->rom[0xF900] | programmer->rom[0xF901] << 8); }

private:
    decltype(TFrmencrypt::chooseSaveFile) save_file_ = TFrmencrypt::chooseSaveFile;
    decltype(TFrmencrypt::chooseOpenFile) open_file_ = TFrmencrypt::chooseOpenFile;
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
// selection, before any frame, instead of writing the blank image.
TEST_P(CountLimitClose, LeavesNoProgramToDownload) {
    start_on_flash();
    if (HasFatalFailure()) return;
    open_small_program();
    if (HasFatalFailure()) return;
    open_window();
    if (HasFatalFailure()) return;
    close_window();
    if (HasFatalFailure()) return;
    EXPECT_EQ(download(frm->btnMakeMC), kRefusedForNoProgram);
    EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames";
    EXPECT_TRUE(frm->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Models, CountLimitClose, ::testing::ValuesIn(special_area_end_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

// The road on QX63F0698: a plain binary program, downloaded; the window
// opened and closed; the panel shows no program and the download is refused.
TEST_F(DownloadTargets, CountLimitCloseAfterABinaryProgramOnQX63F0698) {
    start_with(Model::QX63F0698);
    if (HasFatalFailure()) return;
    testing_support::write_file(dir + "rA.bin", std::string("\x12\x34\x56\x78", 4));
    dialogs.choose(dir + "rA.bin");
    frm->Open1->trigger();
    ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
    match_firmware();
    if (HasFatalFailure()) return;
    boxes.clear();
    QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
    ASSERT_FALSE(boxes.shown.empty());
    ASSERT_EQ(boxes.shown.back().kind, msg::Kind::Info) << boxes.texts().back();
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
        open_window();
        if (HasFatalFailure()) return;
        save_and_open();
        if (HasFatalFailure()) return;
        EXPECT_EQ(download(button("DownLoad")), kRefusedForNoProgram) << "after the open";
        EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames";
        close_window();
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
    open_window();
    if (HasFatalFailure()) return;
    save_and_open();
    if (HasFatalFailure()) return;
    EXPECT_EQ(download(button("DownLoad")), before) << "after the open";
    EXPECT_EQ(sent_program_end(), end);
    EXPECT_EQ(programmer->rom[size_t(s.rom_addr_start)], 0x12);
    close_window();
}

// The models whose project carries the special configuration area (the chips
// with an EEPROM page).
INSTANTIATE_TEST_SUITE_P(Models, CountLimitProject, ::testing::ValuesIn(testing_support::models(kEepromPage)),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

} // namespace
