// index-coded, second group
// Stand-ins until the codecs of this family are written on the engine:
// encoders leave config_option as prefilled, decoders leave the slots.
#include "options/OptionCodecs.h"

void calc_cfg_QX1198() {}
void anal_cfg_QX1198() {}
void calc_cfg_QX1163() {}
void anal_cfg_QX1163() {}
void calc_cfg_QX1127() {}
void anal_cfg_QX1127() {}
void calc_cfg_QX1170() {}
void anal_cfg_QX1170() {}
void calc_cfg_QX1144() {}
void anal_cfg_QX1144() {}
void calc_cfg_QX63P2895() {}
void anal_cfg_QX63P2895() {}
void calc_cfg_QX65P2865() {}
void anal_cfg_QX65P2865() {}
