/*
 * Serves QX63F0543 and QX1121 with the Form0573 layout, captioned by the selected model.
 */
#include "dialogs/flash/qx63f0543_dialog.h"

TfrmCfgQX63F0543* frmCfgQX63F0543 = nullptr;

TfrmCfgQX63F0543::TfrmCfgQX63F0543() : Form0573("TfrmCfgQX63F0543", {Model::QX63F0543, Model::QX1121}, 0) {
    policy_.caption_name = optdlg::CaptionName::Selected;
}
