#pragma once
// Programmer simulator, firmware side: the firmware version that the programmer
// runs (taken from the firmware image its boot loader was given), the boot-loader
// entry (command 0x08) onto the simulated IAP boot loader, and the finish command
// of a download with check values computed from what the programmer received.
#include "sim/bootloader.h"
#include "sim/bootloader_hid.h"
#include "sim/sim.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// The firmware side of one simulated programmer.
struct FirmwareSim {
    Bus* bus = nullptr;                                          // the bus it is plugged into
    std::shared_ptr<BootLoader> boot_loader = std::make_shared<BootLoader>();
    bool refuse_enter = false;  // command 0x08 answered without 0xAA
    bool stay_away = false;     // after a restart it comes back as some other device
    int boot_entries = 0;       // 0x08 command frames acknowledged
    int restarts = 0;           // restarts into a new firmware
    // Finish command: when set, the reply 0xF2 with these data bytes (d0 = error code).
    std::optional<std::vector<uint8_t>> finish_error;
    // Finish command: when set, these six values are answered instead of the computed ones.
    std::optional<std::array<uint8_t, 6>> finish_values;
};

// Adds the firmware side to a programmer: the boot-loader entry (command 0x08)
// and the finish command (0x05).
FirmwareSim& install_firmware(Programmer& programmer, Bus& on_bus = bus());
FirmwareSim* firmware_of(const Programmer& programmer);

// Version bytes of a firmware image: the five bytes after the stand-in marker;
// nullopt without marker.
std::optional<std::array<uint8_t, 5>> firmware_version(const std::vector<uint8_t>& image);

// The five version bytes of a version text as the program shows it,
// "v" d1 "." d2 "_20" d3 "." d4 "." d5 (a space in place of the underscore
// is taken too), each a decimal number of 0 to 255; nullopt for other text.
std::optional<std::array<uint8_t, 5>> parse_firmware_version(std::string_view text);

// The firmware a simulated programmer starts with for a program in `folder`
// (ending in a separator): QUILLON_SIM_FIRMWARE when it holds a version text as
// above, else the firmware that firmware.name names for the chip the program
// starts with: the last chip of the settings file Udate_CM.ini, or VZ62P53 when
// the file names no chip of device.name. A variable that holds other text is
// named on stderr with the form a version takes. nullopt when the files do not
// give a version.
std::optional<std::array<uint8_t, 5>> startup_firmware(const std::string& folder);

// The six values the programmer answers to the finish command: the check values
// that the chip of the selected model holds after being written with what the
// programmer received (sim/chip_checks.h). Without a selected model: the ROM range
// from the received parameter page, d0d1 the 16-bit byte sum of that range (7D00
// and 8D00 pages) or the CRC-16 (0x8005, words high byte first) of its words (F000
// page); d2..d5 the option copy received (7D00, 8D00) or the option CRC received
// in the special configuration area (F000).
std::array<uint8_t, 6> finish_values(const Programmer& programmer);

} // namespace sim
