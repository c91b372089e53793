// The main window makes the options what the selected chip's option dialog would
// store on an untouched OK, without showing the dialog: at start-up, on chip
// selection, after an open and after a read. Seen from the window:
// - QX4589, whose option command opens the password lock before its dialog, gets
//   the option bytes and option texts of the dialog behind the lock on each of
//   those roads (the encoder already places the same bytes at start-up and on
//   chip selection; the texts the dialog shows are what only its OK gives);
// - a read of a chip that erases to 0x00 and gives back the rest of its option
//   copy erased fills that copy as the dialog stores it; where the dialog would
//   change more than those bytes, they keep the chip's blank 0x00.
#include "tests/gui/main_fixture.h"
#include "tests/gui/option_state.h"

#include "core/option_slots.h"
#include "dialogs/frame/option_dialog.h"
#include "gui/chip_selection.h"
#include "gui/password_dialog.h"
#include "link/read_command.h"
#include "sim/chip_tables.h"
#include "sim/sim.h"
#include "sim/sim_read.h"
#include "tests/support/models.h"
#include "tests/support/read_facts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace gui_testing;

namespace {


// How a test answers the password lock of QX4589.
enum class Lock { Password, Cancel };

class QuietStore : public SimWindowTest {
protected:
    void TearDown() override {
        *watching_ = false;
        SimWindowTest::TearDown();
    }

    // Start-up with a fresh settings file that names the model.
    void start_with(Model m) {
        const std::string folder = make_program_dir();
        testing_support::write_file(folder + "Udate_CM.ini", "[CHIP]\r\nCHIP_NAME=" + std::string(model_name(m)) + "\r\n");
        start(folder);
        ASSERT_EQ(ws().chip_message, model_name(m));
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    }

    // Answers what comes up next: the password lock with its password or
    // "取消", then the option dialog with "确定" or "取消".
    struct Seen {
        bool lock = false, dialog = false;
    };
    std::shared_ptr<Seen> answer(Lock lock, bool dialog_ok) {
        // One watcher at a time: the one before stops looking.
        *watching_ = false;
        watching_ = std::make_shared<bool>(true);
        auto seen = std::make_shared<Seen>();
        look(seen, lock, dialog_ok, watching_, 400);
        return seen;
    }

    // "配置芯片", the lock answered with the password when it comes, "确定"
    // without a change; the options it leaves.
    Options untouched_ok() {
        boxes.clear();
        auto seen = answer(Lock::Password, true);
        QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
        EXPECT_TRUE(seen->dialog) << "no option dialog came up";
        EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        EXPECT_TRUE(frm->isEnabled());
        return Options::now();
    }

    // An S-record program of a few bytes at the start of the ROM, opened.
    void open_program() {
        testing_support::write_file(dir + "p.S19", s19_file(ws().rom_addr_start, {0x12, 0x34, 0x56, 0x78}));
        dialogs.choose(dir + "p.S19");
        frm->Open1->trigger();
    }

    // "下载程序" with the flash chosen, as the option dialog shows it.
    void download() {
        if (!ws().targets.flash) {
            confirm_option_dialog([](QDialog* dialog) {
                if (auto* box = dialog->findChild<QAbstractButton*>("MTP_MODE_Flash"); box && !box->isChecked())
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            });
            QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
            ASSERT_TRUE(ws().targets.flash);
        }
        match_firmware();
        if (HasFatalFailure()) return;
        boxes.clear();
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
        ASSERT_FALSE(boxes.shown.empty());
        ASSERT_EQ(boxes.shown.back().kind, msg::Kind::Info) << boxes.texts().back();
        boxes.clear();
    }

    // "读取"; the read window it closes is freed, as the event loop does
    // before the next click.
    void read() {
        QTest::mouseClick(frm->btnRead, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(last_read_outcome(), ReadOutcome::Done) << (boxes.shown.empty() ? "" : boxes.texts().back());
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        ASSERT_TRUE(frm->isEnabled());
    }

private:
    static void look(std::shared_ptr<Seen> seen, Lock lock, bool dialog_ok, std::shared_ptr<bool> watching,
                     int tries) {
        auto again = [=] {
            if (tries > 0) QTimer::singleShot(5, [=] { look(seen, lock, dialog_ok, watching, tries - 1); });
        };
        if (!*watching) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* l = qobject_cast<TfrmEncryption*>(modal); l && l->isVisible() && !seen->lock) {
            seen->lock = true;
            if (lock == Lock::Cancel) {
                *watching = false;
                QTest::mouseClick(l->btCancel, Qt::LeftButton);
                return;
            }
            // A right password shows the dialog from within the click: keep looking.
            again();
            QTest::keyClicks(l->edPassword, QStringLiteral("947.kit"));
            QTest::mouseClick(l->btOK, Qt::LeftButton);
            return;
        }
        if (auto* d = qobject_cast<optdlg::OptionDialog*>(modal); d && d->isVisible()) {
            seen->dialog = true;
            *watching = false;
            QTest::mouseClick(dialog_ok ? d->okButton() : d->cancelButton(), Qt::LeftButton);
            if (d->isVisible()) QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
            return;
        }
        again();
    }

