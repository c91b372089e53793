#pragma once
#include <string>

namespace tools {
// With QUILLON_HID=sim: the programmer simulator in its boot loader behind the
// HID controller and the serial port list. Otherwise nothing changes.
void install_simulator_from_env();

// The name under which the simulated serial boot-loader port is listed: it says
// what the port is and where it lies ("模拟串口(/dev/pts/3)").
std::string simulated_port_name(const std::string& path);
} // namespace tools
