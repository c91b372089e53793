/*
 * Builds encode/decode steps from short descriptions. bit and count generate matching table pairs,
 * pick derives the decode table by turning its encode entries round, and nibble_write and
 * nibble_read give a whole-byte write paired with a two-bit read. nibbles and joined assemble
 * these into one step list. The target hooks move values between the download-target byte and
 * either a list text or info boxes 1 to 3, through the programming_target helpers.
 */
#include "options/flash_fields.h"

#include "options/programming_target.h"

#include "core/working_state.h"

namespace codec::flash {

Step bit(Slot s, std::string_view at, Src src) { return items(s, at, "1=0 *=1", "0=1 1=2", src); }

// Splits enc on spaces and swaps each text=bits word. It skips `*` and words without `=`, and
// rfind splits at the last `=`. For example, "A=01 B=10 *=11" with extra "11=C" decodes as "01=A
// 10=B 11=C".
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

// Example: n = 3 over a two-bit field gives enc "1=#0 2=#1 3=#2 *=#3" and dec "#0=1 #1=2 #2=3
// #3=4". The all-ones value always decodes as n + 1.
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

// Writes all of byte k. Only bits 1-0 are read back: 0xF0 gives 00, read as 1; 0xE1 gives 01, read
// as 2; 0xC3 gives 11, read as 3.
Step nibble_write(Slot s, int k) { return items(s, std::to_string(k) + ":7-0", "1=0xF0 2=0xE1 *=0xC3", ""); }

Step nibble_read(Slot s, int k, Src src) {
    return items(s, std::to_string(k) + ":1-0", "", "00=1 01=2 11=3", src);
}

// k advances once per slot, so the i-th slot goes to byte first + i, as a write step followed by
// its read step.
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

void target_item_write(const std::string& text) {
    // Does nothing when no target byte is available; otherwise the byte is rebuilt from the text,
    // with its old value passed in.
    if (uint8_t* t = image_target_byte()) *t = target_byte_of_list_text(text, *t);
}

namespace {

void one_box_write() {
    const auto& info = ws().info_message;
    // Info boxes 1, 2 and 3 map to flash, eeprom and bootloader in this order, and one_box_read
    // below uses the same order.
    if (uint8_t* t = image_target_byte()) *t = target_byte_of(targets_of_boxes(info[1], info[2], info[3]), true, *t);
}

void one_box_read() {
    const uint8_t* t = image_target_byte();
    if (!t) return;
    const DownloadTargets d = targets_of_byte(*t, true);
    auto& info = ws().info_message;
    info[1] = box_text(d.flash);
    info[2] = box_text(d.eeprom);
    info[3] = box_text(d.bootloader);
}

} // namespace

Step one_box_target() { return hook(&one_box_write, &one_box_read); }

} // namespace codec::flash
