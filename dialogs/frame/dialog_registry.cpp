/*
 * Finds a built option dialog class by name and either runs it modally for a road or runs the
 * selected chip's dialog off screen through store_quietly. The quiet store can keep its result,
 * put everything back and only record the verdict, or put everything back and then keep just the
 * blank option-copy bytes.
 */
#include "dialogs/frame/dialog_registry.h"

#include "chip/chip.h"

#include <QPushButton>
#include <memory>
#include <vector>

namespace optdlg {

const DialogClass* find_dialog_class(std::string_view name) {
    for (const DialogClass& c : dialog_classes())
        if (c.name == name) return &c;
    return nullptr;
}

namespace {
// The dialogs whose Cancel chip selection disables before showing them.
bool cancel_locked(const OptionDialog& d) { return d.policy().cancel_locked_on_selection; }
} // namespace

bool open_dialog(std::string_view class_name, catalogue::Road road) {
    const DialogClass* c = find_dialog_class(class_name);
    if (!c) return false;
    OptionDialog* d = c->create();
    d->setRoad(road);
    d->setEnabled(true);
    // Cancel is disabled only when the chip selection road opens a dialog whose policy asks for
    // it.
    if (road == catalogue::Road::ChipSelection && cancel_locked(*d) && d->cancelButton())
        d->cancelButton()->setEnabled(false);
    d->exec();
    // The instance variable is cleared before the delete, so it never points at a freed dialog.
    c->clear();
    delete d;
    return true;
}

namespace {
// The image positions where stored differs from read, if each lies in the option
// copy, outside the option area, and is blank in read (the chip's blank byte);
// otherwise none.
std::vector<size_t> blank_copy_changes(Model m, const Image& read, const Image& stored) {
    const uint8_t blank = chip(m).files.zero_blank ? 0x00 : 0xFF;
    const WorkingState& s = ws();
    auto within = [](size_t i, int32_t start) {
        // Each window is 32 bytes from the low 16 bits of its start address.
        const size_t first = size_t(start & 0xFFFF);
        return i >= first && i < first + 32;
    };
    std::vector<size_t> out;
    for (size_t i = 0; i < read.size(); ++i) {
        if (read[i] == stored[i]) continue;
        // One change outside the copy, inside the option area, or at a byte that was not blank
        // makes the whole list empty, so no byte is kept.
        if (!within(i, s.config_pwaddr_start) || within(i, s.config_addr_start) || read[i] != blank) return {};
        out.push_back(i);
    }
    return out;
}
} // namespace

bool store_selected_options_quietly(QuietStore how) {
    WorkingState& s = ws();
    const std::optional<Model> m = current_model();
    std::string_view name = m ? catalogue::dialog_of(*m) : std::string_view();
    // The password lock class stands for the dialog behind it.
    if (m && name == catalogue::kLockClass) name = chip(*m).catalogue.dialog_behind_lock;
    const DialogClass* c = find_dialog_class(name);
    if (!c) {
        set_options_verdict(std::nullopt);
        return false;
    }
    const Snapshot before = Snapshot::take();
    const std::unique_ptr<OptionDialog> d(c->create());
    const std::optional<std::string> refused = d->store_quietly();
    c->clear();
    // Judge and AfterRead keep the stored image aside, restore the whole snapshot, and AfterRead
    // then copies back only the qualifying bytes when the checks did not refuse.
    if (how != QuietStore::Place) {
        const Image stored = s.file_buf;
        before.restore();
        if (how == QuietStore::AfterRead && !refused)
            for (size_t i : blank_copy_changes(*m, s.file_buf, stored)) s.file_buf[i] = stored[i];
    }
    set_options_verdict(refused);
    return true;
}

} // namespace optdlg
