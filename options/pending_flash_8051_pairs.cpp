// flash, 8051-type with complement pairs
// Stand-ins until the codecs of this family are written on the engine:
// encoders leave config_option as prefilled, decoders leave the slots.
#include "options/OptionCodecs.h"

void calc_cfg_QX28F4889() {}
void anal_cfg_QX28F4889() {}
void calc_cfg_QX28F0559() {}
void anal_cfg_QX28F0559() {}
void calc_cfg_QR28F4356() {}
void anal_cfg_QR28F4356() {}
void calc_cfg_QX28F4899() {}
void anal_cfg_QX28F4899() {}
void calc_cfg_QX28F4839() {}
void anal_cfg_QX28F4839() {}
void calc_cfg_QX28F4869() {}
void anal_cfg_QX28F4869() {}
void calc_cfg_QX28F0519() {}
void anal_cfg_QX28F0519() {}
void calc_cfg_QX28F0542() {}
void anal_cfg_QX28F0542() {}
