// The information panel of the main window: chip, file names, check sums and CRC
// values; computes the option check sum and the option, EEPROM and boot-loader
// CRCs and stores the CRCs into the image.
#include "core/main_hooks.h"
#include "core/working_state.h"
#include "core/check_values.h"
#include "core/hex_text.h"
#include "options/option_dispatch.h"

#include <bitset>
#include <string>
#include <vector>

namespace {

using M = Model;

const Model kEepromFile[] = {
    M::QX63F0696, M::QX63F0508, M::QX63F0573, M::QX63F0543, M::QX1121, M::QX63F0833, M::QX28F4889,
    M::QX28F0559, M::QR28F4356, M::QX63F0698, M::QX63F0693, M::QX1151, M::QX1185, M::QX65F7185,
    M::QX1489, M::W553, M::QX65F7135, M::QX28F4839, M::QX63F0678, M::QX63F0678B, M::QX1141,
    M::QX63F7138, M::QX63F0863, M::QX63F0503, M::QX1176, M::QX1102, M::QX28F0542, M::QX28F0549,
    M::QX9559, M::QX63F0506, M::QX1159B, M::QX28F0939, M::QX28F0939B, M::QX63F0673, M::QX63F0336,
    M::QX63F0356, M::QX4526, M::QX28F4869, M::QX28F0519, M::QX63F4823, M::QX63F0513, M::QX9553,
    M::QN1118, M::J655, M::QX28F4899, M::QX63F0673B, M::QN28FXKW, M::QN4597, M::QX63F0573B,
    M::QX1121B, M::QX28F4829, M::QX63F0526, M::RHL54, M::RHL57, M::QX63F4828, M::QX1171,
    M::QX63F0578B,
};

const Model kBootGroup[] = {
    M::QX28F0939, M::QX28F0939B, M::QN28FXKW, M::QN4597, M::QX28F0549, M::QX9559, M::QX28F4829,
};

const Model kMasked[] = {
    M::QX65P7365, M::QX65P7375, M::QX65P7345, M::QX65P7315, M::QX65P4875, M::QX65P2865,
    M::QX65P7395, M::QX65P7325, M::QX65P7305, M::QX1163, M::QX65P7358, M::QX65P7685, M::QX65P7325B,
    M::QX65P7345B, M::QX1122B, M::W550,
};

const Model kSum[] = {
    M::QX63F0696, M::QX63F0508, M::QX63F0833, M::QX63F0698, M::QX63F0693, M::QX1151, M::QX1185,
};

const Model kAreaSum[] = {
    M::QX63P2683, M::QX66P887, M::QX65P7515, M::QX63P0636, M::QX63P0533,
};

const Model kOtpCrc[] = {
    M::QX63P2363, M::QX63P0298, M::QX63E0298, M::QX1137, M::QX1130, M::QX4536, M::QX1127,
    M::QX62P0595, M::QX1120, M::QX62P0525, M::QX63P0668, M::QX1180, M::QX1198, M::QX1170, M::QX1144,
    M::QX1133, M::QX1184, M::QX1193, M::QX63P4898, M::QX1124, M::QX63P0628, M::QX63P0228,
    M::QX63P2895, M::QX63P0248, M::QX63P0528, M::QX63T0528,
};

const Model kFlashCrc[] = {
    M::QX28F4889, M::QX28F0559, M::QR28F4356, M::QX63F0573, M::QX63F0543, M::QX1121, M::QX28F4839,
    M::QX63F0678, M::QX63F0678B, M::QX1141, M::QX63F7138, M::QX63F0863, M::QX63F0503, M::QX1176,
    M::QX1102, M::QX28F0542, M::QX63F0506, M::QX1159B, M::QX63F0673, M::QX63F0336, M::QX63F0356,
    M::QX4526, M::QX28F4869, M::QX28F0519, M::QX63F4823, M::QX63F0513, M::QX9553, M::QN1118,
    M::J655, M::QX63F0673B, M::QX63F0573B, M::QX1121B, M::QX63F0526, M::QX63P0628C, M::RHL54,
    M::RHL57, M::QX63F4828, M::QX1171, M::QX63F0578B,
};

const Model kMaskedFlash[] = {
    M::QX65F7185, M::QX1489, M::W553, M::QX65F7135,
};

const Model kReadCrc[] = {
    M::QX65P7325, M::QX65P7305, M::QX1163, M::QX1184, M::QX1193, M::QX1198, M::QX63F0573,
    M::QX63F0543, M::QX1121, M::QX63F0508, M::QX63F0678, M::QX63F0678B, M::QX1141, M::QX63F7138,
    M::QX63F0863, M::QX63F0503, M::QX28F4889, M::QX63F0833, M::QX65F7185, M::QX1489, M::W553,
    M::QX63P0628, M::QX1176, M::QX1192, M::QX1170, M::QX1144, M::QX1102, M::QX1127, M::QX65F7135,
    M::QX63F0506, M::QX1159B, M::QX63F0673, M::QX63P2895, M::QX63F0336, M::QX63F0356, M::QX4526,
    M::QX63F4823, M::QX63F0513, M::QX9553, M::QX65P7685, M::QX63P0248, M::QX65P4875, M::QN1118,
    M::J655, M::QX63F0673B, M::QX63P0528, M::QX63F0573B, M::QX1121B, M::QX63T0528, M::QX63F0526,
    M::QX63P0628C, M::RHL54, M::RHL57, M::QX63F4828, M::QX1171, M::QX63F0578B,
};

const Model kReadEeprom[] = {
    M::QX28F0559, M::QR28F4356, M::QX28F4839, M::QX28F0542, M::QX28F4869, M::QX28F0519,
};

const Model kReadBootA[] = {
    M::QX28F0939, M::QX28F0939B, M::QN28FXKW, M::QN4597,
};

const Model kReadBootB[] = {
    M::QX28F0549, M::QX9559, M::QX28F4829,
};

struct OptionCrcRow {
    int words;
    bool copy;
    bool mask;
    bool special;
    std::vector<Model> models;
};
const OptionCrcRow kOptionCrc[] = {
    {3, false, false, false, {M::QX1192}},
    {4, false, true, true, {M::QX65P7345}},
    {4, false, false, false, {M::QX63F0503, M::QX63F0863}},
    {4, true, true, true, {M::QX65P2865, M::QX65P7365, M::QX65P7375}},
    {4, true, false, false, {M::QX63F0508, M::QX63P2363}},
    {5, false, false, false, {M::QX66P887, M::QX1141, M::QX63F0678, M::QX63F0678B, M::QX63F7138}},
    {6, false, true, true, {M::QX1122B, M::QX65P4875, M::QX65P7305, M::QX65P7315, M::QX65P7325, M::QX65P7325B, M::QX65P7345B, M::QX65P7358, M::QX65P7685, M::W550}},
    {6, false, false, false, {M::QX1176}},
    {6, false, false, true, {M::QR28F4356, M::QX28F0519, M::QX28F0559, M::QX28F4839, M::QX28F4869, M::QX28F4899}},
    {6, true, true, true, {M::QX65P7395}},
    {7, false, false, true, {M::QN28FXKW, M::QN4597, M::QX1127, M::QX1133, M::QX28F0939, M::QX28F0939B}},
    {7, true, false, true, {M::QX1130, M::QX1137, M::QX4536, M::QX63E0298, M::QX63P0298}},
    {8, false, true, false, {M::QX1489, M::QX65F7135, M::QX65F7185, M::W553}},
    {8, false, false, true, {M::QX28F0549, M::QX28F4829, M::QX9559}},
    {9, false, true, true, {M::QX1163}},
    {9, false, false, true, {M::QX63T0528}},
    {10, false, false, false, {M::QX1121, M::QX63F0543}},
    {10, false, false, true, {M::QX1180, M::QX63F0573, M::QX63P0668}},
    {11, false, false, false, {M::QX1102, M::QX65P7545}},
    {11, false, false, true, {M::QX1124, M::QX63P0228, M::QX63P4898}},
    {12, false, false, true, {M::QX1144, M::QX1159B, M::QX1170, M::QX1184, M::QX1193, M::QX1198, M::QX63F0506, M::QX63P0248, M::QX63P0528, M::QX63P0628, M::QX63P0628C, M::QX63P2895}},
    {12, true, false, true, {M::QX1120, M::QX28F4889, M::QX62P0525, M::QX62P0595}},
    {13, false, false, false, {M::QX63F0673, M::QX63F0673B}},
    {13, false, false, true, {M::QX1121B, M::QX1171, M::QX63F0513, M::QX63F0573B, M::QX63F0578B, M::QX63F4823, M::QX63F4828, M::QX9553}},
    {14, false, false, true, {M::QX63F0526}},
    {15, false, false, true, {M::J655, M::QN1118, M::QX4526, M::QX63F0336, M::QX63F0356, M::RHL54, M::RHL57}},
    {17, false, false, true, {M::QX28F0542}},
};

struct EepromRow {
    int bytes;
    std::vector<Model> models;
};
const EepromRow kEepromCrc[] = {
    {64, {M::QX1151, M::QX1185, M::QX1489, M::QX63F0508, M::QX63F0693, M::QX63F0696, M::QX63F0698, M::QX63F0833, M::QX65F7135, M::QX65F7185, M::W553}},
    {128, {M::QN28FXKW, M::QN4597, M::QX1121B, M::QX1171, M::QX28F0939, M::QX28F0939B, M::QX63F0513, M::QX63F0573B, M::QX63F0578B, M::QX63F4823, M::QX63F4828, M::QX9553}},
    {256, {M::QX1121, M::QX1141, M::QX1176, M::QX28F0549, M::QX28F4829, M::QX63F0503, M::QX63F0543, M::QX63F0573, M::QX63F0673, M::QX63F0673B, M::QX63F0678, M::QX63F0678B, M::QX63F0863, M::QX63F7138, M::QX9559}},
    {512, {M::J655, M::QN1118, M::QX1102, M::QX1159B, M::QX28F4889, M::QX4526, M::QX63F0336, M::QX63F0356, M::QX63F0506, M::QX63F0526, M::RHL54, M::RHL57}},
    {1024, {M::QR28F4356, M::QX28F0519, M::QX28F0559, M::QX28F4839, M::QX28F4869, M::QX28F4899}},
    {2048, {M::QX28F0542}},
};

const std::string kNoOption = " (不包含配置项)";
const std::string kWithOption = " (包含配置项)";
const std::string kAllOptions = " (包含所有配置项)";

// The models whose chip-name slot chip_message equals (usually one, none for an
// unknown chip).
class Hits {
public:
    Hits() {
        const WorkingState& w = ws();
        for (int i = 0; i < kModelCount; ++i) bits_[i] = w.chip_message == w.chip_names[i];
    }
    bool is(Model m) const { return bits_[static_cast<size_t>(m)]; }
    template <typename List>
    bool any(const List& list) const {
        for (Model m : list)
            if (is(m)) return true;
        return false;
    }

private:
    std::bitset<kModelCount> bits_;
};

std::string h(uint16_t v) { return hextext::hex_digits(v, 4) + "H"; }

// Byte of the image at base + k; outside the image reads as blank and is never written.
uint8_t byte_at(const Image& img, int64_t addr) {
    return addr >= 0 && addr < static_cast<int64_t>(kImageSize) ? img[static_cast<size_t>(addr)] : 0xFF;
}
void store16(int64_t addr, uint16_t v) {
    Image& img = ws().file_buf;
    if (addr >= 0 && addr < static_cast<int64_t>(kImageSize)) img[static_cast<size_t>(addr)] = static_cast<uint8_t>(v & 0xFF);
    if (addr + 1 >= 0 && addr + 1 < static_cast<int64_t>(kImageSize)) img[static_cast<size_t>(addr + 1)] = static_cast<uint8_t>(v >> 8);
}

std::vector<std::string> g_lines;

} // namespace

