#pragma once
// Byte conventions of the 8051-type option words: complement pairs, protection
// bytes with their level complemented in the high nibble, repeated groups of four.
#include "dialogs/frame/option_dialog.h"

#include <QStringList>

namespace optdlg::b8051 {

// option[k + 1] := NOT option[k].
void complement(std::array<uint8_t, 64>& option, int k);
// Low nibble kept, high nibble := complement of the low nibble.
void protect(std::array<uint8_t, 64>& option, int k);
// option[k + 1..k + 3] := NOT v, NOT v, v where v = option[k].
void repeat(std::array<uint8_t, 64>& option, int k);

// The same rules as steps for a StepField, run in the field order.
using Step = std::function<void(EncodeContext&)>;
Step complement_of(int k);
Step protect_of(int k);
Step repeat_of(int k);
// Clears the given bits of byte k (fixed bits).
Step clear_of(int k, uint8_t mask);

// Choices "1".."n" (or the given slot texts) writing values into bits hi..lo.
std::vector<Choice> choices(int byte, int hi, int lo, std::vector<int> values, std::vector<std::string> texts = {});

// The three-entry protection list items for block n: "第n分区加密块不加密" ...
QStringList protection_items(int n);
// Caption of the protection list of block n: "用户程序区n000～nFFFH操作权限控制：".
QString block_caption(int n);
// Choices of a protection list at byte k: levels 00, 01, 11 (or 10 for level two).
std::vector<Choice> protection_choices(int k, int level_two = 3);

} // namespace optdlg::b8051
