// The chip selection dialog, the option command and the password lock, driven as a
// user drives them; the option dialogs they open run on the real frame.
#include "catalogue/catalogue.h"
#include "gui/chip_selection.h"
#include "gui/password_dialog.h"
#include "gui/option_roads.h"
#include "dialogs/frame/dialog_registry.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/catalogue_nodes.h"
#include "tests/support/firmware_files.h"

#include <QComboBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace dialog_testing;

namespace {
using testing_support::category_node;
using testing_support::node_of;

// Fixture that opens the chip selection dialog on a chosen model and drives its tree with real
// mouse clicks at item centres. frmDevSel is deleted in TearDown, so each test starts without a
// dialog.
class DevSel : public DialogTest {
protected:
    // The dialog is deleted and the pointer cleared before the base teardown, so nothing left by
    // this test reaches the next one.
    void TearDown() override {
        delete frmDevSel;
        frmDevSel = nullptr;
        DialogTest::TearDown();
    }
    // The model is selected first because opening selects whatever model is current. The two
    // ASSERTs stop the test if no dialog was made or it never appeared, since every later click
    // needs an exposed window.
    void open(Model current) {
        testing_support::select_model(current);
        open_chip_selection();
        ASSERT_NE(frmDevSel, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frmDevSel));
    }
    // Returns the viewport point at the centre of the node's row. The parent is expanded and the
    // item scrolled into view first, so that the row has an on-screen rectangle for the click to
    // hit.
    QPoint at(int node) {
        QTreeWidgetItem* item = frmDevSel->node(node);
        if (item->parent()) item->parent()->setExpanded(true);
        frmDevSel->TreeView1->scrollToItem(item);
        return frmDevSel->TreeView1->visualItemRect(item).center();
    }
    void click_node(int node) { QTest::mouseClick(frmDevSel->TreeView1->viewport(), Qt::LeftButton, {}, at(node)); }
    void double_click_node(int node) {
        QTest::mouseDClick(frmDevSel->TreeView1->viewport(), Qt::LeftButton, {}, at(node));
    }
    // Only the part after the last '/' is compared, so expectations do not depend on the picture
    // directory.
    QString picture() const { return frmDevSel->picturePath().section('/', -1); }
    // Reads all of Udate_CM.ini from the workspace file path. An absent file yields an empty
    // string, so find() on it reports npos.
    std::string settings() const {
        std::ifstream in(ws().file_path + "Udate_CM.ini", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void press_ok() { QTest::mouseClick(frmDevSel->BitBtn1, Qt::LeftButton); }
};

// chip_message is overwritten after select_model with a lower-case spelling. The expected node
// shows that opening still lands on the QX35P33 node.
TEST_F(DevSel, OpeningSelectsTheCurrentModelAndShowsItsPicture) {
    ws().ProgFileName = "a.s19";
    ws().ProEEOROM_FileName = "e.bin";
    ws().chip_names[static_cast<size_t>(Model::QX35P33)] = "QX35P33";
    testing_support::select_model(Model::QX35P33);
    ws().chip_message = "qx35p33";  // differs in letter case only
    open_chip_selection();
    EXPECT_EQ(frmDevSel->windowTitle(), QStringLiteral("选择芯片"));
    EXPECT_EQ(frmDevSel->selectedNode(), node_of("QX35P33"));
    EXPECT_EQ(picture(), "k333.bmp");
    EXPECT_FALSE(frmDevSel->ImageSocket->pixmap().isNull());
    // While the dialog is up, frmDevsel_flag is set and the main window is disabled. Cancel
    // enables it again, as CancelChangesNoModel checks.
    EXPECT_TRUE(ws().frmDevsel_flag);
    EXPECT_FALSE(main.main_enabled);
    // The images are untouched until OK, and so are the names of their files.
    EXPECT_EQ(ws().ProgFileName, "a.s19");
    EXPECT_EQ(ws().ProEEOROM_FileName, "e.bin");
    // The category is found both by name and as node 0, which pins the first row of the tree to
    // this category.
    EXPECT_EQ(frmDevSel->node(category_node("AD类MCU"))->text(0), QStringLiteral("AD类MCU"));
    EXPECT_EQ(frmDevSel->node(0)->text(0), QStringLiteral("AD类MCU"));  // the first node
    EXPECT_EQ(frmDevSel->node(node_of("QX63P0688"))->text(0), QStringLiteral("QX63P0688"));
}

// VZ62P53 has no node in the tree: nothing is selected (-1) and the picture is pp.bmp.
TEST_F(DevSel, ModelWithoutANodeSelectsNothing) {
    open(Model::VZ62P53);
    EXPECT_EQ(frmDevSel->selectedNode(), -1);
    EXPECT_EQ(picture(), "pp.bmp");
}

// Every single click, on a category or a chip, selects that node and loads its picture. A double
// click on the first category moves the selection to its first chip, loads nothing, and leaves the
// dialog open.
TEST_F(DevSel, ClicksLoadPicturesAndDoubleClickMovesOnlyFromTheFirstCategory) {
    open(Model::QX63P0688);
    const std::pair<int, const char*> cases[] = {
        {category_node("GPIO通用类MCU"), "k353b.bmp"}, {category_node("遥控器类MCU"), "k8504.bmp"},
        {category_node("AD类MCU"), "pp.bmp"},          {category_node("触摸按键类MCU"), "pp.bmp"},
        {node_of("QXA305"), "pp.bmp"},                 {node_of("QX35P39B"), "k339b.bmp"}};
    for (auto [node, name] : cases) {
        click_node(node);
        EXPECT_EQ(frmDevSel->selectedNode(), node);
        EXPECT_EQ(picture(), name) << node;
    }
    // The single click makes pp.bmp current first, so an unchanged picture after the double click
    // shows that the move itself loaded none.
    click_node(category_node("AD类MCU"));
    double_click_node(category_node("AD类MCU"));
    EXPECT_EQ(frmDevSel->selectedNode(), node_of("VZ33P79"));  // its first chip
    EXPECT_EQ(picture(), "pp.bmp");  // the move loads no picture
    EXPECT_TRUE(frmDevSel->isVisible());
    // keyboard moves do not reload it either
    frmDevSel->TreeView1->setFocus();
    // Down moves the current item, yet the picture stays pp.bmp.
    QTest::keyClick(frmDevSel->TreeView1, Qt::Key_Down);
    EXPECT_EQ(picture(), "pp.bmp");
}

// OK on QX63P0688 hides chip selection and runs that model's modal option dialog, which the
// on_modal script answers. The checks then cover the workspace, the settings file and the main
// window state left behind.
TEST_F(DevSel, OkAppliesTheModelAndRunsItsOptionDialog) {
    ws().ProgFileName = "a.s19";
    ws().ProEEOROM_FileName = "e.bin";
    open(Model::VK62P83);
    click_node(node_of("QX63P0688"));
    on_modal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "FrmCfgQX63P0688");
        EXPECT_FALSE(frmDevSel->isVisible());
        choose(w, "BORSEL", 0);
        click(w, "RadbQX65P58prtOn");
        click(w, "ButtonQX35P64Ok");
    });
    // The script queued above runs when the option dialog opens inside this click. script_done
    // confirms that it ran.
    press_ok();
    ASSERT_TRUE(script_done());
    const auto& s = ws();
    EXPECT_EQ(s.chip_message, "QX63P0688");
    EXPECT_EQ(s.pin_message, "20");
    // A fresh program and EEPROM image: no file of theirs is open.
    EXPECT_EQ(s.ProgFileName, "尚未打开程序");
    EXPECT_EQ(s.ProEEOROM_FileName, "尚未打开程序");
    EXPECT_EQ(s.lvrs_message, "1.2V");
    EXPECT_EQ(area(1), 0x06);  // protected, LVR 0000, P13 as IO
    EXPECT_EQ(copy(1), 0x06);
    bool page_loaded = false;  // the model's parameter page came from its parameter file
    // Passes as soon as any of the 16 bytes from pin_addr_start differs from 0xFF.
    for (int i = 0; i < 16; ++i) page_loaded = page_loaded || s.file_buf[static_cast<size_t>(s.pin_addr_start + i)] != 0xFF;
    EXPECT_TRUE(page_loaded);
    EXPECT_NE(settings().find("QX63P0688"), std::string::npos);
    EXPECT_NE(settings().find("lvrs=1.2V"), std::string::npos);
    EXPECT_TRUE(main.main_enabled);
    EXPECT_EQ(main.text["btnVerify"], "滚动码设置 已Off");
    // The expected visibility of TabSheet2 and Open_EEPROM follows has_eeprom_page, so the test
    // holds whether or not this model has an EEPROM page.
    const bool eeprom = has_eeprom_page(Model::QX63P0688);
    EXPECT_EQ(main.visible["TabSheet2"], eeprom);
    EXPECT_EQ(main.visible["Open_EEPROM"], eeprom);
    EXPECT_FALSE(main.visible["TabSheet3"]);
    EXPECT_FALSE(main.panel.empty());
}

