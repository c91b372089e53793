/*
 * Builds the QX1144 dialog from Form1198 with the "LVR关闭" item kept in its LVR list.
 */
#include "dialogs/lockpage/qx1144_dialog.h"

TfrmCfgQX1144* frmCfgQX1144 = nullptr;

TfrmCfgQX1144::TfrmCfgQX1144() : Form1198("TfrmCfgQX1144", Model::QX1144, true) {}
