#pragma once
// The boot loader as a HID device, and a small bus of simulated HID devices with
// a controller that reports arrivals and removals through the event loop.
#include "platform/hid/hid.h"
#include "tests/sim/bootloader.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace sim {

// Path prefix of every simulated HID device (the tools refuse stand-in images
// for devices without it).
inline constexpr const char kSimPathPrefix[] = "sim:";

// A plain simulated HID device that answers nothing (other vendors' devices,
// programmers with odd report lengths).
class SimHidDevice : public hid::HidDevice {
public:
    SimHidDevice(uint16_t vid, uint16_t pid, std::string product, std::string serial, std::string path,
                 int input_length = 65, int output_length = 65);

    uint16_t vendor_id() const override { return vid_; }
    uint16_t product_id() const override { return pid_; }
    std::string product_name() const override { return product_; }
    std::string serial_number() const override { return serial_; }
    std::string path() const override { return path_; }
    int input_report_length() const override { return in_len_; }
    int output_report_length() const override { return out_len_; }
    bool open() override { open_ = plugged_; return open_; }
    void close() override { open_ = false; }
    bool is_open() const override { return open_; }
    bool write(const uint8_t* report, size_t length) override;
    int read(uint8_t* buf, size_t length, int timeout_ms) override;
    void drain() override { replies_.clear(); }

    bool plugged() const { return plugged_; }
    void set_plugged(bool p) { plugged_ = p; if (!p) open_ = false; }
    std::vector<std::vector<uint8_t>> reports; // every report written

protected:
    // Answers one written report (report[0] is the report ID); default: nothing.
    virtual void on_report(const uint8_t* report, size_t length);
    std::deque<std::vector<uint8_t>> replies_;

private:
    uint16_t vid_, pid_;
    std::string product_, serial_, path_;
    int in_len_, out_len_;
    bool open_ = false;
    bool plugged_ = true;
};

// The programmer while its boot loader runs: IAP frames from report byte 1 on,
// each answered by one 65-byte input report.
class BootLoaderHidDevice : public SimHidDevice {
public:
    explicit BootLoaderHidDevice(std::shared_ptr<BootLoader> loader, std::string serial = "IAP0001",
                                 std::string path = "sim:bootloader/0");
    BootLoader& loader() { return *loader_; }
    // Called after the reply to an accepted restart was read, and when a fault
    // unplugs the device.
    std::function<void()> on_restarted;
    std::function<void()> on_unplug;
    int read(uint8_t* buf, size_t length, int timeout_ms) override;

protected:
    void on_report(const uint8_t* report, size_t length) override;

private:
    std::shared_ptr<BootLoader> loader_;
    bool restart_after_read_ = false;
};

// Simulated devices present on the bus. Controllers made by make_controller()
// report plug and unplug through the event loop, as the udev monitor does.
class BootHidBus : public std::enable_shared_from_this<BootHidBus> {
public:
    void plug(const hid::DevicePtr& dev);
    void unplug(const hid::DevicePtr& dev);
    std::vector<hid::DevicePtr> devices() const { return devices_; }
    std::unique_ptr<hid::HidController> make_controller();
    // Installs make_controller() as the program's controller factory.
    void install();

private:
    friend class BootHidController;
    void notify(const hid::DevicePtr& dev, bool arrived);
    std::vector<hid::DevicePtr> devices_;
    std::vector<class BootHidController*> controllers_;
};

} // namespace sim
