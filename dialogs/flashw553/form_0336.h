#pragma once
// The option form of three flash dialogs of this folder: port, clock, watchdog and LVR
// options in CO6 to CO9, the protected-area address (nine bits over CO10 and CO11
// bit 0) and the IAP switches per region; an LVR check for 8 MHz at FHOSC/2.
#include "dialogs/flashw553/w553_base.h"

namespace optdlg::w553 {

class Form0336 : public W553Base {
public:
    Form0336(const char* class_name, Model model);

    TextListField *FCPUS = nullptr, *VLVRS = nullptr, *HIRCFS = nullptr;

protected:
    void checks(Checks& c) override;
};

} // namespace optdlg::w553
