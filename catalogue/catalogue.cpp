/*
 * Builds one row table on first use and answers every catalogue query from it. Each category node
 * comes first, then its chips sorted by their order, and then the chips without a category. Node
 * indices 0 to node_count() - 1 cover only the tree part. The rows past it are reached only
 * through row() and dialog_for_chip. Picture names keep the program's backslashes until
 * picture_path turns them into '/'.
 */
#include "catalogue/catalogue.h"

#include "chip/chip.h"

#include <QString>
#include <algorithm>
#include <array>

namespace catalogue {
namespace {

// The category nodes in display order; every other node of the tree is a chip,
// placed by the category and order of its row.
struct CategoryNode {
    Category category;
    std::string_view caption;
    int caption_id;
    std::string_view picture;  // empty: the default
};

constexpr std::array<CategoryNode, kCategoryCount> kCategories = {{
    {Category::Ad, "AD类MCU", 64903, ""},
    {Category::Gpio, "GPIO通用类MCU", 64904, "\\image\\k353b.bmp"},
    {Category::RemoteControl, "遥控器类MCU", 64905, "\\image\\k8504.bmp"},
    {Category::TouchKey, "触摸按键类MCU", 64906, ""},
    {Category::Mtp, "MTP类MCU", 64907, ""},
    {Category::Flash, "FLASH类MCU", 64908, ""},
    {Category::Lcd, "LCD类MCU", 64909, ""},
    {Category::Custom, "客户定制类MCU", 64910, ""},
    {Category::ECigarette, "电子烟类MCU", 64911, ""},
    {Category::Automotive, "车规类MCU", 64880, ""},
}};

// The tree nodes in display order (each category node, then its chips by order),
// then the chips without a node in model order.
const std::array<Row, kRowCount>& rows() {
    // The table is filled once, on the first call. t.at throws std::out_of_range if more rows are
    // produced than kRowCount.
    static const std::array<Row, kRowCount> table = [] {
        std::array<Row, kRowCount> t{};
        size_t next = 0;
        for (const CategoryNode& c : kCategories) {
            t.at(next++) = {c.caption, c.caption_id, Model::Count, c.picture};
            std::vector<const Chip*> chips;
            for (const Chip& chip : chip_table())
                if (chip.catalogue.category == c.category) chips.push_back(&chip);
            // stable_sort keeps chip-table order among chips that share an order value.
            std::stable_sort(chips.begin(), chips.end(), [](const Chip* a, const Chip* b) {
                return a->catalogue.order < b->catalogue.order;
            });
            for (const Chip* chip : chips) t.at(next++) = {"", 0, chip->model, ""};
        }
        for (const Chip& chip : chip_table())
            if (chip.catalogue.category == Category::None) t.at(next++) = {"", 0, chip.model, ""};
        return t;
    }();
    return table;
}

} // namespace

const Row& row(int index) { return rows().at(static_cast<size_t>(index)); }

int node_count() {
    static const int n = [] {
        int chips = 0;
        // The bool adds 1 for each chip that has a category, so this count matches the chip nodes
        // that rows() places inside the tree.
        for (const Chip& c : chip_table()) chips += c.catalogue.category != Category::None;
        return kCategoryCount + chips;
    }();
    return n;
}

bool is_category(int node) {
    // The bounds check runs before indexing, so an index outside the tree gives false instead of
    // reading a non-tree row. Category rows are the only rows with Model::Count.
    return node >= 0 && node < node_count() && rows()[static_cast<size_t>(node)].model == Model::Count;
}

std::string node_text(int node) {
    const Row& r = row(node);
    if (r.model == Model::Count) return std::string(r.caption);
    return slot(r.model);
}

int category_of(int node) {
    if (node < 0 || node >= node_count()) return -1;
    while (!is_category(node)) --node;
    return node;
}

int node_of_chip(const std::string& chip_message) {
    const QString chip = QString::fromStdString(chip_message);
    int found = -1;
    // The loop has no break, so a later match overwrites an earlier one and the highest matching
    // index is returned.
    for (int n = 0; n < node_count(); ++n)
        if (QString::compare(QString::fromStdString(node_text(n)), chip, Qt::CaseInsensitive) == 0) found = n;
    return found;
}

std::string_view picture_name(int node) {
    if (node < 0 || node >= node_count()) return kDefaultPackagePicture;
    const Row& r = rows()[static_cast<size_t>(node)];
    if (r.model != Model::Count) return chip(r.model).catalogue.package_picture;
    return r.picture.empty() ? kDefaultPackagePicture : r.picture;
}

std::string picture_path(const std::string& folder, int node) {
    std::string name(picture_name(node));
    // With folder "/data/" and name "\image\k353b.bmp", the trailing separators are stripped to
    // give "/data", and the result is "/data/image/k353b.bmp".
    std::replace(name.begin(), name.end(), '\\', '/');
    std::string base = folder;
    while (!base.empty() && (base.back() == '/' || base.back() == '\\')) base.pop_back();
    return base + name;
}

const std::vector<std::string_view>& all_picture_names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> v{kDefaultPackagePicture};
        for (int n = 0; n < node_count(); ++n)
            if (std::find(v.begin(), v.end(), picture_name(n)) == v.end()) v.push_back(picture_name(n));
        return v;
    }();
    return names;
}

DialogChoice dialog_for_chip(Road road, const std::string& chip_message) {
    for (const Row& r : rows()) {
        if (r.model == Model::Count) continue;
        const CatalogueFacts& facts = chip(r.model).catalogue;
        // On the option command, selection-only chips are skipped, so they fall through to an
        // empty choice of Kind::None.
        if (road == Road::OptionCommand && facts.dialog_on_selection_only) continue;
        if (slot(r.model) != chip_message) continue;
        DialogChoice c;
        c.model = r.model;
        // The lock class is checked before the general case. A chip with an empty dialog keeps
        // Kind::None but still reports its model.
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
