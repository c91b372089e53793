/*
 * Provides the choice builders and MtpForm helpers that the MTP dialogs share. counted and named
 * turn an index-to-bits function into a choice list, and fas_choices and split_wdt_time are built
 * on counted. Each MtpForm method creates its widgets and registers the matching field in one
 * call, so field order follows call order. window_step and clear_step register steps that run
 * while OK encodes. The first reads the oscillator list at that moment and writes the calibration
 * window into the workspace file buffer. The second ANDs masks into option bytes.
 */
#include "dialogs/mtp/mtp_form.h"

namespace optdlg::mtp {

std::vector<Choice> counted(int n, const std::function<BitsList(int)>& bits_of) {
    std::vector<Choice> out;
    // Slot strings count from 1 while bits_of receives the 0-based index, so index 0 gets "1".
    for (int i = 0; i < n; ++i) out.push_back({std::to_string(i + 1), bits_of(i)});
    return out;
}

std::vector<Choice> named(const std::vector<std::string>& values, const std::function<BitsList(int)>& bits_of) {
    std::vector<Choice> out;
    for (size_t i = 0; i < values.size(); ++i) out.push_back({values[i], bits_of(static_cast<int>(i))});
    return out;
}

// The internal oscillator list of two MTP dialogs: item index in bits
// 2..0 of `byte`, and two further bits cleared for the slower items.
std::vector<Choice> fas_choices(int byte, Bits slow, Bits slowest) {
    return counted(6, [=](int i) {
        Bits a = slow, b = slowest;
        // For items 1 to 6 (i = 0..5), slow is 1,0,1,0,0,0 and slowest is 1,1,1,1,0,0.
        a.value = (i == 1 || i >= 3) ? 0 : 1;
        b.value = i >= 4 ? 0 : 1;
        return BitsList{bits(byte, 2, 0, i), a, b};
    });
}
const QStringList kWdtTimes{"PWRT=TWDT=4ms",       "PWRT=TWDT=16ms",        "PWRT=TWDT=64ms",
                            "PWRT=TWDT=256ms",     "PWRT=4ms TWDT=512ms",   "PWRT=16ms TWDT=1024ms",
                            "PWRT=64ms TWDT=2048ms", "PWRT=256ms TWDT=4096ms"};
const std::vector<std::string> kClockSlots{"16M", "8M", "4M", "2M", "1M", "500K", "455K", "32K"};

std::vector<Choice> split_wdt_time(int low, int high) {
    // For example, v = 5 (binary 101) writes 1 into bits 3..2 of low and 1 into bit 5 of high.
    return counted(8, [=](int v) { return BitsList{bits(low, 3, 2, v & 3), bit(high, 5, v >> 2)}; });
}

void write_window(const Window& w) {
    auto& image = ws().file_buf;
    // Each word is written high byte first, so {0x1234, …} puts 0x12 at 0x7D0E and 0x34 at 0x7D0F.
    // The three words fill 0x7D0E..0x7D13.
    uint32_t at = 0x7D0E;
    for (uint16_t word : w) {
        image[at++] = static_cast<uint8_t>(word >> 8);
        image[at++] = static_cast<uint8_t>(word & 0xFF);
    }
}

std::vector<QRadioButton*> MtpForm::radioField(QWidget* box, SlotRef s, const std::vector<const char*>& names,
                                               const QStringList& texts, std::vector<Choice> choices,
                                               int show_default, int ok_default) {
    std::vector<QRadioButton*> out;
    std::vector<QAbstractButton*> buttons;
    for (size_t i = 0; i < names.size(); ++i) {
        // QStringList::value gives an empty string when texts is shorter than names, so extra
        // radios get no text.
        out.push_back(radio(box, names[i], texts.value(static_cast<qsizetype>(i))));
        buttons.push_back(out.back());
    }
    add<RadioField>(std::move(s), buttons, std::move(choices), show_default, ok_default);
    return out;
}

QComboBox* MtpForm::listField(QWidget* parent, const char* name, const QStringList& items, const QString& caption,
                              SlotRef s, std::vector<Choice> choices, int show_default, int ok_default) {
    QComboBox* l = list(parent, name, items, caption);
    add<ListField>(std::move(s), l, std::move(choices), show_default, ok_default);
    return l;
}

std::vector<QRadioButton*> MtpForm::watchdog(QWidget* box, int byte, int show_default, int ok_default, int lo) {
    // Codes 00, 01 and 11 go into bits lo+1..lo, and 10 is never written. For example, lo = 4 puts
    // them in bits 5..4.
    return radioField(box, slot(&WorkingState::wdt_message),
                      {"RadbQX65P58wdtOff", "RadbQX65P58wdtOffwhenStop", "RadbQX65P58wdtOn"},
                      {QStringLiteral("始终关闭看门狗"), QStringLiteral("休眠模式下关闭看门狗"),
                       QStringLiteral("始终开启看门狗")},
                      {{"OFF", {bits(byte, lo + 1, lo, 0)}}, {"OF", {bits(byte, lo + 1, lo, 1)}}, {"ON", {bits(byte, lo + 1, lo, 3)}}},
                      show_default, ok_default);
}

void MtpForm::window_step(QComboBox* fas, std::function<Window(int)> window_of) {
    // The list pointer is captured and its index read only when the step runs, so the window
    // follows the selection at OK time.
    add<StepField>(nullptr, [fas, window_of](EncodeContext&) { write_window(window_of(fas->currentIndex())); });
}

void MtpForm::clear_step(std::vector<std::pair<int, uint8_t>> masks) {
    add<StepField>(nullptr, [masks](EncodeContext& c) {
        // Each mask keeps only its set bits. For example, mask 0xF3 clears bits 3..2 of its byte.
        for (auto [byte, mask] : masks) c.option[static_cast<size_t>(byte)] &= mask;
    });
}

} // namespace optdlg::mtp
