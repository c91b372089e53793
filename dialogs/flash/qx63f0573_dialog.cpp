/*
 * Builds the Form0573 layout shared by QX63F0573, QX63F0543 and QX1121, with lists and radio pairs
 * bound to settings slots and bit ranges in CO2..CO4 and spare bits cleared. encode_extra then
 * derives CO5..CO7 from the oscillator shown. checks compares oscillator, HIRC frequency, divider
 * and LVR voltage, and adds one error for each rule broken.
 */
#include "dialogs/flash/qx63f0573_dialog.h"

TfrmCfgQX63F0573* frmCfgQX63F0573 = nullptr;

namespace optdlg {

using namespace flash;

namespace {
// Shared error texts, named by the LVR minimum they state or the HIRC frequency they require.
const char kLvr32[] = "错误：当前配置下LVR最低为3.2V，请重新选择LVR或分频！详见用户手册";
const char kLvr30[] = "错误：当前配置下LVR最低为3.0V，请重新选择LVR或分频！详见用户手册";
const char kLvr24[] = "错误：当前配置下LVR最低为2.4V，请重新选择LVR或分频！详见用户手册";
const char kLvr20[] = "错误：当前配置下LVR最低为2.0V，请重新选择LVR或分频！详见用户手册";
const char kHirc2M[] = "错误：当前配置下HIRC振荡器频率请选择2MHZ！详见用户手册";
} // namespace

Form0573::Form0573(const char* class_name, Model owner, int oscm_show_default)
    : FlashForm(class_name, owner) {
    // Fields in the order OK encodes them. CO2:
    wdtm(QStringLiteral("WDT模式设置"), lock_slot(6),
         {QStringLiteral("WDT始终关闭"), QStringLiteral("WDT低功耗模式下关闭"), QStringLiteral("WDT始终开启")}, 2, 0);
    WDTT = choiceList("WDTT", {"16ms", "64ms", "256ms", "1024ms"}, QStringLiteral("WDT溢出时间选择："), lock_slot(7),
                      numbered(2, 3, 2, {0, 1, 2, 3}), 3, 3);
    // The patterns skip 101, so items 4 and 5 (2.0V and 1.8V) write 110 and 111 into CO2 bits
    // 6..4; the defaults 5, 5 pick 1.8V.
    VLVRS = choiceList("VLVRS",
                       {QStringLiteral("001：3.2V"), QStringLiteral("010：3.0V"), QStringLiteral("011：2.7V"),
                        QStringLiteral("100：2.4V"), QStringLiteral("110：2.0V"), QStringLiteral("111：1.8V")},
                       QStringLiteral("LVR复位电压选择："), lock_slot(8), numbered(2, 6, 4, {1, 2, 3, 4, 6, 7}), 5, 5);
    pair(QStringLiteral("LVR模式设置"), lock_slot(9), "LVRSLP_0", "LVRSLP_1",
         QStringLiteral("LVR在运行模式下开启，在低功耗模式下关闭"), QStringLiteral("LVR始终开启"), 2, 7);
    // CO3:
    pair(QStringLiteral("PCK0/PDT0编程端口设置："), lock_slot(10), "DBGPIN_0", "DBGPIN_1",
         QStringLiteral("芯片仅在复位时可通过P10/P11进入编程/仿真模式"),
         QStringLiteral("P10/P11仅用作编程/仿真接口，芯片可随时切入编程/仿真模式"), 3, 0);
    // This pair's slot is the working state's ofreq_message rather than a lock slot like its
    // neighbours.
    pair(QStringLiteral("PCK1/PDT1编程端口设置："), slot(&WorkingState::ofreq_message), "DBGPIN10", "DBGPIN11",
         QStringLiteral("芯片仅在复位时可通过P01/P21进入编程/仿真模式"),
         QStringLiteral("P01/P21仅用作编程/仿真接口，芯片可随时切入编程/仿真模式"), 3, 1);
    pair(QStringLiteral("RST外部复位设置"), lock_slot(11), "RSTEN_0", "RSTEN_1", QStringLiteral("P17用作输入/输出脚"),
         QStringLiteral("P17为外部复位脚"), 3, 2);
    pair(QStringLiteral("代码加密选项"), lock_slot(12), "ENCR_0", "ENCR_1", QStringLiteral("程序代码不加密"),
         QStringLiteral("程序代码加密"), 3, 3);
    clear_bits(3, 0xF0);
    // CO4: 8 MHz and 4 MHz crystals write the same bits; only the slot tells them apart.
    OSCM = choiceList("OSCM",
                      {QStringLiteral("内部高频RC振荡器HIRC+内部低频RC振荡器LIRC"),
                       QStringLiteral("内部高频RC振荡器HIRC+外部32768晶体振荡器"),
                       QStringLiteral("外部16M晶体振荡器+内部低频RC振荡器LIRC"),
                       QStringLiteral("外部8M晶体振荡器+内部低频RC振荡器LIRC"),
                       QStringLiteral("外部4M晶体振荡器+内部低频RC振荡器LIRC"),
                       QStringLiteral("外部455K晶体振荡器+内部低频RC振荡器LIRC")},
                      QStringLiteral("系统时钟振荡器模式设置："), lock_slot(13), numbered(4, 2, 0, {0, 3, 4, 5, 5, 6}),
                      oscm_show_default, 5);
    // Button 0 is 32MHz and button 1 is 2MHz; both are kept for encode_extra and checks.
    auto hircfs = pair(QStringLiteral("HIRC振荡频率选择"), lock_slot(14), "HIRCFS_0", "HIRCFS_1",
                       QStringLiteral("FHIRC=32MHz"), QStringLiteral("FHIRC=2MHz"), 4, 3);
    HIRCFS_0 = hircfs[0];
    HIRCFS_1 = hircfs[1];
    // With -1 as the shown item, the divider list can stay unset, which is the item(FCPUS) < 0
    // case that encode_extra and checks test.
    FCPUS = choiceList("FCPUS",
                       {"FCPU=FHOSC/2", "FCPU=FHOSC/4", "FCPU=FHOSC/8", "FCPU=FHOSC/16", "FCPU=FHOSC/32",
                        "FCPU=FHOSC/64"},
                       QStringLiteral("高频时钟下FCPU分频选择："), lock_slot(15), numbered(4, 6, 4, {0, 1, 2, 3, 4, 5}),
                       -1, -1);
    // This clears CO4 bit 7 and CO5 bits 7..5, and every co5 value that encode_extra writes keeps
    // those CO5 bits at zero too.
    clear_bits(4, 0x80);
    clear_bits(5, 0xE0);
    MTP_MODE = targetList({"FLASH", "EEPROM", "FLASH+EEPROM"}, QStringLiteral("烧写模式选择："),
                          slot(&WorkingState::freq_message));
    buttons("OK", "CANCLE");
    policy_.placement = Placement::Designed;
}

// CO5 (oscillator drive and filter) and CO6/CO7 follow the oscillator shown; without
// one they stay as the prefill and the clears left them.
void Form0573::encode_extra(EncodeContext& ctx) {
    struct Derived {
        uint8_t co5;
        bool fast_pair;  // 0x2F, 0x4F rather than 0x17, 0x27
    };
    // The 8 MHz (3) and 4 MHz (4) crystals write the same CO4 bits but differ here in CO5 and in
    // the CO6/CO7 pair.
    const bool mhz32 = HIRCFS_0->isChecked();
    const int osc = item(OSCM);
    Derived d{};
    switch (osc) {
    case 0: d = {0x18, mhz32}; break;
    // The HIRC plus 32768 crystal case takes the slow pair only when 2MHz is checked and a divider
    // is shown. For example, 2MHz with FHOSC/8 gives 0x18, 0x17 and 0x27.
    case 1: d = {0x18, !(HIRCFS_1->isChecked() && item(FCPUS) >= 0)}; break;
    case 2: d = {0x01, true}; break;
    case 3: d = {0x03, true}; break;
    case 4: d = {0x04, false}; break;
    case 5: d = {0x0C, true}; break;
    default: return;
    }
    ctx.option[5] = d.co5;
    ctx.option[6] = d.fast_pair ? 0x2F : 0x17;
    ctx.option[7] = d.fast_pair ? 0x4F : 0x27;
}

// The rules are independent ifs, so one setting can add several errors. For example, the 8M
// crystal (3) with 32MHz and 1.8V adds both the 2MHz message and the 2.4V message.
void Form0573::checks(Checks& c) {
    const bool mhz32 = HIRCFS_0->isChecked(), mhz2 = HIRCFS_1->isChecked();
    const int osc = item(OSCM);
    // For the internal-HIRC oscillators (0 and 1) at 32MHz, FHOSC/2 needs 3.2V, FHOSC/4 needs at
    // least 2.4V, and FHOSC/8 rejects 1.8V.
    if (osc == 0 || osc == 1) {
        if (mhz32 && shows(FCPUS, {0}) && shows(VLVRS, {1, 2, 3, 4, 5})) c.error(kLvr32);
        if (mhz32 && shows(FCPUS, {1}) && shows(VLVRS, {4, 5})) c.error(kLvr24);
        if (mhz32 && shows(FCPUS, {2}) && shows(VLVRS, {5})) c.error(kLvr20);
    }
    if (osc == 1) {
        if (mhz32 && shows(FCPUS, {3, 4, 5}) && shows(VLVRS, {5})) c.error(kLvr20);
        // Any shown divider counts here, so an unset divider list does not trip this 2MHz rule.
        if (mhz2 && item(FCPUS) >= 0 && shows(VLVRS, {5})) c.error(kLvr20);
    }
    // External crystals (2..5) require the 2MHz button, and the crystal rules below add LVR
    // minimums of 3.0V, 2.4V and 2.0V.
    if (osc >= 2 && osc <= 5 && mhz32) c.error(kHirc2M);
    if (osc == 2 && shows(VLVRS, {2, 3, 4, 5})) c.error(kLvr30);
    if (osc == 3 && shows(VLVRS, {4, 5})) c.error(kLvr24);
    if ((osc == 4 || osc == 5) && shows(VLVRS, {5})) c.error(kLvr20);
}

} // namespace optdlg

// Passes -1, so QX63F0573's oscillator list starts with no item shown.
TfrmCfgQX63F0573::TfrmCfgQX63F0573() : Form0573("TfrmCfgQX63F0573", Model::QX63F0573, -1) {}
