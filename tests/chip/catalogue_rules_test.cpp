// Rules of the catalogue group of the chip table: where a chip sits in the tree,
// which option dialog it opens, which chips only chip selection serves, and the
// package pictures.
#include "catalogue/catalogue.h"
#include "chip/chip.h"
#include "tests/support/catalogue_nodes.h"
#include "tests/support/models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

using testing_support::all_models;

// The expected dialog of each chip comes from three places, checked in this order: two named
// exceptions, the `shared` groups, and otherwise a class named after the model; afterwards a count
// of users per class proves that no chip outside a group opens a shared class.
TEST(CatalogueRules, EveryChipOpensItsOwnDialogOrTheSharedOneOfItsGroup) {
    // The classes that several models open, with those models.
    const std::map<std::string, std::vector<Model>> shared = {
        {"TFrmCfgQX63F0833", {Model::QX63F0833, Model::QX1151, Model::QX1185}},
        {"TFrmCfgQX63F0863", {Model::QX63F0863, Model::QX63F0503}},
        {"TFrmCfgQX63F0696", {Model::QX63F0696, Model::QX63F0698, Model::QX63F0693}},
        {"TFrmCfgQX63P0668", {Model::QX63P0668, Model::QX1180}},
        {"TFrmCfgQX63P0298", {Model::QX63P0298, Model::QX63E0298, Model::QX1137, Model::QX1130, Model::QX4536}},
        {"TfrmCfgQX63F0543", {Model::QX63F0543, Model::QX1121}},
        {"TfrmCfgQX63F0678", {Model::QX63F0678, Model::QX1141}},
        {"TfrmCfgQX63P0628", {Model::QX63P0628, Model::QX63P0628C}},
        {"TfrmCfgQX62P0595", {Model::QX62P0595, Model::QX1120}},
        {"TfrmCfgQX62P0598", {Model::QX62P0598, Model::QX1152, Model::QX62P7538, Model::QX3033}},
        {"TfrmCfgQX1153", {Model::QX1153, Model::QX4538}},
        {"TfrmCfgQN1118", {Model::QN1118, Model::RHL54, Model::RHL57}},
    };
    // Inverts `shared` into model to class; a model listed under two classes would keep only the
    // later key in map order, and its dialog check would then fail.
    std::map<Model, std::string> sharer;
    for (const auto& [cls, models] : shared)
        for (Model m : models) sharer[m] = cls;

    // Takes the string by value and lowers a copy; each char goes through unsigned char so
    // std::tolower never sees a negative value.
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return s;
    };
    // Counts how many chips open each class name, including the empty name of a chip without a
    // dialog, which the count check skips.
    std::map<std::string, int> users;
    for (Model m : all_models()) {
        // Every failure in this iteration is reported with the model's name, so one mismatch
        // points at its chip.
        SCOPED_TRACE(std::string(model_name(m)));
        const std::string dialog(chip(m).catalogue.dialog);
        ++users[dialog];
        // These two exceptions come before the `shared` lookup, so they need no entry there;
        // TfrmEncryption still counts in `users` and must therefore belong to this chip alone.
        if (m == Model::QX4589) {
            EXPECT_EQ(dialog, "TfrmEncryption");  // the password lock
        } else if (m == Model::QX85P587) {
            EXPECT_EQ(dialog, "");  // a new chip: no dialog yet
        } else if (sharer.count(m)) {
            // A grouped model must name exactly its group's class, letter case included.
            EXPECT_EQ(dialog, sharer[m]);
        } else {
            // Its own class, "TfrmCfg" or "TFrmCfg" followed by the model's name.
            EXPECT_EQ(lower(dialog), lower("TfrmCfg" + std::string(model_name(m)))) << "or a class of `shared`";
            // The lowered comparison above ignores case everywhere; this keeps the prefix to
            // exactly one of the two spellings, TfrmCfg or TFrmCfg.
            EXPECT_TRUE(dialog.rfind("TfrmCfg", 0) == 0 || dialog.rfind("TFrmCfg", 0) == 0);
        }
    }
    // A shared class is opened by exactly its group; every other class by one chip.
    for (const auto& [dialog, n] : users) {
        // An empty name is no class and has no expected user count.
        if (dialog.empty()) continue;
        // A shared class must have as many users as its group, for example five for
        // TFrmCfgQX63P0298; every other class, TfrmEncryption included, exactly one.
        EXPECT_EQ(size_t(n), shared.count(dialog) ? shared.at(dialog).size() : 1u) << dialog << " (the models of `shared`)";
    }

    // Class names keep their own letter case.
    const std::pair<Model, const char*> named[] = {
        {Model::QX35P33, "TFrmCfgQX35P33"},   {Model::QX3088, "TfrmCfgQX3088"},
        {Model::QX65P7575, "TfrmCfgQX65P7575"}, {Model::QR28F4356, "TFrmCfgQR28F4356"},
        {Model::QX63F0578B, "TfrmCfgQX63F0578B"}, {Model::VZ62P53, "TfrmCfgVZ62P53"},
        {Model::QX9559, "TFrmCfgQX9559"},     {Model::W550, "TfrmCfgW550"},
    };
    // Compared without lowering, so these eight chips pin the exact case of the whole class name.
    for (auto [m, cls] : named) EXPECT_EQ(chip(m).catalogue.dialog, cls) << model_name(m);
}

