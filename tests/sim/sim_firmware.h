#pragma once
// Programmer simulator, firmware side: the firmware version that the programmer
// runs (taken from the firmware image it was given), its IAP boot loader (enter,
// erase, write, restart with re-enumeration) and the finish command of a
// download with check values computed from what the programmer received.
#include "tests/sim/sim.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace sim {

// Marker and version bytes that the project's stand-in firmware images carry:
// the marker text followed by major, minor, year - 2000, month, day.
inline constexpr std::string_view kFirmwareMarker = "QUILLON STAND-IN FIRMWARE";

// What the boot loader can be told to do wrong.
struct BootFaults {
    bool refuse_enter = false;      // 0x08 command frame answered without 0xAA
    bool refuse_erase = false;
    int refuse_write_at = -1;       // the n-th write frame (from 0) is refused
    bool refuse_restart = false;
    bool silent = false;            // no answer to any IAP frame
    bool stay_away = false;         // does not come back after a restart
};

// One IAP frame as the boot loader received it.
struct IapFrame {
    uint8_t command = 0;
    std::vector<uint8_t> payload;  // N - 1 bytes
    bool checksum_ok = false;
};

class BootLoader : public Mode {
public:
    void on_report(Programmer& programmer, const Report& report) override;

    std::map<uint32_t, uint8_t> flash;   // written bytes by address
    std::vector<IapFrame> frames;        // every IAP frame received
    bool erased = false;
    int writes = 0;
    BootFaults faults;
};

// The firmware side of one simulated programmer.
struct FirmwareSim {
    Bus* bus = nullptr;  // the bus the programmer is plugged into
    std::shared_ptr<BootLoader> boot_loader = std::make_shared<BootLoader>();
    int boot_entries = 0;       // 0x08 command frames acknowledged
    int restarts = 0;           // restarts into a new firmware
    // Finish command: when set, the reply 0xF2 with these data bytes (d0 = error code).
    std::optional<std::vector<uint8_t>> finish_error;
    // Finish command: when set, these six values are answered instead of the computed ones.
    std::optional<std::array<uint8_t, 6>> finish_values;
    // The six values of the last 0x06 reply.
    std::array<uint8_t, 6> last_finish{};
};

// Adds the firmware side to a programmer: the boot-loader entry (command 0x08),
// the finish command (0x05), and the boot loader's IAP frames.
FirmwareSim& install_firmware(Programmer& programmer, Bus& on_bus = bus());
FirmwareSim* firmware_of(const Programmer& programmer);

// Version bytes of a firmware image: those after the marker; nullopt without marker.
std::optional<std::array<uint8_t, 5>> firmware_version(const std::map<uint32_t, uint8_t>& flash);

// The six values the programmer answers to the finish command, computed from what
// it received: the ROM range from the received parameter page, d0d1 the 16-bit byte
// sum of that range (7D00 and 8D00 pages) or the CRC-16 (0x8005, words high byte
// first) of its words (F000 page); d2..d5 the option copy received (7D00, 8D00) or
// the option CRC received in the special configuration area (F000).
std::array<uint8_t, 6> finish_values(const Programmer& programmer);

} // namespace sim
