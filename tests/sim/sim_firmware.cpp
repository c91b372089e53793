/*
 * Simulates the firmware side of a test programmer. install_firmware creates one FirmwareSim per
 * programmer in a registry keyed by the programmer's address, and sets handlers for commands 0x08
 * and 0x05. The 0x08 handler makes the BootLoader the programmer's mode, and its on_report then
 * decodes IAP frames (header 0x69) for erase, write and restart. Both the entry and the restart go
 * through restart_and_answer, which replugs the programmer on the recorded bus and then queues the
 * acknowledgement. A write is accepted only after an erase, and the restart takes the version from
 * the marker in the written flash.
 */
#include "tests/sim/sim_firmware.h"

#include <algorithm>
#include <map>

namespace sim {
namespace {

std::map<const Programmer*, std::unique_ptr<FirmwareSim>>& registry() {
    static std::map<const Programmer*, std::unique_ptr<FirmwareSim>> r;
    return r;
}

// All other bytes stay 0. Erase, restart and refusals put the ack at byte 3, and write replies put
// it at byte 2.
Report iap_reply(int ack_byte, bool ack) {
    Report r{};
    r[ack_byte] = ack ? 0xAA : 0x55;
    return r;
}

// Byte 3 is N, the payload count plus the checksum byte. The payload is the N - 1 bytes from byte
// 4, and byte 3 + N must equal 0xFF minus the low byte of N plus the payload. Example: erase 69 07
// 02 00 FD gives N = 2, sum 2, checksum 0xFD. A frame with a bad checksum is still returned, with
// checksum_ok false.
std::optional<IapFrame> decode_iap(const Report& report) {
    if (report[1] != 0x69) return std::nullopt;
    IapFrame f;
    f.command = report[2];
    int n = report[3];
    if (n < 1 || n + 3 >= static_cast<int>(report.size())) return std::nullopt;
    unsigned sum = static_cast<unsigned>(n);
    for (int i = 0; i < n - 1; ++i) {
        f.payload.push_back(report[4 + i]);
        sum += report[4 + i];
    }
    f.checksum_ok = report[3 + n] == static_cast<uint8_t>(0xFF - (sum & 0xFF));
    return f;
}

// The programmer leaves the bus and comes back (a restart), then answers.
void restart_and_answer(Programmer& p, const Report& answer, bool come_back = true) {
    // shared_from_this needs p to be owned by a shared_ptr. The global bus() is used when no
    // FirmwareSim or no recorded bus exists.
    auto self = std::static_pointer_cast<Programmer>(p.shared_from_this());
    auto* fw = firmware_of(p);
    Bus& b = fw && fw->bus ? *fw->bus : bus();
    if (!come_back) {
        // it comes back as some other device: the boot loader did not start the firmware
        p.set_identity(p.vendor_id(), 0x0001, "Halden boot failure", p.serial_number());
    }
    b.replug(self);
    p.queue_report(answer);
}

// One byte of an MSB-first CRC-16 with polynomial 0x8005: the byte is XORed into the high half,
// then each of eight shifts XORs in the polynomial when the top bit falls out.
uint16_t crc_step(uint8_t byte, uint16_t crc) {
    crc ^= static_cast<uint16_t>(byte << 8);
    for (int i = 0; i < 8; ++i) crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x8005) : static_cast<uint16_t>(crc << 1);
    return crc;
}

} // namespace

void BootLoader::on_report(Programmer& p, const Report& report) {
    auto frame = decode_iap(report);
    // Reports without the 0x69 header are dropped unrecorded. Every decoded frame is recorded,
    // even with a bad checksum or the silent fault.
    if (!frame) return;
    frames.push_back(*frame);
    if (faults.silent) return;
    const bool ok = frame->checksum_ok;
    switch (frame->command) {
    case 0x07:  // erase
        if (ok && !faults.refuse_erase) {
            flash.clear();
            erased = true;
            writes = 0;
            p.queue_report(iap_reply(3, true));
        } else {
            p.queue_report(iap_reply(3, false));
        }
        break;
    case 0x09: {  // write: 4-byte address, data
        // A write needs a matching checksum, an erase since entry, and four big-endian address
        // bytes plus at least one data byte.
        bool accept = ok && erased && frame->payload.size() >= 5 && writes != faults.refuse_write_at;
        if (accept) {
            const auto& d = frame->payload;
            uint32_t a = static_cast<uint32_t>(d[0]) << 24 | d[1] << 16 | d[2] << 8 | d[3];
            for (size_t i = 4; i < d.size(); ++i) flash[a + static_cast<uint32_t>(i - 4)] = d[i];
        }
        // Refused writes are counted too, so refuse_write_at indexes every write frame.
        ++writes;
        p.queue_report(iap_reply(2, accept));
        break;
    }
    case 0x08: {  // restart into the written firmware
        if (!ok || faults.refuse_restart) {
            p.queue_report(iap_reply(3, false));
            break;
        }
        auto* fw = firmware_of(p);
        if (auto v = firmware_version(flash)) p.version = *v;
        if (fw) ++fw->restarts;
        const bool come_back = !faults.stay_away;
        p.set_mode(nullptr);  // this object may go away now: nothing of it is used below
        restart_and_answer(p, iap_reply(3, true), come_back);
        break;
    }
    default:
        p.queue_report(iap_reply(3, false));
        break;
    }
}

