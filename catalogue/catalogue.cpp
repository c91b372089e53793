#include "catalogue/catalogue.h"

#include <QString>
#include <algorithm>
#include <array>

namespace catalogue {
namespace {

const std::array<Row, kRowCount> kRows = {{
    {"AD类MCU", 64903, Model::Count, ""},  // 0
    {"", 0, Model::VZ33P79, "TfrmCfgVZ33P79"},  // 1
    {"", 0, Model::QX35P39B, "TfrmCfgQX35P39B"},  // 2
    {"", 0, Model::QX35P33, "TFrmCfgQX35P33"},  // 3
    {"", 0, Model::QX35P64, "TFrmCfgQX35P64"},  // 4
    {"", 0, Model::QX63P38, "TFrmCfgQX63P38"},  // 5
    {"", 0, Model::QX63P438, "TFrmCfgQX63P438"},  // 6
    {"", 0, Model::QX63P738, "TFrmCfgQX63P738"},  // 7
    {"", 0, Model::QX66P19, "TFrmCfgQX66P19"},  // 8
    {"", 0, Model::QX63P0533, "TFrmCfgQX63P0533"},  // 9
    {"", 0, Model::QX63P0285, "TFrmCfgQX63P0285"},  // 10
    {"", 0, Model::QX63E33, "TFrmCfgQX63E33"},  // 11
    {"", 0, Model::QX63P0688, "TFrmCfgQX63P0688"},  // 12
    {"", 0, Model::QX63P0638, "TFrmCfgQX63P0638"},  // 13
    {"", 0, Model::QX63P0383, "TFrmCfgQX63P0383"},  // 14
    {"", 0, Model::QX3088, "TfrmCfgQX3088"},  // 15
    {"", 0, Model::QX63P0568, "TfrmCfgQX63P0568"},  // 16
    {"", 0, Model::QX63P0288, "TFrmCfgQX63P0288"},  // 17
    {"", 0, Model::QX63P0636, "TfrmCfgQX63P0636"},  // 18
    {"", 0, Model::QX62P0598, "TfrmCfgQX62P0598"},  // 19
    {"", 0, Model::QX1152, "TfrmCfgQX62P0598"},  // 20
    {"", 0, Model::QX62P7538, "TfrmCfgQX62P0598"},  // 21
    {"", 0, Model::QX3033, "TfrmCfgQX62P0598"},  // 22
    {"", 0, Model::QX63P0268, "TFrmCfgQX63P0268"},  // 23
    {"", 0, Model::QX63P0298, "TFrmCfgQX63P0298"},  // 24
    {"", 0, Model::QX63P0668, "TFrmCfgQX63P0668"},  // 25
    {"", 0, Model::QX62P0595, "TfrmCfgQX62P0595"},  // 26
    {"", 0, Model::QX63E0298, "TFrmCfgQX63P0298"},  // 27
    {"", 0, Model::QX1137, "TFrmCfgQX63P0298"},  // 28
    {"", 0, Model::QX1130, "TFrmCfgQX63P0298"},  // 29
    {"", 0, Model::QX4536, "TFrmCfgQX63P0298"},  // 30
    {"", 0, Model::QX1133, "TfrmCfgQX1133"},  // 31
    {"", 0, Model::QX1153, "TfrmCfgQX1153"},  // 32
    {"", 0, Model::QX1184, "TfrmCfgQX1184"},  // 33
    {"", 0, Model::QX4538, "TfrmCfgQX1153"},  // 34
    {"", 0, Model::QX1180, "TFrmCfgQX63P0668"},  // 35
    {"", 0, Model::QX63P4898, "TfrmCfgQX63P4898"},  // 36
    {"", 0, Model::QX62P0525, "TfrmCfgQX62P0525"},  // 37
    {"", 0, Model::QX63P0628, "TfrmCfgQX63P0628"},  // 38
    {"", 0, Model::QX63P0628C, "TfrmCfgQX63P0628"},  // 39
    {"", 0, Model::QX1193, "TfrmCfgQX1193"},  // 40
    {"", 0, Model::QX63P0228, "TfrmCfgQX63P0228"},  // 41
    {"", 0, Model::QX63P0278, "TFrmCfgQX63P0278"},  // 42
    {"", 0, Model::QX1127, "TfrmCfgQX1127"},  // 43
    {"", 0, Model::QX63P0248, "TFrmCfgQX63P0248"},  // 44
    {"", 0, Model::QX63P0528, "TFrmCfgQX63P0528"},  // 45
    {"", 0, Model::QX63T0528, "TfrmCfgQX63T0528"},  // 46
    {"GPIO通用类MCU", 64904, Model::Count, ""},  // 47
    {"", 0, Model::VZ33P53, "TfrmCfgVZ33P53"},  // 48
    {"", 0, Model::QX35P53B, "TFrmCfgQX35P53B"},  // 49
    {"", 0, Model::VK62P83, "TfrmCfgVK62P83"},  // 50
    {"", 0, Model::QX35P69, "TFrmCfgQX35P69"},  // 51
    {"", 0, Model::QX35P59, "TFrmCfgQX35P59"},  // 52
    {"", 0, Model::QX65P58, "TFrmCfgQX65P58"},  // 53
    {"", 0, Model::QX65P548, "TfrmCfgQX65P548"},  // 54
    {"", 0, Model::QX69P58, "TfrmCfgQX69P58"},  // 55
    {"", 0, Model::QX65P7575, "TfrmCfgQX65P7575"},  // 56
    {"", 0, Model::QX65P7505, "TfrmCfgQX65P7505"},  // 57
    {"", 0, Model::QX65P7545, "TfrmCfgQX65P7545"},  // 58
    {"", 0, Model::QX65P7515, "TfrmCfgQX65P7515"},  // 59
    {"", 0, Model::QX65P7365, "TfrmCfgQX65P7365"},  // 60
    {"", 0, Model::QX65P7395, "TfrmCfgQX65P7395"},  // 61
    {"", 0, Model::QX65P7358, "TfrmCfgQX65P7358"},  // 62
    {"", 0, Model::QX65P7325, "TfrmCfgQX65P7325"},  // 63
    {"", 0, Model::QX65P7325B, "TfrmCfgQX65P7325B"},  // 64
    {"", 0, Model::QX65P2865, "TfrmCfgQX65P2865"},  // 65
    {"", 0, Model::QX65P7375, "TfrmCfgQX65P7375"},  // 66
    {"", 0, Model::QX1163, "TfrmCfgQX1163"},  // 67
    {"", 0, Model::QX65P7305, "TfrmCfgQX65P7305"},  // 68
    {"", 0, Model::QX65P7345, "TfrmCfgQX65P7345"},  // 69
    {"", 0, Model::QX65P7345B, "TfrmCfgQX65P7345B"},  // 70
    {"", 0, Model::QX65P7315, "TfrmCfgQX65P7315"},  // 71
    {"", 0, Model::QX65P7685, "TfrmCfgQX65P7685"},  // 72
    {"遥控器类MCU", 64905, Model::Count, ""},  // 73
    {"", 0, Model::VZ62P53R, "TfrmCfgVZ62P53R"},  // 74
    {"", 0, Model::QX85P58, "TfrmCfgQX85P58"},  // 75
    {"", 0, Model::QX85P88, "TFrmCfgQX85P88"},  // 76
    {"", 0, Model::QX85P04, "TFrmCfgQX85P04"},  // 77
    {"", 0, Model::QX68P88, "TfrmCfgQX68P88"},  // 78
    {"", 0, Model::QX66P087, "TFrmCfgQX66P087"},  // 79
    {"", 0, Model::QX66P04, "TFrmCfgQX66P04"},  // 80
    {"", 0, Model::QX66P09, "TfrmCfgQX66P09"},  // 81
    {"", 0, Model::QX66P887, "TfrmCfgQX66P887"},  // 82
    {"", 0, Model::QX63P2683, "TfrmCfgQX63P2683"},  // 83
    {"", 0, Model::QX63P2383, "TFrmCfgQX63P2383"},  // 84
    {"", 0, Model::QX63P2363, "TFrmCfgQX63P2363"},  // 85
    {"", 0, Model::QX1198, "TfrmCfgQX1198"},  // 86
    {"", 0, Model::QX1170, "TfrmCfgQX1170"},  // 87
    {"", 0, Model::QX63P2895, "TfrmCfgQX63P2895"},  // 88
    {"", 0, Model::QX1144, "TfrmCfgQX1144"},  // 89
    {"触摸按键类MCU", 64906, Model::Count, ""},  // 90
    {"", 0, Model::QX35P74, "TFrmCfgQX35P74"},  // 91
    {"", 0, Model::QX63P79, "TFrmCfgQX63P79"},  // 92
    {"", 0, Model::QX65P4875, "TfrmCfgQX65P4875"},  // 93
    {"", 0, Model::QX28F4899, "TFrmCfgQX28F4899"},  // 94
    {"", 0, Model::QX28F4829, "TFrmCfgQX28F4829"},  // 95
    {"MTP类MCU", 64907, Model::Count, ""},  // 96
    {"", 0, Model::QX35T58, "TFrmCfgQX35T58"},  // 97
    {"", 0, Model::QX63T4863, "TFrmCfgQX63T4863"},  // 98
    {"FLASH类MCU", 64908, Model::Count, ""},  // 99
    {"", 0, Model::QX63F0696, "TFrmCfgQX63F0696"},  // 100
    {"", 0, Model::QX63F0833, "TFrmCfgQX63F0833"},  // 101
    {"", 0, Model::QX28F4889, "TFrmCfgQX28F4889"},  // 102
    {"", 0, Model::QX63F0698, "TFrmCfgQX63F0696"},  // 103
    {"", 0, Model::QX63F0693, "TFrmCfgQX63F0696"},  // 104
    {"", 0, Model::QX1151, "TFrmCfgQX63F0833"},  // 105
    {"", 0, Model::QX1185, "TFrmCfgQX63F0833"},  // 106
    {"", 0, Model::QX28F0559, "TFrmCfgQX28F0559"},  // 107
    {"", 0, Model::QX63F0573, "TfrmCfgQX63F0573"},  // 108
    {"", 0, Model::QX63F0508, "TFrmCfgQX63F0508"},  // 109
    {"", 0, Model::QX1192, "TfrmCfgQX1192"},  // 110
    {"", 0, Model::QX65F7185, "TfrmCfgQX65F7185"},  // 111
    {"", 0, Model::QX65F7135, "TfrmCfgQX65F7135"},  // 112
    {"", 0, Model::QX28F4839, "TFrmCfgQX28F4839"},  // 113
    {"", 0, Model::QX63F0678, "TfrmCfgQX63F0678"},  // 114
    {"", 0, Model::QX63F0863, "TFrmCfgQX63F0863"},  // 115
    {"", 0, Model::QX1176, "TfrmCfgQX1176"},  // 116
    {"", 0, Model::QX1102, "TfrmCfgQX1102"},  // 117
    {"", 0, Model::QX28F0542, "TFrmCfgQX28F0542"},  // 118
    {"", 0, Model::QX63F0506, "TfrmCfgQX63F0506"},  // 119
    {"", 0, Model::QX28F0939, "TFrmCfgQX28F0939"},  // 120
    {"", 0, Model::QX63F0673, "TfrmCfgQX63F0673"},  // 121
    {"", 0, Model::QX63F0336, "TfrmCfgQX63F0336"},  // 122
    {"", 0, Model::QX28F4869, "TFrmCfgQX28F4869"},  // 123
    {"", 0, Model::QX63F4823, "TfrmCfgQX63F4823"},  // 124
    {"", 0, Model::QX63F0503, "TFrmCfgQX63F0863"},  // 125
    {"", 0, Model::QX28F0549, "TFrmCfgQX28F0549"},  // 126
    {"", 0, Model::QX28F0519, "TFrmCfgQX28F0519"},  // 127
    {"", 0, Model::QX63F0543, "TfrmCfgQX63F0543"},  // 128
    {"", 0, Model::QN1118, "TfrmCfgQN1118"},  // 129
    {"", 0, Model::RHL54, "TfrmCfgQN1118"},  // 130
    {"", 0, Model::QX63F0673B, "TfrmCfgQX63F0673B"},  // 131
    {"", 0, Model::QX63F7138, "TfrmCfgQX63F7138"},  // 132
    {"", 0, Model::QX28F0939B, "TFrmCfgQX28F0939B"},  // 133
    {"", 0, Model::QN28FXKW, "TFrmCfgQN28FXKW"},  // 134
    {"", 0, Model::QN4597, "TFrmCfgQN4597"},  // 135
    {"", 0, Model::W553, "TfrmCfgW553"},  // 136
    {"", 0, Model::J655, "TfrmCfgJ655"},  // 137
    {"", 0, Model::QX63F0678B, "TfrmCfgQX63F0678B"},  // 138
    {"", 0, Model::QX4526, "TfrmCfgQX4526"},  // 139
    {"", 0, Model::QX63F0513, "TfrmCfgQX63F0513"},  // 140
    {"", 0, Model::QX63F0573B, "TfrmCfgQX63F0573B"},  // 141
    {"", 0, Model::QX63F0356, "TfrmCfgQX63F0356"},  // 142
    {"", 0, Model::QX63F0526, "TfrmCfgQX63F0526"},  // 143
    {"", 0, Model::QX63F4828, "TfrmCfgQX63F4828"},  // 144
    {"", 0, Model::RHL57, "TfrmCfgQN1118"},  // 145
    {"", 0, Model::QX63F0578B, "TfrmCfgQX63F0578B"},  // 146
    {"LCD类MCU", 64909, Model::Count, ""},  // 147
    {"", 0, Model::QXA305, "TfrmCfgQXA305"},  // 148
    {"客户定制类MCU", 64910, Model::Count, ""},  // 149
    {"", 0, Model::QX4589, "TfrmEncryption"},  // 150
    {"电子烟类MCU", 64911, Model::Count, ""},  // 151
    {"", 0, Model::QX1120, "TfrmCfgQX62P0595"},  // 152
    {"", 0, Model::QX1124, "TfrmCfgQX1124"},  // 153
    {"", 0, Model::QX1121, "TfrmCfgQX63F0543"},  // 154
    {"", 0, Model::QX1141, "TfrmCfgQX63F0678"},  // 155
    {"", 0, Model::QX1489, "TfrmCfgQX1489"},  // 156
    {"", 0, Model::QX9553, "TfrmCfgQX9553"},  // 157
    {"", 0, Model::QX9559, "TFrmCfgQX9559"},  // 158
    {"", 0, Model::QX1159B, "TfrmCfgQX1159B"},  // 159
    {"", 0, Model::QX1121B, "TfrmCfgQX1121B"},  // 160
    {"", 0, Model::QX1122B, "TfrmCfgQX1122B"},  // 161
    {"", 0, Model::QX1171, "TfrmCfgQX1171"},  // 162
    {"车规类MCU", 64880, Model::Count, ""},  // 163
    {"", 0, Model::QR28F4356, "TFrmCfgQR28F4356"},  // 164
    {"", 0, Model::W550, "TfrmCfgW550"},  // 165
    {"", 0, Model::VZ62P53, "TfrmCfgVZ62P53"},  // not in the tree
    {"", 0, Model::VZ33P89, "TfrmCfgVZ33P89"},  // not in the tree
    {"", 0, Model::VZ33P54, "TfrmCfgVZ33P54"},  // not in the tree
    {"", 0, Model::QX85P587, ""},  // not in the tree
}};

struct Picture {
    int node;
    std::string_view name;
};

constexpr std::string_view kDefaultPicture = "\\image\\pp.bmp";

// Tested in this order; any node not listed gets the default.
const std::array<Picture, 36> kPictures = {{
    {1, "\\image\\k339b.bmp"},  {2, "\\image\\k339b.bmp"},  {3, "\\image\\k333.bmp"},
    {4, "\\image\\k364.bmp"},   {5, "\\image\\k333.bmp"},   {6, "\\image\\k333.bmp"},
    {46, "\\image\\k353b.bmp"}, {47, "\\image\\k353b.bmp"}, {48, "\\image\\k358.bmp"},
    {49, "\\image\\k348.bmp"},  {50, "\\image\\k359.bmp"},  {51, "\\image\\k658.bmp"},
    {52, "\\image\\k648.bmp"},  {53, "\\image\\k698.bmp"},  {54, "\\image\\k648.bmp"},
    {70, "\\image\\k853r.bmp"}, {71, "\\image\\k858.bmp"},  {72, "\\image\\k888.bmp"},
    {73, "\\image\\k8504.bmp"}, {74, "\\image\\k6888.bmp"}, {75, "\\image\\pp.bmp"},
    {76, "\\image\\k604.bmp"},  {77, "\\image\\k604.bmp"},  {78, "\\image\\K887.bmp"},
    {79, "\\image\\K887.bmp"},  {80, "\\image\\K887.bmp"},  {81, "\\image\\K887.bmp"},
    {82, "\\image\\K887.bmp"},  {83, "\\image\\K887.bmp"},  {87, "\\image\\k374.bmp"},
    {88, "\\image\\k679.bmp"},  {89, "\\image\\k679.bmp"},  {90, "\\image\\pp.bmp"},
    {92, "\\image\\k358t.bmp"}, {93, "\\image\\k358t.bmp"}, {136, "\\image\\k305.bmp"},
}};

bool left_out_of_option_command(Model m) {
    return m == Model::VZ62P53 || m == Model::VZ33P89 || m == Model::VZ33P54;
}

} // namespace

const Row& row(int index) { return kRows.at(static_cast<size_t>(index)); }

bool is_category(int node) { return node >= 0 && node < kNodeCount && kRows[node].model == Model::Count; }

std::string node_text(int node) {
    const Row& r = row(node);
    if (r.model == Model::Count) return std::string(r.caption);
    return slot(r.model);
}

int category_of(int node) {
    if (node < 0 || node >= kNodeCount) return -1;
    while (!is_category(node)) --node;
    return node;
}

int node_of_chip(const std::string& chip_message) {
    const QString chip = QString::fromStdString(chip_message);
    int found = -1;
    for (int n = 0; n < kNodeCount; ++n)
        if (QString::compare(QString::fromStdString(node_text(n)), chip, Qt::CaseInsensitive) == 0) found = n;
    return found;
}

std::string_view picture_name(int node) {
    for (const Picture& p : kPictures)
        if (p.node == node) return p.name;
    return kDefaultPicture;
}

std::string picture_path(const std::string& folder, int node) {
    std::string name(picture_name(node));
    std::replace(name.begin(), name.end(), '\\', '/');
    std::string base = folder;
    while (!base.empty() && (base.back() == '/' || base.back() == '\\')) base.pop_back();
    return base + name;
}

const std::vector<std::string_view>& all_picture_names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> v{kDefaultPicture};
        for (const Picture& p : kPictures)
            if (std::find(v.begin(), v.end(), p.name) == v.end()) v.push_back(p.name);
        return v;
    }();
    return names;
}

DialogChoice dialog_for_chip(Road road, const std::string& chip_message) {
    for (const Row& r : kRows) {
        if (r.model == Model::Count) continue;
        if (road == Road::OptionCommand && left_out_of_option_command(r.model)) continue;
        if (slot(r.model) != chip_message) continue;
        DialogChoice c;
        c.model = r.model;
        if (r.dialog == kLockClass) {
            c.kind = DialogChoice::Kind::Lock;
        } else if (!r.dialog.empty()) {
            c.kind = DialogChoice::Kind::Dialog;
            c.dialog = r.dialog;
        }
        return c;
    }
    return {};
}

std::string_view no_dialog_message(Road road) {
    return road == Road::ChipSelection ? "新器件,即将发布" : "未知芯片";
}

std::string_view dialog_of(Model m) {
    for (const Row& r : kRows)
        if (r.model == m) return r.dialog;
    return {};
}

} // namespace catalogue
