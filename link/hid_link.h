#pragma once
// The HID link to the programmer: command frames, replies and the list of
// attached programmers: core routines over the working state; the main window
// forwards its HID events and its activation to the handlers.
#include "core/working_state.h"
#include "link/commands.h"
#include "platform/hid/hid.h"
#include "platform/msg/msg.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// ---- frames --------------------------------------------------------------------

constexpr int kReportLength = 65;       // programmer's report: ID byte + 64
constexpr uint8_t kFrameHeader = 0x68;
constexpr uint8_t kFrameEnd = 0x16;
constexpr int kMaxFrameLength = 60;     // L: the frame must fit the 65-byte report
constexpr int kMaxReplyData = 32;       // data_buf holds 32 bytes

// "通信错误2请检查烧写器是否连接正确！"
extern const char* const kCommError2;
// The selected programmer is attached, but this user may not open it (on Linux:
// no access to its hidraw node). Status panel 0 and the message then say so and
// name the fix (the udev rules file delivered beside the program).
bool programmer_access_denied();
extern const char* const kNoAccessStatus;   // "无访问权限！"
std::string no_access_message();
// The text for a failed HID write or read: the permission message when that is
// the cause, else kCommError2.
std::string link_error_text();
// The udev rules file beside the program.
extern const char* const kUdevRulesFile;
// The way out of an update cut off in the boot loader, said after a message
// when the programmer is missing or answers as its boot loader.
extern const char* const kUpdateWayOut;
// The text for a command that finds no programmer: kCommError2, followed on a
// second line by kUpdateWayOut while a firmware update may be unfinished.
std::string no_programmer_text();

// Status panel 1 texts.
extern const char* const kDeviceConnected;     // "设备已连接"
extern const char* const kDeviceDisconnected;  // "设备已断开"

// Builds the command frame into report[0..kReportLength) (all bytes not named
// are 0): 00 68 L cmd addrH addrL data... sum 16, with n = L - 3 data bytes
// taken from image at dsaddr onward. Data bytes that would lie outside the
// 64 KiB image are sent as 0x00. Returns the checksum, or -1 (report left all
// zero) when L is above kMaxFrameLength.
int build_command_frame(uint8_t* report, uint8_t dlength, int32_t dsaddr, uint8_t dcommand, const Image& image);

// Spreads the reply report in s.rbuf into header, data_lth, command, data_buf,
// check_s and data_eof, then clears rbuf bytes 1 to 64. At most 32 data bytes
// are taken (L above 33 copies 32); check_s and data_eof read 0 when their
// position lies beyond the report.
void parse_reply(WorkingState& s);

// ---- the link ------------------------------------------------------------------

struct DevListEntry {
    std::string text;        // DeviceName of the device
    hid::DevicePtr device;   // the entry's object
};

struct HidLink {
    hid::DevicePtr CurrentDevice;              // the programmer frames go to, or none
    std::vector<DevListEntry> DevListBox;      // the (invisible) device list
    int DevListBox_ItemIndex = -1;             // selected entry, -1 for none
    std::string status_panel1;                 // last text put in status panel 1
    std::unique_ptr<hid::HidController> HidCtl;
    int receive_timeout_ms = 3000;
    // From the switch into the boot loader until the programmer answers with its
    // firmware again (the acknowledged restart into the new firmware, or any
    // later reply of the firmware): a firmware update that a lost link cut off in
    // between may still be unfinished (the next download finishes it).
    bool update_unfinished = false;
};

HidLink& hid_link();

// Time-out of receive_ack in milliseconds (3000 by default; the finish and
// program commands use 10000, the wait after a boot-loader restart 15000).
void set_receive_timeout(int ms);
int receive_timeout();
// Sets a time-out for the lifetime of the guard and restores the previous one.
class ScopedReceiveTimeout {
public:
    explicit ScopedReceiveTimeout(int ms) : prev_(receive_timeout()) { set_receive_timeout(ms); }
    ~ScopedReceiveTimeout() { set_receive_timeout(prev_); }
    ScopedReceiveTimeout(const ScopedReceiveTimeout&) = delete;
    ScopedReceiveTimeout& operator=(const ScopedReceiveTimeout&) = delete;
private:
    int prev_;
};

// Senders: build the frame from file_buf / file_eeprom_buf / file_bootloadrom_buf
// and write it to CurrentDevice (nothing happens without one). Input that is
// still waiting is discarded first. send_command alone sets WriteorRead_ERR_Flag
// and reports a failed write.
void send_command(uint8_t dlength, int32_t dsaddr, uint8_t dcommand);
void send_command_eeprom(uint8_t dlength, int32_t dsaddr, uint8_t dcommand);
void send_command_bootloaderflash(uint8_t dlength, int32_t dsaddr, uint8_t dcommand);

// Reads one reply from CurrentDevice into rbuf and the reply fields. The wait
// is bounded by receive_timeout() and lets the event loop run; a time-out, a
// failed read or no CurrentDevice shows kCommError2 and clears
// WriteorRead_ERR_Flag (the fields are then parsed from the cleared rbuf).
// A reply in the firmware's frame (header 0x68) shows that the programmer runs
// its firmware: no update is left unfinished.
void receive_ack();

// ---- device commands -------------------------------------------------------------

// Marks a device command (download, read, blank check, programming) as running
// for the lifetime of the guard; guards nest. While one runs, the main window
// refuses to close, and a command reports its failure once: the first failure
// message of the command is shown, later ones of the same command are not (a
// dead link otherwise answers every remaining send and read with a box).
class DeviceCommand {
public:
    DeviceCommand();
    ~DeviceCommand();
    DeviceCommand(const DeviceCommand&) = delete;
    DeviceCommand& operator=(const DeviceCommand&) = delete;
    static bool running();
    // A failure message was already shown during the running command.
    static bool failure_reported();
};

// Shows an error box for a failed device step: always outside a device command,
// and only for the command's first failure inside one.
void report_failure(const std::string& text, msg::Kind kind = msg::Kind::Error);

// The refusal of a command that would send the chip's parameter page while the
// page is not whole in the image (WorkingState::unread_parameter_file), led by
// failed (say "下载失败！"): it names the file. Empty when the command may go on.
std::string parameter_page_refusal(std::string_view failed);

// The product name, or "Device VID=%.4x PID=%.4x", plus " (Serial=%s)".
std::string DeviceName(const hid::HidDevice& HidDev);

// ---- device list handlers (the main window forwards its events here) -------------

// Releases the listed devices, clears CurrentDevice and the list, enumerates
// every HID device through HidCtlEnumerate and selects the first programmer.
void HidCtlDeviceChange();
// Lists the device when it is the programmer; keeps status panel 1. True: go on.
bool HidCtlEnumerate(const hid::DevicePtr& HidDev, int Idx);
// CurrentDevice := the selected entry's device (opened for reading and writing).
void DevListBoxClick();
// The main window became active: take the selection again from the list.
void FormActivate();
void HidCtlArrival(const hid::DevicePtr& HidDev);
void HidCtlRemoval(const hid::DevicePtr& HidDev);

// Creates the controller (hid::make_controller), attaches the handlers above
// to its arrival, removal and device-change events, runs the first device
// change and starts watching for plug-in and removal. The main window calls it
// once it has installed main_hooks().set_status, and forwards its activation
// to FormActivate.
void link_start();
// Stops watching, releases the devices and the controller.
void link_stop();

// True for the programmer's vendor and product identifiers.
bool is_programmer(const hid::HidDevice& dev);
