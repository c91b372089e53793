#pragma once
// Reading a chip back: option bytes, ROM, extra areas and EEPROM, fetched in
// 32-byte blocks through the link and placed at the memory map's addresses.
//
// The routines write into a ReadBuffers (scratch copies of the images and of
// the ROM range), never into the working state directly: the read command
// hands the scratch over only when every step succeeded, so a failed read
// leaves the user's images as they were.
#include "core/working_state.h"
#include "link/commands.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>


// ---- read tables -------------------------------------------------------------------

// The option read: `count` requests of `command` from `first` (step 16 for 0x38
// and for QX63F0508, else 32); reply k lands at landing + 32 * k.
struct OptionReadRow {
    std::vector<Model> models;
    uint8_t command;
    uint16_t first;
    int count;
    int32_t landing;
};
const OptionReadRow* option_read_row(Model m);
int option_read_step(Model m, uint8_t command);

// One of the extra option requests (0x48) that follow the option read.
struct ExtraOptionRequest {
    uint16_t address;
    bool store;        // the reply goes to its slot (false: read and dropped)
    bool sets_flag;    // a wrong reply counts as a failed block
    bool clear_first;  // data_buf cleared to zero before the reply is read
};
const std::vector<ExtraOptionRequest>& extra_option_requests(Model m);

// The ROM range set before the ROM read.
enum class RomRangeKind {
    Fixed,       // end := end_true
    R0Low3,      // (r[0] AND 7) in `values` (bit set of 0..7): end_true, else end_false
    A6Bit,       // bit mask `values` of a[6] set: end_true, else end_false
    A2Bit,       // bit mask `values` of a[2] set: end_true, else end_false
    ParamWords,  // start, end := big-endian words at parameter page +4 and +6
};
struct RomRangeRow {
    std::vector<Model> models;
    RomRangeKind kind;
    uint8_t values;
    int32_t end_true;
    int32_t end_false;
};
const RomRangeRow* rom_range_row(Model m);

// True for the byte-addressed models (device address = image address).
bool rom_byte_addressed(Model m);

// Extra areas read after the ROM.
struct ExtraAreaRow {
    std::vector<Model> models;
    bool boot_loader;     // true: boot-loader area into file_bootloadrom_buf when r[6] AND bit
    uint8_t r6_bit;
    uint16_t first;       // first device address
    int count;            // requests
    int step;             // device address step
    int32_t base;         // boot loader: ROM range start (image address of device `first`);
                          // MTP: image address of the first reply
};
const ExtraAreaRow* extra_area_row(Model m);

// EEPROM read: last EEPROM address E and addressing.
struct EepromRow {
    int32_t last;
    bool words;
    std::vector<Model> models;
};
const EepromRow* eeprom_row(Model m);
// E of the model, or nullopt for a model without an EEPROM read.
std::optional<int32_t> eeprom_last(Model m);

// Option-area rebuild.
struct OptionCopy {
    int dst;      // first option-area byte a[dst]
    int src;      // first read byte r[src]
    int n;        // bytes
    bool shifted; // source moved on by the selector s
};
enum class SelectorKind {
    None,
    MEquals,   // s = value when M = m_value, else 0
    Tree,      // s from F and M: tree (x, y, z)
    FTimes4,   // s = 4 * F for F = 0 to 5, else 0 (the source is the option area itself)
};
struct RebuildRow {
    std::vector<Model> models;
    std::vector<OptionCopy> copies;
    SelectorKind selector = SelectorKind::None;
    int m_value = 0, value = 0;      // MEquals
    int x = 0, y = 0, z = 0;         // Tree
    bool from_option_area = false;   // copies read the option area (QX65P548)
    std::vector<uint8_t> mask;       // ORed into a[0], a[1] ...
};
const RebuildRow* rebuild_row(Model m);
// The selector of a row for option byte a0.
int rebuild_selector(const RebuildRow& row, uint8_t a0);

// ---- scratch --------------------------------------------------------------------------

struct ReadBuffers {
    Image file_buf{};
    Image file_eeprom_buf{};
    Image file_bootloadrom_buf{};
    int32_t rom_addr_start = 0;
    int32_t rom_addr_end = 0;
    std::string optionaddr_temp;
    // Where a block went wrong (first failure): device address, request code
    // and whether the link itself failed.
    bool failed = false;
    bool link_failed = false;
    uint8_t failed_command = 0;
    uint16_t failed_address = 0;
};

// Scratch copies of the working state's images and ROM range.
ReadBuffers make_read_buffers();

// The landing address of the last option read, four upper-case hex digits (the
// read command shows it in the address box).
std::string& optionaddr_temp();

// Reads option bytes, ROM and extra areas of the selected model into b and
// rebuilds the option area. Stops at the first block that fails (the link
// failed, or a reply with another code than the expected one) and returns
// false; b then tells which block.
bool read_code(ReadBuffers& b);
// Reads the EEPROM of the selected model (a model of the EEPROM table) into
// b.file_eeprom_buf; false at the first failed block.
bool read_eeprom_code(ReadBuffers& b);

// Entry i (0 <= i < 2 * option_size) is file_buf1[posit + i] OR file_buf2[i];
// the other entries are 0.
std::array<uint8_t, 257> change_array(const Image& file_buf1, const std::array<uint8_t, 257>& file_buf2, int32_t posit,
                                      int32_t option_size);

// The option-area rebuild of the selected model on an image (step 6 of the read).
void rebuild_option_area(Image& image, int32_t landing, int32_t config_addr_start);
