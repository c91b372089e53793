/*
 * QX35P69 dialog, built from the shared 358 form.
 */
#pragma once
#include "dialogs/firstgen/vk62p83_dialog.h"

class TFrmCfgQX35P69 : public optdlg::Form358 {
public:
    TFrmCfgQX35P69()
        : Form358("TFrmCfgQX35P69", Model::QX35P69,
                  {{"内部RC 1MHZ", "内部RC 2MHZ", "内部RC 4MHZ", "内部RC 8MHZ"}, "P12脚作IO", true}) {
        /* Sets only the row offset, without oldest()'s Cancel lock. */
        policy_.row_offset = 0x160;
    }
};
extern TFrmCfgQX35P69* FrmCfgQX35P69;
