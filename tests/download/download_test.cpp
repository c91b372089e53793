#include "core/check_values.h"
#include "options/programming_target.h"
#include "link/download_command.h"
#include "options/option_dispatch.h"
#include "tests/download/download_fixture.h"

#include <QCoreApplication>
#include <fstream>

using namespace testing_support;

namespace {

constexpr const char* kConfirm = "请确认电源，USB线已经连接好!";

class Download : public DeviceTest {
protected:
    // Addresses of the frames of one command.
    std::vector<int> addresses(uint8_t command) const {
        std::vector<int> out;
        for (const auto& f : programmer->frames_with(command)) out.push_back(f.address);
        return out;
    }

    // Last box shown; when none was, a failure and an empty box.
    const msg::ScriptedMsg::Shown& last_box() const {
        static const msg::ScriptedMsg::Shown none{};
        if (boxes.shown.empty()) ADD_FAILURE() << "no box was shown";
        return boxes.shown.empty() ? none : boxes.shown.back();
    }

    void expect_ended() const {
        EXPECT_FALSE(download_notice().shown);
        EXPECT_TRUE(download_notice().main_enabled);
    }
};

TEST_F(Download, AnsweringNoSendsNothing) {
    prepare(Model::QX63P0688);
    boxes.answer_next(msg::Answer::No);
    download_program();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kConfirm});
    EXPECT_TRUE(programmer->frames.empty());
    expect_ended();
}

TEST_F(Download, NoProgrammer) {
    prepare(Model::QX63P0688);
    bus.unplug(programmer);
    download_program();
    EXPECT_EQ(last_box().text, "通信错误2请检查烧写器是否连接正确！");
    EXPECT_EQ(last_box().kind, msg::Kind::Error);
    expect_ended();
}

TEST_F(Download, SevenDHundredModelEndToEnd) {
    prepare(Model::QX63P0688);
    for (int a = 0; a < 0x100; ++a) ws().file_buf[a] = static_cast<uint8_t>(a);
    for (int i = 0; i < 4; ++i) ws().file_buf[0x2120 + i] = static_cast<uint8_t>(0xC0 + i);
    // The file's values as the program keeps them.
    acount_checksum();
    const uint16_t sum = ws().file_check_sum;
    download_program();

    auto cmds = commands();
    ASSERT_GE(cmds.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(cmds.begin(), cmds.begin() + 7),
              (std::vector<uint8_t>{0x45, 0xE1, 0x45, 0x21, 0x04, 0x07, 0xE1}));
    EXPECT_EQ(std::vector<uint8_t>(cmds.end() - 2, cmds.end()), (std::vector<uint8_t>{0xE1, 0x05}));
    EXPECT_EQ(addresses(0x21), std::vector<int>{0x7D00});
    EXPECT_EQ(programmer->frames_with(0x21)[0].data.size(), 52u);
    EXPECT_EQ(addresses(0x04), std::vector<int>{0x7DC0});
    EXPECT_EQ(programmer->frames_with(0x04)[0].data.size(), 42u);
    EXPECT_TRUE(programmer->frames_with(0x13).empty());
    EXPECT_EQ(firmware->boot_entries, 0);  // already on the right firmware

    char expected_sum[5];
    std::snprintf(expected_sum, sizeof expected_sum, "%04X", sum);
    EXPECT_EQ(last_box().kind, msg::Kind::Info);
    EXPECT_EQ(last_box().text, std::string("程序下载完毕,请检查File Check_sum与Flash Check_sum是否相同！\n\n") +
                                   "File Check_sum=" + expected_sum + "\nFlash Check_sum=" + expected_sum +
                                   "\nFile Option=C0C1C2C3\nFlash Option =C0C1C2C3");
    EXPECT_EQ(panels[0], "v3.2 2026.5.18");
    EXPECT_EQ(ws().sVersion, "v3.2_2026.5.18");
    expect_ended();
}

