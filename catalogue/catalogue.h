#pragma once
// The chip catalogue: the fixed tree of chip models shown by the chip selection
// dialog, the package picture of each node, and the option-dialog table that chip
// selection and the option command use to find the dialog of the selected model
// (a chip's node, dialog class and picture are in its row of the chip table).
#include "core/working_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

// The tree: ten categories, each followed by its chip nodes (the chips whose row
// gives them a category).
constexpr int kCategoryCount = 10;
int node_count();

// One row of the option-dialog table. Rows 0 to node_count() - 1 are the tree nodes
// in display order (category rows have no model); the models without a node follow.
// The dialog that a row opens is its model's (dialog_of).
struct Row {
    std::string_view caption;     // category caption (UTF-8); empty for a chip row
    int caption_id;               // string-table id of the caption
    Model model;                  // Model::Count for a category row
    std::string_view picture{};   // a category node's own picture; empty: the default
};
constexpr int kRowCount = kCategoryCount + kModelCount;
const Row& row(int index);  // 0 <= index < kRowCount

bool is_category(int node);
// Node text: the category caption, or the display name in the chip-name slot.
std::string node_text(int node);
// Category node of a node (itself for a category node); -1 outside the tree.
int category_of(int node);

// The node of chip_message: case-insensitive match on node texts, the highest
// index wins; -1 when no node matches.
int node_of_chip(const std::string& chip_message);

// Package picture of a node, as the program names it ("\image\k339b.bmp").
std::string_view picture_name(int node);
// Full path of that picture below folder (which ends in a separator).
std::string picture_path(const std::string& folder, int node);
// Every picture name the table can give (default included).
const std::vector<std::string_view>& all_picture_names();

// ---- option-dialog dispatch
enum class Road { ChipSelection, OptionCommand };

struct DialogChoice {
    enum class Kind { Dialog, Lock, None } kind = Kind::None;
    std::string_view dialog;       // class name for Kind::Dialog
    std::optional<Model> model;    // model of the matching row
};

// Finds the row whose model's chip-name slot equals chip_message (exact). The option
// command leaves out the chips whose dialog only chip selection opens.
DialogChoice dialog_for_chip(Road road, const std::string& chip_message);
// The road's message for a model without a dialog.
std::string_view no_dialog_message(Road road);

// Option dialog class of a model on the chip-selection road (empty for none and for
// Model::Count).
std::string_view dialog_of(Model m);

inline constexpr std::string_view kNotOpened = "尚未打开程序";
inline constexpr std::string_view kRollingOff = "滚动码设置 已Off";
inline constexpr std::string_view kLockClass = "TfrmEncryption";

} // namespace catalogue
