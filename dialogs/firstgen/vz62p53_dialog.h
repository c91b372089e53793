/*
 * Both dialogs derive from CarrierForm, which holds the eight divider radios and the protection
 * box. The R variant adds oscillator radios and a positive-logic box.
 */
#pragma once
// VZ62P53 (carrier divider) and VZ62P53R (carrier, oscillator, logic).
#include "dialogs/firstgen/single_byte.h"

namespace optdlg {
class CarrierForm : public SingleByteDialog {
public:
    CarrierForm(const char* class_name, Model model);
    QRadioButton *rbtDiv06, *rbtDiv36, *rbtDiv50, *rbtDiv53, *rbtDiv56, *rbtDiv61, *rbtDiv64, *rbtDiv74;
    QCheckBox* cbxEncr;
};
} // namespace optdlg

class TfrmCfgVZ62P53 : public optdlg::CarrierForm {
public:
    TfrmCfgVZ62P53();
};
extern TfrmCfgVZ62P53* frmCfgVZ62P53;

class TfrmCfgVZ62P53R : public optdlg::CarrierForm {
public:
    TfrmCfgVZ62P53R();
    QRadioButton *rbtCrystal, *rbtRC;
    QCheckBox* cbxPosLog;
};
extern TfrmCfgVZ62P53R* frmCfgVZ62P53R;
