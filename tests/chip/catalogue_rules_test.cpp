// Rules of the catalogue group of the chip table: where a chip sits in the tree,
// which option dialog it opens, which chips only chip selection serves, and the
// package pictures.
#include "chip/chip.h"
#include "tests/support/models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

using testing_support::all_models;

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
    std::map<Model, std::string> sharer;
    for (const auto& [cls, models] : shared)
        for (Model m : models) sharer[m] = cls;

    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return s;
    };
    std::map<std::string, int> users;
    for (Model m : all_models()) {
        SCOPED_TRACE(std::string(model_name(m)));
        const std::string dialog(chip(m).catalogue.dialog);
        ++users[dialog];
        if (m == Model::QX4589) {
            EXPECT_EQ(dialog, "TfrmEncryption");  // the password lock
        } else if (m == Model::QX85P587) {
            EXPECT_EQ(dialog, "");  // a new chip: no dialog yet
        } else if (sharer.count(m)) {
            EXPECT_EQ(dialog, sharer[m]);
        } else {
            // Its own class, "TfrmCfg" or "TFrmCfg" followed by the model's name.
            EXPECT_EQ(lower(dialog), lower("TfrmCfg" + std::string(model_name(m))));
            EXPECT_TRUE(dialog.rfind("TfrmCfg", 0) == 0 || dialog.rfind("TFrmCfg", 0) == 0);
        }
    }
    // A shared class is opened by exactly its group; every other class by one chip.
    for (const auto& [dialog, n] : users) {
        if (dialog.empty()) continue;
        EXPECT_EQ(size_t(n), shared.count(dialog) ? shared.at(dialog).size() : 1u) << dialog;
    }

    // Class names keep their own letter case.
    const std::pair<Model, const char*> named[] = {
        {Model::QX35P33, "TFrmCfgQX35P33"},   {Model::QX3088, "TfrmCfgQX3088"},
        {Model::QX65P7575, "TfrmCfgQX65P7575"}, {Model::QR28F4356, "TFrmCfgQR28F4356"},
        {Model::QX63F0578B, "TfrmCfgQX63F0578B"}, {Model::VZ62P53, "TfrmCfgVZ62P53"},
        {Model::QX9559, "TFrmCfgQX9559"},     {Model::W550, "TfrmCfgW550"},
    };
    for (auto [m, cls] : named) EXPECT_EQ(chip(m).catalogue.dialog, cls) << model_name(m);
}

