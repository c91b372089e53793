/*
 * Form0248 lays out the QX63P0248 body: ROM mode and watchdog radios; reset, LVR mode and
 * encryption bit pairs; the watchdog period list; hidden engineering controls; and masks for bytes
 * 0, 1 and 3. It keeps the list group in lists_ for the subclass, whose constructor adds the LVR
 * level and divider lists to that group and creates the buttons. checks raises an error for the
 * FHOSC/2 divider combined with a low LVR level.
 */
#include "dialogs/lockpage/qx63p0248_dialog.h"

#include <QGroupBox>

TFrmCfgQX63P0248* FrmCfgQX63P0248 = nullptr;

using namespace optdlg;
using namespace optdlg::lockpage;

namespace optdlg {

Form0248::Form0248(const char* class_name, Model model, const QString& reset_pin)
    : LateLockDialog(class_name, model) {
    policy_.placement = Placement::Designed;
    // The first radio writes 5, the OTP mode; the default last radio writes 2.
    radios(group(QStringLiteral("ROM烧录模式设置")), lock_slot(0), {"PAGE_0", "PAGE_1", "PAGE_2"},
           {QStringLiteral("101：2K容量OTP模式"), QStringLiteral("011：1K容量MTP模式，第1次烧录"),
            QStringLiteral("010：1K容量MTP模式，第2次烧录")},
           numbered(0, 2, 0, {5, 3, 2}));
    radios(group(QStringLiteral("WDT模式设置")), lock_slot(1), {"WDT00", "WDT01", "WDT11"},
           {QStringLiteral("00：WDT始终关闭"), QStringLiteral("01：WDT 在运行模式下开启，在低功耗模式下关闭"),
            QStringLiteral("11：WDT始终开启")},
           numbered(2, 1, 0, {0, 1, 3}));
    // reset_pin fills the %1 in both captions, for example "P14" for QX63P0248.
    bitPair(QStringLiteral("RST外部复位端口设置"), lock_slot(2), "RSTEN0", "RSTEN1",
            QStringLiteral("0：%1为输入/输出脚").arg(reset_pin), QStringLiteral("1：%1为外部复位脚").arg(reset_pin), 2, 2);
    bitPair(QStringLiteral("LVR模式设置"), lock_slot(3), "LVRMD0", "LVRMD1",
            QStringLiteral("0：LVR 在运行模式下开启，在低功耗模式下关闭"), QStringLiteral("1：LVR始终开启"), 2, 3);
    bitPair(QStringLiteral("程序代码加密设置"), lock_slot(7), "ENCR0", "ENCR1", QStringLiteral("0：程序代码加密"),
            QStringLiteral("1：程序代码不加密"), 3, 5);
    // The group is kept in a member so the subclass constructor, which runs after this one, can
    // add its lists to it.
    lists_ = group(QString());
    const QStringList wdtt{QStringLiteral("000：4096ms "), QStringLiteral("001：2048ms"), QStringLiteral("010：1024ms"),
                           QStringLiteral("100：256ms"),   QStringLiteral("110：64ms"),   QStringLiteral("111：16ms")};
    // The slot holds the value plus 1.
    choiceList(lists_, "WDTT", wdtt, QStringLiteral("WDT溢出时间选择"), lock_slot(5),
               split_wdt(wdtt, {"1", "2", "3", "5", "7", "8"}), 5, 5);
    hiddenControls({"TADJ", "HIRCCAL", "VDCAL", "BGTADJ", "VREFCAL", "LVRCAL"}, {"VOUTS", "ADTCLKS"},
                   {"ADTCLKE0", "ADTCLKE1", "IOFIL_0", "IOFIL_1", "IORD_0", "IORD_1"});
    // 0xE7 clears bits 4 and 3 of byte 0, and 0xBF clears bit 6 of byte 3.
    fixed_ = {{0, 0xE7}, {1, 0xA5}, {3, 0xBF}};
}

} // namespace optdlg

TFrmCfgQX63P0248::TFrmCfgQX63P0248() : Form0248("TFrmCfgQX63P0248", Model::QX63P0248, QStringLiteral("P14")) {
    const QStringList lvrvs{QStringLiteral("01：3.6V"), QStringLiteral("10：2.7V"), QStringLiteral("11：2.4V")};
    // "1" also shows the first item; any other text leaves the list empty, and OK
    // then writes nothing.
    auto lvr = valued(2, 5, 4, {"2", "3", "4"}, {1, 2, 3});
    lvr[0].also_shown_for = {"1"};
    // valued pairs the slot texts "2", "3" and "4" with the values 1, 2 and 3, matching the item
    // prefixes 01, 10 and 11.
    LVRVS = choiceList(lists_, "LVRVS", lvrvs, QStringLiteral("LVR复位电压选择："), lock_slot(4), lvr, -1, -1);
    const QStringList fcpus{"000：FCPU=FHOSC/256", "001：FCPU=FHOSC/128", "010：FCPU=FHOSC/64", "011：FCPU=FHOSC/32",
                            "100：FCPU=FHOSC/16",  "101：FCPU=FHOSC/8",   "110：FCPU=FHOSC/4",  "111：FCPU=FHOSC/2"};
    // Item n writes its prefix n - 1 into bits 4..2 of byte 3; fallback 7 shows FHOSC/2.
    FCPUS = choiceList(lists_, "FCPUS", fcpus, QStringLiteral("高频时钟下FCPU分频选择"), lock_slot(6),
                       from_prefixes(3, 4, 2, fcpus), 7, 7);
    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
}

void TFrmCfgQX63P0248::checks(Checks& c) {
    // With FHOSC/2 the LVR must be at least 2.4 V: the levels of the list by item.
    static const double volts[] = {3.6, 2.7, 2.4};
    // item gives 0 without a selection, and the v >= 1 guard keeps volts[v - 1] in range.
    const int v = item(LVRVS);
    // FCPUS item 8 is "111：FCPU=FHOSC/2".
    if (item(FCPUS) == 8 && v >= 1 && volts[v - 1] < 2.4)
        c.error("错误：当前配置下LVR最低为2.4V，请重新选择LVR或分频！详见用户手册");
}
