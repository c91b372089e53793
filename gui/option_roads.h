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

// The image's option area, option copy and program-target byte, and the download
// switches, made what the selected chip's option dialog shows and would store (its
// OK built without the dialog on screen, no box, no settings written); where the
// dialog's checks refuse what it shows, they stay and the download is refused with
// the check's message. With place false only that verdict is taken (after a read,
// whose image holds the chip's own options), and the option copy that the read
// left blank is filled as the dialog stores it where nothing else would change.
// Check values, panel and ROM view follow a change of the image.
void settle_options(bool place = true);

// After an open: the image keeps the file's options; the option dialog's verdict
// on them decides whether a download may send them.
void judge_options();

} // namespace roads
