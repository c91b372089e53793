#pragma once
// The roads that settle the selected chip's image and options: the fresh image of
// start-up and chip selection, the option dialog opened by chip selection and by
// the option command, and what a read and an open leave to the option dialog.
#include "catalogue/catalogue.h"

#include <functional>

namespace roads {

// ---- the fresh image of the selected chip (start-up and chip selection)
// In this order, each step once: the pages of the chip's family; blank program
// and EEPROM images of no file; the chip's parameter page from its parameter file
// (read_parameter_page) and the memory map derived from it; the road's own steps
// (between); the options the chip's option dialog shows and would store (its
// untouched OK), or the encoders' where it has no dialog or its checks refuse
// them; the download targets and the program-target byte they give; check values,
// information panel and ROM view. A parameter file that does not give the pages
// whole is reported (read_parameter_page notes it, and the device commands that
// send the pages are refused while it stands); with stop_on_parameter_error the
// road ends there (false), otherwise it goes on with what the file gave. False
// also when between says so. A road that ends early has changed the working
// state: its caller puts back what it had.
struct FreshImageRoad {
    bool stop_on_parameter_error = false;
    std::function<bool()> between;
};
bool fresh_image(const FreshImageRoad& road);

// Opens the option dialog (or the password lock) that the option-dialog table names
// for chip_message on this road; a model without a built dialog gets the road's message.
void open_option_dialog(catalogue::Road road);

// The option command (btnConfig): the dialog of the selected model, then the main
// window enabled.
void option_command();

// After a read: the image keeps the chip's options; the option dialog's verdict on
// them decides whether a download may send them, and the option copy that the read
// left blank is filled as the dialog stores it where nothing else would change.
// The program-target byte is the one the download targets give. Check values,
// panel and ROM view follow a change of the image.
void after_read();

// After an open: the image keeps the file's options; the option dialog's verdict
// on them decides whether a download may send them. The download targets are what
// the option dialog shows (the project's byte where the open took it), the flash
// alone on a chip whose dialog offers no target, and the image's program-target
// byte is the one they give.
void after_open();

} // namespace roads
