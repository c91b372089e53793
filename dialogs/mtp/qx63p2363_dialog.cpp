/*
 * Builds the QX63P2363 option form from four OTP option groups (watchdog, IROUT pull-up, IROUT
 * drive current, code encryption) and a memory radio pair, each choice tied to option-byte bits
 * and a slot text. Toggling either memory radio calls DialogSet, which hides the four groups while
 * MTP is checked; their fields stay registered and keep encoding.
 */
#include "dialogs/mtp/qx63p2363_dialog.h"

#include <QGroupBox>

TFrmCfgQX63P2363* FrmCfgQX63P2363 = nullptr;

using namespace optdlg;
using namespace optdlg::mtp;

TFrmCfgQX63P2363::TFrmCfgQX63P2363() : MtpForm("TFrmCfgQX63P2363", Model::QX63P2363) {
    auto* wdt = group(QStringLiteral("WDT模式选择"));
    radioField(wdt, slot(&WorkingState::wdt_message), {"Rb_Wdt0", "Rb_Wdt1"},
               {QStringLiteral("始终关闭看门狗"), QStringLiteral("看门狗休眠模式下关闭")},
               {{"OFF", {bit(0, 0, 0)}}, {"OF", {bit(0, 0, 1)}}}, 1, 1);
    auto* rsel = group(QStringLiteral("IROUT上拉电阻选择"));
    radioField(rsel, lock_slot(0), {"Rb_Rsel0", "Rb_Rsel1"}, {QStringLiteral("始终开启"), QStringLiteral("始终关闭")},
               {{"1", {bit(0, 1, 0)}}, {"2", {bit(0, 1, 1)}}}, 1, 1);
    auto* dsel = group(QStringLiteral("IROUT驱动电流选择"));
    // Each drive-current choice writes the same value twice, to byte 0 bit 2 and to byte 6 bit 6.
    radioField(dsel, lock_slot(1), {"Rb_Dsel0", "Rb_Dsel1"}, {"375mA", "500mA"},
               {{"1", {bit(0, 2, 0), bit(6, 6, 0)}}, {"2", {bit(0, 2, 1), bit(6, 6, 1)}}}, 1, 1);
    auto* encr = group(QStringLiteral("代码加密选项"));
    radioField(encr, lock_slot(2), {"Rb_Encr0", "Rb_Encr1"},
               {QStringLiteral("代码加密使能"), QStringLiteral("代码加密禁止")},
               {{"1", {bit(0, 4, 0)}}, {"2", {bit(0, 4, 1)}}}, 1, 1);
    clear_step({{1, 0xA5}, {3, 0x57}, {4, 0xBF}, {5, 0xBF}, {6, 0x7F}, {7, 0xF8}});
    auto* mem = group(QStringLiteral("存储器选择"));
    auto m = radioField(mem, slot(&WorkingState::lvr_message), {"OTP", "MTP"}, {"OTP", "MTP"},
                        {{"2", {bit(8, 0, 1)}}, {"1", {bit(8, 0, 0)}}}, 1, 1);
    OTP = m[0], MTP = m[1];
    // MTP operation mode fixed at "Page Write".
    clear_step({{8, 0xC5}});

    otp_only_ = {wdt, rsel, dsel, encr};
    // Both radios are connected because both emit toggled when the checked one changes; DialogSet
    // reads only MTP, so either signal gives the same result.
    connect(OTP, &QRadioButton::toggled, this, [this] { DialogSet(); });
    connect(MTP, &QRadioButton::toggled, this, [this] { DialogSet(); });

    buttons("bt_OK", "bt_Cancel");
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = true;
    policy_.caption_prefix = "配置";
}

void TFrmCfgQX63P2363::DialogSet() {
    const bool mtp = MTP->isChecked();
    for (QWidget* w : otp_only_) w->setVisible(!mtp);
    refit();  // the columns and the dialog follow what is shown
}
