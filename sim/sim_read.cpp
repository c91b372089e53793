/*
 * Simulates reading back the chip in the socket. render builds a SocketChip from what the
 * programmer received: code, boot area, MTP, configuration slots, EEPROM and the finish check
 * values at the model's places. The read handlers then serve fixed-size blocks from it.
 * Configuration slots must be read first and in slot_keys order; the first request that does not
 * match the next key ends that phase, and only code and EEPROM reads are served after it.
 * install_read registers the simulator by programmer address with a weak pointer, while the
 * handlers' lambdas keep it alive.
 */
#include "sim/sim_read.h"

#include "sim/chip_checks.h"
#include "sim/chip_tables.h"

#include <algorithm>
#include <map>

namespace sim {

namespace {

// Both buffers hold 0x10000 addresses of two bytes each, enough for word-addressed memories.
constexpr size_t kCodeSpace = 0x20000;
constexpr size_t kEepromSpace = 0x20000;
// Every read block and every configuration slot has this many bytes.
constexpr int kSlotBytes = cmd::kReadBytes;

// Last ROM byte of the parameter page the programmer holds, by the family's rule.
int32_t page_rom_end(Model m, const Image& rom) {
    // Each family takes its ROM end from its own parameter page; the 7D00 family falls through to
    // the rule below.
    switch (chip::pages_of(m)) {
    case chip::Pages::AtF000: return (rom[0xF009] << 8) | rom[0xF00A];
    case chip::Pages::At8D00: return (rom[0x8D06] << 8) | rom[0x8D07];
    case chip::Pages::At7D00: break;
    }
    const int32_t start = (rom[0x7D04] << 8) | rom[0x7D05];
    const int32_t end = (rom[0x7D06] << 8) | rom[0x7D07];
    // Equal start and end bytes in the 7D00 page give 0x7FF as the end.
    return start == end ? 0x7FF : end;
}


} // namespace

std::optional<Model> ReadSim::chip_model() const {
    // A model stored on the chip wins over the current selection.
    if (chip.model) return chip.model;
    return current_model();
}

void ReadSim::render(Model m) {
    using namespace chip;
    const Image& rom = programmer_.rom.view();
    SocketChip& c = this->chip;
    // Both memories are reset to 0xFF on each render, so nothing from an earlier render survives.
    c.code.assign(kCodeSpace, 0xFF);
    c.eeprom.assign(kEepromSpace, 0xFF);
    c.code_ranges.clear();
    // Models whose ROM is not byte-addressed keep two bytes per device address, and their ranges
    // count words.
    c.code_words = !rom_bytes(m);
    const int unit = c.code_words ? 2 : 1;

    // Program memory: the ROM from device address 0.
    const RomCapacity* cap = rom_capacity(m);
    // A known capacity fixes the last byte; otherwise the parameter page decides. The clamp keeps
    // the copy below inside the 0x10000-byte image.
    const int32_t last = std::clamp<int32_t>(cap && cap->last >= 0 ? cap->last : page_rom_end(m, rom), 0, 0xFFFF);
    // Before any download the socket holds a chip as it comes, erased: 0x00 for a
    // chip that erases to zero; afterwards what the programmer was given.
    if (!programmer_.rom_received && erased_to_zero(m))
        std::fill(c.code.begin(), c.code.begin() + last + 1, uint8_t(0x00));
    else
        std::copy(rom.begin(), rom.begin() + last + 1, c.code.begin());
    // The memory goes on to the end of the read block that holds the last ROM
    // byte (a ROM ending at 0xFD7 is read up to 0xFDF); past the ROM it is blank.
    c.code_ranges.push_back({0, (last | (kSlotBytes - 1)) / unit});
    c.rom_end = last;

    const int32_t area = option_area(m);
    // Boot-loader area behind the ROM (switched on by bit 6 or bit 3 of option
    // byte 6), MTP areas at their own word addresses.
    const SideMemory side = side_memory(m);
    if (side.kind == SideArea::BootAt4000) {
        // No range is pushed for this area, so it can be read only where the ROM range already
        // reaches 0x4000.
        if (rom[size_t(area + 6)] & 0x40) std::copy_n(programmer_.boot.view().begin(), 0x800, c.code.begin() + 0x4000);
    } else if (side.kind == SideArea::BootAt8000) {
        c.code_ranges.push_back({0x8000, 0x87FF});
        // The 0x8000..0x87FF range is readable even when bit 3 is clear, and then it reads as
        // 0xFF.
        if (rom[size_t(area + 6)] & 0x08) std::copy_n(programmer_.boot.view().begin(), 0x800, c.code.begin() + 0x8000);
    } else if (side.kind == SideArea::Mtp) {
        c.code_ranges.push_back({0xC000, 0xC000 + side.mtp_words - 1});
        // MTP words come from ROM 0x8000 and land at byte 2*0xC000, because the code buffer holds
        // two bytes per word address.
        std::copy_n(rom.begin() + 0x8000, 2 * side.mtp_words, c.code.begin() + 2 * 0xC000);
    }

    // Configuration slots: the option copy rows and what follows them as the
    // programmer received them, with the option bytes where the model keeps them.
    c.slot_keys.clear();
    const ConfigRead* cr = config_read(m);
    // landing is the ROM address of the first slot's first byte; all slot bytes follow it
    // consecutively.
    const int32_t landing = cr ? cr->landing : option_copy(m);
    if (cr)
        for (uint16_t a : cr->addresses) c.slot_keys.push_back({cr->command, a});
    for (uint16_t a : extra_slots(m)) c.slot_keys.push_back({cmd::ReadOption, a});
    // Each slot key gets one block, pre-filled with 0xFF so bytes past the ROM read as blank.
    c.option_slots.assign(c.slot_keys.size() * kSlotBytes, 0xFF);
    for (size_t i = 0; i < c.option_slots.size(); ++i) {
        const size_t a = size_t(landing) + i;
        if (a < rom.size()) c.option_slots[i] = rom[a];
    }
    // Writes a byte at a slot offset and drops offsets that fall outside the slots.
    auto put = [&c](int64_t at, uint8_t v) {
        if (at >= 0 && at < int64_t(c.option_slots.size())) c.option_slots[size_t(at)] = v;
    };
    const uint8_t a0 = rom[size_t(area)];
    if (const Placement* pl = placement(m)) {
        // The shift chosen by the selector from option byte 0 moves only the copies marked
        // shifted.
        const int s = shift(pl->sel, a0);
        for (const Copy& k : pl->copies)
            for (int i = 0; i < k.n; ++i) put(k.src + (k.shifted ? s : 0) + i, rom[size_t(area + k.dst + i)]);
    }

    // EEPROM.
    c.eeprom_last = -1;
    if (const EepromSize* e = eeprom_size(m)) {
        c.eeprom_last = e->last;
        c.eeprom_words = e->words;
        std::copy(programmer_.eeprom.view().begin(), programmer_.eeprom.view().end(), c.eeprom.begin());
    }

    // Check values the programmer answered to the finish command.
    if (programmer_.finish_answer) {
        const auto& d = *programmer_.finish_answer;
        // With no EEPROM (last -1) this is 0; a word EEPROM counts two bytes per address.
        const size_t eeprom_bytes = size_t(c.eeprom_last + 1) * (c.eeprom_words ? 2 : 1);
        for (const CheckPlace* p : check_places(m)) {
            uint16_t v = 0;
            switch (p->value) {
            // File and option values come from d0d1 and d2d3 of the finish answer; EEPROM and boot
            // values are recomputed from what the programmer holds.
            case Value::File: v = static_cast<uint16_t>(d[0] << 8 | d[1]); break;
            case Value::Option: v = static_cast<uint16_t>(d[2] << 8 | d[3]); break;
            case Value::Eeprom: v = eeprom_crc(programmer_.eeprom.view().data(), std::min(eeprom_bytes, programmer_.eeprom.size())); break;
            case Value::Boot: v = boot_crc(programmer_.boot.view().data()); break;
            }
            const int32_t base = p->base == Base::Area ? area : p->base == Base::Copy ? option_copy(m) : 0;
            // A pick function decides directly. Otherwise mode -1 always picks the first place,
            // and any other mode picks it only when the low three bits of option byte 0 equal it;
            // e.g. mode 2 with a0 = 0x0A picks the first place.
            const int which = p->pick ? p->pick(a0) : (p->mode < 0 || (a0 & 7) == p->mode) ? 0 : 1;
            // A negative pick stores nothing for this check place.
            if (which < 0) continue;
            const bool first = which == 0;
            // Subtracting landing turns an address into a slot offset; put drops it if it falls
            // outside.
            put(int64_t(base) + (first ? p->hi : p->hi2) - landing, static_cast<uint8_t>(v >> 8));
            put(int64_t(base) + (first ? p->lo : p->lo2) - landing, static_cast<uint8_t>(v));
        }
    }
}

void ReadSim::on_start() {
    // Each read session restarts the block count and the configuration phase.
    blocks = 0;
    refused = 0;
    next_slot_ = 0;
    in_config_ = true;
    auto m = chip_model();
    // Only a chip that came from a download is rebuilt; any other chip keeps its contents.
    if (m && chip.from_download) render(*m);
}

void ReadSim::on_read(const Request& q) {
    // blocks counts every request, so bad_block_at names the zero-based request whose reply code
    // becomes 0x00.
    const int n = blocks++;
    std::vector<uint8_t> data(kSlotBytes, 0xFF);
    bool found = false;
    // The configuration slots first, each at its own code and address, in order.
    if (in_config_ && next_slot_ < chip.slot_keys.size() && chip.slot_keys[next_slot_] == std::make_pair(q.command, q.address)) {
        std::copy_n(chip.option_slots.begin() + long(next_slot_ * kSlotBytes), kSlotBytes, data.begin());
        ++next_slot_;
        found = true;
    } else {
        // A mismatch ends the configuration phase for the rest of the session, even if later
        // requests match a slot.
        in_config_ = false;
        if (q.command == cmd::ReadCode) {
            // A block covers kSlotBytes device addresses on byte chips and half as many on word
            // chips. It is served only when it lies wholly inside one range.
            const int32_t last = q.address + kSlotBytes / (chip.code_words ? 2 : 1) - 1;
            for (const auto& [first, end] : chip.code_ranges)
                if (q.address >= first && last <= end) found = true;
            if (found) std::copy_n(chip.code.begin() + long(q.address) * (chip.code_words ? 2 : 1), kSlotBytes, data.begin());
        } else if (q.command == cmd::ReadEeprom) {
            const int unit = chip.eeprom_words ? 2 : 1;
            // An EEPROM block must end at or before eeprom_last; with no EEPROM, every read is
            // refused.
            found = chip.eeprom_last >= 0 && q.address + kSlotBytes / unit - 1 <= chip.eeprom_last;
            if (found) std::copy_n(chip.eeprom.begin() + long(q.address) * unit, kSlotBytes, data.begin());
        }
    }
    if (!found) {
        ++refused;
        // Error code 1 is followed by the requested address, high byte first.
        const uint8_t d[5] = {1, static_cast<uint8_t>(q.address >> 8), static_cast<uint8_t>(q.address), 0, 0};
        programmer_.reply(cmd::Error, d, sizeof d);
        return;
    }
    const uint8_t reply = q.command == cmd::ReadCode     ? cmd::CodeData
                          : q.command == cmd::ReadOption ? cmd::OptionData
                                                         : cmd::EepromData;
    programmer_.reply(n == bad_block_at ? 0x00 : reply, data);
}

void ReadSim::on_blank_check() {
    auto m = chip_model();
    // With no chip inserted, the answer is error 3 with address bytes 0x7D, 0x00.
    if (!chip.inserted) {
        const uint8_t d[5] = {3, 0x7D, 0x00, 0x00, 0x00};
        programmer_.reply(cmd::Error, d, sizeof d);
        return;
    }
    if (m && chip.from_download) render(*m);
    // Blank means 0x00 for chips that erase to zero and 0xFF otherwise, including when no model is
    // known.
    const uint8_t blank = m && chip::erased_to_zero(*m) ? 0x00 : 0xFF;
    const int32_t end = std::min<int32_t>(chip.rom_end, int32_t(chip.code.size()) - 1);
    for (int32_t a = 0; a <= end; ++a) {
        if (chip.code[size_t(a)] == blank) continue;
        // The first byte that differs is reported with its device address (the byte index halved
        // on word chips), then the expected and the found value; e.g. byte 0x21 of a word chip
        // reports address 0x10.
        const int32_t device = chip.code_words ? a / 2 : a;
        const uint8_t d[5] = {3, static_cast<uint8_t>(device >> 8), static_cast<uint8_t>(device), blank,
                              chip.code[size_t(a)]};
        programmer_.reply(cmd::Error, d, sizeof d);
        return;
    }
    programmer_.reply(cmd::Blank);
}

namespace {
// The map holds weak pointers, so read_sim returns null once no handler keeps the simulator alive.
std::map<const Programmer*, std::weak_ptr<ReadSim>>& registry() {
    static std::map<const Programmer*, std::weak_ptr<ReadSim>> r;
    return r;
}
} // namespace

std::shared_ptr<ReadSim> read_sim(const Programmer& programmer) {
    auto it = registry().find(&programmer);
    return it == registry().end() ? nullptr : it->second.lock();
}

std::shared_ptr<ReadSim> install_read(Programmer& programmer) {
    auto sim = std::make_shared<ReadSim>(programmer);
    // A second install for the same programmer replaces the entry.
    registry()[&programmer] = sim;
    // The start and end of a read are acknowledged with the code + 1.
    programmer.set_handler(cmd::ReadStart, [sim](Programmer& p, const Request&) {
        sim->on_start();
        p.reply(cmd::ReadStart + 1);
    });
    for (uint8_t code : {cmd::ReadCode, cmd::ReadOption, cmd::ReadEeprom})
        programmer.set_handler(code, [sim](Programmer&, const Request& q) { sim->on_read(q); });
    programmer.set_handler(cmd::ReadEnd, [](Programmer& p, const Request&) { p.reply(cmd::ReadEnd + 1); });
    programmer.set_handler(cmd::BlankCheck, [sim](Programmer&, const Request&) { sim->on_blank_check(); });
    return sim;
}

} // namespace sim
