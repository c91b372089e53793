/*
 * Simulates the HID layer. Devices queue input reports and log what is written to them;
 * decode_request and frame_fault parse and check a command frame, and make_reply builds the
 * answers. Programmer::on_report hands each written report to a Mode when one is set. Otherwise it
 * checks the frame, logs it and dispatches it to the handler for its command, and the reply passes
 * through the armed faults before it is queued. Bus keeps the plugged devices and the watching
 * Controllers and tells the controllers of changes. install() points the controller factory at the
 * process bus and plugs in one programmer.
 */
#include "sim/sim.h"
#include "sim/sim_chip.h"
#include "sim/sim_firmware.h"
#include "sim/sim_read.h"
#include "link/hid_link.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <thread>

namespace sim {

// ---- Device -------------------------------------------------------------------------

Device::Device(uint16_t vid, uint16_t pid, std::string product, std::string serial)
    : vid_(vid), pid_(pid), product_(std::move(product)), serial_(std::move(serial)) {}

void Device::set_identity(uint16_t vid, uint16_t pid, std::string product, std::string serial) {
    vid_ = vid;
    pid_ = pid;
    product_ = std::move(product);
    serial_ = std::move(serial);
}

bool Device::open() {
    // Opening works only while the device is plugged, and it may be repeated.
    open_ = plugged();
    return open_;
}

bool Device::write(const uint8_t* report, size_t length) {
    // The report is logged before on_report runs, so a handler's reply is already queued when
    // write returns. A report longer than 65 bytes is cut off, and a shorter one is zero-padded.
    if (!plugged() || fail_writes || !report || length == 0) return false;
    Report r{};
    std::memcpy(r.data(), report, std::min(length, r.size()));
    written.push_back(r);
    on_report(r);
    return true;
}

// The timeout is ignored, so an empty queue gives 0 at once. Each read takes one whole queued
// report, and whatever does not fit in buf is lost.
int Device::read(uint8_t* buf, size_t length, int /*timeout_ms*/) {
    if (!plugged() || fail_reads || !buf || length == 0) return -1;
    if (input.empty()) return 0;
    size_t n = std::min(length, input.front().size());
    std::memcpy(buf, input.front().data(), n);
    input.pop_front();
    return static_cast<int>(n);
}

// ---- frames ----------------------------------------------------------------------------

std::optional<Request> decode_request(const uint8_t* report, size_t length) {
    // Six bytes is the shortest frame: ID, header, L, command, checksum and end byte.
    if (length < 6 || report[1] != kFrameHeader) return std::nullopt;
    Request q;
    q.length = report[2];
    // The end byte sits at L + 4 and must lie inside the report. With L = 1 and 6 bytes, 5 < 6
    // passes.
    if (q.length + 4u >= length) return std::nullopt;
    std::memcpy(q.report.data(), report, std::min(length, q.report.size()));
    q.command = report[3];
    // Address bytes that L leaves off the wire (L = 1: both) count as 0.
    const uint8_t hi = q.length >= 2 ? report[4] : 0;
    const uint8_t lo = q.length >= 3 ? report[5] : 0;
    q.address = static_cast<uint16_t>((hi << 8) | lo);
    uint8_t sum = static_cast<uint8_t>(q.length + q.command + hi + lo);
    // L - 3 data bytes follow the address, so L 0x23 gives 32 data bytes at report[6] to
    // report[37].
    for (int i = 0; i + 3 < q.length; ++i) {
        q.data.push_back(report[6 + i]);
        sum = static_cast<uint8_t>(sum + report[6 + i]);
    }
    // With L = 1 the checksum is report[4] and the end byte report[5], even though the address was
    // taken as 0. A bad checksum or end byte is only flagged here and never rejected.
    q.checksum = report[q.length + 3];
    q.end_ok = report[q.length + 4] == kFrameEnd;
    q.checksum_ok = q.checksum == sum;
    return q;
}

namespace {

// The length bytes a request of each command may carry.
struct LengthRule {
    uint8_t command;
    std::initializer_list<uint8_t> lengths;
};
// A command that has no entry here is refused as unknown.
const LengthRule kLengthRules[] = {
    {cmd::Link, {cmd::LenBare}},          {cmd::Version, {cmd::LenBare}},
    {cmd::ParamBlock, {cmd::LenParamPage, cmd::LenParamF000, cmd::LenBlankParam}},
    {cmd::ChipBlock, {cmd::LenChipBlock}}, {cmd::StartDownload, {cmd::LenBare}},
    {cmd::ImageRow, {cmd::LenRow}},        {cmd::EepromRow, {cmd::LenRow}},
    {cmd::BootRow, {cmd::LenRow}},         {cmd::Finish, {cmd::LenBare}},
    {cmd::Program, {cmd::LenBare}},        {cmd::BlankCheck, {cmd::LenBare}},
    {cmd::ReadStart, {cmd::LenBare}},      {cmd::ReadCode, {cmd::LenRead}},
    {cmd::ReadOption, {cmd::LenRead}},     {cmd::ReadEeprom, {cmd::LenRead}},
    {cmd::ReadEnd, {cmd::LenBare}},        {cmd::EnterBootLoader, {cmd::LenBare}},
};

// Where the parameter and chip blocks of each length go: the parameter pages
// of the three families (the F000 page in blocks of 57 bytes) and the chip pages.
struct AddressRule {
    uint8_t command;
    uint8_t length;
    std::initializer_list<uint16_t> addresses;
};
// A command and length pair that has no entry here gets no address check.
const AddressRule kAddressRules[] = {
    {cmd::ParamBlock, cmd::LenParamPage, {0x7D00, 0x8D00}},
    {cmd::ParamBlock, cmd::LenParamF000, {0xF000, 0xF039, 0xF072, 0xF0AB}},
    {cmd::ParamBlock, cmd::LenBlankParam, {0x7D00}},
    {cmd::ChipBlock, cmd::LenChipBlock, {0x7DC0, 0x8DC0, 0xF800}},
};

// Only the low byte is printed, so 0x1B1 gives "B1".
std::string hex2(unsigned v) {
    char t[8];
    std::snprintf(t, sizeof t, "%02X", v & 0xFF);
    return t;
}

} // namespace

std::string frame_fault(const uint8_t* report, size_t length) {
    // The checks run in a fixed order, and only the first failure is reported.
    if (length < 6) return "report of " + std::to_string(length) + " bytes";
    if (report[0] != 0x00) return "report ID " + hex2(report[0]);
    if (report[1] != kFrameHeader) return "header " + hex2(report[1]);
    const unsigned L = report[2];
    const uint8_t command = report[3];
    const LengthRule* rule = nullptr;
    for (const auto& r : kLengthRules)
        if (r.command == command) rule = &r;
    if (!rule) return "unknown command " + hex2(command);
    if (std::find(rule->lengths.begin(), rule->lengths.end(), L) == rule->lengths.end())
        return "L " + hex2(L) + " for command " + hex2(command);
    // Together with the length check this keeps the end byte at L + 4 inside the report.
    if (L + 5u > length) return "L " + hex2(L) + " does not fit the report";
    const unsigned address = L >= 3 ? (report[4] << 8 | report[5]) : 0;
    for (const auto& r : kAddressRules)
        if (r.command == command && r.length == L &&
            std::find(r.addresses.begin(), r.addresses.end(), address) == r.addresses.end())
            return "address " + hex2(address >> 8) + hex2(address) + " for command " + hex2(command) + " with L " + hex2(L);
    // With L = 1 the address bytes stay off the wire and count as 0.
    unsigned sum = L + command;
    // The sum covers L, the command and bytes 4 to L + 2 (address and data), compared modulo 256.
    // For L 3, command 0x31 and address 7D 00: 0x03 + 0x31 + 0x7D + 0x00 = 0xB1.
    for (unsigned i = 4; i < L + 3u; ++i) sum += report[i];
    if (report[L + 3] != (sum & 0xFF))
        return "checksum " + hex2(report[L + 3]) + " instead of " + hex2(sum) + " (command " + hex2(command) + ")";
    if (report[L + 4] != kFrameEnd) return "end byte " + hex2(report[L + 4]) + " (command " + hex2(command) + ")";
    // Every byte up to the report's length must be zero after the end byte.
    for (size_t i = L + 5u; i < length; ++i)
        if (report[i] != 0) return "byte " + std::to_string(i) + " after the end byte is " + hex2(report[i]);
    return {};
}

// These function-local statics are shared by the whole process and built on first use.
std::vector<std::string>& violations() {
    static std::vector<std::string> v;
    return v;
}

bool& violations_expected() {
    static bool expected = false;
    return expected;
}

std::function<void(const std::string&)>& on_violation() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

namespace {
// The last kLogCapacity entries of a record of faults.
void keep_last(std::vector<std::string>& record, const std::string& fault) {
    // Once the record is full, the oldest fault is dropped to make room for the new one.
    if (record.size() >= kLogCapacity) record.erase(record.begin());
    record.push_back(fault);
}

void record_violation(const std::string& fault) {
    keep_last(violations(), fault);
    // The hook runs after the fault is stored, so violations() already holds it.
    if (const auto& hook = on_violation()) hook(fault);
}
} // namespace

Report make_reply(uint8_t code, const uint8_t* data, size_t n) {
    Report r{};
    // An oversized reply is recorded as a violation but still sent, cut down to its first
    // kMaxReplyBytes bytes.
    if (n > kMaxReplyBytes) record_violation("reply " + hex2(code) + " with " + std::to_string(n) + " data bytes");
    n = std::min(n, kMaxReplyBytes);
    // Five version bytes give L 6, the checksum at r[9] and the end at r[10]. The largest, 32
    // bytes, ends at r[37].
    const auto L = static_cast<uint8_t>(1 + n);
    r[1] = kFrameHeader;
    r[2] = L;
    r[3] = code;
    uint8_t sum = static_cast<uint8_t>(L + code);
    for (size_t i = 0; i < n; ++i) {
        r[4 + i] = data[i];
        sum = static_cast<uint8_t>(sum + data[i]);
    }
    r[L + 3] = sum;
    r[L + 4] = kFrameEnd;
    return r;
}

// ---- Programmer ---------------------------------------------------------------------

Programmer::Programmer(std::string product, std::string serial)
    : Device(hid::kProgrammerVendorId, hid::kProgrammerProductId, std::move(product), std::move(serial)) {
    // Filling with 0xFF drops the storage, so the memories read as erased without holding an
    // image.
    rom.fill(0xFF);
    eeprom.fill(0xFF);
    boot.fill(0xFF);
    if (const char* d = std::getenv("QUILLON_SIM_DELAY_MS")) {
        // A decimal point whatever the locale (the application sets the user's).
        double ms = 0;
        const char* end = d + std::strlen(d);
        // from_chars reads a '.' decimal point whatever the locale, and trailing text is ignored.
        // "2.5" gives 2500 µs, while zero, negative or unparsable values leave no delay.
        if (std::from_chars(d, end, ms).ec == std::errc{} && ms > 0) report_delay_us = static_cast<int64_t>(ms * 1000.0);
    }
    install_default_handlers();
}

void Programmer::set_handler(uint8_t command, Handler handler) {
    // An empty handler removes the code, so its frames are still logged but get no answer.
    if (handler) handlers_[command] = std::move(handler);
    else handlers_.erase(command);
}

void Programmer::reply(uint8_t code, const uint8_t* data, size_t n) {
    // answers_left at 0 silences every reply, and -1 never reaches 0 because only positive counts
    // are decremented.
    if (faults.no_answer || faults.answers_left == 0) return;
    // current_command_ is set only while a handler runs, so replies from a Mode see only the
    // global reply_code. A per-command code wins over the global one.
    if (current_command_) {
        auto s = faults.silent_for.find(*current_command_);
        if (s != faults.silent_for.end() && s->second) return;
        auto c = faults.reply_code_for.find(*current_command_);
        if (c != faults.reply_code_for.end()) code = c->second;
        else if (faults.reply_code) code = *faults.reply_code;
    } else if (faults.reply_code) {
        code = *faults.reply_code;
    }
    // Only replies actually queued use up the allowance, and silenced ones do not.
    if (faults.answers_left > 0) --faults.answers_left;
    input.push_back(make_reply(code, data, n));
}

std::vector<Request> Programmer::frames_with(uint8_t command) const {
    std::vector<Request> out;
    for (const auto& f : frames)
        if (f.command == command) out.push_back(f);
    return out;
}

// Handlers, mode, version and faults stay as they are, and the process-wide violations() is not
// cleared.
void Programmer::clear_memory() {
    rom.fill(0xFF);
    eeprom.fill(0xFF);
    boot.fill(0xFF);
    frames.clear();
    refused.clear();
    written.clear();
    input.clear();
    download_started = false;
    rom_received = false;
    finish_answer.reset();
    before_download.reset();
}

void Programmer::on_report(const Report& report) {
    // The delay blocks the writing thread, and the time actually slept is added to delayed.
    if (report_delay_us > 0) {
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::microseconds(report_delay_us));
        delayed += std::chrono::steady_clock::now() - t0;
    }
    if (mode_) {
        // A Mode bypasses the frame checks, the frames log and the handlers.
        auto keep = mode_;  // the mode may replace itself
        keep->on_report(*this, report);
    } else if (std::string fault = frame_fault(report.data(), report.size()); !fault.empty()) {
        keep_last(refused, fault);
        record_violation(fault);
    } else if (auto q = decode_request(report.data(), report.size())) {
        frames.push_back(*q);
        // on_frame runs before the handler, so faults armed there apply to this frame's reply.
        if (on_frame) {
            auto observer = on_frame;  // it may replace itself
            observer(*q);
        }
        // A command with no handler is logged but gets no answer.
        auto h = handlers_.find(q->command);
        if (h != handlers_.end()) {
            current_command_ = q->command;
            Handler handler = h->second;  // a handler may replace itself
            handler(*this, *q);
            current_command_.reset();
        }
    }
    // Every report counts, including refused ones and those a Mode takes. Resetting to -1 makes it
    // fire once, and unplug_later is used because this runs inside write.
    if (faults.unplug_after_frames > 0 && --faults.unplug_after_frames == 0) {
        faults.unplug_after_frames = -1;
        if (bus()) bus()->unplug_later(std::static_pointer_cast<Device>(shared_from_this()));
    }
}

