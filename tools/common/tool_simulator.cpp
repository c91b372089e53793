/*
 * Wires the programmer simulator in when the environment asks for it. Once sim has installed
 * itself, the serial port lister is replaced by one that reports the simulated boot-loader ports.
 */
#include "tools/common/tool_simulator.h"

#include "sim/bootloader_programmer.h"
#include "sim/sim.h"
#include "tools/common/serial_ports.h"

namespace tools {

std::string simulated_port_name(const std::string& path) { return "模拟串口(" + path + ")"; }

void install_simulator_from_env() {
    sim::install_from_env();
    sim::BootProgrammer* p = sim::boot_programmer_from_env();
    // Without a simulated programmer, the serial lister is left as it was.
    if (!p) return;
    set_serial_lister([p] {
        std::vector<SerialPortEntry> out;
        for (const auto& s : p->serial_ports())
            out.push_back({simulated_port_name(s.path), s.path, true, s.vendor_id, s.product_id, true});
        return out;
    });
}

} // namespace tools