std::optional<std::array<uint8_t, 5>> firmware_version(const std::map<uint32_t, uint8_t>& flash) {
    std::vector<uint8_t> bytes;
    bytes.reserve(flash.size());
    for (auto& [a, b] : flash) bytes.push_back(b);
    auto it = std::search(bytes.begin(), bytes.end(), kFirmwareMarker.begin(), kFirmwareMarker.end());
    if (it == bytes.end()) return std::nullopt;
    it += static_cast<long>(kFirmwareMarker.size());
    if (bytes.end() - it < 5) return std::nullopt;
    std::array<uint8_t, 5> v{};
    std::copy(it, it + 5, v.begin());
    return v;
}

std::array<uint8_t, 6> finish_values(const Programmer& p) {
    // The family is told by the address of the chip information block.
    uint16_t chip_block = 0x7DC0;
    for (const auto& f : p.frames)
        if (f.command == 0x04) chip_block = f.address;
    const auto& m = p.rom;
    std::array<uint8_t, 6> out{};
    if (chip_block == 0xF800) {
        // Start and end come big-endian from ROM 0xF007..0xF00A. The loop runs over word indices
        // start to end / 2, feeds each word's odd (high) byte before its even byte, and stops
        // below byte 65536. out[4] and out[5] stay 0.
        int start = m[0xF007] << 8 | m[0xF008];
        int end = m[0xF009] << 8 | m[0xF00A];
        uint16_t crc = 0xFFFF;
        for (int w = start; w <= end / 2 && 2 * w + 1 < 65536; ++w) {
            crc = crc_step(m[2 * w + 1], crc);
            crc = crc_step(m[2 * w], crc);
        }
        out[0] = static_cast<uint8_t>(crc >> 8);
        out[1] = static_cast<uint8_t>(crc);
        out[2] = m[0xF905];
        out[3] = m[0xF904];
        return out;
    }
    // The parameter page is the chip block less 0xC0, so 0x7DC0 gives 0x7D00, and page bytes 4..7
    // hold start and end. Example: the range 0x0000..0x0001 holding 0x12 and 0x34 sums to 0x0046,
    // giving out[0] = 0x00 and out[1] = 0x46.
    const int page = chip_block - 0xC0;
    int start = m[page + 4] << 8 | m[page + 5];
    int end = m[page + 6] << 8 | m[page + 7];
    uint16_t sum = 0;
    for (int a = start; a <= end && a < 65536; ++a) sum = static_cast<uint16_t>(sum + m[a]);
    out[0] = static_cast<uint8_t>(sum >> 8);
    out[1] = static_cast<uint8_t>(sum);
    // The option copy is the second option row that came with the image.
    int copy = page == 0x8D00 ? 0x8120 : 0x2120;
    for (const auto& f : p.frames)
        if (f.command == 0x11 && f.address == 0x4120) copy = 0x4120;
    for (int i = 0; i < 4; ++i) out[2 + i] = m[copy + i];
    return out;
}

FirmwareSim* firmware_of(const Programmer& programmer) {
    auto it = registry().find(&programmer);
    return it == registry().end() ? nullptr : it->second.get();
}

FirmwareSim& install_firmware(Programmer& programmer, Bus& on_bus) {
    auto& slot = registry()[&programmer];
    slot = std::make_unique<FirmwareSim>();
    slot->bus = &on_bus;
    // Without a FirmwareSim, or with refuse_enter set, the answer is reply 0x09. Otherwise the
    // loader is marked not erased so no write is taken before a new erase, it becomes the mode,
    // and the restart carries 68 01 AA.
    programmer.set_handler(0x08, [](Programmer& p, const Request&) {
        auto* fw = firmware_of(p);
        if (!fw || fw->boot_loader->faults.refuse_enter) {
            p.reply(0x09);
            return;
        }
        ++fw->boot_entries;
        fw->boot_loader->erased = false;
        p.set_mode(fw->boot_loader);
        Report ack{};
        ack[1] = 0x68;
        ack[2] = 0x01;
        ack[3] = 0xAA;
        restart_and_answer(p, ack);
    });
    programmer.set_handler(0x05, [](Programmer& p, const Request&) {
        auto* fw = firmware_of(p);
        if (fw && fw->finish_error) {
            p.reply(0xF2, *fw->finish_error);
            return;
        }
        auto values = fw && fw->finish_values ? *fw->finish_values : finish_values(p);
        if (fw) fw->last_finish = values;
        p.reply(0x06, values.data(), values.size());
    });
    return *slot;
}

} // namespace sim
