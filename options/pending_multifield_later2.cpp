// multi-field, later series, second group
// Stand-ins until the codecs of this family are written on the engine:
// encoders leave config_option as prefilled, decoders leave the slots.
#include "options/OptionCodecs.h"

void calc_cfg_QX65P7365() {}
void anal_cfg_QX65P7365() {}
void calc_cfg_QX65P7375() {}
void anal_cfg_QX65P7375() {}
void calc_cfg_QX1153() {}
void anal_cfg_QX1153() {}
void calc_cfg_QX63P2383() {}
void anal_cfg_QX63P2383() {}
void calc_cfg_QX63P2363() {}
void anal_cfg_QX63P2363() {}
void calc_cfg_QX63P0636() {}
void anal_cfg_QX63P0636() {}
void calc_cfg_QX65P7545() {}
void anal_cfg_QX65P7545() {}
void calc_cfg_QX62P0598() {}
void anal_cfg_QX62P0598() {}
