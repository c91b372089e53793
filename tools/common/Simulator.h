#pragma once
namespace tools {
// With QUILLON_HID=sim: the programmer simulator in its boot loader behind the
// HID controller and the serial port list. Otherwise nothing changes.
void install_simulator_from_env();
} // namespace tools