    std::shared_ptr<bool> watching_ = std::make_shared<bool>(false);
};

// ---- QX4589, behind the password lock

// A settings file that names the chip and holds, for every option key of
// QX4589, a text that no control of its dialog offers: the dialog shows its
// defaults there, and its untouched OK stores them.
std::string settings_with_unknown_options(const char* chip) {
    std::string ini = "[CHIP]\r\nCHIP_NAME=" + std::string(chip) + "\r\n[OPTION_QX4589]\r\n";
    std::vector<std::string> keys = {"WDT", "XT",  "LVR", "SECM", "SEC",  "PosLog", "CW",    "P12F",  "Fsys",  "Fs",
                                     "lvrs", "osc", "LCD", "Freq", "TempAdj", "SMTSEL", "ROTP", "ODSEL", "DIVSEL",
                                     "VDSEL", "RCSMT", "LVD", "oFreq"};
    for (int i = 0; i < 16; ++i) keys.push_back("LOCK" + std::to_string(i));
    for (const std::string& k : keys) ini += k + "=?\r\n";
    return ini;
}

class LockedChip : public QuietStore {
protected:
    void start_with_unknown_options(const char* chip) {
        const std::string folder = make_program_dir();
        testing_support::write_file(folder + "Udate_CM.ini", settings_with_unknown_options(chip));
        start(folder);
        ASSERT_EQ(ws().chip_message, chip);
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    }

    // On this road the options are what the dialog behind the lock stores on an
    // untouched OK, and the option texts what it shows: that OK changes none of them.
    void expect_options_as_the_dialog_behind_the_lock_stores(const char* road) {
        SCOPED_TRACE(road);
        ASSERT_EQ(ws().chip_message, "QX4589");
        const Options before = Options::now();
        const std::string texts = option_texts();
        EXPECT_EQ(untouched_ok().text(), before.text()) << "the options are not what the dialog behind the lock stores";
        EXPECT_EQ(option_texts(), texts) << "the option texts are not what the dialog behind the lock shows";
    }

