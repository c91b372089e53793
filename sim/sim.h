#pragma once
// The programmer simulator: HID devices that live on a simulated bus and a
// controller that enumerates them. `QUILLON_HID=sim` makes a program use it in
// place of hidapi (install_from_env, called from main()).
//
// The simulated programmer answers synchronously: the reply to a frame is
// queued while the frame is written, so a read that finds nothing queued
// returns 0 (time-out) at once instead of waiting.
//
// Frames are held to the protocol: report ID 0, header, a length byte L that
// suits the command, the checksum, the end byte and zero padding after it. A
// frame that breaks a rule is refused (not stored, not answered) and recorded
// as a violation; violations() gathers them for the whole process.
//
// QUILLON_SIM_DELAY_MS (a decimal number of milliseconds, fractions allowed)
// makes the programmer take that long over every report it is given, as a
// real one on the USB does.
//
// Extending it: set_handler(code, handler) adds or replaces the handling of a
// command; a Mode (set_mode) takes over every written report, which is how a
// boot loader with its own frame protocol plugs in.
#include "core/working_state.h"
#include "link/commands.h"
#include "platform/hid/hid.h"
#include "sim/bounded_log.h"

#include <QObject>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sim {

using Report = std::array<uint8_t, 65>;

// Frames and reports a device keeps.
inline constexpr size_t kLogCapacity = 4096;

class Bus;

// A simulated HID device: identity, plug state and a queue of input reports.
// On its own it accepts every output report and never answers (a keyboard,
// a mouse, any HID device that is not the programmer).
class Device : public hid::HidDevice, public std::enable_shared_from_this<Device> {
public:
    Device(uint16_t vid, uint16_t pid, std::string product = {}, std::string serial = {});

    uint16_t vendor_id() const override { return vid_; }
    uint16_t product_id() const override { return pid_; }
    std::string product_name() const override { return product_; }
    std::string serial_number() const override { return serial_; }
    std::string path() const override { return path_; }
    int input_report_length() const override { return input_length; }
    int output_report_length() const override { return output_length; }

    bool open() override;
    void close() override { open_ = false; }
    bool is_open() const override { return open_; }
    bool write(const uint8_t* report, size_t length) override;
    int read(uint8_t* buf, size_t length, int timeout_ms) override;
    void drain() override { input.clear(); }

    void set_identity(uint16_t vid, uint16_t pid, std::string product, std::string serial);
    bool plugged() const { return bus_ != nullptr; }

    int input_length = 65;
    int output_length = 65;
    std::deque<Report> input;              // reports waiting to be read
    BoundedLog<Report> written{kLogCapacity};  // the last output reports, as written
    bool fail_writes = false;              // writes fail although plugged
    bool fail_reads = false;               // reads fail although plugged

protected:
    // Called for each output report of a plugged device.
    virtual void on_report(const Report& report) { (void)report; }
    Bus* bus() const { return bus_; }

private:
    friend class Bus;
    uint16_t vid_, pid_;
    std::string product_, serial_, path_;
    bool open_ = false;
    Bus* bus_ = nullptr;
};

// One decoded command frame.
struct Request {
    uint8_t length = 0;            // L
    uint8_t command = 0;
    uint16_t address = 0;
    std::vector<uint8_t> data;     // L - 3 bytes (none for L < 3)
    uint8_t checksum = 0;          // as received
    bool checksum_ok = false;      // matches the sum of L, command, address and data
    bool end_ok = false;           // end byte 0x16 in place
    Report report{};               // the whole output report
};

// Decodes the command frame of an output report; nullopt when byte 1 is not
// the header 0x68 or L does not fit the report.
std::optional<Request> decode_request(const uint8_t* report, size_t length);
// What is wrong with a command frame (empty when nothing): report ID, header,
// L for the command, the address of a parameter or chip block, checksum, end
// byte, zero padding after the end byte.
std::string frame_fault(const uint8_t* report, size_t length);
// Most data bytes a reply carries.
inline constexpr size_t kMaxReplyBytes = 32;
// The reply report 00 68 L code data... sum 16 (L = 1 + data bytes, at most
// kMaxReplyBytes data bytes; more are cut off).
Report make_reply(uint8_t code, const uint8_t* data = nullptr, size_t n = 0);

