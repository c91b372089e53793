/*
 * Builds the QX63P0628 option page directly on LockPageDialog: radio groups and three numbered
 * lists, each bound to a lock slot and an option-byte field. checks() refuses LVR levels too low
 * for the CPU divider. The constructor sets the caption and placement policy first, hides the
 * calibration and test controls, then starts the fixed bytes from common_fixed() and adds byte 23.
 */
#include "dialogs/lockpage/qx63p0628_dialog.h"

#include <QGroupBox>

TfrmCfgQX63P0628* frmCfgQX63P0628 = nullptr;

using namespace optdlg;
using namespace optdlg::lockpage;

TfrmCfgQX63P0628::TfrmCfgQX63P0628()
    : LockPageDialog("TfrmCfgQX63P0628", Model::QX63P0628) {
    policy_.caption_name = CaptionName::ChipMessage;
    policy_.placement = Placement::ScreenOnShow;
    // The three buttons write codes 0, 1 and 3 into the two-bit WDT field, matching their 00, 01
    // and 11 names. Code 2 is never written.
    radios(group(QStringLiteral("WDT模式设置")), lock_slot(1), {"WDTM_00", "WDTM_01", "WDTM_11"},
           {QStringLiteral("WDT始终关闭"), QStringLiteral("WDT低功耗模式下关闭"), QStringLiteral("WDT始终开启")},
           numbered(2, 1, 0, {0, 1, 3}));
    radios(group(QStringLiteral("RST外部复位设置")), lock_slot(2), {"RSTEN_0", "RSTEN_1"},
           {QStringLiteral("P13为输入/输出脚"), QStringLiteral("P13为外部复位脚")}, numbered(2, 2, 2, {0, 1}));
    radios(group(QStringLiteral("LVR模式设置")), lock_slot(3), {"LVRSLP_0", "LVRSLP_1"},
           {QStringLiteral("LVR始终开启"), QStringLiteral("LVR在运行模式下开启，在低功耗模式下关闭")},
           numbered(2, 3, 3, {0, 1}));
    auto* lists = group(QString());
    // The five voltages map to codes 1, 3, 4, 6 and 7 in list order, so 2.4 V, the third item,
    // writes 100.
    VLVRS = numberedList(lists, "VLVRS", {"3.6V", "2.7V", "2.4V", "2.0V", "1.8V"}, QStringLiteral("LVR复位电压选择："),
                         lock_slot(4), numbered(2, 6, 4, {1, 3, 4, 6, 7}), 4);
    WDTT = numberedList(lists, "WDTT",
                        {QStringLiteral("4096ms；"), QStringLiteral("2048ms；"), QStringLiteral("1024ms；"),
                         QStringLiteral("256ms；"), QStringLiteral("64ms；"), QStringLiteral("16ms；")},
                        QStringLiteral("WDT溢出时间选择："), lock_slot(6), numbered(3, 2, 0, {0, 1, 2, 4, 6, 7}), 5);
    radios(group(QStringLiteral("代码加密选项")), lock_slot(8), {"ENCR_0", "ENCR_1"},
           {QStringLiteral("程序代码加密"), QStringLiteral("程序代码不加密")}, numbered(3, 5, 5, {0, 1}));
    const QStringList fcpus{"000：FCPU=FHOSC/256", "001：FCPU=FHOSC/128", "010：FCPU=FHOSC/64", "011：FCPU=FHOSC/32",
                            "100：FCPU=FHOSC/16",  "101：FCPU=FHOSC/8",   "110：FCPU=FHOSC/4"};
    // Here the codes come from the item prefixes, 000 for /256 up to 110 for /4. /2 is not
    // offered.
    FCPUS = numberedList(lists, "FCPUS", fcpus, QStringLiteral("高频时钟下FCPU分频选择："), lock_slot(13),
                         from_prefixes(4, 2, 0, fcpus), 6);
    radios(group(QStringLiteral("施密特阈值选择")), lock_slot(11), {"SMTVS_0", "SMTVS_1"},
           {QStringLiteral("2.0V/0.8V"), QStringLiteral("0.8VDD/0.2VDD")}, numbered(4, 3, 3, {0, 1}));
    radios(group(QStringLiteral("系统低频时钟源选择：")), lock_slot(10), {"XTLEN_0", "XTLEN_1"},
           {QStringLiteral("Flosc=外部32768Hz晶体振荡器时钟Fxtal"), QStringLiteral("Flosc=内部低频RC振荡器时钟Flirc")},
           numbered(4, 4, 4, {0, 1}));
    // Each button fills both bits of the two-bit field: low speed writes 00, high speed writes 11.
    radios(group(QStringLiteral("IO翻转速度选择")), lock_slot(5), {"SPDS_0", "SPDS_1"},
           {QStringLiteral("低速输出"), QStringLiteral("高速输出")}, numbered(15, 1, 0, {0, 3}));
    hiddenControls({"HIRCCAL0", "LVRCAL", "VREF20CAL", "ITRIM1", "VREF30CAL", "ITRIM2", "VREF40CAL", "VDCAL", "ITRIM3",
                    "ITRIM4", "VBGTCAL", "HIRCCAL1", "TADJ", "ERADDR0", "ERDAT0", "ERADDR1", "ERDAT1"},
                   {"VOUTS", "ADTCLKS", "XTDRVS"}, {"VDSEL_0", "VDSEL_1", "ADTCLKE_0", "ADTCLKE_1"});
    fixed_ = common_fixed();
    fixed_.push_back({23, 0x7F});
    buttons("OK", "CANCLE");
}

// Item numbers follow list order. LVR 3, 4 and 5 are 2.4, 2.0 and 1.8 V; divider 5 and 6 are /16
// and /8, and divider 7 is /4. Example: /4 with 2.4 V matches the second row and reports 2.7 V as
// the minimum. /32 or slower passes with any LVR.
void TfrmCfgQX63P0628::checks(Checks& c) {
    const int v = item(VLVRS), f = item(FCPUS);
    if ((f == 5 || f == 6) && v == 5)
        c.error("错误：当前配置下LVR最低为2.0V，请重新选择LVR或分频！详见用户手册");
    else if (f == 7 && (v == 3 || v == 4 || v == 5))
        c.error("错误：当前配置下LVR最低为2.7V，请重新选择LVR或分频！详见用户手册");
}