namespace {
// Copies the frame's data bytes into an image at the frame's address (within the image).
void store(ErasedImage& image, const Request& q) {
    // Bytes that would fall past the image's end are dropped.
    for (size_t i = 0; i < q.data.size(); ++i) {
        size_t a = q.address + i;
        if (a < image.size()) image[a] = q.data[i];
    }
}
} // namespace

void Programmer::install_default_handlers() {
    set_handler(cmd::Link, [](Programmer& p, const Request&) { p.reply(cmd::LinkAck); });
    set_handler(cmd::Version, [](Programmer& p, const Request&) { p.reply(cmd::VersionData, p.version.data(), p.version.size()); });
    // Parameter blocks, chip block and start: taken, acknowledged with code + 1
    // (the program reads that reply without looking at it).
    set_handler(cmd::ParamBlock, [](Programmer& p, const Request& q) {
        store(p.rom, q);
        p.reply(cmd::ParamBlock + 1);
    });
    set_handler(cmd::ChipBlock, [](Programmer& p, const Request& q) {
        store(p.rom, q);
        p.reply(cmd::ChipBlock + 1);
    });
    // The snapshot is taken at the start command and the finish answer of the previous download is
    // forgotten. Copying keeps erased memories unallocated.
    set_handler(cmd::StartDownload, [](Programmer& p, const Request&) {
        p.download_started = true;
        p.finish_answer.reset();
        p.before_download = Memories{p.rom, p.eeprom, p.boot, p.rom_received};
        p.reply(cmd::StartDownload + 1);
    });
    set_handler(cmd::ImageRow, [](Programmer& p, const Request& q) {
        store(p.rom, q);
        p.rom_received = true;
        // Only program rows set rom_received; EEPROM and boot rows leave it alone.
        p.reply(cmd::ImageRowTaken);
    });
    set_handler(cmd::EepromRow, [](Programmer& p, const Request& q) {
        store(p.eeprom, q);
        p.reply(cmd::SideRowTaken);
    });
    set_handler(cmd::BootRow, [](Programmer& p, const Request& q) {
        store(p.boot, q);
        p.reply(cmd::SideRowTaken);
    });
}

