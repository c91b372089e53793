#pragma once
// The serial ports of the system, behind a seam that tests and the simulator
// can replace, and the search for the programmer's serial boot-loader port.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tools {

inline constexpr uint16_t kSerialIapVendorId = 0x0775;
inline constexpr uint16_t kSerialIapProductId = 0x2137;

struct SerialPortEntry {
    std::string name;     // the port's name (ttyACM0, COM3)
    std::string location; // what to open
    bool has_ids = false;
    uint16_t vendor_id = 0;
    uint16_t product_id = 0;
    bool simulated = false;
};

using SerialLister = std::function<std::vector<SerialPortEntry>()>;
// Replaces the system's list (an empty function restores it).
void set_serial_lister(SerialLister lister);
std::vector<SerialPortEntry> serial_ports();
// The ports whose USB identity is the programmer's serial boot loader, in list order.
std::vector<SerialPortEntry> find_boot_loader_ports();

} // namespace tools
