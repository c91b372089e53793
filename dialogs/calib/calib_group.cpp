/*
 * Adds the engineering group of calibrated RC parts to a single-byte dialog and writes its choices
 * into fixed parameter-page offsets. The constructor builds a one-row frequency list, three
 * calibration-mode radios and three check boxes. show_first enables and shows them only when
 * read_irc_fae returns true, and resets them on every opening. fixed_bytes turns the choices into
 * bytes from 0x7D0A to 0x7D26. After copy_only, encode_extra saves the 32-byte option area and
 * protection_step writes it back, in place of the base steps.
 */
#include "dialogs/calib/calib_group.h"

#include "core/settings.h"

#include <QLayout>
#include <QScrollBar>

namespace optdlg {

CalibDialog::CalibDialog(const char* class_name, Model model, const char* suffix, QStringList clocks,
                         std::vector<IrcWindow> windows)
    : SingleByteDialog(class_name, model), windows_(std::move(windows)) {
    const std::string s = suffix;
    group_box = group(QStringLiteral("特殊操作（正常不需要改动）"), ("GroupBox" + s + "IRC").c_str());
    LabelIRC = label(group_box, QStringLiteral("校准频率选择："), "LabelIRC");
    ListBox1 = new QListWidget(group_box);
    ListBox1->setObjectName("ListBox1");
    ListBox1->addItems(clocks);
    ListBox1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // With one visible row and per-item scrolling, the scroll bar value is the index of the shown
    // frequency, which top_index reads to pick a window.
    ListBox1->setFixedHeight(ListBox1->sizeHintForRow(0) + 2 * ListBox1->frameWidth());
    group_box->layout()->addWidget(ListBox1);
    manual = radio(group_box, ("Rdb" + s + "IRC").c_str(), QStringLiteral("手动校准IRC（适用于紧急或工程批）"));
    mode0401 = radio(group_box, ("Rdb" + s + "0401").c_str(), QStringLiteral("04H值写入01H（产品成测已经校准）"));
    mode0201 = radio(group_box, ("Rdb" + s + "0201").c_str(), QStringLiteral("02H值写入01H（只中测产品）"));
    CheckBoxOPTIONSize = check(group_box, "CheckBoxOPTIONSize", QStringLiteral("OPTIONSize=1"));
    checkboxROMEN = check(group_box, "checkboxROMEN", QStringLiteral("禁止ROM区烧写/校验使能"));
    CheckBoxOPTIONEN = check(group_box, "CheckBoxOPTIONEN", QStringLiteral("禁止Option烧写/校验使能"));
}

int CalibDialog::top_index() const { return ListBox1->verticalScrollBar()->value(); }

// The engineering group comes first, so a slot that cannot be shown leaves it set.
void CalibDialog::show_first() {
    const bool fae = read_irc_fae();
    // Every group widget follows fae, and when fae is false the whole group is also hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{group_box, manual, mode0401, mode0201, CheckBoxOPTIONSize,
                                                      checkboxROMEN, CheckBoxOPTIONEN, LabelIRC, ListBox1})
        w->setEnabled(fae);
    if (fae) {
        LabelIRC->setEnabled(true);
        ListBox1->setEnabled(true);
    }
    group_box->setVisible(fae);
    refit();
    // Engineering defaults on every opening.
    mode0401->setChecked(true);
    CheckBoxOPTIONSize->setChecked(false);
    checkboxROMEN->setChecked(false);
    CheckBoxOPTIONEN->setChecked(false);
    ListBox1->verticalScrollBar()->setValue(0);
}

void CalibDialog::copy_only() { copy_only_ = true; }

void CalibDialog::encode_extra(EncodeContext& ctx) {
    if (copy_only_) {
        // Protection is already in option byte 0; the option area stays as it was.
        for (int i = 0; i < 32; ++i)
            area_before_[static_cast<size_t>(i)] = ws().file_buf[static_cast<size_t>((ws().config_addr_start + i) & 0xFFFF)];
    } else {
        SingleByteDialog::encode_extra(ctx);
    }
}

void CalibDialog::protection_step() {
    if (!copy_only_) return SingleByteDialog::protection_step();
    // Writes back what encode_extra saved, so it depends on encode_extra having run earlier in the
    // same OK.
    for (int i = 0; i < 32; ++i)
        ws().file_buf[static_cast<size_t>((ws().config_addr_start + i) & 0xFFFF)] = area_before_[static_cast<size_t>(i)];
}

void CalibDialog::fixed_bytes() {
    auto& buf = ws().file_buf;
    // Each mode writes a pair to 0x7D22 and 0x7D24: manual writes 01/04 plus the window at 0x7D0E,
    // 0401 writes 02/04 and 0201 writes 02/02. With no mode checked, both bytes keep their values.
    if (manual->isChecked()) {
        buf[0x7D22] = 0x01;
        buf[0x7D24] = 0x04;
        if (!windows_.empty()) {
            // Clamps the top index into the window list. With two windows, index 2 gives k = 1 and
            // a negative index gives 0.
            const size_t k = std::min(static_cast<size_t>(std::max(top_index(), 0)), windows_.size() - 1);
            const IrcWindow& w = windows_[k];
            put_window(0x7D0E, {w.upper, w.lower, w.target});
        }
    } else if (mode0401->isChecked()) {
        buf[0x7D22] = 0x02;
        buf[0x7D24] = 0x04;
    } else if (mode0201->isChecked()) {
        buf[0x7D22] = 0x02;
        buf[0x7D24] = 0x02;
    }
    // Both size bytes get 0x01 when OPTIONSize is checked and 0x02 otherwise.
    const uint8_t size = CheckBoxOPTIONSize->isChecked() ? 0x01 : 0x02;
    buf[0x7D0A] = size;
    buf[0x7D0B] = size;
    uint8_t en = buf[0x7D26];
    // Each box sets one nibble of 0x7D26 and keeps the other. Starting from 0x5A, a checked ROM
    // box gives 0x50, then a clear Option box gives 0xF0.
    en = checkboxROMEN->isChecked() ? (en & 0xF0) : (en | 0x0F);
    en = CheckBoxOPTIONEN->isChecked() ? (en & 0x0F) : (en | 0xF0);
    buf[0x7D26] = en;
}

} // namespace optdlg