// Checks first that the expected tree is consistent with the chip table, then walks the node
// indices. With the lists here, node 0 is "AD类MCU", VZ33P79 is node 1, and after the category's 46
// chips "GPIO通用类MCU" is node 47.
TEST(CatalogueRules, EveryChipButFourHasItsNodeInTheTree) {
    // The tree in display order: each category node followed by its chip nodes; a
    // node's index counts from 0 over all of them.
    const std::vector<std::pair<std::string, std::vector<Model>>> tree = {
        {"AD类MCU", {
             Model::VZ33P79, Model::QX35P39B, Model::QX35P33, Model::QX35P64, Model::QX63P38,
             Model::QX63P438, Model::QX63P738, Model::QX66P19, Model::QX63P0533, Model::QX63P0285,
             Model::QX63E33, Model::QX63P0688, Model::QX63P0638, Model::QX63P0383, Model::QX3088,
             Model::QX63P0568, Model::QX63P0288, Model::QX63P0636, Model::QX62P0598, Model::QX1152,
             Model::QX62P7538, Model::QX3033, Model::QX63P0268, Model::QX63P0298, Model::QX63P0668,
             Model::QX62P0595, Model::QX63E0298, Model::QX1137, Model::QX1130, Model::QX4536,
             Model::QX1133, Model::QX1153, Model::QX1184, Model::QX4538, Model::QX1180,
             Model::QX63P4898, Model::QX62P0525, Model::QX63P0628, Model::QX63P0628C, Model::QX1193,
             Model::QX63P0228, Model::QX63P0278, Model::QX1127, Model::QX63P0248, Model::QX63P0528,
             Model::QX63T0528}},
        {"GPIO通用类MCU", {
             Model::VZ33P53, Model::QX35P53B, Model::VK62P83, Model::QX35P69, Model::QX35P59,
             Model::QX65P58, Model::QX65P548, Model::QX69P58, Model::QX65P7575, Model::QX65P7505,
             Model::QX65P7545, Model::QX65P7515, Model::QX65P7365, Model::QX65P7395, Model::QX65P7358,
             Model::QX65P7325, Model::QX65P7325B, Model::QX65P2865, Model::QX65P7375, Model::QX1163,
             Model::QX65P7305, Model::QX65P7345, Model::QX65P7345B, Model::QX65P7315, Model::QX65P7685}},
        {"遥控器类MCU", {
             Model::VZ62P53R, Model::QX85P58, Model::QX85P88, Model::QX85P04, Model::QX68P88,
             Model::QX66P087, Model::QX66P04, Model::QX66P09, Model::QX66P887, Model::QX63P2683,
             Model::QX63P2383, Model::QX63P2363, Model::QX1198, Model::QX1170, Model::QX63P2895,
             Model::QX1144}},
        {"触摸按键类MCU", {
             Model::QX35P74, Model::QX63P79, Model::QX65P4875, Model::QX28F4899, Model::QX28F4829}},
        {"MTP类MCU", {
             Model::QX35T58, Model::QX63T4863}},
        {"FLASH类MCU", {
             Model::QX63F0696, Model::QX63F0833, Model::QX28F4889, Model::QX63F0698, Model::QX63F0693,
             Model::QX1151, Model::QX1185, Model::QX28F0559, Model::QX63F0573, Model::QX63F0508,
             Model::QX1192, Model::QX65F7185, Model::QX65F7135, Model::QX28F4839, Model::QX63F0678,
             Model::QX63F0863, Model::QX1176, Model::QX1102, Model::QX28F0542, Model::QX63F0506,
             Model::QX28F0939, Model::QX63F0673, Model::QX63F0336, Model::QX28F4869, Model::QX63F4823,
             Model::QX63F0503, Model::QX28F0549, Model::QX28F0519, Model::QX63F0543, Model::QN1118,
             Model::RHL54, Model::QX63F0673B, Model::QX63F7138, Model::QX28F0939B, Model::QN28FXKW,
             Model::QN4597, Model::W553, Model::J655, Model::QX63F0678B, Model::QX4526,
             Model::QX63F0513, Model::QX63F0573B, Model::QX63F0356, Model::QX63F0526, Model::QX63F4828,
             Model::RHL57, Model::QX63F0578B}},
        {"LCD类MCU", {
             Model::QXA305}},
        {"客户定制类MCU", {
             Model::QX4589}},
        {"电子烟类MCU", {
             Model::QX1120, Model::QX1124, Model::QX1121, Model::QX1141, Model::QX1489,
             Model::QX9553, Model::QX9559, Model::QX1159B, Model::QX1121B, Model::QX1122B,
             Model::QX1171}},
        {"车规类MCU", {
             Model::QR28F4356, Model::W550}},
    };
    // The chips without a node (no_node), and only they, have no category; every other
    // chip has its node in the tree above. A chip missing there would move every
    // node after it, so the walk of the nodes waits for the tree to be whole.
    const std::set<Model> no_node = {Model::VZ62P53, Model::VZ33P89, Model::VZ33P54, Model::QX85P587};
    // insert returns false in .second for a chip already placed, which flags a chip listed twice.
    std::set<Model> placed;
    for (const auto& [caption, models] : tree)
        for (Model m : models) EXPECT_TRUE(placed.insert(m).second) << model_name(m) << " twice in the tree";
    for (Model m : all_models()) {
        // A category of None must mark exactly the four chips of `no_node`, no more and no fewer.
        EXPECT_EQ(chip(m).catalogue.category == Category::None, no_node.count(m) == 1) << model_name(m);
        // Expects 1 for every placed chip and 0 for the four without a node.
        EXPECT_EQ(placed.count(m), 1 - no_node.count(m)) << model_name(m) << " in the tree of this test";
    }
    // HasFailure covers every failure so far in this test, so the index walk runs only when each
    // chip is placed exactly once.
    if (HasFailure()) return;
    // Running node index: a category takes one index, then each of its chips takes the next.
    int node = 0;
    for (const auto& [caption, models] : tree) {
        SCOPED_TRACE(caption);
        // The node at a category's index must be a category node whose text is the caption, and
        // the helper lookup must give back the same index.
        EXPECT_TRUE(catalogue::is_category(node)) << node;
        EXPECT_EQ(catalogue::node_text(node), caption);
        EXPECT_EQ(testing_support::category_node(caption), node);
        ++node;
        for (Model m : models) {
            // The index is checked both ways: from the model to its node, and from the node's row
            // back to the model.
            EXPECT_EQ(testing_support::node_of(m), node) << model_name(m);
            EXPECT_EQ(catalogue::row(node).model, m) << node;
            ++node;
        }
    }
    // The total must match, so the catalogue holds no nodes beyond the ten categories and their
    // chips listed here.
    EXPECT_EQ(node, catalogue::node_count());
}

