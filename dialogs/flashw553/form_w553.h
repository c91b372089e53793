#pragma once
// The option form shared by four flash dialogs of this folder: LVR, clock, watchdog
// and port options in CO0 and CO2; the programming-entry group and two trim edits
// in the eight-LVR variant, fixed bytes and an LVR check in the two others.
#include "dialogs/flashw553/w553_base.h"

namespace optdlg::w553 {

class FormW553 : public W553Base {
public:
    enum class Variant {
        EightLvr,      // eight LVR items, programming-entry group, PTIME / ETIME
        FourLvr,       // four LVR items
        FourShortLvr,  // four short LVR items, PWM1 pin group, centred on show
    };
    FormW553(const char* class_name, Model model, Variant variant);

    TextListField *LVRVS = nullptr, *FCPUS = nullptr;

protected:
    void checks(Checks& c) override;

private:
    Variant variant_;
};

} // namespace optdlg::w553