// Frames refused by any simulated programmer since the last clear (the last
// kLogCapacity of them).
std::vector<std::string>& violations();
// Set by a test that sends bad frames on purpose; the test harness clears the
// violations and this mark before each test and fails a test that leaves
// violations without it.
bool& violations_expected();
// Told of each violation as it is recorded (the test harness fails the running
// test there and then unless violations are expected).
std::function<void(const std::string&)>& on_violation();

class Programmer;
using Handler = std::function<void(Programmer&, const Request&)>;

// Takes over every output report while set (boot loader and the like).
class Mode {
public:
    virtual ~Mode() = default;
    virtual void on_report(Programmer& programmer, const Report& report) = 0;
};

// What the programmer can be told to do wrong.
struct Faults {
    bool no_answer = false;                    // take every frame, answer none
    int answers_left = -1;                     // answer this many more frames, then go silent (-1: no limit)
    std::optional<uint8_t> reply_code;         // every reply carries this code instead
    std::map<uint8_t, uint8_t> reply_code_for; // reply code replaced for frames of one command
    std::map<uint8_t, bool> silent_for;        // no answer to frames of these commands
    int unplug_after_frames = -1;              // pulled out after this many more frames (-1: never)
};

// A memory of the programmer: reads as erased (0xFF) until its first write,
// which gives it storage of its own.
class ErasedImage {
public:
    ErasedImage() = default;
    ErasedImage(const ErasedImage& other) { *this = other; }
    ErasedImage& operator=(const ErasedImage& other) {
        if (this != &other) image_ = other.image_ ? std::make_unique<Image>(*other.image_) : nullptr;
        return *this;
    }
    ErasedImage& operator=(const Image& image) {
        written() = image;
        return *this;
    }

    operator const Image&() const { return view(); }
    const Image& view() const { return image_ ? *image_ : blank(); }
    Image& written() {
        if (!image_) image_ = std::make_unique<Image>(blank());
        return *image_;
    }

    uint8_t& operator[](size_t i) { return written()[i]; }
    uint8_t operator[](size_t i) const { return view()[i]; }
    Image::iterator begin() { return written().begin(); }
    Image::iterator end() { return written().end(); }
    Image::const_iterator begin() const { return view().begin(); }
    Image::const_iterator end() const { return view().end(); }
    uint8_t* data() { return written().data(); }
    const uint8_t* data() const { return view().data(); }
    static constexpr size_t size() { return kImageSize; }
    // Filling with 0xFF erases: the storage goes until the next write.
    void fill(uint8_t v) {
        if (v == 0xFF) image_.reset();
        else written().fill(v);
    }

private:
    static const Image& blank() {
        static const Image erased = [] {
            Image b;
            b.fill(0xFF);
            return b;
        }();
        return erased;
    }
    std::unique_ptr<Image> image_;
};

// The simulated programmer (vendor 0x8037, product 0x3509).
class Programmer : public Device {
public:
    explicit Programmer(std::string product = "Halden HID Writer", std::string serial = {});

    // Five version bytes answered to 0x45 (reply 0x46).
    std::array<uint8_t, 5> version{0x01, 0x00, 0x00, 0x00, 0x00};
    // Virtual memory: program image (rows 0x11, parameter blocks 0x21 and the
    // chip block 0x04 land at their addresses), EEPROM (0x13), boot loader (0x15).
    ErasedImage rom;
    ErasedImage eeprom;
    ErasedImage boot;
    bool download_started = false;             // 0x07 received
    bool rom_received = false;                 // a program row (0x11) has gone into rom
    // The check values of the last finish answer; a download start forgets them.
    std::optional<std::array<uint8_t, 6>> finish_answer;
    // What the chip held when the running download started (taken at its start
    // command): the memories that the program-target byte received leaves alone
    // get it back at the finish (sim/sim_target.h).
    struct Memories {
        ErasedImage rom, eeprom, boot;
        bool rom_received = false;
    };
    std::optional<Memories> before_download;
    BoundedLog<Request> frames{kLogCapacity};  // the last command frames taken
    // Told of each command frame as it is taken, before it is handled (a test
    // looks at the program's windows there, or arms a fault for this frame).
    std::function<void(const Request&)> on_frame;
    std::vector<std::string> refused;          // the last frames of this programmer that broke the protocol
    Faults faults;
    // Time the programmer takes over each report it is given, in microseconds
    // (QUILLON_SIM_DELAY_MS when it is created).
    int64_t report_delay_us = 0;
    // Time actually spent in that delay so far.
    std::chrono::nanoseconds delayed{0};

