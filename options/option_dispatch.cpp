/*
 * Maps each model to the codec routines that serve it and runs the selected chip's encoder or
 * decoder. routine_model follows the row's codec_of link, and routines_of finds that model in the
 * table expanded from the routine list macro. encode_options walks the encoder chain and anal_cfg
 * walks the decoder chain, each testing chip_is. encode_options fills config_option with 0xFF
 * first, so bits that no step writes stay set, and then copies its 32 bytes to both the option
 * area and the option copy.
 */
#include "options/option_dispatch.h"

#include "chip/chip.h"
#include "chip/option_chains.h"
#include "core/main_hooks.h"
#include "options/option_codecs.h"

#include <optional>


namespace codec {
namespace {

#define QUILLON_CODEC_ENTRY(m) {Model::m, &calc_cfg_##m, &anal_cfg_##m},
const Routines kRoutines[] = {QUILLON_OPTION_ROUTINES(QUILLON_CODEC_ENTRY)};
#undef QUILLON_CODEC_ENTRY

} // namespace

// A model without codec_of uses its own routines.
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

} // namespace codec

void show_config_byte() {
    encode_options();
    refresh_hexeditor();
}

void encode_options() {
    WorkingState& w = ws();
    w.config_option.fill(0xFF);
    // Neighbouring models of the chain that share routines form one test: its
    // routines run once when chip_message names any of them.
    std::optional<Model> test;
    bool ran = false;
    for (Model m : chain_order(OptionChain::Encoder)) {
        const Model owner = codec::routine_model(m);
        // A new owner starts a new test. ran stays true for the rest of a run of neighbours with
        // the same owner, so the shared encoder runs at most once per run.
        if (owner != test) {
            test = owner;
            ran = false;
        }
        if (ran || !chip_is(m)) continue;
        if (const codec::Routines* r = codec::routines_of(m)) r->encode();
        // Set even when routines_of found nothing, so the rest of the run is skipped either way.
        ran = true;
    }
    // Bytes that would fall outside the image are not placed.
    for (int32_t base : {w.config_addr_start, w.config_pwaddr_start})
        for (int i = 0; i < 32; ++i) {
            int64_t addr = static_cast<int64_t>(base) + i;
            if (addr >= 0 && addr < static_cast<int64_t>(kImageSize)) w.file_buf[static_cast<size_t>(addr)] = w.config_option[i];
        }
}

void anal_cfg() {
    for (Model m : chain_order(OptionChain::Decoder)) {
        if (!chip_is(m)) continue;
        if (const codec::Routines* r = codec::routines_of(m)) r->decode();
        // Only the first selected model in the decoder chain counts; the return happens even when
        // that model has no routines.
        return;
    }
}

void refresh_hexeditor() {
    if (main_hooks().load_rom_view) main_hooks().load_rom_view(ws().file_buf);
}
