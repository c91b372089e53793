#include "platform/hid/hid.h"

#include <cstdio>

namespace hid {
namespace {
ControllerFactory& factory() {
    static ControllerFactory f;
    return f;
}
} // namespace

void set_controller_factory(ControllerFactory f) { factory() = std::move(f); }

std::unique_ptr<HidController> make_controller() {
    if (factory()) return factory()();
    return make_hidapi_controller();
}

std::string device_name(const HidDevice& dev) {
    std::string name = dev.product_name();
    if (name.empty()) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "Device VID=%.4x PID=%.4x", dev.vendor_id(), dev.product_id());
        name = buf;
    }
    std::string serial = dev.serial_number();
    if (!serial.empty()) name += " (Serial=" + serial + ")";
    return name;
}

} // namespace hid
