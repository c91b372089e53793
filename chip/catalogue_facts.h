#pragma once
// Where a chip sits in the catalogue, the option dialog that opens for it and the
// package picture that the chip selection dialog shows for its node.
#include <cstdint>
#include <string_view>

#include "chip/model.h"

// The picture of a node that has none of its own.
inline constexpr std::string_view kDefaultPackagePicture = "\\image\\pp.bmp";

struct CatalogueFacts {
    // Absolute index of the chip's node in the catalogue tree (display order, the
    // category nodes counted); -1 for a chip without a node.
    int16_t node = -1;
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
