#include "dialogs/combo/qx68p88_dialog.h"

TfrmCfgQX68P88* frmCfgQX68P88 = nullptr;

using namespace optdlg;
using namespace optdlg::combo;

TfrmCfgQX68P88::TfrmCfgQX68P88() : ComboDialog("TfrmCfgQX68P88", Model::QX68P88) {
    wdtMode();

    // Switch drive rate: a hidden list that show always sets to its last item.
    auto* hidden = group(QString());
    WDTSelect = combo(hidden, "WDTSelect", {"00:10ns", "01:2us", "10:1us", "11:500ns"},
                      QStringLiteral("开关管驱动速率选择："), QStringLiteral("PSEL"));
    auto rate = [](const char* text, int code) { return Choice{text, {bits(3, 7, 5, 0), bits(3, 4, 3, code)}}; };
    listField(slot(&WorkingState::Fs_message), WDTSelect, {rate("1", 0), rate("2", 1), rate("3", 2), rate("4", 3)}, 3,
              0, [](const std::string&) { return 3; });

    qx65p58clk = combo(lists(), "qx65p58clk", {"01:Fosc/4", "10:Fosc/8", "11:Fosc/16"},
                       QStringLiteral("时钟分频选择："), QStringLiteral("CLK select"));
    listField(slot(&WorkingState::xt_message), qx65p58clk,
              {{"8M", {bits(0, 3, 2, 1)}}, {"4M", {bits(0, 3, 2, 2)}}, {"2M", {bits(0, 3, 2, 3)}}}, -1, 2);

    // The VDSEL group is hidden, shows 1.7V and is never read: bit 6 and the reset-pin slot are fixed.
    auto* vdsel = group(QStringLiteral("VDSEL 设置"));
    radio(vdsel, "RadbQX65P58rstOn", QStringLiteral("1.5V"));
    auto* rstOff = radio(vdsel, "RadbQX65P58rstOff", QStringLiteral("1.7V"));
    add<StepField>([rstOff] { rstOff->setChecked(true); },
                   [](EncodeContext& ctx) {
                       write_bits(ctx.option, bit(0, 6, 1), ctx.mode);
                       ws().p12f_message = "OFF";
                   });

    // IROUT drive current: the second and third items write the same code, none writes 00.
    BORSEL = combo(lists(), "BORSEL", {"500mA", "375mA", "250mA", "125mA"}, QStringLiteral("IROUT驱动电流选择:"),
                   QStringLiteral("DSEL"));
    listField(slot(&WorkingState::lvrs_message), BORSEL,
              {{"1.5V", {bits(0, 5, 4, 1)}}, {"1.8V", {bits(0, 5, 4, 2)}}, {"2.0V", {bits(0, 5, 4, 2)}},
               {"2.2V", {bits(0, 5, 4, 3)}}},
              3, 3);

    // The trim is kept in its slot only; its bits are all ones.
    trim(32, false, [](int) { return BitsList{bit(0, 7, 1), bits(1, 3, 0, 0xF)}; });

    protection(QStringLiteral("加密设置"), QStringLiteral("程序加密"), QStringLiteral("程序不加密"));
    protected_bits_ = {bits(1, 7, 4, 0)};
    open_bits_ = {bit(1, 4, 1)};
    fixed({bits(1, 7, 5, 0)});
    calibrationFrequency({"8M", "8.06M"});

    for (QWidget* w : std::initializer_list<QWidget*>{WDTSelect, vdsel, TEMP}) w->setEnabled(false);
    hide_but_keep(hidden);
    hide_but_keep(vdsel);
    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
}
