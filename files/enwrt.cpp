#include "files/enwrt.h"

#include "chip/chip.h"
#include "core/working_state.h"
#include "core/program_reach.h"
#include "core/settings.h"
#include "core/special_area.h"
#include "files/program_end.h"
#include "files/des.h"
#include "files/image_files.h"
#include "options/programming_target.h"
#include "files/wrt_project.h"
#include "core/check_values.h"
#include "options/option_dispatch.h"
#include "platform/ini/savefile.h"
#include "platform/msg/msg.h"

#include <algorithm>
#include <memory>
#include <optional>

const char* const kEnwrtDefaultKey = "40596273";
const char* const kEnwrtKeySection = "ENWRT";
const char* const kEnwrtKeyName = "DES_KEY";

namespace {

// Far above any project: the hexadecimal text of a 64 KiB image's project is
// some 300 KiB.
constexpr size_t kMaxEnwrtSize = 16u << 20;

// The key, or nothing after a message when the settings file cannot be read.
std::optional<std::string> key_or_message() {
    try {
        return enwrt_key();
    } catch (const ini::ReadError& e) {
        msg::error(e.what());
        return std::nullopt;
    }
}

} // namespace

std::string enwrt_key() {
    const ini::IniFile settings(settings_path());
    const auto key = settings.Find(kEnwrtKeySection, kEnwrtKeyName);
    return key && !key->empty() ? *key : std::string(kEnwrtDefaultKey);
}

std::string enwrt_encode(std::string_view wrt_text, std::string_view key) {
    return StandardDES::EncryStrHex(wrt_text, key);
}

std::string enwrt_decode(std::string_view enwrt_text, std::string_view key) {
    return StandardDES::DecryStrHex(enwrt_text, key);
}

bool save_enwrt(const std::string& chosen_name) {
    const auto& s = ws();
    const auto key = key_or_message();
    if (!key) return false;
    const std::string hex = enwrt_encode(wrt_text(s.rom_addr_start, s.config_pwaddr_end), *key);
    std::string error;
    if (!imagefile::save_file(chosen_name + ".ENWRT", hex, error)) {
        msg::error(error);
        return false;
    }
    return true;
}

bool open_enwrt(const std::string& file_name) {
    savefile::ReadResult r = savefile::read(file_name, kMaxEnwrtSize);
    if (r.status == savefile::ReadStatus::TooLarge) {
        msg::error("打开失败！文件过大，不是.ENWRT文件：" + file_name);
        return false;
    }
    if (!r) {
        msg::error("无法读取文件 " + file_name);
        return false;
    }
    return open_enwrt_text(r.data, file_name);
}

bool open_enwrt_text(std::string_view content, const std::string& file_name) {
    const auto key = key_or_message();
    if (!key) return false;
    const std::string wrt = enwrt_decode(content, *key);
    // Text deciphered with another key (or from a file that is no .ENWRT file)
    // almost never begins as a project does.
    if (!wrt_text_begins_as_project(wrt)) {
        msg::error("打开失败！无法解密文件 " + file_name + "：密钥不对，或者不是.ENWRT文件！");
        return false;
    }
    // A project refused at any step below leaves the state as it was.
    auto saved = std::make_unique<WorkingState>(ws());
    auto refuse = [&saved](const std::string& message) {
        restore_working_state(*saved);
        if (!message.empty()) msg::error(message);
        return false;
    };
    S1Spans records;  // the project's records, for its program end
    try {
        // The first read selects the project's chip and its memory map; the second
        // places the records in the image blanked for that chip.
        if (!read_wrt_bytes(wrt, file_name)) return refuse({});
        // The chip's program blank, and its blank byte over the pages above the
        // option area (0x00 on the zero-blank chips), which a project saved from
        // such an image leaves out.
        blank_program_space(ws().file_buf);
        blank_past_program_space(ws().file_buf, static_cast<int64_t>(kImageSize) - 1, imagefile::program_blank_byte());
        // A project without a record of its special area saved it blank: no
        // program end either, also where the image blanks to 0x00.
        if (const auto m = current_model(); m && wrt_carries_special_area(*m))
            programend::store_end(programend::kNoEnd);
        if (!read_wrt_bytes(wrt, file_name, &records)) return refuse({});
    } catch (const WrtError& e) {
        return refuse(e.what());
    }
    anal_cfg();
    list_target_of_project_byte();
    const auto model = current_model();
    if (model && chip(*model).files.enwrt_program_end) {
        // The end as a WRT project opens with it: the one its special area carries,
        // else its last program record's; with no program record, the end there was
        // (unset, or the parameter file's), so that the download refuses the
        // project, or not, as it did before the save.
        const uint16_t before = programend::stored_end();
        const bool found = calc_s19_addr(records, EndSource::Wrt);
        if ((wrt_carries_special_area(*model) && before != programend::kNoEnd) || !found) programend::store_end(before);
    }
    auto& st = ws();
    if (model && chip(*model).memory.masked_words) {
        const int32_t end = std::min<int32_t>(st.pin_addr_start, static_cast<int32_t>(kImageSize));
        for (int32_t a = std::max<int32_t>(st.rom_addr_start, 0); a < end; ++a)
            if (a % 2 == 1) st.file_buf[a] &= 0x3F;
    }
    // The project may bring another model: the EEPROM and boot-loader views show
    // what the images hold for it, nothing hidden past them.
    blank_past_side_views();
    show_side_images();
    acount_checksum();
    show_config();
    return true;
}

void blank_after_enwrt() {
    auto& s = ws();
    // The chip's own blank, as its fresh image holds it (0x00 on the zero-blank
    // chips, the word 0x3FFF on the 14-bit ones): a project saved next leaves the
    // program out and opens, and downloads, as one saved from the fresh image.
    blank_program_space(s.file_buf);
    note_program_reach(-1);
    // An image without a program has the program end that start-up leaves: the
    // download answers as it does after chip selection (erased where the chip
    // keeps the end in its special area, the parameter file's in its page).
    programend::reset_end();
}
