/*
 * Builds the Form7345 body shared by the QX65P7345 family and the QX65P7345 dialog on it. The
 * constructor lays out the radio pairs and the HIRCDS and WDTT lists. Variant chooses the
 * placement, whether list items keep their bit prefixes, and the names and texts of a few
 * controls. The constructor creates lists_ but leaves the ROM mode list, the LVR list, hidden
 * controls and buttons to the subclass constructors, which therefore run after it. high_clock
 * reads OSCM_1 for the subclasses' checks.
 */
#include "dialogs/lockpage/qx65p7345_dialog.h"

#include <QGroupBox>

TfrmCfgQX65P7345* frmCfgQX65P7345 = nullptr;

using namespace optdlg;
using namespace optdlg::lockpage;

namespace optdlg {

Form7345::Form7345(const char* class_name, Model model, Variant variant) : LateLockDialog(class_name, model) {
    // Only PlainItems keeps the designed position; the other two variants are placed on the screen
    // when shown.
    policy_.placement = variant == PlainItems ? Placement::Designed : Placement::ScreenOnShow;
    const bool plain = variant == PlainItems;  // list items without the bit prefix
    // Index 0 of the returned pair is the FLIRC radio and index 1 the FHIRC post-divider radio;
    // both belong to bit 3 of byte 4.
    auto oscm = bitPair(QStringLiteral("系统主时钟源选择"), page_slot(1), "OSCM_0", "OSCM_1",
                        QStringLiteral("FOSC=内部低频RC振荡器时钟FLIRC"),
                        QStringLiteral("FOSC=内部高频RC振荡器时钟FHIRC的后分频时钟"), 4, 3);
    OSCM_0 = oscm[0];
    OSCM_1 = oscm[1];
    bitPair(QStringLiteral("端口施密特阈值选择"), lock_slot(9), "SMTSEL_0", "SMTSEL_1", QStringLiteral("2.0V/0.8V"),
            QStringLiteral("0.8VDD/0.2VDD"), 4, 4);
    bitPair(QStringLiteral("WDT模式设置"), lock_slot(6), "WDTM_0", "WDTM_1", QStringLiteral("WDT始终关闭"),
            QStringLiteral("WDT始终开启"), 4, 5);
    // Only the radio names and texts differ by variant; all three write bit 6 of byte 4 through
    // lock slot 7.
    if (variant == PlainItems)
        bitPair(QStringLiteral("端口源电流输出选择："), lock_slot(7), "P130MS_0", "P130MS_1",
                QStringLiteral("0：源电流限流输出"), QStringLiteral("1：源电流正常输出"), 4, 6);
    else
        bitPair(QStringLiteral("端口驱动拉电流选择："), lock_slot(7), variant == SpdsDrive ? "SPDS_0" : "P130MS_0",
                variant == SpdsDrive ? "SPDS_1" : "P130MS_1", QStringLiteral("0：限流驱动"),
                QStringLiteral("1：正常驱动"), 4, 6);
    bitPair(QStringLiteral("代码加密设置"), lock_slot(11), "ENCR_0", "ENCR_1", QStringLiteral("程序代码加密"),
            QStringLiteral("程序代码不加密"), 4, 7);
    // lists_ must exist before any choiceList call on it, including pageList and the subclasses'
    // LVR lists.
    lists_ = group(QString());
    QStringList hircds;
    for (const char* d : {"010：FHIRC/32", "011：FHIRC/16", "100：FHIRC/8", "101：FHIRC/4", "110：FHIRC/2", "111：FHIRC/1"})
        hircds << QString::fromUtf8(d).mid(plain ? 4 : 0);
    // The values 2 to 7 equal the 010..111 prefixes, so plain and prefixed item texts carry the
    // same codes.
    HIRCDS = choiceList(lists_, "HIRCDS", hircds, QStringLiteral("HIRC后分频输出选择"), lock_slot(14),
                        numbered(6, 2, 0, {2, 3, 4, 5, 6, 7}), -1, -1);
    bitPair(QStringLiteral("芯片模式选择"), page_slot(2), "MCUSEL_0", "MCUSEL_1", QStringLiteral("0：C编译模式"),
            QStringLiteral("1：汇编模式"), 6, 3);
    QStringList wdtt;
    for (const char* t : {"00：TWDT=72ms", "01：TWDT=288ms", "10：TWDT=4.5ms", "11：TWDT=18ms"}) {
        QString s = QString::fromUtf8(t);
        // mid(3) drops the two bits and the colon. For example, "10：TWDT=4.5ms" becomes
        // "TWDT=4.5ms".
        if (plain) s = s.mid(3);
        if (variant == SpdsDrive) s += QStringLiteral("；");
        wdtt << s;
    }
    WDTT = choiceList(lists_, "WDTT", wdtt,
                      variant == SpdsDrive ? QStringLiteral("WDT溢出时间（无预分频）选择：")
                                           : QStringLiteral("WDT溢出时间选择（无预分频）："),
                      lock_slot(10), numbered(6, 5, 4, {0, 1, 2, 3}), -1, -1);
    // Only BitPrefixed keeps the off/on wording; PlainItems and SpdsDrive use the invalid/valid
    // wording.
    const bool valid_texts = variant != BitPrefixed;
    bitPair(QStringLiteral("端口输入施密特设置"), page_slot(3), "SMTEN_0", "SMTEN_1",
            valid_texts ? QStringLiteral("输入SMT功能无效") : QStringLiteral("输入SMT功能关闭"),
            valid_texts ? QStringLiteral("输入SMT功能有效") : QStringLiteral("输入SMT功能开启"), 6, 6);
    // Subclasses extend this list; the QX65P7315 constructor appends its three pairs after these
    // four.
    fixed_ = {{1, 0x25}, {3, 0x1A}, {5, 0x25}, {7, 0x1A}};
}

void Form7345::pageList() {
    choiceList(lists_, "Page",
               {QStringLiteral("1K容量OTP模式"), QStringLiteral("0.5K容量MTP模式，第1次烧录"),
                QStringLiteral("0.5K容量MTP模式，第2次烧录")},
               QStringLiteral("ROM烧录模式设置"), lock_slot(0), numbered(0, 2, 0, {5, 3, 2}), 2, 2);
}

// Read when the checks run, so it reflects the radio state at that moment.
bool Form7345::high_clock() const { return OSCM_1->isChecked(); }

} // namespace optdlg

