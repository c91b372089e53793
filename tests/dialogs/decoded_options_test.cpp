// Every option a dialog offers survives its model's decoder: for each list item,
// radio and check box state, one control at a time from the dialog's first use,
// the bytes its OK stores (option area, option copy, program-target byte), put
// into a fresh image and read back into the option slots by the decoder, are what
// the dialog's untouched OK stores again. That is the road of a project opened or a
// chip read, and of a restart after either, followed by an untouched OK or a
// download: the option the user chose is still the one that goes to the chip.
// Walks every model with an option dialog; choices the dialog's own checks refuse
// are skipped.
#include "chip/chip.h"
#include "core/settings.h"
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/frame/option_dialog.h"
#include "options/option_codecs.h"
#include "options/option_dispatch.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/models.h"
#include "tests/support/memory_map.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

using namespace dialog_testing;

namespace {

// The exceptions below are keyed by what they are about: the codec (the model
// whose encoder and decoder a chip uses, codec::routine_model) when the decoder
// is the cause, the dialog class when the dialog is. A chip that shares the codec
// or opens the dialog takes the exception over without being named.
struct Key {
    std::vector<Model> codecs;
    std::vector<std::string_view> dialogs;
};
Key codecs(std::vector<Model> models) { return {std::move(models), {}}; }
Key dialogs(std::vector<std::string_view> classes) { return {{}, std::move(classes)}; }

// What the table leaves out, and why. No controls: every control of the dialog.
struct LeftOut {
    Key key;
    std::vector<std::string> controls;
    const char* why;
};
const std::vector<LeftOut>& left_out() {
    static const std::vector<LeftOut> list = {
        {codecs({Model::QX35P64, Model::QX35P59, Model::QX63E33}),
         {},
         "the decoder is empty: after a load the slots keep their texts (QX85P587, the fourth model without "
         "one, has no dialog)"},
        {codecs({Model::QX28F0542, Model::QX63F4823, Model::QX63F4828, Model::QX9553, Model::QX63F0513,
                 Model::QX63F0573B, Model::QX63F0526, Model::QX1121B, Model::QX1171, Model::QX63F0578B}),
         {"MTP_MODE"},
         "the decoder does not read the program-target byte: the target slot keeps its text after a load"},
        {dialogs({"TFrmCfgQX66P087", "TFrmCfgQX66P19"}),
         {"VDSEL", "HMSEL", "XTDRVB"},
         "no slot keeps these boxes: the dialog opens them unchecked every time, so its OK clears byte 4 bits 2-0 "
         "whatever the image holds"},
        {codecs({Model::QX63T4863}),
         {"PAGESL1", "PAGESL2", "PAGESL3", "PAGESL4", "PAGESL5", "PAGESL6", "PAGESL7", "PAGESL8", "PAGESL9",
          "PAGESL10", "PAGESL11", "PAGESL12", "PAGESL13", "PAGESL14", "PAGESL15"},
         "the decoder does not read the page-select bits of bytes 10 and 11: the page slots keep their texts"},
        {codecs({Model::QX63P2383}),
         {"MTPMode1"},
         "the decoder names only the Page Write code (byte 8 bits 5-4 = 00); any other code keeps the slot"},
        {dialogs({"TfrmCfgQXA305"}),
         {"TEMPH"},
         "the dialog clears the box at every opening, so its OK clears byte 8 bit 0 whatever the image holds"},
        {codecs({Model::QX1122B}),
         {"LIRCS"},
         "the codec has no low-frequency RC field (byte 8 bit 7 fixed at 0): the decoder leaves its slot as it is"},
    };
    return list;
}

// Dialogs whose checks may refuse what the decoder reads back, although the OK
// that built those bytes took them: some of their lists open without a selection
// at first use, OK then writes their bits unjudged (the checks test the chosen
// items, and no selection matches none), and the decoder names the item those bits
// belong to. The untouched OK then refuses with the dialog's message and changes
// no byte, and so does a download.
const Key& judged_after_decoding() {
    static const Key key = dialogs({
        "TfrmCfgQX62P0595", "TfrmCfgQX62P0525", "TfrmCfgQX65P7358", "TfrmCfgQX1184",    "TfrmCfgQX1193",
        "TfrmCfgQX63P4898", "TfrmCfgQX1124",    "TfrmCfgQX63P0228", "TfrmCfgQX65P7345", "TfrmCfgQX65P7315",
        "TfrmCfgQX65P4875", "TfrmCfgQX63P2895",
    });
    return key;
}

// Dialogs that refuse every pattern one change makes from their first use, so
// that the table builds none: their LVR and LVD lists open without a selection,
// which the checks refuse, and one change selects one list at most.
const Key& refused_from_first_use() {
    static const Key key = dialogs({"TfrmCfgQX62P0598"});
    return key;
}

template <class T>
bool contains(const std::vector<T>& list, const T& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Whether the key reaches m, whose option command opens the dialog class c.
bool reaches(const Key& k, Model m, const optdlg::DialogClass* c) {
    return contains(k.codecs, codec::routine_model(m)) || contains(k.dialogs, c->name);
}

// The entry that leaves out this control of m (an empty control: the dialog
// confirmed untouched), or null.
const LeftOut* left_out(Model m, const optdlg::DialogClass* c, const std::string& control) {
    for (const LeftOut& l : left_out()) {
        if (!reaches(l.key, m, c)) continue;
        if (l.controls.empty() || contains(l.controls, control)) return &l;
    }
    return nullptr;
}

// Where a failure points.
constexpr const char* kHere = " of tests/dialogs/decoded_options_test.cpp";

// What the key names: "codec QX63F0513" or "dialog TfrmCfgQX63F0513".
std::string keyed(Model m, const optdlg::DialogClass* c, const Key& k) {
    if (contains(k.codecs, codec::routine_model(m))) return "codec " + std::string(model_name(codec::routine_model(m)));
    return "dialog " + std::string(c->name);
}

// The dialog class a model's option command reaches (behind the password lock
// included), or null for a model without an option dialog.
const optdlg::DialogClass* dialog_of(Model m) {
    std::string_view name = catalogue::dialog_of(m);
    if (name == catalogue::kLockClass) name = chip(m).catalogue.dialog_behind_lock;
    if (name.empty()) return nullptr;
    const optdlg::DialogClass* c = optdlg::find_dialog_class(name);
    EXPECT_NE(c, nullptr) << model_name(m) << " names the dialog " << name << ", which is not built";
    return c;
}

// One thing the user does: a list item chosen, a radio or a check box clicked. No
// control: the dialog confirmed untouched.
struct Action {
    enum Kind { None, List, Button } kind = None;
    std::string control;
    int item = 0;
    std::string text;

    std::string name() const {
        if (kind == None) return "untouched";
        if (kind == List) return control + " item " + std::to_string(item + 1) + " \"" + text + "\"";
        return control + " clicked (\"" + text + "\")";
    }
};

// Shown with the dialog (on any of its tab pages) and enabled.
bool offered(QWidget* w, QWidget* dialog) {
    if (!w->isEnabled()) return false;
    for (QWidget* p = w; p && p != dialog; p = p->parentWidget()) {
        const bool tab_page = p->parentWidget() && qobject_cast<QStackedWidget*>(p->parentWidget());
        if (p->isHidden() && !tab_page) return false;
    }
    return true;
}

// The tab pages that hold w brought to the front, as the user would.
void bring_forward(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        auto* stack = p->parentWidget() ? qobject_cast<QStackedWidget*>(p->parentWidget()) : nullptr;
        if (!stack) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(p);
    }
}

// The untouched OK, then every action the dialog offers when it opens: each list
// item and radio but the one shown, each check box.
std::vector<Action> actions_of(QWidget* d) {
    std::vector<Action> out{Action{}};
    for (QWidget* w : d->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith("qt_") || !offered(w, d)) continue;
        if (auto* list = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                if (i != list->currentIndex())
                    out.push_back({Action::List, name.toStdString(), i, list->itemText(i).toStdString()});
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            if (!radio->isChecked()) out.push_back({Action::Button, name.toStdString(), 0, radio->text().toStdString()});
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            out.push_back({Action::Button, name.toStdString(), 0, box->text().toStdString()});
        }
    }
    return out;
}

