// multi-field, first generation
// Stand-ins until the codecs of this family are written on the engine:
// encoders leave config_option as prefilled, decoders leave the slots.
#include "options/OptionCodecs.h"

void calc_cfg_QX65P58() {}
void anal_cfg_QX65P58() {}
void calc_cfg_QX63P38() {}
void anal_cfg_QX63P38() {}
void calc_cfg_QX63P438() {}
void anal_cfg_QX63P438() {}
void calc_cfg_QX63P738() {}
void anal_cfg_QX63P738() {}
void calc_cfg_QX63P79() {}
void anal_cfg_QX63P79() {}
void calc_cfg_QX68P88() {}
void anal_cfg_QX68P88() {}
void calc_cfg_QX66P087() {}
void anal_cfg_QX66P087() {}
void calc_cfg_QX66P04() {}
void anal_cfg_QX66P04() {}
void calc_cfg_QX66P09() {}
void anal_cfg_QX66P09() {}
void calc_cfg_QX66P19() {}
void anal_cfg_QX66P19() {}
