/*
 * Builds the QX1163 option dialog: ROM mode, LVR, watchdog, clock divider, compatibility and pin
 * pull-down settings, each read from a lock or page slot and written into bit fields of the option
 * bytes. Three list tables take their values from the binary prefix of each item text. Two hex
 * edits AND the UIDB word into bytes 14 and 16. fixed_ holds nine byte masks, and checks warns
 * when a fast divider meets a low LVR level.
 */
#include "dialogs/lockpage/qx1163_dialog.h"

#include <QGroupBox>

TfrmCfgQX1163* frmCfgQX1163 = nullptr;

using namespace optdlg;
using namespace optdlg::lockpage;

TfrmCfgQX1163::TfrmCfgQX1163() : LateLockDialog("TfrmCfgQX1163", Model::QX1163) {
    policy_.placement = Placement::ScreenOnShow;
    auto* lists = group(QString());
    Page = choiceList(lists, "Page",
                      {QStringLiteral("1K容量OTP模式"), QStringLiteral("0.5K容量MTP模式，第1次烧录"),
                       QStringLiteral("0.5K容量MTP模式，第2次烧录")},
                      QStringLiteral("ROM烧录模式设置"), lock_slot(0), numbered(0, 2, 0, {5, 3, 2}), 2, 2);
    const QStringList vlvrs{QStringLiteral("000：LVR关闭"), "001：4.2V", "010：3.6V", "011：3.0V",
                            "100：2.7V", "101：2.2V", "110：2.0V", "111：1.7V"};
    // from_prefixes over this list writes 0 into bits 2..0 of byte 4 for item 1 ("LVR关闭"), rising
    // to 7 for item 8 ("1.7V").
    VLVRS = choiceList(lists, "VLVRS", vlvrs, QStringLiteral("LVR复位电压选择"), lock_slot(5),
                       from_prefixes(4, 2, 0, vlvrs), 7, -1);
    bitPair(QStringLiteral("WDT模式设置"), lock_slot(6), "WDTM_0", "WDTM_1", QStringLiteral("WDT始终关闭"),
            QStringLiteral("WDT始终开启"), 4, 4);
    bitPair(QStringLiteral("RST外部复位设置"), lock_slot(7), "RSTEN_0", "RSTEN_1", QStringLiteral("P13用作I/O脚"),
            QStringLiteral("P13用作复位脚"), 4, 5);
    bitPair(QStringLiteral("端口施密特功能设置"), lock_slot(8), "SMTEN_0", "SMTEN_1", QStringLiteral("SMT功能关闭"),
            QStringLiteral("SMT功能开启"), 4, 6);
    bitPair(QStringLiteral("端口施密特阈值选择"), lock_slot(9), "SMTSEL_0", "SMTSEL_1", QStringLiteral("2.0V/0.8V"),
            QStringLiteral("0.8VDD/0.2VDD"), 4, 7);
    const QStringList wdtt{"00：TWDT=72ms", "01：TWDT=288ms", "10：TWDT=4.5ms", "11：TWDT=18ms"};
    // The prefixes go into bits 1..0 of byte 5 in list order, so item 3, "10：TWDT=4.5ms", writes
    // 2.
    WDTT = choiceList(lists, "WDTT", wdtt, QStringLiteral("WDT时间选择："), lock_slot(10), from_prefixes(5, 1, 0, wdtt),
                      3, -1);
    bitPair(QStringLiteral("代码加密设置"), lock_slot(11), "ENCR_0", "ENCR_1", QStringLiteral("程序代码加密"),
            QStringLiteral("程序代码不加密"), 5, 3);
    const QStringList fcpus{"000：FCPU=FOSC/2",  "001：FCPU=FOSC/4",  "010：FCPU=FOSC/8",
                            "011：FCPU=FOSC/16", "100：FCPU=FOSC/32", "101：FCPU=FOSC/64"};
    FCPUS = choiceList(lists, "FCPUS", fcpus, QStringLiteral("时钟分频选择"), lock_slot(14),
                       from_prefixes(8, 2, 0, fcpus), -1, -1);
    // Only the first pin uses a lock slot; P11 and P12 use page slots 0 and 1, and control names
    // are the pin plus "RDC_0" or "RDC_1".
    const char* pins[] = {"P10", "P11", "P12"};
    const SlotRef pin_slots[] = {lock_slot(15), page_slot(0), page_slot(1)};
    for (int i = 0; i < 3; ++i) {
        const QString p = QString::fromLatin1(pins[i]);
        const std::string n0 = std::string(pins[i]) + "RDC_0", n1 = std::string(pins[i]) + "RDC_1";
        bitPair(p + QStringLiteral("下拉电阻复位后初态设置"), pin_slots[i], n0.c_str(), n1.c_str(),
                QStringLiteral("0：") + p + QStringLiteral("下拉电阻复位后有效"),
                QStringLiteral("1：") + p + QStringLiteral("下拉电阻复位后无效"), 8, 3 + i);
    }
    bitPair(QStringLiteral("芯片兼容性选择"), page_slot(3), "MCUSEL_0", "MCUSEL_1", QStringLiteral("兼容模式"),
            QStringLiteral("通用模式"), 9, 1);
    auto* uid = group(QStringLiteral("UIDB"));
    // The cast keeps the low 8 bits and the AND can only clear bits, so 0xFF leaves byte 14 as it
    // was and 0x1234 ANDs it with 0x34; UIDBH does the same for byte 16.
    trimEdit(uid, "UIDBL", QStringLiteral(" L （BIT[7:0]）"), QStringLiteral("FF"), page_slot(7),
             [](std::array<uint8_t, 64>& o, uint32_t v) { o[14] &= static_cast<uint8_t>(v); });
    trimEdit(uid, "UIDBH", QStringLiteral(" H （BIT[15:8]）"), QStringLiteral("FF"), page_slot(8),
             [](std::array<uint8_t, 64>& o, uint32_t v) { o[16] &= static_cast<uint8_t>(v); });
    hiddenControls({"IDAL", "IDAH"});
    // This set replaces common_fixed outright, because every byte here has a different mask and
    // bytes 19 and 21 are not masked.
    fixed_ = {{1, 0x25}, {3, 0x1F}, {5, 0x2F}, {7, 0x1F}, {9, 0x2F}, {11, 0x25}, {13, 0x1A}, {15, 0x25}, {17, 0x1A}};
    buttons("OK", "btncancle");
}

void TfrmCfgQX1163::checks(Checks& c) {
    // For f, item 1 is FOSC/2 and items 2..4 are /4 to /16. For v, items 6..8 are 2.2 V, 2.0 V and
    // 1.7 V, and item 1 ("LVR关闭") never warns.
    const int f = item(FCPUS), v = item(VLVRS);
    if (f == 1 && in(v, {6, 7, 8})) c.warning("该分频下，建议LVR最低选择为2.7V！");
    if (in(f, {2, 3, 4}) && v == 8) c.warning("该分频下，建议LVR最低选择为2.0V！");
}
