#pragma once
// The chip socket of the simulated programmer: the program command 0x01 writes
// the image the programmer holds into a new virtual chip and answers 0x02, or
// 0xF2 with an error code when told to. The rolling-code record at the start of
// the chip page is honoured: each chip gets the next rolling ID at the record's
// addresses, and the count limit stops programming after that many chips.
#include "sim/sim.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace sim {

class ChipSocket {
public:
    // Error code of the answer when the count limit has been reached.
    static constexpr uint8_t kCountLimitReached = 0x06;

    // The chips written, in order: the last kChipsKept of them, so that a long
    // session stays flat in memory (a chip is a 64 KiB image).
    static constexpr size_t kChipsKept = 64;
    BoundedLog<Image> chips{kChipsKept};
    std::deque<std::vector<uint8_t>> errors;   // the next program commands answer 0xF2 + these data bytes
    // Address of the chip page; -1: the last of 0x7DC0, 0x8DC0 and 0xF800 that
    // an image or chip-block frame went to (the chip pages of the three families).
    int32_t chip_page = -1;
    uint32_t programmed = 0;                   // chips written under the current record
    uint32_t next_rolling_id = 0;              // the ID the next chip gets

    // Queues an error answer: 0xF2 with data bytes code, a1, a2, d3, d4.
    void fail_next(uint8_t code, uint8_t a1 = 0, uint8_t a2 = 0, uint8_t d3 = 0, uint8_t d4 = 0) {
        errors.push_back({code, a1, a2, d3, d4});
    }

private:
    friend std::shared_ptr<ChipSocket> attach_chip_socket(Programmer& programmer);
    void program(Programmer& p);
    std::array<uint8_t, 64> record_{};
    bool have_record_ = false;
    int32_t find_chip_page(const Programmer& p) const;
};

// Installs the socket's handler of the program command 0x01 on the programmer.
// The socket lives as long as the handler.
std::shared_ptr<ChipSocket> attach_chip_socket(Programmer& programmer);

// The socket of the programmer that install() plugged in (null before).
std::shared_ptr<ChipSocket> chip_socket();
// Called by install() for the programmer it plugs in.
void install_chip_socket(Programmer& programmer);

} // namespace sim
