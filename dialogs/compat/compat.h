#pragma once
// Pieces shared by the compatibility and calibration dialogs (and the oscillator-mode
// dialogs built on them): the RC calibration window, the relabelled compatibility
// radios, radio pairs and the integer edits of the bad-point words.
#include "dialogs/frame/option_dialog.h"

#include <cstdint>
#include <string>
#include <vector>

class QAbstractButton;

namespace optdlg {

// Writes a 16-bit word, high byte first, into the image.
void put_word_be(uint32_t addr, uint16_t value);
// The choices of a radio pair on one bit: first radio writes text a and va, second b and vb.
std::vector<Choice> two(const char* a, int va, const char* b, int vb, int byte, int n);
} // namespace optdlg
