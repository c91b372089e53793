// The catalogue tables, the option-dialog dispatch and the password record.
#include "catalogue/catalogue.h"
#include "catalogue/password_check.h"
#include "dialogs/frame/dialog_registry.h"
#include "tests/support/test_support.h"
#include "tests/support/catalogue_nodes.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using namespace catalogue;

namespace {
using testing_support::category_node;
using testing_support::node_of;

class Catalogue : public testing_support::StateTest {};

// Ten nodes are categories, with node 0 the first one. Rows whose model is Count are skipped. Each
// model must appear in exactly one row, and only rows below node_count are counted as tree nodes.
TEST_F(Catalogue, TreeHasTenCategoriesAndEveryModelButFourOnce) {
    std::set<int> cat_nodes;
    for (int n = 0; n < node_count(); ++n)
        if (is_category(n)) cat_nodes.insert(n);
    EXPECT_EQ(cat_nodes.size(), 10u);
    EXPECT_TRUE(is_category(0));
    EXPECT_EQ(node_text(0), "AD类MCU");
    const int automotive = category_node("车规类MCU");
    EXPECT_EQ(node_text(automotive), "车规类MCU");
    EXPECT_EQ(row(automotive).caption_id, 64880);

    std::set<Model> in_tree, all;
    for (int i = 0; i < kRowCount; ++i) {
        if (row(i).model == Model::Count) continue;
        EXPECT_TRUE(all.insert(row(i).model).second) << model_name(row(i).model);
        if (i < node_count()) in_tree.insert(row(i).model);
    }
    // Every model has a row; all but the four without a node stand in the tree.
    const Model without_node[] = {Model::VZ62P53, Model::VZ33P89, Model::VZ33P54, Model::QX85P587};
    EXPECT_EQ(all.size(), size_t(kModelCount));
    EXPECT_EQ(in_tree.size(), kModelCount - std::size(without_node));
    for (Model m : without_node) EXPECT_FALSE(in_tree.count(m));
    // category_of gives the index of the node that heads a chip's category, 0 for the first
    // category.
    EXPECT_EQ(category_of(node_of("QX63T0528")), 0);  // the last chip of the first category
    EXPECT_EQ(category_of(node_of("VZ33P53")), category_node("GPIO通用类MCU"));
    EXPECT_EQ(category_of(node_of("W550")), automotive);
    EXPECT_EQ(category_of(node_count() - 1), automotive);
}

// Node texts follow ws().chip_names, so renaming a slot renames its node. node_of_chip finds
// "my0688" for the renamed slot, and a model without a node gives -1.
TEST_F(Catalogue, NodeTextsComeFromTheSlots) {
    ws().chip_names[static_cast<size_t>(Model::QX63P0688)] = "MY0688";
    EXPECT_EQ(node_text(node_of("QX63P0688")), "MY0688");
    testing_support::select_model(Model::QX63P0688);
    EXPECT_EQ(node_of_chip("my0688"), node_of("QX63P0688"));
    EXPECT_EQ(node_of_chip("VZ62P53"), -1);
    // two nodes with the same text: the higher index counts
    ws().chip_names[static_cast<size_t>(Model::W550)] = "MY0688";
    EXPECT_EQ(node_of_chip("MY0688"), node_of("W550"));
}

// Category nodes and some chips have their own pictures, and the rest, like -1, fall back to
// pp.bmp. picture_path drops the leading backslash and turns backslashes into slashes under the
// given folder.
TEST_F(Catalogue, PicturesByNodeAndAllOfThemShipped) {
    const std::pair<int, const char*> cases[] = {
        {category_node("GPIO通用类MCU"), "\\image\\k353b.bmp"}, {category_node("遥控器类MCU"), "\\image\\k8504.bmp"},
        {category_node("AD类MCU"), "\\image\\pp.bmp"},        {category_node("触摸按键类MCU"), "\\image\\pp.bmp"},
        {node_of("QXA305"), "\\image\\pp.bmp"},                {node_of("QX85P58"), "\\image\\pp.bmp"},
        {node_of("QX68P88"), "\\image\\K887.bmp"},             {node_of("W553"), "\\image\\k305.bmp"},
        {-1, "\\image\\pp.bmp"},
    };
    for (auto [node, name] : cases) EXPECT_EQ(picture_name(node), name) << node;
    EXPECT_EQ(picture_path("/x/", node_of("VZ33P79")), "/x/image/k339b.bmp");
    // Every listed picture must exist as a regular file under bin_dir, after the same path
    // conversion.
    for (std::string_view name : all_picture_names()) {
        std::string rel(name.substr(1));
        std::replace(rel.begin(), rel.end(), '\\', '/');
        EXPECT_TRUE(std::filesystem::is_regular_file(testing_support::bin_dir() + rel)) << rel;
    }
}

// The road decides the choice. VZ62P53 has a dialog when picked in the tree but none from the
// option command, and QX4589 gives Lock on both roads.
TEST_F(Catalogue, DialogDispatchPerRoad) {
    struct Case {
        Model model;
        Road road;
        DialogChoice::Kind kind;
        const char* dialog;
    };
    using K = DialogChoice::Kind;
    const Case cases[] = {
        {Model::QX1141, Road::ChipSelection, K::Dialog, "TfrmCfgQX63F0678"},
        {Model::QX1141, Road::OptionCommand, K::Dialog, "TfrmCfgQX63F0678"},
        {Model::RHL57, Road::ChipSelection, K::Dialog, "TfrmCfgQN1118"},
        {Model::QX63F7138, Road::OptionCommand, K::Dialog, "TfrmCfgQX63F7138"},
        {Model::VZ62P53, Road::ChipSelection, K::Dialog, "TfrmCfgVZ62P53"},
        {Model::VZ62P53, Road::OptionCommand, K::None, ""},
        {Model::VZ33P89, Road::OptionCommand, K::None, ""},
        {Model::VZ33P54, Road::OptionCommand, K::None, ""},
        {Model::QX85P587, Road::ChipSelection, K::None, ""},
        {Model::QX85P587, Road::OptionCommand, K::None, ""},
        {Model::QX4589, Road::ChipSelection, K::Lock, ""},
        {Model::QX4589, Road::OptionCommand, K::Lock, ""},
    };
    for (const Case& c : cases) {
        DialogChoice d = dialog_for_chip(c.road, slot(c.model));
        EXPECT_EQ(d.kind, c.kind) << model_name(c.model);
        EXPECT_EQ(d.dialog, c.dialog) << model_name(c.model);
    }
    // The slot text is compared exactly, so a lower-case name finds no dialog.
    EXPECT_EQ(dialog_for_chip(Road::ChipSelection, "qx1141").kind, K::None);  // exact comparison
    EXPECT_EQ(no_dialog_message(Road::ChipSelection), "新器件,即将发布");
    EXPECT_EQ(no_dialog_message(Road::OptionCommand), "未知芯片");
}

// Every registered dialog class must be named by some row's dialog. A name spelled TFrmCfg is
// found, and an unknown model's name gives null.
TEST_F(Catalogue, EveryBuiltDialogClassIsInTheTable) {
    for (const optdlg::DialogClass& c : optdlg::dialog_classes()) {
        bool found = false;
        for (int i = 0; i < kRowCount; ++i) found = found || dialog_of(row(i).model) == c.name;
        EXPECT_TRUE(found) << c.name;
    }
    EXPECT_NE(optdlg::find_dialog_class("TFrmCfgQX63P0688"), nullptr);
    EXPECT_EQ(optdlg::find_dialog_class("TfrmCfgNoSuchModel"), nullptr);
}

// Only the exact password matches: an added space, a case change, the empty text and a prefix all
// fail. The built-in record does not hold the password's digits as text.
TEST_F(Catalogue, PasswordIsComparedThroughItsSaltedRecord) {
    ws().file_path = testing_support::temp_dir();
    EXPECT_TRUE(lock::password_matches("947.kit"));
    for (const char* wrong : {"947.kit ", "947.KIT", "", "947.ki", " 947.kit"}) EXPECT_FALSE(lock::password_matches(wrong)) << wrong;
    EXPECT_EQ(lock::default_record().find("947"), std::string::npos);

    // A record in the settings file replaces the built-in one.
    std::ofstream(ws().file_path + "Udate_CM.ini") << "[CHIP]\r\nCHIP_NAME=QX4589\r\n[Encryption]\r\nPassword_Hash="
                                                   << lock::make_record("new-pass", "00112233") << "\r\n";
    // The settings file's record, made from the new password and a salt, replaces the built-in
    // one, so the old password stops matching.
    EXPECT_TRUE(lock::password_matches("new-pass"));
    EXPECT_FALSE(lock::password_matches("947.kit"));
}

// The record is read by the settings file's own reader: what it reads as the
// key's value is the record, however the line ends and after the program's own
// saves; a file that is not one it reads takes no password.
TEST_F(Catalogue, PasswordRecordIsReadThroughTheSettingsReader) {
    const std::string dir = testing_support::temp_dir();
    ws().file_path = dir;
    const std::string file = dir + "Udate_CM.ini";
    const std::string record = lock::make_record("new-pass", "00112233");
    std::string upper = record;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Stray carriage returns, blanks and an upper-case record still give the file's record. A key
    // only in a second section of the same name, a commented-out key or an empty value leaves the
    // built-in password.
    const struct {
        const char* name;
        std::string text;
        const char* right;  // the password that matches
    } cases[] = {
        {"StrayCrs", "[ENCRYPTION]\r\nPASSWORD_HASH=" + record + "\r\r\n", "new-pass"},
        {"BlanksAndCrs", "[encryption]\r\n  password_hash =  " + record + " \r \r\n", "new-pass"},
        {"UpperCaseDigits", "[ENCRYPTION]\r\nPASSWORD_HASH=" + upper + "\r\n", "new-pass"},
        {"FirstSectionOfTheName", "[ENCRYPTION]\r\nX=1\r\n[ENCRYPTION]\r\nPASSWORD_HASH=" + record + "\r\n",
         "947.kit"},
        {"CommentedOut", "[ENCRYPTION]\r\n;PASSWORD_HASH=" + record + "\r\n", "947.kit"},
        {"NoRecordText", "[ENCRYPTION]\r\nPASSWORD_HASH=\r\n", "947.kit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::write_file(file, c.text);
        EXPECT_TRUE(lock::password_matches(c.right));
        // In each case the other password must fail.
        EXPECT_FALSE(lock::password_matches(std::string(c.right) == "947.kit" ? "new-pass" : "947.kit"));
    }
    EXPECT_TRUE(boxes.shown.empty());

    // A settings file beyond the reader's bound, and a folder at its name, are
    // reported and take no password, not even the built-in one.
    std::filesystem::remove(file);
    {
        std::ofstream(file) << "[ENCRYPTION]\r\n";
    }
    // Growing the file one byte past 16 MiB makes the reader refuse it. Exactly one error box
    // names the file, and even the built-in password fails.
    std::filesystem::resize_file(file, (16u << 20) + 1);
    EXPECT_FALSE(lock::password_matches("947.kit"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_EQ(boxes.shown[0].text, "Unable to read " + file);
    std::filesystem::remove(file);
    // A folder at the file's name is reported the same way and takes no password.
    std::filesystem::create_directory(file);
    boxes.clear();
    EXPECT_FALSE(lock::password_matches("947.kit"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Unable to read " + file);
}

} // namespace
