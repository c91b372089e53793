#pragma once
// Firmware images that the project ships in place of the maker's carry a marker.
// They are only ever sent to the programmer simulator.
#include "platform/hid/hid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

inline constexpr const char kStandInMarker[] = "QUILLON STAND-IN FIRMWARE";

bool is_stand_in(const std::vector<uint8_t>& image);
// Simulated HID devices have paths beginning with "sim:".
bool is_simulated(const hid::HidDevice& dev);
// Shows why a stand-in image is not sent to a real programmer.
void refuse_stand_in();

} // namespace tools
