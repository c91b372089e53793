// The EEPROM CRC that the simulated chip keeps after a download: for every model
// whose information panel shows an EEPROM value read back from the chip, a
// download followed by a read shows the same EEPROM CRC as the file. The
// EEPROM bytes differ within every pair, so a CRC fed with the pairs in the
// wrong order gives another value.
#include "core/check_values.h"
#include "options/programming_target.h"
#include "core/main_hooks.h"
#include "files/firmware_list.h"
#include "link/download_command.h"
#include "link/download_notice.h"
#include "link/read_command.h"
#include "options/option_dispatch.h"
#include "sim/sim.h"
#include "sim/sim_firmware.h"
#include "sim/sim_read.h"
#include "tests/support/sim_fixture.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using enum Model;

// The models whose read line carries "(EEPROM)", with their EEPROM bytes.
struct EepromModel {
    Model model;
    int bytes;
};
void PrintTo(const EepromModel& c, std::ostream* os) { *os << model_name(c.model); }

const EepromModel kModels[] = {
    {QX28F0559, 1024}, {QR28F4356, 1024}, {QX28F4839, 1024},  {QX28F0542, 2048}, {QX28F4869, 1024},
    {QX28F0519, 1024}, {QX28F4899, 1024}, {QX28F0939, 128},   {QX28F0939B, 128}, {QN28FXKW, 128},
    {QN4597, 128},     {QX28F0549, 256},  {QX9559, 256},      {QX28F4829, 256},
};

// CRC-16, polynomial 0x8005, initial value 0xFFFF, most significant bit first;
// each pair of EEPROM bytes fed odd byte first.
uint16_t eeprom_crc(const Image& e, int bytes) {
    uint16_t crc = 0xFFFF;
    auto feed = [&crc](uint8_t b) {
        crc ^= static_cast<uint16_t>(b << 8);
        for (int i = 0; i < 8; ++i) crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x8005 : crc << 1);
    };
    for (int k = 0; k < bytes / 2; ++k) {
        feed(e[size_t(2 * k + 1)]);
        feed(e[size_t(2 * k)]);
    }
    return crc;
}

// The EEPROM value of the panel line that starts with `head` (four hex digits
// before "H(EEPROM)"); nothing when no such line has one.
std::optional<uint16_t> eeprom_value(const std::string& head) {
    for (const std::string& line : info_panel_lines()) {
        if (line.rfind(head, 0) != 0) continue;
        const size_t at = line.find("H(EEPROM)");
        if (at == std::string::npos || at < 4) continue;
        return static_cast<uint16_t>(std::stoul(line.substr(at - 4, 4), nullptr, 16));
    }
    return std::nullopt;
}

class EepromCheck : public testing_support::SimProgrammerTest, public ::testing::WithParamInterface<EepromModel> {};

} // namespace

TEST_P(EepromCheck, ReadShowsTheEepromCrcOfTheFile) {
    const EepromModel c = GetParam();
    auto& s = ws();
    testing_support::load_model(c.model);
    GetSrec_tmp();
    const auto version = sim::parse_firmware_version(firmware_version_of(s.str.at(1)));
    ASSERT_TRUE(version.has_value());
    programmer->version = *version;
    set_download_targets({true, true, true});

    // A small program, as a file load leaves its ends; EEPROM bytes that differ
    // within each pair.
    s.file_buf[size_t(s.pin_addr_start + 0x80)] = s.file_buf[size_t(s.pin_addr_start + 0x81)] = 0x00;
    for (int k : {0, 1, 8, 9, 14, 15}) s.file_buf[size_t(s.spec_cfg_start + k)] = 0x00;
    s.file_eeprom_buf.fill(0xFF);
    for (int i = 0; i < c.bytes; ++i) s.file_eeprom_buf[size_t(i)] = static_cast<uint8_t>(i * 0x25 + 0x11);
    acount_checksum();
    show_config();
    const uint16_t file_value = eeprom_crc(s.file_eeprom_buf, c.bytes);
    ASSERT_EQ(eeprom_value("CRC Value="), file_value) << ::testing::PrintToString(info_panel_lines());

    boxes.clear();
    download_program();
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().text.rfind("程序下载完毕", 0), 0u) << boxes.shown.back().text;

    s.file_eeprom_buf.fill(0x00);
    boxes.clear();
    read_command();
    ASSERT_EQ(last_read_outcome(), ReadOutcome::Done) << ::testing::PrintToString(boxes.texts());
    // The EEPROM came back whole, and the chip's value equals the file's.
    EXPECT_EQ(eeprom_crc(s.file_eeprom_buf, c.bytes), file_value);
    EXPECT_EQ(eeprom_value("read CRC Value="), file_value) << ::testing::PrintToString(info_panel_lines());
}

INSTANTIATE_TEST_SUITE_P(ReadEepromValue, EepromCheck, ::testing::ValuesIn(kModels),
                         [](const auto& info) { return std::string(model_name(info.param.model)); });