TEST_F(Download, EightDHundredModelAnswersWithTheOptionCrc) {
    prepare(Model::QX66P887);
    firmware->finish_values = std::array<uint8_t, 6>{0x12, 0x34, 0x56, 0x78, 0, 0};
    ws().file_check_sum = 0x1234;
    ws().crc_value_option = 0x5678;
    download_program();
    EXPECT_EQ(addresses(0x21), std::vector<int>{0x8D00});
    EXPECT_EQ(addresses(0x04), std::vector<int>{0x8DC0});
    EXPECT_EQ(last_box().kind, msg::Kind::Info);
    EXPECT_EQ(last_box().text, "程序下载完毕,请检查File Check_sum与Flash Check_sum是否相同！\n\nFile Check_sum=1234\n"
                               "Flash Check_sum=1234\nFile Option CRC Value=5678\nFlash Option CRC Value=5678");
    expect_ended();
}

TEST_F(Download, FlashModelWithEepromAndBootLoader) {
    prepare(Model::QX28F0549);
    auto& s = ws();
    set_download_targets({true, true, true});
    s.file_buf[s.spec_cfg_start + 8] = 0xFF;  // EEPROM end 0x00FF: below 256
    s.file_buf[s.spec_cfg_start + 9] = 0x00;
    s.file_buf[s.spec_cfg_start + 14] = 0xFF;  // boot-loader end 0x07FF: below 2048
    s.file_buf[s.spec_cfg_start + 15] = 0x07;
    s.file_buf[s.spec_cfg_start + 0] = 0x00;  // program end 0x0100
    s.file_buf[s.spec_cfg_start + 1] = 0x01;
    s.file_eeprom_buf[0] = 0x42;
    s.file_bootloadrom_buf[0x7F0] = 0x24;
    download_program();
    EXPECT_EQ(addresses(0x21), (std::vector<int>{0xF000, 0xF039, 0xF072, 0xF0AB}));
    for (const auto& f : programmer->frames_with(0x21)) EXPECT_EQ(f.data.size(), 57u);
    EXPECT_EQ(addresses(0x04), std::vector<int>{0xF800});
    EXPECT_FALSE(programmer->frames_with(0x13).empty());
    EXPECT_EQ(programmer->frames_with(0x15).size(), 128u);
    EXPECT_EQ(programmer->eeprom[0], 0x42);
    EXPECT_EQ(programmer->boot[0x7F0], 0x24);
    // the programmer's CRC is compared with the file's: placeholder values differ here
    EXPECT_NE(last_box().text.find("程序下载完毕,请检查File CRC Value与Flash CRC Value是否相同！"), std::string::npos);
    expect_ended();
}

// The whole command in order: version, link, version, the four parameter
// blocks, chip block, start, link, the program rows, the EEPROM rows (256 bytes)
// and the boot-loader rows (2048 bytes) each from offset 0, link, finish.
TEST_F(Download, FlashModelSendsItsAreasInOrder) {
    prepare(Model::QX28F0549);
    auto& s = ws();
    set_download_targets({true, true, true});
    s.file_buf[s.spec_cfg_start + 8] = 0xFF;   // EEPROM end 0x00FF
    s.file_buf[s.spec_cfg_start + 9] = 0x00;
    s.file_buf[s.spec_cfg_start + 14] = 0xFF;  // boot-loader end 0x07FF
    s.file_buf[s.spec_cfg_start + 15] = 0x07;
    download_program();
    using Runs = std::vector<std::pair<uint8_t, int>>;
    Runs runs;
    for (uint8_t c : commands()) {
        if (runs.empty() || runs.back().first != c) runs.push_back({c, 0});
        ++runs.back().second;
    }
    ASSERT_EQ(runs.size(), 12u) << ::testing::PrintToString(runs);
    const Runs head = {{0x45, 1}, {0xE1, 1}, {0x45, 1}, {0x21, 4}, {0x04, 1}, {0x07, 1}, {0xE1, 1}};
    EXPECT_EQ(Runs(runs.begin(), runs.begin() + 7), head);
    EXPECT_EQ(runs[7].first, 0x11);
    const Runs tail = {{0x13, 16}, {0x15, 128}, {0xE1, 1}, {0x05, 1}};
    EXPECT_EQ(Runs(runs.begin() + 8, runs.end()), tail);
    std::vector<int> eeprom_rows, boot_rows;
    for (int k = 0; k < 16; ++k) eeprom_rows.push_back(16 * k);
    for (int k = 0; k < 128; ++k) boot_rows.push_back(16 * k);
    EXPECT_EQ(addresses(0x13), eeprom_rows);
    EXPECT_EQ(addresses(0x15), boot_rows);
}