std::string hex(const std::vector<uint8_t>& bytes) {
    std::ostringstream s;
    for (uint8_t b : bytes) s << "0123456789ABCDEF"[b >> 4] << "0123456789ABCDEF"[b & 15] << ' ';
    return s.str();
}

// The options of the image: n bytes of the option area, n of the option copy, the
// program-target byte.
std::vector<uint8_t> options_of_image(int n) {
    std::vector<uint8_t> out;
    const WorkingState& s = ws();
    for (int32_t base : {s.config_addr_start, s.config_pwaddr_start})
        for (int i = 0; i < n; ++i) out.push_back(s.file_buf[size_t((base + i) & 0xFFFF)]);
    out.push_back(target_byte());
    return out;
}

void put_options(int n, const std::vector<uint8_t>& bytes) {
    WorkingState& s = ws();
    size_t k = 0;
    for (int32_t base : {s.config_addr_start, s.config_pwaddr_start})
        for (int i = 0; i < n; ++i) s.file_buf[size_t((base + i) & 0xFFFF)] = bytes[k++];
    s.file_buf[size_t(optdlg::target_byte_address())] = bytes[k];
}

class DecodedOptionsWalk : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        dir_ = ws().file_path;
    }

    // The working state of m's first use: a settings file without the model's
    // sections, read as the program reads it, and a blank image.
    void first_use(Model m) {
        reset_working_state();
        testing_support::fill_default_names();
        ws().file_path = dir_;
        main.install();
        std::filesystem::remove(settings_path());
        testing_support::select_model(m);
        read_Update_CM(false);
        testing_support::lay_out_memory_map();
        ws().file_buf.fill(0xFF);
    }

    // The dialog shown on the working state as it stands; closed and freed, its
    // instance variable cleared, when this goes.
    struct Shown {
        const optdlg::DialogClass* c;
        std::unique_ptr<optdlg::OptionDialog> d;
        explicit Shown(const optdlg::DialogClass* cls) : c(cls), d(cls->create()) {
            d->setRoad(catalogue::Road::OptionCommand);
            d->show();
        }
        ~Shown() {
            d->hide();
            d.reset();
            c->clear();
        }
    };

    // The action done on the dialog as it opens, then OK pressed. True when OK took
    // it (the dialog closed).
    bool ok_after(const optdlg::DialogClass* c, const Action& a) {
        boxes.clear();
        Shown shown(c);
        QWidget* d = shown.d.get();
        if (a.kind == Action::List) {
            auto* list = find<QComboBox>(d, a.control.c_str());
            if (!list) return false;
            bring_forward(list);
            list->setCurrentIndex(a.item);
            emit list->activated(a.item);
        } else if (a.kind == Action::Button) {
            auto* b = find<QAbstractButton>(d, a.control.c_str());
            if (!b) return false;
            bring_forward(b);
            click(d, a.control.c_str());
        }
        QTest::mouseClick(shown.d->okButton(), Qt::LeftButton);
        return !d->isVisible();
    }

    std::string dir_;
};

