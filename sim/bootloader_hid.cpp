/*
 * Connects the simulated boot loader to HID reports. Byte 0 of each output report is skipped and
 * the rest goes to BootLoader::handle(), and any reply is returned as an input report with byte 0
 * zero. BootLoaderHidDevice is a bus device that is nothing but the boot loader. BootLoaderMode
 * takes over a Programmer's reports after add_boot_command's handler switches it there. An unplug
 * fault removes the device through the bus without a reply. An accepted restart is held back until
 * its reply is queued: the device waits for the reply to be read, and the mode re-enumerates from
 * the bus's later() task.
 */
#include "sim/bootloader_hid.h"

#include <algorithm>

namespace sim {
namespace {
// From the event loop, after the reply in hand has been read. A removal in the
// meantime wins: a device that was pulled out (and perhaps plugged in again,
// under a new path) stays as the later event left it.
void replug_soon(Bus* bus, const std::shared_ptr<Device>& dev) {
    // Only a weak pointer and the current path are captured, so the queued task neither keeps the
    // device alive nor replugs one that was pulled out and came back under another path.
    if (!bus) return;
    std::weak_ptr<Device> weak = dev;
    bus->later([bus, weak, path = dev->path()] {
        auto d = weak.lock();
        if (d && d->plugged() && d->path() == path) bus->replug(d);
    });
}
} // namespace

Report boot_reply_report(const Reply& reply) {
    Report r{};
    std::copy(reply.begin(), reply.end(), r.begin() + 1);
    return r;
}

BootLoaderHidDevice::BootLoaderHidDevice(std::shared_ptr<BootLoader> loader, std::string serial)
    : Device(hid::kProgrammerVendorId, hid::kProgrammerProductId, "Halden IAP", std::move(serial)),
      loader_(std::move(loader)) {}

void BootLoaderHidDevice::on_report(const Report& report) {
    // Byte 0 is the report identifier. The boot loader accepts the padding after the frame.
    auto reply = loader_->handle(report.data() + 1, report.size() - 1);
    if (loader_->unplug_requested()) {
        // The removal is queued rather than done at once, because the caller is inside this
        // device's report handling.
        if (bus()) bus()->unplug_later(std::static_pointer_cast<Device>(shared_from_this()));
        if (on_unplug) on_unplug();
        return;
    }
    if (reply) input.push_back(boot_reply_report(*reply));
    if (loader_->take_restart()) restart_after_read_ = true;
}

int BootLoaderHidDevice::read(uint8_t* buf, size_t length, int timeout_ms) {
    const int n = Device::read(buf, length, timeout_ms);
    // Requiring n > 0 means the restart happens only after a read that actually delivered bytes,
    // so a timed-out read leaves it pending.
    if (restart_after_read_ && n > 0) {
        restart_after_read_ = false;
        if (on_restarted) on_restarted();
    }
    return n;
}

BootLoaderMode::BootLoaderMode(std::shared_ptr<BootLoader> loader, Bus* bus)
    : loader_(std::move(loader)), bus_(bus) {
    on_restart = [](Programmer& p) { p.set_mode(nullptr); };
}

void BootLoaderMode::on_report(Programmer& p, const Report& report) {
    auto reply = loader_->handle(report.data() + 1, report.size() - 1);
    // Taken before on_restart, which may drop this mode, so the programmer stays reachable for the
    // replug.
    auto self = std::static_pointer_cast<Device>(p.shared_from_this());
    if (loader_->unplug_requested()) {
        if (bus_) bus_->unplug_later(self);
        return;
    }
    if (reply) p.queue_report(boot_reply_report(*reply));
    if (loader_->take_restart()) {
        if (on_restart) on_restart(p); // may drop this mode
        replug_soon(bus_, self);
    }
}

std::shared_ptr<BootLoader> add_boot_command(Programmer& programmer, Bus* bus) {
    auto loader = std::make_shared<BootLoader>();
    // The reply goes out before the mode switch, so the acknowledgement is produced by the
    // programmer's normal handling and not by the boot loader.
    programmer.set_handler(cmd::EnterBootLoader, [loader, bus](Programmer& p, const Request&) {
        p.reply(cmd::BootLoaderReady);
        p.set_mode(std::make_shared<BootLoaderMode>(loader, bus));
        replug_soon(bus, std::static_pointer_cast<Device>(p.shared_from_this()));
    });
    return loader;
}

} // namespace sim
