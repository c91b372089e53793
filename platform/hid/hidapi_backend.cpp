// hidapi (hidraw) backend.
//
// Report IDs: hidraw hands out input reports of devices without numbered
// reports without the report-ID byte, and with it for numbered ones. read()
// puts a 0 in front in the first case, so callers always see byte 0 = report
// ID, the same layout they write.
//
// Report lengths come from the device's report descriptor (sysfs), counted as
// the Windows HID stack counts them (longest report + the ID byte); when the
// descriptor cannot be read the programmer's 65 is assumed.
//
// Arrival and removal: a udev monitor on the hidraw subsystem, watched by a
// QSocketNotifier on the GUI thread; without udev (or without its daemon), a
// timer polls the enumeration of programmers. Each event rescans and reports
// the difference.
#include "platform/hid/hid.h"
#include "platform/hid/report_descriptor.h"

#include <hidapi/hidapi.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#ifdef QUILLON_HAVE_UDEV
#include <libudev.h>
#endif
#ifdef __unix__
#include <unistd.h>
#endif

namespace hid {
namespace {

constexpr int kDefaultReportLength = 65;
constexpr int kPollIntervalMs = 1000;

std::string narrow(const wchar_t* w) {
    std::string out;
    if (!w) return out;
    for (; *w; ++w) {
        auto c = static_cast<uint32_t>(*w);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x110000) {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The report descriptor of a hidraw node ("/dev/hidrawN"), empty when unreadable.
std::vector<uint8_t> read_descriptor(const std::string& path) {
    auto slash = path.rfind('/');
    std::string node = slash == std::string::npos ? path : path.substr(slash + 1);
    if (node.rfind("hidraw", 0) != 0) return {};
    std::ifstream f("/sys/class/hidraw/" + node + "/device/report_descriptor", std::ios::binary);
    if (!f) return {};
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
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
    int input_report_length() const override { return lengths().input; }
    int output_report_length() const override { return lengths().output; }

    bool open() override {
        if (handle_) return true;
        handle_ = hid_open_path(path_.c_str());
        denied_ = !handle_ && node_access_denied();
        return handle_ != nullptr;
    }
    bool access_denied() const override { return denied_; }
    void close() override {
        if (handle_) hid_close(handle_);
        handle_ = nullptr;
    }
    bool is_open() const override { return handle_ != nullptr; }

    bool write(const uint8_t* report, size_t length) override {
        if (!report || length == 0) return false;
        if (!handle_ && !open()) return false;
        int n = hid_write(handle_, report, length);
        return n == static_cast<int>(length);
    }

    int read(uint8_t* buf, size_t length, int timeout_ms) override {
        if (!buf || length < 2) return -1;
        if (!handle_ && !open()) return -1;
        if (lengths().numbered) return hid_read_timeout(handle_, buf, length, timeout_ms);
        int n = hid_read_timeout(handle_, buf + 1, length - 1, timeout_ms);
        if (n <= 0) return n;
        buf[0] = 0;
        return n + 1;
    }

    void drain() override {
        if (!handle_) return;
        uint8_t tmp[1024];
        // Bounded: a device that keeps sending cannot hold us here.
        for (int i = 0; i < 256 && hid_read_timeout(handle_, tmp, sizeof tmp, 0) > 0; ++i) {
        }
    }

private:
    // The node exists but this user may not read and write it.
    bool node_access_denied() const {
#ifdef __unix__
        if (path_.empty()) return false;
        if (::access(path_.c_str(), R_OK | W_OK) == 0) return false;
        return errno == EACCES || errno == EPERM;
#else
        return false;
#endif
    }

    const ReportLengths& lengths() const {
        if (!lengths_) {
            ReportLengths r{kDefaultReportLength, kDefaultReportLength, false};
            std::vector<uint8_t> desc = read_descriptor(path_);
            if (!desc.empty()) {
                if (auto parsed = parse_report_descriptor(desc.data(), desc.size())) r = *parsed;
            }
            lengths_ = r;
        }
        return *lengths_;
    }

    uint16_t vid_, pid_;
    std::string path_, product_, serial_;
    hid_device* handle_ = nullptr;
    bool denied_ = false;
    mutable std::optional<ReportLengths> lengths_;
};

std::vector<DevicePtr> enumerate_ids(uint16_t vid, uint16_t pid) {
    std::vector<DevicePtr> out;
    hid_device_info* list = hid_enumerate(vid, pid);
    for (hid_device_info* d = list; d; d = d->next) out.push_back(std::make_shared<HidapiDevice>(*d));
    hid_free_enumeration(list);
    return out;
}

class HidapiController : public HidController {
public:
    HidapiController() { hid_init(); }
    ~HidapiController() override { stop_monitoring(); }

    std::vector<DevicePtr> enumerate() override { return enumerate_ids(0, 0); }

    void start_monitoring() override {
        if (monitoring_ || !QCoreApplication::instance()) return;
        monitoring_ = true;
#ifdef QUILLON_HAVE_UDEV
        if (start_udev()) {
            known_ = enumerate();
            return;
        }
#endif
        polling_ = true;
        known_ = scan();
        timer_ = std::make_unique<QTimer>();
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { rescan(); });
        timer_->start(kPollIntervalMs);
    }

    void stop_monitoring() override {
        timer_.reset();
        notifier_.reset();
#ifdef QUILLON_HAVE_UDEV
        if (monitor_) udev_monitor_unref(monitor_);
        if (udev_) udev_unref(udev_);
        monitor_ = nullptr;
        udev_ = nullptr;
#endif
        known_.clear();
        monitoring_ = polling_ = false;
    }

private:
    // Polling looks only at programmers; udev events rescan every HID device.
    std::vector<DevicePtr> scan() {
        return polling_ ? enumerate_ids(kProgrammerVendorId, kProgrammerProductId) : enumerate();
    }

    void rescan() {
        std::vector<DevicePtr> now = scan();
        std::vector<DevicePtr> before = std::move(known_);
        known_ = now;
        report_changes(*this, before, now);
    }

#ifdef QUILLON_HAVE_UDEV
    bool start_udev() {
        // Without a running udev daemon no events would come; poll instead.
        if (::access("/run/udev/control", F_OK) != 0) return false;
        udev_ = udev_new();
        if (!udev_) return false;
        monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
        if (!monitor_ || udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr) < 0 ||
            udev_monitor_enable_receiving(monitor_) < 0) {
            if (monitor_) udev_monitor_unref(monitor_);
            udev_unref(udev_);
            monitor_ = nullptr;
            udev_ = nullptr;
            return false;
        }
        int fd = udev_monitor_get_fd(monitor_);
        if (fd < 0) {
            udev_monitor_unref(monitor_);
            udev_unref(udev_);
            monitor_ = nullptr;
            udev_ = nullptr;
            return false;
        }
        notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { on_udev_event(); });
        return true;
    }

    void on_udev_event() {
        bool any = false;
        while (udev_device* dev = udev_monitor_receive_device(monitor_)) {
            udev_device_unref(dev);
            any = true;
        }
        if (any) rescan();
    }

    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
#endif

    bool monitoring_ = false;
    bool polling_ = false;
    std::vector<DevicePtr> known_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QTimer> timer_;
};

} // namespace

std::unique_ptr<HidController> make_hidapi_controller() { return std::make_unique<HidapiController>(); }

} // namespace hid
