/*
 * Helpers shared by the compatibility dialogs. They cover big-endian word writes into the image
 * ws().file_buf, the three-word calibration window, relabelling of the compatibility radios from
 * the chip-mode state, radio-pair choices, and the integer parser for edit text together with its
 * error message.
 */
#include "dialogs/compat/Compat.h"

#include <QAbstractButton>

namespace optdlg {

void put_word_be(uint32_t addr, uint16_t value) {
    auto& img = ws().file_buf;
    // Both byte indexes are masked to 16 bits, so a word at 0xFFFF puts its low byte at 0.
    img[addr & 0xFFFF] = static_cast<uint8_t>(value >> 8);
    img[(addr + 1) & 0xFFFF] = static_cast<uint8_t>(value & 0xFF);
}

void put_calibration_window(uint32_t addr, uint16_t upper, uint16_t lower, uint16_t target) {
    put_word_be(addr, upper);
    put_word_be(addr + 2, lower);
    put_word_be(addr + 4, target);
}

void relabel_compat_radios(QAbstractButton* yl, QAbstractButton* fl) {
    // The labels change only when mode_flag is exactly "YES"; otherwise the radios keep their
    // texts.
    if (ws().mode_flag != "YES") return;
    yl->setText(QString::fromStdString(ws().mode_yl));
    fl->setText(QString::fromStdString(ws().mode_fl));
}

std::vector<Choice> two(const char* a, int va, const char* b, int vb, int byte, int n) {
    return {{a, {bit(byte, n, va)}}, {b, {bit(byte, n, vb)}}};
}

bool edit_text_to_int(const std::string& text, int32_t& value) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    // One sign is allowed after leading blanks, and it sits before any hex prefix, as in "-$10".
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A text with no digits after the prefix is rejected. Examples are "", "-", "$" and "0x".
    if (i >= text.size()) return false;
    uint64_t v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int d = (c >= '0' && c <= '9') ? c - '0' : -1;
        if (base == 16 && d < 0) d = (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) return false;
        v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        // Hexadecimal runs over the whole 32 bits (as "$FFFFFFFF" = -1); decimal stays signed.
        if (base == 16 ? v > 0xFFFFFFFFull : v > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return false;
    }
    // A hex value is reinterpreted as signed 32 bits before the sign is applied. For example,
    // "$FFFFFFFF" gives -1 and "-$1" also gives -1. Decimal "-2147483648" passes the range test at
    // 0x80000000 and negates to INT32_MIN.
    int64_t s = base == 16 ? static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(v))) : static_cast<int64_t>(v);
    value = static_cast<int32_t>(negative ? -s : s);
    return true;
}

std::string not_an_integer_text(const std::string& text) { return "'" + text + "' is not a valid integer value"; }

} // namespace optdlg