TEST_F(Download, OtherFlashModelMatchesTheProgrammersCrc) {
    prepare(Model::QX63F0573);
    auto& s = ws();
    for (int a = 0; a < 0x40; ++a) s.file_buf[a] = static_cast<uint8_t>(a * 7);
    for (int i = 0; i < 20; ++i) s.file_buf[size_t(s.config_addr_start + i)] = static_cast<uint8_t>(0x30 + i);
    acount_checksum();  // the ROM CRC, stored in the special area as the programmer expects
    show_config();      // the option CRC over the chip's ten option words
    char option_crc[5];
    std::snprintf(option_crc, sizeof option_crc, "%04X", s.crc_value_option);
    download_program();
    EXPECT_EQ(addresses(0x21), (std::vector<int>{0xF000, 0xF039}));
    EXPECT_EQ(last_box().kind, msg::Kind::Info) << last_box().text;
    char crc[5];
    std::snprintf(crc, sizeof crc, "%04X", s.crc_value);
    EXPECT_EQ(last_box().text, std::string("程序下载完毕,请检查File CRC Value与Flash CRC Value是否相同！\n\n") +
                                   "File CRC Value=" + crc + "\nFlash CRC Value=" + crc +
                                   "\nFile Option CRC Value=" + option_crc + "\nFlash Option CRC Value=" + option_crc);
    expect_ended();
}

TEST_F(Download, ProgrammerOnAnotherFirmwareIsUpdatedOnce) {
    prepare(Model::QX63F0573);
    programmer->version = {1, 0, 20, 1, 1};
    download_program();
    EXPECT_EQ(firmware->boot_entries, 1);
    EXPECT_EQ(programmer->version, expected_version());
    EXPECT_EQ(panels[0], "v4.1 2026.6.30");
    EXPECT_EQ(programmer->frames_with(0x05).size(), 1u);  // the download went on after the update
    // A second download finds the right firmware and does not update again.
    download_program();
    EXPECT_EQ(firmware->boot_entries, 1);
    EXPECT_EQ(programmer->frames_with(0x05).size(), 2u);
    expect_ended();
}

// A program folder whose firmware.name names a file its Update folder lacks.
std::string folder_without_firmware_file() {
    std::string dir = temp_dir();
    std::ofstream(dir + "firmware.name", std::ios::binary) << [] {
        std::string t;
        for (int i = 0; i < kFirmwareLines; ++i) t += "chip\tHaldenFW_OTP_v3.3_2026.9.1.srec\r\n";
        return t;
    }();
    return dir;
}

TEST_F(Download, MissingFirmwareFile) {
    prepare(Model::QX63P0688);
    programmer->version = {9, 9, 26, 1, 1};
    ws().file_path = folder_without_firmware_file();
    download_program();
    EXPECT_EQ(last_box().text, "下载失败！固件更新时，固件文件未找到！");
    EXPECT_EQ(last_box().kind, msg::Kind::Error);
    EXPECT_EQ(commands(), std::vector<uint8_t>{0x45});
    EXPECT_EQ(panels[0], "v9.9_2026.1.1");
    expect_ended();
}

TEST_F(Download, UpdateRefusedMidWayEndsTheCommand) {
    prepare(Model::QX63P0688);
    programmer->version = {1, 0, 20, 1, 1};
    firmware->boot_loader->write_fault = sim::Fault::Refuse;
    firmware->boot_loader->write_fault_at = 4;
    download_program();
    EXPECT_EQ(last_box().text, "Srec Update Error!");
    EXPECT_EQ(firmware->restarts, 0);
    EXPECT_EQ(commands(), (std::vector<uint8_t>{0x45, 0x08}));
    expect_ended();
}

