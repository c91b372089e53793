#pragma once
// The download command "下载程序": firmware check and update, capacity checks,
// parameter and chip blocks, the images, the finish command and its answer.
#include "chip/download_facts.h"
#include "core/working_state.h"

#include <cstdint>
#include <string>

// Runs the whole command (the main window's btnMakeMCClick forwards here).
void download_program();

// The programmer firmware file that firmware.name names for the selected model
// (field 2 of its line). False when the catalogue cannot be read or names no
// usable file for the model; `problem` then says which, without the command's
// own head ("下载失败！", "读取失败！").
bool catalogue_firmware_file(std::string& file, std::string& problem);

// The form of the programmer's answer to the finish command (chip/download_facts.h).
AnswerForm answer_form(Model m);
bool answer_masked(Model m);  // form 4 with the programmer's CRC masked to 14 bits

// The refusal of a download whose program reaches past the ROM that the options
// now give (program_past_rom, core/program_reach.h): a program opened, read or
// taken from a project for a longer ROM would be written cut. Empty when the
// program fits, or when the chip is not to write its program memory (a chip
// whose programming target leaves the flash out).
std::string program_past_rom_refusal();

// Program capacity of the selected model: false when no check is made.
struct ProgramCapacity {
    bool checked = false;
    int32_t end = 0;
    int32_t limit = 0;
};
ProgramCapacity program_capacity(Model m);
int32_t eeprom_limit(Model m);  // 0 for a model without an EEPROM page

// The text of the answer box for a 0x06 reply, and whether the values match.
std::string answer_text(Model m, bool& match);
