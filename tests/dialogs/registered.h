#pragma once
// The registered option dialog classes with the models each serves, and a fixture
// that opens a model's dialog the way a user reaches it.
#include "catalogue/password_check.h"
#include "dialogs/frame/dialog_registry.h"
#include "gui/option_roads.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/memory_map.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace dialog_testing {

struct Served {
    std::string class_name;
    Model model;
};

// The registered classes and the models each serves.
inline std::vector<Served> registered() {
    std::vector<Served> out;
    for (const optdlg::DialogClass& c : optdlg::dialog_classes()) {
        optdlg::OptionDialog* d = c.create();
        // Its own model first, then the others it serves in model order.
        out.push_back({std::string(c.name), d->owner()});
        for (int i = 0; i < kModelCount; ++i) {
            const Model m = static_cast<Model>(i);
            if (m != d->owner() && d->serves(m)) out.push_back({std::string(c.name), m});
        }
        delete d;
        c.clear();
    }
    return out;
}

// Models whose dialog opens only from chip selection.
inline bool selection_only(Model m) { return m == Model::VZ62P53 || m == Model::VZ33P89 || m == Model::VZ33P54; }

class RegistryWalk : public DialogTest {
protected:
    void select(Model m) {
        reset_working_state();
        testing_support::fill_default_names();
        ws().file_path = testing_support::temp_dir();
        main.install();
        testing_support::select_model(m);
        testing_support::lay_out_memory_map();
        ws().file_buf.fill(0xFF);
    }
    // Opens the model's dialog through its road and acts on it; true when it came up.
    // A model behind the password lock is let through it with a known password
    // (added to the settings file, whose other sections stay).
    bool open(Model m, const std::function<void(QWidget*)>& act) {
        const catalogue::Road road = selection_only(m) ? catalogue::Road::ChipSelection : catalogue::Road::OptionCommand;
        if (catalogue::dialog_for_chip(road, slot(m)).kind == catalogue::DialogChoice::Kind::Lock) {
            const std::string path = ws().file_path + "Udate_CM.ini";
            if (testing_support::read_file(path).find("Password_Hash=") == std::string::npos)
                std::ofstream(path, std::ios::app)
                    << "\r\n[Encryption]\r\nPassword_Hash=" << lock::make_record("pw", "0c0d") << "\r\n";
            on_modal([](QWidget* w) {
                QTest::keyClicks(w->findChild<QLineEdit*>("edPassword"), "pw");
                // pressed after this action returns, so that the script can act on
                // the option dialog that the press opens
                QTimer::singleShot(0, w, [w] { click(w, "btOK"); });
            });
        }
        on_modal(act);
        roads::open_option_dialog(road);
        return script_done();
    }
    static QAbstractButton* button(QWidget* w, const QString& text) {
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }
};

} // namespace dialog_testing
