#pragma once
// Multi-byte combo dialogs: up to six option bytes built from drop-down lists of
// two- and three-bit fields, radio groups and boxes. The base builds the field set
// the family shares (watchdog mode and time, clock division, reset pin, oscillator,
// LVR level, protection, the low- and high-frequency oscillators, the temperature
// trim and the calibration frequency); each dialog calls them in its OK order.
//
// Every field assigns its bits (WriteMode::Set): "byte := 0xFF" really sets the
// byte, whatever an earlier field wrote into it.
#include "dialogs/frame/option_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

namespace optdlg::combo {

// The watchdog-time list of most dialogs ("PWRT=TWDT=4ms" ...).
QStringList wdt_times();
// The LVR list "000:1.60V" ... "111:3.60V".
QStringList lvr_160();
// "00000", "00001", ... : count trim items of five binary digits.
QStringList trim_items(int count);
// The slot texts of the LVR level, by position.
const std::vector<std::string>& lvr_texts();

class ComboDialog : public OptionDialog {
public:
    QComboBox *WDTSelect = nullptr, *qx65p58clk = nullptr, *BORSEL = nullptr, *TEMP = nullptr,
              *ComboBox1 = nullptr;
    QRadioButton *RadbQX65P58prtOn = nullptr, *RadbQX65P58prtOff = nullptr;
    QRadioButton *tbHOSC0 = nullptr, *tbHOSC1 = nullptr;

protected:
    ComboDialog(const char* class_name, Model model);

    // An editable drop-down list with a placeholder text and no item selected.
    QComboBox* combo(QWidget* parent, const char* name, const QStringList& items, const QString& caption,
                     const QString& placeholder);
    // Item i of the list is choice i; no item, a typed text or an item past the
    // choices encodes as ok_default.
    ListField& listField(SlotRef slot, QComboBox* box, std::vector<Choice> choices, int show_default,
                         int ok_default, ShowPick pick = {});
    // A radio pair for one slot: a's choice when a is checked, else b's.
    RadioField& pair(SlotRef slot, QRadioButton* a, QRadioButton* b, Choice ca, Choice cb, int show_default,
                     ShowPick pick = {});
    // A step that assigns bits whatever the controls show.
    void fixed(BitsList b);
    // A radio without caption, labelled by two lines beside it.
    QRadioButton* labelledRadio(QGroupBox* box, const char* name, const QString& line1, const QString& line2);
    // The group of the lists.
    QGroupBox* lists();

    // ---- the shared fields, each added at the point of the OK order where it is called
    Field& wdtMode(QGroupBox* box = nullptr);                        // byte 0 bits 1-0, wdt_message
    void wdtTime(const QStringList& items);                          // byte 0 bits 3-2, byte 1 bit 5, Fs_message
    void clockDivision(bool empty_item);                             // byte 0 bits 6-4, xt_message
    void resetPin(const QString& on, const QString& off);            // byte 0 bit 7, p12f_message
    void oscm(int third_code);                                       // byte 1 bits 1-0, freq_message
    // byte 1 bits 4-2, lvrs_message; the code runs up or down as the first item's prefix says.
    void lvrLevel(const QStringList& items);
    // pw_message; the protection bits go into the option copy only (protection step),
    // or with in_step2 into both copies from the field itself.
    void protection(const QString& title, const QString& on, const QString& off, bool in_step2 = false);
    void losc();                                                     // byte 1 bit 0, freq_message
    void hosc(const QString& external);                              // byte 1 bit 1, osc_message
    // tadj_message from the item; bits(i) the bits item i writes; items past the list as the last.
    void trim(int count, bool shown, const std::function<BitsList(int)>& bits);
    // The label shown before a list (created with it).
    static QWidget* label_of(QComboBox* box);
    // Byte 4 bits 0, 1 and 2 from the boxes VDSEL, HMSEL and XTDRVB: no slot, cleared at every opening.
    void byte4Boxes(QWidget* parent);
    // cw_message and the IRC calibration window in the parameter page.
    void calibrationFrequency(const QStringList& items);

    // Protection step: bits of the option copy when protection is chosen, and otherwise.
    BitsList protected_bits_ = {bit(1, 7, 0)};
    BitsList open_bits_ = {bit(1, 7, 1)};
    bool protection_step_ = false;
    void protection_step() override;

private:
    QGroupBox* lists_ = nullptr;
};

} // namespace optdlg::combo
