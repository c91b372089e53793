#pragma once
// Fixture for the chip selection and option dialog tests: a fresh working state,
// a recorded main window, and a script that acts on each modal window as it comes up.
#include "core/main_hooks.h"
#include "catalogue/catalogue.h"
#include "gui/chip_selection.h"
#include "gui/option_roads.h"
#include "dialogs/frame/main_link.h"
#include "dialogs/frame/programming_target.h"
#include "platform/msg/msg.h"
#include "tests/support/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dialog_testing {

// Option slots by short name: "lock3", "page10", "info1", "temp0", "freq", "ofreq".
inline std::string& slot_named(const std::string& key) {
    auto& s = ws();
    auto n = [&](size_t from) { return static_cast<size_t>(std::stoi(key.substr(from))); };
    if (key.rfind("lock", 0) == 0) return s.lock_message.at(n(4));
    if (key.rfind("page", 0) == 0) return s.page_message.at(n(4));
    if (key.rfind("info", 0) == 0) return s.info_message.at(n(4));
    if (key.rfind("temp", 0) == 0) return s.temp_message.at(n(4));
    if (key == "freq") return s.freq_message;
    if (key == "ofreq") return s.ofreq_message;
    throw std::logic_error("no slot " + key);
}

// Every lock, page, info and temp slot, and freq and ofreq, set to text.
inline void fill_slots(const std::string& text) {
    auto& s = ws();
    for (auto* group : {&s.lock_message, &s.page_message, &s.info_message})
        for (auto& t : *group) t = text;
    for (auto& t : s.temp_message) t = text;
    s.freq_message = text;
    s.ofreq_message = text;
}

// The program-target byte of the special configuration area.
inline uint8_t target_byte() { return ws().file_buf[static_cast<size_t>(optdlg::target_byte_address())]; }

// Records what OK had built when the first box came up: the option bytes and the
// program-target byte before a refused OK puts them back.
class Capturing : public msg::ScriptedMsg {
public:
    msg::Answer show(msg::Kind kind, const std::string& text, const std::string& caption,
                     msg::Buttons buttons) override {
        if (!option) {
            option = ws().config_option;
            target = target_byte();
        }
        return ScriptedMsg::show(kind, text, caption, buttons);
    }
    std::optional<std::array<uint8_t, 64>> option;
    uint8_t target = 0;
};

// Opens chip selection and clicks the model's node in its tree; pressing the
// selection's BitBtn1 then applies the model and opens its dialog. The caller
// deletes frmDevSel.
inline void click_chip_node(Model m) {
    open_chip_selection();
    ASSERT_NE(frmDevSel, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmDevSel));
    const int node = catalogue::node_of_chip(std::string(model_name(m)));
    ASSERT_GE(node, 0);
    QTreeWidgetItem* item = frmDevSel->node(node);
    if (item->parent()) item->parent()->setExpanded(true);
    frmDevSel->TreeView1->scrollToItem(item);
    QTest::mouseClick(frmDevSel->TreeView1->viewport(), Qt::LeftButton, {},
                      frmDevSel->TreeView1->visualItemRect(item).center());
}

struct MainRecorder {
    bool main_enabled = true;
    int focused = 0;
    std::map<std::string, bool> enabled, visible;
    std::map<std::string, std::string> text;
    int rom_row = -1, top_row = -1;
    std::vector<std::string> panel;

    void install() {
        auto& l = optdlg::main_link();
        l.set_main_enabled = [this](bool e) { main_enabled = e; };
        l.focus_main = [this] { ++focused; };
        l.set_control_enabled = [this](const std::string& n, bool e) { enabled[n] = e; };
        l.set_control_visible = [this](const std::string& n, bool v) { visible[n] = v; };
        l.set_control_text = [this](const std::string& n, const std::string& t) { text[n] = t; };
        l.set_rom_current_row = [this](int r) { rom_row = r; };
        l.set_rom_top_row = [this](int r) { top_row = r; };
        main_hooks().set_info_panel = [this](const std::vector<std::string>& lines) { panel = lines; };
    }
};

