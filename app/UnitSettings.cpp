#include "app/UnitSettings.h"

// Placeholders until the settings file is in.
void write_Update_CM() {}
void read_Update_CM(bool) {}
void read_Update() {}
void read_Update_Mode() {}
