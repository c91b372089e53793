#pragma once
// Settings file Udate_CM.ini in the program's folder: the last chip and, per chip,
// its package, option slots, port name, extra option text, device-ID settings and
// language. Sections CHIP_MODE and IRC are read, never written.
#include "platform/ini/ini.h"

#include <memory>

// The settings object, bound to the file by each read_Update_CM and write_Update_CM
// and kept until the next one (option dialogs read IRC/fae through it).
extern std::unique_ptr<ini::IniFile> Update_CM;

// Saves the current chip and its 87 keys, all at once: the file is replaced whole
// or not at all. Throws std::runtime_error("Unable to write to <path>") when it
// cannot be written, and ini::ReadError when the file exists but cannot be read
// (nothing is written from a read that failed).
void write_Update_CM();
// Binds the settings object; with isFirstShow restores the last chip into
// chip_message; then loads the chip's sections and CHIP_MODE. Throws
// ini::ReadError, changing nothing, when the file exists but cannot be read.
void read_Update_CM(bool isFirstShow);
// What read_Update_CM(true) gives without a settings file (the last chip VZ62P53
// and every read default), without reading the file: the start of a run whose
// settings file could not be read.
void restore_missing_settings();
// Loads the five sections of the chip named by chip_message.
void read_Update();
// Loads mode_flag, mode_sx, mode_yl, mode_fl from CHIP_MODE.
void read_Update_Mode();
// IRC/fae through the settings object (bound first if nothing bound it yet): true
// unless the stored text reads as the integer 0; a missing key gives true, and so
// does a file that cannot be read (after an error box that says so).
bool read_irc_fae();
// The path of the settings file: file_path + "Udate_CM.ini".
std::string settings_path();
