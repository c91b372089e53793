#pragma once
// The fixture of the tests of chips whose option dialog chooses between ROMs:
// it finds the choices as a user would (each radio button and list item of the
// chip's dialog tried once, "确定" with a clock and reset voltage its checks
// accept) and tells by the ROM end the main window then holds which choices give
// which ROM. Each chip's dialog is walked once in a test process, and only where
// the chip's rows let its option bytes choose the ROM's end (and kOneRom does not
// name it); every test of the chip then starts from what that walk found.
#include "tests/gui/download_targets_fixture.h"

#include "chip/chip.h"
#include "gui/programming_dialog.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gui_testing {

inline const std::string kConfirm = "请确认电源，USB线已经连接好!";
inline const std::string kTooLarge = "下载失败！程序地址超出配置空间，请检查文件程序地址或重新配置空间！";

// A choice of the option dialog: a radio button (item -1) or a list's item, and
// with it, where the dialog's checks take two lists only together, an item of a
// second list.
struct Choice {
    std::string control;
    int item = -1;
    std::string text;
    std::string control2;
    int item2 = -1;
};

inline std::string describe(const Choice& c) {
    std::string out = c.item < 0 ? c.control + " \"" + c.text + "\"" : c.control + "[" + std::to_string(c.item) + "] \"" + c.text + "\"";
    if (!c.control2.empty()) out += " with " + c.control2 + "[" + std::to_string(c.item2) + "]";
    return out;
}

// A program of 32-byte S1 records over first .. last: the pair 0x12 0x34
// repeated (no chip reads it as a reserved word; a 14-bit chip keeps it).
inline std::string program_over(int64_t first, int64_t last) {
    std::string out;
    for (int64_t a = first; a <= last; a += 32) {
        std::vector<uint8_t> data(size_t(std::min<int64_t>(32, last - a + 1)));
        for (size_t i = 0; i < data.size(); ++i) data[i] = (a + int64_t(i)) % 2 ? 0x34 : 0x12;
        out += testing_support::srecord('1', uint32_t(a), data) + "\r\n";
    }
    return out + "S9030000FC\r\n";
}

// What the walk of a chip's option dialog found: whether its choices give two
// ROMs or more, and then those choices, the ROM ends they give and the settings
// that the walk's window saved on its close (the options as the walk left them).
struct FoundRoms {
    bool switching = false;
    std::vector<Choice> all;
    int32_t shorter = 0, longer = 0;
    std::vector<int32_t> all_ends;
    std::string how;
    std::string settings;
};

// The main window with the means to choose a ROM as a user does, and the walk
// that finds which choices of the chip's dialog give which ROM.
class RomChoiceWindow : public TargetsWindowTest {
protected:
    // The radio buttons and list items that the dialog shows enabled, but the
    // programming target's (the flash stays the target).
    std::vector<Choice> choices() {
        std::vector<Choice> out;
        auto run = on_option_dialog([&out](optdlg::OptionDialog* dialog) {
            auto offered = [dialog](QWidget* w) {
                return w->isVisibleTo(dialog) && w->isEnabled() && !w->objectName().isEmpty() &&
                       !w->objectName().startsWith(QStringLiteral("MTP_MODE"));
            };
            for (auto* b : dialog->findChildren<QRadioButton*>())
                if (offered(b)) out.push_back({b->objectName().toStdString(), -1, b->text().toStdString(), "", -1});
            for (auto* l : dialog->findChildren<QComboBox*>())
                if (offered(l))
                    for (int i = 0; i < l->count(); ++i)
                        out.push_back({l->objectName().toStdString(), i, l->itemText(i).toStdString(), "", -1});
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        });
        QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
        boxes.clear();
        return out;
    }

