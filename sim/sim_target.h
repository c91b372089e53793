#pragma once
// The program-target byte as the chip takes it: the program image of a download
// carries it in its special configuration area (+6), and a chip that reads it
// writes only the memories it selects (1 = write): bit 0 the flash (program
// memory), bit 1 the EEPROM and, on the chips with a boot-loader area, bit 2 the
// boot loader. The memories it leaves alone keep what the chip held before the
// download; the option words go in every download. A chip that reads no target
// byte writes every memory it is sent.
#include "sim/sim.h"

#include <cstdint>
#include <optional>

namespace sim {

struct WrittenMemories {
    bool flash = true, eeprom = true, boot = true;
    bool operator==(const WrittenMemories&) const = default;
};

// What a chip of model m writes for the target byte it received.
WrittenMemories written_memories(Model m, uint8_t target_byte);

// At the finish of a download: the memories that the received target byte
// leaves alone get back what the chip held when the download started. m is the
// chip's model (none: every memory stays as received).
void keep_unselected_memories(Programmer& p, std::optional<Model> m);

} // namespace sim
