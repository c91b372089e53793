#include "options/option_dispatch.h"

#include "core/main_hooks.h"
#include "options/option_codecs.h"

#include <array>
#include <utility>

namespace codec {
namespace {

#define QUILLON_CODEC_ENTRY(m) {Model::m, &calc_cfg_##m, &anal_cfg_##m},
const Routines kRoutines[] = {QUILLON_OPTION_ROUTINES(QUILLON_CODEC_ENTRY)};
#undef QUILLON_CODEC_ENTRY

// Models that use the routines of another model, in both dispatchers.
const std::pair<Model, Model> kSharing[] = {
    {Model::QX4589, Model::QX65P7575},
    {Model::QX63F0698, Model::QX63F0696}, {Model::QX63F0693, Model::QX63F0696},
    {Model::QX63F0503, Model::QX63F0863},
    {Model::QX1121, Model::QX63F0543},
    {Model::QX1141, Model::QX63F0678}, {Model::QX63F7138, Model::QX63F0678},
    {Model::QX1151, Model::QX63F0833}, {Model::QX1185, Model::QX63F0833},
    {Model::QX4538, Model::QX1153},
    {Model::QX63E0298, Model::QX63P0298}, {Model::QX1137, Model::QX63P0298},
    {Model::QX1130, Model::QX63P0298}, {Model::QX4536, Model::QX63P0298},
    {Model::QX1180, Model::QX63P0668},
    {Model::QX1152, Model::QX62P0598}, {Model::QX62P7538, Model::QX62P0598}, {Model::QX3033, Model::QX62P0598},
    {Model::QX1120, Model::QX62P0595},
    {Model::QX63P0628C, Model::QX63P0628},
    {Model::RHL54, Model::QN1118}, {Model::RHL57, Model::QN1118},
};

const std::array<Model, 160> kEncoderChain = {
    Model::VK62P83, Model::VZ62P53, Model::VZ33P79, Model::VZ33P89, Model::VZ33P53, Model::VZ33P54,
    Model::VZ62P53R, Model::QX35P39B, Model::QX35P69, Model::QX35P64, Model::QX85P04,
    Model::QX35P74, Model::QX35T58, Model::QX65P58, Model::QX63P38, Model::QX63P438,
    Model::QX63P738, Model::QX63P79, Model::QX68P88, Model::QX66P887, Model::QXA305,
    Model::QX65P548, Model::QX69P58, Model::QX66P087, Model::QX66P04, Model::QX66P09,
    Model::QX66P19, Model::QX85P587, Model::QX35P33, Model::QX85P88, Model::QX85P58,
    Model::QX35P53B, Model::QX35P59, Model::QX63P2683, Model::QX63P0533, Model::QX65P7575,
    Model::QX4589, Model::QX65P7505, Model::QX65P7545, Model::QX65P7515, Model::QX65P7365,
    Model::QX65P7345, Model::QX65P7325B, Model::QX65P7345B, Model::W550, Model::QX65P4875,
    Model::QX65P7315, Model::QX65P7375, Model::QX63F0696, Model::QX63F0698, Model::QX63F0693,
    Model::QX63F0508, Model::QX63F0863, Model::QX63F0503, Model::QX63F0573, Model::QX63F0543,
    Model::QX1121, Model::QX63F0678, Model::QX63F0678B, Model::QX1141, Model::QX63F7138,
    Model::QX63F0673, Model::QX63F0673B, Model::QX63F0506, Model::QX1159B, Model::QX63F0336,
    Model::QX63F0356, Model::QX4526, Model::QX1176, Model::QX1102, Model::QX63F4823,
    Model::QX63F4828, Model::QX63F0513, Model::QX63F0573B, Model::QX63F0526, Model::QX1121B,
    Model::QX1171, Model::QX63F0578B, Model::QX9553, Model::QX65F7185, Model::QX1489, Model::W553,
    Model::QX65F7135, Model::QX1192, Model::QX28F4889, Model::QX28F0559, Model::QR28F4356,
    Model::QX28F0542, Model::QX28F0549, Model::QX28F4829, Model::QX9559, Model::QX28F0939,
    Model::QN4597, Model::QN28FXKW, Model::QX28F0939B, Model::QX28F4839, Model::QX28F4869,
    Model::QX28F0519, Model::QX63F0833, Model::QX1151, Model::QX1185, Model::QX65P2865,
    Model::QX65P7395, Model::QX65P7325, Model::QX65P7305, Model::QX1163, Model::QX1127,
    Model::QX65P7358, Model::QX63P0285, Model::QX63E33, Model::QX63T4863, Model::QX3088,
    Model::QX63P0568, Model::QX63P0688, Model::QX63P0278, Model::QX63P0638, Model::QX63P0383,
    Model::QX63P0288, Model::QX63P0248, Model::QX63P0528, Model::QX63T0528, Model::QX1153,
    Model::QX4538, Model::QX63P0268, Model::QX63P0298, Model::QX63E0298, Model::QX1137,
    Model::QX1130, Model::QX4536, Model::QX63P0668, Model::QX1180, Model::QX63P2383,
    Model::QX63P2363, Model::QX1198, Model::QX1170, Model::QX63P2895, Model::QX1144,
    Model::QX63P0636, Model::QX62P0598, Model::QX1152, Model::QX62P7538, Model::QX3033,
    Model::QX62P0595, Model::QX1120, Model::QX62P0525, Model::QX1133, Model::QX1184,
    Model::QX63P4898, Model::QX1124, Model::QX63P0228, Model::QX63P0628, Model::QX63P0628C,
    Model::QX1193, Model::QX65P7685, Model::QN1118, Model::RHL54, Model::RHL57, Model::J655,
    Model::QX28F4899, Model::QX1122B,
};

const std::array<Model, 161> kDecoderChain = {
    Model::VK62P83, Model::VZ62P53, Model::VZ33P79, Model::VZ33P89, Model::VZ33P53, Model::VZ33P54,
    Model::VZ62P53R, Model::QX35P39B, Model::QX35P69, Model::QX35P64, Model::QX85P04,
    Model::QX35P74, Model::QX35T58, Model::QX65P58, Model::QX63P38, Model::QX63P438,
    Model::QX63P738, Model::QX63P79, Model::QX68P88, Model::QX66P887, Model::QXA305,
    Model::QX65P548, Model::QX69P58, Model::QX66P087, Model::QX66P04, Model::QX66P09,
    Model::QX66P19, Model::QX85P587, Model::QX35P33, Model::QX35P53B, Model::QX35P59,
    Model::QX85P88, Model::QX85P58, Model::QX63P2683, Model::QX63P0533, Model::QX65P7575,
    Model::QX4589, Model::QX65P7505, Model::QX65P7545, Model::QX65P7515, Model::QX65P7365,
    Model::QX65P7345, Model::QX65P7325B, Model::QX65P7345B, Model::W550, Model::QX65P4875,
    Model::QX65P7315, Model::QX65P7375, Model::QX63F0696, Model::QX63F0698, Model::QX63F0693,
    Model::QX63F0508, Model::QX63F0863, Model::QX63F0503, Model::QX63F0573, Model::QX63F0543,
    Model::QX1121, Model::QX63F0678, Model::QX1141, Model::QX63F7138, Model::QX63F0678B,
    Model::QX63F0673, Model::QX63F0673B, Model::QX63F0506, Model::QX1159B, Model::QX63F0336,
    Model::QX63F0356, Model::QX4526, Model::QN1118, Model::RHL54, Model::RHL57, Model::J655,
    Model::QX1102, Model::QX63F4823, Model::QX63F4828, Model::QX63F0513, Model::QX63F0573B,
    Model::QX63F0526, Model::QX1121B, Model::QX1171, Model::QX63F0578B, Model::QX9553,
    Model::QX1176, Model::QX65F7185, Model::QX1489, Model::W553, Model::QX65F7135, Model::QX65P7685,
    Model::QX1192, Model::QX63F0833, Model::QX1151, Model::QX1185, Model::QX28F4889,
    Model::QX28F0559, Model::QR28F4356, Model::QX28F4899, Model::QX28F0542, Model::QX28F0549,
    Model::QX28F4829, Model::QX9559, Model::QX28F0939, Model::QN4597, Model::QN28FXKW,
    Model::QX28F0939B, Model::QX28F4839, Model::QX28F4869, Model::QX28F0519, Model::QX65P2865,
    Model::QX65P7395, Model::QX65P7325, Model::QX65P7305, Model::QX1163, Model::QX1127,
    Model::QX1153, Model::QX4538, Model::QX65P7358, Model::QX63P0285, Model::QX63E33,
    Model::QX63T4863, Model::QX3088, Model::QX63P0568, Model::QX63P0688, Model::QX63P0278,
    Model::QX63P0638, Model::QX63P0383, Model::QX63P0288, Model::QX63P0248, Model::QX63P0528,
    Model::QX63T0528, Model::QX63P0268, Model::QX63P0298, Model::QX63E0298, Model::QX1137,
    Model::QX1130, Model::QX4536, Model::QX63P0668, Model::QX1180, Model::QX1133, Model::QX1184,
    Model::QX1193, Model::QX1193, Model::QX1198, Model::QX1170, Model::QX63P2895, Model::QX1144,
    Model::QX63P4898, Model::QX1124, Model::QX63P0228, Model::QX63P0628, Model::QX63P0628C,
    Model::QX63P2383, Model::QX63P2363, Model::QX63P0636, Model::QX62P0595, Model::QX1120,
    Model::QX62P0525, Model::QX62P0598, Model::QX1152, Model::QX62P7538, Model::QX3033,
    Model::QX1122B,
};

} // namespace

Model routine_model(Model m) {
    for (const auto& [user, owner] : kSharing)
        if (user == m) return owner;
    return m;
}

const Routines* routines_of(Model m) {
    Model owner = routine_model(m);
    for (const Routines& r : kRoutines)
        if (r.model == owner) return &r;
    return nullptr;
}

const std::vector<EncoderTest>& encoder_chain() {
    // Neighbouring models of the chain that share routines form one test.
    static const std::vector<EncoderTest> chain = [] {
        std::vector<EncoderTest> tests;
        for (Model m : kEncoderChain) {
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
    static const std::vector<Model> chain(kDecoderChain.begin(), kDecoderChain.end());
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
