/*
 * Turns the rolling-code dialog's text boxes into the 64-byte record and writes it into the image
 * at chip_addr_start. rolling_number parses each box. build_rolling_record checks the boxes in the
 * dialog's order and lays their values out most significant byte first. store_rolling_record
 * stages the record in dynamic_id_buf, copies it into file_buf, then saves settings and redraws
 * the views and check values. rolling_mode folds the two switches into the mode byte, with only on
 * or off for models whose count limit is coupled.
 */
#include "link/rolling_code.h"

#include "chip/chip.h"
#include "core/main_hooks.h"
#include "core/settings.h"
#include "core/check_values.h"
#include "options/option_dispatch.h"
#include "platform/msg/msg.h"

#include <algorithm>
#include <stdexcept>

const char* const kRollingErrorCaption = "出错";
const char* const kAddressTooLarge = "数值不能大于0xffff";
const char* const kIdByteTooLarge = "初始值不能大于0xff";
const char* const kStepTooLarge = "步进数不能大于255";

namespace {

// Writes value into width bytes from r[at], most significant first: value 0x1234, width 2, at 2
// gives r[2]=0x12 and r[3]=0x34; bits above width are dropped.
void put_be(RollingRecord& r, int at, uint32_t value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        r[static_cast<size_t>(at + i)] = static_cast<uint8_t>(value & 0xFF);
        value >>= 8;
    }
}

std::string conversion_error(const std::string& text) { return "'" + text + "' is not a valid integer value"; }

} // namespace

bool has_independent_count_limit(Model m) { return !chip(m).download.count_limit_coupled; }

bool current_has_independent_count_limit() {
    // A chip name that is no model is not coupled either.
    const auto m = current_model();
    return !m || has_independent_count_limit(*m);
}

RollingRecord rolling_record_from_image() {
    RollingRecord r{};
    const auto& s = ws();
    for (int i = 0; i < kRollingRecordSize; ++i) {
        // Added in 64 bits so start plus offset cannot overflow, and a negative address also reads
        // 0xFF.
        const int64_t a = static_cast<int64_t>(s.chip_addr_start) + i;
        r[static_cast<size_t>(i)] = (a >= 0 && a < static_cast<int64_t>(kImageSize)) ? s.file_buf[static_cast<size_t>(a)] : 0xFF;
    }
    return r;
}

std::optional<int32_t> rolling_number(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    // The sign must come before any hex prefix, so "-0x10" parses but "0x-10" does not.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Empty text, or a sign or prefix with no digits after it, is no number.
    if (i >= text.size()) return std::nullopt;
    uint64_t v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else return std::nullopt;
        v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        if (v > 0xFFFFFFFFull) return std::nullopt;
    }
    int64_t value;
    if (base == 16) {
        // Hex keeps the bit pattern: 0xFFFFFFFF becomes -1, and a sign then negates that, so
        // "-0xFFFFFFFF" gives 1.
        value = static_cast<int32_t>(static_cast<uint32_t>(v));
    } else {
        // Decimal allows one more on the negative side: "-2147483648" is accepted, "2147483648" is
        // refused.
        if (v > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return std::nullopt;
        value = static_cast<int64_t>(v);
    }
    if (negative) value = -value;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(value)));
}

uint8_t rolling_mode(bool rolling, bool count) {
    // Coupled models have only two states; the rolling switch decides and count is ignored, so
    // count alone gives kRollingOff.
    if (!current_has_independent_count_limit()) return rolling ? kRollingAndCount : kRollingOff;
    if (rolling && count) return kRollingAndCount;
    if (count) return kCountOnly;
    if (rolling) return kRollingOnly;
    return kRollingOff;
}

std::string rolling_caption(bool rolling, bool count) {
    if (rolling && count) return "滚动码 + 数量限制 已ON";
    if (count) return "仅数量限制 已ON";
    if (rolling) return "仅滚动码设置 已On";
    return "滚动码 + 数量限制 已Off";
}

