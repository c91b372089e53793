// index-coded, compatibility group
// Stand-ins until the codecs of this family are written on the engine:
// encoders leave config_option as prefilled, decoders leave the slots.
#include "options/OptionCodecs.h"

void calc_cfg_QX65P7345() {}
void anal_cfg_QX65P7345() {}
void calc_cfg_QX65P7325B() {}
void anal_cfg_QX65P7325B() {}
void calc_cfg_QX65P7345B() {}
void anal_cfg_QX65P7345B() {}
void calc_cfg_W550() {}
void anal_cfg_W550() {}
void calc_cfg_QX1122B() {}
void anal_cfg_QX1122B() {}
void calc_cfg_QX65P4875() {}
void anal_cfg_QX65P4875() {}
void calc_cfg_QX65P7315() {}
void anal_cfg_QX65P7315() {}
void calc_cfg_QX65P7358() {}
void anal_cfg_QX65P7358() {}
void calc_cfg_QX65P7395() {}
void anal_cfg_QX65P7395() {}
void calc_cfg_QX65P7325() {}
void anal_cfg_QX65P7325() {}
void calc_cfg_QX65P7685() {}
void anal_cfg_QX65P7685() {}
void calc_cfg_QX65P7305() {}
void anal_cfg_QX65P7305() {}
