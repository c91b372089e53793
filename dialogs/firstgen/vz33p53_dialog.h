#pragma once
// VZ33P53 and TfrmCfgVZ33P54: the dialog sets the option slots, and the model's encoder
// builds option byte 0 from them.
#include "dialogs/firstgen/single_byte.h"

namespace optdlg {
class EncoderForm : public SingleByteDialog {
public:
    EncoderForm(const char* class_name, Model model, bool vz33p54);
    QCheckBox *cbxEncr, *cbxP17F, *cbxLVR_ON;
    QRadioButton *rbtLVR21, *rbtLVR36;
    QRadioButton *rbtRC1 = nullptr, *rbtRC2, *rbtRC3 = nullptr, *rbtRC4, *rbtLP, *rbtXT;
protected:
    void encode_extra(EncodeContext& ctx) override;
};
} // namespace optdlg

class TfrmCfgVZ33P53 : public optdlg::EncoderForm {
public:
    TfrmCfgVZ33P53() : EncoderForm("TfrmCfgVZ33P53", Model::VZ33P53, false) {}
};
extern TfrmCfgVZ33P53* frmCfgVZ33P53;