TEST_F(Download, ImageTooLargeForTheChip) {
    prepare(Model::QX63P0688);
    auto& b = ws().file_buf;
    const int rom_end = b[0x7D06] << 8 | b[0x7D07];
    const int end = (rom_end >> 1) + 1;  // one word past the limit
    b[0x7D80] = static_cast<uint8_t>(end);
    b[0x7D81] = static_cast<uint8_t>(end >> 8);
    download_program();
    EXPECT_EQ(last_box().text, "下载失败！程序地址超出配置空间，请检查文件程序地址或重新配置空间！");
    EXPECT_TRUE(programmer->frames_with(0x21).empty());
    expect_ended();
}

// The program and EEPROM capacity checks on both sides of their limits.
struct CapacityCase {
    const char* what;
    Model model;
    uint8_t option8;  // option byte 8 (bit 0 picks QX63P2383's limit)
    int program_end;  // parameter-page form; -1: EEPROM case
    int eeprom_end;   // special-area form, with the program check off; -1: none
    bool passes;
};

class DownloadCapacity : public Download, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(DownloadCapacity, LimitDecidesWhetherTheBlocksGoOut) {
    const CapacityCase& c = GetParam();
    prepare(c.model);
    auto& s = ws();
    s.file_buf[s.config_addr_start + 8] = c.option8;
    if (c.program_end >= 0) {
        s.file_buf[s.pin_addr_start + 0x80] = static_cast<uint8_t>(c.program_end);
        s.file_buf[s.pin_addr_start + 0x81] = static_cast<uint8_t>(c.program_end >> 8);
    }
    if (c.eeprom_end >= 0) {
        set_download_targets({.flash = false, .eeprom = true, .bootloader = s.targets.bootloader});
        s.file_buf[s.spec_cfg_start + 8] = static_cast<uint8_t>(c.eeprom_end);
        s.file_buf[s.spec_cfg_start + 9] = static_cast<uint8_t>(c.eeprom_end >> 8);
    }
    download_program();
    EXPECT_EQ(programmer->frames_with(0x21).empty(), !c.passes) << c.what;
    const bool refused = !boxes.shown.empty() && last_box().text.find("超出配置空间") != std::string::npos;
    EXPECT_EQ(refused, !c.passes) << c.what << ": " << (boxes.shown.empty() ? "" : last_box().text);
    expect_ended();
}

