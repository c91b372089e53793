/*
 * Lays out the QX1127 options as radios, dropdown lists, bit pairs and hidden engineering
 * controls, each tied to a lock slot. Lists and radios turn their 1-based item into a bit-field
 * value through numbered tables. checks compares the clock divider with the LVR level and only
 * issues warnings.
 */
#include "dialogs/lockpage/qx1127_dialog.h"

#include <QGroupBox>

TfrmCfgQX1127* frmCfgQX1127 = nullptr;

using namespace optdlg;
using namespace optdlg::lockpage;

TfrmCfgQX1127::TfrmCfgQX1127() : LateLockDialog("TfrmCfgQX1127", Model::QX1127) {
    policy_.placement = Placement::ScreenOnShow;
    auto* lists = group(QString());
    Page = choiceList(lists, "Page",
                      {QStringLiteral("4K容量OTP模式"), QStringLiteral("2K容量MTP模式，第1次烧录"),
                       QStringLiteral("2K容量MTP模式，第2次烧录")},
                      QStringLiteral("ROM烧录模式设置"), lock_slot(0), numbered(0, 2, 0, {5, 3, 2}), 2, 2);
    // The WDT values skip 2: the three radios write 0, 1 and 3 into bits 1..0 of byte 8.
    radios(group(QStringLiteral("WDT模式设置")), lock_slot(8), {"WDTC_00", "WDTC_01", "WDTC_11"},
           {QStringLiteral("WDT始终关闭"), QStringLiteral("WDT在运行模式下开启，在低功耗模式下关闭"),
            QStringLiteral("WDT始终开启")},
           numbered(8, 1, 0, {0, 1, 3}));
    // Byte 8 is shared: WDT uses bits 1..0, this list bits 4..2 and FCPUS bits 7..5. The codes
    // skip 0 and 4, so item 4 writes 5.
    WDTT = choiceList(lists, "WDTT",
                      {QStringLiteral("上电延时=WDT溢出时间=16mS"), QStringLiteral("上电延时=WDT溢出时间=64mS"),
                       QStringLiteral("上电延时=WDT溢出时间=256mS"), QStringLiteral("上电延时=16mS，WDT溢出时间=1024mS"),
                       QStringLiteral("上电延时=64mS，WDT溢出时间=2048mS"),
                       QStringLiteral("上电延时=256mS，WDT溢出时间=4096mS")},
                      QStringLiteral("WDT溢出时间选择："), lock_slot(9), numbered(8, 4, 2, {1, 2, 3, 5, 6, 7}), 5, -1);
    QStringList fcpus;
    for (const char* d : {"4", "8", "16", "32", "64", "128", "256", "512"}) fcpus << QStringLiteral("FCPU=FHOSC/") + d;
    FCPUS = choiceList(lists, "FCPUS", fcpus, QStringLiteral("时钟分频选择"), lock_slot(10),
                       numbered(8, 7, 5, {0, 1, 2, 3, 4, 5, 6, 7}), 7, -1);
    QStringList vlvrs;
    for (const char* v : {"4.2V", "4.0V", "3.8V", "3.6V", "3.2V", "3.0V", "2.8V", "2.7V", "2.6V", "2.5V", "2.4V",
                          "2.2V ", "2.0V", "1.8V"})
        vlvrs << QStringLiteral("LVR电压=") + v;
    // Item n writes n into bits 6..3 of byte 9, so "LVR电压=4.2V" writes 1 and "1.8V", item 14,
    // writes 14.
    VLVRS = choiceList(lists, "VLVRS", vlvrs, QStringLiteral("LVR复位电压选择"), lock_slot(11),
                       numbered(9, 6, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), 13, -1);
    bitPair(QStringLiteral("代码加密设置"), lock_slot(12), "ENCR_0", "ENCR_1", QStringLiteral("程序代码加密"),
            QStringLiteral("程序代码不加密"), 9, 7);
    bitPair(QStringLiteral("LVR模式设置"), lock_slot(13), "LVRPDS_0", "LVRPDS_1", QStringLiteral("LVR始终开启"),
            QStringLiteral("LVR在运行模式下开启，在低功耗模式下关闭"), 10, 1);
    bitPair(QStringLiteral("IO口开启速度选择位"), lock_slot(14), "SPDS_0", "SPDS_1", QStringLiteral("高速输出"),
            QStringLiteral("低速输出"), 10, 2);
    hiddenControls({"OSCCAL", "TADJ", "VREFCAL2", "VREFCAL3", "VREFCAL4", "LVRCAL", "VDCAL", "VBGTCAL"}, {"VREF_OUT"},
                   {"OPTW_01", "OPTW_11", "VDSEL_0", "VDSEL_1", "IBSB_0", "IBSB_1", "VDDS_0", "VDDS_1"});
    // Only byte 1 is masked here, not the common_fixed set.
    fixed_ = {{1, 0xA5}};
    buttons("OK", "btncancle");
}

void TfrmCfgQX1127::checks(Checks& c) {
    // For f, item 1 is FHOSC/4 and items 2 and 3 are /8 and /16. For v, items 9 and up run from
    // 2.6 V down to 1.8 V, and item 14 is 1.8 V. An empty list gives 0 and no warning.
    const int f = item(FCPUS), v = item(VLVRS);
    if (f == 1 && v >= 9) c.warning("该分频下，建议LVR最低选择为2.7V！");
    if (in(f, {2, 3}) && v == 14) c.warning("该分频下，建议LVR最低选择为2.0V！");
}
