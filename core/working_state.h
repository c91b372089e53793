#pragma once
// The working state of Quillon: one instance, shared by every part of the
// program and changed in place. Field names are the program's variable names.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chip/model.h"
#include "core/download_targets.h"

constexpr size_t kImageSize = 65536;
using Image = std::array<uint8_t, kImageSize>;

struct WorkingState {
    // ---- image buffers
    Image file_buf{};
    Image file_eeprom_buf{};
    Image file_bootloadrom_buf{};
    std::array<uint8_t, 64> config_option{};

    // ---- memory map (addresses into file_buf)
    int32_t rom_addr_start = 0, rom_addr_end = 0;
    int32_t config_addr_start = 0, config_addr_end = 0;
    int32_t config_pwaddr_start = 0, config_pwaddr_end = 0;
    int32_t pin_addr_start = 0, pin_addr_end = 0;
    int32_t chip_addr_start = 0, chip_addr_end = 0;
    // The special configuration area starts at its only address: an 8D00 model with a
    // special area keeps its program end there without its family placing the area,
    // so it must never be 0 (that would put the program end over the first ROM word).
    int32_t spec_cfg_start = 0xF900, spec_cfg_end = 0xF920;
    int32_t eeprom_addr_start = 0, eeprom_addr_end = 0;
    int32_t mtprom_addr_start = 0, mtprom_addr_end = 0;

    // ---- chip identity
    std::string chip_message;  // display name of the selected model
    std::string pin_message;   // package code, two characters
    std::array<std::string, kModelCount> chip_names{};  // the chip-name slots, indexed by Model

    // ---- file names and version text
    std::string file_path;  // folder of the program, ending in a separator
    std::string ProgFileName, ProEEOROM_FileName, BootLoader_FileName;
    std::string sVersion;

    // ---- state flags
    bool com_opened = false;
    bool tx_flag = false;
    bool WriteorRead_ERR_Flag = false;
    bool frmDevsel_flag = false;
    bool frmEncry_flag = false;
    bool flag_1T = false;
    bool checksum_show = false;
    bool haveErrorCode7011 = false;
    // The memories a download writes (flash_flag, eeprom_flag and bootloader_flag
    // in one value): read anywhere, set only by set_download_targets
    // (options/programming_target.h).
    DownloadTargets targets;

    // ---- option slots (texts); lockN_message is lock_message[N], and so on
    std::string xt_message, wdt_message, lvr_message, sec_message, pw_message, p12f_message,
        RC_message, cw_message, pl_message, Fsys_message, Fs_message, LCD_message, osc_message,
        lvrs_message, freq_message, ofreq_message, tadj_message, lvd_message, smtsel_message,
        rotp_message, odsel_message, divsel_message, vdsel_message, rcsmt_message;
    std::array<std::string, 16> lock_message{};
    std::array<std::string, 16> page_message{};
    std::array<std::string, 16> info_message{};
    std::array<std::string, 8> temp_message{};
    std::string mode_flag, mode_sx, mode_yl, mode_fl;  // read-only CHIP_MODE values
    std::string com_message;       // serial port name (settings only)
    std::string Language_message;  // language name
    // The message with which the selected chip's option dialog refuses the options
    // it shows (its own checks), while the image holds options that dialog has not
    // built; empty when it accepts them or has built them.
    std::string options_refused;
    // The selected chip's parameter file while the parameter page and chip page
    // that it should give are not whole in the image (it could not be read, or
    // gave them nothing or part of them); empty once they were read whole
    // (read_parameter_page, its only writer). Every device command that sends
    // the pages is refused meanwhile.
    std::string unread_parameter_file;
    // The last address, below the option area and the chip's other memories, of
    // a non-blank program byte that the program's source gave: a program file, a
    // project (whose records may run past the ROM that its options choose) or a
    // read from a chip; -1 when none has (a fresh image). A download refuses the
    // program while this lies past the ROM that the options now give, so that a
    // program the options no longer fit is never written cut
    // (core/program_reach.h).
    int32_t program_reach = -1;
    // The program end of an image without a program, as start-up leaves it: the
    // two bytes that the chip's parameter file gives where the model keeps its
    // program end, 0xFFFF (erased) where the file gives none
    // (read_parameter_page, its only writer; files/program_end.h).
    uint16_t page_program_end = 0xFFFF;