std::optional<RollingRecord> build_rolling_record(const RollingEntries& e, std::string& error) {
    RollingRecord r{};
    // A length outside 1..3, such as 0 or 5, is stored as 4.
    const int length = (e.length >= 1 && e.length <= 3) ? e.length : 4;
    r[0] = rolling_mode(e.rolling, e.count);
    r[1] = static_cast<uint8_t>(length);

    // Addresses of ID bytes 0 to 3 at +2..+9.
    for (int k = 0; k < 4; ++k) {
        const auto v = rolling_number(e.addr[k]);
        if (!v) {
            error = conversion_error(e.addr[k]);
            return std::nullopt;
        }
        // The range check lets two bytes hold the whole address; address k lands at +2+2k, high
        // byte first, e.g. addr[1] = 0x1234 gives +4 = 0x12, +5 = 0x34.
        if (*v < 0 || *v > 0xFFFF) {
            error = kAddressTooLarge;
            return std::nullopt;
        }
        put_be(r, 2 + 2 * k, static_cast<uint32_t>(*v), 2);
    }
    // Initial ID, byte 3 at +10 down to byte 0 at +13.
    for (int k = 3; k >= 0; --k) {
        const auto v = rolling_number(e.va[k]);
        if (!v) {
            error = conversion_error(e.va[k]);
            return std::nullopt;
        }
        if (*v < 0 || *v > 0xFF) {
            error = kIdByteTooLarge;
            return std::nullopt;
        }
        // 13 - k puts the most significant ID byte first, like the counter and max_id.
        r[static_cast<size_t>(13 - k)] = static_cast<uint8_t>(*v);
    }
    const auto step = rolling_number(e.step);
    if (!step) {
        error = conversion_error(e.step);
        return std::nullopt;
    }
    if (*step < 0 || *step > 0xFF) {
        error = kStepTooLarge;
        return std::nullopt;
    }
    r[14] = static_cast<uint8_t>(*step);

    // Counter and max_id take any 32-bit number; a negative one is stored as its two's complement,
    // so -1 becomes FF FF FF FF.
    const auto counter = rolling_number(e.counter);
    if (!counter) {
        error = conversion_error(e.counter);
        return std::nullopt;
    }
    const auto max_id = rolling_number(e.max_id);
    if (!max_id) {
        error = conversion_error(e.max_id);
        return std::nullopt;
    }
    put_be(r, 15, static_cast<uint32_t>(*counter), 4);
    // +19..+22 stay 0; +23..+26 the ID to be written next, a copy of the initial ID.
    std::copy(r.begin() + 10, r.begin() + 14, r.begin() + 23);
    put_be(r, 27, static_cast<uint32_t>(*max_id), 4);
    return r;
}

bool store_rolling_record(const RollingEntries& entries) {
    std::string error;
    const auto record = build_rolling_record(entries, error);
    if (!record) {
        msg::plain(error, kRollingErrorCaption);
        return false;
    }
    auto& s = ws();
    s.dynamic_id_buf[0] = 0x68;
    s.dynamic_id_buf[1] = 0x14;
    s.dynamic_id_buf[2] = 0x04;
    // The staging buffer holds 64 record bytes from index 3; the last 33 are never written.
    std::copy(record->begin(), record->begin() + 31, s.dynamic_id_buf.begin() + 3);
    for (int i = 0; i < kRollingRecordSize; ++i) {
        const int64_t a = static_cast<int64_t>(s.chip_addr_start) + i;
        if (a >= 0 && a < static_cast<int64_t>(kImageSize)) s.file_buf[static_cast<size_t>(a)] = s.dynamic_id_buf[static_cast<size_t>(3 + i)];
    }
    // A failed save is shown, but the record stays in file_buf, the refresh still runs and the
    // function still returns true.
    try {
        write_Update_CM();
    } catch (const std::exception& e) {
        msg::error(e.what());
    }
    refresh_hexeditor();
    if (main_hooks().show_rom_address) main_hooks().show_rom_address(s.config_addr_start + 0x160);
    // Check values are recomputed only after file_buf has changed, and show_config then redraws
    // the panel with them.
    acount_checksum();
    show_config();
    return true;
}
