// The information panel of the main window: chip, file names, check sums and CRC
// values; computes the option check sum and the option, EEPROM and boot-loader
// CRCs and stores the CRCs into the image.
#include "chip/chip.h"
#include "core/special_area.h"
#include "core/main_hooks.h"
#include "core/working_state.h"
#include "core/check_values.h"
#include "core/hex_text.h"
#include "options/option_dispatch.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

namespace {

const std::string kNoOption = " (不包含配置项)";
const std::string kWithOption = " (包含配置项)";
const std::string kAllOptions = " (包含所有配置项)";

// The rows of the models whose chip-name slot chip_message equals (usually one,
// none for an unknown chip). Where several are selected, each question takes
// all of their rows: any of them, the kind that comes first, the AND of masks.
class Hits {
public:
    Hits() {
        const WorkingState& w = ws();
        for (int i = 0; i < kModelCount; ++i)
            if (w.chip_message == w.chip_names[i]) rows_.push_back(&chip(static_cast<Model>(i)));
    }
    template <typename Pred>
    bool any(Pred pred) const {
        return std::any_of(rows_.begin(), rows_.end(), [&](const Chip* c) { return pred(*c); });
    }
    // The least value of field over the rows; fallback when none is selected.
    template <typename T, typename Field>
    T least(T fallback, Field field) const {
        T v = fallback;
        for (const Chip* c : rows_) v = std::min(v, field(*c));
        return v;
    }
    // The greatest value of field over the rows; fallback when none is selected.
    template <typename T, typename Field>
    T greatest(T fallback, Field field) const {
        T v = fallback;
        for (const Chip* c : rows_) v = std::max(v, field(*c));
        return v;
    }
    // The row with the least key among the rows that have a key.
    template <typename Key>
    const Chip* first(Key key) const {
        const Chip* best = nullptr;
        for (const Chip* c : rows_)
            if (key(*c) && (!best || *key(*c) < *key(*best))) best = c;
        return best;
    }
    uint16_t sum_mask() const {
        uint16_t v = 0xFFFF;
        for (const Chip* c : rows_) v &= c->options.sum_mask;
        return v;
    }

private:
    std::vector<const Chip*> rows_;
};

// Where several selected models have an option CRC, the kind that comes first
// counts: fewer words, then option area before copy, masked before plain,
// parameter page before special area. Likewise the shortest EEPROM CRC.
std::optional<std::tuple<int, bool, bool, bool>> option_crc_key(const Chip& c) {
    const OptionCrc& k = c.options.option_crc;
    if (k.words == 0) return std::nullopt;
    return std::tuple{k.words, k.copy, !k.mask, k.special};
}
std::optional<int> eeprom_crc_key(const Chip& c) {
    if (c.options.eeprom_crc_bytes == 0) return std::nullopt;
    return c.options.eeprom_crc_bytes;
}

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

    // Chip and file names; the EEPROM and boot-loader files for the chips that have those pages.
    lines.push_back("芯片信息：" + w.chip_message);
    lines.push_back("程序信息：" + w.ProgFileName);
    if (hit.any([](const Chip& c) { return c.memory.eeprom_page; })) lines.push_back("EEPROM程序信息：" + w.ProEEOROM_FileName);
    const bool boot = hit.any([](const Chip& c) { return c.memory.bootloader_page; });
    if (boot) lines.push_back("BootLoader程序信息：" + w.BootLoader_FileName);

