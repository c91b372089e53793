/*
 * Chip models are listed once, in QUILLON_MODELS, and that list is expanded both into the Model
 * enumeration here and into the name table in model.cpp, so enumerators and names always line up
 * by slot. A model's enumerator value is its slot index, and that index is what model_by_name
 * returns and model_name reads. Count comes right after the last model and gives kModelCount, the
 * size of the table. Adding, removing or reordering an entry in the list therefore changes the
 * slot, and so the enumerator value and table position, of every model after it.
 */
#pragma once
// Chip models and their names.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Chip models in chip-name slot order (the line order of device.name): the one
// list of the models, giving the enumeration and the model names.
#define QUILLON_MODELS(X) \
    X(VK62P83)       \
    X(VZ62P53)       \
    X(VZ33P79)       \
    X(VZ33P89)       \
    X(VZ33P53)       \
    X(VZ33P54)       \
    X(VZ62P53R)      \
    X(QX35P39B)      \
    X(QX85P88)       \
    X(QX85P58)       \
    X(QX35P69)       \
    X(QX35P53B)      \
    X(QX35P64)       \
    X(QX35P33)       \
    X(QX35P59)       \
    X(QX85P04)       \
    X(QX35P74)       \
    X(QX35T58)       \
    X(QX65P58)       \
    X(QX85P587)      \
    X(QX63P38)       \
    X(QX66P087)      \
    X(QX66P19)       \
    X(QX63P79)       \
    X(QX68P88)       \
    X(QX63P438)      \
    X(QX66P04)       \
    X(QX65P548)      \
    X(QX69P58)       \
    X(QX66P887)      \
    X(QX63P738)      \
    X(QX66P09)       \
    X(QX63P0383)     \
    X(QX63P2683)     \
    X(QX63P0533)     \
    X(QX65P7575)     \
    X(QX63P0285)     \
    X(QX63E33)       \
    X(QX63T4863)     \
    X(QX3088)        \
    X(QX63P0688)     \
    X(QX63P0288)     \
    X(QX63P2383)     \
    X(QX65P7505)     \
    X(QX63P0636)     \
    X(QX63P0568)     \
    X(QX65P7545)     \
    X(QX65P7515)     \
    X(QX63P0638)     \
    X(QX62P0598)     \
    X(QXA305)        \
    X(QX63P0268)     \
    X(QX1152)        \
    X(QX62P7538)     \
    X(QX3033)        \
    X(QX4589)        \
    X(QX65P7365)     \
    X(QX63P2363)     \
    X(QX63P0298)     \
    X(QX63P0668)     \
    X(QX65P7395)     \
    X(QX62P0595)     \
    X(QX65P7358)     \
    X(QX63E0298)     \
    X(QX1137)        \
    X(QX1130)        \
    X(QX4536)        \
    X(QX1133)        \
    X(QX65P7325)     \
    X(QX1153)        \
    X(QX65P2865)     \
    X(QX1184)        \
    X(QX63F0696)     \
    X(QX63F0833)     \
    X(QX4538)        \
    X(QX1180)        \
    X(QX28F4889)     \
    X(QX63F0698)     \
    X(QX63F0693)     \
    X(QX1151)        \
    X(QX1185)        \
    X(QX28F0559)     \
    X(QX63P4898)     \
    X(QX63F0573)     \
    X(QX65P7375)     \
    X(QX62P0525)     \
    X(QX1163)        \
    X(QX63F0508)     \
    X(QX1198)        \
    X(QX63P0628)     \
    X(QX65P7305)     \
    X(QX1193)        \
    X(QX65P7345)     \
    X(QX1192)        \
    X(QX65F7185)     \
    X(QX65F7135)     \
    X(QX28F4839)     \
    X(QX63F0678)     \
    X(QX63F0863)     \
    X(QX1176)        \
    X(QX63P0228)     \
    X(QX63P0278)     \
    X(QX65P7315)     \
    X(QX1170)        \
    X(QX1102)        \
    X(QX1127)        \
    X(QX28F0542)     \
    X(QX63F0506)     \
    X(QX28F0939)     \
    X(QX63F0673)     \
    X(QX65P4875)     \
    X(QX63P2895)     \
    X(QX63F0336)     \
    X(QX28F4869)     \
    X(QX63F4823)     \
    X(QX63F0503)     \
    X(QX28F0549)     \
    X(QX28F0519)     \
    X(QX63F0543)     \
    X(QX63P0248)     \
    X(QX65P7685)     \
    X(QN1118)        \
    X(QX28F4899)     \
    X(QX63F0673B)    \
    X(QX1144)        \
    X(QX63F7138)     \
    X(QX28F0939B)    \
    X(QX63P0528)     \
    X(QN28FXKW)      \
    X(QN4597)        \
    X(QX1120)        \
    X(QX1124)        \
    X(QX1121)        \
    X(QX1141)        \
    X(QR28F4356)     \
    X(W553)          \
    X(J655)          \
    X(QX63F0678B)    \
    X(QX4526)        \
    X(QX1489)        \
    X(QX9553)        \
    X(QX63F0513)     \
    X(QX9559)        \
    X(QX1159B)       \
    X(QX63F0573B)    \
    X(QX1121B)       \
    X(QX65P7325B)    \
    X(QX65P7345B)    \
    X(QX28F4829)     \
    X(QX63T0528)     \
    X(QX63F0356)     \
    X(QX63F0526)     \
    X(QX63P0628C)    \
    X(RHL54)         \
    X(QX1122B)       \
    X(QX63F4828)     \
    X(QX1171)        \
    X(RHL57)         \
    X(W550)          \
    X(QX63F0578B)

// Enumerators take the values 0, 1, 2, and so on in list order, so VK62P83 is 0 and VZ62P53 is 1.
// Because the underlying type is uint8_t, the list can hold at most 255 models for Count to still
// fit.
enum class Model : uint8_t {
// Each list entry becomes one enumerator, spelled exactly as it appears in the list. The macro is
// then undefined so that the name can be reused by other expansions.
#define QUILLON_MODEL_ENUMERATOR(name) name,
    QUILLON_MODELS(QUILLON_MODEL_ENUMERATOR)
#undef QUILLON_MODEL_ENUMERATOR
    Count
};

// Number of models, which is also the size of kModelNames. Every real Model value is below it, and
// Count itself is not a model.
constexpr int kModelCount = static_cast<int>(Model::Count);

// The model names in slot order, as used for model ids and default display names.
extern const std::array<std::string_view, kModelCount> kModelNames;

// Memory-map families, named after the address of their parameter page.
enum class Family : uint8_t { F7D00, F8D00, FF000 };

// Returns the model whose slot in kModelNames holds exactly this name, or nullopt when no slot
// matches.
std::optional<Model> model_by_name(std::string_view model_name);  // by model id name
// Precondition: m must be a real model, below Model::Count, because its value indexes kModelNames
// directly without a check.
std::string_view model_name(Model m);
