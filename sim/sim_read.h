#pragma once
// Programmer simulator, read side: the chip in the programmer's socket as the
// read-back (0x37 start, 0x48 option bytes, 0x38 program memory, 0x42 EEPROM,
// 0x40 end) and the blank check (0x03) see it.
//
// The chip is a memory addressed by device address, laid out per model by the
// simulated programmer's own tables (sim/chip_tables.h):
// - program memory (requests 0x38): the ROM from device address 0, a byte per
//   address or a 16-bit word per address by model, and the boot-loader and
//   MTP areas of the models that have them;
// - configuration slots: after a read start the chip hands out its
//   configuration words first, one 32-byte slot per request, each at its own
//   request code and device address in a fixed order;
// - EEPROM (requests 0x42), by byte or by word.
// A request for an address, code or length the chip does not have is answered
// with the error reply 0xF2 (code 1, command error).
//
// At each read start and blank check the chip is laid out again from what the
// programmer last received in a download: the ROM, the option copy rows with
// the option bytes placed where the model keeps them, the EEPROM, the
// boot-loader and MTP areas and, after a finish command, the check values the
// programmer answered. A test may instead fill the chip directly.
#include "sim/sim.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace sim {

struct SocketChip {
    // The chip's model; none: the model selected in the program.
    std::optional<Model> model;
    // Laid out from the downloaded images at each read start and blank check;
    // false keeps what the fields hold (filled by a test).
    bool from_download = true;
    // No chip (or a badly seated one): the blank check answers with a pin error.
    bool inserted = true;
    // Configuration slots in the order the chip hands them out: request code
    // and device address of each; their bytes, 32 per slot, in option_slots.
    std::vector<std::pair<uint8_t, uint16_t>> slot_keys;
    std::vector<uint8_t> option_slots;
    // Program memory by byte offset (device address x 2 for word addressing),
    // and the device address ranges (first, last) that exist.
    std::vector<uint8_t> code;
    std::vector<std::pair<int32_t, int32_t>> code_ranges;
    bool code_words = true;
    // EEPROM by byte offset; device addresses 0 to eeprom_last exist (-1: none).
    std::vector<uint8_t> eeprom;
    int32_t eeprom_last = -1;
    bool eeprom_words = false;
    // Last byte offset of the ROM that the blank check looks at.
    int32_t rom_end = 0x7FF;
};

class ReadSim {
public:
    explicit ReadSim(Programmer& programmer) : programmer_(programmer) {}

    SocketChip chip;
    // The n-th read request (0x38, 0x48 or 0x42, counted from 0 at each read
    // start) is answered with a wrong reply code; -1: none.
    int bad_block_at = -1;
    // Read requests answered since the last read start.
    int blocks = 0;
    // Read requests answered with the error reply since the last read start.
    int refused = 0;

    // Lays the downloaded images into chip as the programmer does for model m.
    void render(Model m);
    // The model the chip is taken for (chip.model, else the selected one).
    std::optional<Model> chip_model() const;

    void on_start();
    void on_read(const Request& q);
    void on_blank_check();

private:
    Programmer& programmer_;
    size_t next_slot_ = 0;
    bool in_config_ = false;
};

// Registers the read and blank-check handlers on the programmer; the returned
// object keeps the chip and stays alive as long as the handlers.
std::shared_ptr<ReadSim> install_read(Programmer& programmer);

// The read side installed on a programmer (null when none was).
std::shared_ptr<ReadSim> read_sim(const Programmer& programmer);

} // namespace sim
