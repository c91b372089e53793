#include "options/option_dispatch.h"

#include "chip/chip.h"
#include "core/main_hooks.h"
#include "options/option_codecs.h"

#include <algorithm>
#include <vector>

namespace codec {
namespace {

#define QUILLON_CODEC_ENTRY(m) {Model::m, &calc_cfg_##m, &anal_cfg_##m},
const Routines kRoutines[] = {QUILLON_OPTION_ROUTINES(QUILLON_CODEC_ENTRY)};
#undef QUILLON_CODEC_ENTRY

} // namespace

Model routine_model(Model m) { return chip(m).options.codec_of.value_or(m); }

bool selected_served(Model owner, bool model_bit_zero) {
    for (int i = 0; i < kModelCount; ++i) {
        const Model m = static_cast<Model>(i);
        if (chip_is(m) && routine_model(m) == owner && chip(m).options.model_bit_zero == model_bit_zero) return true;
    }
    return false;
}

const Routines* routines_of(Model m) {
    Model owner = routine_model(m);
    for (const Routines& r : kRoutines)
        if (r.model == owner) return &r;
    return nullptr;
}

namespace {

// All models, ordered by a rank of their rows.
template <typename Rank>
std::vector<Model> models_by(Rank rank) {
    std::vector<Model> models;
    for (int i = 0; i < kModelCount; ++i) models.push_back(static_cast<Model>(i));
    std::sort(models.begin(), models.end(), [&](Model a, Model b) { return rank(chip(a)) < rank(chip(b)); });
    return models;
}

} // namespace

const std::vector<EncoderTest>& encoder_chain() {
    // Neighbouring models of the chain that share routines form one test.
    static const std::vector<EncoderTest> chain = [] {
        std::vector<EncoderTest> tests;
        for (Model m : models_by([](const Chip& c) { return c.options.encoder_rank; })) {
            const Routines* r = routines_of(m);
            if (!tests.empty() && tests.back().routines == r)
                tests.back().models.push_back(m);
            else
                tests.push_back({{m}, r});
        }
        return tests;
    }();
    return chain;
}

const std::vector<Model>& decoder_chain() {
    static const std::vector<Model> chain = models_by([](const Chip& c) { return c.options.decoder_rank; });
    return chain;
}

} // namespace codec

void show_config_byte() {
    WorkingState& w = ws();
    w.config_option.fill(0xFF);
    for (const codec::EncoderTest& t : codec::encoder_chain()) {
        bool hit = false;
        for (Model m : t.models) hit = hit || chip_is(m);
        if (hit && t.routines) t.routines->encode();
    }
    // Bytes that would fall outside the image are not placed.
    for (int32_t base : {w.config_addr_start, w.config_pwaddr_start})
        for (int i = 0; i < 32; ++i) {
            int64_t addr = static_cast<int64_t>(base) + i;
            if (addr >= 0 && addr < static_cast<int64_t>(kImageSize)) w.file_buf[static_cast<size_t>(addr)] = w.config_option[i];
        }
    refresh_hexeditor();
}

void anal_cfg() {
    for (Model m : codec::decoder_chain()) {
        if (!chip_is(m)) continue;
        if (const codec::Routines* r = codec::routines_of(m)) r->decode();
        return;
    }
}

void refresh_hexeditor() {
    if (main_hooks().load_rom_view) main_hooks().load_rom_view(ws().file_buf);
}
