#include "sim/bootloader_programmer.h"

#include <QMetaObject>
#include <QTimer>
#include <cstdlib>
#include <cstring>

namespace sim {

BootProgrammer::BootProgrammer(Bus& bus, Road start)
    : bus_(bus), loader_(std::make_shared<BootLoader>()) {
    plug(start);
}

BootProgrammer::~BootProgrammer() {
    if (hid_) bus_.unplug(hid_);
    serial_.reset();
    retired_.clear();
}

std::vector<SimSerialPort> BootProgrammer::serial_ports() const {
    if (!serial_ || !serial_listed_) return {};
    return {{serial_->port_name(), serial_->path(), kSerialIapVendorId, kSerialIapProductId}};
}

void BootProgrammer::attach_hid() {
    auto dev = std::make_shared<BootLoaderHidDevice>(loader_);
    dev->on_restarted = [this] { went_away(); come_back(loader_->installed()); };
    dev->on_unplug = [this] { went_away(); };
    hid_ = dev;
    road_ = Road::Hid;
    bus_.plug(dev);
}

void BootProgrammer::attach_serial() {
    auto port = std::make_unique<SerialBootPort>(loader_);
    // The reader thread hands these over to the GUI thread.
    port->on_restarted = [this] {
        QMetaObject::invokeMethod(&context_, [this] { went_away(); come_back(loader_->installed()); },
                                  Qt::QueuedConnection);
    };
    port->on_unplug = [this] { QMetaObject::invokeMethod(&context_, [this] { went_away(); }, Qt::QueuedConnection); };
    serial_ = std::move(port);
    serial_listed_ = true;
    road_ = Road::Serial;
}

void BootProgrammer::went_away() {
    if (hid_) {
        // From the event loop: a caller may be in the middle of an exchange.
        bus_.unplug_later(hid_);
        // A caller may be inside this device's read: keep it until we go.
        retired_hid_.push_back(std::move(hid_));
    }
    if (serial_) {
        serial_listed_ = false;
        // Keep the line until we go: the last reply may still be on its way.
        retired_.push_back(std::move(serial_));
    }
    road_ = Road::Gone;
}

void BootProgrammer::come_back(Firmware fw) {
    ++restarts_seen;
    const Road next = fw == Firmware::SerialIap ? Road::Serial : Road::Hid;
    const int gen = ++generation_;
    QTimer::singleShot(reenumerate_ms, &context_, [this, next, gen] {
        if (road_ != Road::Gone || gen != generation_) return;
        plug(next);
    });
}

void BootProgrammer::unplug() {
    ++generation_;
    went_away();
}

void BootProgrammer::plug(Road road) {
    ++generation_;
    if (road_ != Road::Gone) went_away();
    if (road == Road::Hid) attach_hid();
    else if (road == Road::Serial) attach_serial();
}

BootProgrammer* boot_programmer_from_env() {
    const char* mode = std::getenv("QUILLON_HID");
    if (!mode || std::strcmp(mode, "sim") != 0) return nullptr;
    static BootProgrammer* programmer = nullptr;
    if (!programmer) {
        const char* start = std::getenv("QUILLON_SIM_IAP");
        const bool serial = start && std::strcmp(start, "serial") == 0;
        install();
        bus().unplug_all(); // the programmer runs its boot loader, nothing else is there
        programmer = new BootProgrammer(bus(), serial ? BootProgrammer::Road::Serial : BootProgrammer::Road::Hid);
        programmer->reenumerate_ms = 1500;
    }
    return programmer;
}

} // namespace sim
