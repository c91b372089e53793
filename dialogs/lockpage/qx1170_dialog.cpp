/*
 * Builds the QX1170 dialog from Form1198 without the "LVR关闭" item, leaving seven LVR levels.
 */
#include "dialogs/lockpage/qx1170_dialog.h"

TfrmCfgQX1170* frmCfgQX1170 = nullptr;

TfrmCfgQX1170::TfrmCfgQX1170() : Form1198("TfrmCfgQX1170", Model::QX1170, false) {}
