#pragma once
// Where a chip meets the catalogue: the option dialog that opens for it and the
// package picture that the chip selection dialog shows for its node.
#include <string_view>

#include "chip/model.h"

// The picture of a node that has none of its own.
inline constexpr std::string_view kDefaultPackagePicture = "\\image\\pp.bmp";

struct CatalogueFacts {
    // Option dialog class opened for the chip, "TfrmEncryption" for the password lock,
    // empty for none.
    std::string_view dialog;
    // Only chip selection opens the dialog; the option command answers as for a chip
    // without one.
    bool dialog_on_selection_only = false;
    // Package picture, as the program names it ("\image\k339b.bmp").
    std::string_view package_picture = kDefaultPackagePicture;
};