INSTANTIATE_TEST_SUITE_P(
    Limits, DownloadCapacity,
    ::testing::Values(CapacityCase{"MtpFixedLimitTaken", Model::QX63P2383, 0xFE, 0x43FF, -1, true},
                      CapacityCase{"MtpFixedLimitPassed", Model::QX63P2383, 0xFE, 0x4400, -1, false},
                      CapacityCase{"EepromBelowTheLimit", Model::QX63F0573, 0xFF, -1, 0x00FF, true},
                      CapacityCase{"EepromAtTheLimit", Model::QX63F0573, 0xFF, -1, 0x0100, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Download, EepromEndEqualToTheLimitIsRefused) {
    prepare(Model::QX63F0573);
    auto& s = ws();
    // The program check is skipped for the EEPROM models.
    set_download_targets({.flash = false, .eeprom = true, .bootloader = s.targets.bootloader});
    s.file_buf[s.spec_cfg_start + 8] = 0x00;
    s.file_buf[s.spec_cfg_start + 9] = 0x01;  // 256
    download_program();
    EXPECT_EQ(last_box().text, "下载失败！EEPROM程序地址超出配置空间，请检查文件程序地址或重新配置空间！");
    EXPECT_TRUE(programmer->frames_with(0x21).empty());
    expect_ended();
}

TEST_F(Download, BootLoaderCheckOnlyWhenItsOptionBitIsSet) {
    prepare(Model::QX28F0939);
    auto& s = ws();
    set_download_targets({.flash = s.targets.flash, .eeprom = s.targets.eeprom, .bootloader = true});
    s.file_buf[s.spec_cfg_start + 15] = 0x08;  // boot-loader end 0x08FF
    s.file_buf[s.spec_cfg_start + 0] = 0x00;
    s.file_buf[s.spec_cfg_start + 1] = 0x00;
    s.file_buf[s.config_addr_start + 6] = 0x00;  // bit 6 clear: no check
    download_program();
    EXPECT_EQ(programmer->frames_with(0x15).size(), 128u);
    programmer->frames.clear();
    s.file_buf[s.config_addr_start + 6] = 0x40;
    download_program();
    EXPECT_EQ(last_box().text, "下载失败！Bootloader ROM程序地址超出配置空间，请检查文件程序地址或重新配置空间！");
    EXPECT_TRUE(programmer->frames_with(0x15).empty());
}

TEST_F(Download, ProgrammerThatStopsAnswering) {
    prepare(Model::QX63P0688);
    programmer->faults.answers_left = 20;
    download_program();
    EXPECT_EQ(last_box().text, "通信错误2请检查烧写器是否连接正确！");
    EXPECT_TRUE(programmer->frames_with(0x05).empty());
    expect_ended();
}

TEST_F(Download, UnplugMidTransfer) {
    prepare(Model::QX63F0573);
    programmer->faults.unplug_after_frames = 30;
    download_program();
    EXPECT_EQ(last_box().text, "通信错误2请检查烧写器是否连接正确！");
    EXPECT_TRUE(programmer->frames_with(0x05).empty());
    expect_ended();
}

TEST_F(Download, LinkNotAcknowledged) {
    prepare(Model::QX63P0688);
    programmer->faults.reply_code_for[0xE1] = 0x00;
    download_program();
    EXPECT_EQ(last_box().text, "通信错误2请检查烧写器是否连接正确！");
    EXPECT_EQ(commands(), (std::vector<uint8_t>{0x45, 0xE1}));
    expect_ended();
}

TEST_F(Download, OptionWordsOfAnOlderProjectAreRefused) {
    prepare(Model::QX68P88);
    ws().file_buf[ws().config_addr_start] = 0xF3;
    download_program();
    EXPECT_EQ(last_box().text, "WRT不兼容，请重新配置OPTION！");
    EXPECT_TRUE(programmer->frames.empty());
    expect_ended();
}

// The images are checked before the programmer is asked anything, so its
// answer to the second version query no longer decides whether they are.
TEST_F(Download, CapacityIsCheckedWhateverTheSecondVersionReply) {
    prepare(Model::QX63P0688);
    auto& b = ws().file_buf;
    b[0x7D80] = 0xFF;
    b[0x7D81] = 0x7F;  // far too large
    int queries = 0;
    auto version = programmer->version;
    programmer->set_handler(0x45, [&queries, version](sim::Programmer& p, const sim::Request&) {
        if (queries++ == 0) p.reply(0x46, version.data(), version.size());
        else p.reply(0x47);
    });
    download_program();
    EXPECT_EQ(last_box().text, "下载失败！程序地址超出配置空间，请检查文件程序地址或重新配置空间！");
    EXPECT_TRUE(programmer->frames.empty());

    // A program that fits goes out although the second query got no version.
    b[0x7D80] = b[0x7D81] = 0x00;
    download_program();
    EXPECT_EQ(queries, 2);
    EXPECT_EQ(programmer->frames_with(0x21).size(), 1u);
    EXPECT_EQ(programmer->frames_with(0x05).size(), 1u);
}

// A download refused for its images or options touches nothing: not even the
// firmware update that a programmer on another firmware would get first, nor the
// progress window, which comes with the first frame.
struct RefusedImage {
    const char* what;
    Model model;
    void (*arrange)(WorkingState&);
    const char* text;
};
void PrintTo(const RefusedImage& c, std::ostream* os) { *os << c.what; }

class RefusedBeforeDeviceWork : public Download, public ::testing::WithParamInterface<RefusedImage> {};

TEST_P(RefusedBeforeDeviceWork, NoFrameReachesTheProgrammer) {
    const RefusedImage& c = GetParam();
    prepare(c.model);
    auto& s = ws();
    s.ProEEOROM_FileName = "尚未打开程序";  // as start-up and chip selection leave it
    c.arrange(s);
    programmer->version = {1, 0, 20, 1, 1};  // not the model's firmware
    int notices = 0;
    download_notice().on_show = [&notices] { ++notices; };
    download_program();
    EXPECT_EQ(notices, 0) << "a progress window stood behind the refusal";
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{kConfirm, c.text}));
    EXPECT_EQ(last_box().kind, msg::Kind::Error);
    EXPECT_TRUE(programmer->frames.empty()) << ::testing::PrintToString(commands());
    EXPECT_EQ(firmware->boot_entries, 0);
    expect_ended();
}