TEST(CatalogueRules, EveryChipButFourHasItsNodeInTheTree) {
    // Node of each chip, counted from 0 in display order with the ten category nodes.
    const std::map<Model, int> nodes = {
        {Model::VZ33P79, 1}, {Model::QX35P39B, 2}, {Model::QX35P33, 3}, {Model::QX35P64, 4},
        {Model::QX63P38, 5}, {Model::QX63P438, 6}, {Model::QX63P738, 7}, {Model::QX66P19, 8},
        {Model::QX63P0533, 9}, {Model::QX63P0285, 10}, {Model::QX63E33, 11}, {Model::QX63P0688, 12},
        {Model::QX63P0638, 13}, {Model::QX63P0383, 14}, {Model::QX3088, 15}, {Model::QX63P0568, 16},
        {Model::QX63P0288, 17}, {Model::QX63P0636, 18}, {Model::QX62P0598, 19}, {Model::QX1152, 20},
        {Model::QX62P7538, 21}, {Model::QX3033, 22}, {Model::QX63P0268, 23}, {Model::QX63P0298, 24},
        {Model::QX63P0668, 25}, {Model::QX62P0595, 26}, {Model::QX63E0298, 27}, {Model::QX1137, 28},
        {Model::QX1130, 29}, {Model::QX4536, 30}, {Model::QX1133, 31}, {Model::QX1153, 32},
        {Model::QX1184, 33}, {Model::QX4538, 34}, {Model::QX1180, 35}, {Model::QX63P4898, 36},
        {Model::QX62P0525, 37}, {Model::QX63P0628, 38}, {Model::QX63P0628C, 39}, {Model::QX1193, 40},
        {Model::QX63P0228, 41}, {Model::QX63P0278, 42}, {Model::QX1127, 43}, {Model::QX63P0248, 44},
        {Model::QX63P0528, 45}, {Model::QX63T0528, 46}, {Model::VZ33P53, 48}, {Model::QX35P53B, 49},
        {Model::VK62P83, 50}, {Model::QX35P69, 51}, {Model::QX35P59, 52}, {Model::QX65P58, 53},
        {Model::QX65P548, 54}, {Model::QX69P58, 55}, {Model::QX65P7575, 56}, {Model::QX65P7505, 57},
        {Model::QX65P7545, 58}, {Model::QX65P7515, 59}, {Model::QX65P7365, 60}, {Model::QX65P7395, 61},
        {Model::QX65P7358, 62}, {Model::QX65P7325, 63}, {Model::QX65P7325B, 64}, {Model::QX65P2865, 65},
        {Model::QX65P7375, 66}, {Model::QX1163, 67}, {Model::QX65P7305, 68}, {Model::QX65P7345, 69},
        {Model::QX65P7345B, 70}, {Model::QX65P7315, 71}, {Model::QX65P7685, 72}, {Model::VZ62P53R, 74},
        {Model::QX85P58, 75}, {Model::QX85P88, 76}, {Model::QX85P04, 77}, {Model::QX68P88, 78},
        {Model::QX66P087, 79}, {Model::QX66P04, 80}, {Model::QX66P09, 81}, {Model::QX66P887, 82},
        {Model::QX63P2683, 83}, {Model::QX63P2383, 84}, {Model::QX63P2363, 85}, {Model::QX1198, 86},
        {Model::QX1170, 87}, {Model::QX63P2895, 88}, {Model::QX1144, 89}, {Model::QX35P74, 91},
        {Model::QX63P79, 92}, {Model::QX65P4875, 93}, {Model::QX28F4899, 94}, {Model::QX28F4829, 95},
        {Model::QX35T58, 97}, {Model::QX63T4863, 98}, {Model::QX63F0696, 100}, {Model::QX63F0833, 101},
        {Model::QX28F4889, 102}, {Model::QX63F0698, 103}, {Model::QX63F0693, 104}, {Model::QX1151, 105},
        {Model::QX1185, 106}, {Model::QX28F0559, 107}, {Model::QX63F0573, 108}, {Model::QX63F0508, 109},
        {Model::QX1192, 110}, {Model::QX65F7185, 111}, {Model::QX65F7135, 112}, {Model::QX28F4839, 113},
        {Model::QX63F0678, 114}, {Model::QX63F0863, 115}, {Model::QX1176, 116}, {Model::QX1102, 117},
        {Model::QX28F0542, 118}, {Model::QX63F0506, 119}, {Model::QX28F0939, 120}, {Model::QX63F0673, 121},
        {Model::QX63F0336, 122}, {Model::QX28F4869, 123}, {Model::QX63F4823, 124}, {Model::QX63F0503, 125},
        {Model::QX28F0549, 126}, {Model::QX28F0519, 127}, {Model::QX63F0543, 128}, {Model::QN1118, 129},
        {Model::RHL54, 130}, {Model::QX63F0673B, 131}, {Model::QX63F7138, 132}, {Model::QX28F0939B, 133},
        {Model::QN28FXKW, 134}, {Model::QN4597, 135}, {Model::W553, 136}, {Model::J655, 137},
        {Model::QX63F0678B, 138}, {Model::QX4526, 139}, {Model::QX63F0513, 140}, {Model::QX63F0573B, 141},
        {Model::QX63F0356, 142}, {Model::QX63F0526, 143}, {Model::QX63F4828, 144}, {Model::RHL57, 145},
        {Model::QX63F0578B, 146}, {Model::QXA305, 148}, {Model::QX4589, 150}, {Model::QX1120, 152},
        {Model::QX1124, 153}, {Model::QX1121, 154}, {Model::QX1141, 155}, {Model::QX1489, 156},
        {Model::QX9553, 157}, {Model::QX9559, 158}, {Model::QX1159B, 159}, {Model::QX1121B, 160},
        {Model::QX1122B, 161}, {Model::QX1171, 162}, {Model::QR28F4356, 164}, {Model::W550, 165},
    };
    std::set<int> taken;
    for (Model m : all_models()) {
        const auto it = nodes.find(m);
        const int node = chip(m).catalogue.node;
        EXPECT_EQ(node, it == nodes.end() ? -1 : it->second) << model_name(m);
        if (node >= 0) EXPECT_TRUE(taken.insert(node).second) << node;
    }
    for (Model m : {Model::VZ62P53, Model::VZ33P89, Model::VZ33P54, Model::QX85P587}) EXPECT_EQ(nodes.count(m), 0u);
    EXPECT_EQ(taken.size(), nodes.size());
    for (int category : {0, 47, 73, 90, 96, 99, 147, 149, 151, 163}) EXPECT_EQ(taken.count(category), 0u) << category;
}

TEST(CatalogueRules, OnlyThreeChipsWithoutANodeAreLeftOutOfTheOptionCommand) {
    const std::set<Model> selection_only = {Model::VZ62P53, Model::VZ33P89, Model::VZ33P54};
    for (Model m : all_models())
        EXPECT_EQ(chip(m).catalogue.dialog_on_selection_only, selection_only.count(m) == 1) << model_name(m);
}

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
        const auto it = pictures.find(m);
        EXPECT_EQ(chip(m).catalogue.package_picture, it == pictures.end() ? "\\image\\pp.bmp" : it->second)
            << model_name(m);
    }
}

} // namespace
