// flash, target in the lock slots
// Stand-ins until the codecs of this family are written on the engine:
// encoders leave config_option as prefilled, decoders leave the slots.
#include "options/OptionCodecs.h"

void calc_cfg_QX63F0696() {}
void anal_cfg_QX63F0696() {}
void calc_cfg_QX63F0508() {}
void anal_cfg_QX63F0508() {}
void calc_cfg_QX63F0863() {}
void anal_cfg_QX63F0863() {}
void calc_cfg_QX63F0833() {}
void anal_cfg_QX63F0833() {}