TfrmCfgQX65P7345::TfrmCfgQX65P7345() : Form7345("TfrmCfgQX65P7345", Model::QX65P7345, BitPrefixed) {
    pageList();
    const QStringList vlvrs{QStringLiteral("000：LVR关闭(POR=1.5V)"), "001：1.8V", "010：2.0V", "101：2.7V", "111：3.6V"};
    // Each item's prefix (000, 001, 010, 101, 111) becomes its value in bits 2..0 of byte 4.
    VLVRS = choiceList(lists_, "VLVRS", vlvrs, QStringLiteral("LVR复位电压选择"), lock_slot(4),
                       from_prefixes(4, 2, 0, vlvrs), -1, -1);
    hiddenControls({"OSCCAL", "LVRCAL"});
    buttons("OK", "btncancle");
}

void TfrmCfgQX65P7345::checks(Checks& c) {
    const int d = item(HIRCDS), v = item(VLVRS);
    auto lvr = [](const char* volts) {
        return std::string("错误：当前配置下LVR最低为") + volts + "V，请重新选择LVR模式！详见用户手册";
    };
    // The OSCM_0 branch is tried first, and every later row also needs high_clock. So at most one
    // error is reported.
    if (OSCM_0->isChecked() && in(v, {2, 3, 4, 5}))
        c.error("错误：选择内部低频RC振荡器时，LVR最高为1.5V，请重新选择LVR！详见用户手册");
    else if (high_clock() && d == 3 && v == 1)
        c.error(lvr("1.8"));
    else if (high_clock() && in(d, {4, 5}) && in(v, {1, 2}))
        c.error(lvr("2.0"));
    else if (high_clock() && d == 6 && in(v, {1, 2, 3}))
        c.error(lvr("2.7"));
}