// ---- Controller -------------------------------------------------------------------------

Controller::Controller(Bus& bus) : bus_(bus) {}
// Unregistering keeps the bus from calling a destroyed controller.
Controller::~Controller() { stop_monitoring(); }

std::vector<hid::DevicePtr> Controller::enumerate() { return bus_.devices(); }

// Calling this again while already watching adds nothing.
void Controller::start_monitoring() {
    if (monitoring_) return;
    monitoring_ = true;
    bus_.watchers_.push_back(this);
}

void Controller::stop_monitoring() {
    if (!monitoring_) return;
    monitoring_ = false;
    auto& w = bus_.watchers_;
    w.erase(std::remove(w.begin(), w.end(), this), w.end());
}

// ---- Bus -------------------------------------------------------------------------------------

Bus::~Bus() {
    // Controllers and devices that outlive the bus stop pointing at it, and the devices then
    // report themselves unplugged.
    for (auto* c : watchers_) c->monitoring_ = false;
    for (auto& d : devices_) d->bus_ = nullptr;
}

std::vector<hid::DevicePtr> Bus::devices() const { return {devices_.begin(), devices_.end()}; }

void Bus::plug(const std::shared_ptr<Device>& dev) {
    // A device already on any bus is ignored. Path numbers only grow, so a replugged device gets a
    // new path.
    if (!dev || dev->bus_) return;
    dev->bus_ = this;
    dev->path_ = "sim:" + std::to_string(next_path_++);
    devices_.push_back(dev);
    notify(dev, true);
}

