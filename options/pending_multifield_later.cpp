// multi-field, later series
// Stand-ins until the codecs of this family are written on the engine:
// encoders leave config_option as prefilled, decoders leave the slots.
#include "options/OptionCodecs.h"

void calc_cfg_QX63P0285() {}
void anal_cfg_QX63P0285() {}
void calc_cfg_QX63E33() {}
void anal_cfg_QX63E33() {}
void calc_cfg_QX63T4863() {}
void anal_cfg_QX63T4863() {}
void calc_cfg_QX3088() {}
void anal_cfg_QX3088() {}
void calc_cfg_QX63P0568() {}
void anal_cfg_QX63P0568() {}
void calc_cfg_QX63P0383() {}
void anal_cfg_QX63P0383() {}
void calc_cfg_QX63P0288() {}
void anal_cfg_QX63P0288() {}
void calc_cfg_QX63P0268() {}
void anal_cfg_QX63P0268() {}
void calc_cfg_QX63P0298() {}
void anal_cfg_QX63P0298() {}
void calc_cfg_QX63P0668() {}
void anal_cfg_QX63P0668() {}
