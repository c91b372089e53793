#pragma once
// The option form shared by W553, QX1489, QX65F7185 and QX65F7135: LVR, clock,
// watchdog and port options in CO0 and CO2, the programming-entry group and two
// trim edits of W553, fixed bytes of the three others and their LVR check.
#include "dialogs/flashw553/w553base.h"

namespace optdlg::w553 {

class FormW553 : public W553Base {
public:
    enum class Variant {
        W553,       // eight LVR items, programming-entry group, PTIME / ETIME
        QX1489,     // four LVR items (also QX65F7185)
        QX65F7135,  // four short LVR items, PWM1 pin group, centred on show
    };
    FormW553(const char* class_name, Model model, Variant variant);

    TextListField *LVRVS = nullptr, *FCPUS = nullptr;

protected:
    void checks(Checks& c) override;

private:
    Variant variant_;
};

} // namespace optdlg::w553
