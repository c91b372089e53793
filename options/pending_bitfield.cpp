// bit-field setters
// Stand-ins until the codecs of this family are written on the engine:
// encoders leave config_option as prefilled, decoders leave the slots.
#include "options/OptionCodecs.h"

void calc_cfg_QX28F4829() {}
void anal_cfg_QX28F4829() {}
void calc_cfg_QX63F0526() {}
void anal_cfg_QX63F0526() {}
void calc_cfg_QX63T0528() {}
void anal_cfg_QX63T0528() {}