// A new user: no settings file, so every slot of the chosen model reads as nothing
// stored. Its dialog shows its defaults without a message and its OK is taken.
TEST_F(DevSel, FirstUseShowsDefaultsWithoutAMessage) {
    // Each model is paired with the object name of its dialog's OK button, since the dialogs name
    // that button differently.
    const struct {
        Model model;
        const char* ok;
    } kFirstUse[] = {
        {Model::VZ33P53, "btnOK"},
        {Model::VZ62P53R, "btnOK"},
        {Model::QX85P58, "ButtonQX85P58OK"},
        {Model::QX63P0268, "BtQX63P0268Ok"},
    };
    // Each round removes the settings file and clears the record of shown messages. A round's own
    // OK writes settings, so without the removal the next round would not start as first use.
    for (const auto& c : kFirstUse) {
        SCOPED_TRACE(model_name(c.model));
        std::filesystem::remove(ws().file_path + "Udate_CM.ini");
        boxes.shown.clear();
        // Opening on QX63P0688 makes the chosen model differ from the current one.
        open(Model::QX63P0688);
        // The node comes from the catalogue by the model's slot name. The ASSERT stops the round
        // if the model has no node.
        const int node = catalogue::node_of_chip(slot(c.model));
        ASSERT_GE(node, 0);
        click_node(node);
        bool opened = false;
        on_modal([&](QWidget* w) {
            opened = true;
            // Any message shown before the dialog's OK fails the round, and the first such text is
            // printed.
            EXPECT_TRUE(boxes.texts().empty()) << boxes.texts().front();
            click(w, c.ok);
            EXPECT_FALSE(w->isVisible());
        });
        press_ok();
        ASSERT_TRUE(script_done());
        EXPECT_TRUE(opened);
        EXPECT_EQ(ws().chip_message, slot(c.model));
        // Messages may appear after OK, but none of kind Error.
        for (const auto& b : boxes.shown)
            EXPECT_NE(b.kind, msg::Kind::Error) << b.text;
        // The dialog is deleted at the end of each round, so the next open() makes a fresh one and
        // TearDown finds null.
        delete frmDevSel;
        frmDevSel = nullptr;
    }
}

