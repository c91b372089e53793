/*
 * Builds the carrier-divider form shared by VZ62P53 and VZ62P53R. Eight radios store the divider
 * as decimal slot text and write their index into bits 2..0 of option byte 0. The protection box
 * is created here, but each subclass binds it, so its field comes after any fields the subclass
 * adds first.
 */
#include "dialogs/firstgen/vz62p53_dialog.h"

#include <QGroupBox>

TfrmCfgVZ62P53* frmCfgVZ62P53 = nullptr;

namespace optdlg {

CarrierForm::CarrierForm(const char* class_name, Model model) : SingleByteDialog(class_name, model) {
    auto* g = group(QStringLiteral("载波"));
    rbtDiv06 = radio(g, "rbtDiv06", QStringLiteral("6分频（约38KHz@455KHz）"));
    rbtDiv36 = radio(g, "rbtDiv36", QStringLiteral("36分频（约56KHz@4MHz）"));
    rbtDiv50 = radio(g, "rbtDiv50", QStringLiteral("50分频（约40KHz@4MHz）"));
    rbtDiv53 = radio(g, "rbtDiv53", QStringLiteral("53分频（约38KHz@4MHz）"));
    rbtDiv56 = radio(g, "rbtDiv56", QStringLiteral("56分频（约36KHz@4MHz）"));
    rbtDiv61 = radio(g, "rbtDiv61", QStringLiteral("61分频（约33KHz@4MHz）"));
    rbtDiv64 = radio(g, "rbtDiv64", QStringLiteral("64分频（约31.5KHz@4MHz）"));
    rbtDiv74 = radio(g, "rbtDiv74", QStringLiteral("74分频（约27KHz@4MHz）"));
    // The order matches the radios, and the index is the bit pattern written.
    static const int dividers[] = {6, 36, 50, 53, 56, 61, 64, 74};
    std::vector<Choice> choices;
    for (int i = 0; i < 8; ++i) {
        // Two digits with a leading zero. For example, 6 gives "06" and writes 000, and 74 gives
        // "74" and writes 111.
        char text[3] = {static_cast<char>('0' + dividers[i] / 10), static_cast<char>('0' + dividers[i] % 10), 0};
        choices.push_back({text, b0(2, 0, i)});
    }
    // Show reads cw_message as a decimal number.
    auto pick = [](const std::string& s) {
        // The text is read as a decimal number, so "06" becomes 6 and selects index 0.
        const int n = slot_to_int(s);
        for (int i = 0; i < 8; ++i)
            if (dividers[i] == n) return i;
        // A value that is not in the table also falls back to the ÷6 radio.
        return 0;
    };
    // Index 0 (÷6) is the default for both show and OK.
    add<RadioField>(slot(&WorkingState::cw_message),
                    std::vector<QAbstractButton*>{rbtDiv06, rbtDiv36, rbtDiv50, rbtDiv53, rbtDiv56, rbtDiv61, rbtDiv64, rbtDiv74},
                    std::move(choices), 0, 0, pick);
    // Only created here; each subclass binds it with protection().
    cbxEncr = check(this, "cbxEncr", QStringLiteral("加密"));
}

} // namespace optdlg

TfrmCfgVZ62P53::TfrmCfgVZ62P53() : CarrierForm("TfrmCfgVZ62P53", Model::VZ62P53) {
    protection(cbxEncr);
    buttons("btnOK", "btnCancel");
    // Applies the 0x160 row offset and the Cancel lock.
    oldest();
}
