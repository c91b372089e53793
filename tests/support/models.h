#pragma once
// The whole model list for tests that walk every chip model: all kModelCount
// models in model order, so that a model added to the list is walked too.
#include "chip/model.h"

#include <string_view>
#include <vector>

namespace testing_support {

inline std::vector<Model> all_models() {
    std::vector<Model> v;
    for (int i = 0; i < kModelCount; ++i) v.push_back(static_cast<Model>(i));
    return v;
}

// How many model names a written-out list holds, the names separated by spaces
// or commas: the size that a test expects of the group the list names.
inline size_t count_names(std::string_view list) {
    size_t n = 0;
    bool in_name = false;
    for (char c : list) {
        const bool separator = c == ' ' || c == ',';
        if (!separator && !in_name) ++n;
        in_name = !separator;
    }
    return n;
}

} // namespace testing_support
