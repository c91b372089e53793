#pragma once
// File commands of the main window: open and save the program image or project,
// the EEPROM image and the boot-loader image. The commands ask for file names
// through platform/filedialog and reach the window through a View.
//
// An open works on the working state as it stands and takes it back whole when
// the file is refused (unreadable, bad, too large for the chip, empty, wrong
// password, refused import): a refused file leaves images, model and file names
// as they were, and the window is redrawn only for an accepted file.
#include "core/working_state.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace filecmd {

// What the commands need of the main window.
class View {
public:
    virtual ~View() = default;
    // ToolButton5/6, Open_EEPROM, Save_EEPROM and the EEPROM page tab.
    virtual void set_eeprom_tools_visible(bool visible) = 0;
    // ToolButton7/8 and the boot-loader page tab.
    virtual void set_bootloader_tools_visible(bool visible) = 0;
    // ROM view HexEditor1: current row and top row.
    virtual void set_rom_rows(int current_row, int top_row) = 0;
    // Active page of PageControl1 (0 ROM, 1 EEPROM, 2 boot loader).
    virtual void set_active_page(int index) = 0;
    // EEPROM view HexEdit1 and boot-loader view HexEdit2.
    virtual void load_eeprom_view(const uint8_t* data, size_t length) = 0;
    virtual void load_bootloader_view(const uint8_t* data, size_t length) = 0;
    // Caption of the rolling-code button btnVerify.
    virtual void set_rolling_caption(const std::string& text) = 0;
    // Modal notice of the SN8 import.
    virtual void show_sn8_notice() = 0;
    // Modal password lock of the customer-specific chip; leaves its verdict in frmEncry_flag.
    virtual void password_dialog() = 0;
};

// ---- the six commands
bool open_program(View& view);     // "打开", ToolButton1; true when a file was opened
void save_program();               // "另存为...", ToolButton2
void open_eeprom(View& view);      // "打开EEPROM", ToolButton5
void save_eeprom();                // "保存EEPROM", ToolButton6
void open_bootloader(View& view);  // ToolButton7
void save_bootloader();            // ToolButton8

// ---- model groups (the chip table's rows)
bool is_flash_model(Model m);
bool is_target_byte_model(Model m);
bool is_in_image_eeprom_model(Model m);
bool is_page_mode_model(Model m);
bool is_14bit_model(Model m);
bool skips_program_end(Model m);  // models without program-end step
bool is_page_end_model(Model m);  // models with the program end in the parameter page

// ---- dialog texts and names
std::string open_filter();         // by the selected model
std::string save_filter();
extern const char* const kEepromOpenFilter;
extern const char* const kEepromSaveFilter;
extern const char* const kBootOpenFilter;
extern const char* const kBootSaveFilter;
// Name proposed by a save dialog for the source name: the name without its
// extension, the folder alone for a name without extension.
std::string default_save_name(const std::string& source);
// Appends suffix unless the name already ends in it (case-sensitive).
std::string with_suffix(const std::string& name, const std::string& suffix);

// ---- sizes
struct EepromSize {
    int32_t open, save;
    uint8_t blank;  // blank byte of the open
};
EepromSize eeprom_size(std::optional<Model> m);
int32_t bootloader_open_size(std::optional<Model> m);
int32_t bootloader_save_size(std::optional<Model> m);

// Last program address and capacity of the selected model, read from the image;
// nothing for the models without a capacity check.
struct Capacity {
    uint32_t last = 0, capacity = 0;
};
std::optional<Capacity> capacity();

} // namespace filecmd
