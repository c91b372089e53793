#pragma once
// Where a chip sits in the catalogue, the option dialog that opens for it and the
// package picture that the chip selection dialog shows for its node.
#include <cstdint>
#include <string_view>

#include "chip/model.h"

// The picture of a node that has none of its own.
inline constexpr std::string_view kDefaultPackagePicture = "\\image\\pp.bmp";

// The categories of the catalogue tree, in display order; None: the chip has no node.
enum class Category : uint8_t { None, Ad, Gpio, RemoteControl, TouchKey, Mtp, Flash, Lcd, Custom, ECigarette, Automotive };

struct CatalogueFacts {
    // The chip's place in the tree: its category and its order within it (the chips
    // of a category are shown by ascending order; the values need not be adjacent,
    // so a new chip goes between two others without moving them). The catalogue
    // numbers the nodes from these.
    Category category = Category::None;
    int16_t order = 0;
    // Option dialog class opened for the chip, "TfrmEncryption" for the password lock,
    // empty for none.
    std::string_view dialog;
    // Option dialog that the password lock opens once it is passed.
    std::string_view dialog_behind_lock;
    // Only chip selection opens the dialog; the option command answers as for a chip
    // without one.
    bool dialog_on_selection_only = false;
    // Package picture, as the program names it ("\image\k339b.bmp").
    std::string_view package_picture = kDefaultPackagePicture;
};
