#pragma once
// QX63F0696 option dialog (also QX63F0698 and QX63F0693) and its six-byte form Form0696,
// also used by TFrmCfgQX63F0833 and TFrmCfgQX63F0508: three option bytes, each followed by its
// complement, on the lock slots.
#include "dialogs/flash/flash_form.h"

namespace optdlg {
class Form0696 : public flash::FlashForm {
public:
    // LVR list from 2.0V, from 2.3V (with its own LVR check), or with the bit codes.
    enum class Kind { Lvr2V0, Lvr2V3, CodedLvr };
    Form0696(const char* class_name, Model owner, Kind kind);
    QComboBox *FCPUS, *WDTT, *VLVRS, *MTP_MODE, *PDO = nullptr;

protected:
    void checks(Checks& c) override;

private:
    Kind kind_;
};
} // namespace optdlg

class TFrmCfgQX63F0696 : public optdlg::Form0696 {
public:
    TFrmCfgQX63F0696();
};
extern TFrmCfgQX63F0696* FrmCfgQX63F0696;
