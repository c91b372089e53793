#pragma once
// TargetsWindowTest: a window started on a model against the simulated programmer,
// the option dialog driven to store a target, projects saved and opened with a
// given program-target byte. The download-target, target-list, parameter-file and
// count-limit tests build on it.
#include "tests/gui/main_fixture.h"

#include "dialogs/frame/option_dialog.h"
#include "gui/chip_selection.h"
#include "gui/count_limit_dialog.h"
#include "gui/password_dialog.h"
#include "link/commands.h"
#include "link/hid_link.h"
#include "options/option_dispatch.h"
#include "sim/sim.h"
#include "tests/support/model_groups.h"
#include "tests/support/models.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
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


namespace gui_testing {

using namespace model_groups;
using testing_support::named;

// The memories chosen.
struct Target {
    bool flash, eeprom, boot;
};

inline std::string text_of(const Target& t) {
    std::string out;
    for (auto [on, name] : {std::pair{t.flash, "FLASH"}, {t.eeprom, "EEPROM"}, {t.boot, "BootLoader"}})
        if (on) out += (out.empty() ? "" : "+") + std::string(name);
    return out.empty() ? "nothing" : out;
}

// A list's items in order: flash only, EEPROM only, flash and EEPROM.
const Target kListTargets[] = {{true, false, false}, {false, true, false}, {true, true, false}};
// The boxes of the boot-loader dialogs: one memory each, or all three.
const Target kBoxTargets[] = {{true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}};

inline bool has_boxes(Model m) { return named(kTargetInBoxes, m); }

inline std::vector<Model> target_models() {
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

// The models whose dialog keeps its target in a list "烧写模式选择：".
inline std::vector<Model> list_models() {
    std::vector<Model> out;
    for (Model m : target_models())
        if (!has_boxes(m)) out.push_back(m);
    return out;
}

inline std::string counting(uint8_t first) {
    std::string out;
    for (int i = 0; i < kFileBytes; ++i) out += static_cast<char>(first + i);
    return out;
}

class TargetsWindowTest : public SimWindowTest {
protected:
    // Start-up with a fresh settings file that names the model, or with the
    // settings text given (one that names the model).
    void start_with(Model m, const std::string& settings = {}) {
        model = m;
        const std::string folder = make_program_dir();
        const std::string fresh = "[CHIP]\r\nCHIP_NAME=" + std::string(model_name(m)) + "\r\n";
        testing_support::write_file(folder + "Udate_CM.ini", settings.empty() ? fresh : settings);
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

    // The boxes of a download started by the button ("下载程序", the count-limit
    // window's "下载"), the simulated programmer emptied before.
    std::vector<std::string> download(QAbstractButton* start) {
        match_firmware();
        programmer->clear_memory();
        programmer->frames.clear();
        boxes.clear();
        QTest::mouseClick(start, Qt::LeftButton);
        return boxes.texts();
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

    // "下载程序" on a programmer with blank memories, ended in the answer box.
    void download_to_answer() {
        match_firmware();
        if (HasFatalFailure()) return;
        programmer->clear_memory();
        boxes.clear();
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
        ASSERT_FALSE(boxes.shown.empty());
        ASSERT_EQ(boxes.shown.back().kind, msg::Kind::Info) << boxes.texts().back();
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

    // The password lock that a project of QX4589 opens behind, answered with the
    // right password when it shows.
    void answer_password_lock() {
        auto look = std::make_shared<std::function<void(int)>>();
        *look = [weak = std::weak_ptr(look)](int tries) {
            auto* lock = qobject_cast<TfrmEncryption*>(QApplication::activeModalWidget());
            if (lock && lock->isVisible()) {
                QTest::keyClicks(lock->edPassword, QStringLiteral("947.kit"));
                QTest::mouseClick(lock->btOK, Qt::LeftButton);
            } else if (auto again = weak.lock(); again && tries > 0) {
                QTimer::singleShot(5, [again, tries] { (*again)(tries - 1); });
            }
        };
        lock_watch_ = look;
        QTimer::singleShot(5, [look] { (*look)(400); });
    }

    Model model = Model::VZ62P53;

private:
    std::shared_ptr<std::function<void(int)>> lock_watch_;  // kept while it waits for the lock
    // The count-limit window's file choices that a test sets, put back after it.
    struct CountLimitFiles {
        decltype(TFrmencrypt::chooseSaveFile) save = TFrmencrypt::chooseSaveFile;
        decltype(TFrmencrypt::chooseOpenFile) open = TFrmencrypt::chooseOpenFile;
        ~CountLimitFiles() {
            TFrmencrypt::chooseSaveFile = save;
            TFrmencrypt::chooseOpenFile = open;
        }
    } count_limit_files_;
    std::shared_ptr<std::function<void(int)>> watch_;  // the watch for the next dialog, kept while it waits
};

// A project's text with the byte at address set: the S1 record of 32 bytes that
// holds it is changed (its check sum with it), or added before the end record
// when the project left that row out as blank.
inline std::string with_project_byte(const std::string& text, int address, uint8_t value) {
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
            line = testing_support::srecord('1', uint32_t(row), data);
            placed = true;
        } else if (line.rfind("S9", 0) == 0 && !placed) {
            std::vector<uint8_t> data(32, 0xFF);
            data[size_t(address - row)] = value;
            out += testing_support::srecord('1', uint32_t(row), data) + "\r\n";
            placed = true;
        }
        out += line + "\r\n";
    }
    return out;
}

} // namespace gui_testing