    // Option check sum and the value that the old software showed.
    auto c = [&](int k) -> uint16_t { return byte_at(w.file_buf, static_cast<int64_t>(w.config_pwaddr_start) + k); };
    auto a = [&](int k) -> uint16_t { return byte_at(w.file_buf, static_cast<int64_t>(w.config_addr_start) + k); };
    uint16_t sum1, old;
    const uint16_t S = w.file_check_sum;
    const OptionSum sum_kind = hit.least(OptionSum::Copy, [](const Chip& r) { return r.options.sum; });
    switch (sum_kind) {
    case OptionSum::MaskedCopy:
        sum1 = static_cast<uint16_t>(S + c(0) + (c(1) & 0x3F) + c(2) + 2 * (c(3) & 0x3F) + 1);
        old = static_cast<uint16_t>(sum1 - 0xFF - 0x3F - 0xFF - 0x3F);
        break;
    case OptionSum::CopyBytes:
        sum1 = static_cast<uint16_t>(c(0) + c(2) + c(4));
        old = static_cast<uint16_t>(sum1 - 4 * 0xFF);
        break;
    case OptionSum::Area:
        sum1 = static_cast<uint16_t>(S + a(0) + a(1) + a(2) + 2 * a(3) + 1);
        old = static_cast<uint16_t>(sum1 - 4 * 0xFF);
        break;
    case OptionSum::Copy:
    default:
        sum1 = static_cast<uint16_t>(S + c(0) + c(1) + c(2) + 2 * c(3) + 1);
        old = static_cast<uint16_t>(sum1 - 4 * 0xFF);
        break;
    }

    // Masks of the check sums (the ROM sum stays masked in the working state) and
    // the all-options value.
    const uint16_t mask = hit.sum_mask();
    w.file_check_sum &= mask;
    sum1 &= mask;
    old &= mask;
    uint16_t all = 0;
    if (hit.any([](const Chip& r) { return r.options.all_options_sum; }))
        all = static_cast<uint16_t>((w.file_check_sum + c(0) + c(1) + c(2) + c(3) + c(6) + c(7) + c(8) + 2 * c(9) + 1) & 0x3FFF);
    w.file_check_sum1 = sum1;

    // Option CRC, stored at the special area or the parameter page.
    if (const Chip* row = hit.first(option_crc_key)) {
        const OptionCrc& k = row->options.option_crc;
        int64_t base = k.copy ? w.config_pwaddr_start : w.config_addr_start;
        uint16_t crc = 0xFFFF;
        for (int i = 0; i < k.words; ++i) {
            uint8_t lo = byte_at(w.file_buf, base + 2 * i);
            uint8_t hi = byte_at(w.file_buf, base + 2 * i + 1);
            if (k.mask) hi &= 0x3F;
            crc = count_crc(hi, lo, crc);
        }
        w.crc_value_option = crc;
        store16(k.special ? special_area::address(special_area::kOptionCrc) : static_cast<int64_t>(w.pin_addr_start) + 0x84, crc);
    }

    // EEPROM CRC.
    if (const Chip* row = hit.first(eeprom_crc_key)) {
        uint16_t crc = 0xFFFF;
        for (int k = 0; k < row->options.eeprom_crc_bytes / 2; ++k)
            crc = count_crc(w.file_eeprom_buf[2 * k + 1], w.file_eeprom_buf[2 * k], crc);
        w.crc_value_eeprom = crc;
        store16(special_area::address(special_area::kEepromCrc), crc);
    }

    // Boot-loader CRC over the 2,048 bytes of the boot-loader image.
    if (boot) {
        uint16_t crc = 0xFFFF;
        for (int k = 0; k < 1024; ++k) crc = count_crc(w.file_bootloadrom_buf[2 * k], w.file_bootloadrom_buf[2 * k + 1], crc);
        w.crc_value_bootloader = crc;
        store16(special_area::address(special_area::kBootCrc), crc);
    }

