#include "link/download_command.h"

#include "core/main_hooks.h"
#include "files/firmware_list.h"
#include "files/wrt_project.h"
#include "link/transfer.h"
#include "link/hid_link.h"
#include "link/download_notice.h"
#include "link/firmware_update.h"
#include "core/hex_text.h"
#include "platform/msg/msg.h"
#include "platform/pause/pause.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <initializer_list>

namespace {

using M = Model;

// ---- tables ---------------------------------------------------------------------

constexpr std::array<Model, 41> kNoCapacityCheck = {
    M::QX35P33,  M::QX35P39B,  M::QX35P53B,  M::QX35P59,   M::QX35P64,   M::QX35P69,  M::QX35P74,  M::QX35T58,
    M::QX63E33,  M::QX63P0278, M::QX63P0285, M::QX63P0383, M::QX63P0533, M::QX63P0636, M::QX63P0638, M::QX63P2683,
    M::QX63P38,  M::QX63P438,  M::QX63P738,  M::QX63P79,   M::QX63T4863, M::QX65P548, M::QX65P58,  M::QX66P04,
    M::QX66P087, M::QX66P09,   M::QX66P19,   M::QX68P88,   M::QX69P58,   M::QX85P04,  M::QX85P58,  M::QX85P587,
    M::QX85P88,  M::QXA305,    M::VK62P83,   M::VZ33P53,   M::VZ33P54,   M::VZ33P79,  M::VZ33P89,  M::VZ62P53,
    M::VZ62P53R};

constexpr std::array<Model, 18> kParameterPageEnd = {
    M::QX1152,    M::QX1153,    M::QX3033,    M::QX3088,    M::QX4538,    M::QX4589,    M::QX62P0598, M::QX62P7538,
    M::QX63P0268, M::QX63P0288, M::QX63P0568, M::QX63P0688, M::QX63P2363, M::QX63P2383, M::QX65P7505, M::QX65P7515,
    M::QX65P7545, M::QX65P7575};

constexpr std::array<Model, 15> k8051Type = {M::QN28FXKW,  M::QN4597,     M::QR28F4356, M::QX28F0519, M::QX28F0542,
                                             M::QX28F0549, M::QX28F0559,  M::QX28F0939, M::QX28F0939B, M::QX28F4829,
                                             M::QX28F4839, M::QX28F4869,  M::QX28F4889, M::QX28F4899, M::QX9559};

struct EepromLimit {
    int32_t limit;
    std::initializer_list<Model> models;
};

const std::array<EepromLimit, 6>& eeprom_limits() {
    static const std::array<EepromLimit, 6> table = {{
        {64, {M::QX63F0508, M::QX1151, M::QX1185, M::QX1489, M::QX63F0693, M::QX63F0696, M::QX63F0698, M::QX63F0833,
              M::QX65F7135, M::QX65F7185, M::W553}},
        {128, {M::QX28F0939, M::QX28F0939B, M::QN28FXKW, M::QN4597}},
        {256, {M::QX63F0573, M::QX1141, M::QX63F0678, M::QX63F0678B, M::QX63F7138, M::QX63F0503, M::QX63F0863,
               M::QX1176, M::QX63F0673, M::QX63F0673B, M::QX63F4823, M::QX28F0549, M::QX1121, M::QX63F0543,
               M::QX9553, M::QX63F0513, M::QX9559, M::QX63F0573B, M::QX1121B, M::QX28F4829, M::QX63F4828, M::QX1171,
               M::QX63F0578B}},
        {512, {M::QX28F4889, M::QX1102, M::QX63F0506, M::QX63F0336, M::QX63F0356, M::QN1118, M::RHL54, M::RHL57,
               M::J655, M::QX4526, M::QX1159B, M::QX63F0526}},
        {1024, {M::QX28F0519, M::QX28F4869, M::QX28F4839, M::QR28F4356, M::QX28F0559, M::QX28F4899}},
        {2048, {M::QX28F0542}},
    }};
    return table;
}

constexpr int32_t kBootloaderLimit = 2048;
constexpr std::array<Model, 4> kBootCheckBit6 = {M::QX28F0939, M::QX28F0939B, M::QN28FXKW, M::QN4597};
constexpr std::array<Model, 3> kBootCheckBit3 = {M::QX28F0549, M::QX9559, M::QX28F4829};

constexpr std::array<Model, 11> kThreeBlocks = {M::QN28FXKW,  M::QN4597,    M::QR28F4356, M::QX28F0519,
                                                M::QX28F0542, M::QX28F0559, M::QX28F0939, M::QX28F0939B,
                                                M::QX28F4839, M::QX28F4869, M::QX28F4899};
constexpr std::array<Model, 3> kFourBlocks = {M::QX28F0549, M::QX28F4829, M::QX9559};

constexpr std::array<Model, 7> kOptionChecksumForm = {M::QX1151,    M::QX1185,    M::QX63F0508, M::QX63F0693,
                                                      M::QX63F0696, M::QX63F0698, M::QX63F0833};
constexpr std::array<Model, 20> kMaskedCrcForm = {
    M::QX1122B,   M::QX1163,    M::QX1489,    M::QX65F7135,  M::QX65F7185, M::QX65P2865,  M::QX65P4875,
    M::QX65P7305, M::QX65P7315, M::QX65P7325, M::QX65P7325B, M::QX65P7345, M::QX65P7345B, M::QX65P7358,
    M::QX65P7365, M::QX65P7375, M::QX65P7395, M::QX65P7685,  M::W550,      M::W553};

// F000 models whose error code 5 reads "Check_sum error!" like the older families.
constexpr std::array<Model, 19> kChecksumErrorF000 = {
    M::QX1120,    M::QX1124,    M::QX1127,    M::QX1130,     M::QX1133,    M::QX1137,    M::QX1180,
    M::QX1184,    M::QX1193,    M::QX4536,    M::QX62P0525,  M::QX62P0595, M::QX63E0298, M::QX63P0228,
    M::QX63P0298, M::QX63P0628, M::QX63P0628C, M::QX63P0668, M::QX63P4898};

constexpr const char* kAnswerHeadChecksum = "程序下载完毕,请检查File Check_sum与Flash Check_sum是否相同！";
constexpr const char* kAnswerHeadCrc = "程序下载完毕,请检查File CRC Value与Flash CRC Value是否相同！";
constexpr const char* kMismatch = "校验值不匹配，请注意!!!";
constexpr int kFinishTimeoutMs = 10000;

using hextext::hex2;
using hextext::hex4;

uint8_t image_at(int32_t a) { return ws().file_buf[static_cast<size_t>(a) & 0xFFFF]; }
uint8_t page(int n) { return image_at(ws().pin_addr_start + n); }
uint8_t special(int n) { return image_at(ws().spec_cfg_start + n); }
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
    std::string firmware, problem;
    if (!catalogue_firmware_file(firmware, problem)) {
        report_failure(std::string("下载失败！") + kStuck + problem + "\n请用Fwpatch将本芯片的固件文件写入烧写器。");
        scope.focus_main();
        return false;
    }
    const std::string path = s.file_path + "Update/" + firmware;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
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

// Step 5: the firmware of the programmer must be the one of the chip model.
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
    const std::string path = s.file_path + "Update/" + firmware;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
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

// Step 8: the images must fit the chip.
bool check_capacity(Model m, CommandScope& scope) {
    auto& s = ws();
    ProgramCapacity cap = program_capacity(m);
    if (!cap.checked) return true;
    if (!(!s.flash_flag && has_eeprom_page(m)) && cap.end > cap.limit) {
        report_failure("下载失败！程序地址超出配置空间，请检查文件程序地址或重新配置空间！");
        scope.focus_main();
        return false;
    }
    if (s.eeprom_flag && has_eeprom_page(m)) {
        int32_t end = special(8) + 256 * special(9);
        if (end >= eeprom_limit(m)) {
            report_failure("下载失败！EEPROM程序地址超出配置空间，请检查文件程序地址或重新配置空间！");
            scope.focus_main();
            return false;
        }
    }
    if (s.bootloader_flag) {
        bool applies = (model_in(kBootCheckBit6, m) && (option(6) & 0x40)) || (model_in(kBootCheckBit3, m) && (option(6) & 0x08));
        if (applies && special(14) + 256 * special(15) >= kBootloaderLimit) {
            report_failure("下载失败！Bootloader ROM程序地址超出配置空间，请检查文件程序地址或重新配置空间！");
            scope.focus_main();
            return false;
        }
    }
    return true;
}

// Step 9: parameter blocks and the chip information block.
bool send_blocks(Model m) {
    switch (family_of(m)) {
    case Family::F7D00:
        return request(cmd::LenParamPage, 0x7D00, cmd::ParamBlock) && request(cmd::LenChipBlock, 0x7DC0, cmd::ChipBlock);
    case Family::F8D00:
        return request(cmd::LenParamPage, 0x8D00, cmd::ParamBlock) && request(cmd::LenChipBlock, 0x8DC0, cmd::ChipBlock);
    case Family::FF000: {
        int blocks = model_in(kFourBlocks, m) ? 4 : model_in(kThreeBlocks, m) ? 3 : 2;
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
        if (family_of(m) != Family::FF000 || model_in(kChecksumErrorF000, m)) msg::info("Check_sum error!");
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

AnswerForm answer_form(Model m) {
    if (m == M::QX66P887) return AnswerForm::OptionCrc;
    if (m == M::QXA305) return AnswerForm::Option4Bytes;
    if (family_of(m) == Family::F7D00) return m == M::QX63P2363 ? AnswerForm::Crc : AnswerForm::Option4Bytes;
    if (model_in(kOptionChecksumForm, m)) return AnswerForm::OptionChecksum;
    if (m == M::QX28F4899) return AnswerForm::CrcOnly;
    return AnswerForm::Crc;
}

bool answer_masked(Model m) { return model_in(kMaskedCrcForm, m); }

ProgramCapacity program_capacity(Model m) {
    ProgramCapacity cap;
    if (model_in(kNoCapacityCheck, m)) return cap;
    cap.checked = true;
    const int32_t short_limit = page(6) * 256 + page(7);
    const int32_t long_limit = page(9) * 256 + page(10);
    const int32_t special_end = special(0) + 256 * special(1);
    if (model_in(kParameterPageEnd, m)) {
        cap.end = page(0x80) + 256 * page(0x81);
        cap.limit = short_limit >> 1;
    } else if (m == M::QX66P887) {
        cap.end = special_end;
        cap.limit = short_limit >> 1;
    } else if (model_in(k8051Type, m)) {
        cap.end = special_end;
        cap.limit = long_limit;
    } else {
        cap.end = special_end;
        cap.limit = long_limit >> 1;
    }
    if ((option(8) & 0x01) == 0) {
        if (m == M::QX63P2383) cap.limit = 0x43FF;
        if (m == M::QX63P2363) cap.limit = 0x40FF;
    }
    return cap;
}

int32_t eeprom_limit(Model m) {
    for (const auto& row : eeprom_limits())
        if (std::find(row.models.begin(), row.models.end(), m) != row.models.end()) return row.limit;
    return 0;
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
    // 1-2.
    if (!msg::question("请确认电源，USB线已经连接好!")) return;
    if (!hid_link().CurrentDevice) {
        report_failure(kCommError2);
        return;
    }
    // 3.
    notice::set_main_enabled(false);
    notice::show();
    CommandScope scope;

    // 4.
    if (wrt_compat()) {
        report_failure("WRT不兼容，请重新配置OPTION！");
        scope.focus_main();
        return;
    }
    // 5.
    if (!check_firmware(scope)) return;
    // 6.
    delay::process_events();
    if (!request(cmd::LenBare, 0, cmd::Link)) return;
    if (s.command != cmd::LinkAck) {
        report_failure(kCommError2);
        return;
    }
    // 7-8.
    if (!request(cmd::LenBare, 0, cmd::Version)) return;
    auto model = current_model();
    if (!model) return;
    if (s.command == cmd::VersionData) {
        set_panel0(firmware_version_text(' '));
        if (!check_capacity(*model, scope)) return;
    }
    // 9-10.
    if (!send_blocks(*model)) return;
    if (!request(cmd::LenBare, 0, cmd::StartDownload)) return;
    // 11-13.
    if (!down_load()) return;
    if (has_eeprom_page(*model) && s.eeprom_flag && !eeprom_down_load()) return;
    if (has_bootloader_page(*model) && s.bootloader_flag && !bootloader_down_load()) return;
    // 14-15.
    if (!request(cmd::LenBare, 0, cmd::Link)) return;
    {
        ScopedReceiveTimeout longer(kFinishTimeoutMs);
        if (!request(cmd::LenBare, 0, cmd::Finish)) return;
    }
    // 16.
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