// Cancel after clicking another chip hides the dialog and leaves the model, the image and the
// program file name as they were. It also enables the main window and btnDevSel again.
TEST_F(DevSel, CancelChangesNoModel) {
    ws().ProgFileName = "a.s19";
    open(Model::QX63P0688);
    // Snapshot of the image, compared whole after Cancel.
    const Image before = ws().file_buf;
    click_node(node_of("VZ33P79"));
    QTest::mouseClick(frmDevSel->BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(frmDevSel->isVisible());
    EXPECT_EQ(ws().chip_message, "QX63P0688");
    EXPECT_TRUE(ws().file_buf == before);
    EXPECT_TRUE(main.main_enabled);
    EXPECT_TRUE(main.enabled["btnDevSel"]);
    EXPECT_EQ(ws().ProgFileName, "a.s19");
}

// OK with a category selected keeps the current model QX85P587 and shows the plain roads message,
// and the main window comes back.
TEST_F(DevSel, OkOnACategoryReappliesTheCurrentModel) {
    open(Model::QX85P587);
    click_node(category_node("GPIO通用类MCU"));
    press_ok();
    EXPECT_EQ(ws().chip_message, "QX85P587");
    EXPECT_TRUE(boxes.saw(msg::Kind::Plain, "新器件,即将发布"));
    EXPECT_TRUE(main.main_enabled);
}

TEST_F(DevSel, ModelsWithoutABuiltDialogGetTheRoadsMessage) {
    // A chip node whose dialog class is not built (yet); none left: nothing to test.
    int node = -1;
    // The loop stops at the first chip row whose model names a non-empty dialog class other than
    // TfrmEncryption that find_dialog_class does not find.
    for (int n = 0; n < catalogue::node_count() && node < 0; ++n) {
        const std::string_view dialog = catalogue::dialog_of(catalogue::row(n).model);
        if (!catalogue::is_category(n) && !dialog.empty() && dialog != "TfrmEncryption" &&
            !optdlg::find_dialog_class(dialog))
            node = n;
    }
    if (node < 0) GTEST_SKIP() << "every dialog is built";
    open(Model::QX63P0688);
    click_node(node);
    press_ok();
    EXPECT_EQ(ws().chip_message, model_name(catalogue::row(node).model));
    // OK still applies the model, and the roads message is the only one shown. The option command
    // afterwards answers the same model with the unknown-chip message.
    ASSERT_EQ(boxes.texts(), std::vector<std::string>{"新器件,即将发布"});
    roads::option_command();
    EXPECT_EQ(boxes.texts().back(), "未知芯片");
}

TEST_F(DevSel, ModelsLeftOutOfTheOptionCommand) {
    // For each of these four models, the option command shows only the unknown-chip message and
    // leaves the main window enabled.
    for (Model m : {Model::VZ62P53, Model::VZ33P89, Model::VZ33P54, Model::QX85P587}) {
        // Cleared each round, so the expected one-element vector holds only this model's message.
        boxes.clear();
        testing_support::select_model(m);
        roads::option_command();
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{"未知芯片"}) << model_name(m);
        EXPECT_TRUE(main.main_enabled);
    }
    // chip selection opens VZ62P53's own dialog
    open(Model::VZ62P53);
    on_modal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmCfgVZ62P53");
        click(w, "btnCancel");
    });
    press_ok();
    EXPECT_TRUE(script_done());
}

