#pragma once
// Shapes shared by the 8051-type option forms: two-way radio groups on one bit and
// the byte steps (fixed bits, complements, protection, repeated groups) run in the
// field order.
#include "dialogs/frame/bytes_8051.h"
#include "dialogs/frame/option_dialog.h"

#include <QComboBox>
#include <QRadioButton>

namespace optdlg {

class Form8051 : public OptionDialog {
public:
    using OptionDialog::OptionDialog;

protected:
    // A group box `title` with the radios n0 (slot "1", bit 0) and n1 (slot "2",
    // bit 1); the second radio is the default on show and on OK.
    RadioField& bitPair(const QString& title, SlotRef slot, const char* n0, const QString& t0, const char* n1,
                        const QString& t1, int byte, int bit);
    // A byte step in the field order (b8051::clear_of, complement_of, ...).
    void step(b8051::Step s);
};

} // namespace optdlg
