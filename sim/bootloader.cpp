/*
 * Simulates the boot loader's handling of one IAP frame at a time. handle() checks the frame's
 * length, header byte and checksum, then acts on the erase, write or restart command. Each refusal
 * increments bad_frames, records a reason in last_error and replies 0x55 in the acknowledgement
 * byte. Erase resets a 0xFF-filled flash image, write copies data into it and raises high_water,
 * and restart raises a flag that take_restart() hands over once. Injected faults pass through
 * answer(), which can refuse, stay silent or request an unplug. installed() and written() read
 * only the flash up to high_water.
 */
#include "sim/bootloader.h"

#include <algorithm>
#include <cstring>

namespace sim {
namespace iap {
// For the erase frame 69 cmd 02 00 cs, the bytes 02 and 00 sum to 2, so the checksum is 0xFF - 2 =
// 0xFD. Only the low 8 bits of the sum count, so overflow past 255 is harmless.
uint8_t checksum(const uint8_t* p, size_t n) {
    unsigned sum = 0;
    for (size_t i = 0; i < n; ++i) sum += p[i];
    return static_cast<uint8_t>(0xFF - (sum & 0xFF));
}

// Header, command, count and checksum plus count - 1 payload bytes make count + 3 bytes in all. A
// count of 2 gives a 5-byte frame.
size_t frame_length(const uint8_t* data, size_t available) {
    if (available < 3) return 0;
    return size_t(data[2]) + 3;
}
} // namespace iap

namespace {
// Searches only the first len bytes, and the needle is matched without its terminating NUL. Before
// any write, len is 0 and the search is skipped.
bool contains(const std::vector<uint8_t>& hay, size_t len, const char* needle) {
    const size_t n = std::strlen(needle);
    if (len < n) return false;
    auto end = hay.begin() + static_cast<std::ptrdiff_t>(len);
    return std::search(hay.begin(), end, needle, needle + n) != end;
}
} // namespace

BootLoader::BootLoader() = default;

// The serial tag is tested first, so an image that contains both tags reports SerialIap.
Firmware BootLoader::installed() const {
    const size_t len = high_water - kFlashBase;
    if (contains(flash, len, kSerialIapTag)) return Firmware::SerialIap;
    if (contains(flash, len, kHidIapTag)) return Firmware::HidIap;
    return Firmware::Application;
}

std::vector<uint8_t> BootLoader::written() const {
    return {flash.begin(), flash.begin() + (high_water - kFlashBase)};
}

// Index 1 carries the acknowledgement of write frames and index 2 that of erase and restart
// frames. The Unplug flag set here lasts only until handle() clears it on the next frame.
std::optional<Reply> BootLoader::answer(Fault fault, int index) {
    Reply r{cmd::IapHeader, 0, 0};
    switch (fault) {
    case Fault::None: r[index] = cmd::IapAccept; return r;
    case Fault::Refuse: r[index] = cmd::IapRefuse; return r;
    case Fault::Silent: return std::nullopt;
    case Fault::Unplug: unplug_ = true; return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Reply> BootLoader::handle(const uint8_t* f, size_t length) {
    // A frame reaches a boot loader that is plugged in: one pulled out by a fault
    // answers again once it is plugged in again, as a programmer powered up again does.
    unplug_ = false;
    auto refuse = [&](int index, const char* why) {
        ++bad_frames;
        last_error = why;
        Reply r{cmd::IapHeader, 0, 0};
        r[index] = cmd::IapRefuse;
        return std::optional<Reply>(r);
    };
    const size_t flen = iap::frame_length(f, length);
    // Chosen before any check, so even a broken frame is refused in the byte the sender reads for
    // that command.
    const int ack_index = (length >= 2 && f[1] == cmd::IapWrite) ? 1 : 2;
    // flen > length rejects a count that promises more bytes than arrived. Trailing padding, as in
    // a HID report, is allowed. A count below 2 means the frame has no payload byte.
    if (flen == 0 || flen > length || f[2] < 2) {
        frames.push_back(std::vector<uint8_t>(f, f + length));
        return refuse(ack_index, "short frame");
    }
    frames.push_back(std::vector<uint8_t>(f, f + flen));
    if (f[0] != cmd::IapHeader) return refuse(ack_index, "bad header");
    // The checksum covers the count byte and the payload, which is flen - 3 bytes starting at byte
    // 2.
    if (iap::checksum(f + 2, flen - 3) != f[flen - 1]) return refuse(ack_index, "bad checksum");

    switch (f[1]) {
    case cmd::IapErase: {
        ++erase_count;
        if (flen != 5 || f[3] != 0x00) return refuse(2, "bad erase frame");
        auto r = answer(erase_fault, 2);
        if (r && (*r)[2] == cmd::IapAccept) {
            flash.assign(kFlashSize, 0xFF);
            erased = true;
            high_water = kFlashBase;
        }
        return r;
    }
    case cmd::IapWrite: {
        ++write_count;
        // A write frame has 7 bytes before its data (header, command, count, four address bytes)
        // and a trailing checksum, so n = flen - 8. flen must be at least 9 for one data byte.
        if (flen < 9) return refuse(1, "write frame without data");
        const uint32_t addr = uint32_t(f[3]) << 24 | uint32_t(f[4]) << 16 | uint32_t(f[5]) << 8 | f[6];
        const size_t n = flen - 8;
        if (n > 48) return refuse(1, "more than 48 data bytes");
        // The whole range must lie inside the flash: a 16-byte write at kFlashBase + kFlashSize -
        // 16 is accepted, but the same write one byte higher is refused.
        if (addr < kFlashBase || addr + n > kFlashBase + kFlashSize) return refuse(1, "address outside the flash");
        if (!erased) return refuse(1, "write before erase");
        const size_t off = addr - kFlashBase;
        // Every target byte must still hold the erased value 0xFF, so sending the same block twice
        // is refused even when the data is unchanged.
        for (size_t i = 0; i < n; ++i)
            if (flash[off + i] != 0xFF) return refuse(1, "write over written flash");
        // write_count also counts refused write frames, so write_fault_at = 3 hits the third write
        // frame received. The default of 0 never matches.
        Fault fault = (write_fault_at == write_count) ? write_fault : Fault::None;
        auto r = answer(fault, 1);
        if (r && (*r)[1] == cmd::IapAccept) {
            std::memcpy(flash.data() + off, f + 7, n);
            // high_water only grows, so an out-of-order write below it leaves it unchanged.
            high_water = std::max<uint32_t>(high_water, addr + uint32_t(n));
            ++written_count;
        }
        return r;
    }
    case cmd::IapRestart: {
        ++restart_count;
        if (flen != 5 || f[3] != 0x00) return refuse(2, "bad restart frame");
        auto r = answer(restart_fault, 2);
        if (r && (*r)[2] == cmd::IapAccept) restart_pending_ = true;
        return r;
    }
    default:
        return refuse(ack_index, "unknown command");
    }
}

} // namespace sim