const std::vector<std::string>& info_panel_lines() { return g_lines; }

void show_config() {
    WorkingState& w = ws();
    const Hits hit;
    std::vector<std::string> lines;

    // 1-2. chip and file names
    lines.push_back("芯片信息：" + w.chip_message);
    lines.push_back("程序信息：" + w.ProgFileName);
    if (hit.any(kEepromFile)) lines.push_back("EEPROM程序信息：" + w.ProEEOROM_FileName);
    if (hit.any(kBootGroup)) lines.push_back("BootLoader程序信息：" + w.BootLoader_FileName);

    // 3. option check sum and the value of the old software
    auto c = [&](int k) -> uint16_t { return byte_at(w.file_buf, static_cast<int64_t>(w.config_pwaddr_start) + k); };
    auto a = [&](int k) -> uint16_t { return byte_at(w.file_buf, static_cast<int64_t>(w.config_addr_start) + k); };
    uint16_t sum1, old;
    const uint16_t S = w.file_check_sum;
    if (hit.any(kMasked)) {
        sum1 = static_cast<uint16_t>(S + c(0) + (c(1) & 0x3F) + c(2) + 2 * (c(3) & 0x3F) + 1);
        old = static_cast<uint16_t>(sum1 - 0xFF - 0x3F - 0xFF - 0x3F);
    } else if (hit.any(kSum)) {
        sum1 = static_cast<uint16_t>(c(0) + c(2) + c(4));
        old = static_cast<uint16_t>(sum1 - 4 * 0xFF);
    } else if (hit.any(kAreaSum)) {
        sum1 = static_cast<uint16_t>(S + a(0) + a(1) + a(2) + 2 * a(3) + 1);
        old = static_cast<uint16_t>(sum1 - 4 * 0xFF);
    } else {
        sum1 = static_cast<uint16_t>(S + c(0) + c(1) + c(2) + 2 * c(3) + 1);
        old = static_cast<uint16_t>(sum1 - 4 * 0xFF);
    }

    // 4-6. masks and the all-options value
    uint16_t all = 0;
    const Model k3fff[] = {M::QX65P548, M::QX65P7575, M::QX4589, M::QX65P7505, M::QX65P7515};
    if (hit.any(k3fff)) {
        w.file_check_sum &= 0x3FFF;
        sum1 &= 0x3FFF;
        old &= 0x3FFF;
    }
    if (hit.is(M::QX69P58)) {
        w.file_check_sum &= 0x1FFF;
        sum1 &= 0x1FFF;
        old &= 0x1FFF;
    }
    if (hit.is(M::QX65P7575) || hit.is(M::QX4589))
        all = static_cast<uint16_t>((w.file_check_sum + c(0) + c(1) + c(2) + c(3) + c(6) + c(7) + c(8) + 2 * c(9) + 1) & 0x3FFF);
    w.file_check_sum1 = sum1;

    // 7. option CRC
    for (const OptionCrcRow& row : kOptionCrc) {
        if (!hit.any(row.models)) continue;
        int64_t base = row.copy ? w.config_pwaddr_start : w.config_addr_start;
        uint16_t crc = 0xFFFF;
        for (int i = 0; i < row.words; ++i) {
            uint8_t lo = byte_at(w.file_buf, base + 2 * i);
            uint8_t hi = byte_at(w.file_buf, base + 2 * i + 1);
            if (row.mask) hi &= 0x3F;
            crc = count_crc(hi, lo, crc);
        }
        w.crc_value_option = crc;
        store16(row.special ? static_cast<int64_t>(w.spec_cfg_start) + 4 : static_cast<int64_t>(w.pin_addr_start) + 0x84, crc);
        break;
    }

    // 8. EEPROM CRC
    for (const EepromRow& row : kEepromCrc) {
        if (!hit.any(row.models)) continue;
        uint16_t crc = 0xFFFF;
        for (int k = 0; k < row.bytes / 2; ++k) crc = count_crc(w.file_eeprom_buf[2 * k + 1], w.file_eeprom_buf[2 * k], crc);
        w.crc_value_eeprom = crc;
        store16(static_cast<int64_t>(w.spec_cfg_start) + 0x0A, crc);
        break;
    }

    // 9. boot-loader CRC
    if (hit.any(kBootGroup)) {
        uint16_t crc = 0xFFFF;
        for (int k = 0; k < 1024; ++k) crc = count_crc(w.file_bootloadrom_buf[2 * k], w.file_bootloadrom_buf[2 * k + 1], crc);
        w.crc_value_bootloader = crc;
        store16(static_cast<int64_t>(w.spec_cfg_start) + 0x0C, crc);
    }

    // 10. check lines
    const std::string s = h(w.file_check_sum), s1 = h(sum1), r = h(w.crc_value);
    const std::string o = h(w.crc_value_option), e = h(w.crc_value_eeprom), b = h(w.crc_value_bootloader);
    const std::string old_line = "老版本软件：check sum=" + s + kNoOption + ", " + h(old) + kWithOption;
    const std::string r3fff = h(static_cast<uint16_t>(w.crc_value & 0x3FFF));
    if (all > 0) {
        lines.push_back("check sum=" + s + kNoOption + ", " + s1 + kWithOption + ", " + h(all) + kAllOptions);
        lines.push_back(old_line);
    } else if (hit.any(kMasked)) {
        lines.push_back("CRC Value=" + r3fff + "(ROM), " + o + "(OPTION)");
    } else if (hit.any(kOtpCrc)) {
        lines.push_back("CRC Value=" + r + "(ROM), " + o + "(OPTION)");
    } else if (hit.any(kFlashCrc)) {
        lines.push_back("CRC Value=" + r + "(ROM), " + o + "(OPTION), " + e + "(EEPROM)");
    } else if (hit.is(M::QX28F4899)) {
        lines.push_back("CRC Value=" + r + "(ROM), " + e + "(EEPROM)");
    } else if (hit.any(kBootGroup)) {
        lines.push_back("CRC Value=" + r + "(ROM), " + o + "(OPTION), " + e + "(EEPROM), " + b + "(Bootloader)");
    } else if (hit.any(kMaskedFlash)) {
        lines.push_back("CRC Value=" + r3fff + "(ROM), " + o + "(OPTION), " + e + "(EEPROM)");
    } else if (hit.is(M::QX1192)) {
        lines.push_back("CRC Value=" + r + "(ROM), " + o + "(OPTION)");
    } else if (hit.any(kSum)) {
        lines.push_back("check sum=" + s + "(ROM), " + s1 + "(OPTION), " + e + "(EEPROM)");
    } else if (hit.is(M::QX66P887)) {
        lines.push_back("check sum=" + s + kNoOption + ", " + s1 + kWithOption + ", " + o + "(OPTION)");
        lines.push_back(old_line);
    } else {
        lines.push_back("check sum=" + s + kNoOption + ", " + s1 + kWithOption);
        lines.push_back(old_line);
        if (hit.is(M::QX65P7545)) lines.push_back("CRC Value=" + o + "(配置项)");
    }

    // 11. values read back from the chip
    if (w.file_check_sum2 > 0) {
        const std::string s2 = h(w.file_check_sum2), ro = h(w.read_option_sum2), re = h(w.read_eeprom_sum2);
        if (!w.checksum_show) {
            lines.push_back("read option check sum=no check_sum" + kNoOption);
        } else {
            if (hit.any(kReadCrc)) {
                if (hit.is(M::QX63F0508) || hit.is(M::QX63F0833))
                    lines.push_back("read check sum=" + s2 + "(ROM), " + ro + "(OPTION)");
                else
                    lines.push_back("read CRC Value=" + s2 + "(ROM), " + o + "(OPTION)");
            } else if (!hit.is(M::QX28F0549) && !hit.is(M::QX9559) && !hit.is(M::QX28F4829)) {
                lines.push_back("read option check sum=" + s2 + kNoOption);
            }
            if (hit.any(kReadEeprom)) lines.push_back("read CRC Value=" + s2 + "(ROM), " + ro + "(OPTION)," + re + "(EEPROM)");
            if (hit.is(M::QX28F4899)) lines.push_back("read CRC Value=" + s2 + "(ROM), " + re + "(EEPROM)");
            if (hit.any(kReadBootA))
                lines.push_back("read CRC Value=" + s2 + "(ROM), " + ro + "(OPTION)," + re + "(EEPROM)," + b + "(Bootloader)");
            if (hit.any(kReadBootB))
                lines.push_back("read CRC Value=" + s2 + "(ROM), " + ro + "(OPTION)," + re + "(EEPROM)," +
                                h(w.read_crc_value_bootloader) + "(Bootloader)");
        }
    }

    g_lines = std::move(lines);
    if (main_hooks().set_info_panel) main_hooks().set_info_panel(g_lines);
}
