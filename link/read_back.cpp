#include "link/read_back.h"

#include "core/check_values.h"
#include "link/hid_link.h"
#include "platform/pause/pause.h"

#include <algorithm>
#include <cstdio>
#include <span>


namespace {

// ---- extra option requests ---------------------------------------------------------------

// One of the extra option requests (0x48) that follow the option read.
struct ExtraOptionRequest {
    uint16_t address;
    bool store;        // the reply goes to its slot (false: read and dropped)
    bool sets_flag;    // a wrong reply counts as a failed block
    bool clear_first;  // data_buf cleared to zero before the reply is read
};

constexpr std::array<ExtraOptionRequest, 3> kExtra2000_1000_1001 = {
    {{0x2000, true, false, false}, {0x1000, false, false, false}, {0x1001, true, true, false}}};
constexpr std::array<ExtraOptionRequest, 1> kExtra80E0 = {{{0x80E0, true, true, false}}};
constexpr std::array<ExtraOptionRequest, 3> kExtra2000_2040_1040 = {
    {{0x2000, true, false, true}, {0x2040, true, false, true}, {0x1040, true, true, true}}};

std::span<const ExtraOptionRequest> extra_option_requests(ExtraOptionReads kind) {
    switch (kind) {
    case ExtraOptionReads::None: return {};
    case ExtraOptionReads::At2000_1000_1001: return kExtra2000_1000_1001;
    case ExtraOptionReads::At80E0: return kExtra80E0;
    case ExtraOptionReads::At2000_2040_1040: return kExtra2000_2040_1040;
    }
    return {};
}

// The ROM blocks (32 bytes each) of an image range: (last div 32) - (first div 32) + 1.
int block_count(int32_t first, int32_t last, int unit = 32) { return last / unit - first / unit + 1; }

// Sends one read request and reads its reply. True when the reply carries the
// expected code; then its 32 data bytes are copied to target (when given).
enum class BlockResult { Good, WrongCode, LinkFailed };

BlockResult read_block(uint8_t request, uint8_t expected, uint16_t address, bool eeprom_sender, uint8_t* target,
                       bool clear_first = false) {
    WorkingState& s = ws();
    if (eeprom_sender) {
        send_command_eeprom(cmd::LenRead, address, request);
        // The EEPROM sender reports nothing; a missing programmer shows in the reply.
    } else {
        send_command(cmd::LenRead, address, request);
        if (!s.WriteorRead_ERR_Flag) return BlockResult::LinkFailed;
    }
    if (clear_first) std::fill(s.data_buf.begin(), s.data_buf.end(), 0);
    receive_ack();
    // The window stays drawn while the chip is read: the event loop runs
    // between frames (the starting window is disabled meanwhile).
    delay::process_events();
    if (!s.WriteorRead_ERR_Flag) return BlockResult::LinkFailed;
    if (s.command != expected) return BlockResult::WrongCode;
    if (target) std::copy(s.data_buf.begin() + 1, s.data_buf.begin() + 33, target);
    return BlockResult::Good;
}

bool fetch(ReadBuffers& b, uint8_t request, uint8_t expected, uint16_t address, Image& image, int32_t addr,
           bool sets_flag, bool store = true, bool clear_first = false, bool eeprom_sender = false) {
    std::array<uint8_t, 32> data{};
    BlockResult r = read_block(request, expected, address, eeprom_sender, data.data(), clear_first);
    if (r == BlockResult::Good) {
        if (store)
            for (int i = 0; i < 32; ++i) {
                int64_t a = int64_t(addr) + i;
                if (a >= 0 && a < int64_t(kImageSize)) image[size_t(a)] = data[size_t(i)];
            }
        return true;
    }
    // A bad reply to a request that does not count (its slot is simply not
    // written) is passed over; a failed link ends the read in any case.
    if (r == BlockResult::WrongCode && !sets_flag) return true;
    b.failed = true;
    b.link_failed = r == BlockResult::LinkFailed;
    b.failed_command = request;
    b.failed_address = address;
    return false;
}

uint8_t at(const Image& image, int64_t addr) { return (addr >= 0 && addr < int64_t(kImageSize)) ? image[size_t(addr)] : 0; }

// The option area and option copy as the read leaves them, from the option bytes
// just read into image: the option area rebuilt, then its first bytes copied to
// the option copy where the read command copies them.
Image options_as_read(const Image& image, int32_t landing, Model m) {
    const WorkingState& s = ws();
    Image out = image;
    rebuild_option_area(out, landing, s.config_addr_start);
    for (int i = 0; i < chip(m).read_command.option_copy_bytes; ++i) {
        const int64_t from = int64_t(s.config_addr_start) + i, to = int64_t(s.config_pwaddr_start) + i;
        if (to >= 0 && to < int64_t(kImageSize)) out[size_t(to)] = at(out, from);
    }
    return out;
}

} // namespace

