#pragma once
// Shared set-up of the fuzz targets: a fresh working state with the model names
// in the slots, a model chosen by one input byte and a memory map to go with it.
#include "core/working_state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzzing {

// Models whose readers take different roads: byte models, word models with the
// reserved-word check, the MTP models and a zero-blank flash model.
inline constexpr std::array<Model, 7> kModels = {Model::QX63P0688, Model::QX3088,    Model::QX63P0568, Model::QX65P7305,
                                                 Model::QX63P2383, Model::QX63P2363, Model::QX28F0542};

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
    s.chip_message = s.chip_names[static_cast<size_t>(kModels[selector % kModels.size()])];
    calc_addr();
    s.mtprom_addr_start = 0x8000;
    s.mtprom_addr_end = 0x87FF;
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
