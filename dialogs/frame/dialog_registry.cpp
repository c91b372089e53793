#include "dialogs/frame/dialog_registry.h"

#include "chip/chip.h"

#include <QPushButton>
#include <memory>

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
    if (road == catalogue::Road::ChipSelection && cancel_locked(*d) && d->cancelButton())
        d->cancelButton()->setEnabled(false);
    d->exec();
    c->clear();
    delete d;
    return true;
}

bool store_selected_options_quietly(bool place) {
    WorkingState& s = ws();
    s.options_refused.clear();
    const std::optional<Model> m = current_model();
    if (!m) return false;
    std::string_view name = catalogue::dialog_of(*m);
    if (name == catalogue::kLockClass) name = chip(*m).catalogue.dialog_behind_lock;
    const DialogClass* c = find_dialog_class(name);
    if (!c) return false;
    const Snapshot before = Snapshot::take();
    const std::unique_ptr<OptionDialog> d(c->create());
    const std::optional<std::string> refused = d->store_quietly();
    c->clear();
    if (!place) before.restore();
    if (refused) s.options_refused = refused->empty() ? "配置选项有误，请重新配置OPTION！" : *refused;
    return true;
}

} // namespace optdlg
