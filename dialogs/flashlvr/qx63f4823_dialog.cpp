#include "dialogs/flashlvr/qx63f4823_dialog.h"

TfrmCfgQX63F4823* frmCfgQX63F4823 = nullptr;

namespace optdlg {

using namespace flash;
using namespace flashlvr;

Form4823::Form4823(const char* class_name, Model model) : LvrForm(class_name, model) {
    policy_.typed_lists = true;  // the lists may be typed over: no item is then selected
    // Fields in the order OK encodes them. CO0:
    encryption(lock_slot(9), 0, 0);
    debugPins(lock_slot(10), lock_slot(11), 0, 1);
    resetPin(lock_slot(12), QStringLiteral("P14"), 0, 3);
    wdtMode(lock_slot(13), QStringLiteral("WDT在运行模式下开启，在低功耗模式下关闭"), 0, 4);
    // CO0 bits 7..6 and CO1 bit 0; without a selection the bits stay set and the slot keeps its text.
    WDTT = choiceList("WDTT",
                      {QStringLiteral("000：16ms"), QStringLiteral("001：64ms"), QStringLiteral("010：256ms "),
                       QStringLiteral("011：1024ms")},
                      QStringLiteral("WDT溢出时间选择："), lock_slot(14), across_choices(0, 2, 3, {0, 1, 2, 3}), 3, -1);
    // CO1:
    pair(QStringLiteral("端口输出驱动管开关速度选择"), lock_slot(15), "SPDS_0", "SPDS_1", QStringLiteral("0： 低速输出"),
         QStringLiteral("1： 高速输出"), 1, 1);
    pair(QStringLiteral("端口施密特阈值选择"), page_slot(0), "SMTS_0", "SMTS_1", QStringLiteral("0：2.0V/0.8V"),
         QStringLiteral("1：0.8VDD/0.2VDD"), 1, 2);
    clear_bits(1, 0xF8);
    // CO2:
    FCPUS = choiceList("FCPUS", divider_items(QStringLiteral("FCPU=FHOSC/"), 0, 6, 3),
                       QStringLiteral("高频时钟下FCPU分频选择："), page_slot(3), numbered(2, 2, 0, {0, 1, 2, 3, 4, 5}), 5, 5);
    lvrMode(page_slot(4), 2, 3);
    const std::vector<int> lvr = {1, 4, 6, 7};
    LVRVS = choiceList("LVRVS",
                       {QStringLiteral("001：4.1"), QStringLiteral("100：2.7"), QStringLiteral("110：2.0"),
                        QStringLiteral("111：1.8")},
                       QStringLiteral("LVR复位电压选择："), page_slot(5), numbered(2, 6, 4, lvr, pattern_plus_one(lvr)), 3, 3);
    LVRVS->setPlaceholderText(QStringLiteral("000：关闭（实际为POR=1.5V)"));
    clear_bits(2, 0x80);
    fixedBytes(3, {0x00, 0x17, 0x1F});
    MTP_MODE = targetAndButtons();
}

// The voltages each divider allows; the texts hold a backslash between voltages.
void Form4823::checks(Checks& c) {
    if (shows(FCPUS, {0}) && shows(LVRVS, {1, 2, 3}))
        c.error("错误：当前配置下LVR仅支持4.1V,请重新选择LVR或分频！详见用户手册");
    else if (shows(FCPUS, {1}) && shows(LVRVS, {2, 3}))
        c.error("错误：当前配置下LVR仅支持2.7\\4.1V,请重新选择LVR或分频！详见用户手册");
    else if (shows(FCPUS, {2, 3}) && shows(LVRVS, {3}))
        c.error("错误：当前配置下LVR仅支持2.0\\2.7\\4.1V,请重新选择LVR或分频！详见用户手册");
}

} // namespace optdlg

TfrmCfgQX63F4823::TfrmCfgQX63F4823() : Form4823("TfrmCfgQX63F4823", Model::QX63F4823) {}
