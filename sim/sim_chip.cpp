/*
 * Simulates the chip socket. The program-command handler first answers any queued errors.
 * Otherwise it copies the programmer's ROM image into a new chip, and it can stamp a rolling ID
 * and enforce a count limit when the 64-byte record at the chip page asks for it.
 * attach_chip_socket binds a shared socket into the handler's lambda, and install_chip_socket
 * keeps one in a function-local static so that chip_socket() can return it later.
 */
#include "sim/sim_chip.h"

#include <algorithm>

namespace sim {

namespace {
// Reads width bytes of r, starting at index at, as one big-endian number; e.g. bytes 01 02 at
// index 15 with width 2 give 0x0102. at + width must stay within 64.
uint32_t be(const std::array<uint8_t, 64>& r, int at, int width) {
    uint32_t v = 0;
    for (int i = 0; i < width; ++i) v = (v << 8) | r[static_cast<size_t>(at + i)];
    return v;
}
} // namespace

std::shared_ptr<ChipSocket> attach_chip_socket(Programmer& programmer) {
    auto socket = std::make_shared<ChipSocket>();
    // The lambda holds a copy of the shared pointer, so the socket lives as long as the handler
    // stays installed.
    programmer.set_handler(cmd::Program, [socket](Programmer& p, const Request&) { socket->program(p); });
    return socket;
}

namespace {
std::shared_ptr<ChipSocket>& installed_socket() {
    static std::shared_ptr<ChipSocket> socket;
    return socket;
}
} // namespace

std::shared_ptr<ChipSocket> chip_socket() { return installed_socket(); }
void install_chip_socket(Programmer& programmer) { installed_socket() = attach_chip_socket(programmer); }

int32_t ChipSocket::find_chip_page(const Programmer& p) const {
    // An explicitly set page wins; otherwise frames are searched from the back, so the most recent
    // matching frame decides.
    if (chip_page >= 0) return chip_page;
    for (auto f = p.frames.rbegin(); f != p.frames.rend(); ++f)
        if ((f->command == cmd::ImageRow || f->command == cmd::ChipBlock) &&
            (f->address == 0x7DC0 || f->address == 0x8DC0 || f->address == 0xF800))
            return f->address;
    return -1;
}

void ChipSocket::program(Programmer& p) {
    if (!errors.empty()) {
        auto data = errors.front();
        errors.pop_front();
        p.reply(cmd::Error, data);
        return;
    }
    Image chip = p.rom;
    const int32_t page = find_chip_page(p);
    // The record is read only when all 64 bytes fit inside the ROM; otherwise the chip is written
    // unchanged.
    if (page >= 0 && page + 64 <= static_cast<int32_t>(p.rom.size())) {
        std::array<uint8_t, 64> record{};
        std::copy_n(p.rom.view().begin() + page, 64, record.begin());
        if (!have_record_ || record != record_) {
            // A new record starts counting and numbering afresh.
            record_ = record;
            have_record_ = true;
            programmed = 0;
            next_rolling_id = be(record_, 23, 4);
        }
        const uint8_t mode = record_[0];
        // Mode 0x0A both rolls and counts, 0xAA only rolls, 0xA0 only counts, and any other mode
        // byte does neither.
        const bool rolling = mode == 0x0A || mode == 0xAA;
        const bool counting = mode == 0x0A || mode == 0xA0;
        if (counting && programmed >= be(record_, 15, 4)) {
            p.reply(cmd::Error, std::vector<uint8_t>{kCountLimitReached, 0, 0, 0, 0});
            return;
        }
        if (rolling) {
            const uint32_t initial = be(record_, 10, 4);
            // Once the ID passes the last ID (bytes 27..30), it wraps back to the initial ID
            // (bytes 10..13).
            if (next_rolling_id > be(record_, 27, 4)) next_rolling_id = initial;
            const int length = std::clamp<int>(record_[1], 1, 4);
            uint32_t id = next_rolling_id;
            for (int k = 0; k < length; ++k) {
                // Byte k of the ID, lowest first, goes to the address in record bytes 2+2k and
                // 3+2k; e.g. ID 0x1234 with length 2 writes 0x34 to the first address and 0x12 to
                // the second. Byte 14 is the step added afterwards.
                chip[be(record_, 2 + 2 * k, 2)] = static_cast<uint8_t>(id & 0xFF);
                id >>= 8;
            }
            next_rolling_id += record_[14];
        }
    }
    chips.push_back(chip);
    // This counts even without a record, so programmed also grows when no chip page is found.
    ++programmed;
    p.reply(cmd::Programmed);
}

} // namespace sim