// ---- read facts ----------------------------------------------------------------------------

const OptionReadPlan* option_read_row(Model m) {
    const OptionReadPlan& o = chip(m).read_back.option_read;
    return o.count > 0 ? &o : nullptr;
}

std::optional<int32_t> eeprom_last(Model m) {
    const EepromReadPlan& e = chip(m).read_back.eeprom;
    return e.last >= 0 ? std::optional<int32_t>(e.last) : std::nullopt;
}

const OptionAreaRebuild* rebuild_row(Model m) { return &chip(m).read_back.rebuild; }

int rebuild_selector(const OptionAreaRebuild& row, uint8_t a0) {
    const int M = a0 & 7;
    const int F = (a0 >> 4) & 7;
    switch (row.selector) {
    case RebuildSelector::None: return 0;
    case RebuildSelector::MEquals: return M == row.m_value ? row.value : 0;
    case RebuildSelector::FTimes4: return F <= 5 ? 4 * F : 0;
    case RebuildSelector::Tree:
        if (F == 3 || (F == 5 && M == 7) || (F == 6 && M == 7)) return 0;
        if (F == 6 && M == 1) return row.x;
        if (F == 6 && M == 0) return row.y;
        return row.z;
    }
    return 0;
}

// ---- scratch --------------------------------------------------------------------------------

ReadBuffers make_read_buffers() {
    const WorkingState& s = ws();
    ReadBuffers b;
    b.file_buf = s.file_buf;
    b.file_eeprom_buf = s.file_eeprom_buf;
    b.file_bootloadrom_buf = s.file_bootloadrom_buf;
    b.rom_addr_start = s.rom_addr_start;
    b.rom_addr_end = s.rom_addr_end;
    return b;
}

std::string& optionaddr_temp() {
    static std::string text;
    return text;
}

std::array<uint8_t, 257> change_array(const Image& file_buf1, const std::array<uint8_t, 257>& file_buf2, int32_t posit,
                                      int32_t option_size) {
    std::array<uint8_t, 257> out{};
    const int n = std::clamp(2 * option_size, 0, 257);
    for (int i = 0; i < n; ++i) out[size_t(i)] = static_cast<uint8_t>(at(file_buf1, int64_t(posit) + i) | file_buf2[size_t(i)]);
    return out;
}

void rebuild_option_area(Image& image, int32_t landing, int32_t config_addr_start) {
    auto m = current_model();
    if (!m) return;
    const OptionAreaRebuild& row = chip(*m).read_back.rebuild;
    auto put = [&](int64_t addr, uint8_t value) {
        if (addr >= 0 && addr < int64_t(kImageSize)) image[size_t(addr)] = value;
    };
    const int32_t source = row.from_option_area ? config_addr_start : landing;
    for (const OptionCopy& c : row.copies) {
        if (c.n == 0) break;
        // The selector looks at a[0] as it stands after the copies before this one.
        const int s = c.shifted ? rebuild_selector(row, at(image, config_addr_start)) : 0;
        for (int i = 0; i < c.n; ++i) put(int64_t(config_addr_start) + c.dst + i, at(image, int64_t(source) + c.src + s + i));
    }
    if (row.mask_size > 0) {
        std::array<uint8_t, 257> mask{};
        std::copy_n(row.mask.begin(), row.mask_size, mask.begin());
        const int32_t option_size = (row.mask_size + 1) / 2;
        auto merged = change_array(image, mask, config_addr_start, option_size);
        for (size_t i = 0; i < row.mask_size; ++i) put(int64_t(config_addr_start) + int64_t(i), merged[i]);
    }
}

// ---- the reads ---------------------------------------------------------------------------------

