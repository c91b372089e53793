/*
 * Holds the program's single WorkingState and lays out the selected model's memory map in it. The
 * model is found by matching chip_message against the chip-name slots that load_device_names
 * fills. From it, set_pages_of_family places the parameter and chip pages before the parameter
 * file is read. calc_addr_from_page then reads the ROM range out of file_buf and sets the option
 * area. The EEPROM window copies move bytes between file_buf and file_eeprom_buf at
 * eeprom_addr_start, and the bit helpers read and write fields inside option bytes.
 */
#include "core/working_state.h"
#include "chip/chip.h"
#include "platform/pages/zero_pages.h"

#include "core/startup_files.h"
#include "platform/msg/msg.h"

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>


namespace {

// Runs once, while g_state is initialised before main; reset_working_state builds its replacement
// without the page release.
std::unique_ptr<WorkingState> make_state() {
    auto state = std::make_unique<WorkingState>();
    // The image buffers are cleared but not yet used: their pages need not stay resident.
    pages::release_zero_pages(state.get(), sizeof(WorkingState));
    return state;
}

// The only owner of the instance: a reference taken from ws() refers to a destroyed object once
// reset_working_state replaces it.
std::unique_ptr<WorkingState> g_state = make_state();

// With the F000 window 0xD800..0xE000 this copies 0xD800..0xD9FF.
constexpr int kEepromWindowCopy = 512;

// False when chip_message matches no slot, so both window copies do nothing then.
bool eeprom_window_model() {
    const auto m = current_model();
    return m && chip(*m).memory.eeprom_in_image;
}

// Big-endian: bytes 0x12, 0x34 at 0x8D04 and 0x8D05 give 0x1234. It also reads addr + 1.
uint16_t word_at(int addr) {
    const auto& b = ws().file_buf;
    return static_cast<uint16_t>(b[addr] << 8 | b[addr + 1]);
}

} // namespace

WorkingState& ws() { return *g_state; }
void reset_working_state() { g_state = std::make_unique<WorkingState>(); }

// Compares with slot(m) alone; load_device_names keeps the slots distinct, so at most one model
// matches.
bool chip_is(Model m) { return ws().chip_message == slot(m); }

// Scans in Model order and the first equal slot wins; nullopt when no slot equals chip_message,
// for example before device.name is loaded.
std::optional<Model> current_model() {
    const auto& s = ws();
    for (int i = 0; i < kModelCount; ++i)
        if (s.chip_names[i] == s.chip_message) return static_cast<Model>(i);
    return std::nullopt;
}


Family family_of(Model m) { return chip(m).memory.family; }

// An unmatched name falls back to F7D00, so the memory-map functions still give the 7D00
// addresses.
Family current_family() {
    auto m = current_model();
    return m ? family_of(*m) : Family::F7D00;
}

bool has_option_area_4100(Model m) { return chip(m).memory.option_area_4100; }
bool has_eeprom_page(Model m) { return chip(m).memory.eeprom_page; }
bool has_bootloader_page(Model m) { return chip(m).memory.bootloader_page; }

// Sets only the parameter page (pin_addr) and chip page (chip_addr); every other range keeps its
// value.
void set_parameter_pages(Family family) {
    auto& s = ws();
    switch (family) {
    case Family::F8D00:
        s.pin_addr_start = 0x8D00; s.pin_addr_end = 0x8DB0;
        s.chip_addr_start = 0x8DC0; s.chip_addr_end = 0x8FF0;
        break;
    case Family::FF000:
        s.pin_addr_start = 0xF000; s.pin_addr_end = 0xF300;
        s.chip_addr_start = 0xF800; s.chip_addr_end = 0xF830;
        break;
    case Family::F7D00:
        s.pin_addr_start = 0x7D00; s.pin_addr_end = 0x7DB0;
        s.chip_addr_start = 0x7DC0; s.chip_addr_end = 0x7FF0;
        break;
    }
}