void eeprom_target(WorkingState& s) {
    set_download_targets({.flash = true, .eeprom = true, .bootloader = s.targets.bootloader});
}

INSTANTIATE_TEST_SUITE_P(
    Images, RefusedBeforeDeviceWork,
    ::testing::Values(
        RefusedImage{"ProgramTooLarge", Model::QX63P0688,
                     [](WorkingState& s) {
                         s.file_buf[0x7D80] = 0xFF;
                         s.file_buf[0x7D81] = 0x7F;
                     },
                     "下载失败！程序地址超出配置空间，请检查文件程序地址或重新配置空间！"},
        // No program file opened: the program end is still the erased 0xFFFF.
        RefusedImage{"NoProgramFile", Model::QX63F0573,
                     [](WorkingState& s) {
                         set_download_targets({.flash = true, .eeprom = s.targets.eeprom, .bootloader = s.targets.bootloader});
                         s.file_buf[s.spec_cfg_start] = 0xFF;
                         s.file_buf[s.spec_cfg_start + 1] = 0xFF;
                     },
                     "下载失败！尚未打开程序文件，请先打开程序文件或重新配置空间！"},
        RefusedImage{"OptionWordsOfAnOlderProject", Model::QX68P88,
                     [](WorkingState& s) { s.file_buf[s.config_addr_start] = 0xF3; }, "WRT不兼容，请重新配置OPTION！"},
        // The EEPROM target chosen and no EEPROM file opened: the EEPROM end is
        // still the erased 0xFFFF.
        RefusedImage{"NoEepromFile", Model::QX63F0573, eeprom_target,
                     "下载失败！尚未打开EEPROM文件，请先打开EEPROM文件或重新配置空间！"},
        RefusedImage{"NoEepromFileEepromOnly", Model::QX28F0542,
                     [](WorkingState& s) {
                         set_download_targets({.flash = false, .eeprom = true, .bootloader = s.targets.bootloader});
                     },
                     "下载失败！尚未打开EEPROM文件，请先打开EEPROM文件或重新配置空间！"},
        RefusedImage{"EepromFileTooLarge", Model::QX63F0573,
                     [](WorkingState& s) {
                         eeprom_target(s);
                         s.ProEEOROM_FileName = "eeprom.bin";
                         s.file_buf[s.spec_cfg_start + 8] = 0x00;
                         s.file_buf[s.spec_cfg_start + 9] = 0x01;  // 256, the limit
                     },
                     "下载失败！EEPROM程序地址超出配置空间，请检查文件程序地址或重新配置空间！"},
        RefusedImage{"BootLoaderTooLarge", Model::QX28F0939,
                     [](WorkingState& s) {
                         set_download_targets({.flash = s.targets.flash, .eeprom = s.targets.eeprom, .bootloader = true});
                         s.file_buf[s.config_addr_start + 6] = 0x40;
                         s.file_buf[s.spec_cfg_start + 14] = 0xFF;
                         s.file_buf[s.spec_cfg_start + 15] = 0x08;  // 0x08FF
                     },
                     "下载失败！Bootloader ROM程序地址超出配置空间，请检查文件程序地址或重新配置空间！"},
        // The boot-loader target chosen and no boot-loader file opened: its end
        // is still the erased 0xFFFF.
        RefusedImage{"NoBootLoaderFile", Model::QX28F0939,
                     [](WorkingState& s) {
                         set_download_targets({.flash = s.targets.flash, .eeprom = s.targets.eeprom, .bootloader = true});
                         s.file_buf[s.config_addr_start + 6] = 0x40;
                     },
                     "下载失败！尚未打开Bootloader文件，请先打开Bootloader文件或重新配置空间！"},
        // A project that names no EEPROM end, opened after an EEPROM file: the
        // name is left, the end is not.
        RefusedImage{"EepromEndLostWithItsName", Model::QX63F0573,
                     [](WorkingState& s) {
                         eeprom_target(s);
                         s.ProEEOROM_FileName = "eeprom.bin";
                     },
                     "下载失败！尚未打开EEPROM文件，请先打开EEPROM文件或重新配置空间！"}),
    [](const auto& info) { return std::string(info.param.what); });

