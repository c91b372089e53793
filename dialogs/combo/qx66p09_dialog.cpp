/*
 * Defines the QX66P09 dialog as the Qx66p04Dialog with a watchdog list whose longer settings pair
 * shorter power-up times (4 ms to 256 ms) with the same TWDT values.
 */
#include "dialogs/combo/qx66p09_dialog.h"

TfrmCfgQX66P09* frmCfgQX66P09 = nullptr;

TfrmCfgQX66P09::TfrmCfgQX66P09()
    : Qx66p04Dialog("TfrmCfgQX66P09", Model::QX66P09,
                    {"PWRT=TWDT=16ms", "PWRT=TWDT=64ms", "PWRT=TWDT=256ms", "PWRT=TWDT=1024ms",
                     "PWRT=4ms TWDT=2048ms", "PWRT=16ms TWDT=4096ms", "PWRT=64ms TWDT=8192ms",
                     "PWRT=256ms TWDT=16384ms"}) {}
