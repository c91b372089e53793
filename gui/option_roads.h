#pragma once
// The two roads that open the option dialog of the selected model: chip selection
// (after it has applied the model) and the option command of the main window.
#include "catalogue/catalogue.h"

namespace roads {

// Opens the option dialog (or the password lock) that the option-dialog table names
// for chip_message on this road; a model without a built dialog gets the road's message.
void open_option_dialog(catalogue::Road road);

// The option command (btnConfig): the dialog of the selected model, then the main
// window enabled.
void option_command();

} // namespace roads
