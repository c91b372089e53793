#pragma once
// How a chip is read back: the option read, the extra option requests, the ROM
// range and its addressing, the areas read after the ROM, the EEPROM read and
// the rebuild of the option area from the option bytes read.
//
// Below, r[j] is byte j of the option bytes as read (from the landing address
// on) and a[i] byte i of the option area.
#include <array>
#include <cstdint>
#include <initializer_list>

// The request of the option read: program memory (0x38, reply 0x39) or option
// bytes (0x48, reply 0x49).
enum class OptionReadRequest : uint8_t { ProgramMemory, OptionBytes };

// The option read: `count` requests from device address `first`, `step` apart;
// reply k lands at landing + 32 * k.
struct OptionReadPlan {
    OptionReadRequest request = OptionReadRequest::ProgramMemory;
    uint16_t first = 0;
    uint16_t step = 16;
    uint8_t count = 0;
    int32_t landing = 0;
};

// The option-byte requests (0x48) that follow the option read, named by their
// device addresses; the read back routine holds the recipes.
enum class ExtraOptionReads : uint8_t {
    None,
    At2000_1000_1001,  // 0x2000; 0x1000 again, read and dropped; 0x1001
    At80E0,            // 0x80E0
    At2000_2040_1040,  // 0x2000, 0x2040, 0x1040, each into a cleared reply buffer
};

// The ROM range set before the ROM read.
enum class ReadRomRangeKind : uint8_t {
    Unchanged,   // the memory map's range stays
    Fixed,       // start 0, end := end_true
    R0Low3,      // (r[0] AND 7) in `values` (bit set of 0..7): end_true, else end_false
    Options,     // the range the chip's check rule gives for the option bytes just read,
                 // as the read rebuilds them (every chip whose options choose the ROM end)
    ParamWords,  // start, end := big-endian words at parameter page +4 and +6
};

// The bit set of the values 0..7 listed.
constexpr uint8_t low3_in(std::initializer_list<int> values) {
    uint8_t b = 0;
    for (int x : values) b = static_cast<uint8_t>(b | (1u << x));
    return b;
}

struct ReadRomRange {
    ReadRomRangeKind kind = ReadRomRangeKind::Unchanged;
    uint8_t values = 0;
    int32_t end_true = 0;
    int32_t end_false = 0;
};

// An area read after the ROM with program-memory requests.
enum class ReadExtraAreaKind : uint8_t {
    None,
    BootLoader,  // into the boot-loader image when r[6] AND r6_bit; the ROM range becomes the boot-loader page from base
    Mtp,         // always; reply k into the program image at base + 32 * k
};
struct ReadExtraArea {
    ReadExtraAreaKind kind = ReadExtraAreaKind::None;
    uint8_t r6_bit = 0;
    uint16_t first = 0;  // first device address
    uint8_t count = 0;   // requests
    uint8_t step = 0;    // device address step
    int32_t base = 0;    // boot loader: image address of device `first`; MTP: image address of the first reply
};

// The EEPROM read: last EEPROM address (-1: no EEPROM read) and word addressing
// (requests 16 device addresses apart rather than 32).
struct EepromReadPlan {
    int32_t last = -1;
    bool words = false;
};

// One copy of the option-area rebuild: a[dst ..] := r[src + s ..] for n bytes,
// where s is the selector for a shifted copy and 0 otherwise.
struct OptionCopy {
    uint8_t dst = 0;
    uint8_t src = 0;
    uint8_t n = 0;  // 0: no copy (ends the list)
    bool shifted = false;
};

enum class RebuildSelector : uint8_t {
    None,
    MEquals,  // s = value when M = m_value, else 0
    Tree,     // s from F and M: tree (x, y, z)
    FTimes4,  // s = 4 * F for F = 0 to 5, else 0 (the source is the option area itself)
};

// The rebuild of the option area after the read: the copies in order, then the
// first mask_size mask bytes ORed into a[0], a[1] ... (mask_size 0: no mask step).
struct OptionAreaRebuild {
    std::array<OptionCopy, 4> copies{};
    RebuildSelector selector = RebuildSelector::None;
    uint8_t m_value = 0, value = 0;  // MEquals
    uint8_t x = 0, y = 0, z = 0;     // Tree
    bool from_option_area = false;   // the copies read the option area rather than the landing slots
    std::array<uint8_t, 24> mask{};
    uint8_t mask_size = 0;
};

struct ReadBackFacts {
    OptionReadPlan option_read;
    ExtraOptionReads extra_options = ExtraOptionReads::None;
    ReadRomRange rom_range;
    bool byte_addressed = false;  // device address = image address (else image address / 2)
    ReadExtraArea extra_area;
    EepromReadPlan eeprom;
    OptionAreaRebuild rebuild;
};