// A duplicate (category, order) pair makes insert fail; chips of different categories may share an
// order.
TEST(CatalogueRules, ChipsOfACategoryHaveDistinctOrders) {
    // Two chips of one category with the same order would leave their places to chance.
    std::set<std::pair<Category, int>> seen;
    for (Model m : all_models()) {
        const CatalogueFacts& c = chip(m).catalogue;
        // Chips without a category are skipped, so the four chips without a node may share any
        // order.
        if (c.category != Category::None) { EXPECT_TRUE(seen.insert({c.category, c.order}).second) << model_name(m); }
    }
}

// The three are the chips of `no_node` except QX85P587, which has no dialog at all; the flag must
// be set for them and clear for every other chip.
TEST(CatalogueRules, OnlyThreeChipsWithoutANodeAreLeftOutOfTheOptionCommand) {
    const std::set<Model> selection_only = {Model::VZ62P53, Model::VZ33P89, Model::VZ33P54};
    for (Model m : all_models())
        EXPECT_EQ(chip(m).catalogue.dialog_on_selection_only, selection_only.count(m) == 1) << model_name(m);
}

// A chip absent from the map must show "\\image\\pp.bmp"; QX85P58 lists that same picture, so its
// entry matches the default.
TEST(CatalogueRules, PackagePictures) {
    // The pictures of the chip nodes; every other chip shows the default.
    const std::map<Model, std::string> pictures = {
        {Model::VZ33P79, "\\image\\k339b.bmp"},
        {Model::QX35P39B, "\\image\\k339b.bmp"},
        {Model::QX35P33, "\\image\\k333.bmp"},
        {Model::QX35P64, "\\image\\k364.bmp"},
        {Model::QX63P38, "\\image\\k333.bmp"},
        {Model::QX63P438, "\\image\\k333.bmp"},
        {Model::QX63T0528, "\\image\\k353b.bmp"},
        {Model::VZ33P53, "\\image\\k358.bmp"},
        {Model::QX35P53B, "\\image\\k348.bmp"},
        {Model::VK62P83, "\\image\\k359.bmp"},
        {Model::QX35P69, "\\image\\k658.bmp"},
        {Model::QX35P59, "\\image\\k648.bmp"},
        {Model::QX65P58, "\\image\\k698.bmp"},
        {Model::QX65P548, "\\image\\k648.bmp"},
        {Model::QX65P7345B, "\\image\\k853r.bmp"},
        {Model::QX65P7315, "\\image\\k858.bmp"},
        {Model::QX65P7685, "\\image\\k888.bmp"},
        {Model::VZ62P53R, "\\image\\k6888.bmp"},
        {Model::QX85P58, "\\image\\pp.bmp"},
        {Model::QX85P88, "\\image\\k604.bmp"},
        {Model::QX85P04, "\\image\\k604.bmp"},
        {Model::QX68P88, "\\image\\K887.bmp"},
        {Model::QX66P087, "\\image\\K887.bmp"},
        {Model::QX66P04, "\\image\\K887.bmp"},
        {Model::QX66P09, "\\image\\K887.bmp"},
        {Model::QX66P887, "\\image\\K887.bmp"},
        {Model::QX63P2683, "\\image\\K887.bmp"},
        {Model::QX1170, "\\image\\k374.bmp"},
        {Model::QX63P2895, "\\image\\k679.bmp"},
        {Model::QX1144, "\\image\\k679.bmp"},
        {Model::QX63P79, "\\image\\k358t.bmp"},
        {Model::QX65P4875, "\\image\\k358t.bmp"},
        {Model::W553, "\\image\\k305.bmp"},
    };
    for (Model m : all_models()) {
        // find instead of operator[], so the const map is only searched and never changed.
        const auto it = pictures.find(m);
        // The ternary supplies the default picture for every chip the map leaves out.
        EXPECT_EQ(chip(m).catalogue.package_picture, it == pictures.end() ? "\\image\\pp.bmp" : it->second)
            << model_name(m);
    }
}

} // namespace
