/*
 * Builds the QX63F0863 option dialog directly on FlashForm. It has three option bytes, each
 * followed by its complement, plus a burn-mode list. The constructor adds fields in encoding order
 * and keeps the two HIRC frequency radios. checks uses them to choose which table of lowest LVR
 * voltages to apply against the CPU divider.
 */
#include "dialogs/flash/qx63f0863_dialog.h"

TFrmCfgQX63F0863* FrmCfgQX63F0863 = nullptr;

using namespace optdlg;
using namespace optdlg::flash;

TFrmCfgQX63F0863::TFrmCfgQX63F0863() : FlashForm("TFrmCfgQX63F0863", Model::QX63F0863) {
    // Fields in the order OK encodes them.
    clear_bits(0, 0x8F);
    // FCPUS sits in bits 6..4 of byte 0. Bit 7 and bits 3..0 were cleared just before, so all of
    // byte 0 is defined before it is complemented.
    FCPUS = choiceList("FCPUS",
                       {"FCPU=FHOSC/2", "FCPU=FHOSC/4", "FCPU=FHOSC/8", "FCPU=FHOSC/16", "FCPU=FHOSC/32",
                        "FCPU=FHOSC/64"},
                       QStringLiteral("高速时钟下FCPU分频选择："), lock_slot(0), numbered(0, 6, 4, {0, 1, 2, 3, 4, 5}),
                       -1, -1);
    complement(0);

    // Byte 2 is filled from bit 7 down. RSTEN is bit 7, WDT mode is bits 5..4, HIRCFS is bit 3,
    // and WDTT is bits 2 and 0.
    pair(QStringLiteral("RST外部复位设置"), lock_slot(1), "RSTEN_0", "RSTEN_1", QStringLiteral("0：P20为输入/输出脚"),
         QStringLiteral("1：P20为外部复位脚"), 2, 7);
    wdtm(QStringLiteral("WDT工作模式选择"), lock_slot(3),
         {QStringLiteral("WDT始终关闭"), QStringLiteral("WDT在运行模式下开启，在低功耗模式下关闭"),
          QStringLiteral("WDT始终开启")},
         2, 4);
    // pair returns its two radios. They are kept because checks reads which frequency is selected.
    auto hircfs = pair("HIRCFS", lock_slot(4), "HIRCFS_0", "HIRCFS_1", QStringLiteral("0：FHIRC=16MHz"),
                       QStringLiteral("1：FHIRC=32MHz"), 2, 3);
    HIRCFS_0 = hircfs[0];
    HIRCFS_1 = hircfs[1];
    // Slot "1" writes 0 to bits 2 and 0, and slot "2" sets bit 2. The 1 preselects 2048ms on show.
    WDTT = choiceList("WDTT", {"64ms                     ", "2048ms"}, QStringLiteral("WDT溢出时间选择："), lock_slot(5),
                      {{"1", {bit(2, 2, 0), bit(2, 0, 0)}}, {"2", {bit(2, 2, 1), bit(2, 0, 0)}}}, 1, -1);
    complement(2);

    // Byte 4 takes one pair on each of bits 7 to 3, with VLVRS in bits 2..0.
    pair(QStringLiteral("编程端口设置"), lock_slot(6), "DBGPINS_0", "DBGPINS_1",
         QStringLiteral("0: 编程端口PCK0/PDT0支持编程扩展设置"), QStringLiteral("1: 编程端口PCK1/PDT1支持编程扩展设置"), 4,
         7);
    pair("DEBUG_EN", lock_slot(8), "DBGPINE_0", "DBGPINE_1",
         QStringLiteral("0：芯片仅在复位时可通过PCK0/PDT0或PCK1/PDT1进入编程/仿真模式"),
         QStringLiteral("1：使能配置字DBGPINS所选端口在DBGEN为1时用作编程/仿真接口"), 4, 6);
    pair(QStringLiteral("代码加密选择"), lock_slot(9), "ENCR_0", "ENCR_1", QStringLiteral("不使能代码加密"),
         QStringLiteral("使能代码加密"), 4, 5);
    pair(QStringLiteral("LVR模式设置"), lock_slot(10), "LVRMD_0", "LVRMD_1",
         QStringLiteral("LVR在运行模式下开启，在低功耗模式下关闭"), QStringLiteral("LVR始终开启"), 4, 4);
    pair(QStringLiteral("P0输出驱动电流选择"), lock_slot(11), "P0DRVS_0", "P0DRVS_1", QStringLiteral("0：增强驱动输出"),
         QStringLiteral("1：正常驱动输出"), 4, 3);
    // LVR codes 010, 100, 101 and 110 go in bits 2..0. The 3 shows 2.0V by default.
    VLVRS = choiceList("VLVRS",
                       {QStringLiteral("LVR电压=3.3V"), QStringLiteral("LVR电压=2.7V"), QStringLiteral("LVR电压=2.3V"),
                        QStringLiteral("LVR电压=2.0V")},
                       QStringLiteral("LVR复位电压选择："), lock_slot(12), numbered(4, 2, 0, {2, 4, 5, 6}), 3, -1);
    complement(4);

    // The burn-mode list is added last in encoding order, even though it uses lock slot 7. Slot
    // numbers therefore do not follow field order.
    MTP_MODE = targetList({"FLASH", "EEPROM", "FLASH+EEPROM"}, QStringLiteral("烧写模式选择："), lock_slot(7));
    buttons("OK", "CANCLE");
    policy_.caption_name = CaptionName::ChipMessage;
    policy_.placement = Placement::ScreenOnShow;
}

void TFrmCfgQX63F0863::checks(Checks& c) {
    // At 32MHz, FHOSC/2 needs 3.3V, and FHOSC/4 rejects only 2.0V. At 16MHz, only FHOSC/2 with
    // 2.0V is rejected. If neither radio is checked, nothing is checked.
    if (HIRCFS_1->isChecked()) {
        if (shows(FCPUS, {0}) && shows(VLVRS, {1, 2, 3}))
            c.error("错误：当前配置下LVR最低为3.3V，请重新选择LVR或分频！详见用户手册");
        else if (shows(FCPUS, {1}) && shows(VLVRS, {3}))
            c.error("错误：当前配置下LVR最低为2.3V，请重新选择LVR或分频！详见用户手册");
    } else if (HIRCFS_0->isChecked()) {
        if (shows(FCPUS, {0}) && shows(VLVRS, {3}))
            c.error("错误：当前配置下LVR最低为2.3V，请重新选择LVR或分频！详见用户手册");
    }
}
