#pragma once
// Reading a chip back: option bytes, ROM, extra areas and EEPROM, fetched in
// 32-byte blocks through the link and placed at the memory map's addresses.
//
// The routines write into a ReadBuffers (scratch copies of the images and of
// the ROM range), never into the working state directly: the read command
// hands the scratch over only when every step succeeded, so a failed read
// leaves the user's images as they were.
#include "chip/chip.h"
#include "core/working_state.h"
#include "link/commands.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>


// ---- read facts ----------------------------------------------------------------------
// The chip table's read_back group says, per model, what a read sends and how
// the option area is rebuilt (chip/read_back_facts.h).

// The model's option read, or nullptr for a model without one.
const OptionReadPlan* option_read_row(Model m);

// E of the model, or nullopt for a model without an EEPROM read.
std::optional<int32_t> eeprom_last(Model m);

// The option-area rebuild of a model (a model without copies and mask leaves the
// option area as it was).
const OptionAreaRebuild* rebuild_row(Model m);
// The selector of a rebuild for option byte a0.
int rebuild_selector(const OptionAreaRebuild& row, uint8_t a0);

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

// The option-area rebuild of the selected model on an image (the last step of read_code).
void rebuild_option_area(Image& image, int32_t landing, int32_t config_addr_start);
