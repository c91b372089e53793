/*
 * Builds the QX1153 option dialog. Radio groups and lists are bound to option bytes 0 and 12
 * through 15, while a step field fills bytes 1 to 9 and 11 with constants. A later-added step
 * clears bit 7 of bytes 13 to 15. checks rejects one clock and reset-voltage pairing.
 */
#include "dialogs/compat2/qx1153_dialog.h"

#include <QGroupBox>

TfrmCfgQX1153* frmCfgQX1153 = nullptr;

using namespace optdlg;

TfrmCfgQX1153::TfrmCfgQX1153() : Compat2Dialog("TfrmCfgQX1153", Model::QX1153) {
    auto* mode = group(QStringLiteral("ROM烧录模式设置"));
    QRadioButton* modes[] = {radio(mode, "rbMODE0", QStringLiteral("2K容量OTP模式")),
                             radio(mode, "rbMODE1", QStringLiteral("1K容量MTP模式，第1次烧录")),
                             radio(mode, "rbMODE2", QStringLiteral("1K容量MTP模式，第2次烧录"))};
    auto* wdt = group(QStringLiteral("WDT模式设置"));
    QRadioButton* wdts[] = {radio(wdt, "RadbQX65P58wdtOff", QStringLiteral("WDT始终关闭")),
                            radio(wdt, "RadbQX65P58wdtOffwhenStop", QStringLiteral("WDT低功耗模式下关闭")),
                            radio(wdt, "RadbQX65P58wdtOn", QStringLiteral("WDT始终开启"))};
    auto* top = group(QString());
    WDTSelect = list(top, "WDTSelect",
                     {"PWRT=TWDT=16ms", "PWRT=TWDT=64ms", "PWRT=TWDT=256ms", "PWRT=16ms  TWDT=1024ms",
                      "PWRT=64ms  TWDT=2048ms", "PWRT=256ms  TWDT=4096ms"},
                     QStringLiteral("WDT溢出时间选择："));
    qx65p58clk = list(top, "qx65p58clk", {"FCPU=FHOSC/2", "FCPU=FHOSC/4", "FCPU=FHOSC/8", "FCPU=FHOSC/16"},
                      QStringLiteral("高频时钟下FCPU分频选择："));
    auto rst = pair(QStringLiteral("RST外部复位设置"), "RadbQX65P58rstOn", QStringLiteral("P11为外部复位脚"),
                    "RadbQX65P58rstOff", QStringLiteral("P11为输入/输出脚"));
    auto res = pair(QStringLiteral("RESSEL"), "RESSEL0", QStringLiteral("150KΩ"), "RESSEL1", QStringLiteral("60KΩ"));
    BORSEL = list(top, "BORSEL", {"LVR电压=2.0V", "LVR电压=2.5V"}, QStringLiteral("LVR复位电压选择："));
    auto encr = pair(QStringLiteral("程序代码加密设置"), "ENCR0", QStringLiteral("程序代码加密"), "ENCR1",
                     QStringLiteral("代码不加密"));

    // The 2K OTP mode writes no bits and only stores "1"; the two 1K MTP modes put 01 and 00 into
    // bits 1..0 of byte 0.
    add<RadioField>(slot(&WorkingState::cw_message), std::vector<QAbstractButton*>{modes[0], modes[1], modes[2]},
                    std::vector<Choice>{{"1", {}}, {"2", {bits(0, 1, 0, 1)}}, {"3", {bits(0, 1, 0, 0)}}}, 2, 2);
    add<StepField>(nullptr, [](EncodeContext& ctx) {
        // Each row is {byte index, value}. Byte 10 is not listed and keeps whatever it held.
        static const uint8_t fixed[][2] = {{1, 0xA5}, {2, 0x40}, {3, 0x7C}, {4, 0x88}, {5, 0x70},
                                           {6, 0x7F}, {7, 0x78}, {8, 0x00}, {9, 0x49}, {11, 0x7F}};
        for (const auto& f : fixed) ctx.option[f[0]] = f[1];
    });
    // Always off puts 00 and off-in-low-power puts 01 into bits 1..0 of byte 12. Always on writes
    // no bits and only stores "ON".
    add<RadioField>(slot(&WorkingState::wdt_message), std::vector<QAbstractButton*>{wdts[0], wdts[1], wdts[2]},
                    std::vector<Choice>{{"OFF", {bits(12, 1, 0, 0)}}, {"OF", {bits(12, 1, 0, 1)}}, {"ON", {}}}, 2, 2);
    // The timeout values skip 4: item 3 (PWRT=16ms TWDT=1024ms) writes 5 into bits 4..2 of byte 12
    // and stores "4".
    static const int times[] = {1, 2, 3, 5, 6, 7};
    std::vector<Choice> wdt_times;
    for (int i = 0; i < 6; ++i) wdt_times.push_back({std::to_string(i + 1), {bits(12, 4, 2, times[i])}});
    add<ListField>(slot(&WorkingState::Fs_message), WDTSelect, wdt_times, 0, 0);
    // no item: no change of bits or slot
    add<ListField>(slot(&WorkingState::xt_message), qx65p58clk, indexed({"16M", "8M", "4M", "2M"}, 12, 7, 5), -1, -1);
    // Choosing P11 as the reset pin stores "ON" and sets bit 0 of byte 13.
    pair_field(slot(&WorkingState::p12f_message), rst, "ON", 1, "OFF", 0, 13, 0, 1);
    // RESSEL is kept in page_slot(12) rather than a WorkingState member. 150KΩ writes 0 into bit 3
    // of byte 13, and 60KΩ writes 1.
    pair_field(page_slot(12), res, "1", 0, "2", 1, 13, 3, 1);
    // 2.0V writes 000 and 2.5V writes 101 into bits 2..0 of byte 14.
    add<ListField>(slot(&WorkingState::lvrs_message), BORSEL,
                   std::vector<Choice>{{"1", {bits(14, 2, 0, 0)}}, {"2", {bits(14, 2, 0, 5)}}}, -1, 1);
    // the protection choice is stored as "1"/"2"
    pair_field(slot(&WorkingState::pw_message), encr, "1", 0, "2", 1, 15, 5, 1);
    add<StepField>(nullptr, [](EncodeContext& ctx) {
        // Masking with 0x7F clears bit 7 of bytes 13, 14 and 15 and keeps the lower bits the
        // fields wrote.
        for (int b : {13, 14, 15}) ctx.option[static_cast<size_t>(b)] &= 0x7F;
    });
    buttons("btnOk", "btnCANCLE");
    policy_.caption_name = CaptionName::Selected;
    policy_.placement = Placement::MainWindow;
}

void TfrmCfgQX1153::checks(Checks& c) {
    // Index 0 is FCPU=FHOSC/2 in one box and 2.0V in the other, so only that pair is an error. An
    // unselected box (-1) never matches.
    if (qx65p58clk->currentIndex() == 0 && BORSEL->currentIndex() == 0)
        c.error("错误：当选择2T分频时，LVR复位电压禁止选择2.0V！详见用户手册");
}
