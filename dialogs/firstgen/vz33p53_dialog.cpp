/*
 * Builds the form shared by VZ33P53 and VZ33P54. Its fields write slot text only, with no bits of
 * their own. encode_extra then has the option byte rebuilt from those slots before the single-byte
 * base sets bit 7. The p54 flag adds two oscillator radios and changes several labels, which
 * shifts the radio indices that pick returns.
 */
#include "dialogs/firstgen/vz33p53_dialog.h"

#include "options/option_dispatch.h"

#include <QGroupBox>

TfrmCfgVZ33P53* frmCfgVZ33P53 = nullptr;

namespace optdlg {

EncoderForm::EncoderForm(const char* class_name, Model model, bool p54) : SingleByteDialog(class_name, model) {
    cbxEncr = check(this, "cbxEncr", QStringLiteral("加密"));
    // Only the label changes; the slot is p12f_message either way.
    cbxP17F = check(this, "cbxP17F", p54 ? QStringLiteral("P07用作RESET") : QStringLiteral("P17用作RESET"));
    auto* lvr = group(QStringLiteral("LVR"));
    cbxLVR_ON = check(lvr, "cbxLVR_ON", QStringLiteral("LVR Enable"));
    rbtLVR21 = radio(lvr, "rbtLVR21", QStringLiteral("LVR电压2.1V"));
    rbtLVR36 = radio(lvr, "rbtLVR36", QStringLiteral("LVR电压3.6V"));
    auto* osc = group(QStringLiteral("振荡器"));
    // Without p54, rbtRC1 and rbtRC3 stay null, and add_osc skips them.
    if (p54) rbtRC1 = radio(osc, "rbtRC1", QStringLiteral("RC1 （外部）"));
    rbtRC2 = radio(osc, "rbtRC2", p54 ? QStringLiteral("RC2 （2MHz）") : QStringLiteral("L RC"));
    if (p54) rbtRC3 = radio(osc, "rbtRC3", QStringLiteral("RC3 （4MHz）"));
    rbtRC4 = radio(osc, "rbtRC4", p54 ? QStringLiteral("RC4 （6MHz）") : QStringLiteral("HRC(可校准)"));
    rbtLP = radio(osc, "rbtLP", QStringLiteral("LP （32KHz）"));
    rbtXT = radio(osc, "rbtXT", QStringLiteral("XT（0.4~8MHz）"));

    protection(cbxEncr);
    // Empty bit lists: the reset and LVR boxes only set their slots.
    onoff(slot(&WorkingState::p12f_message), cbxP17F, {}, {});
    onoff(slot(&WorkingState::lvr_message), cbxLVR_ON, {}, {}).enables({rbtLVR21, rbtLVR36});
    pair(slot(&WorkingState::lvrs_message), rbtLVR21, rbtLVR36, {"2.1V", {}}, {"3.6V", {}});

    // Show reads osc_message as a hexadecimal number.
    std::vector<QAbstractButton*> radios;
    std::vector<Choice> choices;
    std::vector<int> shown_for;
    // Keeps radios, slot texts and shown hex values in step, so an index in one vector means the
    // same radio in the others.
    auto add_osc = [&](QRadioButton* r, const char* value, int hex) {
        if (!r) return;
        radios.push_back(r);
        choices.push_back({value, {}});
        shown_for.push_back(hex);
    };
    // The slot texts are binary-looking strings, but pick reads them as hex, so "011" becomes
    // 0x011.
    add_osc(rbtRC1, "000", 0x000);
    add_osc(rbtRC2, "001", 0x001);
    add_osc(rbtRC3, "010", 0x010);
    add_osc(rbtRC4, "011", 0x011);
    add_osc(rbtLP, "110", 0x110);
    // XT gets no real hex value, so pick reaches it as the fallback.
    add_osc(rbtXT, "111", -1);
    // LP and XT are always the last two radios: indices 4 and 5 with p54, and 2 and 3 without.
    const int xt = static_cast<int>(radios.size()) - 1, lp = xt - 1;
    auto pick = [shown_for, xt, lp](const std::string& s) {
        const int n = slot_hex_to_int(s);
        // "100" also shows LP, so two slot values map to it.
        if (n == 0x100) return lp;
        for (size_t i = 0; i < shown_for.size(); ++i)
            if (shown_for[i] == n) return static_cast<int>(i);
        // Any value with no match picks XT. For example, without p54, "000" reads as 0 and matches
        // nothing, because RC1 was skipped.
        return xt;
    };
    // XT is the default both for showing and for OK.
    add<RadioField>(slot(&WorkingState::osc_message), radios, choices, xt, xt, pick);
    buttons("btnOK", "btnCancel");
    // Besides the 0x160 row offset and the Cancel lock, this also sets the top-row policy.
    oldest(true);
}

// Runs after the fields have set their slots, so the rebuilt byte reflects the current choices.
void EncoderForm::encode_extra(EncodeContext& ctx) {
    // The model's encoder builds config_option from the slots just set.
    show_config_byte();
    // The base then ORs bit 7 into ctx.option[0].
    SingleByteDialog::encode_extra(ctx);
}

} // namespace optdlg
