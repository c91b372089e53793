#pragma once
// Pieces shared by the named-option, oscillator-mode and compatibility-switch dialogs.
#include "dialogs/compat/compat.h"
#include "dialogs/frame/option_dialog.h"

#include <QComboBox>
#include <QRadioButton>
#include <utility>

namespace optdlg {

class Compat2Dialog : public OptionDialog {
public:
    using OptionDialog::OptionDialog;

protected:
    // A group with two radios.
    std::pair<QRadioButton*, QRadioButton*> pair(const QString& title, const char* n0, const QString& t0,
                                                 const char* n1, const QString& t1, const char* group_name = nullptr);
    // A radio pair on one bit of one byte: the first radio writes text a and bit value va.
    RadioField& pair_field(SlotRef slot, std::pair<QRadioButton*, QRadioButton*> radios, const char* a, int va,
                           const char* b, int vb, int byte, int bit_no, int show_default);
    // The group "WDT 设置": the list WDTSelect with the given items (made into `box`)
    // and the radios rbwdtOff "WDT 关闭" / rbwdtOn "WDT 开启", which it returns.
    std::pair<QRadioButton*, QRadioButton*> wdtGroup(QComboBox*& box, const QStringList& items,
                                                     const QString& label = {});
    // WDTSelect's field: item i writes Fs_message "8" down to "1" and 7 - i into bits hi..lo.
    ListField& wdtTimeField(QComboBox* box, int byte, int hi, int lo);
    // A list whose item i writes text texts[i] and the value i (or f(i)) into a bit field.
    static std::vector<Choice> indexed(const std::vector<std::string>& texts, int byte, int hi, int lo,
                                       int (*value)(int) = nullptr);
    // "1" .. "n".
    static std::vector<std::string> numbers(int n, int first = 1);
    // Index of a box, or `none` when it shows no item.
    static int index_or(const QComboBox* box, int none, int count);
};

} // namespace optdlg
