#include "catalogue/catalogue.h"

#include "chip/chip.h"

#include <QString>
#include <algorithm>
#include <array>

namespace catalogue {
namespace {

// The category nodes; every other node of the tree is the chip whose row names it.
struct Category {
    int node;
    std::string_view caption;
    int caption_id;
    std::string_view picture;  // empty: the default
};

constexpr std::array<Category, kCategoryCount> kCategories = {{
    {0, "AD类MCU", 64903, ""},
    {47, "GPIO通用类MCU", 64904, "\\image\\k353b.bmp"},
    {73, "遥控器类MCU", 64905, "\\image\\k8504.bmp"},
    {90, "触摸按键类MCU", 64906, ""},
    {96, "MTP类MCU", 64907, ""},
    {99, "FLASH类MCU", 64908, ""},
    {147, "LCD类MCU", 64909, ""},
    {149, "客户定制类MCU", 64910, ""},
    {151, "电子烟类MCU", 64911, ""},
    {163, "车规类MCU", 64880, ""},
}};

// The tree nodes in display order, then the chips without a node in model order.
const std::array<Row, kRowCount>& rows() {
    static const std::array<Row, kRowCount> table = [] {
        std::array<Row, kRowCount> t{};
        for (Row& r : t) r.model = Model::Count;
        for (const Category& c : kCategories)
            t[static_cast<size_t>(c.node)] = {c.caption, c.caption_id, Model::Count, c.picture};
        int extra = kNodeCount;
        for (const Chip& c : chip_table()) {
            const int node = c.catalogue.node;
            if (node < 0)
                t.at(static_cast<size_t>(extra++)) = {"", 0, c.model, ""};
            else
                t.at(static_cast<size_t>(node)) = {"", 0, c.model, ""};
        }
        return t;
    }();
    return table;
}

} // namespace

const Row& row(int index) { return rows().at(static_cast<size_t>(index)); }

bool is_category(int node) {
    return node >= 0 && node < kNodeCount && rows()[static_cast<size_t>(node)].model == Model::Count;
}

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
    const Row& r = rows()[static_cast<size_t>(node)];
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
    for (const Row& r : rows()) {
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
