#pragma once
// The options of the working state as the GUI tests compare them: option area,
// option copy, the program-target byte and the three download targets.
#include "core/working_state.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace gui_testing {

inline std::string hex(const std::vector<uint8_t>& bytes) {
    std::ostringstream s;
    for (uint8_t b : bytes) s << "0123456789ABCDEF"[b >> 4] << "0123456789ABCDEF"[b & 15] << ' ';
    return s.str();
}

// What the options of the working state are: option area, option copy, the
// program-target byte and the three download switches.
struct Options {
    std::vector<uint8_t> area, copy;
    uint8_t target = 0;
    bool flash = false, eeprom = false, boot = false;

    static Options now() {
        const WorkingState& s = ws();
        Options o;
        for (int i = 0; i < 32; ++i) {
            o.area.push_back(s.file_buf[size_t((s.config_addr_start + i) & 0xFFFF)]);
            o.copy.push_back(s.file_buf[size_t((s.config_pwaddr_start + i) & 0xFFFF)]);
        }
        o.target = s.file_buf[size_t((s.spec_cfg_start + 6) & 0xFFFF)];
        o.flash = s.targets.flash;
        o.eeprom = s.targets.eeprom;
        o.boot = s.targets.bootloader;
        return o;
    }
    std::string text() const {
        std::ostringstream t;
        t << "area " << hex(area) << "\ncopy " << hex(copy) << "\ntarget " << hex({target}) << "switches " << flash
          << eeprom << boot;
        return t.str();
    }
};

} // namespace gui_testing
