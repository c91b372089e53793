// hidapi (hidraw) backend. On Linux hidraw returns input reports without the
// report-ID byte for devices without numbered reports; read() puts a 0 in front
// so callers see the same layout they write.
#include "platform/hid/hid.h"

#include <hidapi/hidapi.h>

#include <cstring>
#include <cwchar>
#include <vector>

namespace hid {
namespace {

std::string narrow(const wchar_t* w) {
    std::string out;
    if (!w) return out;
    for (; *w; ++w) {
        wchar_t c = *w;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | ((c >> 12) & 0x0F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

class HidapiDevice : public HidDevice {
public:
    explicit HidapiDevice(const hid_device_info& info)
        : vid_(info.vendor_id), pid_(info.product_id), path_(info.path ? info.path : ""),
          product_(narrow(info.product_string)), serial_(narrow(info.serial_number)) {}
    ~HidapiDevice() override { close(); }

    uint16_t vendor_id() const override { return vid_; }
    uint16_t product_id() const override { return pid_; }
    std::string product_name() const override { return product_; }
    std::string serial_number() const override { return serial_; }
    std::string path() const override { return path_; }
    int input_report_length() const override { return 65; }
    int output_report_length() const override { return 65; }

    bool open() override {
        if (handle_) return true;
        handle_ = hid_open_path(path_.c_str());
        return handle_ != nullptr;
    }
    void close() override {
        if (handle_) hid_close(handle_);
        handle_ = nullptr;
    }
    bool is_open() const override { return handle_ != nullptr; }

    bool write(const uint8_t* report, size_t length) override {
        if (!handle_ && !open()) return false;
        int n = hid_write(handle_, report, length);
        return n == static_cast<int>(length);
    }

    int read(uint8_t* buf, size_t length, int timeout_ms) override {
        if (!handle_ && !open()) return -1;
        if (length < 2) return -1;
        std::vector<uint8_t> tmp(length);
        int n = hid_read_timeout(handle_, tmp.data(), length - 1, timeout_ms);
        if (n <= 0) return n;
        buf[0] = 0;
        std::memcpy(buf + 1, tmp.data(), static_cast<size_t>(n));
        return n + 1;
    }

    void drain() override {
        if (!handle_) return;
        uint8_t tmp[65];
        while (hid_read_timeout(handle_, tmp, sizeof tmp, 0) > 0) {
        }
    }

private:
    uint16_t vid_, pid_;
    std::string path_, product_, serial_;
    hid_device* handle_ = nullptr;
};

class HidapiController : public HidController {
public:
    HidapiController() { hid_init(); }
    std::vector<DevicePtr> enumerate() override {
        std::vector<DevicePtr> out;
        hid_device_info* list = hid_enumerate(0, 0);
        for (hid_device_info* d = list; d; d = d->next) out.push_back(std::make_shared<HidapiDevice>(*d));
        hid_free_enumeration(list);
        return out;
    }
    void start_monitoring() override {}
    void stop_monitoring() override {}
};

} // namespace

std::unique_ptr<HidController> make_hidapi_controller() { return std::make_unique<HidapiController>(); }

} // namespace hid