    // The check line or lines.
    const std::string s = h(w.file_check_sum), s1 = h(sum1), r = h(w.crc_value);
    const std::string o = h(w.crc_value_option), e = h(w.crc_value_eeprom), b = h(w.crc_value_bootloader);
    const std::string old_line = "老版本软件：check sum=" + s + kNoOption + ", " + h(old) + kWithOption;
    const std::string r3fff = h(static_cast<uint16_t>(w.crc_value & 0x3FFF));
    if (all > 0) {
        lines.push_back("check sum=" + s + kNoOption + ", " + s1 + kWithOption + ", " + h(all) + kAllOptions);
        lines.push_back(old_line);
    } else {
        const CheckLine line = hit.least(CheckLine::Sums, [](const Chip& row) { return row.options.check_line; });
        switch (line) {
        case CheckLine::MaskedCrc: lines.push_back("CRC Value=" + r3fff + "(ROM), " + o + "(OPTION)"); break;
        case CheckLine::OtpCrc: lines.push_back("CRC Value=" + r + "(ROM), " + o + "(OPTION)"); break;
        case CheckLine::FlashCrc: lines.push_back("CRC Value=" + r + "(ROM), " + o + "(OPTION), " + e + "(EEPROM)"); break;
        case CheckLine::RomEepromCrc: lines.push_back("CRC Value=" + r + "(ROM), " + e + "(EEPROM)"); break;
        case CheckLine::BootCrc:
            lines.push_back("CRC Value=" + r + "(ROM), " + o + "(OPTION), " + e + "(EEPROM), " + b + "(Bootloader)");
            break;
        case CheckLine::MaskedFlashCrc:
            lines.push_back("CRC Value=" + r3fff + "(ROM), " + o + "(OPTION), " + e + "(EEPROM)");
            break;
        case CheckLine::RomOptionCrc: lines.push_back("CRC Value=" + r + "(ROM), " + o + "(OPTION)"); break;
        case CheckLine::SumEeprom: lines.push_back("check sum=" + s + "(ROM), " + s1 + "(OPTION), " + e + "(EEPROM)"); break;
        case CheckLine::SumsOptionCrc:
            lines.push_back("check sum=" + s + kNoOption + ", " + s1 + kWithOption + ", " + o + "(OPTION)");
            lines.push_back(old_line);
            break;
        case CheckLine::SumsConfigCrc:
        case CheckLine::Sums:
            lines.push_back("check sum=" + s + kNoOption + ", " + s1 + kWithOption);
            lines.push_back(old_line);
            if (line == CheckLine::SumsConfigCrc) lines.push_back("CRC Value=" + o + "(配置项)");
            break;
        }
    }

    // Values read back from the chip.
    if (w.file_check_sum2 > 0) {
        const std::string s2 = h(w.file_check_sum2), ro = h(w.read_option_sum2), re = h(w.read_eeprom_sum2);
        if (!w.checksum_show) {
            lines.push_back("read option check sum=no check_sum" + kNoOption);
        } else {
            switch (hit.greatest(ReadLine::OptionSum, [](const Chip& row) { return row.options.read_line; })) {
            case ReadLine::CheckSum: lines.push_back("read check sum=" + s2 + "(ROM), " + ro + "(OPTION)"); break;
            case ReadLine::Crc: lines.push_back("read CRC Value=" + s2 + "(ROM), " + o + "(OPTION)"); break;
            case ReadLine::None: break;
            case ReadLine::OptionSum: lines.push_back("read option check sum=" + s2 + kNoOption); break;
            }
            auto extra = [&](ReadExtra kind) {
                return hit.any([kind](const Chip& row) { return row.options.read_extra == kind; });
            };
            if (extra(ReadExtra::OptionEeprom)) lines.push_back("read CRC Value=" + s2 + "(ROM), " + ro + "(OPTION)," + re + "(EEPROM)");
            if (extra(ReadExtra::Eeprom)) lines.push_back("read CRC Value=" + s2 + "(ROM), " + re + "(EEPROM)");
            if (extra(ReadExtra::BootFromImage))
                lines.push_back("read CRC Value=" + s2 + "(ROM), " + ro + "(OPTION)," + re + "(EEPROM)," + b + "(Bootloader)");
            if (extra(ReadExtra::BootFromChip))
                lines.push_back("read CRC Value=" + s2 + "(ROM), " + ro + "(OPTION)," + re + "(EEPROM)," +
                                h(w.read_crc_value_bootloader) + "(Bootloader)");
        }
    }

    g_lines = std::move(lines);
    if (main_hooks().set_info_panel) main_hooks().set_info_panel(g_lines);
}