    // ---- check values (unsigned 16-bit)
    uint16_t crc_value = 0, crc_value_option = 0, crc_value_eeprom = 0, crc_value_bootloader = 0;
    uint16_t file_check_sum = 0, file_check_sum1 = 0;
    uint16_t file_check_sum2 = 0, read_option_sum2 = 0, read_eeprom_sum2 = 0, read_crc_value_bootloader = 0;

    // ---- reply fields; data_buf is numbered 1 to 32 (index 0 unused)
    uint8_t header = 0, data_lth = 0, command = 0, check_s = 0, data_eof = 0;
    std::array<uint8_t, 33> data_buf{};
    std::array<uint8_t, 65> rbuf{};
    uint8_t rbuf_length = 0;

    // ---- device IDs and rolling code
    int id_len = 0;
    int64_t id_addr_start = 0, id_start = 0, id_current = 0;
    std::string id_len_text, id_addr_start_text, id_start_text;
    int idStep = 0;
    std::array<uint8_t, 67> dynamic_id_buf{};

    // ---- firmware catalogue line and SN8 import
    std::vector<std::string> str;
    std::array<uint8_t, 4352> CodArr{};
    std::array<uint8_t, 24> OptArr{};
};

// The single instance.
WorkingState& ws();
// Replaces the instance with a fresh one (all zero), as at program load.
void reset_working_state();

// ---- model identity
inline const std::string& slot(Model m) { return ws().chip_names[static_cast<size_t>(m)]; }
// True when chip_message equals the slot of m (exact, case-sensitive).
bool chip_is(Model m);
// The first slot that chip_message equals, if any.
std::optional<Model> current_model();

// ---- families and model sets
Family family_of(Model m);
// Family of chip_message; a name that equals no slot is a 7D00 model.
Family current_family();
bool has_option_area_4100(Model m);
bool has_eeprom_page(Model m);      // chip(m).memory.eeprom_page
bool has_bootloader_page(Model m);  // chip(m).memory.bootloader_page

// ---- memory map and copies
// The memory map of the selected model is laid out in two steps: set_pages_of_family
// before the parameter file is read, then calc_addr_from_page.
// The part of the memory map that follows the parameter page: the ROM range from
// the parameter page in file_buf and the option area.
void calc_addr_from_page();
// The option area and the option copy that calc_addr_from_page sets for the selected model
// (config_addr_start/_end and config_pwaddr_start/_end); they depend on the model alone.
struct OptionArea {
    int32_t start, end, copy_start, copy_end;
};
OptionArea option_area();
// Parameter page and chip page of a family.
void set_parameter_pages(Family family);
// The part of the memory map that depends on the family alone, as the pages must
// stand before the parameter file is read: parameter page and chip page; the
// special area for the F000 family and the other chips that have one
// (QX66P887); the EEPROM window for the F000 family. Every other model keeps
// the special area and EEPROM window it had.
void set_pages_of_family();
void load_FileEEPROMBuf_from_FileBuf();
void load_FileBuf_from_FileEEPROMBuf();

// ---- bit helpers
uint8_t ExtractByteBits(uint8_t ByteValue, int StartBit, int NumBits);
void SetByteBitValue(uint8_t& ConfigOption, int StartBit, int NumBits, uint8_t Value);
// Throws std::invalid_argument("Invalid bit range") for a field outside bits 0..15.
void SetBitValue(uint8_t* Data, int StartBit, int NumBits, int Value);
uint16_t CombineBytes(uint8_t highByte, uint8_t lowByte);
int ExtractBits(int value, int startBit, int bitCount);

// ---- device.name
// Reads the display names (GBK file), one per model, into the chip-name slots. On a
// missing file, or one without kModelCount distinct non-empty names, returns false and sets error
// to a message for the user; the slots are then left as they were.
bool load_device_names(const std::string& path, std::string& error);
// Checks a list of display names: exactly kModelCount, none empty, all distinct.
bool validate_device_names(const std::vector<std::string>& names, std::string& error);