class DialogTest : public testing_support::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // A folder of its own, so the settings file starts empty; the data files
        // beside the test programs are reached through links.
        const std::string dir = testing_support::temp_dir();
        for (const char* sub : {"info", "image"})
            std::filesystem::create_directory_symlink(ws().file_path + sub, dir + sub);
        ws().file_path = dir;
        main.install();
        auto& s = ws();
        s.config_addr_start = 0x2100;
        s.config_pwaddr_start = 0x2120;
        s.pin_addr_start = 0x7D00;
        s.file_buf.fill(0xFF);
    }
    void TearDown() override {
        optdlg::main_link() = {};
        main_hooks().set_info_panel = nullptr;
        script_.clear();
        StateTest::TearDown();
    }

    // Each action runs on the next modal window that comes up (a window other than
    // the one the previous action handled).
    void on_modal(std::function<void(QWidget*)> action) {
        script_.push_back(std::move(action));
        if (script_.size() == 1) poll(200);
    }
    bool script_done() const { return script_.empty(); }

    template <class W>
    static W* find(QWidget* root, const char* name) {
        W* w = root->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << "no control " << name;
        return w;
    }
    static void click(QWidget* root, const char* name) {
        auto* b = find<QAbstractButton>(root, name);
        if (!b) return;
        // Radio buttons and boxes are clicked on their indicator, at the left.
        const bool indicator = b->inherits("QRadioButton") || b->inherits("QCheckBox");
        QTest::mouseClick(b, Qt::LeftButton, {}, indicator ? QPoint(6, b->height() / 2) : QPoint());
    }
    static void choose(QWidget* root, const char* name, int index) {
        auto* c = find<QComboBox>(root, name);
        if (c) c->setCurrentIndex(index);
    }
    // Types into an edit, or over the text of a list that may be typed into.
    static void type(QWidget* root, const char* name, const QString& text) {
        if (auto* list = root->findChild<QComboBox*>(name)) {
            ASSERT_TRUE(list->isEditable()) << name << " cannot be typed into";
            list->setFocus();
            list->lineEdit()->selectAll();
            QTest::keyClicks(list->lineEdit(), text);
            return;
        }
        auto* e = find<QLineEdit>(root, name);
        if (!e) return;
        e->clear();
        QTest::keyClicks(e, text);
    }
    static bool checked(QWidget* root, const char* name) {
        auto* b = find<QAbstractButton>(root, name);
        return b && b->isChecked();
    }

    uint8_t area(int i) const { return ws().file_buf[static_cast<size_t>(ws().config_addr_start + i)]; }
    uint8_t copy(int i) const { return ws().file_buf[static_cast<size_t>(ws().config_pwaddr_start + i)]; }

    MainRecorder main;

    // The option command opens `object` captioned `caption`, without a message;
    // Cancel closes it.
    void expect_option_command_opens(Model m, const char* object, const QString& caption,
                                     const char* cancel = "CANCLE") {
        testing_support::select_model(m);
        boxes.clear();
        on_modal([&](QWidget* w) {
            EXPECT_EQ(w->objectName(), object);
            EXPECT_EQ(w->windowTitle(), caption);
            click(w, cancel);
        });
        roads::option_command();
        ASSERT_TRUE(script_done());
        EXPECT_TRUE(boxes.shown.empty());
    }

private:
    void poll(int tries) {
        QTimer::singleShot(5, [this, tries] {
            if (script_.empty()) return;
            QWidget* w = QApplication::activeModalWidget();
            if (w && w != last_ && w->isVisible()) {
                last_ = w;
                (void)QTest::qWaitForWindowExposed(w);
                auto action = std::move(script_.front());
                script_.pop_front();
                action(w);
                if (!script_.empty()) poll(200);
                return;
            }
            if (tries > 0) poll(tries - 1);
        });
    }

    std::deque<std::function<void(QWidget*)>> script_;
    QPointer<QWidget> last_;
};

// Chip selection tests: frmDevSel is freed after each test.
class SelectionTest : public DialogTest {
protected:
    // Picks m in chip selection (coming from another model), runs act in the
    // dialog that opens, then presses the selection's OK.
    void through_chip_selection(Model m, std::function<void(QWidget*)> act) {
        testing_support::select_model(Model::QX63P0688);
        ASSERT_NO_FATAL_FAILURE(click_chip_node(m));
        on_modal(std::move(act));
        QTest::mouseClick(frmDevSel->BitBtn1, Qt::LeftButton);
        ASSERT_TRUE(script_done());
        delete frmDevSel;
        frmDevSel = nullptr;
    }
    void TearDown() override {
        delete frmDevSel;
        frmDevSel = nullptr;
        DialogTest::TearDown();
    }
};

} // namespace dialog_testing
