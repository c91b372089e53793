#pragma once
// The rolling-code record: 64 bytes at the start of the chip page that tell the
// programmer to give every chip a serial number of its own (rolling code) and/or
// to stop after a number of chips (count limit).
#include "core/working_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

constexpr int kRollingRecordSize = 64;
using RollingRecord = std::array<uint8_t, kRollingRecordSize>;

// Mode byte values.
constexpr uint8_t kRollingAndCount = 0x0A;
constexpr uint8_t kCountOnly = 0xA0;
constexpr uint8_t kRollingOnly = 0xAA;
constexpr uint8_t kRollingOff = 0xFF;

// False for the models whose count limit goes only together with the rolling code
// (chip(m).download.count_limit_coupled).
bool has_independent_count_limit(Model m);
bool current_has_independent_count_limit();

// The record at chip_addr_start of file_buf (bytes past the image read 0xFF).
RollingRecord rolling_record_from_image();

// A number typed into one of the dialog's boxes: decimal, or hexadecimal after
// "0x", "0X", "x", "X" or "$", with an optional sign. Decimal text must fit a
// signed 32-bit number; hexadecimal text may use all 32 bits and is read as a
// signed 32-bit number (so "0xffffffff" is -1). nullopt when it is no number.
std::optional<int32_t> rolling_number(const std::string& text);

// What the dialog's boxes hold when OK is pressed. Index k of addr and va is ID
// byte k (0 the least significant).
struct RollingEntries {
    bool rolling = false;  // "使能滚动码ID"
    bool count = false;    // "使能烧写数量"
    int length = 4;        // 1 to 4
    std::array<std::string, 4> addr;
    std::array<std::string, 4> va;
    std::string step, counter, max_id;
};

// Texts of the refusals.
extern const char* const kRollingErrorCaption;   // "出错"
extern const char* const kAddressTooLarge;       // "数值不能大于0xffff"
extern const char* const kIdByteTooLarge;        // initial-ID byte above 0xFF
extern const char* const kStepTooLarge;          // "步进数不能大于255"

// The mode byte the entries give for the selected model.
uint8_t rolling_mode(bool rolling, bool count);
// Caption of the main window's button "滚动码设置" after OK.
std::string rolling_caption(bool rolling, bool count);

// Builds the record from the entries (boxes read in the dialog's order). On a
// refusal returns nullopt and sets error to the message text (the caption is
// kRollingErrorCaption).
std::optional<RollingRecord> build_rolling_record(const RollingEntries& entries, std::string& error);

// OK: builds the record (staged in dynamic_id_buf behind 68 14 04), copies it to
// the chip page, saves the settings, reloads the ROM view, recomputes the check
// values and redraws the information panel. On a refusal shows the box and
// changes nothing. Returns true when the record was stored.
bool store_rolling_record(const RollingEntries& entries);