    // The option slots of the working state, one "name=text" a line.
    static std::string option_texts() {
        std::string out;
        for (int i = 0; i < kSlotCount; ++i)
            out += std::string(slot_name(Slot(i))) + "=" + slot_text(Slot(i)) + "\n";
        return out;
    }
};

// Start-up, a program opened, downloaded and read.
TEST_F(LockedChip, StartUpOpenAndRead) {
    start_with_unknown_options("QX4589");
    if (HasFatalFailure()) return;
    expect_options_as_the_dialog_behind_the_lock_stores("start-up");
    const Options stored = Options::now();

    open_program();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    EXPECT_EQ(ws().file_buf[size_t(ws().rom_addr_start)], 0x12);
    expect_options_as_the_dialog_behind_the_lock_stores("program opened");

    download();
    if (HasFatalFailure()) return;
    read();
    if (HasFatalFailure()) return;
    // The chip keeps the program's check value in option copy bytes 0x16-0x17
    // (0x18-0x19 when option byte 0 bits 2-0 are 011); the read brings it back
    // and the OK writes the options over it. All else is as the dialog stores it.
    const Options read_back = Options::now();
    const size_t check = (stored.area[0] & 7) == 3 ? 0x18 : 0x16;
    Options expected = stored;
    expected.copy[check] = read_back.copy[check];
    expected.copy[check + 1] = read_back.copy[check + 1];
    EXPECT_EQ(read_back.text(), expected.text()) << "read";
    const std::string texts = option_texts();
    EXPECT_EQ(untouched_ok().text(), stored.text()) << "read: the untouched OK behind the lock";
    EXPECT_EQ(option_texts(), texts) << "read: the option texts are not what the dialog behind the lock shows";
}

// QX4589 chosen in chip selection: the lock cancelled, or answered and the
// dialog behind it cancelled.
class LockedChipSelection : public LockedChip, public ::testing::WithParamInterface<Lock> {};

TEST_P(LockedChipSelection, OptionsAsTheDialogBehindTheLockStores) {
    start_with_unknown_options("VZ33P79");
    if (HasFatalFailure()) return;
    QTest::mouseClick(frm->btnDevSel, Qt::LeftButton);
    ASSERT_NE(frmDevSel, nullptr);
    const int node = node_of("QX4589");
    ASSERT_GE(node, 0);
    click_node(node);
    auto seen = answer(GetParam(), false);
    QTest::mouseClick(frmDevSel->BitBtn1, Qt::LeftButton);
    ASSERT_TRUE(seen->lock) << "chip selection showed no password lock";
    ASSERT_EQ(seen->dialog, GetParam() == Lock::Password);
    ASSERT_TRUE(frm->isEnabled());
    boxes.clear();
    expect_options_as_the_dialog_behind_the_lock_stores("chip selection");
}

INSTANTIATE_TEST_SUITE_P(Answers, LockedChipSelection, ::testing::Values(Lock::Cancel, Lock::Password),
                         [](const ::testing::TestParamInfo<Lock>& info) {
                             return std::string(info.param == Lock::Cancel ? "LockCancelled" : "DialogCancelled");
                         });

// ---- read of a chip that erases to 0x00, its option copy erased

std::vector<Model> zero_blank_models() {
    std::vector<Model> out;
    for (Model m : testing_support::all_models())
        if (read_facts::zero_blank(m)) out.push_back(m);
    return out;
}

// The models whose option dialog, opened on the options such a chip gives back,
// stores option-area bytes other than those read, each with the reason: the read
// keeps the chip's options, so the erased copy bytes stay erased.
std::string area_changes(Model m) {
    if (m == Model::QX28F0542)
        return "the dialog decodes option bits 2:1-0 = 11 as item 3 and stores item 3 as 10 (AF 50 read, AE 51 stored)";
    return {};
}

class ErasedCopyRead : public QuietStore, public ::testing::WithParamInterface<Model> {
protected:
    // The chip as the download left it, then the bytes of its option copy erased
    // to 0x00: those where it keeps no option byte (keep_options), or all.
    // Returns how many bytes of the copy hold option bytes and were kept.
    size_t erase_copy_of_chip(bool keep_options) {
        const Model m = GetParam();
        reader->render(m);
        reader->chip.from_download = false;
        const sim::chip::ConfigRead* config = sim::chip::config_read(m);
        EXPECT_NE(config, nullptr);
        if (!config) return 0;
        std::vector<bool> keeps(reader->chip.option_slots.size(), false);
        if (const sim::chip::Placement* p = sim::chip::placement(m); p && keep_options)
            for (const sim::chip::Copy& c : p->copies)
                for (int i = 0; i < c.n; ++i)
                    if (size_t(c.src + i) < keeps.size()) keeps[size_t(c.src + i)] = true;
        erased_.clear();
        size_t kept = 0;
        const int32_t copy = ws().config_pwaddr_start;
        for (size_t k = 0; k < reader->chip.option_slots.size(); ++k) {
            const int32_t at = config->landing + int32_t(k);
            if (at < copy || at >= copy + 32) continue;
            if (keeps[k]) {
                ++kept;
                continue;
            }
            reader->chip.option_slots[k] = 0x00;
            erased_.push_back(size_t(at - copy));
        }
        EXPECT_FALSE(erased_.empty());
        return kept;
    }

    // The option copy bytes the chip gave back erased.
    std::vector<uint8_t> erased_bytes(const Options& o) const {
        std::vector<uint8_t> out;
        for (size_t i : erased_) out.push_back(o.copy[i]);
        return out;
    }
    std::string blank() const { return hex(std::vector<uint8_t>(erased_.size(), 0x00)); }

    std::vector<size_t> erased_;
};

TEST_P(ErasedCopyRead, CopyFilledAsTheDialogStoresItElseLeftBlank) {
    const Model m = GetParam();
    start_with(m);
    if (HasFatalFailure()) return;
    open_program();
    ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    download();
    if (HasFatalFailure()) return;
    const Options sent = Options::now();

    // The chip keeps its option bytes and gives back the rest of its copy erased:
    // the read keeps the option bytes, and the erased bytes hold what the dialog
    // stores there, unless the dialog would change more than those.
    const size_t kept = erase_copy_of_chip(true);
    read();
    if (HasFatalFailure()) return;
    const Options read_back = Options::now();
    EXPECT_EQ(hex(read_back.area), hex(sent.area)) << "the read keeps the chip's option bytes";
    const Options stored = untouched_ok();
    if (const std::string why = area_changes(m); !why.empty()) {
        RecordProperty("left blank", why);
        EXPECT_NE(hex(stored.area), hex(read_back.area)) << why;
        EXPECT_EQ(hex(erased_bytes(read_back)), blank()) << "the erased copy bytes keep the chip's blank";
    } else {
        EXPECT_EQ(read_back.text(), stored.text()) << "the erased copy bytes are not filled as the dialog stores them";
    }

    // The chip gives back its whole copy erased, the option bytes it keeps there
    // too: the dialog would change the option bytes read, so the copy stays blank.
    if (kept == 0) return;  // the chip keeps no option byte in its copy: as above
    erase_copy_of_chip(false);
    read();
    if (HasFatalFailure()) return;
    EXPECT_EQ(hex(erased_bytes(Options::now())), blank()) << "the copy erased on the chip, with its option bytes";
}

INSTANTIATE_TEST_SUITE_P(ZeroBlankModels, ErasedCopyRead, ::testing::ValuesIn(zero_blank_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

} // namespace

