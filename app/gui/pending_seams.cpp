/*
 * Puts QX63P0688's slot name and package "20" into the working state.
 */
#include "app/gui/pending_seams.h"
#include "app/UnitFunction.h"
namespace pending {
void read_Update_CM(bool) { ws().chip_message = ws().chip_names[size_t(Model::QX63P0688)]; ws().pin_message = "20"; }
}  // namespace pending
