/*
 * Builds the QX66P887 dialog on Page8100Dialog. It adds the shared front rows, then the ISEL and
 * FAS boxes with fields on bytes 8 and 9, steps that fill slot texts derived from FAS, and the
 * page and clock tables with 0x10 as the 455K byte 11. Its checks reject page and pass pairs that
 * the page mode cannot take.
 */
#include "dialogs/compat/qx66p887_dialog.h"

#include <QGroupBox>

TfrmCfgQX66P887* frmCfgQX66P887 = nullptr;

using namespace optdlg;

TfrmCfgQX66P887::TfrmCfgQX66P887() : Page8100Dialog("TfrmCfgQX66P887", Model::QX66P887) {
    // The engineering column of the designed form lies beyond the window's width and
    // is never read by OK; it is not built.
    add_front_rows("txtPage");
    auto* more = group(QString());
    ISEL = list(more, "ISEL", {"00:125mA", "01:250mA", "10:375mA", "11:500mA"}, QStringLiteral("IROUT驱动电流选择"));
    make_fas(more);

    // Each item writes a six-bit code into bits 7..2 of byte 8.
    add<TextListField>(slot(&WorkingState::odsel_message), ISEL,
                   std::vector<Choice>{{"1", {bits(8, 7, 2, 0x3C)}},
                                       {"2", {bits(8, 7, 2, 0x39)}},
                                       {"3", {bits(8, 7, 2, 0x3A)}},
                                       {"4", {bits(8, 7, 2, 0x37)}}},
                   3, 3);
    // These two slots are always set to "1"; the dialog has no control for them.
    add<StepField>(nullptr, [](EncodeContext&) {
        ws().lvd_message = "1";
        ws().smtsel_message = "1";
    });
    std::vector<Choice> fas;
    for (int i = 0; i < 6; ++i)
        fas.push_back({std::to_string(i + 1),
                       {bits(9, 2, 0, i), bits(9, 4, 3, 3), bit(9, 5, i <= 3), bit(8, 0, i >= 2),
                        bit(8, 1, i == 0 || i == 2)}});
    add<TextListField>(slot(&WorkingState::Fsys_message), FAS, fas, 5, 5);
    // The slot texts follow the same FAS index. For example, i=4 (1M) gives sec "ON", vdsel "1"
    // and rcsmt "2".
    add<StepField>(nullptr, [this](EncodeContext&) {
        const int i = index_or(FAS, 5, 6);
        auto& s = ws();
        s.divsel_message = "4";
        s.sec_message = i <= 1 ? "OFF" : "ON";
        s.vdsel_message = (i == 0 || i == 2) ? "2" : "1";
        s.rcsmt_message = i <= 3 ? "1" : "2";
    });
    add_page_and_clock_tables(0x10);
    buttons("OK", "cancle");
    policy_.placement = Placement::MainWindow;
    policy_.title_buttons = false;
}

// Page mode 0 accepts only the first pass and mode 1 only the first two. Mode 2, or a box showing
// no item (-1), passes without error.
void TfrmCfgQX66P887::checks(Checks& c) {
    const int page = Page->currentIndex();
    const int pass = Pages->currentIndex();
    if (page == 0 && pass >= 1 && pass <= 3)
        c.error("选择page 1次模式,仅支持第一次烧录");
    else if (page == 1 && (pass == 2 || pass == 3))
        c.error("选择page 2次模式,仅支持第一次、第二次烧录");
}