struct ErrorReplyCase {
    Model model;
    std::vector<uint8_t> data;
    msg::Kind kind;
    const char* text;
};

class ErrorReply : public Download, public ::testing::WithParamInterface<ErrorReplyCase> {};

TEST_P(ErrorReply, ShownByCode) {
    prepare(GetParam().model);
    firmware->finish_error = GetParam().data;
    download_program();
    EXPECT_EQ(last_box().kind, GetParam().kind);
    EXPECT_EQ(last_box().text, GetParam().text);
    expect_ended();
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorReply,
    ::testing::Values(ErrorReplyCase{Model::QX63P0688, {1}, msg::Kind::Plain, "Command error!"},
                      ErrorReplyCase{Model::QX63P0688, {3, 0x7D, 0x00, 0, 0}, msg::Kind::Info, "引脚错误,检查芯片是否正确!"},
                      ErrorReplyCase{Model::QX63P0688, {3, 0x7C, 0xFF, 0x34, 0x12}, msg::Kind::Info,
                                     "Chip not blank!\nChip Addr:7CFF Data:1234"},
                      ErrorReplyCase{Model::QX63F0573, {5}, msg::Kind::Info, "通讯错误!"},
                      ErrorReplyCase{Model::QX1120, {5}, msg::Kind::Info, "Check_sum error!"},
                      ErrorReplyCase{Model::QX66P887, {5}, msg::Kind::Info, "Check_sum error!"}));

TEST_F(Download, UnknownErrorCodeShowsNothing) {
    prepare(Model::QX63P0688);
    firmware->finish_error = std::vector<uint8_t>{7};
    download_program();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kConfirm});
    expect_ended();
}

TEST_F(Download, MismatchIsShownInAnErrorBox) {
    prepare(Model::QX63P0688);
    firmware->finish_values = std::array<uint8_t, 6>{0, 0, 1, 2, 3, 4};
    ws().file_check_sum = 0;
    download_program();
    EXPECT_EQ(last_box().kind, msg::Kind::Error);
    EXPECT_NE(last_box().text.find("\n\n校验值不匹配，请注意!!!\n"), std::string::npos);
}

// ---- a link drop during the firmware update that precedes a download

class DropDuringUpdate : public Download {
protected:
    // A download whose firmware update loses the link as the programmer takes
    // update frame `frame` (1 is the switch into the boot loader, then the erase,
    // the write frames and the restart); the programmer is plugged in again after.
    void drop_at(int frame) {
        download_cut_at_update_frame(frame);
        ASSERT_FALSE(programmer->plugged()) << "no update frame " << frame;
        EXPECT_EQ(firmware->boot_entries, 1);
        EXPECT_TRUE(programmer->frames_with(0x05).empty());
        expect_ended();

        bus.plug(programmer);
        ASSERT_EQ(hid_link().CurrentDevice, programmer);
        boxes.clear();
    }
};

class DropAtUpdateFrame : public DropDuringUpdate, public ::testing::WithParamInterface<int> {};

