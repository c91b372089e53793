/*
 * Saves and restores the working state's chip settings through one ini object, Update_CM, which
 * bind replaces on each full read or write and bound creates on first use. option_keys pairs each
 * OPTION_ key with its slot, and both write_Update_CM and load_option go through it. A restore
 * settles chip_message first, because read_Update names its sections after it. The reads run
 * inside ini::IniFile::Update groups, and the write commits its group at the end.
 */
#include "core/settings.h"

#include "chip/chip.h"
#include "core/working_state.h"
#include "core/hex_text.h"
#include "core/option_slots.h"
#include "platform/msg/msg.h"

#include <algorithm>
#include <array>
#include <string_view>

std::unique_ptr<ini::IniFile> Update_CM;

namespace {

// The default of every load that has none of its own, so a missing key leaves this text in the
// field.
constexpr std::string_view kReadError = "READ ERROR";

// True for the selected chip when its option dialog keeps the programming-target
// list in freq_message.
bool target_list_in_freq() {
    const std::optional<Model> m = current_model();
    if (!m) return false;
    const TargetSlot t = chip(*m).options.target;
    return t == TargetSlot::Freq || t == TargetSlot::FreqFirstCharacter;
}

struct OptionKey {
    std::string_view key;
    Slot slot;
};

// The keys of OPTION_<chip> in writing order.
const std::vector<OptionKey>& option_keys() {
    // Built once: the 23 named keys, then LOCK0-15, PAGE0-15, INFO0-15 and TEMP0-7, 79 keys in
    // all.
    static const std::vector<OptionKey> keys = [] {
        std::vector<OptionKey> k = {
            {"WDT", Slot::wdt},       {"XT", Slot::xt},         {"SEC", Slot::pw},
            {"PosLog", Slot::pl},     {"CW", Slot::cw},         {"LVR", Slot::lvr},
            {"P12F", Slot::p12f},     {"Fsys", Slot::Fsys},     {"Fs", Slot::Fs},
            {"LCD", Slot::LCD},       {"lvrs", Slot::lvrs},     {"osc", Slot::osc},
            {"Freq", Slot::freq},     {"oFreq", Slot::ofreq},   {"TempAdj", Slot::tadj},
            {"SMTSEL", Slot::smtsel}, {"ROTP", Slot::rotp},     {"ODSEL", Slot::odsel},
            {"DIVSEL", Slot::divsel}, {"VDSEL", Slot::vdsel},   {"RCSMT", Slot::rcsmt},
            {"SECM", Slot::sec},      {"LVD", Slot::lvd},
        };
        // These arrays are static because OptionKey holds only a string_view: the generated key
        // texts must outlive the vector that points into them.
        static const std::array<std::string, 16> lock = [] {
            std::array<std::string, 16> a;
            for (int i = 0; i < 16; ++i) a[i] = "LOCK" + std::to_string(i);
            return a;
        }();
        static const std::array<std::string, 16> page = [] {
            std::array<std::string, 16> a;
            for (int i = 0; i < 16; ++i) a[i] = "PAGE" + std::to_string(i);
            return a;
        }();
        static const std::array<std::string, 16> info = [] {
            std::array<std::string, 16> a;
            for (int i = 0; i < 16; ++i) a[i] = "INFO" + std::to_string(i);
            return a;
        }();
        static const std::array<std::string, 8> temp = [] {
            std::array<std::string, 8> a;
            for (int i = 0; i < 8; ++i) a[i] = "TEMP" + std::to_string(i);
            return a;
        }();
        for (int i = 0; i < 16; ++i) k.push_back({lock[i], lock_slot(i)});
        for (int i = 0; i < 16; ++i) k.push_back({page[i], page_slot(i)});
        for (int i = 0; i < 16; ++i) k.push_back({info[i], info_slot(i)});
        for (int i = 0; i < 8; ++i) k.push_back({temp[i], temp_slot(i)});
        return k;
    }();
    return keys;
}

ini::IniFile& bind() {
    // Each call drops the earlier object and binds a new one to the current settings_path().
    Update_CM = std::make_unique<ini::IniFile>(settings_path());
    return *Update_CM;
}

ini::IniFile& bound() {
    // Binds on first use, so a read before any full restore still has an object.
    if (!Update_CM) bind();
    return *Update_CM;
}

// Loads a key into target: the stored text when the key exists, else def.
void load(std::string_view section, std::string_view key, std::string& target, std::string_view def = kReadError) {
    target = bound().ReadString(section, key, def);
}

void load_option(std::string_view section, std::string_view key) {
    for (const OptionKey& k : option_keys())
        if (k.key == key) {
            // Only oFreq defaults to "15"; a key that is not in option_keys loads nothing.
            load(section, key, slot_text(k.slot), key == "oFreq" ? std::string_view("15") : kReadError);
            return;
        }
}

} // namespace

std::string settings_path() { return ws().file_path + "Udate_CM.ini"; }

void write_Update_CM() {
    WorkingState& w = ws();
    ini::IniFile& f = bind();
    // One save replaces the file once, whole: all keys of the save or none.
    ini::IniFile::Update update(f);
    const std::string& chip = w.chip_message;
    f.WriteString("CHIP", "CHIP_NAME", chip);
    f.WriteString("CHIP_" + chip, "CHIP_PIN", w.pin_message);
    const std::string opt = "OPTION_" + chip;
    for (const OptionKey& k : option_keys()) f.WriteString(opt, k.key, slot_text(k.slot));
    const std::string com = "COM_" + chip;
    f.WriteString(com, "COM_NAME", w.com_message);
    f.WriteString(com, "RC_NAME", w.RC_message);
    const std::string id = "ID_" + chip;
    f.WriteString(id, "ID_LENGTH", w.id_len_text);
    f.WriteString(id, "ID_ADDR_START", w.id_addr_start_text);
    // A 64-bit value never needs more than 16 digits, whatever id_len holds.
    const int digits = static_cast<int>(std::clamp<int64_t>(int64_t{2} * w.id_len, 0, 16));
    f.WriteString(id, "ID_START", hextext::hex_digits(static_cast<uint64_t>(w.id_current), digits));
    f.WriteString("Language_" + chip, "Language_NAME", w.Language_message);
    update.commit();
}

