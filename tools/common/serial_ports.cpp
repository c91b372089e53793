/*
 * Lists serial ports through a replaceable lister function, or through QSerialPortInfo when none
 * is set. It then picks out the ports whose vendor and product IDs are the programmer's serial
 * boot loader's.
 */
#include "tools/common/serial_ports.h"

#include <QSerialPortInfo>

namespace tools {
namespace {
SerialLister& lister() {
    // One function-local static shared by every call, created on first use.
    static SerialLister l;
    return l;
}

std::vector<SerialPortEntry> system_ports() {
    std::vector<SerialPortEntry> out;
    for (const auto& info : QSerialPortInfo::availablePorts()) {
        SerialPortEntry e;
        e.name = info.portName().toStdString();
        e.location = info.systemLocation().toStdString();
        // IDs count only when the port reports both a vendor and a product identifier.
        e.has_ids = info.hasVendorIdentifier() && info.hasProductIdentifier();
        e.vendor_id = info.vendorIdentifier();
        e.product_id = info.productIdentifier();
        out.push_back(std::move(e));
    }
    return out;
}
} // namespace

void set_serial_lister(SerialLister l) { lister() = std::move(l); }

// An empty lister falls back to the system's ports.
std::vector<SerialPortEntry> serial_ports() { return lister() ? lister()() : system_ports(); }

std::vector<SerialPortEntry> find_boot_loader_ports() {
    std::vector<SerialPortEntry> out;
    // Ports without both IDs never match. Matching entries are moved out in list order.
    for (auto& e : serial_ports())
        if (e.has_ids && e.vendor_id == kSerialIapVendorId && e.product_id == kSerialIapProductId)
            out.push_back(std::move(e));
    return out;
}

} // namespace tools
