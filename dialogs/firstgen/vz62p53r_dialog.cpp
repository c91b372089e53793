/*
 * Adds to the carrier form an oscillator pair on bit 3 and a positive-logic box on bit 4, and
 * turns the checksum step off.
 */
#include "dialogs/firstgen/vz62p53_dialog.h"

#include <QGroupBox>

TfrmCfgVZ62P53R* frmCfgVZ62P53R = nullptr;

TfrmCfgVZ62P53R::TfrmCfgVZ62P53R() : CarrierForm("TfrmCfgVZ62P53R", Model::VZ62P53R) {
    using namespace optdlg;
    auto* g = group(QStringLiteral("振荡模式"));
    rbtCrystal = radio(g, "rbtCrystal", QStringLiteral("晶振模式"));
    rbtRC = radio(g, "rbtRC", QStringLiteral("内部RC模式"));
    cbxPosLog = check(this, "cbxPosLog", QStringLiteral("正逻辑"));
    // Crystal clears bit 3 and RC sets it; RC is the default.
    pair(slot(&WorkingState::xt_message), rbtCrystal, rbtRC, {"XT", b0(3, 0)}, {"RC", b0(3, 1)});
    onoff(slot(&WorkingState::pl_message), cbxPosLog, b0(4, 1), b0(4, 0));
    protection(cbxEncr);
    buttons("btnOK", "btnCancel");
    oldest();
    // The only dialog shown here that sets run_checksum to false.
    policy_.run_checksum = false;
}
