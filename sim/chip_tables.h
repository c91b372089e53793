#pragma once
// What the simulated programmer knows of each chip model: where the chip keeps
// its program memory, its configuration words and their copies, its EEPROM and
// the check values it stores, by device address. These tables belong to the
// simulated programmer alone; the program's own read tables are never asked.
#include "core/working_state.h"
#include "link/commands.h"

#include <cstdint>
#include <vector>

namespace sim::chip {

// The configuration read: the blocks of 32 bytes (slots) the chip hands out
// after a read start, in order, each by request code and device address; slot
// k is seen by the program at landing + 32 k.
struct ConfigRead {
    std::vector<Model> models;
    uint8_t command;
    std::vector<uint16_t> addresses;
    int32_t landing;
};

// Last byte of program memory (image offset); -1: the range of the parameter
// page the programmer was given.
struct RomCapacity {
    std::vector<Model> models;
    int32_t last;
};

// EEPROM: last device address and whether a device address holds a 16-bit word.
struct EepromSize {
    std::vector<Model> models;
    int32_t last;
    bool words;
};

// Where the programmer puts the option bytes into the configuration slots:
// option byte dst + i goes to slot byte src + s + i (s by the selector when
// shifted, else 0).
struct Copy {
    int dst, src, n;
    bool shifted;
};
struct Sel {
    enum Kind { None, Tree, MEq, FourF } kind = None;
    int x = 0, y = 0, z = 0;  // Tree: the three shifts; MEq: x is the shift
    int m = 0;                // MEq: the mode value that selects x
};
struct Placement {
    std::vector<Model> models;
    std::vector<Copy> copies;
    Sel sel;
};

// Where the chip keeps a check value, high byte first: offsets into the option
// area, the option copy or absolute image addresses, as the read-back sees them.
enum class Value { File, Option, Eeprom, Boot };
enum class Base { Area, Copy, Image };
struct CheckPlace {
    std::vector<Model> models;
    Value value;
    Base base;
    int hi, lo;
    int mode = -1;  // >= 0: hi, lo when (option byte 0 AND 7) equals it, else hi2, lo2
    int hi2 = 0, lo2 = 0;
    // When set, decides by option byte 0 instead of mode: 0 hi, lo; 1 hi2, lo2;
    // -1 the chip keeps no value.
    int (*pick)(uint8_t a0) = nullptr;
};

// Extra configuration slots of some flash models, after those of ConfigRead.
struct ExtraSlots {
    std::vector<Model> models;
    std::vector<uint16_t> addresses;  // all with cmd::ReadOption
};

const ConfigRead* config_read(Model m);
const std::vector<uint16_t>& extra_slots(Model m);
const RomCapacity* rom_capacity(Model m);
bool rom_bytes(Model m);
// Erased program memory reads 0x00 (else 0xFF).
bool erased_to_zero(Model m);
const EepromSize* eeprom_size(Model m);
const Placement* placement(Model m);
std::vector<const CheckPlace*> check_places(Model m);
// The shift of a shifted copy for option byte 0.
int shift(const Sel& sel, uint8_t a0);
// Memory beside the ROM in the read space: a boot-loader area that option byte 6
// switches on (bit 6: at 0x4000 inside the ROM's space; bit 3: at 0x8000, read
// whether switched on or not), or an MTP area of words at word address 0xC000.
enum class SideArea : uint8_t { None, BootAt4000, BootAt8000, Mtp };
struct SideMemory {
    SideArea kind = SideArea::None;
    int32_t mtp_words = 0;
};
SideMemory side_memory(Model m);
// How the chip reads the program-target byte that comes with the program image
// (sim/sim_target.h): not at all (it writes every memory it is sent), bits 0 and
// 1 (flash, EEPROM), or bits 0 to 2 (flash, EEPROM, boot loader).
enum class TargetByte : uint8_t { None, FlashEeprom, FlashEepromBoot };
TargetByte target_byte_kind(Model m);
// Where the chip's pages lie in the programmer's memory: the parameter page at
// 0x7D00, 0x8D00 or 0xF000 (and with it the option area at 0x2100, 0x8100 or
// 0xE000); a chip of the 7D00 pages may keep its option area at 0x4100.
enum class Pages : uint8_t { At7D00, At8D00, AtF000 };
Pages pages_of(Model m);
bool option_area_at_4100(Model m);
// Option area and option copy of the memory map.
int32_t option_area(Model m);
int32_t option_copy(Model m);

} // namespace sim::chip
