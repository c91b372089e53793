#pragma once
// A whole programmer whose boot loader runs: on HID (a device on a simulated
// bus) or on its USB serial port (a pseudo-terminal), switching between the two
// when a restart installs a boot loader of the other type. A firmware that is
// neither brings it back on HID.
#include "sim/bootloader.h"
#include "sim/bootloader_hid.h"
#include "sim/bootloader_serial.h"

#include <QObject>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sim {

// USB identity of the programmer's serial boot-loader port.
inline constexpr uint16_t kSerialIapVendorId = 0x0775;
inline constexpr uint16_t kSerialIapProductId = 0x2137;

struct SimSerialPort {
    std::string name;     // as the system lists it
    std::string path;     // what to open
    uint16_t vendor_id = 0;
    uint16_t product_id = 0;
};

class BootProgrammer {
public:
    enum class Road { Hid, Serial, Gone };

    BootProgrammer(Bus& bus, Road start);
    ~BootProgrammer();

    Road road() const { return road_; }
    BootLoader& loader() { return *loader_; }
    std::shared_ptr<BootLoader> loader_ptr() { return loader_; }
    std::shared_ptr<BootLoaderHidDevice> hid_device() const { return hid_; }
    SerialBootPort* serial_port() const { return serial_.get(); }
    // The serial boot-loader ports the system lists now (none or one).
    std::vector<SimSerialPort> serial_ports() const;

    // Delay before the programmer shows up again after a restart or a replug.
    int reenumerate_ms = 0;

    void unplug();           // pulls the cable
    void plug(Road road);    // plugs it in again on a road

    // Number of times the programmer came back after a restart.
    int restarts_seen = 0;

private:
    void went_away();
    void come_back(Firmware fw);
    void attach_hid();
    void attach_serial();

    Bus& bus_;
    std::shared_ptr<BootLoader> loader_;
    std::shared_ptr<BootLoaderHidDevice> hid_;
    std::unique_ptr<SerialBootPort> serial_;
    std::vector<std::unique_ptr<SerialBootPort>> retired_; // closed only when we go
    std::vector<std::shared_ptr<BootLoaderHidDevice>> retired_hid_;
    bool serial_listed_ = false;
    Road road_ = Road::Gone;
    int generation_ = 0;
    QObject context_;
};

// When QUILLON_HID is "sim": a programmer in its boot loader on the process's
// simulated bus, alone there, on the HID road (on the serial road when
// QUILLON_SIM_IAP is "serial"); it comes back 1.5 s after a restart. Null
// otherwise. Call after install_from_env().
BootProgrammer* boot_programmer_from_env();

} // namespace sim