TEST_F(DevSel, MissingFilesStopWithAnErrorAndKeepTheDialog) {
    open(Model::QX63P0688);
    // file_path is changed after opening, so the opening picture loaded from the real directory.
    // Only later loads see the empty directory.
    ws().file_path = testing_support::temp_dir();  // no pictures, no parameter files here
    click_node(node_of("QX35P39B"));
    // The failed load leaves the previous picture in place, and one Error names the missing file.
    EXPECT_EQ(picture(), "pp.bmp");  // the picture it had
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_NE(boxes.shown[0].text.find("k339b.bmp"), std::string::npos);

    boxes.clear();
    // OK for a chip whose parameter file is missing gives one Error. The dialog stays open, the
    // model is not changed, and the main window stays disabled until Cancel.
    press_ok();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_TRUE(frmDevSel->isVisible());
    // The refused chip is not taken: the chip chosen before stays selected.
    EXPECT_EQ(ws().chip_message, "QX63P0688");
    EXPECT_FALSE(main.main_enabled);
    QTest::mouseClick(frmDevSel->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(main.main_enabled);
}

// A package picture that is no regular file (here a named pipe without a
// writer) is not waited on: the click comes back with the message that names
// the file, and the dialog keeps the picture it had.
TEST_F(DevSel, PackagePictureThatIsNoFileIsNotWaitedOn) {
    open(Model::QX63P0688);
    const std::string dir = testing_support::temp_dir();
    std::filesystem::create_directory(dir + "image");
    const std::string path = dir + "image/k339b.bmp";
    // mkfifo with mode 0600 makes a named pipe that no process writes to. Opening it for reading
    // would block, so the click must not try.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    ws().file_path = dir;
    const QString before = frmDevSel->picturePath();
    // The click runs under returns_by_deadline, which must report true. The failure message names
    // the pipe.
    EXPECT_TRUE(firmware_files::returns_by_deadline([&] { click_node(node_of("QX35P39B")); }, path))
        << "the click waited on " << path;
    EXPECT_EQ(frmDevSel->selectedNode(), node_of("QX35P39B"));
    EXPECT_EQ(frmDevSel->picturePath(), before);
    // The whole message is compared, with the full path in double quotes.
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Cannot open file \"" + path + "\"."});
    EXPECT_TRUE(frmDevSel->isVisible());
}

