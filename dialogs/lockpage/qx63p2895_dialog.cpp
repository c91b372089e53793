/*
 * Builds the QX63P2895 option page: a WDT mode list; LVR, WDT period, divider and IROUT drive
 * lists; and radio groups for reset, LVR mode, code protection, key and pull-up options. Each
 * control is bound to a lock slot and an option-byte field, and the WDT period splits its
 * three-bit code across two bytes. The fixed bytes are assigned outright, and checks() refuses LVR
 * items too low for the divider.
 */
#include "dialogs/lockpage/qx63p2895_dialog.h"

#include <QGroupBox>
#include <algorithm>

TfrmCfgQX63P2895* frmCfgQX63P2895 = nullptr;

using namespace optdlg;
using namespace optdlg::lockpage;

TfrmCfgQX63P2895::TfrmCfgQX63P2895() : LockPageDialog("TfrmCfgQX63P2895", Model::QX63P2895) {
    auto* lists = group(QString());
    const QStringList wdt{QStringLiteral("00：WDT始终关闭"), QStringLiteral("01：WDT 在运行模式下开启，在低功耗模式下关闭"),
                          QStringLiteral("11：WDT始终开启")};
    // The list is created on its own and bound by the add<ListField> call that follows, which
    // takes the two-bit codes from the 00, 01 and 11 prefixes.
    WDT = list(lists, "WDT", wdt, QStringLiteral("WDT模式设置"));
    add<ListField>(lock_slot(1), WDT, from_prefixes(2, 1, 0, wdt), 2, 2);
    radios(group(QStringLiteral("RST外部复位设置")), lock_slot(2), {"RSTEN_0", "RSTEN_1"},
           {QStringLiteral("0：P16为输入/输出脚"), QStringLiteral("1：P16为外部复位脚")}, numbered(2, 2, 2, {0, 1}));
    radios(group(QStringLiteral("LVR模式设置")), lock_slot(3), {"LVRMD_0", "LVRMD_1"},
           {QStringLiteral("LVR在运行模式下开启，在低功耗模式下关闭"), QStringLiteral("LVR始终开启")},
           numbered(2, 3, 3, {0, 1}));
    // The prefixes are not in numeric order, so items 1 to 5 are off, 2.2 V, 1.8 V, 1.6 V and 1.4
    // V. checks() uses these item numbers.
    const QStringList lvr{QStringLiteral("000：LVR关闭（VPOR=1.2V）"), QStringLiteral("011：2.2V"),
                          QStringLiteral("101：1.8V"), QStringLiteral("111：1.6V"), QStringLiteral("110：1.4V")};
    VLVRS = numberedList(lists, "VLVRS", lvr, QStringLiteral("LVR复位电压选择"), lock_slot(4),
                         from_prefixes(2, 6, 4, lvr), 4);
    // The slot holds the entry's number in the full eight-entry period list.
    const QStringList periods{QStringLiteral("010：1024ms"), QStringLiteral("100：256ms"), QStringLiteral("110：64ms"),
                              QStringLiteral("111：16ms")};
    const char* period_slot[] = {"3", "5", "7", "8"};
    std::vector<Choice> wdtt;
    for (int i = 0; i < 4; ++i) {
        const int v = item_prefix(periods[i]);
        // The code's low bit goes to byte 2 bit 7, and its upper two bits go to byte 3 bits 1..0.
        // Example: 100 (256 ms) gives v = 4, so 0 goes to byte 2 and 10 to byte 3, with slot text
        // "5".
        wdtt.push_back({period_slot[i], {bit(2, 7, v & 1), bits(3, 1, 0, v >> 1)}});
    }
    WDTT = numberedList(lists, "WDTT", periods, QStringLiteral("WDT溢出时间选择："), lock_slot(5), wdtt, 3);
    const QStringList fcpus{QStringLiteral("100：FCPU=FHOSC/16"), QStringLiteral("101：FCPU=FHOSC/8"),
                            QStringLiteral("110：FCPU=FHOSC/4"), QStringLiteral("111：FCPU=FHOSC/2")};
    FCPUS = numberedList(lists, "FCPUS", fcpus, QStringLiteral("高频时钟下Fcpu分频选择："), lock_slot(6),
                         from_prefixes(3, 4, 2, fcpus));
    radios(group(QStringLiteral("代码加密设置")), lock_slot(7), {"ENCR_0", "ENCR_1"},
           {QStringLiteral("程序代码加密"), QStringLiteral("程序代码不加密")}, numbered(3, 5, 5, {0, 1}));
    // The four items write 1100, 1101, 1010 and 1011. The low two bits equal the item prefix; the
    // upper two are 11 for 125 and 250 mA and 10 for 375 and 500 mA.
    IRDRV = numberedList(lists, "IRDRV",
                         {QStringLiteral("00：125mA"), QStringLiteral("01：250mA"), QStringLiteral("10：375mA"),
                          QStringLiteral("11：500mA")},
                         QStringLiteral("IROUT灌电流输出选择（典型值)"), lock_slot(8),
                         numbered(4, 3, 0, {12, 13, 10, 11}), 3);
    radios(group(QStringLiteral("IROUT按键选择：")), lock_slot(10), {"IRDKW_0", "IRDKW_1"},
           {QStringLiteral("0：IROUT不支持按键"), QStringLiteral("1：IROUT支持按键")}, numbered(4, 4, 4, {0, 1}));
    radios(group(QStringLiteral("VDD按键选择")), lock_slot(11), {"VDDDKW_0", "VDDDKW_1"},
           {QStringLiteral("0：VDD不支持按键"), QStringLiteral("1：VDD支持按键")}, numbered(4, 5, 5, {0, 1}));
    radios(group(QStringLiteral("上拉电阻选择")), lock_slot(12), {"RESS_0", "RESS_1"},
           {QStringLiteral("0：150K "), QStringLiteral("1：60K")}, numbered(4, 6, 6, {0, 1}));

    hiddenControls({"HIRCCAL", "TADJ", "VDCAL", "BGTADJ", "BGCAL", "ERADDR0", "ERDAT0", "ERADDR1", "ERDAT1"},
                   {"Page", "IRSPDS", "VOUTS"});

    // ROM mode fixed at 101 (OTP).
    fixed_ = {{0, 0xFD}, {1, 0xA5}, {3, 0xBF}, {5, 0x7F}};
    buttons("OK", "btncancle");
    policy_.placement = Placement::ScreenOnShow;
}

// Divider items run from 1 = /16 to 4 = /2. At /2, every LVR item except 2.2 V is refused. At /4,
// off, 1.6 V and 1.4 V are refused. At /8, only off is refused. /16 passes, and so does an empty
// LVR list (item 0).
void TfrmCfgQX63P2895::checks(Checks& c) {
    const int f = item(FCPUS), v = item(VLVRS);
    auto in = [](int x, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), x) != set.end(); };
    // One chain: the first refusal ends the testing. The texts advise, but refuse.
    if (f == 4 && in(v, {1, 3, 4, 5}))
        c.error("错误：当前配置下LVR建议选择不低于2.2V！详见用户手册");
    else if (f == 3 && in(v, {1, 4, 5}))
        c.error("错误：当前配置下LVR建议选择不低于1.8V！详见用户手册");
    else if (f == 2 && v == 1)
        c.error("错误：当前配置下LVR建议选择不低于1.4V！详见用户手册");
}
