#pragma once
// Simulated in-application boot loader of the programmer: the frame checks,
// erase, write and restart, independent of the road the frames travel on
// (HID reports or a serial line). Transports feed whole frames to handle()
// and pass the reply on; see bootloader_hid.h and bootloader_serial.h.
#include "link/commands.h"
#include "sim/bounded_log.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// Marker that the project's stand-in firmware images carry; the simulated boot
// loader reads it to tell which boot-loader type an image installs.
inline constexpr const char kStandInMarker[] = "QUILLON STAND-IN FIRMWARE";
inline constexpr const char kSerialIapTag[] = "QUILLON STAND-IN FIRMWARE: SERIAL IAP";
inline constexpr const char kHidIapTag[] = "QUILLON STAND-IN FIRMWARE: HID IAP";

// Frame bytes: 0x69, command, count, payload (count - 1 bytes), checksum.
namespace iap {
// 0xFF minus the 8-bit sum of count and payload.
uint8_t checksum(const uint8_t* count_and_payload, size_t length);
// Total length of the frame starting at `data` (count + 3) once its count byte
// is there, or 0 when fewer than three bytes are at hand.
size_t frame_length(const uint8_t* data, size_t available);
} // namespace iap

// Reply of the boot loader: byte 1 is 0xAA for an accepted write frame, byte 2
// 0xAA for an accepted erase or restart (0x55 refuses). Over HID these are report
// bytes 1 to 3 behind the report identifier.
using Reply = std::array<uint8_t, 3>;

enum class Fault {
    None,
    Refuse,  // answer with 0x55 in place of 0xAA
    Silent,  // give no answer at all
    Unplug,  // the device goes away instead of answering
};

// What the boot loader does after an accepted restart.
enum class Firmware { Application, HidIap, SerialIap };

class BootLoader {
public:
    static constexpr uint32_t kFlashBase = 0x08004000;
    static constexpr uint32_t kFlashSize = 0x3C000; // 240 KiB above the loader

    BootLoader();

    // Handles one frame (exactly the frame's bytes, or longer with padding after
    // it, as in a HID report). Returns the reply, or nothing when silent. Sets
    // unplug_requested() when a fault asks for the device to vanish.
    std::optional<Reply> handle(const uint8_t* frame, size_t length);

    // Fault injection.
    Fault erase_fault = Fault::None;
    Fault restart_fault = Fault::None;
    Fault write_fault = Fault::None;
    int write_fault_at = 0; // 1-based index of the write frame that meets write_fault

    // What happened.
    BoundedLog<std::vector<uint8_t>> frames{8192}; // the last frames received, trimmed to their length
    int erase_count = 0;
    int write_count = 0;   // write frames received (accepted or not)
    int written_count = 0; // write frames accepted
    int restart_count = 0;
    int bad_frames = 0;
    std::string last_error;   // why the last frame was refused
    std::vector<uint8_t> flash; // kFlashSize bytes from kFlashBase once erased (empty before: nothing written yet)
    bool erased = false;
    uint32_t high_water = kFlashBase; // one past the highest byte written

    // True after the frame that met an Unplug fault, until the next frame.
    bool unplug_requested() const { return unplug_; }
    // The firmware that the flash holds now (by the stand-in tags; Application otherwise).
    Firmware installed() const;
    // Bytes written from kFlashBase up to the highest byte written.
    std::vector<uint8_t> written() const;

    // True once after an accepted restart: the transport then lets the device
    // go and come back with the installed firmware.
    bool take_restart() { bool r = restart_pending_; restart_pending_ = false; return r; }

private:
    std::optional<Reply> answer(Fault fault, int index);
    bool unplug_ = false;
    bool restart_pending_ = false;
};

} // namespace sim