    // Adds or replaces the handling of a command code.
    void set_handler(uint8_t command, Handler handler);
    bool has_handler(uint8_t command) const { return handlers_.count(command) != 0; }
    // Queues a reply to the frame being handled (faults applied).
    void reply(uint8_t code, const uint8_t* data = nullptr, size_t n = 0);
    void reply(uint8_t code, const std::vector<uint8_t>& data) { reply(code, data.data(), data.size()); }
    // Queues an input report as it stands (no faults applied).
    void queue_report(const Report& report) { input.push_back(report); }

    void set_mode(std::shared_ptr<Mode> mode) { mode_ = std::move(mode); }
    const std::shared_ptr<Mode>& mode() const { return mode_; }

    // Frames received with a given command code.
    std::vector<Request> frames_with(uint8_t command) const;
    // Forgets frames and memory, leaves handlers, version and faults.
    void clear_memory();

protected:
    void on_report(const Report& report) override;

private:
    void install_default_handlers();
    std::map<uint8_t, Handler> handlers_;
    std::shared_ptr<Mode> mode_;
    std::optional<uint8_t> current_command_;
};

// Controllers watching the bus are told of each plug-in and removal.
class Controller : public hid::HidController {
public:
    explicit Controller(Bus& bus);
    ~Controller() override;
    std::vector<hid::DevicePtr> enumerate() override;
    void start_monitoring() override;
    void stop_monitoring() override;

private:
    friend class Bus;
    Bus& bus_;
    bool monitoring_ = false;
};

// The simulated USB: the devices plugged in, in plug-in order.
class Bus {
public:
    ~Bus();
    // Plug-in and removal reported at once to every watching controller
    // (arrival or removal, then device change).
    void plug(const std::shared_ptr<Device>& dev);
    void unplug(const std::shared_ptr<Device>& dev);
    // Removal that happens while a frame is being handled: the device is gone
    // at once, the controllers hear of it from the event loop.
    void unplug_later(const std::shared_ptr<Device>& dev);
    // Pulls the device out and plugs it in again (a restart that re-enumerates).
    void replug(const std::shared_ptr<Device>& dev);
    // The same, started while a frame is being handled: the device answers to a
    // new path at once (its waiting input is lost), the controllers hear of the
    // removal and the arrival from the event loop.
    void replug_later(const std::shared_ptr<Device>& dev);
    void unplug_all();

    std::vector<hid::DevicePtr> devices() const;
    std::unique_ptr<hid::HidController> make_controller() { return std::make_unique<Controller>(*this); }

    // Runs f from the event loop (at once when there is no application); a call
    // still waiting when the bus goes is dropped with it.
    void later(std::function<void()> f);

private:
    friend class Controller;
    void detach(const std::shared_ptr<Device>& dev);
    void notify(const std::shared_ptr<Device>& dev, bool arrived);
    std::vector<std::shared_ptr<Device>> devices_;
    std::vector<Controller*> watchers_;
    int next_path_ = 0;
    QObject context_;  // owner of the calls waiting in the event loop
};

// The bus of this process, used by the installed controller factory.
Bus& bus();
// The programmer that install() plugged in (null before install()).
std::shared_ptr<Programmer> programmer();
// Makes hid::make_controller() return controllers on bus(), and plugs in one
// programmer when none is plugged.
void install();
// Removes the factory and empties the bus.
void uninstall();
// install() when the environment variable QUILLON_HID is "sim".
void install_from_env();

} // namespace sim
