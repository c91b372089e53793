/*
 * Simulates HID devices for tests. A plain device records each written report and hands out queued
 * replies on read. A boot-loader device passes each report, minus its ID byte, to a BootLoader and
 * queues the answer. A bus holds the plugged devices and tells every controller it made about each
 * arrival or removal, posted to the event loop so that handlers run later. install() makes the bus
 * the program's controller factory, and the factory falls back to hidapi once the bus is gone.
 */
#include "tests/sim/bootloader_hid.h"

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstring>

namespace sim {

SimHidDevice::SimHidDevice(uint16_t vid, uint16_t pid, std::string product, std::string serial, std::string path,
                           int input_length, int output_length)
    : vid_(vid), pid_(pid), product_(std::move(product)), serial_(std::move(serial)), path_(std::move(path)),
      in_len_(input_length), out_len_(output_length) {}

bool SimHidDevice::write(const uint8_t* report, size_t length) {
    if (!plugged_ || length == 0) return false;
    reports.emplace_back(report, report + length);
    on_report(report, length);
    // Returns plugged_ after on_report, so a report that makes the device unplug itself counts as
    // a failed write even though it was recorded.
    return plugged_;
}

int SimHidDevice::read(uint8_t* buf, size_t length, int) {
    if (!plugged_) return -1;
    if (replies_.empty()) return 0; // the time-out, without the wait
    auto r = std::move(replies_.front());
    replies_.pop_front();
    // A reply longer than the caller's buffer is cut short, and its remainder is dropped rather
    // than kept for the next read.
    const size_t n = std::min(length, r.size());
    std::memcpy(buf, r.data(), n);
    return static_cast<int>(n);
}

void SimHidDevice::on_report(const uint8_t*, size_t) {}

BootLoaderHidDevice::BootLoaderHidDevice(std::shared_ptr<BootLoader> loader, std::string serial, std::string path)
    : SimHidDevice(hid::kProgrammerVendorId, hid::kProgrammerProductId, "Halden IAP", std::move(serial),
                   std::move(path)),
      loader_(std::move(loader)) {}

void BootLoaderHidDevice::on_report(const uint8_t* report, size_t length) {
    // A report needs its ID byte plus at least one frame byte; anything shorter is ignored and
    // gets no reply.
    if (length < 2) return;
    auto reply = loader_->handle(report + 1, length - 1);
    if (loader_->unplug_requested()) {
        set_plugged(false);
        if (on_unplug) on_unplug();
        return;
    }
    if (reply) {
        // The answer starts at byte 1 of a 65-byte input report, and byte 0 stays 0 as the report
        // ID.
        std::vector<uint8_t> in(65, 0);
        std::copy(reply->begin(), reply->end(), in.begin() + 1);
        replies_.push_back(std::move(in));
    }
    // The restart is only flagged here, so that on_restarted fires after the host has read the
    // reply to the restart request.
    if (loader_->take_restart()) restart_after_read_ = true;
}

int BootLoaderHidDevice::read(uint8_t* buf, size_t length, int timeout_ms) {
    int n = SimHidDevice::read(buf, length, timeout_ms);
    // A read that returns 0 or -1 leaves the flag set, so the restart waits for a read that
    // actually delivers the reply.
    if (restart_after_read_ && n > 0) {
        restart_after_read_ = false;
        if (on_restarted) on_restarted();
    }
    return n;
}

class BootHidController : public hid::HidController {
public:
    explicit BootHidController(std::shared_ptr<BootHidBus> bus) : bus_(std::move(bus)) {
        bus_->controllers_.push_back(this);
    }
    ~BootHidController() override {
        auto& v = bus_->controllers_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    std::vector<hid::DevicePtr> enumerate() override { return bus_->devices(); }
    void start_monitoring() override { monitoring_ = true; }
    void stop_monitoring() override { monitoring_ = false; }

    void post(const hid::DevicePtr& dev, bool arrived) {
        if (!monitoring_) return;
        // Qt drops a single-shot call whose context object is gone, so destroying the controller,
        // and with it context_, cancels pending events that capture this.
        QTimer::singleShot(0, &context_, [this, dev, arrived] {
            // Checked again because stop_monitoring() may run between posting and delivery.
            if (!monitoring_) return;
            if (arrived && on_arrival) on_arrival(dev);
            if (!arrived && on_removal) on_removal(dev);
            if (on_device_change) on_device_change();
        });
    }

private:
    std::shared_ptr<BootHidBus> bus_;
    QObject context_;
    bool monitoring_ = false;
};

void BootHidBus::plug(const hid::DevicePtr& dev) {
    // Plugging a device that is already present sends no second arrival.
    if (std::find(devices_.begin(), devices_.end(), dev) != devices_.end()) return;
    if (auto* s = dynamic_cast<SimHidDevice*>(dev.get())) s->set_plugged(true);
    devices_.push_back(dev);
    notify(dev, true);
}

void BootHidBus::unplug(const hid::DevicePtr& dev) {
    auto it = std::find(devices_.begin(), devices_.end(), dev);
    // The device is marked unplugged even when it is not on the bus, but a removal is announced
    // only for a device that was listed.
    if (auto* s = dynamic_cast<SimHidDevice*>(dev.get())) s->set_plugged(false);
    if (it == devices_.end()) return;
    devices_.erase(it);
    notify(dev, false);
}

void BootHidBus::notify(const hid::DevicePtr& dev, bool arrived) {
    for (auto* c : controllers_) c->post(dev, arrived);
}

std::unique_ptr<hid::HidController> BootHidBus::make_controller() {
    return std::make_unique<BootHidController>(shared_from_this());
}

void BootHidBus::install() {
    // A weak pointer keeps the factory from holding the bus alive.
    std::weak_ptr<BootHidBus> self = shared_from_this();
    hid::set_controller_factory([self]() -> std::unique_ptr<hid::HidController> {
        if (auto bus = self.lock()) return bus->make_controller();
        return hid::make_hidapi_controller();
    });
}

} // namespace sim
