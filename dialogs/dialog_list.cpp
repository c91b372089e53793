// The option dialog classes that are built, gathered from each family's list
// (dialogs/<family>/dialog_list.cpp). A model whose class is not listed gets its road's
// message for a model without a dialog.
#include "dialogs/frame/dialog_registry.h"

namespace optdlg {

// Each family's list function is defined in its own dialog_list.cpp (firstgen_dialogs is one of
// them) and returns a fresh vector of DialogClass entries.
std::vector<DialogClass> firstgen_dialogs();
std::vector<DialogClass> calib_dialogs();
std::vector<DialogClass> compat_dialogs();
std::vector<DialogClass> compat2_dialogs();
std::vector<DialogClass> mtp_dialogs();
std::vector<DialogClass> lockpage_dialogs();
std::vector<DialogClass> flash_dialogs();
std::vector<DialogClass> flash8051_dialogs();
std::vector<DialogClass> combo_dialogs();
std::vector<DialogClass> boot8051_dialogs();
std::vector<DialogClass> flashw553_dialogs();
std::vector<DialogClass> flashlvr_dialogs();

const std::vector<DialogClass>& dialog_classes() {
    // A function-local static built by an immediately invoked lambda gathers the families on the
    // first call only. C++ guarantees that single initialization even when threads race to it, and
    // every later call gets the same vector.
    static const std::vector<DialogClass> classes = [] {
        std::vector<DialogClass> all;
        // Each family call returns a temporary vector, so moving its entries out copies nothing.
        // The append order here fixes the order of the combined list.
        for (auto& d : firstgen_dialogs()) all.push_back(std::move(d));
        for (auto& d : calib_dialogs()) all.push_back(std::move(d));
        for (auto& d : compat_dialogs()) all.push_back(std::move(d));
        for (auto& d : compat2_dialogs()) all.push_back(std::move(d));
        for (auto& d : mtp_dialogs()) all.push_back(std::move(d));
        for (auto& d : lockpage_dialogs()) all.push_back(std::move(d));
        for (auto& d : flash_dialogs()) all.push_back(std::move(d));
        for (auto& d : flash8051_dialogs()) all.push_back(std::move(d));
        for (auto& d : combo_dialogs()) all.push_back(std::move(d));
        for (auto& d : boot8051_dialogs()) all.push_back(std::move(d));
        for (auto& d : flashw553_dialogs()) all.push_back(std::move(d));
        for (auto& d : flashlvr_dialogs()) all.push_back(std::move(d));
        return all;
    }();
    return classes;
}

} // namespace optdlg
