#pragma once
// Shared set-up of the fuzz targets: a fresh working state with the model names
// in the slots, a model chosen by one input byte and a memory map to go with it.
#include "chip/chip.h"
#include "core/working_state.h"
#include "tests/support/memory_map.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace fuzzing {

// The first model, in model order, of each kind that key tells apart: one model
// for every road that those kinds open through a reader.
template <class Key>
std::vector<Model> one_of_each(Key key) {
    std::vector<Model> picked;
    std::vector<decltype(key(chip_table()[0]))> seen;
    for (const Chip& c : chip_table()) {
        const auto k = key(c);
        if (std::find(seen.begin(), seen.end(), k) != seen.end()) continue;
        seen.push_back(k);
        picked.push_back(c.model);
    }
    return picked;
}

// The first model, in model order, for which holds(row) is true.
template <class Pred>
Model first_model(Pred holds) {
    for (const Chip& c : chip_table())
        if (holds(c)) return c.model;
    __builtin_trap();
}

// Models whose image readers take different roads: the families, byte models and
// word models with each reserved-word rule, the MTP window and the zero blank.
inline const std::vector<Model>& reader_models() {
    static const std::vector<Model> models = one_of_each([](const Chip& c) {
        return std::tuple(c.memory.family, c.files.word_records, c.files.reserved_words, c.memory.has_mtp_area(),
                          c.files.zero_blank, c.memory.word14);
    });
    return models;
}

// A fresh working state with the model names in the slots, made once per process.
inline void name_models_once() {
    static bool named = [] {
        reset_working_state();
        for (int i = 0; i < kModelCount; ++i) ws().chip_names[i] = std::string(kModelNames[i]);
        return true;
    }();
    (void)named;
}

inline void prepare(uint8_t selector) {
    name_models_once();
    auto& s = ws();
    s.file_buf.fill(0xFF);
    s.file_eeprom_buf.fill(0xFF);
    s.file_bootloadrom_buf.fill(0xFF);
    s.haveErrorCode7011 = false;
    const auto& models = reader_models();
    s.chip_message = s.chip_names[static_cast<size_t>(models[selector % models.size()])];
    testing_support::lay_out_memory_map();
    s.mtprom_addr_start = 0x8000;
    s.mtprom_addr_end = 0x87FF;
}

// The selected model's blank program byte at addr, as a program file's reader
// passes it over outside the program space: 0x00 on the zero-blank models, on the
// 14-bit models 0xFF at an even and 0x3F or 0xFF at an odd address, else 0xFF.
inline bool program_blank(int64_t addr, uint8_t byte) {
    const auto m = current_model();
    if (m && chip(*m).files.zero_blank) return byte == 0x00;
    return byte == 0xFF || (m && chip(*m).memory.word14 && (addr & 1) && byte == 0x3F);
}

// Reads a little-endian 16-bit value from the front of the input, if there is one.
inline int32_t take16(const uint8_t*& data, size_t& size) {
    if (size < 2) return 0;
    int32_t v = data[0] | data[1] << 8;
    data += 2;
    size -= 2;
    return v;
}

} // namespace fuzzing
