#pragma once
// Finds nodes of the chip tree by what they show, so that tests name a chip or a
// category rather than counting the tree.
#include "catalogue/catalogue.h"
#include "chip/model.h"

#include <string_view>

namespace testing_support {

// The node of the chip whose model is named model_id ("QX1141"); -1 for none.
inline int node_of(std::string_view model_id) {
    for (int n = 0; n < catalogue::node_count(); ++n)
        if (!catalogue::is_category(n) && model_name(catalogue::row(n).model) == model_id) return n;
    return -1;
}

inline int node_of(Model m) { return node_of(model_name(m)); }

// The node of the category with this caption (UTF-8); -1 for none.
inline int category_node(std::string_view caption) {
    for (int n = 0; n < catalogue::node_count(); ++n)
        if (catalogue::is_category(n) && catalogue::row(n).caption == caption) return n;
    return -1;
}

} // namespace testing_support
