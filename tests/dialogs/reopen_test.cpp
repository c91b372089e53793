// Every registered option dialog, for every model it serves: OK, then the dialog
// opened again and confirmed unchanged. What the first OK stores, the second one
// shows and judges: both take the OK with the same option bytes and settings, or
// both refuse it with the same messages. Walked from a fresh settings file and from
// the settings that the dialog's defaults leave stored.
#include "core/settings.h"
#include "dialogs/frame/option_dialog.h"
#include "dialogs/frame/programming_target.h"
#include "tests/dialogs/registered.h"
#include "tests/support/memory_map.h"

#include <QAbstractButton>
#include <optional>
#include <sstream>

using namespace dialog_testing;

namespace {

// What one OK did.
struct Outcome {
    bool opened = false;
    bool taken = false;
    std::vector<std::string> boxes;   // every box it showed, in order
    std::vector<uint8_t> option;      // option area, option copy, program-target byte
    std::string settings;             // the settings file after it
};

std::string hex(const std::vector<uint8_t>& bytes) {
    std::ostringstream s;
    for (uint8_t b : bytes) s << "0123456789ABCDEF"[b >> 4] << "0123456789ABCDEF"[b & 15] << ' ';
    return s.str();
}

// Records, as the first box of an OK comes up, the working state that OK has built.
class Watching : public msg::ScriptedMsg {
public:
    msg::Answer show(msg::Kind kind, const std::string& text, const std::string& caption,
                     msg::Buttons buttons) override {
        if (!built) built = optdlg::Snapshot::take();
        return ScriptedMsg::show(kind, text, caption, buttons);
    }
    std::optional<optdlg::Snapshot> built;
};

class ReopenedOk : public RegistryWalk {
protected:
    // A fresh working state for m on a settings file without the model's sections,
    // read as the program reads it at its first use.
    void first_use(Model m) {
        select(m);
        read_Update_CM(false);
    }

    // The program started again on the settings file as it stands.
    void restart(Model m) {
        const std::string dir = ws().file_path;
        reset_working_state();
        testing_support::fill_default_names();
        ws().file_path = dir;
        main.install();
        read_Update_CM(true);
        ASSERT_TRUE(chip_is(m)) << "the settings file names " << ws().chip_message;
        testing_support::lay_out_memory_map();
        ws().file_buf.fill(0xFF);
    }

    // Opens m's dialog and presses OK as it is; Cancel where the OK is refused.
    Outcome ok_as_shown(Model m, Watching* watch = nullptr) {
        Outcome out;
        msg::ScopedBackend scope(watch ? static_cast<msg::Backend*>(watch) : &boxes);
        msg::ScriptedMsg& shown = watch ? static_cast<msg::ScriptedMsg&>(*watch) : boxes;
        shown.clear();
        out.opened = open(m, [&](QWidget* w) {
            QAbstractButton* ok = button(w, QStringLiteral("确定"));
            if (!ok) {
                ADD_FAILURE() << "no OK button";
                w->close();
                return;
            }
            QTest::mouseClick(ok, Qt::LeftButton);
            out.taken = !w->isVisible();
            if (!out.taken) QTest::mouseClick(button(w, QStringLiteral("取消")), Qt::LeftButton);
            if (w->isVisible()) w->close();
        });
        for (const auto& b : shown.shown) out.boxes.push_back(b.text);
        for (int i = 0; i < 32; ++i) out.option.push_back(area(i));
        for (int i = 0; i < 32; ++i) out.option.push_back(copy(i));
        out.option.push_back(target_byte());
        out.settings = testing_support::read_file(settings_path());
        return out;
    }

    // OK, then the dialog opened again and OK pressed unchanged: the same outcome.
    void expect_same_twice(const Served& s, const char* start) {
        SCOPED_TRACE(s.class_name + " / " + std::string(model_name(s.model)) + " from " + start);
        const Outcome first = ok_as_shown(s.model);
        ASSERT_TRUE(first.opened);
        const Outcome again = ok_as_shown(s.model);
        ASSERT_TRUE(again.opened);
        auto joined = [](const std::vector<std::string>& v) {
            std::string t;
            for (const std::string& x : v) t += "[" + x + "] ";
            return t;
        };
        EXPECT_EQ(first.taken, again.taken)
            << "first OK " << (first.taken ? "taken" : "refused") << " with " << joined(first.boxes)
            << "; reopened and confirmed unchanged " << (again.taken ? "taken" : "refused") << " with "
            << joined(again.boxes);
        EXPECT_EQ(first.boxes, again.boxes) << joined(first.boxes) << "then " << joined(again.boxes);
        if (first.taken && again.taken) {
            EXPECT_EQ(hex(first.option), hex(again.option)) << "option area, option copy and target byte";
            EXPECT_EQ(first.settings, again.settings) << "the stored settings";
        }
    }
};

TEST_F(ReopenedOk, StoresWhatItThenShowsAndJudgesTheSame) {
    const auto all = registered();
    ASSERT_FALSE(all.empty());
    for (const Served& s : all) {
        // From a fresh settings file.
        first_use(s.model);
        expect_same_twice(s, "first use");

        // From the settings that an OK of the dialog's defaults stores (on a refused
        // OK, the slots it had built when it refused), read at the next start.
        first_use(s.model);
        Watching watch;
        const Outcome defaults = ok_as_shown(s.model, &watch);
        ASSERT_TRUE(defaults.opened) << s.class_name << " / " << model_name(s.model);
        if (!defaults.taken) {
            if (!watch.built) continue;  // refused without a word: nothing it built to store
            watch.built->restore();
            write_Update_CM();
        }
        ASSERT_NO_FATAL_FAILURE(restart(s.model));
        expect_same_twice(s, "stored defaults");
    }
}

} // namespace
