// index-coded, further layouts
// Stand-ins until the codecs of this family are written on the engine:
// encoders leave config_option as prefilled, decoders leave the slots.
#include "options/OptionCodecs.h"

void calc_cfg_QX63P0248() {}
void anal_cfg_QX63P0248() {}
void calc_cfg_QX63P0528() {}
void anal_cfg_QX63P0528() {}
void calc_cfg_QX1133() {}
void anal_cfg_QX1133() {}
void calc_cfg_QX1184() {}
void anal_cfg_QX1184() {}
void calc_cfg_QX1193() {}
void anal_cfg_QX1193() {}
void calc_cfg_QX63P4898() {}
void anal_cfg_QX63P4898() {}
void calc_cfg_QX1124() {}
void anal_cfg_QX1124() {}
void calc_cfg_QX63P0228() {}
void anal_cfg_QX63P0228() {}
void calc_cfg_QX63P0628() {}
void anal_cfg_QX63P0628() {}
void calc_cfg_QX62P0595() {}
void anal_cfg_QX62P0595() {}
void calc_cfg_QX62P0525() {}
void anal_cfg_QX62P0525() {}
