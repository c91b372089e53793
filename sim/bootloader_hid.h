#pragma once
// The boot loader on the HID road: IAP frames from report byte 1 on, each
// answered by one input report with the reply from report byte 1 on.
//  - BootLoaderHidDevice: a device on the simulated bus that is nothing but the
//    boot loader (the programmer powered up with its red key held).
//  - BootLoaderMode: the same taking over the reports of a simulated Programmer
//    while it runs its boot loader; add_boot_command() lets command 0x08 put the
//    programmer there.
#include "sim/bootloader.h"
#include "sim/sim.h"

#include <functional>
#include <memory>
#include <string>

namespace sim {

// The input report that carries a boot-loader reply.
Report boot_reply_report(const Reply& reply);

class BootLoaderHidDevice : public Device {
public:
    explicit BootLoaderHidDevice(std::shared_ptr<BootLoader> loader, std::string serial = "IAP0001");
    BootLoader& loader() { return *loader_; }
    const std::shared_ptr<BootLoader>& loader_ptr() const { return loader_; }

    // Runs once the reply to an accepted restart has been read.
    std::function<void()> on_restarted;
    // Runs when a fault pulls the device out (it is gone already).
    std::function<void()> on_unplug;

    int read(uint8_t* buf, size_t length, int timeout_ms) override;

protected:
    void on_report(const Report& report) override;

private:
    std::shared_ptr<BootLoader> loader_;
    bool restart_after_read_ = false;
};

class BootLoaderMode : public Mode {
public:
    // With a bus, an accepted restart re-enumerates the programmer from the event
    // loop (after its reply has been read), and a fault can pull it out.
    BootLoaderMode(std::shared_ptr<BootLoader> loader, Bus* bus = nullptr);
    void on_report(Programmer& programmer, const Report& report) override;
    BootLoader& loader() { return *loader_; }

    // After an accepted restart; by default the programmer leaves the boot loader
    // (its application runs again).
    std::function<void(Programmer&)> on_restart;

private:
    std::shared_ptr<BootLoader> loader_;
    Bus* bus_;
};

// Command 0x08 (report 00 68 01 08 09 16): acknowledged with 0xAA in report byte
// 3; the programmer then runs the returned boot loader and re-enumerates.
std::shared_ptr<BootLoader> add_boot_command(Programmer& programmer, Bus* bus = nullptr);

} // namespace sim
