/*
 * Builds the part shared by the page-mode dialogs. add_front_rows creates the page, pass,
 * watchdog, clock, reset, low-frequency clock, reset-voltage and protection controls, and
 * registers their fields on option bytes 0, 4 and 5. make_fas only creates the FAS box, and each
 * dialog adds the FAS field itself. add_page_and_clock_tables registers a step that reads Page,
 * Pages and FAS, then writes option bytes 10 and 11 and the 0x8D00 parameter page of the image.
 * Because that step dereferences FAS, make_fas must have run before OK.
 */
#include "dialogs/compat/page_8100.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace optdlg {

// A box with no current item (index -1), or any index past count, yields none.
int Page8100Dialog::index_or(const QComboBox* box, int none, int count) {
    const int i = box->currentIndex();
    return (i >= 0 && i < count) ? i : none;
}

void Page8100Dialog::add_front_rows(const char* page_label_name) {
    auto* top = group(QString());
    label(top, QStringLiteral("PAGE select"), page_label_name);
    Page = list(top, "Page", {"1次", "2次", "4次(不支持check_sum)"});
    Pages = list(top, "Pages", {"第一次", "第二次", "第三次", "第四次"});
    auto* wdt = group(QStringLiteral("WDT 设置"));
    auto* wOff = radio(wdt, "RadbQX65P58wdtOff", QStringLiteral("始终关闭看门狗"));
    auto* wStop = radio(wdt, "RadbQX65P58wdtOffwhenStop", QStringLiteral("休眠模式下关闭看门狗"));
    auto* wOn = radio(wdt, "RadbQX65P58wdtOn", QStringLiteral("始终开启看门狗"));
    WDTSelect = list(wdt, "WDTSelect",
                     {"PWRT=TWDT=4ms", "PWRT=TWDT=16ms", "PWRT=TWDT=64ms", "PWRT=TWDT=256ms", "PWRT=4ms TWDT=512ms",
                      "PWRT=16ms TWDT=1024ms", "PWRT=64ms TWDT=2048ms", "PWRT=256ms TWDT=4096ms"},
                     QStringLiteral("WDT时间选择："));
    qx65p58clk = list(top, "qx65p58clk",
                      {"000:Fosc/2", "001:Fosc/4", "010:Fosc/8", "011:Fosc/16", "100:Fosc/32", "101:Fosc/64",
                       "110:Fosc/128", "111:Fosc/256", ""},
                      QStringLiteral("时钟分频选择："));
    auto* rst = group(QStringLiteral("MCLRE 设置"));
    auto* rstOn = radio(rst, "RadbQX65P58rstOn", QStringLiteral("P55作为复位脚"));
    auto* rstOff = radio(rst, "RadbQX65P58rstOff", QStringLiteral("P55作为GPIO"));
    auto* foscl = group(QStringLiteral("低频时钟源选择"));
    auto* f0 = radio(foscl, "FOSCL0", QStringLiteral("低频为内部振荡器"));
    auto* f1 = radio(foscl, "FOSCL1", QStringLiteral("低频为外部32768Hz"));
    QStringList volts;
    // Item i is the 4-bit code followed by (27-i)/10 volts. For example, i=0 gives "0000:2.7V" and
    // i=15 gives "1111:1.2V".
    for (int i = 0; i < 16; ++i)
        volts << QString::number(i, 2).rightJustified(4, '0') + ":" + QString::number((27 - i) / 10.0, 'f', 1) + "V";
    VLVRS = list(top, "VLVRS", volts, QStringLiteral("复位电压选择："));
    auto* prt = group(QStringLiteral("加密设置"));
    auto* prtOn = radio(prt, "RadbQX65P58prtOn", QStringLiteral("程序加密"));
    auto* prtOff = radio(prt, "RadbQX65P58prtOff", QStringLiteral("程序不加密"));

    // The three page modes write 3, 5 and 6 into bits 6..4 of byte 0.
    add<TextListField>(slot(&WorkingState::cw_message), Page,
                   std::vector<Choice>{{"1", {bits(0, 6, 4, 3)}}, {"2", {bits(0, 6, 4, 5)}}, {"3", {bits(0, 6, 4, 6)}}},
                   2, 2);
    add<TextListField>(slot(&WorkingState::osc_message), Pages,
                   std::vector<Choice>{{"1", {bits(0, 3, 0, 7)}},
                                       {"2", {bits(0, 3, 0, 3)}},
                                       {"3", {bits(0, 3, 0, 1)}},
                                       {"4", {bits(0, 3, 0, 0)}}},
                   3, 3);
    add<RadioField>(slot(&WorkingState::wdt_message), std::vector<QAbstractButton*>{wOff, wStop, wOn},
                    std::vector<Choice>{{"OFF", {bits(4, 1, 0, 0)}}, {"OF", {bits(4, 1, 0, 1)}}, {"ON", {bits(4, 1, 0, 3)}}},
                    1, 1);
    std::vector<Choice> times;
    // Item i splits its code across two bytes: i%4 goes into bits 3..2 of byte 4 and i>=4 goes
    // into bit 5 of byte 5. For example, item 5 writes 01 and sets the bit, with slot "6".
    for (int i = 0; i < 8; ++i) times.push_back({std::to_string(i + 1), {bits(4, 3, 2, i % 4), bit(5, 5, i >= 4)}});
    add<TextListField>(slot(&WorkingState::Fs_message), WDTSelect, times, 0, 0);
    static const char* clocks[] = {"16M", "8M", "4M", "2M", "1M", "500K", "455K", "62.5K", "62.5K"};
    std::vector<Choice> clk;
    // The ninth, empty list item writes the same code 7 and slot text "62.5K" as the Fosc/256
    // item.
    for (int i = 0; i < 9; ++i) clk.push_back({clocks[i], {bits(4, 6, 4, i < 7 ? i : 7)}});
    add<TextListField>(slot(&WorkingState::xt_message), qx65p58clk, clk, 7, 7);
    add<RadioField>(slot(&WorkingState::p12f_message), std::vector<QAbstractButton*>{rstOn, rstOff},
                    two("ON", 1, "OFF", 0, 4, 7), 1, 1);
    add<RadioField>(slot(&WorkingState::ofreq_message), std::vector<QAbstractButton*>{f0, f1},
                    two("ON", 0, "OFF", 1, 5, 0), 1, 1);
    std::vector<Choice> lvr;
    for (int i = 0; i < 16; ++i) {
        const std::string v = QString::number((27 - i) / 10.0, 'f', 1).toStdString() + "v";
        // Index i splits into bit 6 (i>>3) and bits 4..2 (i&7) of byte 5. For example, i=9 writes
        // 1 and 001, with slot "1.8v".
        lvr.push_back({v, {bit(5, 6, (i >> 3) & 1), bits(5, 4, 2, i & 7)}});
    }
    add<TextListField>(slot(&WorkingState::lvrs_message), VLVRS, lvr, 15, 15);
    add<RadioField>(slot(&WorkingState::pw_message), std::vector<QAbstractButton*>{prtOn, prtOff},
                    two("ON", 0, "OFF", 1, 5, 7), 1, 1);
}