// The device is closed and its pending input is dropped, but no one is told here.
void Bus::detach(const std::shared_ptr<Device>& dev) {
    dev->bus_ = nullptr;
    dev->open_ = false;
    dev->input.clear();
    devices_.erase(std::remove(devices_.begin(), devices_.end(), dev), devices_.end());
}

void Bus::unplug(const std::shared_ptr<Device>& dev) {
    if (!dev || dev->bus_ != this) return;
    detach(dev);
    notify(dev, false);
}

void Bus::unplug_later(const std::shared_ptr<Device>& dev) {
    if (!dev || dev->bus_ != this) return;
    detach(dev);
    // The lambda holds a shared_ptr, which keeps the device alive until the removal notice runs.
    later([this, dev] { notify(dev, false); });
}

void Bus::replug(const std::shared_ptr<Device>& dev) {
    unplug(dev);
    plug(dev);
}

// The device stays on the bus under a new path with its input dropped. The arrival is announced
// only if it is still on this bus when the loop runs.
void Bus::replug_later(const std::shared_ptr<Device>& dev) {
    if (!dev || dev->bus_ != this) return;
    dev->open_ = false;
    dev->input.clear();
    dev->path_ = "sim:" + std::to_string(next_path_++);
    auto tell = [this, dev] {
        notify(dev, false);
        if (dev->bus_ == this) notify(dev, true);
    };
    later(tell);
}