void set_pages_of_family() {
    auto& s = ws();
    const Family family = current_family();
    set_parameter_pages(family);
    const auto model = current_model();
    // Other models keep the special area they had, which starts as 0xF900..0xF920 in a fresh
    // WorkingState.
    if (family == Family::FF000 || (model && chip(*model).memory.spec_cfg_area)) {
        s.spec_cfg_start = 0xF900; s.spec_cfg_end = 0xF920;
    }
    // Only F000 places the EEPROM window; other families keep their previous eeprom_addr values, 0
    // in a fresh state.
    if (family == Family::FF000) {
        s.eeprom_addr_start = 0xD800; s.eeprom_addr_end = 0xE000;
    }
}

// Must run after the parameter page is in file_buf, since the ROM range is read from it. For 8D00
// and 7D00 the words sit at offsets 4 and 6 of the page; for F000 they sit at offsets 7 and 9.
void calc_addr_from_page() {
    auto& s = ws();
    switch (current_family()) {
    case Family::F8D00:
        s.rom_addr_start = word_at(0x8D04);
        s.rom_addr_end = word_at(0x8D06);
        break;
    case Family::FF000:
        s.rom_addr_start = word_at(0xF007);
        s.rom_addr_end = word_at(0xF009);
        break;
    case Family::F7D00:
        s.rom_addr_start = word_at(0x7D04);
        s.rom_addr_end = word_at(0x7D06);
        // An erased page reads 0xFFFF twice, so the ROM becomes 0x0000..0x07FF; the other families
        // keep whatever they read.
        if (s.rom_addr_start == s.rom_addr_end) {
            s.rom_addr_start = 0;
            s.rom_addr_end = 0x07FF;
        }
        break;
    }
    const OptionArea area = option_area();
    s.config_addr_start = area.start; s.config_addr_end = area.end;
    s.config_pwaddr_start = area.copy_start; s.config_pwaddr_end = area.copy_end;
}

// The first rule that applies wins: the 4100 flag, then the 8D00 family, then the wide flag, then
// the F000 family, else 0x2100. For example, an F000 model with wide_option_area gets
// 0xE000..0xE030 with its copy at 0xE030..0xE040. Without the wide flag it gets 0xE000..0xE010 and
// 0xE020..0xE030.
OptionArea option_area() {
    const auto model = current_model();
    const bool area4100 = model && chip(*model).memory.option_area_4100;
    const bool wide_area = model && chip(*model).memory.wide_option_area;
    if (area4100) return {0x4100, 0x4110, 0x4120, 0x4130};
    if (current_family() == Family::F8D00) return {0x8100, 0x8110, 0x8120, 0x8130};
    if (wide_area) return {0xE000, 0xE030, 0xE030, 0xE040};
    if (current_family() == Family::FF000) return {0xE000, 0xE010, 0xE020, 0xE030};
    return {0x2100, 0x2110, 0x2120, 0x2130};
}

// Fills file_eeprom_buf from index 0. The bound check ends the copy at the end of the image, so a
// window starting near 0x10000 copies fewer than 512 bytes.
void load_FileEEPROMBuf_from_FileBuf() {
    if (!eeprom_window_model()) return;
    auto& s = ws();
    for (int i = 0; i < kEepromWindowCopy; ++i) {
        int a = s.eeprom_addr_start + i;
        if (a < 0 || a >= static_cast<int>(kImageSize)) break;
        s.file_eeprom_buf[i] = s.file_buf[a];
    }
}

// The reverse of load_FileEEPROMBuf_from_FileBuf over the same 512-byte window and bounds.
void load_FileBuf_from_FileEEPROMBuf() {
    if (!eeprom_window_model()) return;
    auto& s = ws();
    for (int i = 0; i < kEepromWindowCopy; ++i) {
        int a = s.eeprom_addr_start + i;
        if (a < 0 || a >= static_cast<int>(kImageSize)) break;
        s.file_buf[a] = s.file_eeprom_buf[i];
    }
}

// Shifts right by StartBit, then keeps NumBits low bits. For example, 0xB4 with StartBit 2 and
// NumBits 3 gives 0x2D & 0x07 = 0x05. The & 31 keeps shift counts inside the width of unsigned.
uint8_t ExtractByteBits(uint8_t ByteValue, int StartBit, int NumBits) {
    unsigned v = static_cast<unsigned>(ByteValue) >> (StartBit & 31);
    unsigned mask = 0xFFu >> ((8 - NumBits) & 31);
    return static_cast<uint8_t>(v & mask);
}

