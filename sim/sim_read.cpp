#include "sim/sim_read.h"

#include "files/UnitImageFile.h"
#include "link/UnitReadBack.h"

#include <algorithm>
#include <map>

namespace sim {

namespace {

constexpr size_t kCodeSpace = 0x20000 + 64;
constexpr size_t kEepromSpace = 0x10000 + 64;

int32_t rom_end_of(Model m, const Image& rom) {
    if (const RomRangeRow* r = rom_range_row(m)) {
        if (r->kind == RomRangeKind::ParamWords) return (rom[0x7D06] << 8) | rom[0x7D07];
        return std::max(r->end_true, r->end_false);
    }
    const int32_t page = family_of(m) == Family::F8D00 ? 0x8D00 : 0x7D00;
    const int32_t end = (rom[size_t(page + 6)] << 8) | rom[size_t(page + 7)];
    return end == 0xFFFF ? 0x7FF : end;
}

} // namespace

int32_t option_area_start(Model m) {
    if (has_option_area_4100(m)) return 0x4100;
    switch (family_of(m)) {
    case Family::F8D00: return 0x8100;
    case Family::FF000: return 0xE000;
    case Family::F7D00: break;
    }
    return 0x2100;
}

std::optional<Model> ReadSim::chip_model() const {
    if (chip.model) return chip.model;
    return current_model();
}

void ReadSim::render(Model m) {
    const Image& rom = programmer_.rom;
    chip.code.assign(kCodeSpace, 0xFF);
    chip.eeprom.assign(kEepromSpace, 0xFF);
    std::copy(rom.begin(), rom.end(), chip.code.begin());
    std::copy(programmer_.eeprom.begin(), programmer_.eeprom.end(), chip.eeprom.begin());
    chip.rom_end = rom_end_of(m, rom);

    const int32_t A = option_area_start(m);
    // Boot-loader area behind the ROM, when the options switch it on; MTP area
    // at its own word addresses.
    if (const ExtraAreaRow* x = extra_area_row(m)) {
        if (x->boot_loader) {
            if (rom[size_t(A + 6)] & x->r6_bit)
                std::copy(programmer_.boot.begin(), programmer_.boot.begin() + 0x800, chip.code.begin() + x->first);
        } else {
            const size_t n = size_t(x->count) * 32;
            std::copy(rom.begin() + x->base, rom.begin() + x->base + n, chip.code.begin() + size_t(x->first) * 2);
        }
    }

    // Option space: each slot starts from the image at its landing place (the
    // option copy and what lies beyond it), then the option bytes go where the
    // read takes them from.
    const OptionReadRow* opt = option_read_row(m);
    const int slots = (opt ? opt->count : 0) + static_cast<int>(extra_option_requests(m).size());
    const int32_t landing = opt ? opt->landing : A + 0x20;
    chip.option_slots.assign(size_t(slots) * 32 + 64, 0xFF);
    for (size_t i = 0; i < chip.option_slots.size(); ++i) {
        const size_t a = size_t(landing) + i;
        chip.option_slots[i] = a < rom.size() ? rom[a] : 0xFF;
    }
    if (const RebuildRow* row = rebuild_row(m)) {
        const uint8_t a0 = rom[size_t(A)];
        for (const OptionCopy& c : row->copies) {
            const int s = c.shifted ? rebuild_selector(*row, a0) : 0;
            for (int i = 0; i < c.n; ++i) {
                const size_t r = size_t(c.src + s + i) + (row->from_option_area ? size_t(A - landing) : 0);
                if (r < chip.option_slots.size()) chip.option_slots[r] = rom[size_t(A + c.dst + i)];
            }
        }
    }
}

void ReadSim::on_start() {
    blocks = 0;
    option_index_ = 0;
    option_requests_ = 0;
    auto m = chip_model();
    if (!m) return;
    if (chip.from_download) render(*m);
    const OptionReadRow* opt = option_read_row(*m);
    option_requests_ = (opt ? opt->count : 0) + static_cast<int>(extra_option_requests(*m).size());
}

void ReadSim::on_read(const Request& q) {
    const uint8_t reply = static_cast<uint8_t>(q.command + 1);
    const int n = blocks++;
    std::vector<uint8_t> data(32, 0xFF);
    auto take = [&](const std::vector<uint8_t>& space, size_t offset) {
        for (size_t i = 0; i < 32; ++i)
            if (offset + i < space.size()) data[i] = space[offset + i];
    };
    auto m = chip_model();
    if (q.command != cmd::ReadEeprom && option_index_ < option_requests_) {
        take(chip.option_slots, size_t(option_index_++) * 32);
    } else if (q.command == cmd::ReadCode) {
        const bool bytes = m && rom_byte_addressed(*m);
        take(chip.code, size_t(q.address) * (bytes ? 1 : 2));
    } else if (q.command == cmd::ReadEeprom) {
        const EepromRow* e = m ? eeprom_row(*m) : nullptr;
        take(chip.eeprom, size_t(q.address) * (e && e->words ? 2 : 1));
    }
    programmer_.reply(n == bad_block_at ? 0x00 : reply, data);
}

void ReadSim::on_blank_check() {
    auto m = chip_model();
    if (!chip.inserted) {
        const uint8_t d[5] = {3, 0x7D, 0x00, 0x00, 0x00};
        programmer_.reply(0xF2, d, sizeof d);
        return;
    }
    if (m && chip.from_download) render(*m);
    const uint8_t blank = m && imagefile::is_zero_blank_model(*m) ? 0x00 : 0xFF;
    const bool bytes = m && rom_byte_addressed(*m);
    const int32_t end = std::min<int32_t>(chip.rom_end, int32_t(chip.code.size()) - 1);
    for (int32_t a = 0; a <= end; ++a) {
        if (chip.code[size_t(a)] == blank) continue;
        const int32_t device = bytes ? a : a / 2;
        const uint8_t d[5] = {3, static_cast<uint8_t>(device >> 8), static_cast<uint8_t>(device), blank,
                              chip.code[size_t(a)]};
        programmer_.reply(0xF2, d, sizeof d);
        return;
    }
    programmer_.reply(0x04);
}

namespace {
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
    registry()[&programmer] = sim;
    programmer.set_handler(0x37, [sim](Programmer& p, const Request&) {
        sim->on_start();
        p.reply(0x38);
    });
    for (uint8_t code : {cmd::ReadCode, cmd::ReadOption, cmd::ReadEeprom})
        programmer.set_handler(code, [sim](Programmer&, const Request& q) { sim->on_read(q); });
    programmer.set_handler(0x40, [](Programmer& p, const Request&) { p.reply(0x41); });
    programmer.set_handler(0x03, [sim](Programmer&, const Request&) { sim->on_blank_check(); });
    return sim;
}

} // namespace sim
