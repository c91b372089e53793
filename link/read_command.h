#pragma once
// The read command "读取" and the blank check "查空" of the main window, as
// core routines: the main window's btnReadClick and btnBlkChkClick forward here.
#include "core/working_state.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// "读取失败！固件版本不一致，请点击下载程序！"
extern const char* const kReadVersionMismatch;
// "读取失败！数据未完整读出，缓冲区保持不变！": a read that did not finish; the
// program, EEPROM and boot-loader images are as they were before the read.
extern const char* const kReadIncomplete;

// Blank-check texts.
extern const char* const kChipBlank;       // "芯片为空!"
extern const char* const kCommandError;    // "Command error!"
extern const char* const kPinError2;       // "引脚错误2,检查芯片是否正确!"
extern const char* const kChecksumError;   // "Check_sum error!"

// What the two commands need of the main window beyond main_hooks(). The main
// window installs these; unset ones do nothing.
struct ReadCommandHooks {
    // Creates and shows the read window frmRead, disables btnRead and the main
    // window and repaints them.
    std::function<void()> open_read_window;
    // Closes frmRead, which enables btnRead and the main window again.
    std::function<void()> close_read_window;
    // Text of the address box edtGoto.
    std::function<void(const std::string&)> set_goto_text;
    // Clears the caption of lblStatus.
    std::function<void()> clear_status_label;
    // HexEditor1: current row and top row.
    std::function<void(int row, int top_row)> position_rom_view;
    // Adds one line to the information panel Memo1.
    std::function<void(const std::string&)> add_info_line;
};
ReadCommandHooks& read_hooks();

// The read command (btnReadClick): reads the selected chip into the images.
// The images and the memory map change only when every device step
// succeeded; otherwise the user is told and they stay as they were.
void read_command();
// Outcome of the last read_command, for callers and tests.
// NoCatalogue: firmware.name is missing or names no firmware file for the model.
enum class ReadOutcome { Done, NoProgrammer, VersionMismatch, NoCatalogue, Failed };
ReadOutcome last_read_outcome();

// The rebuild after a successful read (option copy, calibration words, ROM
// mask, check values, program end, EEPROM end, option slots, read-back values,
// panel and views), on the working state.
void read_rebuild();
// The read-back values that the chip keeps about its contents (step after
// anal_cfg): file_check_sum2, read_option_sum2, read_eeprom_sum2,
// read_crc_value_bootloader and checksum_show, from the image.
void set_read_back_values();

// The parameter-page blocks sent before a read: (address, length).
struct ParamBlock {
    int32_t address;
    uint8_t length;
};
std::vector<ParamBlock> read_param_blocks(Model m);

// The blank check (BlkChk).
void BlkChk();
// The text of the box for a blank-check reply, or nullopt when the reply shows
// no box (code and data bytes d0 to d4 as in data_buf 1 to 5).
struct BlankAnswer {
    enum class Box { None, Info, Plain, InfoLine } box = Box::None;
    std::string text;
};
BlankAnswer blank_check_answer(uint8_t code, const std::array<uint8_t, 33>& data_buf);
