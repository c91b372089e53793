#include "options/flash_fields.h"

#include "core/special_area.h"
#include "core/working_state.h"

namespace codec::flash {

Step bit(Slot s, std::string_view at, Src src) { return items(s, at, "1=0 *=1", "0=1 1=2", src); }

Step pick(Slot s, std::string_view at, std::string_view enc, std::string_view extra, Src src) {
    std::string dec;
    size_t i = 0;
    while (i < enc.size()) {
        while (i < enc.size() && enc[i] == ' ') ++i;
        size_t j = i;
        while (j < enc.size() && enc[j] != ' ') ++j;
        std::string_view w = enc.substr(i, j - i);
        size_t eq = w.rfind('=');
        if (!w.empty() && eq != std::string_view::npos && w.substr(0, eq) != "*") {
            dec += std::string(w.substr(eq + 1)) + "=" + std::string(w.substr(0, eq)) + " ";
        }
        i = j;
    }
    dec += extra;
    return items(s, at, enc, dec, src);
}

Step count(Slot s, std::string_view at, int n, Src src) {
    std::vector<Part> parts = parse_at(at);
    int width = 0;
    for (const Part& p : parts) width += p.width();
    std::string enc, dec;
    for (int v = 0; v < n; ++v) {
        enc += std::to_string(v + 1) + "=#" + std::to_string(v) + " ";
        dec += "#" + std::to_string(v) + "=" + std::to_string(v + 1) + " ";
    }
    uint32_t ones = (1u << width) - 1u;
    enc += "*=#" + std::to_string(ones);
    dec += "#" + std::to_string(ones) + "=" + std::to_string(n + 1);
    return items(s, at, enc, dec, src);
}

Step byte_value(int k, uint8_t v) { return fixed(std::to_string(k) + ":7-0", "#" + std::to_string(v)); }

Step nibble_write(Slot s, int k) { return items(s, std::to_string(k) + ":7-0", "1=0xF0 2=0xE1 *=0xC3", ""); }

Step nibble_read(Slot s, int k, Src src) {
    return items(s, std::to_string(k) + ":1-0", "", "00=1 01=2 11=3", src);
}

std::vector<Step> nibbles(int first, std::initializer_list<Slot> slots) {
    std::vector<Step> out;
    int k = first;
    for (Slot s : slots) {
        out.push_back(nibble_write(s, k));
        out.push_back(nibble_read(s, k));
        ++k;
    }
    return out;
}

std::vector<Step> joined(std::initializer_list<std::vector<Step>> lists) {
    std::vector<Step> out;
    for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
    return out;
}

uint8_t* target_byte() {
    const int64_t addr = special_area::address(special_area::kTargetByte);
    if (addr < 0 || addr >= static_cast<int64_t>(kImageSize)) return nullptr;
    return &ws().file_buf[static_cast<size_t>(addr)];
}

void target_item_write(const std::string& text) {
    uint8_t* t = target_byte();
    if (!t || text == "3") return;
    *t = static_cast<uint8_t>(*t & (text == "2" ? 0xFE : 0xFD));
}

namespace {

void one_box_write() {
    uint8_t* t = target_byte();
    if (!t) return;
    uint8_t v = static_cast<uint8_t>(*t & 0xF8);
    if (ws().info_message[1] == "1") v |= 0x01;
    if (ws().info_message[2] == "1") v |= 0x02;
    if (ws().info_message[3] == "1") v |= 0x04;
    *t = v;
}

void one_box_read() {
    const uint8_t* t = target_byte();
    if (!t) return;
    for (int b = 0; b < 3; ++b) ws().info_message[static_cast<size_t>(b + 1)] = (*t >> b) & 1 ? "1" : "2";
}

} // namespace

Step one_box_target() { return hook(&one_box_write, &one_box_read); }

} // namespace codec::flash
