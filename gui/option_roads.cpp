#include "gui/option_roads.h"

#include "gui/password_dialog.h"
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/frame/main_link.h"
#include "core/check_values.h"
#include "options/option_dispatch.h"
#include "options/programming_target.h"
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

void settle_options(bool place) {
    const Image before = ws().file_buf;
    optdlg::store_selected_options_quietly(place ? optdlg::QuietStore::Place : optdlg::QuietStore::AfterRead);
    set_download_targets();
    if (ws().file_buf == before) return;
    acount_checksum();
    show_config();
    refresh_hexeditor();
}

void judge_options() { optdlg::store_selected_options_quietly(optdlg::QuietStore::Judge); }

} // namespace roads
