#pragma once
// The option slots by name: one enumerator per slot of the working state, so that
// codec tables, option dialogs and the settings file can name a slot as data.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Slot : uint8_t {
    xt, wdt, lvr, sec, pw, p12f, cw, pl, Fsys, Fs, LCD, osc, lvrs, freq, ofreq, tadj, lvd, smtsel,
    rotp, odsel, divsel, vdsel, rcsmt, RC,
    lock0, lock1, lock2, lock3, lock4, lock5, lock6, lock7,
    lock8, lock9, lock10, lock11, lock12, lock13, lock14, lock15,
    page0, page1, page2, page3, page4, page5, page6, page7,
    page8, page9, page10, page11, page12, page13, page14, page15,
    info0, info1, info2, info3, info4, info5, info6, info7,
    info8, info9, info10, info11, info12, info13, info14, info15,
    temp0, temp1, temp2, temp3, temp4, temp5, temp6, temp7,
    Count
};

constexpr int kSlotCount = static_cast<int>(Slot::Count);

// lock_slot(3) is Slot::lock3, and so on (n must be in range).
constexpr Slot lock_slot(int n) { return static_cast<Slot>(static_cast<int>(Slot::lock0) + n); }
constexpr Slot page_slot(int n) { return static_cast<Slot>(static_cast<int>(Slot::page0) + n); }
constexpr Slot info_slot(int n) { return static_cast<Slot>(static_cast<int>(Slot::info0) + n); }
constexpr Slot temp_slot(int n) { return static_cast<Slot>(static_cast<int>(Slot::temp0) + n); }

// The slot text of a programming-target list with no item chosen
// (options/programming_target.h): stored and read back as it is, so that the list
// still shows no item after a restart or a chip selection.
inline constexpr std::string_view kNoListItem = "none";

// The slot's text in the working state.
std::string& slot_text(Slot s);
// The variable name of the slot: "xt_message", "lock3_message", "RC_message", ...
std::string_view slot_name(Slot s);
// The slot of a variable name as slot_name gives it; the "_message" ending may be
// left out ("xt", "lock3").
std::optional<Slot> slot_by_name(std::string_view name);