void Page8100Dialog::make_fas(QWidget* parent) {
    FAS = list(parent, "FAS", {"000:16M", "001: 8M", "010: 4M", "011: 2M", "100: 1M", "101: 455K"},
               QStringLiteral("内部高频选择："));
}

void Page8100Dialog::add_page_and_clock_tables(uint8_t byte11_455k) {
    // When Page or Pages shows no item, the step falls back to page mode 2 (four times) and pass
    // 3.
    add<StepField>(nullptr, [this, byte11_455k](EncodeContext& ctx) {
        const int page = index_or(Page, 2, 3);
        const int pass = index_or(Pages, 3, 4);
        static const uint8_t pass_byte[] = {0x02, 0x05, 0x08, 0x0B};
        uint8_t rom_end = 0x1F, passes = pass_byte[pass];
        // Page mode 0 ignores the pass: byte 10 becomes 0x02, and the ROM end and pass count
        // become 0x7F and 0x02. Mode 1 uses end 0x3F and writes 0x02 to byte 10 for the first pass
        // and 0x05 otherwise. Mode 2 keeps end 0x1F, leaves byte 10 alone and takes the count from
        // pass_byte; for example, the third pass gives 0x08.
        if (page == 0) {
            ctx.option[10] = 0x02;
            rom_end = 0x7F;
            passes = 0x02;
        } else if (page == 1) {
            rom_end = 0x3F;
            ctx.option[10] = pass == 0 ? 0x02 : 0x05;
            passes = ctx.option[10];
        }
        auto& img = ws().file_buf;
        img[0x8D06] = rom_end;
        img[0x8D07] = 0xFF;
        img[0x8D09] = passes;

        // FAS indexes 0 to 4 map to byte 11 values 0x60 down to 0x20 and all share one window. The
        // 455K row, which is also the fallback when FAS is empty, uses the caller's byte and its
        // own window.
        const int fas = index_or(FAS, 5, 6);
        static const uint8_t byte11[] = {0x60, 0x50, 0x40, 0x30, 0x20};
        ctx.option[11] = fas < 5 ? byte11[fas] : byte11_455k;
        if (fas < 5)
            put_window(0x8D0E, {0x09CC, 0x09BC, 0x09C4});  // upper, lower, target
        else
            put_window(0x8D0E, {0x08F9, 0x08CA, 0x08E3});  // upper, lower, target
    });
}

} // namespace optdlg
