#pragma once
// The memories a download writes on a chip whose option dialog keeps a
// programming target: the flash (program memory), the data EEPROM and the boot
// loader. The working state keeps one such value (WorkingState::targets); it is
// set only through options/programming_target.h, which also converts it to and
// from the program-target byte of the image.

struct DownloadTargets {
    bool flash = true;
    bool eeprom = false;
    bool bootloader = false;

    // No memory at all: a download would write nothing.
    bool none() const { return !flash && !eeprom && !bootloader; }
    bool operator==(const DownloadTargets&) const = default;
};
