#pragma once
// The option dialog classes that are built, by class name: how to create one and
// the instance variable that holds it while it is shown. The list itself is in
// dialogs/dialog_list.cpp.
#include "dialogs/frame/option_dialog.h"

#include <functional>
#include <string_view>

namespace optdlg {

struct DialogClass {
    std::string_view name;
    std::function<OptionDialog*()> create;  // creates it and stores it in its instance variable
    std::function<void()> clear;            // clears the instance variable
};

template <class D>
DialogClass dialog_class(std::string_view name, D** instance) {
    return DialogClass{name, [instance] { return *instance = new D(); }, [instance] { *instance = nullptr; }};
}

const std::vector<DialogClass>& dialog_classes();
const DialogClass* find_dialog_class(std::string_view name);

// Opens a dialog as both roads do: create, store in the instance variable, enable,
// show modally, free. Returns false when the class is not built.
bool open_dialog(std::string_view class_name, catalogue::Road road);

// The selected chip's option dialog (behind the password lock included), OK
// pressed without a change and without the dialog on screen (store_quietly): the
// image, slots and switches become what it shows and would store. Where its checks
// refuse what it shows, nothing changes and options_refused takes their message;
// otherwise options_refused is cleared. Judge keeps everything but options_refused
// as it was. AfterRead judges as well, and where the store changes nothing but
// bytes of the option copy that the image holds blank (the chip's blank byte), which a read leaves
// so, those bytes take what the dialog stores: the chip keeps the copy it was sent,
// and the untouched OK then changes nothing. False for a chip without a dialog.
enum class QuietStore { Place, Judge, AfterRead };
bool store_selected_options_quietly(QuietStore how = QuietStore::Place);

} // namespace optdlg