// Clears the field, then ORs in the shifted value. For example, 0xFF with StartBit 4, NumBits 2
// and Value 1 gives mask 0x30, so 0xCF | 0x10 = 0xDF.
void SetByteBitValue(uint8_t& ConfigOption, int StartBit, int NumBits, uint8_t Value) {
    unsigned mask = ((0xFFu >> ((8 - NumBits) & 31)) << (StartBit & 31)) & 0xFFu;
    ConfigOption = static_cast<uint8_t>((ConfigOption & ~mask) | ((static_cast<unsigned>(Value) << (StartBit & 31)) & 0xFFu));
}

// Treats Data[0..1] as one 16-bit field, with bit 0 the low bit of Data[0]. For example, StartBit
// 6, NumBits 4 and Value 0xB puts the low bits 11 in bits 6..7 of Data[0] and the high bits 10 in
// bits 0..1 of Data[1]. A field that crosses the byte boundary needs both bytes.
void SetBitValue(uint8_t* Data, int StartBit, int NumBits, int Value) {
    if (StartBit < 0 || NumBits <= 0 || 16 - StartBit < NumBits) throw std::invalid_argument("Invalid bit range");
    int byteIndex = StartBit / 8;
    int bitOffset = StartBit % 8;
    unsigned mask = (1u << NumBits) - 1u;
    unsigned v = static_cast<unsigned>(Value) & mask;
    Data[byteIndex] = static_cast<uint8_t>((Data[byteIndex] & ~((mask << bitOffset) & 0xFFu)) | ((v << bitOffset) & 0xFFu));
    if (NumBits + bitOffset > 8) {
        int shift = 8 - bitOffset;
        Data[byteIndex + 1] =
            static_cast<uint8_t>((Data[byteIndex + 1] & ~((mask >> shift) & 0xFFu)) | ((v >> shift) & 0xFFu));
    }
}

uint16_t CombineBytes(uint8_t highByte, uint8_t lowByte) { return static_cast<uint16_t>(highByte << 8 | lowByte); }

// A bitCount of 32 or more keeps every bit, because 1u << 32 is undefined. For example, 0x1234
// with startBit 4 and bitCount 8 gives 0x23.
int ExtractBits(int value, int startBit, int bitCount) {
    uint32_t v = static_cast<uint32_t>(value) >> (startBit & 31);
    uint32_t mask = bitCount >= 32 ? 0xFFFFFFFFu : ((1u << bitCount) - 1u);
    return static_cast<int>(v & mask);
}

// Stops at the first failure. The count is checked first, then each line for being empty, having
// control characters or being a duplicate; errors name the line counting from 1.
bool validate_device_names(const std::vector<std::string>& names, std::string& error) {
    if (names.size() != kModelCount) {
        error = "芯片列表文件 device.name 应有 " + std::to_string(kModelCount) + " 行芯片名称，实际为 " +
                std::to_string(names.size()) + " 行。";
        return false;
    }
    std::set<std::string> seen;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) {
            error = "芯片列表文件 device.name 第 " + std::to_string(i + 1) + " 行为空。";
            return false;
        }
        // A name goes into paths, the settings file and project files.
        if (msg::has_control(names[i])) {
            error = "芯片列表文件 device.name 第 " + std::to_string(i + 1) + " 行的芯片名称 \"" +
                    msg::printable(names[i]) + "\" 含有控制字符。";
            return false;
        }
        // A failed insert marks the later of the two equal lines.
        if (!seen.insert(names[i]).second) {
            error = "芯片列表文件 device.name 第 " + std::to_string(i + 1) + " 行的芯片名称 \"" + names[i] + "\" 重复。";
            return false;
        }
    }
    return true;
}

// The slots are written only after validation succeeds, so a failed load leaves the old names in
// place.
bool load_device_names(const std::string& path, std::string& error) {
    std::vector<std::string> names;
    // More lines than any list of names needs are not read.
    if (!read_bounded_lines(path, "芯片列表文件 device.name", 1001, kMaxChipNameLine, names, error)) return false;
    // A final empty line after the last name is not a name.
    while (names.size() > kModelCount && names.back().empty()) names.pop_back();
    if (!validate_device_names(names, error)) return false;
    auto& s = ws();
    for (size_t i = 0; i < kModelCount; ++i) s.chip_names[i] = names[i];
    return true;
}
