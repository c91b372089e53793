/*
 * Builds the QX65P7315 dialog on the PlainItems Form7345 body. It adds the ROM mode and LVR lists,
 * some hidden controls and three more fixed bytes. Its check refuses LVR levels that are too low
 * for the HIRC post-divider.
 */
#include "dialogs/lockpage/qx65p7315_dialog.h"

TfrmCfgQX65P7315* frmCfgQX65P7315 = nullptr;

using namespace optdlg;
using namespace optdlg::lockpage;

TfrmCfgQX65P7315::TfrmCfgQX65P7315() : Form7345("TfrmCfgQX65P7315", Model::QX65P7315, PlainItems) {
    pageList();
    const QStringList vlvrs{"001：3.6V", "011：2.2V", "101：2.7V", "111：1.8V"};
    VLVRS = choiceList(lists_, "VLVRS", vlvrs, QStringLiteral("LVR复位电压选择"), lock_slot(4),
                       from_prefixes(4, 2, 0, vlvrs), 3, -1);
    hiddenControls({"OSCCAL", "LVRCAL", "CHICAL", "CHVCAL"}, {}, {"TSTEN_0", "TSTEN_1"});
    // Appends to the four pairs the base constructor assigned, giving seven.
    fixed_.insert(fixed_.end(), {{6, 0x7F}, {9, 0x25}, {11, 0x1A}});
    buttons("OK", "btncancle");
}

void TfrmCfgQX65P7315::checks(Checks& c) {
    // Only the OSCM_1 (high clock) state is checked; otherwise nothing is reported.
    if (!high_clock()) return;
    const int d = item(HIRCDS), v = item(VLVRS);
    if (in(d, {4, 5}) && v == 4)
        c.error("错误：当前配置下LVR最低为2.2V，请重新选择LVR模式！详见用户手册");
    else if (d == 6 && in(v, {2, 3, 4}))
        c.error("错误：当前配置下LVR最低为3.6V，请重新选择LVR模式！详见用户手册");
}