// The models whose option command opens a dialog (behind the password lock
// included), one case each, so that the shards of the suite share them out.
std::vector<Model> models_with_a_dialog() {
    std::vector<Model> out;
    for (Model m : testing_support::all_models()) {
        const std::string_view name = catalogue::dialog_of(m);
        if (!name.empty() && (name != catalogue::kLockClass || !chip(m).catalogue.dialog_behind_lock.empty()))
            out.push_back(m);
    }
    return out;
}

class DecodedOptions : public DecodedOptionsWalk, public ::testing::WithParamInterface<Model> {};

TEST_P(DecodedOptions, EveryOfferedOptionComesBackFromTheDecoder) {
    // Whether each left-out entry that reaches the model and each judging after
    // decoding still applies to it: one of its cases loses an option, or is refused
    // after decoding. An entry that reaches the model but never applies to it (its
    // dialog has none of the entry's controls) needs nothing.
    const Model m = GetParam();
    const optdlg::DialogClass* c = dialog_of(m);
    ASSERT_NE(c, nullptr);
    std::map<const LeftOut*, bool> needed;
    bool refused_after = false;
    SCOPED_TRACE(std::string(model_name(m)) + " (" + std::string(c->name) + ", codec " +
                 std::string(model_name(codec::routine_model(m))) + ")");

    first_use(m);
    const optdlg::Snapshot start = optdlg::Snapshot::take();
    std::vector<Action> actions;
    int n = 32;
    {
        Shown shown(c);
        actions = actions_of(shown.d.get());
        n = shown.d->policy().copy_bytes;
    }
    bool built = false;
    for (const Action& a : actions) {
        start.restore();
        if (!ok_after(c, a)) continue;  // the dialog's own checks refuse it
        built = true;
        const std::vector<uint8_t> stored = options_of_image(n);

        start.restore();
        put_options(n, stored);
        anal_cfg();
        ASSERT_TRUE(optdlg::store_selected_options_quietly());
        const std::vector<uint8_t> again = options_of_image(n);
        const bool refused = !ws().options_refused.empty();

        if (const LeftOut* l = left_out(m, c, a.control)) {
            needed[l] = needed[l] || refused || again != stored;
            continue;
        }
        if (refused && reaches(judged_after_decoding(), m, c)) {
            refused_after = true;
        } else {
            EXPECT_FALSE(refused) << model_name(m) << ", " << a.name() << ": stored " << hex(stored)
                                  << "\nthe same bytes decoded are refused: " << ws().options_refused
                                  << "\n(a dialog that may refuse its decoded lists stands in judged_after_decoding()"
                                  << kHere << ")";
        }
        EXPECT_EQ(hex(again), hex(stored))
            << model_name(m) << ", " << a.name() << ": stored (area, copy, target) " << hex(stored)
            << "\ndecoded and stored untouched               " << hex(again)
            << "\n(an option the codec or the dialog cannot keep stands in left_out()" << kHere << ")";
    }
    if (reaches(refused_from_first_use(), m, c)) {
        EXPECT_FALSE(built) << model_name(m) << ": its " << keyed(m, c, refused_from_first_use())
                            << " stands in refused_from_first_use()" << kHere << ", and the dialog took a pattern";
    } else {
        EXPECT_TRUE(built) << model_name(m) << ": the dialog refuses every pattern one change makes from its first "
                           << "use, and stands not in refused_from_first_use()" << kHere;
    }
    for (const auto& [l, need] : needed)
        EXPECT_TRUE(need) << model_name(m) << " (" << keyed(m, c, l->key) << ") is left out without need by "
                          << "left_out()" << kHere << ": " << l->why;
    if (reaches(judged_after_decoding(), m, c)) {
        EXPECT_TRUE(refused_after) << model_name(m) << " (" << keyed(m, c, judged_after_decoding())
                                   << ") stands in judged_after_decoding()" << kHere
                                   << ", and none of its decoded options was refused";
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DecodedOptions, ::testing::ValuesIn(models_with_a_dialog()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

// Each codec and dialog that an entry of left_out() names, as keyed() names it:
// "codec QX63F0513" or "dialog TfrmCfgQX66P087".
struct NamedKey {
    const LeftOut* entry;
    std::string key;
};
void PrintTo(const NamedKey& k, std::ostream* os) { *os << k.key; }

std::vector<NamedKey> named_keys() {
    std::vector<NamedKey> out;
    for (const LeftOut& l : left_out()) {
        for (Model k : l.key.codecs) out.push_back({&l, "codec " + std::string(model_name(k))});
        for (std::string_view k : l.key.dialogs) out.push_back({&l, "dialog " + std::string(k)});
    }
    return out;
}

class LeftOutEntry : public DecodedOptionsWalk, public ::testing::WithParamInterface<NamedKey> {};

// Every codec and dialog an entry names applies to a model: a model it reaches
// has a case that the entry takes (its dialog offers one of the entry's
// controls, and OK takes the change).
TEST_P(LeftOutEntry, EveryNamedCodecAndDialogMeetsAModelsCase) {
    const LeftOut& l = *GetParam().entry;
    bool applied = false;
    for (Model m : models_with_a_dialog()) {
        const optdlg::DialogClass* c = dialog_of(m);
        if (!c || !reaches(l.key, m, c) || keyed(m, c, l.key) != GetParam().key) continue;
        first_use(m);
        const optdlg::Snapshot start = optdlg::Snapshot::take();
        std::vector<Action> actions;
        {
            Shown shown(c);
            actions = actions_of(shown.d.get());
        }
        for (const Action& a : actions) {
            if (left_out(m, c, a.control) != &l) continue;
            start.restore();
            if (ok_after(c, a)) {
                applied = true;
                break;
            }
        }
        if (applied) break;
    }
    EXPECT_TRUE(applied) << "left_out()" << kHere << " names the " << GetParam().key
                         << ", which no model's cases meet: " << l.why;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, LeftOutEntry, ::testing::ValuesIn(named_keys()),
                         [](const ::testing::TestParamInfo<NamedKey>& info) {
                             std::string name = info.param.key;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
