// flash, large option and trim sets
// Stand-ins until the codecs of this family are written on the engine:
// encoders leave config_option as prefilled, decoders leave the slots.
#include "options/OptionCodecs.h"

void calc_cfg_QX63F0336() {}
void anal_cfg_QX63F0336() {}
void calc_cfg_QX63F0356() {}
void anal_cfg_QX63F0356() {}
void calc_cfg_QX4526() {}
void anal_cfg_QX4526() {}
void calc_cfg_QX1102() {}
void anal_cfg_QX1102() {}
void calc_cfg_QN1118() {}
void anal_cfg_QN1118() {}
void calc_cfg_J655() {}
void anal_cfg_J655() {}
void calc_cfg_W553() {}
void anal_cfg_W553() {}
void calc_cfg_QX65F7185() {}
void anal_cfg_QX65F7185() {}
void calc_cfg_QX1489() {}
void anal_cfg_QX1489() {}
void calc_cfg_QX65F7135() {}
void anal_cfg_QX65F7135() {}
