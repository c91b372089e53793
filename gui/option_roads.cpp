#include "gui/option_roads.h"

#include "gui/password_dialog.h"
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/frame/main_link.h"
#include "platform/msg/msg.h"

namespace roads {

void open_option_dialog(catalogue::Road road) {
    const catalogue::DialogChoice c = catalogue::dialog_for_chip(road, ws().chip_message);
    switch (c.kind) {
    case catalogue::DialogChoice::Kind::Lock:
        if (road == catalogue::Road::OptionCommand) ws().frmDevsel_flag = true;
        open_password_lock(road);
        return;
    case catalogue::DialogChoice::Kind::Dialog:
        if (optdlg::open_dialog(c.dialog, road)) return;
        break;
    case catalogue::DialogChoice::Kind::None: break;
    }
    msg::plain(std::string(catalogue::no_dialog_message(road)));
}

void option_command() {
    open_option_dialog(catalogue::Road::OptionCommand);
    optdlg::enable_main(true);
}

} // namespace roads
