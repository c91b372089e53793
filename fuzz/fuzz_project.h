#pragma once
// Shared set-up of the fuzz targets of the project readers, the INI layer and
// the firmware catalogue.
#include "core/working_state.h"
#include "fuzz/fuzz_common.h"
#include "tests/support/memory_map.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace fuzzing {

// A state as after start-up: the model names in the slots, the program folder with
// the chip parameter files (info/), the given model selected with package 20 and
// its memory map, a blank image.
inline void prepare_project(Model model) {
    name_models_once();
    auto& s = ws();
    s.file_path = QUILLON_FUZZ_DATA_DIR;
    s.chip_message = s.chip_names[static_cast<size_t>(model)];
    s.pin_message = "20";
    s.haveErrorCode7011 = false;
    s.str.clear();
    testing_support::lay_out_memory_map();
    s.file_buf.fill(0xFF);
}

// Every field of the working state, for comparing two of them.
inline auto fields(const WorkingState& s) {
    return std::tie(s.file_buf, s.file_eeprom_buf, s.file_bootloadrom_buf, s.config_option, s.rom_addr_start,
                    s.rom_addr_end, s.config_addr_start, s.config_addr_end, s.config_pwaddr_start, s.config_pwaddr_end,
                    s.pin_addr_start, s.pin_addr_end, s.chip_addr_start, s.chip_addr_end, s.spec_cfg_start,
                    s.spec_cfg_end, s.eeprom_addr_start, s.eeprom_addr_end, s.mtprom_addr_start, s.mtprom_addr_end,
                    s.chip_message, s.pin_message, s.chip_names, s.file_path, s.ProgFileName, s.ProEEOROM_FileName,
                    s.BootLoader_FileName, s.sVersion, s.com_opened, s.tx_flag, s.WriteorRead_ERR_Flag,
                    s.frmDevsel_flag, s.frmEncry_flag, s.targets.flash, s.targets.eeprom, s.targets.bootloader,
                    s.flag_1T, s.checksum_show, s.haveErrorCode7011, s.xt_message, s.wdt_message, s.lvr_message, s.sec_message,
                    s.pw_message, s.p12f_message, s.RC_message, s.cw_message, s.pl_message, s.Fsys_message,
                    s.Fs_message, s.LCD_message, s.osc_message, s.lvrs_message, s.freq_message, s.ofreq_message,
                    s.tadj_message, s.lvd_message, s.smtsel_message, s.rotp_message, s.odsel_message,
                    s.divsel_message, s.vdsel_message, s.rcsmt_message, s.lock_message, s.page_message,
                    s.info_message, s.temp_message, s.mode_flag, s.mode_sx, s.mode_yl, s.mode_fl, s.com_message,
                    s.Language_message, s.crc_value, s.crc_value_option, s.crc_value_eeprom,
                    s.crc_value_bootloader, s.file_check_sum, s.file_check_sum1, s.file_check_sum2,
                    s.read_option_sum2, s.read_eeprom_sum2, s.read_crc_value_bootloader, s.header, s.data_lth,
                    s.command, s.check_s, s.data_eof, s.data_buf, s.rbuf, s.rbuf_length, s.id_len, s.id_addr_start,
                    s.id_start, s.id_current, s.id_len_text, s.id_addr_start_text, s.id_start_text, s.idStep,
                    s.dynamic_id_buf, s.str, s.CodArr, s.OptArr);
}
inline bool same_state(const WorkingState& a, const WorkingState& b) { return fields(a) == fields(b); }

// A folder of this run's own for the files a target writes: in memory (/dev/shm)
// where there is one, so that the flushes of the saves cost nothing; removed at exit.
inline const std::string& scratch_dir() {
    // Never destroyed, so that the removal at exit still has the name.
    static const std::string* const dir = [] {
        std::string pattern;
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
            pattern = "/dev/shm/quillon-fuzz-XXXXXX";
        else
            pattern = (std::filesystem::temp_directory_path() / "quillon-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        auto* made = new std::string(pattern + "/");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratch_dir(), ignored);
        });
        return made;
    }();
    return *dir;
}

inline void put_file(const std::string& path, std::string_view data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

inline std::string get_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in a folder.
inline std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace fuzzing

namespace fuzzing {

// Models whose projects take different roads through the WRT and .ENWRT readers:
// the three families, byte and word models, the MTP window, the special
// configuration area, the EEPROM window, the zero blank and the masked words.
inline const std::vector<Model>& project_models() {
    static const std::vector<Model> models = one_of_each([](const Chip& c) {
        return std::tuple(c.memory.family, c.files.word_records, c.files.reserved_words, c.memory.has_mtp_area(),
                          c.files.zero_blank, c.memory.eeprom_page, c.memory.eeprom_in_image, c.memory.masked_words,
                          c.files.enwrt_program_end);
    });
    return models;
}

} // namespace fuzzing
