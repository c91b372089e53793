// flash, target in freq_message
// Stand-ins until the codecs of this family are written on the engine:
// encoders leave config_option as prefilled, decoders leave the slots.
#include "options/OptionCodecs.h"

void calc_cfg_QX63F0573() {}
void anal_cfg_QX63F0573() {}
void calc_cfg_QX63F0543() {}
void anal_cfg_QX63F0543() {}
void calc_cfg_QX63F0678() {}
void anal_cfg_QX63F0678() {}
void calc_cfg_QX63F0678B() {}
void anal_cfg_QX63F0678B() {}
void calc_cfg_QX63F0673() {}
void anal_cfg_QX63F0673() {}
void calc_cfg_QX63F0673B() {}
void anal_cfg_QX63F0673B() {}
void calc_cfg_QX63F0506() {}
void anal_cfg_QX63F0506() {}
void calc_cfg_QX1159B() {}
void anal_cfg_QX1159B() {}
void calc_cfg_QX63F0513() {}
void anal_cfg_QX63F0513() {}
void calc_cfg_QX63F0573B() {}
void anal_cfg_QX63F0573B() {}
void calc_cfg_QX1121B() {}
void anal_cfg_QX1121B() {}
void calc_cfg_QX1171() {}
void anal_cfg_QX1171() {}
void calc_cfg_QX63F0578B() {}
void anal_cfg_QX63F0578B() {}
void calc_cfg_QX1176() {}
void anal_cfg_QX1176() {}
void calc_cfg_QX63F4823() {}
void anal_cfg_QX63F4823() {}
void calc_cfg_QX63F4828() {}
void anal_cfg_QX63F4828() {}
void calc_cfg_QX9553() {}
void anal_cfg_QX9553() {}
void calc_cfg_QX1192() {}
void anal_cfg_QX1192() {}
