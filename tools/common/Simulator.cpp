/*
 * Installs the simulator selected by the environment. When the environment also yields a boot
 * programmer, the serial port list is replaced by that programmer's ports, each marked as having
 * IDs and as simulated.
 */
#include "tools/common/Simulator.h"

#include "sim/bootloader_programmer.h"
#include "sim/sim.h"
#include "tools/common/SerialPorts.h"

namespace tools {

void install_simulator_from_env() {
    sim::install_from_env();
    sim::BootProgrammer* p = sim::boot_programmer_from_env();
    if (!p) return;
    set_serial_lister([p] {
        std::vector<SerialPortEntry> out;
        for (const auto& s : p->serial_ports())
            out.push_back({s.name, s.path, true, s.vendor_id, s.product_id, true});
        return out;
    });
}

} // namespace tools
