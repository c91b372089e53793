/*
 * Builds the QX66P04-family dialog. The constructor lays out the common rows through the
 * ComboDialog helpers, then adds the RAM-supply box, the trim, the crystal-mode radios, the IROUT
 * current list and the calibration window, each registered as a field. Bytes 2, 3 and 5 end up all
 * ones. Byte 4 collects the crystal-mode, oscillator and IROUT bits. Only the watchdog-time list
 * comes from the subclass.
 */
#include "dialogs/combo/qx66p04_dialog.h"

#include <QCheckBox>
#include <QLabel>

TFrmCfgQX66P04* FrmCfgQX66P04 = nullptr;

namespace optdlg::combo {

Qx66p04Dialog::Qx66p04Dialog(const char* class_name, Model model, const QStringList& wdt_list)
    : ComboDialog(class_name, model) {
    wdtMode();
    wdtTime(wdt_list);
    clockDivision(true);
    resetPin(QStringLiteral("相应管脚作为复位脚"), QStringLiteral("相应管脚为IO"));
    hosc(QStringLiteral("外部晶振"));
    lvrLevel({"111:1.5V", "110:1.7V", "101:1.9V", "100:2.1V", "011:2.3V", "010:2.5V", "001:2.7V", "000:2.9V"});

    // RAM supply: ticked sets the bit (built-in supply).
    auto* ram = group(QString());
    add<CheckField>(slot(&WorkingState::LCD_message), check(ram, "RAMselect", QStringLiteral("RAM电源内置")),
                    Choice{"ON", {bit(1, 6, 1)}}, Choice{"OFF", {bit(1, 6, 0)}});
    label(ram, QStringLiteral("不选时为电源外接"));
    protection(QStringLiteral("加密设置"), QStringLiteral("程序加密"), QStringLiteral("程序不加密"));
    fixed({bits(2, 7, 0, 0xFF)});
    // The trim is kept in its slot only; byte 3 is all ones.
    trim(32, false, [](int) { return BitsList{bits(3, 7, 0, 0xFF)}; });
    fixed({bits(5, 7, 0, 0xFF)});

    auto* xtal = group(QStringLiteral("晶振模式选择"));
    auto* low = radio(xtal, "HMSEL_L", QStringLiteral("0：455KHz"));
    auto* high = radio(xtal, "HMSEL_H", QStringLiteral("1:4MHz-16MHz"));
    // OK tests the high range, and takes the low one otherwise.
    add<RadioField>(slot(&WorkingState::freq_message), std::vector<QAbstractButton*>{low, high},
                    std::vector<Choice>{{"1", {bit(4, 1, 0)}}, {"2", {bit(4, 1, 1)}}}, 1, 0);
    // Bit 2 of byte 4 is always written as 1, whatever the form shows.
    fixed({bit(4, 2, 1)});
    // This step has no slot and no show action. It writes byte 4 bit 3 as the inverse of tbHOSC1,
    // so checked gives 0 and unchecked gives 1.
    add<StepField>(nullptr, [this](EncodeContext& ctx) {
        write_bits(ctx.option, bit(4, 3, tbHOSC1->isChecked() ? 0 : 1), ctx.mode);
    });

    // IROUT drive current: the second and third items write the same code, none writes 00.
    auto* irout = combo(lists(), "LVD", {"500mA", "375mA", "250mA", "125mA"}, QStringLiteral("IROUT驱动电流选择:"),
                        QStringLiteral("ISEL"));
    // Each item writes its code into bits 5..4 of byte 4. For example, "375mA" at index 1 and
    // "250mA" at index 2 both write 2, and the slot receives "2" or "3" respectively.
    listField(slot(&WorkingState::lvd_message), irout,
              {{"1", {bits(4, 5, 4, 1)}}, {"2", {bits(4, 5, 4, 2)}}, {"3", {bits(4, 5, 4, 2)}}, {"4", {bits(4, 5, 4, 3)}}},
              -1, 3);
    calibrationFrequency({"16M", "16.12M"});

    // Controls of the form that show and OK never touch.
    auto* losc = group(QStringLiteral("LOSC"));
    radio(losc, "tbLOSC0", QStringLiteral("内部28KHz低频"));
    radio(losc, "tbLOSC1", QStringLiteral("外部32KHz低频"));
    hide_but_keep(losc);
    auto* unused = group(QString());
    // The names and texts are plain const char*, so the Chinese text goes through fromUtf8. Each
    // box is created disabled and has no field.
    for (auto [name, text] : {std::pair{"VDSEL", "VDSEL=1.7V"}, std::pair{"XTDRVB", "XTDRV=不增强"}}) {
        QCheckBox* c = check(unused, name, QString::fromUtf8(text));
        c->setEnabled(false);
    }
    combo(unused, "PSEL", {"00:10ns", "01:2us", "10:1us", "11:500ns"}, QStringLiteral("开关管驱动速率选择："),
          QStringLiteral("PSEL"));
    check(unused, "FIL", QStringLiteral("FIL=无滤波"));
    hide_but_keep(unused);

    // The OK and cancel buttons take these object names, which are shared with the QX35P64
    // dialogs.
    buttons("ButtonQX35P64Ok", "ButtonQX35P64CANCLE");
}

} // namespace optdlg::combo

// From the fifth item on, PWRT and TWDT differ. For example, item 4 is PWRT 16 ms with TWDT 2048
// ms.
TFrmCfgQX66P04::TFrmCfgQX66P04()
    : Qx66p04Dialog("TFrmCfgQX66P04", Model::QX66P04,
                    {"PWRT=TWDT=16ms", "PWRT=TWDT=64ms", "PWRT=TWDT=256ms", "PWRT=TWDT=1024ms",
                     "PWRT=16ms TWDT=2048ms", "PWRT=64ms TWDT=4096ms", "PWRT=256ms TWDT=8192ms",
                     "PWRT=1024ms TWDT=16384ms"}) {}
