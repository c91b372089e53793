/*
 * Builds the QX65P58 dialog with its own bit layout over bytes 0-3, rather than the shared
 * helpers. Widgets are created first in form order. Fields are then added in OK order, and
 * show_order gives a different order for showing. Protection uses the deferred step but is moved
 * to byte 3 bit 5. BOR shows a note when the user picks a BOR level.
 */
#include "dialogs/combo/qx65p58_dialog.h"

#include "dialogs/compat/qx65p548_dialog.h"
#include "platform/msg/msg.h"


TFrmCfgQX65P58* FrmCfgQX65P58 = nullptr;

using namespace optdlg;
using namespace optdlg::combo;

TFrmCfgQX65P58::TFrmCfgQX65P58() : ComboDialog("TFrmCfgQX65P58", Model::QX65P58) {
    // Built here rather than through lvrLevel, because this model keeps the level in byte 0 bits
    // 2-0.
    BORSEL = combo(lists(), "BORSEL",
                   {"000:1.5V", "001:1.8V", "010:2.0V", "011:2.2V", "100:2.4V", "101:2.6V", "110:3.0V", "111:3.6V"},
                   QStringLiteral("BOR复位电压选择："), QStringLiteral("BOR Select"));
    // Only a user's choice shows the note; show fills the list without it.
    connect(BORSEL, &QComboBox::activated, this, [this] { BOR(); });
    auto* rst = group(QStringLiteral("MCLRE 设置"));
    auto* rstOn = radio(rst, "RadbQX65P58rstOn", QStringLiteral("P13作为复位脚"));
    auto* rstOff = radio(rst, "RadbQX65P58rstOff", QStringLiteral("P13作为输入脚"));
    qx65p58clk = combo(lists(), "qx65p58clk",
                       {"内部时钟：8MHZ", "内部时钟：4MHZ", "内部时钟：2MHZ", "内部时钟：1MHZ", "内部时钟：444KHZ", ""},
                       QStringLiteral("时钟分频选择："), QStringLiteral("CLK select"));
    auto* fcpu = group(QStringLiteral("FCPU选择"));
    auto* t4 = radio(fcpu, "QX65P58_4T", QStringLiteral("4T 为一周期"));
    auto* t2 = radio(fcpu, "QX65P58_2T", QStringLiteral("2T为一周期"));
    WDTSelect = combo(lists(), "WDTSelect",
                      {"PWRT=TWDT=18ms", "PWRT=TWDT=4.5ms", "PWRT=TWDT=288ms", "PWRT=TWDT=72ms",
                       "PWRT=140us TWDT=18ms", "PWRT=140us TWDT=4.5ms", "PWRT=140us TWDT=288ms",
                       "PWRT=140us TWDT=72ms"},
                      QStringLiteral("WDT时间选择："), QStringLiteral("WDTSelect"));
    auto* wdt = group(QStringLiteral("WDT 设置"));
    auto* wdtOn = radio(wdt, "RadbQX65P58wdtOn", QStringLiteral("WDT 开启"));
    auto* wdtOff = radio(wdt, "RadbQX65P58wdtOff", QStringLiteral("WDT 关闭"));
    auto* rd = group(QStringLiteral("RDPORT设置"));
    auto* rdPin = radio(rd, "PortReadFromPin", QStringLiteral("Output Port  Read From Pin"));
    auto* rdReg = radio(rd, "PortReadFromReg", QStringLiteral("Output Prot Read From Register"));
    auto* smt = group(QStringLiteral("SMTEN设置"));
    auto* smtOn = radio(smt, "SMT_Enable", QStringLiteral("输入脚 SMT使能"));
    auto* smtOff = radio(smt, "SMT_Disable", QStringLiteral("输入脚SMT 禁止"));
    auto* cmp = group(QStringLiteral("兼容性选择"));
    CompactFeeling = radio(cmp, "CompactFeeling", QStringLiteral("兼容xxS53芯片"));
    CompactEMC = radio(cmp, "CompactEMC", QStringLiteral("兼容xxC153芯片"));
    auto* oscm = group(QStringLiteral("OSCM"));
    auto* o00 = radio(oscm, "tbOSCM00", QStringLiteral("低频晶体振荡器"));
    auto* o01 = radio(oscm, "tbOSCM01", QStringLiteral("高频晶体振荡器"));
    auto* o10 = labelledRadio(oscm, "tbOSCM10", QStringLiteral("内部高频IRC"), QStringLiteral("与RTC模式"));
    auto* o11 = radio(oscm, "tbOSCM11", QStringLiteral("内部高频IRC"));
    auto* prt = group(QStringLiteral("加密设置"));
    RadbQX65P58prtOn = radio(prt, "RadbQX65P58prtOn", QStringLiteral("程序加密"));
    RadbQX65P58prtOff = radio(prt, "RadbQX65P58prtOff", QStringLiteral("程序不加密"));
    // The four TOTPR radios and their group are hidden. Show checks the last one, and OK never
    // reads them.
    auto* totpr = group(QString());
    QRadioButton* tot[] = {radio(totpr, "tbTOTPR00", QStringLiteral("Totpr=300ns")),
                           radio(totpr, "tbTOTPR01", QStringLiteral("Toptr=100ns")),
                           radio(totpr, "tbTOTPR10", QStringLiteral("Toptr=200ns")),
                           radio(totpr, "tbTOTPR11", QStringLiteral("Totpr=Fcpu/2"))};
    for (QRadioButton* r : tot) hide_but_keep(r);
    hide_but_keep(totpr);

    // Fields in the order OK reads them.
    std::vector<Choice> bor;
    // Item i writes i and keeps the shared slot text: item 3 "011:2.2V" writes 011 with slot
    // "2.2V".
    for (int i = 0; i < 8; ++i) bor.push_back({lvr_texts()[static_cast<size_t>(i)], {bits(0, 2, 0, i)}});
    Field& fBor = listField(slot(&WorkingState::lvrs_message), BORSEL, bor, 7, 7);
    Field& fRst = pair(slot(&WorkingState::p12f_message), rstOn, rstOff, {"ON", {bit(0, 3, 1)}},
                       {"OFF", {bit(0, 3, 0)}}, 1);
    // No item, the empty item and a typed text all write the 444KHZ code 010, yet show
    // falls back to the first item.
    Field& fClk = listField(slot(&WorkingState::xt_message), qx65p58clk,
                            {{"8M", {bits(0, 6, 4, 7)}},
                             {"4M", {bits(0, 6, 4, 6)}},
                             {"2M", {bits(0, 6, 4, 5)}},
                             {"1M", {bits(0, 6, 4, 4)}},
                             {"444KHZ", {bits(0, 6, 4, 2)}}},
                            0, 4);
    // 4T writes slot "2" and sets byte 0 bit 7; 2T writes "1" and clears it.
    Field& fCyc = pair(slot(&WorkingState::freq_message), t4, t2, {"2", {bit(0, 7, 1)}}, {"1", {bit(0, 7, 0)}}, 1);
    std::vector<Choice> times;
    // The list runs in reverse: item 0, "PWRT=TWDT=18ms", writes code 111 with slot "8", and item
    // 7 writes 000 with slot "1".
    for (int i = 0; i < 8; ++i) times.push_back({std::to_string(8 - i), {bits(1, 2, 0, 7 - i)}});
    Field& fTime = listField(slot(&WorkingState::Fs_message), WDTSelect, times, 7, 7);
    Field& fWdt = pair(slot(&WorkingState::wdt_message), wdtOn, wdtOff, {"ON", {bit(1, 3, 1)}},
                       {"OFF", {bit(1, 3, 0)}}, 1);
    // Byte 1 bits 7-6 are cleared and all of byte 2 is set to 0xFF at every OK.
    fixed({bits(1, 7, 6, 0), bits(2, 7, 0, 0xFF)});
    Field& fRd = pair(slot(&WorkingState::lvr_message), rdPin, rdReg, {"ON", {bit(3, 0, 1)}},
                      {"OFF", {bit(3, 0, 0)}}, 1);
    Field& fSmt = pair(slot(&WorkingState::ofreq_message), smtOn, smtOff, {"ON", {bit(3, 1, 1)}},
                       {"OFF", {bit(3, 1, 0)}}, 1);
    Field& fCmp = pair(slot(&WorkingState::cw_message), CompactFeeling, CompactEMC, {"ON", {bit(3, 2, 1)}},
                       {"OFF", {bit(3, 2, 0)}}, 1);
    // Tested 00, 01, 11, 10; with none checked byte 3 bits 7-3 and the slot stay as they are.
    auto osc = [](const char* text, int code) { return Choice{text, {bits(3, 4, 3, code), bits(3, 7, 6, 0)}}; };
    // Choosing tbOSCM11 writes 10 to byte 3 bits 4-3 with slot "4", and tbOSCM10 writes 11 with
    // slot "3". Each choice also clears bits 7-6.
    Field& fOsc = add<RadioField>(slot(&WorkingState::osc_message), std::vector<QAbstractButton*>{o00, o01, o11, o10},
                                  std::vector<Choice>{osc("1", 0), osc("2", 1), osc("4", 2), osc("3", 3)}, 2, -1);
    Field& fPrt = pair(slot(&WorkingState::pw_message), RadbQX65P58prtOn, RadbQX65P58prtOff, {"ON", {}},
                       {"OFF", {}}, 1);
    // Deferred protection: ON clears byte 3 bit 5 and OFF sets it, in the option copy only.
    protection_step_ = true;
    protected_bits_ = {bit(3, 5, 0)};
    open_bits_ = {bit(3, 5, 1)};

    Field& fCaptions = add<StepField>([this] { relabel_compat(CompactEMC, CompactFeeling); }, nullptr);
    Field& fTotpr = add<StepField>([r = tot[3]] { r->setChecked(true); }, nullptr);
    // Show runs the captions step before the compatibility radios are set from their slot, and
    // checks TOTPR last.
    show_order({&fWdt, &fTime, &fRst, &fRd, &fBor, &fClk, &fCyc, &fSmt, &fCaptions, &fCmp, &fPrt, &fOsc, &fTotpr});

    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
}

void TFrmCfgQX65P58::BOR() {
    // The user is told that the lowest working voltage depends on the operating frequency. The
    // reply is not used.
    msg::confirm("注意：不同的工作频率，对系统的最低工作电压点有要求。具体请参考规格书第4章有关LVR复位的说明");
}
