#pragma once
// Walks every combination of the controls that a dialog's OK checks compare, pressing
// OK after each, and holds each outcome (boxes shown, OK taken or refused, image kept
// on a refusal) against a rule written beside the test.
#include "gui/option_roads.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/dialogs/modal_guard.h"
#include "tests/support/memory_map.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>
#include <QTimer>
#include <QApplication>
#include <sstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace dialog_testing {

// One control that a check compares: a list walked over its items (item -1 leaves it
// without a selection), or a radio group walked over its radios.
struct Axis {
    const char* name;               // the list, or a label for the radio group
    int items = 0;                  // list: number of items the list must hold
    std::vector<const char*> radios = {};  // radio group: the radios in order
    bool with_none = false;         // list: also walk "no item selected"
    std::vector<int> only = {};     // list: walk just these item indexes (-1: none)
    bool box = false;               // a check box: choice 0 cleared, 1 ticked

    static Axis check_box(const char* name) { return {name, 0, {}, false, {}, true}; }

    int size() const {
        if (!only.empty()) return static_cast<int>(only.size());
        if (box) return 2;
        return radios.empty() ? items + (with_none ? 1 : 0) : static_cast<int>(radios.size());
    }
    // The position'th choice: an item index (-1 for none) or a radio index.
    int choice(int position) const {
        if (!only.empty()) return only[static_cast<size_t>(position)];
        return radios.empty() && with_none ? position - 1 : position;
    }
};

// What OK must do: the boxes it shows, in order (none when it passes silently), and
// whether the dialog must stay open.
struct Box {
    std::string text;
    msg::Kind kind = msg::Kind::Error;
    msg::Buttons buttons = msg::Buttons::Ok;
};
struct Expect {
    std::vector<Box> boxes;
    bool refused = false;

    static Expect pass() { return {}; }
    static Expect error(std::string t) { return {{{std::move(t), msg::Kind::Error}}, true}; }
    static Expect warning(std::string t) { return {{{std::move(t), msg::Kind::Warning}}, false}; }
    static Expect info(std::string t) { return {{{std::move(t), msg::Kind::Info}}, false}; }
    // A confirmation with the single button Yes that ends the OK.
    static Expect note(std::string t) {
        return {{{std::move(t), msg::Kind::Question, msg::Buttons::Yes}}, true};
    }
    // A warning with the single button Yes that ends the OK.
    static Expect stop_warning(std::string t) {
        return {{{std::move(t), msg::Kind::Warning, msg::Buttons::Yes}}, true};
    }
    // Both: the boxes of this, then those of e; refused when either refuses.
    Expect then(const Expect& e) const {
        Expect r = *this;
        r.boxes.insert(r.boxes.end(), e.boxes.begin(), e.boxes.end());
        r.refused = refused || e.refused;
        return r;
    }
};

struct Buttons {
    const char* ok;
    const char* cancel;
};

