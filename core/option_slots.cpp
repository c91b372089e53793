/*
 * Maps each option slot to its text in the working state and to its name. slot_text returns a
 * reference into the working state, so callers edit the live text. The lock, page, info and temp
 * ranges index the working state's arrays by their offset from the range's first enumerator.
 * slot_name and slot_by_name share kNames, whose order must follow the Slot enumerators because a
 * slot's value is its index there.
 */
#include "core/option_slots.h"

#include "core/working_state.h"

#include <array>

namespace {

// Position i holds the name of Slot i. Every name ends in the eight characters "_message", which
// slot_by_name relies on.
constexpr std::array<std::string_view, kSlotCount> kNames = {
    "xt_message", "wdt_message", "lvr_message", "sec_message", "pw_message", "p12f_message",
    "cw_message", "pl_message", "Fsys_message", "Fs_message", "LCD_message", "osc_message",
    "lvrs_message", "freq_message", "ofreq_message", "tadj_message", "lvd_message",
    "smtsel_message", "rotp_message", "odsel_message", "divsel_message", "vdsel_message",
    "rcsmt_message", "RC_message",
    "lock0_message", "lock1_message", "lock2_message", "lock3_message", "lock4_message",
    "lock5_message", "lock6_message", "lock7_message", "lock8_message", "lock9_message",
    "lock10_message", "lock11_message", "lock12_message", "lock13_message", "lock14_message",
    "lock15_message",
    "page0_message", "page1_message", "page2_message", "page3_message", "page4_message",
    "page5_message", "page6_message", "page7_message", "page8_message", "page9_message",
    "page10_message", "page11_message", "page12_message", "page13_message", "page14_message",
    "page15_message",
    "info0_message", "info1_message", "info2_message", "info3_message", "info4_message",
    "info5_message", "info6_message", "info7_message", "info8_message", "info9_message",
    "info10_message", "info11_message", "info12_message", "info13_message", "info14_message",
    "info15_message",
    "temp0_message", "temp1_message", "temp2_message", "temp3_message", "temp4_message",
    "temp5_message", "temp6_message", "temp7_message",
};

} // namespace

std::string& slot_text(Slot s) {
    WorkingState& w = ws();
    int i = static_cast<int>(s);
    // Example: Slot::lock3 is three past Slot::lock0, so it gives lock_message[3].
    if (s >= Slot::lock0 && s <= Slot::lock15) return w.lock_message[i - static_cast<int>(Slot::lock0)];
    if (s >= Slot::page0 && s <= Slot::page15) return w.page_message[i - static_cast<int>(Slot::page0)];
    if (s >= Slot::info0 && s <= Slot::info15) return w.info_message[i - static_cast<int>(Slot::info0)];
    if (s >= Slot::temp0 && s <= Slot::temp7) return w.temp_message[i - static_cast<int>(Slot::temp0)];
    switch (s) {
    case Slot::xt: return w.xt_message;
    case Slot::wdt: return w.wdt_message;
    case Slot::lvr: return w.lvr_message;
    case Slot::sec: return w.sec_message;
    case Slot::pw: return w.pw_message;
    case Slot::p12f: return w.p12f_message;
    case Slot::cw: return w.cw_message;
    case Slot::pl: return w.pl_message;
    case Slot::Fsys: return w.Fsys_message;
    case Slot::Fs: return w.Fs_message;
    case Slot::LCD: return w.LCD_message;
    case Slot::osc: return w.osc_message;
    case Slot::lvrs: return w.lvrs_message;
    case Slot::freq: return w.freq_message;
    case Slot::ofreq: return w.ofreq_message;
    case Slot::tadj: return w.tadj_message;
    case Slot::lvd: return w.lvd_message;
    case Slot::smtsel: return w.smtsel_message;
    case Slot::rotp: return w.rotp_message;
    case Slot::odsel: return w.odsel_message;
    case Slot::divsel: return w.divsel_message;
    case Slot::vdsel: return w.vdsel_message;
    case Slot::rcsmt: return w.rcsmt_message;
    case Slot::RC: return w.RC_message;
    default: break;
    }
    return w.xt_message;  // not reached: every enumerator is handled above
}

// No bounds check: s must be an enumerator below kSlotCount.
std::string_view slot_name(Slot s) { return kNames[static_cast<size_t>(s)]; }

// Accepts the full name, or the name without its last eight characters: "freq" matches
// "freq_message" because 4 + 8 = 12 and the prefix agrees. The length check keeps "lock1" from
// matching "lock10_message". The first slot in table order that matches wins, and no match gives
// nullopt.
std::optional<Slot> slot_by_name(std::string_view name) {
    for (int i = 0; i < kSlotCount; ++i) {
        std::string_view n = kNames[i];
        if (n == name) return static_cast<Slot>(i);
        if (n.size() == name.size() + 8 && n.substr(0, name.size()) == name) return static_cast<Slot>(i);
    }
    return std::nullopt;
}