TEST_P(DropAtUpdateFrame, NextDownloadFinishesTheUpdateAndSucceeds) {
    drop_at(GetParam());
    // Cut off before its restart, the programmer waits in its boot loader.
    EXPECT_EQ(programmer->mode() != nullptr, GetParam() < 19);
    download_program();
    EXPECT_EQ(programmer->version, expected_version());
    EXPECT_EQ(firmware->boot_entries, 1);  // no second switch: the update goes on from the boot loader
    EXPECT_EQ(firmware->restarts, 1);
    ASSERT_EQ(programmer->frames_with(0x05).size(), 1u);
    ASSERT_EQ(boxes.shown.size(), 2u) << ::testing::PrintToString(boxes.texts());
    EXPECT_EQ(boxes.shown[0].text, kConfirm);
    EXPECT_EQ(last_box().kind, msg::Kind::Info) << last_box().text;
    EXPECT_EQ(panels[0], "v3.2 2026.5.18");
    expect_ended();
}

// The OTP firmware file of QX63P0688 has 48 data lines: the switch, the erase,
// 16 write frames and the restart.
INSTANTIATE_TEST_SUITE_P(Frames, DropAtUpdateFrame, ::testing::Range(1, 20));

// Cut off as it restarts (into the boot loader, or from there into the new
// firmware), the programmer stays away: the next download names the way out,
// and after a re-plug it finishes the update and succeeds.
class CutAtRestart : public DropDuringUpdate, public ::testing::WithParamInterface<int> {};

TEST_P(CutAtRestart, MissingProgrammerNamesTheWayOut) {
    download_cut_at_update_frame(GetParam());
    ASSERT_FALSE(programmer->plugged());
    ASSERT_EQ(hid_link().CurrentDevice, nullptr);
    boxes.clear();

    download_program();
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{
                                 kConfirm, "通信错误2请检查烧写器是否连接正确！\n"
                                           "固件更新未完成！请重新插拔烧写器，再点击下载程序继续更新固件。"}));
    EXPECT_FALSE(programmer->plugged());

    bus.plug(programmer);
    boxes.clear();
    download_program();
    EXPECT_EQ(programmer->version, expected_version());
    ASSERT_EQ(programmer->frames_with(0x05).size(), 1u);
    EXPECT_EQ(last_box().kind, msg::Kind::Info) << last_box().text;
    expect_ended();
}

// The switch into the boot loader is update frame 1, the restart into the new
// firmware frame 19.
INSTANTIATE_TEST_SUITE_P(Frames, CutAtRestart, ::testing::Values(1, 19));

TEST_F(DropDuringUpdate, FirmwareFileGoneNamesTheWayOut) {
    drop_at(5);
    const std::string dir = folder_without_firmware_file();
    ws().file_path = dir;
    download_program();
    EXPECT_EQ(last_box().kind, msg::Kind::Error);
    EXPECT_EQ(last_box().text, "下载失败！烧写器停留在BootLoader中，固件文件未找到：\n" + dir +
                                   "Update/HaldenFW_OTP_v3.3_2026.9.1.srec\n"
                                   "请将该固件文件放入Update文件夹后重新下载，或用Fwpatch将该固件文件写入烧写器。");
    EXPECT_EQ(firmware->boot_loader->erase_count, 1);  // nothing more was sent to the boot loader
    expect_ended();
}

TEST_F(DropDuringUpdate, RefusedResumeNamesTheWayOut) {
    drop_at(7);
    firmware->boot_loader->erase_fault = sim::Fault::Refuse;
    download_program();
    const std::string file = ws().file_path + "Update/HaldenFW_OTP_v3.2_2026.5.18.srec";
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{
                                 kConfirm, "Update Eraser Error!",
                                 "烧写器停留在BootLoader中，固件更新未完成！\n请重新插拔烧写器后再次下载，"
                                 "或用Fwpatch将固件文件写入烧写器：\n" + file}));
    EXPECT_TRUE(programmer->frames_with(0x05).empty());
    expect_ended();
}

} // namespace
