#pragma once
// Programmer simulator, read side: the chip in the programmer's socket as the
// read-back (0x37 start, 0x48 option bytes, 0x38 program memory, 0x42 EEPROM,
// 0x40 end) and the blank check (0x03) see it.
//
// The chip is rendered, at each read start and blank check, from what the
// programmer last received in a download (its rom, eeprom and boot images),
// the way the programmer lays it into a chip of the model: the ROM at device
// addresses (image address for byte-addressed models, half of it for
// word-addressed ones), the option bytes in the chip's option space in the
// order the read expects them, the EEPROM by byte or word, the boot-loader and
// MTP areas behind the ROM. A test may instead fill the chip directly.
#include "sim/sim.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace sim {

struct SocketChip {
    // The chip's model; none: the model selected in the program.
    std::optional<Model> model;
    // Rendered from the downloaded images at each read start and blank check;
    // false keeps what the fields hold (filled by a test).
    bool from_download = true;
    // No chip (or a badly seated one): the blank check answers with a pin error.
    bool inserted = true;
    // Option space: the k-th option request of a read (the option read and the
    // extra option requests that follow it) is answered with bytes 32k..32k+31.
    std::vector<uint8_t> option_slots;
    // Program memory by byte offset (device address x 2 for word addressing).
    std::vector<uint8_t> code;
    // EEPROM by byte offset (device address x 2 for word addressing).
    std::vector<uint8_t> eeprom;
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

    // Lays the downloaded images into chip as the programmer would for model m.
    void render(Model m);
    // The model the chip is taken for (chip.model, else the selected one).
    std::optional<Model> chip_model() const;

    void on_start();
    void on_read(const Request& q);
    void on_blank_check();

private:
    Programmer& programmer_;
    int option_requests_ = 0;  // option requests expected at the start of a read
    int option_index_ = 0;
};

// Registers the read and blank-check handlers on the programmer; the returned
// object keeps the chip and stays alive as long as the handlers.
std::shared_ptr<ReadSim> install_read(Programmer& programmer);

// The read side installed on a programmer (null when none was).
std::shared_ptr<ReadSim> read_sim(const Programmer& programmer);

// Option-area start of a model, as the memory map places it.
int32_t option_area_start(Model m);

} // namespace sim
