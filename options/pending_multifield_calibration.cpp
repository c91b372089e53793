// multi-field, calibration and compatibility models
// Stand-ins until the codecs of this family are written on the engine:
// encoders leave config_option as prefilled, decoders leave the slots.
#include "options/OptionCodecs.h"

void calc_cfg_QX66P887() {}
void anal_cfg_QX66P887() {}
void calc_cfg_QXA305() {}
void anal_cfg_QXA305() {}
void calc_cfg_QX65P548() {}
void anal_cfg_QX65P548() {}
void calc_cfg_QX69P58() {}
void anal_cfg_QX69P58() {}
void calc_cfg_QX63P2683() {}
void anal_cfg_QX63P2683() {}
void calc_cfg_QX63P0533() {}
void anal_cfg_QX63P0533() {}
void calc_cfg_QX65P7575() {}
void anal_cfg_QX65P7575() {}
void calc_cfg_QX65P7505() {}
void anal_cfg_QX65P7505() {}
void calc_cfg_QX65P7515() {}
void anal_cfg_QX65P7515() {}
