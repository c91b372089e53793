#pragma once
// Stand-ins for routines of other units that are not in this branch yet.
namespace pending {
void read_Update_CM(bool with_chip);
}  // namespace pending
