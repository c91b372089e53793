#include "dialogs/flashlvr/qn1118_dialog.h"

TfrmCfgQN1118* frmCfgQN1118 = nullptr;

using namespace optdlg;
using namespace optdlg::flash;
using namespace optdlg::flashlvr;

TfrmCfgQN1118::TfrmCfgQN1118() : LvrForm("TfrmCfgQN1118", Model::QN1118) {
    policy_.caption_name = CaptionName::ChipMessage;
    // Fields in the order OK encodes them.
    fixedBytes(0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    // CO6 (bits 4..1 clear, their slot always "2"):
    encryption(lock_slot(8), 6, 0);
    fixedSlot(lock_slot(12), "2");
    clear_bits(6, 0x1E);
    wdtMode(lock_slot(13), QStringLiteral("WDT低功耗模式下关闭"), 6, 5);
    // CO6 bit 7 and CO7 bits 1..0; CO7 bits 2 and 4 stay set, bits 7..5 and 3 clear.
    WDTT = wdtTimes(lock_slot(14), 6);
    clear_bits(7, 0xE8);
    // CO8: the voltage list shows no item for other slot texts; OK then takes 1.8V.
    FCPUS = choiceList("FCPUS", divider_items(QStringLiteral("Fsys=FHOSC/"), 0, 4, 3),
                       QStringLiteral("高频时钟下Fsys分频选择："), page_slot(2), numbered(8, 2, 0, {0, 1, 2, 3}), 3, 3);
    lvrMode(page_slot(3), 8, 3);
    const std::vector<int> lvr = {4, 6, 7};
    LVRVS = choiceList("LVRVS",
                       {QStringLiteral("100：LVR电压=2.4V"), QStringLiteral("110：LVR电压=2.0V"),
                        QStringLiteral("111：LVR电压=1.8V")},
                       QStringLiteral("LVR复位电压选择："), page_slot(4), numbered(8, 6, 4, lvr, pattern_plus_one(lvr)),
                       -1, 2);
    clear_bits(8, 0x80);
    fixedBytes(9, {0x00, 0x00, 0x00});
    MTP_MODE = targetAndButtons();
}

void TfrmCfgQN1118::checks(Checks& c) {
    if (shows(FCPUS, {0}) && shows(LVRVS, {2}))
        c.error("错误：当前配置下LVR最低为2.0V，请重新选择LVR或分频！详见用户手册");
}
