#pragma once
// The option codec routines of every model (calc_cfg_<model> builds config_option
// from the option slots, anal_cfg_<model> sets the slots from the image) and the
// dispatch that chooses them for the selected chip by the rows of the chip table.
#include "core/working_state.h"
#include "options/codec_list.h"

#define QUILLON_DECLARE_CODEC(m) \
    void calc_cfg_##m();         \
    void anal_cfg_##m();
QUILLON_OPTION_ROUTINES(QUILLON_DECLARE_CODEC)
#undef QUILLON_DECLARE_CODEC

namespace codec {

struct Routines {
    Model model;  // the model that names the routines
    void (*encode)();
    void (*decode)();
};

// The routines that serve model m (models that share another model's routines
// get that model's), or null for none.
const Routines* routines_of(Model m);
// The model whose routines serve m (m itself unless it shares).
Model routine_model(Model m);
// True when chip_message names a model served by the routines of owner whose
// row's model_bit_zero is the given value (shared encoders tell their models
// apart by it).
bool selected_served(Model owner, bool model_bit_zero);


} // namespace codec
