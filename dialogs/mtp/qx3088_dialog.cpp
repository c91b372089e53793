/*
 * Builds the option form shared by QX3088-style chips. A Variant supplies the model, three
 * fixed-bit masks, the clock source items with their slot texts, and the height. The constructor
 * registers fields and clearing steps in option-byte order. HIRCSelSet keeps the oscillator and
 * CPU divider lists consistent with the clock source; it runs when the form is shown and whenever
 * the user picks a clock source or an oscillator frequency. window_step ties the calibration
 * window to the oscillator frequency through window_of.
 */
#include "dialogs/mtp/qx3088_dialog.h"

#include "dialogs/lockpage/lock_page.h"

#include <QGroupBox>

TfrmCfgQX3088* frmCfgQX3088 = nullptr;

namespace optdlg {

using namespace mtp;

namespace {
// Calibration window by internal oscillator item: 16 MHz, 8 MHz to 1 MHz, 455 kHz
// (no selection counts as 455 kHz).
Window window_of(int index) {
    if (index == 0) return {0x09D8, 0x09B0, 0x09C4};
    if (index >= 1 && index <= 4) return {0x04EC, 0x04D8, 0x04E2};
    return {0x08F5, 0x08D1, 0x08E3};
}
} // namespace

Form3088::Form3088(const char* class_name, const Variant& v) : MtpForm(class_name, v.model) {
    // The clearing masks come from the Variant; QX3088 passes 0xF3, 0xFF and 0xD7 for CO0, CO2 and
    // CO3.
    clear_step({{0, v.co0_mask}});
    auto* wdt = group(QStringLiteral("WDT 设置"));
    auto w = watchdog(wdt, 2, 2, 2);
    RadbQX65P58wdtOff = w[0], RadbQX65P58wdtOffwhenStop = w[1], RadbQX65P58wdtOn = w[2];
    clear_step({{2, v.co2_mask}});

    auto* lists = group(QString());
    // Items from "111:Fosc/128" down to "000:Fosc"; the slot is the code + 1. OK takes
    // "000:Fosc" for that item and for no selection.
    const QStringList fcpus{"111:Fosc/128", "110:Fosc/64", "101:Fosc/32", "100:Fosc/16",
                            "011:Fosc/8",   "010:Fosc/4",  "001:Fosc/2",  "000:Fosc"};
    std::vector<Choice> cpu;
    for (int i = 0; i < 8; ++i) cpu.push_back({std::to_string(8 - i), {bits(2, 6, 4, 7 - i)}});
    FCPUS = listField(lists, "FCPUS", fcpus, QStringLiteral("FCPUS"), slot(&WorkingState::LCD_message), cpu,
                      0, 7);

    auto* mclre = group(QStringLiteral("MCLRE"));
    auto m = radioField(mclre, slot(&WorkingState::xt_message), {"rbMCLRE0", "rbMCLRE1"},
                        {QStringLiteral("外部复位功能禁止"), QStringLiteral("外部复位功能使能")},
                        {{"RC1", {bit(2, 7, 0)}}, {"RC2", {bit(2, 7, 1)}}}, 1, 1);
    rbMCLRE0 = m[0], rbMCLRE1 = m[1];

    std::vector<Choice> fosc;
    // Each clock source writes the code read from its item's prefix into CO3 bits 2..0, and stores
    // the slot text at the same position. fosc_slots must therefore be at least as long as
    // fosc_items.
    for (qsizetype i = 0; i < v.fosc_items.size(); ++i) {
        const int code = lockpage::item_prefix(v.fosc_items[i]);
        fosc.push_back({v.fosc_slots[static_cast<size_t>(i)], {bits(3, 2, 0, code)}});
    }
    // The last clock source is the fallback; for QX3088 that is "111： 外部RC" with slot "6".
    const int last = static_cast<int>(fosc.size()) - 1;
    FOSC = listField(lists, "FOSC", v.fosc_items, QStringLiteral("FOSC"), slot(&WorkingState::pl_message), fosc,
                     last, last);
    clear_step({{3, v.co3_mask}});

    auto* encr = group(QStringLiteral("ENCR"));
    auto e = radioField(encr, slot(&WorkingState::freq_message), {"rbENCR0", "rbENCR1"},
                        {QStringLiteral("使能代码保护功能"), QStringLiteral("屏蔽代码保护功能")},
                        {{"1", {bit(3, 7, 0)}}, {"2", {bit(3, 7, 1)}}}, 1, 1);
    rbENCR0 = e[0], rbENCR1 = e[1];

    // Items 0 to 3 (16M to 2M) also set CO6 bit 6, while 1M and 455K clear it. For example, "100:
    // 1M" writes 4 into bits 3..1 and 0 into bit 6.
    FAS = listField(lists, "FAS", {"000:16M", "001: 8M", "010: 4M", "011: 2M", "100: 1M", "101: 455K"},
                    QStringLiteral("内部高频振荡频率选择位"), slot(&WorkingState::Fsys_message),
                    counted(6, [](int i) { return BitsList{bits(6, 3, 1, i), bit(6, 6, i >= 4 ? 0 : 1)}; }), 5, 5);
    // The calibration window follows the frequency index: 0 gives the 16 MHz window, 1 to 4 the
    // shared one, and anything else the 455 kHz one.
    window_step(FAS, window_of);
    FDS = listField(lists, "FDS",
                    {QStringLiteral("00：4个ADCLK      "), QStringLiteral("01：6个ADCLK          "),
                     QStringLiteral("10：12个ADCLK      "), QStringLiteral("11：14个ADCLK")},
                    QStringLiteral("ADC采样时间选择位"), slot(&WorkingState::ofreq_message),
                    counted(4, [](int i) { return BitsList{bits(6, 5, 4, i)}; }), 3, 3);
    // The slot stores a voltage text, not the item index, while the code written into CO7 bits
    // 3..0 equals the item's position.
    VLVRS = listField(lists, "VLVRS",
                      {QStringLiteral("0000:关闭(POR电压=1.2V)"), "0001:1.4V", "0010:1.5V", "0011:1.6V", "0100:1.8V",
                       "0101:2.0V", "0110:2.2V", "0111:2.4V", "1000:2.5V", "1001:2.6V", "1010:2.7V", "1011:2.8V",
                       "1100:3.0V", "1101:3.2V", "1110:3.6V", "1111:3.8V"},
                      QStringLiteral("LVR电压选择位"), slot(&WorkingState::vdsel_message),
                      named({"1.2V", "1.4V", "1.5V", "1.6V", "1.8V", "2.0V", "2.2V", "2.4V", "2.5V", "2.6V", "2.7V",
                             "2.8V", "3.0V", "3.2V", "3.6V", "3.8V"},
                            [](int i) { return BitsList{bits(7, 3, 0, i)}; }),
                      15, 15);
    // The LVD code goes to CO7 bits 7..4 and again equals the item's position.
    VLVDS = listField(lists, "VLVDS",
                      {"0000:1.8", QStringLiteral("0001:关闭"), "0010:2", "0011:2.1", "0100:2.2", "0101:2.4",
                       "0110:2.5", "0111:2.6", "1000:2.7", "1001:2.8", "1010:3", "1011:3.2", "1100:3.3", "1101:3.6",
                       "1110:4", "1111:4.2"},
                      QStringLiteral("LVD电压选择位"), slot(&WorkingState::odsel_message),
                      named({"1.8V", "XXV", "2.0V", "2.1V", "2.2V", "2.4V", "2.5V", "2.6V", "2.7V", "2.8V", "3.0V",
                             "3.2V", "3.3V", "3.6V", "4.0V", "4.2V"},
                            [](int i) { return BitsList{bits(7, 7, 4, i)}; }),
                      15, 15);
    // A program with a reserved instruction clears CO9 bit 4, as the image reader does.
    add<StepField>(nullptr, [](EncodeContext& c) {
        if (ws().haveErrorCode7011) c.option[9] &= 0xEF;
    });

    // QComboBox::activated fires only for user picks, so an index set from code does not call
    // HIRCSelSet; show_extra covers the initial state.
    on_user_pick(FOSC);
    on_user_pick(FAS);
    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = false;
    resize(653 - 180, v.height);
}

void Form3088::on_user_pick(QComboBox* l) {
    connect(l, &QComboBox::activated, this, [this] { HIRCSelSet(); });
}

void Form3088::HIRCSelSet() {
    static const QString undivided = QStringLiteral("000:Fosc");
    const int source = FOSC->currentIndex();
    // The first two clock sources enable FAS. Any other source disables FAS, but FAS keeps its
    // index.
    const bool internal = source == 0 || source == 1;
    FAS->setEnabled(internal);
    // The count tests make repeated calls harmless: "000:Fosc" is removed only while all eight
    // items are shown, and re-added only while seven are.
    if (internal && FAS->currentIndex() == 0) {
        if (FCPUS->count() == 8) {
            // The undivided clock goes; a list that showed it is left without a choice.
            const bool was_current = FCPUS->currentIndex() == 7;
            FCPUS->removeItem(7);
            if (was_current) FCPUS->setCurrentIndex(-1);
        }
    } else if (FCPUS->count() == 7) {
        // Appending puts "000:Fosc" back as item 7, the position its slot and code mapping
        // expects.
        FCPUS->addItem(undivided);
    }
}

} // namespace optdlg

// The five clock sources pair by position with slots "1", "3", "4", "5" and "6".
TfrmCfgQX3088::TfrmCfgQX3088()
    : Form3088("TfrmCfgQX3088",
               {Model::QX3088, 0xF3, 0xFF, 0xD7,
                {QStringLiteral("000： 内部RC"), QStringLiteral("100：外部4M-16M晶体"),
                 QStringLiteral("101：外部455K晶体"), QStringLiteral("110：外部32K晶体"), QStringLiteral("111： 外部RC")},
                {"1", "3", "4", "5", "6"},
                623 - 140}) {}
