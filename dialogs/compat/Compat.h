#pragma once
// Pieces shared by the compatibility and calibration dialogs (and the oscillator-mode
// dialogs built on them): the RC calibration window, the relabelled compatibility
// radios, radio pairs and the integer edits of the bad-point words.
#include "dialogs/frame/Bindings.h"

#include <cstdint>
#include <string>
#include <vector>

class QAbstractButton;

namespace optdlg {

// Writes upper, lower and target (each high byte first) at addr .. addr + 5 of the image.
void put_calibration_window(uint32_t addr, uint16_t upper, uint16_t lower, uint16_t target);
// Writes a 16-bit word, high byte first, into the image.
void put_word_be(uint32_t addr, uint16_t value);
// Relabels the two compatibility radios from the CHIP_MODE settings (mode_flag "YES").
void relabel_compat_radios(QAbstractButton* yl, QAbstractButton* fl);
// The choices of a radio pair on one bit: first radio writes text a and va, second b and vb.
std::vector<Choice> two(const char* a, int va, const char* b, int vb, int byte, int n);
// Run-time integer conversion of an edit's text: decimal, or hexadecimal after "$", "x",
// "X", "0x" or "0X"; leading blanks and a sign allowed; 32-bit signed range.
bool edit_text_to_int(const std::string& text, int32_t& value);
// The run-time library's wording for text that is not an integer.
std::string not_an_integer_text(const std::string& text);

} // namespace optdlg
