// Rules of the catalogue group of the chip table: which option dialog a chip
// opens, which chips only chip selection serves, and the package pictures.
#include "chip/chip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

std::vector<Model> all_models() {
    std::vector<Model> v;
    for (size_t i = 0; i < kModelCount; ++i) v.push_back(static_cast<Model>(i));
    return v;
}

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
