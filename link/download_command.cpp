#include "link/download_command.h"

#include "core/main_hooks.h"
#include "files/firmware_list.h"
#include "files/wrt_project.h"
#include "link/transfer.h"
#include "link/hid_link.h"
#include "link/download_notice.h"
#include "link/firmware_update.h"
#include "core/hex_text.h"
#include "core/program_reach.h"
#include "core/special_area.h"
#include "options/programming_target.h"
#include "chip/chip.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"

#include <filesystem>
#include <vector>

namespace {

// The program, EEPROM or boot-loader end that no image has set: the erased special
// area or parameter page. No open leaves it (a file that would end there is
// refused), nor does a read.
constexpr int32_t kNoImageEnd = 0xFFFF;

constexpr const char* kProgramTooLarge = "下载失败！程序地址超出配置空间，请检查文件程序地址或重新配置空间！";
constexpr const char* kNoProgramImage = "下载失败！尚未打开程序文件，请先打开程序文件或重新配置空间！";
constexpr const char* kEepromTooLarge = "下载失败！EEPROM程序地址超出配置空间，请检查文件程序地址或重新配置空间！";
constexpr const char* kNoEepromImage = "下载失败！尚未打开EEPROM文件，请先打开EEPROM文件或重新配置空间！";
constexpr const char* kBootTooLarge = "下载失败！Bootloader ROM程序地址超出配置空间，请检查文件程序地址或重新配置空间！";
constexpr const char* kNoBootImage = "下载失败！尚未打开Bootloader文件，请先打开Bootloader文件或重新配置空间！";
constexpr const char* kNoTarget = "下载失败！烧写模式未选择任何存储器，请在配置芯片中选择烧写模式！";

constexpr const char* kAnswerHeadChecksum = "程序下载完毕,请检查File Check_sum与Flash Check_sum是否相同！";
constexpr const char* kAnswerHeadCrc = "程序下载完毕,请检查File CRC Value与Flash CRC Value是否相同！";
constexpr const char* kMismatch = "校验值不匹配，请注意!!!";
constexpr int kFinishTimeoutMs = 10000;

using hextext::hex2;
using hextext::hex4;

uint8_t image_at(int32_t a) { return ws().file_buf[static_cast<size_t>(a) & 0xFFFF]; }
uint8_t page(int n) { return image_at(ws().pin_addr_start + n); }
uint8_t special(int field) { return image_at(static_cast<int32_t>(special_area::address(field))); }
// A 16-bit field of the special area, low byte first.
int32_t special_word(int field) { return special(field) + 256 * special(field + 1); }
uint8_t option(int n) { return image_at(ws().config_addr_start + n); }

void set_panel0(const std::string& text) {
    if (main_hooks().set_status) main_hooks().set_status(0, text);
}

// Ends the command on every path: progress window closed, main window and its
// button enabled, and the focus given back where the ending asks for it.
class CommandScope {
public:
    CommandScope() = default;
    ~CommandScope() {
        notice::close();
        notice::set_main_enabled(true);
        if (focus_) notice::focus_main();
    }
    void focus_main() { focus_ = true; }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    bool focus_ = false;
};

// One request and its reply; false when the HID write or read failed (the link
// has shown its message), which ends the command.
bool request(uint8_t length, int32_t address, uint8_t command) {
    send_command(length, address, command);
    if (!ws().WriteorRead_ERR_Flag) return false;
    ws().command = 0;
    receive_ack();
    return ws().WriteorRead_ERR_Flag;
}

bool safe_file_name(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

// A firmware update's progress starts at 0.00% before anything can refuse the
// update, so that no refusal stands in front of the bar of the transfer before
// (the last download's, or that of an update cut off); the update sets the bar's
// maximum once it has read its file.
void start_update_progress() { notice::set_range(0); }

// After a firmware update the notice goes back to the download's own text.
bool back_to_download() {
    notice::set_bar_visible(false);
    notice::set_text("程序正在下载中，请稍后。。。");
    delay::ms(10);
    return true;
}

// The programmer answered as its boot loader: an update was cut off after the
// switch into the boot loader (the link dropped, the cable was pulled). The
// update goes on from the erase with the model's firmware; when it cannot, the
// message names the way out.
bool resume_update(CommandScope& scope) {
    auto& s = ws();
    constexpr const char* kStuck = "烧写器停留在BootLoader中，";
    start_update_progress();
    std::string firmware, problem;
    if (!catalogue_firmware_file(firmware, problem)) {
        report_failure(std::string("下载失败！") + kStuck + problem + "\n请用Fwpatch将本芯片的固件文件写入烧写器。");
        scope.focus_main();
        return false;
    }
    const std::string path = s.file_path + "Update/" + firmware;
    // Only a missing file is named missing here; what else stands at the path is
    // refused by the firmware reader, which names its kind.
    if (firmware_file_missing(path)) {
        report_failure(std::string("下载失败！") + kStuck + "固件文件未找到：\n" + path +
                       "\n请将该固件文件放入Update文件夹后重新下载，或用Fwpatch将该固件文件写入烧写器。");
        scope.focus_main();
        return false;
    }
    s.sVersion = firmware_version_of(firmware);
    antosrec_resume(path);
    if (s.tx_flag) {
        // The update said what failed; this says how to get out of it.
        msg::error(std::string(kStuck) + "固件更新未完成！\n请重新插拔烧写器后再次下载，或用Fwpatch将固件文件写入烧写器：\n" +
                   path);
        scope.focus_main();
        return false;
    }
    return back_to_download();
}

// Asks the programmer its firmware version: one still in its boot loader resumes the cut update; one whose
// version is not that of the model's firmware file (firmware.name) is updated from data/Update first.
bool check_firmware(CommandScope& scope) {
    auto& s = ws();
    if (!request(cmd::LenBare, 0, cmd::Version)) return false;
    if (answered_by_boot_loader()) return resume_update(scope);
    std::string firmware, problem;
    if (!catalogue_firmware_file(firmware, problem)) {
        report_failure("下载失败！" + problem);
        scope.focus_main();
        return false;
    }
    if (s.command != cmd::VersionData) return true;

    std::string shown = firmware_version_text('_');
    set_panel0(shown);
    s.sVersion = firmware_version_of(firmware);
    if (shown == s.sVersion) {
        notice::set_bar_visible(false);
        return true;
    }
    start_update_progress();
    const std::string path = s.file_path + "Update/" + firmware;
    // As in resume_update: only a missing file is named missing here.
    if (firmware_file_missing(path)) {
        report_failure("下载失败！固件更新时，固件文件未找到！");
        scope.focus_main();
        return false;
    }
    antosrec_update(path);
    if (s.tx_flag) {
        scope.focus_main();
        return false;
    }
    return back_to_download();
}

// The images must fit the chip. Checked before anything is sent, so that a
// download refused for its images leaves the programmer as it was.
bool check_capacity(Model m, CommandScope& scope) {
    auto& s = ws();
    ProgramCapacity cap = program_capacity(m);
    if (!cap.checked) return true;
    const DownloadTargets& t = s.targets;
    if (!(!t.flash && has_eeprom_page(m)) && cap.end > cap.limit) {
        // The erased end: no program file opened since the image was made.
        report_failure(cap.end == kNoImageEnd ? kNoProgramImage : kProgramTooLarge);
        scope.focus_main();
        return false;
    }
    if (t.eeprom && has_eeprom_page(m)) {
        const int32_t end = special_word(special_area::kEepromEnd);
        if (end >= eeprom_limit(m)) {
            // No EEPROM image has set its end (no file opened since the image
            // was made, nor read from a chip): say that, not that a file which
            // is not there is too large.
            report_failure(end == kNoImageEnd ? kNoEepromImage : kEepromTooLarge);
            scope.focus_main();
            return false;
        }
    }
    if (t.bootloader) {
        const bool applies = (option(6) & chip(m).download.boot_check_bit) != 0;
        const int32_t end = special_word(special_area::kBootEnd);
        if (applies && end >= kBootloaderPageBytes) {
            report_failure(end == kNoImageEnd ? kNoBootImage : kBootTooLarge);
            scope.focus_main();
            return false;
        }
    }
    return true;
}

// Sends the parameter page (one block, or the F000 family's two to four) and then the chip information block.
bool send_blocks(Model m) {
    switch (family_of(m)) {
    case Family::F7D00:
        return request(cmd::LenParamPage, 0x7D00, cmd::ParamBlock) && request(cmd::LenChipBlock, 0x7DC0, cmd::ChipBlock);
    case Family::F8D00:
        return request(cmd::LenParamPage, 0x8D00, cmd::ParamBlock) && request(cmd::LenChipBlock, 0x8DC0, cmd::ChipBlock);
    case Family::FF000: {
        const int blocks = chip(m).download.f000_blocks;
        for (int i = 0; i < blocks; ++i)
            if (!request(cmd::LenParamF000, 0xF000 + cmd::data_bytes(cmd::LenParamF000) * i, cmd::ParamBlock)) return false;
        return request(cmd::LenChipBlock, 0xF800, cmd::ChipBlock);
    }
    }
    return false;
}

void show_error_reply(Model m) {
    const auto& d = ws().data_buf;
    switch (d[1]) {
    case 1:
        msg::plain("Command error!");
        break;
    case 3: {
        unsigned a = d[2] * 256u + d[3];
        if (a >= 0x7D00) msg::info("引脚错误,检查芯片是否正确!");
        else msg::info("Chip not blank!\nChip Addr:" + hex4(a) + " " + "Data:" + hex4(d[5] * 256u + d[4]));
        break;
    }
    case 5:
        if (chip(m).download.check_sum_error) msg::info("Check_sum error!");
        else msg::info("通讯错误!");
        break;
    default:
        break;
    }
}

} // namespace

bool catalogue_firmware_file(std::string& file, std::string& problem) {
    auto& s = ws();
    auto model = current_model();
    try {
        if (model) GetSrec_tmp();
    } catch (const std::exception& e) {
        problem = e.what();
        return false;
    }
    if (!model || s.str.size() < 2 || !safe_file_name(s.str[1])) {
        problem = "firmware.name 中没有本芯片的固件文件名！";
        return false;
    }
    file = s.str[1];
    return true;
}

AnswerForm answer_form(Model m) { return chip(m).download.answer; }

bool answer_masked(Model m) { return chip(m).download.answer_masked; }

ProgramCapacity program_capacity(Model m) {
    ProgramCapacity cap;
    const Chip& c = chip(m);
    if (c.memory.no_program_end) return cap;
    cap.checked = true;
    const DownloadFacts& d = c.download;
    cap.end = d.end_in_parameter_page ? page(0x80) + 256 * page(0x81) : special_word(special_area::kProgramEnd);
    cap.limit = d.short_limit ? page(6) * 256 + page(7) : page(9) * 256 + page(10);
    // The 8051-type flash counts its program in bytes, the others in words.
    if (!c.memory.flash_8051) cap.limit >>= 1;
    if (mtp_mode() && d.limit_option8_clear) cap.limit = d.limit_option8_clear;
    return cap;
}

int32_t eeprom_limit(Model m) { return chip(m).download.eeprom_limit; }

std::string program_past_rom_refusal() {
    const auto m = current_model();
    if (m && has_download_target(*m) && !ws().targets.flash) return {};
    return program_past_rom() ? kProgramTooLarge : std::string();
}

std::string answer_text(Model m, bool& match) {
    const auto& s = ws();
    const auto& d = s.data_buf;
    const unsigned d01 = d[1] * 256u + d[2];
    const unsigned d23 = d[3] * 256u + d[4];
    std::vector<std::string> lines;
    const char* head = kAnswerHeadChecksum;
    switch (answer_form(m)) {
    case AnswerForm::Option4Bytes: {
        std::string file_option, flash_option;
        for (int i = 0; i < 4; ++i) file_option += hex2(image_at(s.config_pwaddr_start + i));
        for (int i = 3; i <= 6; ++i) flash_option += hex2(d[i]);
        lines = {"File Check_sum=" + hex4(s.file_check_sum), "Flash Check_sum=" + hex4(d01),
                 "File Option=" + file_option, "Flash Option =" + flash_option};
        match = s.file_check_sum == d01 && file_option == flash_option;
        break;
    }
    case AnswerForm::OptionCrc:
        lines = {"File Check_sum=" + hex4(s.file_check_sum), "Flash Check_sum=" + hex4(d01),
                 "File Option CRC Value=" + hex4(s.crc_value_option), "Flash Option CRC Value=" + hex4(d23)};
        match = s.file_check_sum == d01 && s.crc_value_option == d23;
        break;
    case AnswerForm::OptionChecksum:
        lines = {"File Check_sum=" + hex4(s.file_check_sum), "Flash Check_sum=" + hex4(d01),
                 "File Option Check_sum=" + hex4(s.file_check_sum1), "Flash Option Check_sum=" + hex2(d[3]) + hex2(d[4])};
        match = s.file_check_sum == d01 && s.file_check_sum1 == d23;
        break;
    case AnswerForm::Crc: {
        head = kAnswerHeadCrc;
        // The masked chips keep 14-bit program words: only the low 14 bits of either
        // CRC count, and both are shown as they are compared.
        const unsigned keep = answer_masked(m) ? 0x3FFFu : 0xFFFFu;
        const unsigned file_crc = s.crc_value & keep, flash_crc = d01 & keep;
        lines = {"File CRC Value=" + hex4(file_crc), "Flash CRC Value=" + hex4(flash_crc),
                 "File Option CRC Value=" + hex4(s.crc_value_option), "Flash Option CRC Value=" + hex4(d23)};
        match = file_crc == flash_crc && s.crc_value_option == d23;
        break;
    }
    case AnswerForm::CrcOnly:
        head = kAnswerHeadCrc;
        lines = {"File CRC Value=" + hex4(s.crc_value), "Flash CRC Value=" + hex4(d01)};
        match = s.crc_value == d01;
        break;
    }
    std::string text = std::string(head) + "\n\n";
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    if (!match) text += std::string("\n\n") + kMismatch + "\n";
    return text;
}

void download_program() {
    auto& s = ws();
    DeviceCommand running;
    // The user confirms power and cable; a programmer must be attached.
    if (!msg::question("请确认电源，USB线已经连接好!")) return;
    if (!hid_link().CurrentDevice) {
        // After an update that a lost link cut off, say how it is finished.
        report_failure(no_programmer_text());
        return;
    }
    // The main window is disabled; the download notice comes with the first
    // frame, so that no refusal before it stands behind a progress window.
    notice::set_main_enabled(false);
    CommandScope scope;

    // Options that the WRT project cannot hold are refused.
    if (wrt_compat()) {
        report_failure("WRT不兼容，请重新配置OPTION！");
        scope.focus_main();
        return;
    }
    // Without the chip's whole parameter page the programmer would get a blank
    // or partial one.
    if (const std::string refusal = parameter_page_refusal("下载失败！"); !refusal.empty()) {
        report_failure(refusal);
        scope.focus_main();
        return;
    }
    const auto model = current_model();
    // A target that selects no memory would have the programmer write nothing.
    if (model && has_download_target(*model) && s.targets.none()) {
        report_failure(kNoTarget);
        scope.focus_main();
        return;
    }
    // Options that the chip's option dialog refuses as it shows them are not
    // sent: its check says why, before any device work, and before the images
    // are judged by the ROM and memories those options give (so that the
    // options that start-up leaves are named as the dialog names them, also
    // before a program is opened).
    if (!s.options_refused.empty()) {
        report_failure(s.options_refused);
        scope.focus_main();
        return;
    }
    // The images must fit the chip, before any device work (a firmware update
    // among it). A program past the ROM the options give is named as such first:
    // the capacity check of a chip whose options moved its end may see no
    // program end at all.
    if (const std::string refusal = program_past_rom_refusal(); !refusal.empty()) {
        report_failure(refusal);
        scope.focus_main();
        return;
    }
    if (model && !check_capacity(*model, scope)) return;
    notice::show();
    // The programmer's firmware must fit the chip (or is updated).
    if (!check_firmware(scope)) return;
    // Link check.
    delay::process_events();
    if (!request(cmd::LenBare, 0, cmd::Link)) return;
    if (s.command != cmd::LinkAck) {
        report_failure(kCommError2);
        return;
    }
    // Version query; version data goes to status panel 0.
    if (!request(cmd::LenBare, 0, cmd::Version)) return;
    if (s.command == cmd::VersionData) set_panel0(firmware_version_text(' '));
    if (!model) return;
    // Parameter and chip blocks, then the start of the download.
    if (!send_blocks(*model)) return;
    if (!request(cmd::LenBare, 0, cmd::StartDownload)) return;
    // The program image, then the EEPROM and boot-loader images when chosen.
    if (!down_load()) return;
    if (has_eeprom_page(*model) && s.targets.eeprom && !eeprom_down_load()) return;
    if (has_bootloader_page(*model) && s.targets.bootloader && !bootloader_down_load()) return;
    // Link check, then the finish with its longer wait for the answer.
    if (!request(cmd::LenBare, 0, cmd::Link)) return;
    {
        ScopedReceiveTimeout longer(kFinishTimeoutMs);
        if (!request(cmd::LenBare, 0, cmd::Finish)) return;
    }
    // The answer: an error reply, or the check values compared with the image.
    notice::close();
    if (s.command == cmd::Error) {
        show_error_reply(*model);
    } else if (s.command == cmd::FinishValues) {
        bool match = false;
        std::string text = answer_text(*model, match);
        if (match) msg::info(text);
        else msg::error(text);
    }
}
