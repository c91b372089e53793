/*
 * Builds the QX1193 dialog from Form1184, captioning LVRSLP value 0 as always-on and value 1 as
 * low-power-off.
 */
#include "dialogs/lockpage/qx1193_dialog.h"

TfrmCfgQX1193* frmCfgQX1193 = nullptr;

TfrmCfgQX1193::TfrmCfgQX1193()
    : Form1184("TfrmCfgQX1193", Model::QX1193, QStringLiteral("LVR始终开启"), QStringLiteral("LVR低功耗模式下关闭")) {}
