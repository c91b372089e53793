/*
 * Builds the QX63P2383 option form from watchdog, clock-divider, MCLRE, ROTP, LVR, encryption,
 * IROUT drive, oscillator, LVDPD and memory fields, each choice tied to option-byte bits and a
 * WorkingState slot text. At encode time, two step fields derive further bits and slots from the
 * DSEL and FAS lists, and a window step picks the calibration window from the FAS index. The
 * memory radios drive DialogSet: with MTP checked only the operation-mode group shows, otherwise
 * the option groups do, and every field keeps encoding either way.
 */
#include "dialogs/mtp/qx63p2383_dialog.h"

#include <QGroupBox>

TFrmCfgQX63P2383* FrmCfgQX63P2383 = nullptr;

using namespace optdlg;
using namespace optdlg::mtp;

namespace {
// Item index of a list, or `fallback` without a selection.
int index_or(const QComboBox* l, int fallback) {
    // currentIndex is -1 on an empty list or with no selection; the callers pass each list's
    // default index as the fallback (3 for DSEL, 5 for FAS).
    const int i = l->currentIndex();
    return i >= 0 ? i : fallback;
}
} // namespace

TFrmCfgQX63P2383::TFrmCfgQX63P2383() : MtpForm("TFrmCfgQX63P2383", Model::QX63P2383) {
    auto* wdt = group(QStringLiteral("WDT 设置"), "WDT");
    watchdog(wdt, 0, 2, 2);
    WDTSelect = listField(wdt, "WDTSelect",
                          {"PWRT=TWDT=16ms", "PWRT=TWDT=64ms", "PWRT=TWDT=256ms", "PWRT=TWDT=1024ms",
                           "PWRT=16ms TWDT=2048ms", "PWRT=64ms TWDT=4096ms", "PWRT=256ms TWDT=8192ms",
                           "PWRT=1024ms TWDT=16384ms"},
                          QStringLiteral("WDT时间选择："), slot(&WorkingState::Fs_message), split_wdt_time(0, 1), 0, 0);
    auto* clk = group(QString(), "FCPU");
    qx65p58clk = listField(clk, "qx65p58clk",
                           {"000:Fosc/2", "001:Fosc/4", "010:Fosc/8", "011:Fosc/16", "100:Fosc/32", "101:Fosc/64",
                            "110:Fosc/128", "111:Fosc/256"},
                           QStringLiteral("时钟分频选择："), slot(&WorkingState::xt_message),
                           named(kClockSlots, [](int i) { return BitsList{bits(0, 6, 4, i)}; }), 7, 7);
    auto* mclre = group(QStringLiteral("MCLRE 设置"), "MCLRE");
    radioField(mclre, slot(&WorkingState::p12f_message), {"RadbQX65P58rstOn", "RadbQX65P58rstOff"},
               {QStringLiteral("相应管脚作为复位脚"), QStringLiteral("相应管脚为IO")},
               {{"ON", {bit(0, 7, 1)}}, {"OFF", {bit(0, 7, 0)}}}, 1, 1);
    auto* rotp = group(QStringLiteral("ROTP"), "ROTP");
    radioField(rotp, slot(&WorkingState::ofreq_message), {"ROTP0", "ROTP1"},
               {QStringLiteral("OTP低功耗模式关闭"), QStringLiteral("OTP低功耗模式打开")},
               {{"1", {bit(1, 0, 0)}}, {"2", {bit(1, 0, 1)}}}, 1, 1);
    // Code 0001 is not offered; the slot is the code + 1.
    QStringList lvr_items{QStringLiteral("0000:LVR关闭")};
    // Entry 0 is code 0000 with slot "1", and codes 2..15 follow, so list index k (k ≥ 1) holds
    // code k + 1 and slot k + 2.
    std::vector<Choice> lvr{{"1", {bit(1, 6, 0), bits(1, 4, 2, 0)}}};
    for (int c = 2; c <= 15; ++c) {
        // For c = 2 the item reads "0010:LVR电压=1.4V" because (12 + 2) / 10 = 1 and the remainder
        // is 4; c = 15 gives "1111:LVR电压=2.7V".
        lvr_items << QStringLiteral("%1:LVR电压=%2.%3V")
                         .arg(c, 4, 2, QLatin1Char('0'))
                         .arg((12 + c) / 10)
                         .arg((12 + c) % 10);
        // The code is split in two: c >> 3 goes to byte 1 bit 6 and c & 7 to bits 4..2. For
        // example, c = 15 writes 1 and 7 with slot "16".
        lvr.push_back({std::to_string(c + 1), {bit(1, 6, c >> 3), bits(1, 4, 2, c & 7)}});
    }
    auto* lvrbox = group(QString(), "LVR");
    // The default 14 is the last item, code 1111.
    BORSEL = listField(lvrbox, "BORSEL", lvr_items, QStringLiteral("LVR复位电压选择："), slot(&WorkingState::lvrs_message),
                       lvr, 14, 14);
    auto* prt = group(QStringLiteral("加密设置"), "PRT");
    radioField(prt, slot(&WorkingState::pw_message), {"RadbQX65P58prtOn", "RadbQX65P58prtOff"},
               {QStringLiteral("程序加密"), QStringLiteral("程序不加密")}, {{"ON", {bit(1, 7, 0)}}, {"OFF", {bit(1, 7, 1)}}},
               1, 1);
    // IROUT drive: code in bits 3..2, a second code in bits 5..4 with its own slot.
    static const int drive_hi[] = {3, 2, 2, 1};
    // Indexed by the DSEL index, like drive_hi: index 0 gives slot "4" and index 3 gives "2".
    static const char* drive_slot[] = {"4", "3", "3", "2"};
    auto* dselbox = group(QString(), "IROUT");
    // Index i writes i into byte 4 bits 3..2 and drive_hi[i] into bits 5..4; for example,
    // "10:375mA" (i = 2) writes 2 and 2.
    DSEL = listField(dselbox, "DSEL", {"00:125mA", "01:250mA", "10:375mA", "11:500mA"},
                     QStringLiteral("IROUT驱动电流选择:"), slot(&WorkingState::lvd_message),
                     counted(4, [](int i) { return BitsList{bits(4, 3, 2, i), bits(4, 5, 4, drive_hi[i])}; }), 3, 3);
    // This step writes no bits; at encode it only sets odsel_message from DSEL, using index 3 when
    // nothing is selected.
    add<StepField>(nullptr, [this](EncodeContext&) { ws().odsel_message = drive_slot[index_or(DSEL, 3)]; });
    auto* fasbox = group(QString(), "HIRC");
    FAS = listField(fasbox, "FAS", {"000:16M", "001:8M", "010:4M", "011:2M", "100:1M", "101:455K"},
                    QStringLiteral("内部高频振荡器频率选择:"), slot(&WorkingState::Fsys_message),
                    counted(6, [](int i) { return BitsList{bits(5, 2, 0, i)}; }), 5, 5);
    // Bits and slots that follow the oscillator choice.
    add<StepField>(nullptr, [this](EncodeContext& c) {
        const int i = index_or(FAS, 5);
        // With "000:16M" (i = 0), b1 = 1, b0 = 0 and b5 = 1, giving vdsel "1.7", sec "OFF" and
        // rcsmt "2". With "101:455K" (i = 5), b1 = 0, b0 = 1 and b5 = 0, giving "1.4", "ON" and
        // "1".
        const bool b1 = i == 0 || i == 2;
        write_bits(c.option, bit(4, 1, b1), c.mode);
        ws().vdsel_message = b1 ? "1.7" : "1.4";
        const bool b0 = i >= 2;
        write_bits(c.option, bit(4, 0, b0), c.mode);
        ws().sec_message = b0 ? "ON" : "OFF";
        // Bits 4..3 of byte 5 are always 3 and divsel is always "4", whatever FAS holds.
        write_bits(c.option, bits(5, 4, 3, 3), c.mode);
        ws().divsel_message = "4";
        const bool b5 = i <= 3;
        write_bits(c.option, bit(5, 5, b5), c.mode);
        ws().rcsmt_message = b5 ? "2" : "1";
    });
    // Indices 0..4 take the first window; index 5 (455K) and -1 (no selection) take the second.
    window_step(FAS, [](int i) {
        return (i >= 0 && i <= 4) ? Window{0x04ED, 0x04D7, 0x04E2} : Window{0x08F7, 0x08CF, 0x08E3};
    });
    auto* lvdpd = group(QStringLiteral("LVDPD"), "LVDPD");
    radioField(lvdpd, slot(&WorkingState::LCD_message), {"LVDPD0", "LVDPD1"},
               {QStringLiteral("休眠模式下不关闭LVR"), QStringLiteral("休眠模式下关闭LVR")},
               {{"1", {bit(5, 7, 0)}}, {"2", {bit(5, 7, 1)}}}, 1, 1);
    auto* mem = group(QStringLiteral("存储器选择"));
    // OTP sets byte 8 bit 0 with slot "2"; MTP clears it with slot "1".
    auto m = radioField(mem, slot(&WorkingState::lvr_message), {"OTP", "MTP"}, {"OTP", "MTP"},
                        {{"2", {bit(8, 0, 1)}}, {"1", {bit(8, 0, 0)}}}, 1, 1);
    OTP = m[0], MTP = m[1];
    auto* mtpmode = group(QStringLiteral("MTP操作模式"), "MTPMode");
    // Page Erase and Chip Erase write the same value 4 into bits 5..3 and differ only in byte 8
    // bit 1.
    auto op = radioField(mtpmode, slot(&WorkingState::cw_message), {"MTPMode0", "MTPMode1", "MTPMode2", "MTPMode3"},
                         {"Page Write", "Byte Write", "Page Erase", "Chip Erase"},
                         {{"1", {bits(8, 5, 3, 0), bit(8, 1, 0)}},
                          {"2", {bits(8, 5, 3, 2), bit(8, 1, 0)}},
                          {"3", {bits(8, 5, 3, 4), bit(8, 1, 0)}},
                          {"4", {bits(8, 5, 3, 4), bit(8, 1, 1)}}},
                         3, 3);
    MTPMode0 = op[0], MTPMode1 = op[1], MTPMode2 = op[2], MTPMode3 = op[3];
    // The erase modes exist but are never offered.
    MTPMode2->setVisible(false);
    MTPMode3->setVisible(false);

    // Holds every group except the memory and operation-mode groups, so DialogSet shows exactly
    // one of these two sets.
    otp_only_ = {lvrbox, clk, mclre, prt, wdt, fasbox, lvdpd, dselbox, rotp};
    mtp_mode_ = mtpmode;
    // Checking a memory radio, by show or by the user, sets the visible groups.
    connect(OTP, &QRadioButton::toggled, this, [this] { DialogSet(); });
    connect(MTP, &QRadioButton::toggled, this, [this] { DialogSet(); });

    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = false;
    resize(600, 480);
}

void TFrmCfgQX63P2383::DialogSet() {
    const bool mtp = MTP->isChecked();
    // mtp_mode_ is assigned before the toggled connections are made, so it is set whenever a
    // toggle calls this.
    mtp_mode_->setVisible(mtp);
    for (QWidget* w : otp_only_) w->setVisible(!mtp);
    refit();  // the columns and the dialog follow what is shown
}
