/*
 * Builds the option dialog shared by QX65P7365 and QX65P7375, which differ only in whether the
 * page is fixed to the second entry. Widgets are created first, then fields and step fields fill
 * option bytes 0 to 7. Some steps also write into the working state's file_buf at offsets from
 * pin_addr_start: a pin-map block per page and a frequency calibration window. checks warns about
 * the 8M clock with the 2.0V reset level, and show_extra can relabel the three compatibility
 * radios.
 */
#include "dialogs/compat2/qx65p7365_dialog.h"

#include <QGroupBox>

TfrmCfgQX65P7365* frmCfgQX65P7365 = nullptr;
TfrmCfgQX65P7375* frmCfgQX65P7375 = nullptr;

namespace optdlg {

namespace {
// Pin-map pairs of each page, at pin_addr_start + 0x0B .. 0x10 and 0x13 .. 0x1A.
const uint8_t kPinMap[3][14] = {
    {0x80, 0x0B, 0x80, 0x1B, 0x00, 0x00, 0x80, 0x00, 0x80, 0x01, 0x80, 0x02, 0x80, 0x03},
    {0x80, 0x0C, 0x80, 0x1C, 0x00, 0x00, 0x80, 0x00, 0x80, 0x04, 0x80, 0x05, 0x80, 0x06},
    {0x80, 0x0B, 0x80, 0x1B, 0x02, 0x00, 0x80, 0x00, 0x80, 0x01, 0x80, 0x02, 0x80, 0x03},
};
// Offset k pairs with column k of each kPinMap row. The first six offsets are consecutive, then
// 0x11 and 0x12 are skipped.
const int kPinOffsets[14] = {0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A};
} // namespace

Named7365Dialog::Named7365Dialog(const char* class_name, Model model, bool fixed_page)
    : Compat2Dialog(class_name, model) {
    auto* top = group(QString());
    Page = list(top, "Page", {"101:1K字OTP模式", "011:0.5K字MTP模式，第一次烧录", "010:0.5K字MTP模式，第二次烧录"},
                QStringLiteral("PAGE select"));
    VLVRS = list(top, "VLVRS", {"010:2.0V", "101:2.7V", "110:3.0V", "111:3.6V"}, QStringLiteral("复位电压选择："));
    auto* wdt = group(QStringLiteral("WDT 设置"));
    std::pair<QRadioButton*, QRadioButton*> wdtr{radio(wdt, "RadbQX65P58wdtOn", QStringLiteral("开启WDT")),
                                                 radio(wdt, "RadbQX65P58wdtOff", QStringLiteral("关闭WDT"))};
    WDTSelect = list(wdt, "WDTSelect", {"11：TWDT=18ms", "10：TWDT=4.5ms", "01：TWDT=288ms", "00：TWDT=72ms"},
                     QStringLiteral("WDT时间选择："));
    FAS = list(top, "FAS",
               {"000: 8M(FCPU=4M)", "001: 4M(FCPU=2M)", "010: 2M(FCPU=1M)", "011: 1M(FCPU=0.5M)",
                "100: 455K(FCPU=227.5K)"},
               QStringLiteral("内部RC振荡器频率选择:"));
    auto prt = pair(QStringLiteral("加密设置"), "RadbQX65P58prtOn", QStringLiteral("程序加密"), "RadbQX65P58prtOff",
                    QStringLiteral("程序不加密"));
    auto* mcu = group(QStringLiteral("芯片兼容选择"));
    rbMCU0 = radio(mcu, "rbMCU0", QStringLiteral("兼容义隆"));
    rbMCU1 = radio(mcu, "rbMCU1", QStringLiteral("兼容菲林"));
    rbMCU2 = radio(mcu, "rbMCU2", QStringLiteral("Torvano模式"));
    auto rd = pair(QStringLiteral("RDPORT"), "PortReadFromReg", QStringLiteral("IO作输出口时,从寄存器读"),
                   "PortReadFromPin", QStringLiteral("IO作输出口时,从端口读"));
    auto smt = pair(QStringLiteral("端口施密特"), "SMT_Disable", QStringLiteral("SMT 禁止"), "SMT_Enable",
                    QStringLiteral("SMT 使能"));
    auto lvr = pair(QStringLiteral("LVR休眠模式选择位"), "LVR_On", QStringLiteral("0：休眠模式LVR按LVRS位选择"), "LVR_Off",
                    QStringLiteral("1：休眠模式LVR关闭"));

    // Option byte 0: the page, with its pin-map block in the parameter page.
    add<StepField>(
        [this] {
            const std::string& t = ws().cw_message;
            // A stored "1" selects the first page, "2" the second, and any other text the third.
            Page->setCurrentIndex(t == "1" ? 0 : t == "2" ? 1 : 2);
        },
        [this, fixed_page](EncodeContext& ctx) {
            // With a fixed page the box is ignored and index 1 is always encoded. An unselected
            // box (-1) writes nothing and leaves cw_message and the pin map untouched.
            const int i = fixed_page ? 1 : Page->currentIndex();
            if (i < 0 || i > 2) return;
            // The codes match the binary prefixes of the Page items: 101, 011 and 010 go into bits
            // 2..0 of byte 0.
            static const int code[] = {5, 3, 2};
            write_bits(ctx.option, bits(0, 2, 0, code[i]), ctx.mode);
            ws().cw_message = std::to_string(i + 1);
            // The fourteen bytes of row i go to pin_addr_start plus each offset. The 0xFFFF mask
            // wraps the address, so a start of 0xFFF8 with offset 0x0B lands at 0x0003.
            for (int k = 0; k < 14; ++k) ws().file_buf[(ws().pin_addr_start + kPinOffsets[k]) & 0xFFFF] = kPinMap[i][k];
        });
    // Option bytes 1 and 2: byte 1 fixed, then LVR level, watchdog, system clock,
    // frequency trim with its calibration window.
    add<StepField>(nullptr, [](EncodeContext& ctx) { ctx.option[1] = 0x25; });
    // The four items write 2, 5, 6 and 7 into bits 2..0 of byte 2, matching each item's binary
    // prefix.
    add<ListField>(slot(&WorkingState::lvrs_message), VLVRS,
                   std::vector<Choice>{{"2.0v", {bits(2, 2, 0, 2)}},
                                       {"2.7v", {bits(2, 2, 0, 5)}},
                                       {"3.0v", {bits(2, 2, 0, 6)}},
                                       {"3.6v", {bits(2, 2, 0, 7)}}},
                   3, 3);
    // neither radio checked: nothing written
    add<RadioField>(slot(&WorkingState::wdt_message), std::vector<QAbstractButton*>{wdtr.first, wdtr.second},
                    std::vector<Choice>{{"ON", {}}, {"OFF", {bit(2, 3, 0)}}}, -1, -1);
    // rbMCU0 clears both bit 4 of byte 2 and bit 3 of byte 6, rbMCU1 clears only the byte-6 bit,
    // and rbMCU2 clears only the byte-2 bit. This field leaves every other bit alone.
    add<RadioField>(slot(&WorkingState::Fsys_message), std::vector<QAbstractButton*>{rbMCU0, rbMCU1, rbMCU2},
                    std::vector<Choice>{{"1", {bit(2, 4, 0), bit(6, 3, 0)}}, {"2", {bit(6, 3, 0)}}, {"3", {bit(2, 4, 0)}}},
                    2, 2);
    // Item i writes i into bits 7..5 of byte 2 and stores "1" to "5" through lock_slot(1).
    add<ListField>(lock_slot(1), FAS, indexed(numbers(5), 2, 7, 5), 4, 4);
    add<StepField>(nullptr, [this](EncodeContext&) {
        // lower limit, target, upper limit
        const uint32_t at = ws().pin_addr_start + 1;
        // index_or maps an unselected box to 4, so the 455K window is also written when no
        // frequency is chosen. Items 0 to 3 take the other window.
        if (index_or(FAS, 4, 5) < 4)
            put_window(at, {0x04C9, 0x04E2, 0x04FB});  // upper, lower, target
        else
            put_window(at, {0x045B, 0x0471, 0x0488});  // upper, lower, target
    });
    // Option bytes 3, 5 and 6: watchdog time, protection, port read, Schmitt trigger, LVR in sleep.
    add<ListField>(slot(&WorkingState::Fs_message), WDTSelect, indexed(numbers(4), 3, 1, 0, [](int i) { return 3 - i; }),
                   0, 0);
    // Choosing encryption stores "ON" and writes 0 into bit 3 of byte 3. Just above, WDTSelect
    // item i writes 3 - i into bits 1..0 of byte 3.
    pair_field(slot(&WorkingState::pw_message), prt, "ON", 0, "OFF", 1, 3, 3, 1);
    add<StepField>(nullptr, [](EncodeContext& ctx) {
        // Masking with 0x1F clears bits 7..5 of byte 3 and keeps the watchdog-time and protection
        // bits. Byte 5 is set whole.
        ctx.option[3] &= 0x1F;
        ctx.option[5] = 0x15;
    });
    // These three pairs write the first radio's 0 or the second radio's 1 into bits 0, 1 and 2 of
    // byte 6 respectively.
    pair_field(slot(&WorkingState::p12f_message), rd, "1", 0, "2", 1, 6, 0, 1);
    pair_field(slot(&WorkingState::ofreq_message), smt, "OFF", 0, "ON", 1, 6, 1, 1);
    pair_field(slot(&WorkingState::lvr_message), lvr, "ON", 0, "OFF", 1, 6, 2, 1);
    // Byte 7 is set whole, whatever the earlier fields chose.
    add<StepField>(nullptr, [](EncodeContext& ctx) { ctx.option[7] = 0x1F; });
    buttons("OK", "btncancle");
    policy_.placement = Placement::MainWindow;
}

void Named7365Dialog::checks(Checks& c) {
    // Index 0 in both boxes means 2.0V with the 8M item. This is reported as a warning, not an
    // error.
    if (VLVRS->currentIndex() == 0 && FAS->currentIndex() == 0)
        c.report(MessageKind::WarningYes, "警告！内部RC为8M时，最小LVR复位电压为2.7V，详见用户手册！");
}

void Named7365Dialog::show_extra() {
    // Only the exact text "YES" relabels the radios; otherwise they keep the labels set in the
    // constructor.
    if (ws().mode_flag != "YES") return;
    rbMCU0->setText(QString::fromStdString(ws().mode_yl));
    rbMCU1->setText(QString::fromStdString(ws().mode_fl));
    rbMCU2->setText(QString::fromStdString(ws().mode_sx));
}

} // namespace optdlg

// QX65P7365 encodes the Page box's choice, while QX65P7375 passes true and always encodes index 1.
TfrmCfgQX65P7365::TfrmCfgQX65P7365() : Named7365Dialog("TfrmCfgQX65P7365", Model::QX65P7365, false) {}
TfrmCfgQX65P7375::TfrmCfgQX65P7375() : Named7365Dialog("TfrmCfgQX65P7375", Model::QX65P7375, true) {}