class CheckGrid : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        boxes.clear();
        // Every taken OK saves the settings file (synced to disk): keep the program
        // folder in memory where the system offers one, so a walk stays quick.
        namespace fs = std::filesystem;
        std::error_code ec;
        if (fs::is_directory("/dev/shm", ec)) {
            shm_ = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/quillon-grid-XXXXXX"));
            if (shm_->isValid()) {
                const std::string dir = shm_->path().toStdString() + "/";
                for (const char* sub : {"info", "image"})
                    fs::create_directory_symlink(fs::canonical(ws().file_path + sub, ec), dir + sub, ec);
                ws().file_path = dir;
            }
        }
    }

    // Selects m with a clean image and its settings as a fresh program has them.
    void use(Model m) {
        testing_support::select_model(m);
        testing_support::lay_out_memory_map();
        ws().file_buf.fill(0xFF);
    }

    // Walks every combination of the axes in dialog m (opened by the option command),
    // with `prepare` run on the dialog before each combination is set. Each combination
    // is checked against rule(choices), the choices given as each axis's choice().
    void walk(Model m, const std::vector<Axis>& axes, const Buttons& b,
              const std::function<Expect(const std::vector<int>&)>& rule,
              const std::function<void(QWidget*)>& prepare = {},
              const std::function<void(const std::vector<int>&, bool taken)>& after = {}) {
        use(m);
        std::vector<std::vector<int>> combos{{}};
        for (const Axis& a : axes) {
            std::vector<std::vector<int>> next;
            for (const auto& c : combos)
                for (int p = 0; p < a.size(); ++p) {
                    auto d = c;
                    d.push_back(a.choice(p));
                    next.push_back(d);
                }
            combos = std::move(next);
        }
        size_t i = 0;
        bool counted = false;
        int openings = 0;
        while (i < combos.size() && openings <= static_cast<int>(combos.size())) {
            ++openings;
            const bool opened = in_dialog([&](QWidget* w) {
                if (!counted) {
                    counted = true;
                    for (const Axis& a : axes)
                        if (a.radios.empty() && !a.box) {
                            auto* list = find<QComboBox>(w, a.name);
                            if (list) { EXPECT_EQ(list->count(), a.items) << "items of " << a.name; }
                        }
                }
                while (i < combos.size()) {
                    const auto& c = combos[i];
                    if (prepare) prepare(w);
                    for (size_t k = 0; k < axes.size(); ++k) set(w, axes[k], c[k]);
                    const size_t before = boxes.shown.size();
                    const auto area_before = option_bytes();
                    const std::string settings_before = settings_file();
                    click(w, b.ok);
                    const bool open = w->isVisible();
                    const std::vector<int> j = judged(w, axes, c);
                    judge(m, axes, j, rule(j), before, open, area_before);
                    if (open) {
                        EXPECT_EQ(settings_file(), settings_before)
                            << describe(m, axes, j) << ": a refused OK stored the settings";
                    }
                    if (after) after(j, !open);
                    else if (taken_fields && !open) taken_fields(j);
                    ++i;
                    if (!open) return;
                }
                click(w, b.cancel);
            });
            ASSERT_TRUE(opened) << "the dialog of " << model_name(m) << " did not open";
        }
        taken_fields = nullptr;
    }

    // Runs the option command and `act` on the dialog it opens, as soon as it is up.
    // Returns whether a dialog came up.
    static bool in_dialog(const std::function<void(QWidget*)>& act) {
        auto state = std::make_shared<std::pair<bool, bool>>(true, false);  // waiting, acted
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [state, poll, &act] {
            if (!state->first) return;
            QWidget* w = QApplication::activeModalWidget();
            if (w && w->isVisible()) {
                state->first = false;
                state->second = true;
                act(w);
                return;
            }
            QTimer::singleShot(0, *poll);
        };
        QTimer::singleShot(0, *poll);
        roads::option_command();
        state->first = false;
        *poll = nullptr;
        return state->second;
    }

    // The combination OK judged: each list as it shows once OK has run, that is the
    // item OK stores for it (a list left without an item shows the item OK stores,
    // or none where OK stores nothing; an item that stores what another one stores,
    // such as an empty item, shows that one).
    static std::vector<int> judged(QWidget* w, const std::vector<Axis>& axes, const std::vector<int>& c) {
        std::vector<int> j = c;
        for (size_t k = 0; k < axes.size(); ++k) {
            const Axis& a = axes[k];
            if (!a.radios.empty() || a.box) continue;
            if (auto* list = w->findChild<QComboBox*>(a.name)) j[k] = list->currentIndex();
        }
        return j;
    }

    static void set(QWidget* w, const Axis& a, int choice) {
        if (a.box) {
            if (checked(w, a.name) != (choice == 1)) click(w, a.name);
            return;
        }
        if (!a.radios.empty()) {
            click(w, a.radios[static_cast<size_t>(choice)]);
            return;
        }
        if (auto* list = find<QComboBox>(w, a.name)) list->setCurrentIndex(choice);
    }

    // Bits hi..lo of option byte k as the option copy holds it.
    int field(int k, int hi, int lo) const { return (copy(k) >> lo) & ((1 << (hi - lo + 1)) - 1); }

    std::string settings_file() const { return testing_support::read_file(ws().file_path + "Udate_CM.ini"); }

    // The option area and option copy as the image holds them.
    std::vector<uint8_t> option_bytes() const {
        std::vector<uint8_t> v;
        for (int k = 0; k < 32; ++k) v.push_back(area(k));
        for (int k = 0; k < 32; ++k) v.push_back(copy(k));
        return v;
    }

    // The one button a box shows: the kind's usual button where the box names none
    // (Yes for an error, warning or information box, OK for a plain one).
    static msg::Buttons single_button(const msg::ScriptedMsg::Shown& b) {
        if (b.buttons != msg::Buttons::Standard) return b.buttons;
        return b.kind == msg::Kind::Plain ? msg::Buttons::Ok : msg::Buttons::Yes;
    }

    static std::string describe(Model m, const std::vector<Axis>& axes, const std::vector<int>& c) {
        std::ostringstream s;
        s << model_name(m);
        for (size_t k = 0; k < axes.size(); ++k) {
            s << ' ' << axes[k].name << '=';
            if (axes[k].box)
                s << (c[k] ? "ticked" : "cleared");
            else if (!axes[k].radios.empty())
                s << axes[k].radios[static_cast<size_t>(c[k])];
            else
                s << "item " << c[k];
        }
        return s.str();
    }

    void judge(Model m, const std::vector<Axis>& axes, const std::vector<int>& c, const Expect& e,
               size_t before, bool open, const std::vector<uint8_t>& area_before) {
        const std::string where = describe(m, axes, c);
        std::vector<msg::ScriptedMsg::Shown> shown(boxes.shown.begin() + static_cast<long>(before),
                                                   boxes.shown.end());
        EXPECT_EQ(open, e.refused) << where << (open ? ": OK refused" : ": OK taken");
        std::vector<std::string> got, want;
        for (const auto& x : shown) got.push_back(x.text);
        for (const auto& x : e.boxes) want.push_back(x.text);
        EXPECT_EQ(got, want) << where;
        if (got == want)
            for (size_t k = 0; k < shown.size(); ++k) {
                EXPECT_EQ(shown[k].kind, e.boxes[k].kind) << where << ": kind of " << want[k];
                EXPECT_EQ(single_button(shown[k]), e.boxes[k].buttons) << where << ": buttons of " << want[k];
            }
        if (open) { EXPECT_EQ(option_bytes(), area_before) << where << ": a refused OK wrote the image"; }
    }

    // Checks the fields that a taken OK wrote, for the next walk only.
    std::function<void(const std::vector<int>&)> taken_fields;

    ModalGuard guard{120000};
    std::unique_ptr<QTemporaryDir> shm_;
};

// v is one of set.
inline bool in(int v, std::initializer_list<int> set) {
    for (int s : set)
        if (v == s) return true;
    return false;
}

// The low-voltage-reset refusal: "或分频", "模式" or "或晶振模式" after "LVR".
inline std::string lvr_min(const char* volts, const char* suffix = "或分频") {
    return std::string("错误：当前配置下LVR最低为") + volts + "V，请重新选择LVR" + suffix + "！详见用户手册";
}

} // namespace dialog_testing
