#pragma once
#include "dialogs/firstgen/vk62p83_dialog.h"

// No click handler on the LVR box: the voltage radios follow it only at show.
class TFrmCfgQX35T58 : public optdlg::Form358 {
public:
    TFrmCfgQX35T58()
        : Form358("TFrmCfgQX35T58", Model::QX35T58,
                  {{"内部RC 2MHZ", "内部RC 4MHZ", "内部RC 8MHZ", "外部晶振"}, "P12脚作 输入", false}) {}
};
extern TFrmCfgQX35T58* FrmCfgQX35T58;
