#pragma once
// Field layouts that several option layouts share, each at a given place; the
// codes are those of the layout descriptions, written out value by value.
#include "golden_support.h"

#include <deque>

namespace golden {

inline std::string at(const std::string& where, const std::string& code) { return where + "=" + code; }

// Watchdog, two bits: "OFF" 00, "OF" 01, other 11 (decoded "ON").
inline Field layout_w(Slot s, const std::string& w) {
    return Field{s, {{"OF", at(w, "01")}, {"OFF", at(w, "00")}, {"ON", at(w, "11")}, {"", at(w, "11"), "ON"}}};
}

// Clock, three bits: "16M" 000 ... "455K" 110, other 111 (decoded as other_back).
inline Field layout_x(Slot s, const std::string& w, const char* other_back = "32K") {
    return Field{s,
                 {{"2M", at(w, "011")},
                  {"16M", at(w, "000")},
                  {"8M", at(w, "001")},
                  {"4M", at(w, "010")},
                  {"1M", at(w, "100")},
                  {"500K", at(w, "101")},
                  {"455K", at(w, "110")},
                  {"", at(w, "111"), other_back}}};
}

// Two bits in one byte and one bit in another: "8" 11.1 ... "2" 01.0, other 00.0 ("1").
inline Field layout_d(Slot s, const std::string& two, const std::string& one) {
    auto c = [&](const char* hi, const char* lo) { return at(two, hi) + " " + at(one, lo); };
    return Field{s,
                 {{"6", c("01", "1")},
                  {"8", c("11", "1")},
                  {"7", c("10", "1")},
                  {"5", c("00", "1")},
                  {"4", c("11", "0")},
                  {"3", c("10", "0")},
                  {"2", c("01", "0")},
                  {"1", c("00", "0")},
                  {"", c("00", "0"), "1"}}};
}

// Reset level, three bits ascending: "1.5V" 000 ... "3.0V" 110, other 111 ("3.6V").
inline Field layout_r(Slot s, const std::string& w) {
    return Field{s,
                 {{"2.2V", at(w, "011")},
                  {"1.5V", at(w, "000")},
                  {"1.8V", at(w, "001")},
                  {"2.0V", at(w, "010")},
                  {"2.4V", at(w, "100")},
                  {"2.6V", at(w, "101")},
                  {"3.0V", at(w, "110")},
                  {"3.6V", at(w, "111")},
                  {"", at(w, "111"), "3.6V"}}};
}

// Reset level, three bits descending: "1.5V" 111 ... "3.0V" 001, other 000 ("3.6V").
inline Field layout_rr(Slot s, const std::string& w) {
    return Field{s,
                 {{"2.2V", at(w, "100")},
                  {"1.5V", at(w, "111")},
                  {"1.8V", at(w, "110")},
                  {"2.0V", at(w, "101")},
                  {"2.4V", at(w, "011")},
                  {"2.6V", at(w, "010")},
                  {"3.0V", at(w, "001")},
                  {"3.6V", at(w, "000")},
                  {"", at(w, "000"), "3.6V"}}};
}

// Trim, bits 7-3 of one byte: "n" gives n - 1, other 11111 (the whole byte decodes
// to "32" when bits 2-0 are 111).
inline Field layout_t(Slot s, int byte) {
    std::string w = std::to_string(byte) + ":7-3";
    return Field{s,
                 {{"12", at(w, "01011")},
                  {"1", at(w, "00000")},
                  {"2", at(w, "00001")},
                  {"17", at(w, "10000")},
                  {"31", at(w, "11110")},
                  {"32", at(w, "11111")},
                  {"", at(w, "11111"), "32"}}};
}

inline Field kept(Field f) {
    for (auto& v : f.vals) v.back = "keep";
    return f;
}
// The decoder has no step for the field: the slot keeps its text.
inline Field not_decoded(Field f) {
    for (auto& v : f.vals) v.back = "keep";
    return f;
}
// The decoded text is not checked.
inline Field unchecked(Field f) {
    for (auto& v : f.vals) v.back = "-";
    return f;
}

inline std::vector<Field> operator+(std::vector<Field> a, const std::vector<Field>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace golden

namespace golden {

// Reset level over bits 6, 4, 3, 2 of one byte (bit 6 highest): "2.7v" 0000 ...
// "1.3v" 1110, other 1111 ("1.2v").
inline Field layout_v(Slot s, int byte) {
    static const char* const kTexts[] = {"2.7v", "2.6v", "2.5v", "2.4v", "2.3v", "2.2v", "2.1v", "2.0v",
                                         "1.9v", "1.8v", "1.7v", "1.6v", "1.5v", "1.4v", "1.3v", "1.2v"};
    std::string b = std::to_string(byte) + ":";
    auto code = [&](int v) {
        return b + "6=" + char('0' + ((v >> 3) & 1)) + " " + b + "4-2=" + char('0' + ((v >> 2) & 1)) +
               char('0' + ((v >> 1) & 1)) + char('0' + (v & 1));
    };
    Field f{s, {{"2.2v", code(5)}}};
    for (int v = 0; v < 16; ++v) f.vals.push_back({kTexts[v], code(v)});
    f.vals.push_back({"", code(15), "1.2v"});
    return f;
}

// Bits 7-2 of one byte: "1" 111100, "2" 111001, "3" 111010, other 110111; read back
// from bits 3-2 alone.
inline Field layout_q(Slot s, int byte) {
    std::string w = std::to_string(byte) + ":7-2";
    return Field{s,
                 {{"2", at(w, "111001")},
                  {"1", at(w, "111100")},
                  {"3", at(w, "111010")},
                  {"4", at(w, "110111")},
                  {"", at(w, "110111"), "4"}}};
}

// Bit 1 of byte b, bits 5 and 2-0 of byte b + 1.
inline Field layout_f(Slot s, int b) {
    std::string x = std::to_string(b) + ":1=", y = std::to_string(b + 1);
    auto c = [&](char one, char five, const char* low) { return x + one + " " + y + ":5=" + five + " " + y + ":2-0=" + low; };
    return Field{s,
                 {{"3", c('1', '1', "010")},
                  {"1", c('1', '1', "000")},
                  {"2", c('0', '1', "001")},
                  {"4", c('0', '1', "011")},
                  {"5", c('0', '0', "100")},
                  {"6", c('0', '0', "101")},
                  {"", c('0', '0', "101"), "6"}}};
}

// "1"..."n" give n - 1 in the bits; other texts give other_code, read back as other_back.
inline Field counted(Slot s, const std::string& w, int n, int width, int first, const char* other_code,
                     const char* other_back) {
    auto bin = [&](int v) {
        std::string t;
        for (int b = width - 1; b >= 0; --b) t += char('0' + ((v >> b) & 1));
        return t;
    };
    Field f{s, {{std::to_string(first), at(w, bin(first - 1))}}};
    for (int i = 1; i <= n; ++i) f.vals.push_back({std::to_string(i), at(w, bin(i - 1))});
    f.vals.push_back({"", at(w, other_code), other_back});
    return f;
}

} // namespace golden

namespace golden {

// One text per code of a field of width bits, codes 0, 1, 2, ... in order; other
// texts give the last code. The first value listed is texts[first].
inline Field coded(Slot s, const std::string& w, int width, std::vector<const char*> texts, size_t first,
                   const char* other_back) {
    auto bin = [&](size_t v) {
        std::string t;
        for (int b = width - 1; b >= 0; --b) t += char('0' + ((v >> b) & 1));
        return t;
    };
    Field f{s, {{texts[first], at(w, bin(first))}}};
    for (size_t i = 0; i < texts.size(); ++i) f.vals.push_back({texts[i], at(w, bin(i))});
    f.vals.push_back({"", at(w, bin((size_t(1) << width) - 1)), other_back});
    return f;
}

// 1.2V to 3.8V over four bits, 0000 to 1111 (other texts: 1111, "3.8V").
inline Field volts16(Slot s, const std::string& w) {
    return coded(s, w, 4,
                 {"1.2V", "1.4V", "1.5V", "1.6V", "1.8V", "2.0V", "2.2V", "2.4V", "2.5V", "2.6V", "2.7V", "2.8V",
                  "3.0V", "3.2V", "3.6V", "3.8V"},
                 9, "3.8V");
}

} // namespace golden

namespace golden {

struct Item {
    const char* text;
    const char* code;
    const char* back = "";
};

// Item field: each listed text gives its code; every other text (the empty one
// too) gives other_code, decoded as other_back.
inline Field items(Slot s, const std::string& w, std::vector<Item> list, const char* other_code, const char* other_back) {
    Field f{s, {}};
    for (const Item& i : list) f.vals.push_back({i.text, at(w, i.code), i.back});
    f.vals.push_back({"", at(w, other_code), other_back});
    // compared whole: a trailing blank makes another text
    f.vals.push_back({std::string(list[0].text) + " ", at(w, other_code), other_back});
    return f;
}

// For fields decided by the first character of the slot alone.
inline Field first_char(Field f) {
    std::vector<Val> keep;
    for (const Val& v : f.vals)
        if (v.text.empty() || v.text.back() != ' ') keep.push_back(v);
    f.vals = keep;
    return f;
}

// Items "1".."n" with codes first_code, first_code + 1, ... in width bits.
inline std::vector<Item> in_order(int n, int width, int first_code = 0) {
    static std::deque<std::string> store;  // texts and codes live for the run
    std::vector<Item> out;
    for (int i = 1; i <= n; ++i) {
        store.push_back(std::to_string(i));
        const char* t = store.back().c_str();
        std::string c;
        for (int b = width - 1; b >= 0; --b) c += char('0' + (((first_code + i - 1) >> b) & 1));
        store.push_back(c);
        out.push_back({t, store.back().c_str()});
    }
    return out;
}

// One bit: "1" 0, every other text 1 ("2").
inline Field bit1(Slot s, const std::string& w) { return sw(s, w, "1", '0', "2"); }
// One bit: "1" 0, "2" 1, every other text 0 ("1").
inline Field bit12(Slot s, const std::string& w) {
    return Field{s, {{"2", at(w, "1")}, {"1", at(w, "0")}, {"", at(w, "0"), "1"}}};
}

} // namespace golden

namespace golden {

// Programming target by item in the program-target byte: "3" keeps it, "2" clears
// bit 0, every other text bit 1 (from a byte of all ones).
inline Field target_item(Slot s) {
    return Field{s, {{"2", "T:1-0=10"}, {"1", "T:1-0=01"}, {"3", "T:1-0=11"}, {"", "T:1-0=01", "1"}}};
}
inline Field target_item_not_decoded(Slot s) { return not_decoded(target_item(s)); }

} // namespace golden