namespace {

// The restore of read_Update_CM on a settings object whose group has begun.
void restore(ini::IniFile& f, bool isFirstShow) {
    WorkingState& w = ws();
    if (isFirstShow) {
        w.chip_message = f.ReadString("CHIP", "CHIP_NAME", kReadError);
        // A stored name that is not in chip_names, READ ERROR included, falls back to
        // slot(Model::VZ62P53).
        bool known = std::find(w.chip_names.begin(), w.chip_names.end(), w.chip_message) != w.chip_names.end();
        if (!known) w.chip_message = slot(Model::VZ62P53);
    }
    // Runs after chip_message is settled, since the sections read next are named after it.
    read_Update();
    read_Update_Mode();
}

} // namespace

void read_Update_CM(bool isFirstShow) {
    ini::IniFile& f = bind();
    ini::IniFile::Update once(f);  // one read of the file for the whole restore; throws before any change
    restore(f, isFirstShow);
}

void restore_missing_settings() {
    ini::IniFile& f = bind();
    // Begins the group on empty content, so every read below gets its default; the cancel then
    // ends the group without writing.
    f.BeginUpdateOn({});
    restore(f, true);
    f.CancelUpdate();
}

void read_Update() {
    WorkingState& w = ws();
    ini::IniFile::Update once(bound());
    const std::string& chip = w.chip_message;
    // The stored package code is never used.
    load("CHIP_" + chip, "CHIP_PIN", w.pin_message);
    // So after each load pin_message is 20, and parameter_file_path names info/<chip>_20.S19.
    w.pin_message = "20";

    const std::string opt = "OPTION_" + chip;
    for (std::string_view key : {"WDT", "XT", "LVR", "SECM", "SEC", "PosLog", "CW", "P12F", "Fsys", "Fs", "lvrs",
                                 "osc", "LCD"})
        load_option(opt, key);
    for (int i = 0; i < 16; ++i) load_option(opt, "LOCK" + std::to_string(i));
    for (std::string_view key : {"Freq", "TempAdj", "SMTSEL", "ROTP", "ODSEL", "DIVSEL", "VDSEL", "RCSMT", "LVD"})
        load_option(opt, key);
    // Item numbers "0" to "4"; a target list kept there may also be left with no
    // item, which stays so (read as item 0 it would write the flash).
    const std::string& fq = w.freq_message;
    const bool no_item = fq == kNoListItem && target_list_in_freq();
    // Example: a stored "7", or READ ERROR from a missing key, becomes "0". "none" stays only when
    // the currently selected model keeps its target list in this slot.
    if (fq != "0" && fq != "1" && fq != "2" && fq != "3" && fq != "4" && !no_item) w.freq_message = "0";
    load_option(opt, "oFreq");
    // Only an empty stored text is replaced; a missing key keeps the default 15.
    if (w.ofreq_message.empty()) w.ofreq_message = "0";
    for (int i = 0; i < 16; ++i) load_option(opt, "PAGE" + std::to_string(i));
    for (int i = 0; i < 16; ++i) load_option(opt, "INFO" + std::to_string(i));
    for (int i = 0; i < 8; ++i) load_option(opt, "TEMP" + std::to_string(i));

    const std::string com = "COM_" + chip;
    load(com, "COM_NAME", w.com_message);
    const std::string& c = w.com_message;
    // Any name other than COM1 to COM5, READ ERROR included, becomes COM1.
    if (c != "COM1" && c != "COM2" && c != "COM3" && c != "COM4" && c != "COM5") w.com_message = "COM1";
    load(com, "RC_NAME", w.RC_message);

    const std::string id = "ID_" + chip;
    load(id, "ID_LENGTH", w.id_len_text);
    // Text that is not hex is kept as text but leaves id_len at its earlier value; the next two
    // fields follow the same rule.
    if (ishex(w.id_len_text)) w.id_len = strtohex(w.id_len_text);
    load(id, "ID_ADDR_START", w.id_addr_start_text);
    if (ishex(w.id_addr_start_text)) w.id_addr_start = strtohex(w.id_addr_start_text);
    load(id, "ID_START", w.id_start_text);
    if (ishex(w.id_start_text)) w.id_start = static_cast<int64_t>(strtohex(w.id_start_text));
    // The running ID restarts from the stored start on every load.
    w.id_current = w.id_start;

    load("Language_" + chip, "Language_NAME", w.Language_message);
}

bool read_irc_fae() {
    try {
        return bound().ReadBool("IRC", "fae", true);
    } catch (const ini::ReadError& e) {
        msg::error(e.what());
        return true;
    }
}

void read_Update_Mode() {
    WorkingState& w = ws();
    ini::IniFile::Update once(bound());
    // These four keys have no defaults of their own, so missing keys leave READ ERROR in the
    // fields.
    load("CHIP_MODE", "Mode_Flag", w.mode_flag);
    load("CHIP_MODE", "Mode_SX", w.mode_sx);
    load("CHIP_MODE", "Mode_YL", w.mode_yl);
    load("CHIP_MODE", "Mode_FL", w.mode_fl);
}
