#include "gui/option_roads.h"

#include "gui/password_dialog.h"
#include "dialogs/frame/dialog_registry.h"
#include "dialogs/frame/main_link.h"
#include "dialogs/frame/option_dialog.h"
#include "core/check_values.h"
#include "core/startup_files.h"
#include "files/image_files.h"
#include "files/parameter_page.h"
#include "options/option_dispatch.h"
#include "options/programming_target.h"
#include "platform/msg/msg.h"

#include <optional>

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

namespace {

// Check values, information panel and ROM view of a changed image.
void refresh_after_change() {
    acount_checksum();
    show_config();
    refresh_hexeditor();
}

} // namespace

bool fresh_image(const FreshImageRoad& road) {
    WorkingState& s = ws();
    set_pages_of_family();
    fresh_file_ram();
    s.ProgFileName = kNoProgramFile;
    s.ProEEOROM_FileName = kNoProgramFile;
    if (const ParameterPage page = read_parameter_page(); !page) {
        msg::error(page.message);
        if (road.stop_on_parameter_error) return false;
    }
    calc_addr_from_page();
    if (road.between && !road.between()) return false;
    // The option dialog's untouched OK builds the options; the encoders build them
    // only where there is no dialog or its checks refuse what it shows (the
    // download is then refused with that check's message).
    const bool stored = optdlg::store_selected_options_quietly(optdlg::QuietStore::Place);
    const bool refused = !s.options_refused.empty();
    if (!stored || refused) encode_options();
    // A list or radio group left without a choice (a slot the settings file does
    // not hold) stores no bits of its own: the bytes keep what lay there, which
    // the dialog's checks never saw. Judge the bytes as an open of a project
    // holding them does: the slots taken from the bytes, the dialog's verdict on
    // what it then shows. So the bytes get one verdict, and the dialog shows the
    // same choices, whichever road brought them. Where the dialog stored what it
    // showed and the bytes decode to just that, it would show and judge the same
    // again: its verdict stands, and the dialog is made once.
    if (stored) {
        const optdlg::Snapshot placed = optdlg::Snapshot::take();
        anal_cfg();
        if (refused || !(optdlg::Snapshot::take() == placed))
            optdlg::store_selected_options_quietly(optdlg::QuietStore::Judge);
    }
    set_download_targets();
    place_target_byte();
    refresh_after_change();
    return true;
}

void after_read() {
    const Image before = ws().file_buf;
    optdlg::store_selected_options_quietly(optdlg::QuietStore::AfterRead);
    set_download_targets();
    place_target_byte();
    if (ws().file_buf != before) refresh_after_change();
}

void after_open() {
    optdlg::store_selected_options_quietly(optdlg::QuietStore::Judge);
    const std::optional<Model> m = current_model();
    if (const std::optional<DownloadTargets> shown = m ? stored_targets(*m) : std::nullopt) {
        DownloadTargets t = *shown;
        // A chip without a boot loader has no such memory: that target stays,
        // except under a list with no item chosen, which writes nothing.
        if (!has_bootloader_page(*m) && !t.none()) t.bootloader = ws().targets.bootloader;
        set_download_targets(t);
    } else if (m && has_download_target(*m)) {
        // No target to choose: the flash alone, whatever the project's byte said.
        set_download_targets();
    }
    if (place_target_byte()) refresh_after_change();
}

} // namespace roads
