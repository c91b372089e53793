/*
 * Builds the controls shared by the boot-loader 8051-type option dialogs, using OptionDialog's
 * group, check, radios, list and hexEdit, and binds some of them as fields with add. target_row
 * must run before bind_target, which passes the three check boxes it creates. hidden_box makes the
 * one hidden container on first use and puts every later box inside it.
 */
#include "dialogs/boot8051/boot_form.h"

#include "core/hex_text.h"

#include <QLabel>
#include <QLayout>

namespace optdlg {

// Every dialog built on this class is placed with Placement::ScreenOnShow.
BootForm::BootForm(const char* class_name, Model model) : OptionDialog(class_name, model) {
    policy_.placement = Placement::ScreenOnShow;
}

void BootForm::target_row() {
    auto* g = group(QStringLiteral("烧写模式选择："), "MTP_MODE_Box", 3);
    MTP_MODE_Flash = check(g, "MTP_MODE_Flash", QStringLiteral("FLASH"));
    MTP_MODE_EEPROM = check(g, "MTP_MODE_EEPROM", QStringLiteral("EEPROM"));
    MTP_MODE_Boot = check(g, "MTP_MODE_Boot", QStringLiteral("BootLoader"));
}

BootForm::Buttons BootForm::radio_box(const QString& title, const std::vector<const char*>& names,
                                      const QStringList& texts, bool stacked) {
    // The group's column count: 1 stacks the radios, otherwise there is one column per name.
    return radios(group(title, nullptr, stacked ? 1 : static_cast<int>(names.size())), names, texts);
}

std::vector<QComboBox*> BootForm::protection_box(const std::vector<const char*>& names, const QStringList& labels,
                                                 const std::vector<QStringList>& items) {
    auto* g = group(QString());
    std::vector<QComboBox*> out;
    // names, labels and items are walked in step, so they must have the same length.
    for (size_t i = 0; i < names.size(); ++i) out.push_back(list(g, names[i], items[i], labels[static_cast<int>(i)]));
    return out;
}

void BootForm::bind_target(QAbstractButton* blsize0) {
    add<TargetBoxes>(MTP_MODE_Flash, MTP_MODE_EEPROM, MTP_MODE_Boot, blsize0);
}

QGroupBox* BootForm::hidden_box(const QString& title) {
    if (!hidden_) {
        hidden_ = group(QString(), "Hidden");
        hidden_->hide();
    }
    auto* g = new QGroupBox(title, hidden_);
    hidden_->layout()->addWidget(g);
    return g;
}

QLineEdit* BootForm::hidden_trim(const char* name, const QString& label, const QString& unit, SlotRef slot, int byte,
                                 int hi) {
    QGroupBox* g = hidden_box();
    QLineEdit* edit = hexEdit(g, name, label);
    this->label(g, unit);
    // hi 6 gives width 7, so the text "FF" becomes 0xFF & 0x7F = 0x7F. Only the low byte of the
    // value is written, with WriteMode::And.
    const int width = hi + 1;
    add<HexField>(std::move(slot), edit, name,
                  [byte, hi](std::array<uint8_t, 64>& option, uint32_t value) {
                      write_bits(option, bits(byte, hi, 0, static_cast<int>(value & 0xFF)), WriteMode::And);
                  },
                  [width](const std::string& text, uint32_t& value, Checks&) {
                      value = static_cast<uint32_t>(strtohex("0x" + text)) & ((1u << width) - 1u);
                      return true;
                  });
    return edit;
}

QStringList coded_protection_items(const QStringList& three) {
    // QStringList::value gives an empty string for a missing entry, so a shorter list still yields
    // three items.
    return {QStringLiteral("00：") + three.value(0), QStringLiteral("01：") + three.value(1),
            QStringLiteral("1X：") + three.value(2)};
}

} // namespace optdlg
