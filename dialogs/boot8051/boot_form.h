#pragma once
// Shapes shared by the boot-loader 8051-type dialogs: the three target boxes, radio
// groups and lists each in a box of their own, the program-block protection lists,
// and the hexadecimal trim edits read the way the settings store them.
#include "dialogs/frame/bytes_8051.h"
#include "dialogs/frame/programming_target.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace optdlg {

class BootForm : public OptionDialog {
public:
    BootForm(const char* class_name, Model model);
    QCheckBox *MTP_MODE_Flash = nullptr, *MTP_MODE_EEPROM = nullptr, *MTP_MODE_Boot = nullptr;

protected:
    using Buttons = std::vector<QAbstractButton*>;
    // The target boxes side by side under "烧写模式选择：".
    void target_row();
    // A radio group in a box captioned title; side by side unless stacked.
    Buttons radio_box(const QString& title, const std::vector<const char*>& names, const QStringList& texts,
                      bool stacked = false);
    // Protection lists in one box: names[i] labelled labels[i] with items[i].
    std::vector<QComboBox*> protection_box(const std::vector<const char*>& names, const QStringList& labels,
                                           const std::vector<QStringList>& items);
    // The target field, first in the OK order; blsize0 is the radio of the 0 KiB
    // boot-loader size.
    void bind_target(QAbstractButton* blsize0);
    // A box inside the one hidden box that holds every control the user never sees
    // (one hidden item keeps the column layout free of empty rows).
    QGroupBox* hidden_box(const QString& title = {});
    // A hexadecimal trim edit in a hidden box, "label" before it and "unit" after
    // it, bound to bits hi..0 of byte `byte`. Its text goes through strtohex after
    // "0x" without any check (the user cannot see it), and an empty text is 0.
    QLineEdit* hidden_trim(const char* name, const QString& label, const QString& unit, SlotRef slot, int byte,
                           int hi);

private:
    QGroupBox* hidden_ = nullptr;
};

// Protection list items with the level's code in front: "00：", "01：", "1X：".
QStringList coded_protection_items(const QStringList& three);

} // namespace optdlg
