#pragma once
// Building blocks of the flash option dialogs of this folder: the radio groups they
// share, fields whose value runs over two bytes, fixed bytes and closing masks,
// hexadecimal trims read the lenient way (strtohex of "0x" + text, no message), the
// programming target and the buttons.
#include "dialogs/flash/flash_form.h"

#include <QLineEdit>

namespace optdlg::flashlvr {

// A field of `width` bits whose low `low_width` bits are the top bits of `byte` and
// whose other bits are the low bits of byte + 1, holding value.
BitsList across(int byte, int low_width, int width, int value);
// Choices "1".."n" of such a field, choice i writing values[i].
std::vector<Choice> across_choices(int byte, int low_width, int width, const std::vector<int>& values);

// Item texts "<pattern>：<stem><divisor>" for the dividers 2^(first+1) .. 2^(first+count),
// the pattern being the divider's field value (first .. first+count-1) in `digits`
// binary digits: ("FCPU=FHOSC/", 0, 4, 3) gives "000：FCPU=FHOSC/2" .. "011：FCPU=FHOSC/16".
QStringList divider_items(const QString& stem, int first, int count, int digits);
// value in `digits` binary digits.
QString binary(int value, int digits);

// The lenient hexadecimal reading of a trim text: strtohex("0x" + text).
uint32_t trim_value(const std::string& text);

class LvrForm : public flash::FlashForm {
protected:
    LvrForm(const char* class_name, Model owner);

    // "代码加密选项": ENCR_0 "程序代码不加密" / ENCR_1 "程序代码加密".
    void encryption(SlotRef slot, int byte, int bit);
    // The two programming-port groups: DBGPIN0 at `bit`, DBGPIN1 at bit + 1.
    void debugPins(SlotRef pin0, SlotRef pin1, int byte, int bit);
    // "RST外部复位设置": RSTEN_0 "0：<pin>为输入/输出脚" / RSTEN_1 "1：<pin>为外部复位脚".
    void resetPin(SlotRef slot, const QString& pin, int byte, int bit);
    // "WDT模式设置": WDTM_00 "WDT始终关闭", WDTM_01 `middle`, WDTM_11 "WDT始终开启".
    void wdtMode(SlotRef slot, const QString& middle, int byte, int lo);
    // "LVR模式设置": LVRMD_0 / LVRMD_1.
    void lvrMode(SlotRef slot, int byte, int bit);
    // WDTT with the eight times "000：8192ms" .. "111：16ms": item n writes n into
    // `byte` bit 7 and byte + 1 bits 1..0, slot "n+1"; the last item is shown by
    // default, and a list without a selection writes nothing.
    QComboBox* wdtTimes(SlotRef slot, int byte);
    // Bytes from `first` on set to values.
    void fixedBytes(int first, const std::vector<uint8_t>& values);
    // A slot that every OK sets to text.
    void fixedSlot(SlotRef slot, std::string text);
    // Hexadecimal trim edit "<name> [edit] <bits>" in `box`: show puts the slot's text
    // into it (the form text when nothing is stored); OK keeps value AND mask in the
    // byte (the other bits cleared) and the text as typed in the slot.
    QLineEdit* trim(QWidget* box, const char* name, const QString& form_text, const QString& bits, SlotRef slot,
                    int byte, uint8_t mask);
    // A trim with a placing step of its own (value as trim_value reads it).
    QLineEdit* trim(QWidget* box, const char* name, const QString& form_text, const QString& bits, SlotRef slot,
                    HexField::Parse parse, HexField::Place place);
    // MTP_MODE under "烧写模式选择：" on freq_message, then the OK and Cancel buttons.
    QComboBox* targetAndButtons();
};

} // namespace optdlg::flashlvr