// Adds enter(), which queues a script for the password dialog. A test then triggers the lock,
// through chip selection or the option command, to run it.
class Lock : public DevSel {
protected:
    // The script checks the masked echo and the title, then types the password. with_enter_key
    // chooses Return in the edit instead of the btOK button, so both ways of confirming are
    // covered.
    void enter(const QString& password, bool with_enter_key = false) {
        on_modal([=](QWidget* w) {
            auto* edit = find<QLineEdit>(w, "edPassword");
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
            EXPECT_EQ(w->windowTitle(), QStringLiteral("请输入密码："));
            QTest::keyClicks(edit, password);
            // Pressed after this action returns: a right password opens the option
            // dialog inside the press, and the script must be free to answer it.
            QTimer::singleShot(0, w, [w, edit, with_enter_key] {
                if (with_enter_key)
                    QTest::keyClick(edit, Qt::Key_Return);
                else
                    click(w, "btOK");
            });
        });
    }
};

// The right text with a trailing space is refused. The model is still taken as QX4589, but
// frmEncry_flag stays false, one error is shown, no encryption dialog exists, and the main window
// and btnDevSel come back.
TEST_F(Lock, WrongPasswordEndsChipSelectionWithoutADialog) {
    open(Model::QX63P0688);
    click_node(node_of("QX4589"));
    enter("947.kit ");
    press_ok();
    ASSERT_TRUE(script_done());
    EXPECT_EQ(ws().chip_message, "QX4589");
    EXPECT_FALSE(ws().frmEncry_flag);
    EXPECT_TRUE(ws().frmDevsel_flag);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"输入密码错误！"});
    EXPECT_TRUE(main.enabled["btnDevSel"]);
    EXPECT_TRUE(main.main_enabled);
    EXPECT_EQ(frmEncryption, nullptr);
}

// Scripts run in the order queued: the password dialog first, then the option dialog that the
// deferred Return opens. A right password sets frmEncry_flag, clears frmDevsel_flag and shows no
// message.
TEST_F(Lock, RightPasswordOpensTheSharedDialogFromTheOptionCommand) {
    testing_support::select_model(Model::QX4589);
    enter("947.kit", true);
    // The shared dialog frmCfgQX65P7575 opens, titled with the current model QX4589.
    on_modal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmCfgQX65P7575");
        EXPECT_EQ(w->windowTitle(), QStringLiteral("配置 QX4589"));
        click(w, "ButtonQX35P64CANCLE");
    });
    roads::option_command();
    ASSERT_TRUE(script_done());
    EXPECT_TRUE(ws().frmEncry_flag);
    EXPECT_FALSE(ws().frmDevsel_flag);
    EXPECT_TRUE(boxes.texts().empty());
}

TEST_F(Lock, RightPasswordWithAnotherModelOpensNothingAndCancelForgetsSuccess) {
    testing_support::select_model(Model::QX63P0688);
    // Set by hand, as chip selection leaves it, because the lock is opened directly here.
    ws().frmDevsel_flag = true;
    enter("947.kit");
    // With QX63P0688 current, the right password sets frmEncry_flag but opens no dialog and shows
    // no message.
    open_password_lock(catalogue::Road::ChipSelection);
    EXPECT_TRUE(ws().frmEncry_flag);
    EXPECT_TRUE(ws().frmDevsel_flag);
    EXPECT_TRUE(boxes.shown.empty());

    on_modal([&](QWidget* w) {
        QTest::keyClicks(find<QLineEdit>(w, "edPassword"), "947.kit");
        click(w, "btCancel");
    });
    // Cancel, even after the right password is typed, clears frmEncry_flag.
    open_password_lock(catalogue::Road::ChipSelection);
    EXPECT_FALSE(ws().frmEncry_flag);
    EXPECT_TRUE(main.main_enabled);
}

} // namespace
