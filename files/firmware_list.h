#pragma once
// Programmer-firmware catalogue: firmware.name beside the program names, line by
// line, the firmware S-record file (in Update/) that belongs to each chip model.
#include "core/working_state.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One line per model.
constexpr int kFirmwareLines = kModelCount;

// The line of firmware.name (1 to kFirmwareLines) that belongs to a model: its slot number,
// or the line of another model that its row names (the two then share that line).
int firmware_line(Model m);

// The non-empty fields of text between occurrences of separator, in order. An empty
// separator gives the whole text as the only field (none when the text is empty).
std::vector<std::string> SplitString(std::string_view text, std::string_view separator);

// The first kFirmwareLines lines of the text of firmware.name, as UTF-8, a line ending at LF
// with or without CR before it; lines the text lacks are empty.
std::array<std::string, kFirmwareLines> firmware_lines(std::string_view text);

// Reads the first kFirmwareLines lines of file_path + "firmware.name" (GBK) and stores the TAB
// fields of the selected model's line in ws().str. When chip_message names no model,
// str is left as it was. A missing or unreadable file throws std::runtime_error and
// leaves str as it was.
void GetSrec_tmp();

// The version text carried by a firmware file name: the name without its first 13
// and its last 5 characters; empty for a name of 18 characters or fewer.
std::string firmware_version_of(std::string_view file_name);

// Marker that the firmware images shipped with this project (stand-ins for the
// maker's own) carry in their data and S0 header. Such an image may only go to
// the programmer simulator, never to a real programmer.
inline constexpr std::string_view kStandInMarker = "QUILLON STAND-IN FIRMWARE";