    // "配置芯片", the clock and reset voltage settled, the choice made, "确定";
    // true when the dialog took the options.
    bool choose(const Choice& c) {
        auto run = on_option_dialog([&c](optdlg::OptionDialog* dialog) {
            settle_clock_and_lvr(dialog);
            if (c.item < 0) {
                auto* b = dialog->findChild<QRadioButton*>(QString::fromStdString(c.control));
                if (b && b->isEnabled() && !b->isChecked())
                    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            } else if (auto* l = dialog->findChild<QComboBox*>(QString::fromStdString(c.control)); l && l->isEnabled()) {
                l->setCurrentIndex(c.item);
            }
            if (auto* l = dialog->findChild<QComboBox*>(QString::fromStdString(c.control2)); l && l->isEnabled())
                l->setCurrentIndex(c.item2);
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
        boxes.clear();
        return run->seen && run->kept_open.empty();
    }

    // Makes choices, in the order the dialog shows them, until the ROM ends at
    // end (a ROM may follow two controls together).
    void choose_rom(int32_t end) {
        for (int pass = 0; pass < 3 && ws().rom_addr_end != end; ++pass)
            for (size_t i = 0; i < all_.size() && ws().rom_addr_end != end; ++i) choose(all_[i]);
        ASSERT_EQ(ws().rom_addr_end, end) << "no choice gives the ROM end again";
    }
    std::vector<Choice> all_;

    // "打开" of a program over the ROM's start .. last; no box comes.
    void open_program(int64_t last) {
        testing_support::write_file(dir + "p.S19", program_over(ws().rom_addr_start, last));
        boxes.clear();
        dialogs.choose(dir + "p.S19");
        frm->Open1->trigger();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
        ASSERT_EQ(ws().ProgFileName, dir + "p.S19");
    }

    // The download is refused before any frame, nothing written.
    void expect_refused(QAbstractButton* start, const std::string& what) {
        EXPECT_EQ(download(start), (std::vector<std::string>{kConfirm, kTooLarge})) << what;
        EXPECT_TRUE(programmer->frames.empty()) << what << ": " << programmer->frames.size() << " frames";
    }

    // The download ends in the answer box with the program's byte at last written.
    void expect_written(int64_t last, const std::string& what) {
        const std::vector<std::string> got = download(frm->btnMakeMC);
        ASSERT_FALSE(got.empty()) << what;
        EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Info) << what << ": " << got.back();
        EXPECT_EQ(programmer->rom[size_t(last)], ws().file_buf[size_t(last)]) << what;
        EXPECT_EQ(ws().file_buf[size_t(last)], last % 2 ? 0x34 : 0x12) << what << ": the image holds no program there";
    }

    // The count-limit window opened and "打开" of dir + "job.ENWRT" in it: no error box.
    void open_limited() {
        ASSERT_NO_FATAL_FAILURE(open_limit_window());
        boxes.clear();
        QTest::mouseClick(limit_button("Open_EmFile"), Qt::LeftButton);
        for (const auto& box : boxes.shown) ASSERT_NE(box.kind, msg::Kind::Error) << box.text;
    }
    // The count-limit window opened, "生成" of dir + "job.ENWRT" and its "打开".
    void save_and_open_limited() {
        ASSERT_NO_FATAL_FAILURE(open_limit_window());
        ASSERT_NO_FATAL_FAILURE(save_and_open_in_limit_window());
    }

    // Starts on the chip, the flash as the target where its dialog keeps one.
    void start_on_flash(Model m) {
        ASSERT_NO_FATAL_FAILURE(start_with(m));
        const std::vector<Model> with_target = target_models();
        if (std::find(with_target.begin(), with_target.end(), m) != with_target.end())
            store_through_dialog({true, false, false});
    }

    // Starts on the chip and finds the ROM ends that its dialog's choices give,
    // from the ROM's start: false when they are fewer than two.
    bool start_and_find_roms(Model m) {
        const auto& c = chip(m).catalogue;
        if (c.dialog.empty() || c.dialog == "TfrmEncryption" || c.dialog_on_selection_only) return false;
        start_on_flash(m);
        if (HasFatalFailure()) return false;
        const int32_t start = ws().rom_addr_start;
        std::map<int32_t, Choice> ends;
        all_ = choices();
        for (const Choice& choice : all_)
            if (choose(choice) && ws().rom_addr_start == start) ends.emplace(ws().rom_addr_end, choice);
        // Two short lists together (the checks may refuse either alone).
        if (ends.size() < 2) {
            std::map<std::string, int> lists;
            for (const Choice& c : all_)
                if (c.item >= 0) lists[c.control] = std::max(lists[c.control], c.item + 1);
            std::vector<Choice> pairs;
            for (auto a = lists.begin(); a != lists.end(); ++a)
                for (auto b = std::next(a); b != lists.end(); ++b)
                    if (a->second <= 4 && b->second <= 4)
                        for (int i = 0; i < a->second; ++i)
                            for (int j = 0; j < b->second; ++j) pairs.push_back({a->first, i, "", b->first, j});
            for (const Choice& pair : pairs)
                if (choose(pair) && ws().rom_addr_start == start && ends.emplace(ws().rom_addr_end, pair).second)
                    all_.push_back(pair);
        }
        if (ends.size() < 2) return false;
        for (const auto& [end, choice] : ends) all_ends.push_back(end);
        shorter = ends.begin()->first;
        longer = ends.rbegin()->first;
        how = std::string(model_name(m)) + ": ROM end " + std::to_string(longer) + " (" + describe(ends.rbegin()->second) +
              "), then " + std::to_string(shorter) + " (" + describe(ends.begin()->second) + ")";
        return true;
    }
    int32_t shorter = 0, longer = 0;
    std::vector<int32_t> all_ends;  // every ROM end found, shortest first
    std::string how;
};

// The walk of one chip's dialog in a window of its own, set up and torn down as
// a test's window is, so that the test that asks for it starts afresh after it.
class RomDialogWalk final : public RomChoiceWindow {
public:
    FoundRoms walk(Model m) {
        FoundRoms found;
        SetUp();
        if (!HasFatalFailure()) {
            const bool switching = start_and_find_roms(m);
            found = {switching, all_, shorter, longer, all_ends, how, {}};
        }
        if (found.switching && !HasFatalFailure()) {
            frm->close();  // as 退出: the settings saved
            found.settings = testing_support::read_file(dir + "Udate_CM.ini");
            EXPECT_NE(found.settings.find(std::string(model_name(m))), std::string::npos)
                << model_name(m) << ": the settings saved by the walk's window:\n" << found.settings;
        }
        TearDown();
        return found;
    }

private:
    void TestBody() override {}
};

// What the walk of the chip's dialog finds, walked once in this process and kept
// for every later test of the chip; nullptr when the walk failed (the failure is
// the running test's, and the next test walks again).
inline const FoundRoms* found_roms(Model m) {
    static std::map<Model, FoundRoms> found;
    if (auto at = found.find(m); at != found.end()) return &at->second;
    FoundRoms walked = RomDialogWalk().walk(m);
    if (::testing::Test::HasFatalFailure()) return nullptr;
    return &found.emplace(m, std::move(walked)).first->second;
}

// Whether the chip's rows let its option bytes choose the ROM's end: the check
// range follows an option bit, the variant code or the option copy's bits, or
// the range comes from the parameter page and the page values set from the
// option bytes hold the ROM end (page +6 and +7).
inline bool rows_choose_rom_end(Model m) {
    const CheckFacts& c = chip(m).checks;
    switch (c.range) {
    case RangeRule::OptionBit:
    case RangeRule::Variant:
    case RangeRule::CopyBits: return true;
    case RangeRule::FromPage:
        return c.derived == DerivedPage::Option6PageAndOption0Window ||
               c.derived == DerivedPage::Option0RomEndAndOption9Window;
    case RangeRule::Fixed: break;
    }
    return false;
}

// Chips whose rows let the option bytes choose the ROM's end, and why the walk of
// their dialog finds one ROM all the same: the road tests skip them as they skip
// the chips of one ROM end, and the list test (rom_switch_list_test.cpp) walks
// their dialogs to hold them to it.
struct OneRom {
    std::string_view models;
    const char* why;
};

inline constexpr OneRom kOneRom[] = {
    {"QX69P58", "its page list (PageSelect) stands among the hidden engineering controls, and every 确定 writes "
                "option byte 6 as 0xFF and the page's ROM end as 0x07FF"},
    {"QX65P7575", "it has no page control: every 确定 writes option byte 0 as 0xF5 (variant code 5), the 0x07FF ROM"},
    {"QX4589", "配置芯片 opens the password lock first; the dialog behind it is QX65P7575's, which writes option "
               "byte 0 as 0xF5 on every 确定"},
    {"QX3088", "no control writes option byte 0: every 确定 clears its bits 3 and 2, leaving 0xF3 (variant code 3), "
               "the 0x07FF ROM"},
    {"QX63P0568", "no control writes option byte 0: every 确定 leaves it 0xF5 (variant code 5), the 0x0FFF ROM"},
    {"QX65P7395, QX65P7325, QX65P7305",
     "the ROM follows its PAGE选择 list, which shows only while a compatibility box (兼容…选项) is ticked; the walk "
     "ticks no check box, and without one every 确定 writes page 101, the 0x07FF ROM"},
    {"QX65P7375", "its PAGE select list is shown, but every 确定 writes page 011 whatever it shows, the 0x03FF ROM"},
    {"QX65P7685", "it has no page control: every 确定 writes option byte 0 as 0xFD (page 101), the 0x07FF ROM"},
    {"QX65P4875, QX63P2895, QX63T0528",
     "the page list stands among the hidden engineering controls, and every 确定 writes page 101, the longer ROM"},
    {"QX63F0336, QX63F0356, QX4526, QN1118, RHL54, RHL57",
     "no control reaches option byte 2: every 确定 writes option bytes 0 to 5 as 0x00, so its bit 0 stays clear, "
     "the 0x3FFF ROM"},
    {"QX63P0528", "its checks refuse every 确定 of the walk: the walk settles the reset voltage by a list named "
                  "VLVRS, this dialog's is LVRVS, and the 1.5 V it shows is too low for its clock (its PAGE radio "
                  "buttons do choose the ROM once a higher voltage is chosen)"},
};

inline const OneRom* one_rom(Model m) {
    for (const OneRom& o : kOneRom)
        if (testing_support::named(o.models, m)) return &o;
    return nullptr;
}

class RomSwitch : public RomChoiceWindow, public ::testing::WithParamInterface<Model> {
protected:
    // Every test starts on the chip where the walk of its dialog left it (the
    // flash as the target where its dialog keeps one, the options of the walk's
    // last choices), with the ROM ends of its dialog known: the program started
    // on the settings that the walk's window saved, as after 退出 and a new
    // start. The dialog is walked once in the process, before the test's own
    // window comes. A chip whose dialog does not choose between ROMs is skipped:
    // one whose rows give one ROM end, or that kOneRom names, before anything
    // starts.
    void SetUp() override {
        const Model m = GetParam();
        const bool rows = rows_choose_rom_end(m);
        const FoundRoms* found = rows && !one_rom(m) ? found_roms(m) : nullptr;
        RomChoiceWindow::SetUp();
        if (!rows) GTEST_SKIP() << "the chip's options do not choose the ROM end";
        if (const OneRom* one = one_rom(m)) GTEST_SKIP() << "one ROM: " << one->why;
        ASSERT_NE(found, nullptr) << model_name(m) << ": the walk of the option dialog failed";
        if (!found->switching) GTEST_SKIP() << "no dialog that chooses between ROMs";
        ASSERT_NO_FATAL_FAILURE(start_with(m, found->settings));
        switching = true;
        all_ = found->all;
        shorter = found->shorter;
        longer = found->longer;
        all_ends = found->all_ends;
        how = found->how;
    }
    bool switching = false;
};

} // namespace gui_testing
