/*
 * Picks the HID controller implementation and reports changes in the list of devices. A factory
 * installed with set_controller_factory takes precedence over make_hidapi_controller.
 * report_changes compares two device lists by path and calls the controller's callbacks.
 */
#include "platform/hid/hid.h"

#include <cstdio>
#include <set>

namespace hid {
namespace {
ControllerFactory& factory() {
    // A function-local static, built on first use.
    static ControllerFactory f;
    return f;
}
} // namespace

void set_controller_factory(ControllerFactory f) { factory() = std::move(f); }

std::unique_ptr<HidController> make_controller() {
    // An empty factory falls through to the hidapi controller.
    if (factory()) return factory()();
    return make_hidapi_controller();
}

bool report_changes(HidController& ctl, const std::vector<DevicePtr>& before, const std::vector<DevicePtr>& after) {
    std::set<std::string> old_paths, new_paths;
    for (const auto& d : before) old_paths.insert(d->path());
    for (const auto& d : after) new_paths.insert(d->path());
    std::vector<DevicePtr> came, went;
    for (const auto& d : after)
        if (!old_paths.count(d->path())) came.push_back(d);
    for (const auto& d : before)
        if (!new_paths.count(d->path())) went.push_back(d);
    // Equal path sets: no callback runs and the result is false.
    if (came.empty() && went.empty()) return false;
    // Every arrival is reported before any removal, then on_device_change runs once.
    for (const auto& d : came)
        if (ctl.on_arrival) ctl.on_arrival(d);
    for (const auto& d : went)
        if (ctl.on_removal) ctl.on_removal(d);
    if (ctl.on_device_change) ctl.on_device_change();
    return true;
}

std::string device_name(const HidDevice& dev) {
    std::string name = dev.product_name();
    if (name.empty()) {
        char buf[40];
        // %.4x pads to at least four digits: vendor 0x483 prints as 0483.
        std::snprintf(buf, sizeof buf, "Device VID=%.4x PID=%.4x", dev.vendor_id(), dev.product_id());
        name = buf;
    }
    std::string serial = dev.serial_number();
    if (!serial.empty()) name += " (Serial=" + serial + ")";
    return name;
}

} // namespace hid
