#include "catalogue/catalogue.h"

#include "chip/chip.h"

#include <QString>
#include <algorithm>
#include <array>

namespace catalogue {
namespace {

const std::array<Row, kRowCount> kRows = {{
    {"AD类MCU", 64903, Model::Count},  // 0
    {"", 0, Model::VZ33P79},  // 1
    {"", 0, Model::QX35P39B},  // 2
    {"", 0, Model::QX35P33},  // 3
    {"", 0, Model::QX35P64},  // 4
    {"", 0, Model::QX63P38},  // 5
    {"", 0, Model::QX63P438},  // 6
    {"", 0, Model::QX63P738},  // 7
    {"", 0, Model::QX66P19},  // 8
    {"", 0, Model::QX63P0533},  // 9
    {"", 0, Model::QX63P0285},  // 10
    {"", 0, Model::QX63E33},  // 11
    {"", 0, Model::QX63P0688},  // 12
    {"", 0, Model::QX63P0638},  // 13
    {"", 0, Model::QX63P0383},  // 14
    {"", 0, Model::QX3088},  // 15
    {"", 0, Model::QX63P0568},  // 16
    {"", 0, Model::QX63P0288},  // 17
    {"", 0, Model::QX63P0636},  // 18
    {"", 0, Model::QX62P0598},  // 19
    {"", 0, Model::QX1152},  // 20
    {"", 0, Model::QX62P7538},  // 21
    {"", 0, Model::QX3033},  // 22
    {"", 0, Model::QX63P0268},  // 23
    {"", 0, Model::QX63P0298},  // 24
    {"", 0, Model::QX63P0668},  // 25
    {"", 0, Model::QX62P0595},  // 26
    {"", 0, Model::QX63E0298},  // 27
    {"", 0, Model::QX1137},  // 28
    {"", 0, Model::QX1130},  // 29
    {"", 0, Model::QX4536},  // 30
    {"", 0, Model::QX1133},  // 31
    {"", 0, Model::QX1153},  // 32
    {"", 0, Model::QX1184},  // 33
    {"", 0, Model::QX4538},  // 34
    {"", 0, Model::QX1180},  // 35
    {"", 0, Model::QX63P4898},  // 36
    {"", 0, Model::QX62P0525},  // 37
    {"", 0, Model::QX63P0628},  // 38
    {"", 0, Model::QX63P0628C},  // 39
    {"", 0, Model::QX1193},  // 40
    {"", 0, Model::QX63P0228},  // 41
    {"", 0, Model::QX63P0278},  // 42
    {"", 0, Model::QX1127},  // 43
    {"", 0, Model::QX63P0248},  // 44
    {"", 0, Model::QX63P0528},  // 45
    {"", 0, Model::QX63T0528},  // 46
    {"GPIO通用类MCU", 64904, Model::Count, "\\image\\k353b.bmp"},  // 47
    {"", 0, Model::VZ33P53},  // 48
    {"", 0, Model::QX35P53B},  // 49
    {"", 0, Model::VK62P83},  // 50
    {"", 0, Model::QX35P69},  // 51
    {"", 0, Model::QX35P59},  // 52
    {"", 0, Model::QX65P58},  // 53
    {"", 0, Model::QX65P548},  // 54
    {"", 0, Model::QX69P58},  // 55
    {"", 0, Model::QX65P7575},  // 56
    {"", 0, Model::QX65P7505},  // 57
    {"", 0, Model::QX65P7545},  // 58
    {"", 0, Model::QX65P7515},  // 59
    {"", 0, Model::QX65P7365},  // 60
    {"", 0, Model::QX65P7395},  // 61
    {"", 0, Model::QX65P7358},  // 62
    {"", 0, Model::QX65P7325},  // 63
    {"", 0, Model::QX65P7325B},  // 64
    {"", 0, Model::QX65P2865},  // 65
    {"", 0, Model::QX65P7375},  // 66
    {"", 0, Model::QX1163},  // 67
    {"", 0, Model::QX65P7305},  // 68
    {"", 0, Model::QX65P7345},  // 69
    {"", 0, Model::QX65P7345B},  // 70
    {"", 0, Model::QX65P7315},  // 71
    {"", 0, Model::QX65P7685},  // 72
    {"遥控器类MCU", 64905, Model::Count, "\\image\\k8504.bmp"},  // 73
    {"", 0, Model::VZ62P53R},  // 74
    {"", 0, Model::QX85P58},  // 75
    {"", 0, Model::QX85P88},  // 76
    {"", 0, Model::QX85P04},  // 77
    {"", 0, Model::QX68P88},  // 78
    {"", 0, Model::QX66P087},  // 79
    {"", 0, Model::QX66P04},  // 80
    {"", 0, Model::QX66P09},  // 81
    {"", 0, Model::QX66P887},  // 82
    {"", 0, Model::QX63P2683},  // 83
    {"", 0, Model::QX63P2383},  // 84
    {"", 0, Model::QX63P2363},  // 85
    {"", 0, Model::QX1198},  // 86
    {"", 0, Model::QX1170},  // 87
    {"", 0, Model::QX63P2895},  // 88
    {"", 0, Model::QX1144},  // 89
    {"触摸按键类MCU", 64906, Model::Count},  // 90
    {"", 0, Model::QX35P74},  // 91
    {"", 0, Model::QX63P79},  // 92
    {"", 0, Model::QX65P4875},  // 93
    {"", 0, Model::QX28F4899},  // 94
    {"", 0, Model::QX28F4829},  // 95
    {"MTP类MCU", 64907, Model::Count},  // 96
    {"", 0, Model::QX35T58},  // 97
    {"", 0, Model::QX63T4863},  // 98
    {"FLASH类MCU", 64908, Model::Count},  // 99
    {"", 0, Model::QX63F0696},  // 100
    {"", 0, Model::QX63F0833},  // 101
    {"", 0, Model::QX28F4889},  // 102
    {"", 0, Model::QX63F0698},  // 103
    {"", 0, Model::QX63F0693},  // 104
    {"", 0, Model::QX1151},  // 105
    {"", 0, Model::QX1185},  // 106
    {"", 0, Model::QX28F0559},  // 107
    {"", 0, Model::QX63F0573},  // 108
    {"", 0, Model::QX63F0508},  // 109
    {"", 0, Model::QX1192},  // 110
    {"", 0, Model::QX65F7185},  // 111
    {"", 0, Model::QX65F7135},  // 112
    {"", 0, Model::QX28F4839},  // 113
    {"", 0, Model::QX63F0678},  // 114
    {"", 0, Model::QX63F0863},  // 115
    {"", 0, Model::QX1176},  // 116
    {"", 0, Model::QX1102},  // 117
    {"", 0, Model::QX28F0542},  // 118
    {"", 0, Model::QX63F0506},  // 119
    {"", 0, Model::QX28F0939},  // 120
    {"", 0, Model::QX63F0673},  // 121
    {"", 0, Model::QX63F0336},  // 122
    {"", 0, Model::QX28F4869},  // 123
    {"", 0, Model::QX63F4823},  // 124
    {"", 0, Model::QX63F0503},  // 125
    {"", 0, Model::QX28F0549},  // 126
    {"", 0, Model::QX28F0519},  // 127
    {"", 0, Model::QX63F0543},  // 128
    {"", 0, Model::QN1118},  // 129
    {"", 0, Model::RHL54},  // 130
    {"", 0, Model::QX63F0673B},  // 131
    {"", 0, Model::QX63F7138},  // 132
    {"", 0, Model::QX28F0939B},  // 133
    {"", 0, Model::QN28FXKW},  // 134
    {"", 0, Model::QN4597},  // 135
    {"", 0, Model::W553},  // 136
    {"", 0, Model::J655},  // 137
    {"", 0, Model::QX63F0678B},  // 138
    {"", 0, Model::QX4526},  // 139
    {"", 0, Model::QX63F0513},  // 140
    {"", 0, Model::QX63F0573B},  // 141
    {"", 0, Model::QX63F0356},  // 142
    {"", 0, Model::QX63F0526},  // 143
    {"", 0, Model::QX63F4828},  // 144
    {"", 0, Model::RHL57},  // 145
    {"", 0, Model::QX63F0578B},  // 146
    {"LCD类MCU", 64909, Model::Count},  // 147
    {"", 0, Model::QXA305},  // 148
    {"客户定制类MCU", 64910, Model::Count},  // 149
    {"", 0, Model::QX4589},  // 150
    {"电子烟类MCU", 64911, Model::Count},  // 151
    {"", 0, Model::QX1120},  // 152
    {"", 0, Model::QX1124},  // 153
    {"", 0, Model::QX1121},  // 154
    {"", 0, Model::QX1141},  // 155
    {"", 0, Model::QX1489},  // 156
    {"", 0, Model::QX9553},  // 157
    {"", 0, Model::QX9559},  // 158
    {"", 0, Model::QX1159B},  // 159
    {"", 0, Model::QX1121B},  // 160
    {"", 0, Model::QX1122B},  // 161
    {"", 0, Model::QX1171},  // 162
    {"车规类MCU", 64880, Model::Count},  // 163
    {"", 0, Model::QR28F4356},  // 164
    {"", 0, Model::W550},  // 165
    {"", 0, Model::VZ62P53},  // not in the tree
    {"", 0, Model::VZ33P89},  // not in the tree
    {"", 0, Model::VZ33P54},  // not in the tree
    {"", 0, Model::QX85P587},  // not in the tree
}};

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
    if (node < 0 || node >= kNodeCount) return kDefaultPackagePicture;
    const Row& r = kRows[static_cast<size_t>(node)];
    if (r.model != Model::Count) return chip(r.model).catalogue.package_picture;
    return r.picture.empty() ? kDefaultPackagePicture : r.picture;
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
        std::vector<std::string_view> v{kDefaultPackagePicture};
        for (int n = 0; n < kNodeCount; ++n)
            if (std::find(v.begin(), v.end(), picture_name(n)) == v.end()) v.push_back(picture_name(n));
        return v;
    }();
    return names;
}

DialogChoice dialog_for_chip(Road road, const std::string& chip_message) {
    for (const Row& r : kRows) {
        if (r.model == Model::Count) continue;
        const CatalogueFacts& facts = chip(r.model).catalogue;
        if (road == Road::OptionCommand && facts.dialog_on_selection_only) continue;
        if (slot(r.model) != chip_message) continue;
        DialogChoice c;
        c.model = r.model;
        if (facts.dialog == kLockClass) {
            c.kind = DialogChoice::Kind::Lock;
        } else if (!facts.dialog.empty()) {
            c.kind = DialogChoice::Kind::Dialog;
            c.dialog = facts.dialog;
        }
        return c;
    }
    return {};
}

std::string_view no_dialog_message(Road road) {
    return road == Road::ChipSelection ? "新器件,即将发布" : "未知芯片";
}

std::string_view dialog_of(Model m) { return m == Model::Count ? std::string_view{} : chip(m).catalogue.dialog; }

} // namespace catalogue
