#pragma once
// USB HID access to the programmer.
// HidDevice is one opened (or openable) device; HidController enumerates the
// devices and tells about arrival and removal. The real backend is hidapi
// (hidraw); the programmer simulator provides another through set_backend_factory.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hid {

constexpr uint16_t kProgrammerVendorId = 0x8037;
constexpr uint16_t kProgrammerProductId = 0x3509;

class HidDevice {
public:
    virtual ~HidDevice() = default;

    virtual uint16_t vendor_id() const = 0;
    virtual uint16_t product_id() const = 0;
    virtual std::string product_name() const = 0;   // empty when the device reports none
    virtual std::string serial_number() const = 0;  // empty when the device reports none
    virtual std::string path() const = 0;           // stable identity while plugged in

    // Report lengths include the report-ID byte (65 for the programmer).
    virtual int input_report_length() const = 0;
    virtual int output_report_length() const = 0;

    virtual bool open() = 0;  // for reading and writing; true when open
    // The last open() failed because this user may not open the device (on
    // Linux: no read and write permission on its /dev/hidraw node).
    virtual bool access_denied() const { return false; }
    virtual void close() = 0;
    virtual bool is_open() const = 0;

    // Writes one output report; report[0] is the report ID. True when written whole.
    virtual bool write(const uint8_t* report, size_t length) = 0;
    // Reads one input report into buf with buf[0] = report ID (0), so that the
    // layout matches what was written. Returns the bytes stored (> 0), 0 on time-out,
    // -1 on error (device gone).
    virtual int read(uint8_t* buf, size_t length, int timeout_ms) = 0;
    // Discards input reports that are already waiting.
    virtual void drain() = 0;
};

using DevicePtr = std::shared_ptr<HidDevice>;

class HidController {
public:
    virtual ~HidController() = default;

    // All HID devices present now.
    virtual std::vector<DevicePtr> enumerate() = 0;

    // Called on the GUI thread: for each device that came or went, then once on change.
    std::function<void(const DevicePtr&)> on_arrival;
    std::function<void(const DevicePtr&)> on_removal;
    std::function<void()> on_device_change;

    // Starts watching for plug-in and removal (udev monitor or polling).
    virtual void start_monitoring() = 0;
    virtual void stop_monitoring() = 0;
};

// Tells a controller's handlers what changed between two enumerations, devices
// matched by path: on_arrival for each new device (in the order of `after`),
// on_removal for each one gone (in the order of `before`), then on_device_change
// once. Nothing is called when nothing changed; returns whether anything did.
bool report_changes(HidController& ctl, const std::vector<DevicePtr>& before, const std::vector<DevicePtr>& after);

using ControllerFactory = std::function<std::unique_ptr<HidController>()>;

// The controller a program uses: the installed factory's when one is installed
// (the simulator installs one when QUILLON_HID=sim), else the hidapi controller.
std::unique_ptr<HidController> make_controller();
void set_controller_factory(ControllerFactory factory);
std::unique_ptr<HidController> make_hidapi_controller();

// "Device VID=%.4x PID=%.4x", or the product name, plus " (Serial=%s)".
std::string device_name(const HidDevice& dev);

} // namespace hid
