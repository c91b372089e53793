#include "dialogs/frame/dialog_registry.h"

#include <QPushButton>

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

} // namespace optdlg
