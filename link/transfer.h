#pragma once
// Link check and image download: com_link, down_load, eeprom_down_load and
// bootloader_down_load, over the frame senders and the reply reader of the link.
#include "chip/memory_facts.h"
#include "core/working_state.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// "请确保烧写器固件与本版本软件一致，则会影响烧写结果！"
extern const char* const kFirmwareNotice;
// "固件版本:  " (two blanks) and "读取失败！": status panel 0 when no programmer answers.
extern const char* const kFirmwareVersionPrefix;
extern const char* const kReadFailed;

// Link command 0xE1 and version query 0x45; shows the firmware version in
// status panel 0. True when the programmer answered the link command with 0xE2.
bool com_link();

// Sends the program image in 16-byte frames (command 0x11, reply 0x12) with the
// progress window. On a bad reply it stops at once, says why (a failed read
// through the link's message, a wrong reply code with wrong_data_reply_text),
// closes the progress window, enables the main window and btnMakeMC, and
// returns false.
bool down_load();
// Sends the EEPROM image (0x13, reply 0x14) / the boot-loader image (0x15, reply
// 0x14). Every frame goes out; a bad reply shows the communication error after
// the last one, closes the progress window, enables the main window and
// btnMakeMC, and returns false.
bool eeprom_down_load();
bool bootloader_down_load();

// ---- pieces, for the callers and the tests

// The firmware version of reply 0x46 in data_buf: "v1.5_2023.6.9"; the separator
// between version and date is '_' here and ' ' in the download command.
std::string firmware_version_text(char separator = '_');
// The message for a data frame answered with another code than 0x12.
std::string wrong_data_reply_text(int32_t address, uint8_t reply);
// Frames of a range: (end div 16) - (start div 16) + 1, none when below 1.
int range_frames(int32_t addr_start, int32_t addr_end);
// The ranges of the program image that down_load sends for the selected model.
std::vector<std::pair<int32_t, int32_t>> download_ranges();
// Last EEPROM offset sent for a model with an EEPROM page; -1 for other models.
int32_t eeprom_download_end(Model m);
constexpr int32_t kBootloaderDownloadEnd = kBootloaderPageBytes - 1;
// The percentage text of the progress window: "33.33%", "100.00%".
std::string progress_percent(int position, int total);
