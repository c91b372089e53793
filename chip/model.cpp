/*
 * Builds the name table from the model list and converts between names and models through the
 * table's indices.
 */
#include "chip/model.h"

const std::array<std::string_view, kModelCount> kModelNames = {
#define QUILLON_MODEL_NAME(name) #name,
    QUILLON_MODELS(QUILLON_MODEL_NAME)
#undef QUILLON_MODEL_NAME
};

// Exact, case-sensitive search in slot order; a name not in the table gives nullopt.
std::optional<Model> model_by_name(std::string_view name) {
    for (int i = 0; i < kModelCount; ++i)
        if (kModelNames[i] == name) return static_cast<Model>(i);
    return std::nullopt;
}

std::string_view model_name(Model m) { return kModelNames[static_cast<size_t>(m)]; }
