// flash, 8051-type with one box per target
// Stand-ins until the codecs of this family are written on the engine:
// encoders leave config_option as prefilled, decoders leave the slots.
#include "options/OptionCodecs.h"

void calc_cfg_QX28F0549() {}
void anal_cfg_QX28F0549() {}
void calc_cfg_QX9559() {}
void anal_cfg_QX9559() {}
void calc_cfg_QX28F0939() {}
void anal_cfg_QX28F0939() {}
void calc_cfg_QN4597() {}
void anal_cfg_QN4597() {}
void calc_cfg_QN28FXKW() {}
void anal_cfg_QN28FXKW() {}
void calc_cfg_QX28F0939B() {}
void anal_cfg_QX28F0939B() {}
