/*
 * Adds two helpers to the 8051-type forms: a one-bit, two-radio group and a field-order byte step.
 */
#include "dialogs/flash8051/form_8051.h"

#include <QGroupBox>

namespace optdlg {

RadioField& Form8051::bitPair(const QString& title, SlotRef slot, const char* n0, const QString& t0, const char* n1,
                              const QString& t1, int byte, int bit) {
    // The field is bits bit..bit of byte, with codes 0 and 1.
    return radioGroup(group(title), std::move(slot), {n0, n1}, {t0, t1}, b8051::choices(byte, bit, bit, {0, 1}), 1,
                      1);
}

// The step has no slot, so it is encoded in field order without a widget.
void Form8051::step(b8051::Step s) { add<StepField>(nullptr, std::move(s)); }

} // namespace optdlg