void Bus::later(std::function<void()> f) {
    // context_ is the receiver, so calls still pending when the bus is destroyed are dropped.
    // Without an application, f runs at once.
    if (QCoreApplication::instance()) QTimer::singleShot(0, &context_, std::move(f));
    else f();
}

void Bus::unplug_all() {
    // The list is copied because unplug edits devices_.
    auto all = devices_;
    for (auto& d : all) unplug(d);
}

void Bus::notify(const std::shared_ptr<Device>& dev, bool arrived) {
    // Each controller is checked again before every callback since a callback may stop it. A
    // controller started during the notice is not told this time.
    auto watchers = watchers_;  // a handler may stop or start a controller
    for (auto* c : watchers) {
        if (std::find(watchers_.begin(), watchers_.end(), c) == watchers_.end()) continue;
        if (arrived && c->on_arrival) c->on_arrival(dev);
        if (!arrived && c->on_removal) c->on_removal(dev);
        if (std::find(watchers_.begin(), watchers_.end(), c) == watchers_.end()) continue;
        if (c->on_device_change) c->on_device_change();
    }
}

// ---- installation -------------------------------------------------------------------------

namespace {
std::shared_ptr<Programmer>& default_programmer() {
    static std::shared_ptr<Programmer> p;
    return p;
}
} // namespace

Bus& bus() {
    static Bus b;
    return b;
}

std::shared_ptr<Programmer> programmer() { return default_programmer(); }

void install() {
    hid::set_controller_factory([] { return bus().make_controller(); });
    // A second install() keeps the devices already plugged and only renews the factory.
    if (bus().devices().empty()) {
        default_programmer() = std::make_shared<Programmer>();
        // The firmware that fits the chip the program starts with (or the one
        // QUILLON_SIM_FIRMWARE names), so that a first read needs no update.
        if (QCoreApplication::instance())
            if (auto v = startup_firmware(QCoreApplication::applicationDirPath().toStdString() + "/"))
                default_programmer()->version = *v;
        // These may add handlers or replace the constructor's defaults, and they run before
        // plugging, so the first frame already meets them.
        install_firmware(*default_programmer());
        install_read(*default_programmer());
        install_chip_socket(*default_programmer());
        bus().plug(default_programmer());
    }
}

void uninstall() {
    // An empty factory takes hid::make_controller() off the simulated bus.
    hid::set_controller_factory({});
    bus().unplug_all();
    default_programmer().reset();
}

void install_from_env() {
    const char* v = std::getenv("QUILLON_HID");
    // Only the exact value "sim" switches the simulator on.
    if (v && std::string(v) == "sim") install();
}

} // namespace sim
