#pragma once
// Pieces shared by the MTP-family dialogs: radio groups and lists declared with
// their field in one call, the watchdog radios, the watchdog time spread over two
// bytes, and the oscillator calibration window of the parameter page.
#include "dialogs/frame/option_dialog.h"

#include <QComboBox>
#include <QRadioButton>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace optdlg::mtp {

// Choices "1".."n"; choice i writes bits_of(i).
std::vector<Choice> counted(int n, const std::function<BitsList(int)>& bits_of);
// One choice per slot text; choice i writes bits_of(i).
std::vector<Choice> named(const std::vector<std::string>& values, const std::function<BitsList(int)>& bits_of);
// Item n (1..8) of an eight-entry watchdog time list: value n - 1 with bits 1..0 in
// bits 3..2 of `low` and bit 2 in bit 5 of `high`.
std::vector<Choice> split_wdt_time(int low, int high);

// The internal oscillator list (six items, 16 MHz to 455 kHz): the item index in bits
// 2..0 of `byte`; `slow` is cleared for items 2, 4, 5 and 6, `slowest` for 5 and 6.
std::vector<Choice> fas_choices(int byte, Bits slow, Bits slowest);
// The eight watchdog times "PWRT=TWDT=4ms" .. "PWRT=256ms TWDT=4096ms".
extern const QStringList kWdtTimes;
// Slot texts of the eight CPU clock divider items, "16M" .. "32K".
extern const std::vector<std::string> kClockSlots;

// The three parameter-page words of the internal oscillator calibration (upper
// limit, lower limit, target), written high byte first from image address 0x7D0E.
using Window = std::array<uint16_t, 3>;
void write_window(const Window& w);

class MtpForm : public OptionDialog {
protected:
    using OptionDialog::OptionDialog;

    // A radio group and its field (show default, OK default as indexes).
    std::vector<QRadioButton*> radioField(QWidget* box, SlotRef slot, const std::vector<const char*>& names,
                                          const QStringList& texts, std::vector<Choice> choices, int show_default,
                                          int ok_default);
    // A list and its field.
    QComboBox* listField(QWidget* parent, const char* name, const QStringList& items, const QString& caption,
                         SlotRef slot, std::vector<Choice> choices, int show_default, int ok_default);
    // The watchdog radios RadbQX65P58wdtOff / ...OffwhenStop / ...On on bits lo+1..lo
    // of `byte` ("OFF" = 00, "OF" = 01, "ON" = 11).
    std::vector<QRadioButton*> watchdog(QWidget* box, int byte, int show_default, int ok_default, int lo = 0);
    // The oscillator calibration window, written while OK encodes (at this point of
    // the field order) from the item index of `fas` (-1 without a selection).
    void window_step(QComboBox* fas, std::function<Window(int index)> window_of);
    // Bits cleared on every OK at this point of the field order.
    void clear_step(std::vector<std::pair<int, uint8_t>> masks);
};

} // namespace optdlg::mtp
