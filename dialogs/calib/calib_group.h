#pragma once
// Single-byte dialogs with the engineering group of calibrated RC parts: the group's
// settings go straight into the parameter page after the option copy, and start
// from their defaults on every opening.
#include "dialogs/firstgen/single_byte.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace optdlg {

// Upper limit, lower limit and target of the IRC calibration window.
struct IrcWindow {
    uint16_t upper, lower, target;
};

class CalibDialog : public SingleByteDialog {
public:
    CalibDialog(const char* class_name, Model model, const char* suffix, QStringList clocks,
                std::vector<IrcWindow> windows);

    QGroupBox* group_box = nullptr;
    QLabel* LabelIRC = nullptr;
    QListWidget* ListBox1 = nullptr;
    QRadioButton *manual = nullptr, *mode0401 = nullptr, *mode0201 = nullptr;
    QCheckBox *CheckBoxOPTIONSize = nullptr, *checkboxROMEN = nullptr, *CheckBoxOPTIONEN = nullptr;

    // The list's top visible item.
    int top_index() const;

protected:
    void show_first() override;
    void fixed_bytes() override;
    // Dialogs that leave the option area alone and place the option copy only.
    void copy_only();
    void encode_extra(EncodeContext& ctx) override;
    void protection_step() override;

private:
    std::vector<IrcWindow> windows_;  // by top index, the last for any other; empty: not written
    bool copy_only_ = false;
    std::array<uint8_t, 32> area_before_{};
};

} // namespace optdlg
