/*
 * Lays out the QX1102 option fields in the order OK encodes them: fixed values for CO0..CO3, the
 * CO4..CO6 options on their lock and page slots, then fixed values for CO7..CO21 and two page
 * slots set to "FF". Afterwards checks compares the divider item with the LVR item and adds an
 * information note, not an error.
 */
#include "dialogs/flashlvr/qx1102_dialog.h"

TfrmCfgQX1102* frmCfgQX1102 = nullptr;

using namespace optdlg;
using namespace optdlg::flash;
using namespace optdlg::flashlvr;

TfrmCfgQX1102::TfrmCfgQX1102() : LvrForm("TfrmCfgQX1102", Model::QX1102) {
    // Fields in the order OK encodes them.
    fixedBytes(0, {0x07, 0x00, 0x1F, 0x00});
    // CO4:
    encryption(lock_slot(8), 4, 0);
    // The debug-pin pair starts at CO4 bit 1; the reset pin sits at bit 3 and the WDT mode at bit
    // 4.
    debugPins(lock_slot(9), lock_slot(10), 4, 1);
    resetPin(lock_slot(11), QStringLiteral("P24"), 4, 3);
    wdtMode(lock_slot(12), QStringLiteral("WDT低功耗模式下关闭"), 4, 4);
    // CO4 bits 7..6 and CO5 bit 0; without a selection the bits stay set and the slot keeps its text.
    WDTT = choiceList("WDTT",
                      {QStringLiteral("001：16ms"), QStringLiteral("010：64ms"), QStringLiteral("011：256ms"),
                       QStringLiteral("101：1024ms"), QStringLiteral("110：2048ms"), QStringLiteral("111：4096ms")},
                      QStringLiteral("WDT溢出时间选择："), lock_slot(13), across_choices(4, 2, 3, {1, 2, 3, 5, 6, 7}),
                      5, -1);
    // CO5:
    pair(QStringLiteral("I/O端口开启速度选择"), lock_slot(14), "SPDS_0", "SPDS_1", QStringLiteral("0：正常开启"),
         QStringLiteral("1：低速开启"), 5, 1);
    // 0xFC clears CO5 bits 7..2, leaving bit 0 to WDTT and bit 1 to SPDS.
    clear_bits(5, 0xFC);
    // CO6: item n writes n + 1.
    FCPUS = choiceList("FCPUS", divider_items(QStringLiteral("FCPU=FHOSC/"), 1, 7, 3),
                       QStringLiteral("高频时钟下FCPU分频选择："), lock_slot(15), numbered(6, 2, 0, {1, 2, 3, 4, 5, 6, 7}),
                       6, 6);
    lvrMode(page_slot(1), 6, 3);
    // Four bits in CO6 7..4; item n writes n + 1, so the last item, index 13, writes 1110 (1.8V)
    // and is also the value passed last.
    LVRVS = choiceList("LVRVS",
                       {QStringLiteral("0001：LVR电压=4.2V"), QStringLiteral("0010：LVR电压=4.0V"),
                        QStringLiteral("0011：LVR电压=3.8V"), QStringLiteral("0100：LVR电压=3.6V"),
                        QStringLiteral("0101：LVR电压=3.2V"), QStringLiteral("0110：LVR电压=3.0V"),
                        QStringLiteral("0111：LVR电压=2.8V"), QStringLiteral("1000：LVR电压=2.7V"),
                        QStringLiteral("1001：LVR电压=2.6V"), QStringLiteral("1010：LVR电压=2.5V"),
                        QStringLiteral("1011：LVR电压=2.4V"), QStringLiteral("1100：LVR电压=2.2V "),
                        QStringLiteral("1101：LVR电压=2.0V"), QStringLiteral("1110：LVR电压=1.8V")},
                       QStringLiteral("LVR复位电压选择："), page_slot(2),
                       numbered(6, 7, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), 13, 13);
    // CO7..CO21, with the two slots every OK sets.
    fixedBytes(7, {0x00, 0x0B});
    fixedSlot(page_slot(3), "FF");
    fixedSlot(page_slot(4), "FF");
    fixedBytes(9, {0x13, 0x0F, 0x00, 0xFF, 0x0F, 0x7F, 0x1F, 0x7F, 0x00, 0x7F, 0x00, 0x7F, 0x00});
    MTP_MODE = targetAndButtons();
}

// Advice only: at most one note, and the OK goes on.
void TfrmCfgQX1102::checks(Checks& c) {
    // LVRVS indices 8..13 are 2.6V down to 1.8V, every item below 2.7V, and index 13 alone is
    // 1.8V. Example: FCPUS index 0 with 2.2V (index 11) gives the 2.7V note.
    if (shows(FCPUS, {0}) && shows(LVRVS, {8, 9, 10, 11, 12, 13}))
        c.information("当前配置下LVR建议最低为2.7V，详见用户手册");
    else if (shows(FCPUS, {1, 2}) && shows(LVRVS, {13}))
        c.information("当前配置下LVR建议最低为2.0V，详见用户手册");
}