bool read_code(ReadBuffers& b) {
    auto model = current_model();
    if (!model) return true;  // nothing known to read
    const ReadBackFacts& facts = chip(*model).read_back;
    const WorkingState& s = ws();
    Image& fb = b.file_buf;

    // The option read: the option bytes into the landing slots.
    const OptionReadPlan& opt = facts.option_read;
    int32_t landing = s.config_pwaddr_start;
    int slot = 0;
    if (opt.count > 0) {
        landing = opt.landing;
        const bool options = opt.request == OptionReadRequest::OptionBytes;
        const uint8_t request = options ? cmd::ReadOption : cmd::ReadCode;
        const uint8_t reply = options ? cmd::OptionData : cmd::CodeData;
        for (int k = 0; k < opt.count; ++k, ++slot)
            if (!fetch(b, request, reply, static_cast<uint16_t>(opt.first + opt.step * k), fb, landing + 32 * slot, true))
                return false;
    }
    char text[8];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(landing & 0xFFFF));
    b.optionaddr_temp = text;

    // The extra option requests, in the slots after the option read.
    for (const ExtraOptionRequest& e : extra_option_requests(facts.extra_options)) {
        if (!fetch(b, cmd::ReadOption, cmd::OptionData, e.address, fb, landing + 32 * slot, e.sets_flag, e.store, e.clear_first))
            return false;
        ++slot;
    }

    // The ROM range of the model. Where the options choose the ROM end, the read
    // takes the ROM that the option bytes just read give: the option area (and the
    // option copy) rebuilt from them as the read leaves it, the range the check
    // values then take. The settings chosen before the read do not count.
    const uint8_t r6 = at(fb, int64_t(landing) + 6);
    {
        const ReadRomRange& rr = facts.rom_range;
        switch (rr.kind) {
        case ReadRomRangeKind::Unchanged: break;
        case ReadRomRangeKind::Fixed:
            b.rom_addr_start = 0;
            b.rom_addr_end = rr.end_true;
            break;
        case ReadRomRangeKind::R0Low3:
            b.rom_addr_start = 0;
            b.rom_addr_end = (rr.values >> (at(fb, landing) & 7)) & 1 ? rr.end_true : rr.end_false;
            break;
        case ReadRomRangeKind::Options: {
            const RomRange range = check_rom_range(options_as_read(fb, landing, *model));
            b.rom_addr_start = range.start;
            b.rom_addr_end = range.end;
            break;
        }
        case ReadRomRangeKind::ParamWords:
            b.rom_addr_start = (at(fb, 0x7D04) << 8) | at(fb, 0x7D05);
            b.rom_addr_end = (at(fb, 0x7D06) << 8) | at(fb, 0x7D07);
            break;
        }
    }

    // The ROM, block by block; the image range is cut to the image.
    const bool bytes = facts.byte_addressed;
    const int32_t first = std::clamp<int32_t>(b.rom_addr_start, 0, int32_t(kImageSize) - 1);
    const int32_t last = std::clamp<int32_t>(b.rom_addr_end, -1, int32_t(kImageSize) - 1);
    const int blocks = last < first ? 0 : block_count(first, last);
    for (int k = 0; k < blocks; ++k) {
        const int32_t addr = first + 32 * k;
        const auto device = static_cast<uint16_t>(bytes ? addr : addr / 2);
        if (!fetch(b, cmd::ReadCode, cmd::CodeData, device, fb, addr, true)) return false;
    }

    // The boot-loader or MTP area after the ROM.
    if (const ReadExtraArea& x = facts.extra_area; x.kind != ReadExtraAreaKind::None) {
        if (x.kind == ReadExtraAreaKind::BootLoader) {
            if (r6 & x.r6_bit) {
                b.rom_addr_start = x.base;
                b.rom_addr_end = x.base + kBootloaderPageBytes - 1;
                for (int k = 0; k < x.count; ++k) {
                    const int addr = x.first + x.step * k;
                    if (!fetch(b, cmd::ReadCode, cmd::CodeData, static_cast<uint16_t>(addr), b.file_bootloadrom_buf, addr - x.base,
                               true))
                        return false;
                }
            }
        } else {
            for (int k = 0; k < x.count; ++k)
                if (!fetch(b, cmd::ReadCode, cmd::CodeData, static_cast<uint16_t>(x.first + x.step * k), fb, x.base + 32 * k,
                           true))
                    return false;
        }
    }

    // The option area rebuilt from the option bytes read.
    rebuild_option_area(fb, landing, s.config_addr_start);
    return true;
}

bool read_eeprom_code(ReadBuffers& b) {
    auto model = current_model();
    if (!model) return true;
    const EepromReadPlan& e = chip(*model).read_back.eeprom;
    if (e.last < 0) return true;
    const int unit = e.words ? 16 : 32;
    const int requests = e.last / unit + 1;
    for (int k = 0; k < requests; ++k)
        if (!fetch(b, cmd::ReadEeprom, cmd::EepromData, static_cast<uint16_t>(unit * k), b.file_eeprom_buf, 32 * k, true, true,
                   false, true))
            return false;
    return true;
}
