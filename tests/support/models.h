#pragma once
// The whole model list for tests that walk every chip model: all kModelCount
// models in model order, so that a model added to the list is walked too.
#include "chip/model.h"

#include <stdexcept>
#include <string>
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

// The models a written-out list names, in its order, the names separated by
// spaces or commas; an unknown name is an error.
inline std::vector<Model> models(std::string_view list) {
    std::vector<Model> out;
    size_t at = 0;
    while (at < list.size()) {
        if (list[at] == ' ' || list[at] == ',') {
            ++at;
            continue;
        }
        size_t end = list.find_first_of(" ,", at);
        if (end == std::string_view::npos) end = list.size();
        const std::string_view name = list.substr(at, end - at);
        const auto m = model_by_name(name);
        if (!m) throw std::invalid_argument("unknown model " + std::string(name));
        out.push_back(*m);
        at = end;
    }
    return out;
}

inline bool named(std::string_view list, Model m) {
    for (Model x : models(list))
        if (x == m) return true;
    return false;
}

} // namespace testing_support
