// Every model's read against its chip: the option read, the ROM range and its
// addressing, the boot-loader and MTP areas and the EEPROM, with the chip filled
// with a pattern so that each byte must land where the read puts it. Expected
// requests and ranges come from the model lists in tests/support/read_facts.h.
#include "tests/readback/readback_fixture.h"
#include "tests/support/read_facts.h"

#include <cstdio>
#include <string>

using namespace read_facts;

namespace {

struct WalkCase {
    Model model;
    int r0 = -1;   // the chip's option byte r[0]; -1: left as filled
    int a2 = -1;   // the program's option byte a[2] when the read starts
    int a6 = -1;   // and a[6]
    int r6 = -1;   // the chip's option byte r[6]
};

std::string case_name(const WalkCase& c) {
    std::string s(model_name(c.model));
    char b[16];
    if (c.r0 >= 0) { std::snprintf(b, sizeof b, "_r0_%02X", c.r0); s += b; }
    if (c.a2 >= 0) { std::snprintf(b, sizeof b, "_a2_%02X", c.a2); s += b; }
    if (c.a6 >= 0) { std::snprintf(b, sizeof b, "_a6_%02X", c.a6); s += b; }
    if (c.r6 >= 0) { std::snprintf(b, sizeof b, "_r6_%02X", c.r6); s += b; }
    return s;
}

void PrintTo(const WalkCase& c, std::ostream* os) { *os << case_name(c); }

// Each model once per branch of its ROM rule (and of its boot-loader bit).
std::vector<WalkCase> walk_cases() {
    std::vector<WalkCase> out;
    for (Model m : all_models()) {
        const RomRule rule = rom_rule(m);
        switch (rule.kind) {
        case RomRule::R0Low3:
        case RomRule::PageR0Low3:
            // Bit 3 set as well: only the low three bits count.
            for (int v = 0; v < 8; ++v) out.push_back({m, 0x08 | v});
            break;
        case RomRule::PageR0High:
            // Bits 0 to 3 and 7 do not count.
            for (int r0 : {0x50, 0x5B, 0x60, 0xE7, 0x70, 0x00, 0x40}) out.push_back({m, r0});
            break;
        case RomRule::A2Bit:
            out.push_back({m, -1, rule.bit, -1});
            out.push_back({m, -1, 0xFF & ~rule.bit, -1});
            break;
        case RomRule::A6Bit: {
            const uint8_t boot = boot_area(m)->bit;
            for (int a6 : {int(rule.bit), 0xFF & ~rule.bit})
                for (int r6 : {0, int(boot)}) out.push_back({m, -1, -1, a6, r6});
            break;
        }
        default:
            out.push_back({m});
        }
    }
    return out;
}

uint8_t pattern(size_t i) { return static_cast<uint8_t>((i * 7 + (i >> 8) * 13 + 3) & 0xFF); }

class ModelWalk : public ReadTest, public ::testing::WithParamInterface<WalkCase> {
protected:
    // The chip of the model as the programmer lays it out, then filled with
    // the pattern (code, EEPROM) and with 0x5A option bytes.
    void load_chip(const WalkCase& c) {
        prepare(c.model);
        auto& s = ws();
        if (rom_rule(c.model).kind == RomRule::ParamPage) {
            // ROM range 0x0040..0x013F from the parameter page words.
            s.file_buf[0x7D04] = 0x00; s.file_buf[0x7D05] = 0x40;
            s.file_buf[0x7D06] = 0x01; s.file_buf[0x7D07] = 0x3F;
        }
        std::copy(s.file_buf.begin() + s.pin_addr_start, s.file_buf.begin() + s.pin_addr_end + 16,
                  programmer->rom.begin() + s.pin_addr_start);
        reader->render(c.model);
        auto& chip = reader->chip;
        chip.from_download = false;
        for (size_t i = 0; i < chip.code.size(); ++i) chip.code[i] = pattern(i);
        for (size_t i = 0; i < chip.eeprom.size(); ++i) chip.eeprom[i] = pattern(i + 0x55);
        std::fill(chip.option_slots.begin(), chip.option_slots.end(), uint8_t(0x5A));
        if (c.r0 >= 0) chip.option_slots[0] = static_cast<uint8_t>(c.r0);
        if (c.r6 >= 0) chip.option_slots[6] = static_cast<uint8_t>(c.r6);
        if (c.a2 >= 0) {
            s.file_buf[size_t(s.config_addr_start + 2)] = static_cast<uint8_t>(c.a2);
            // The chip says the other: the read follows the chip's option byte.
            std::fill(chip.option_slots.begin(), chip.option_slots.end(), static_cast<uint8_t>(c.a2 ^ 0xFF));
        }
        // The program's a[6] says the other than the chip's r[6], which the
        // rebuild copies to a[6]: the read follows the chip.
        if (c.a6 >= 0) s.file_buf[size_t(s.config_addr_start + 6)] = static_cast<uint8_t>(c.a6);
    }

    std::vector<uint16_t> sent(uint8_t command) const { return addresses(command); }
};

TEST_P(ModelWalk, ReadsWhatTheChipHolds) {
    const WalkCase& c = GetParam();
    const Model m = c.model;
    const OptionRead* opt = option_read(m);
    ASSERT_NE(opt, nullptr) << "no option read listed for " << model_name(m)
                            << " in option_reads() of tests/support/read_facts.h";

    load_chip(c);
    const int32_t start_before = ws().rom_addr_start, end_before = ws().rom_addr_end;
    send_command(1, 0, 0x37);
    receive_ack();
    programmer->frames.clear();
    ReadBuffers b = make_read_buffers();
    ASSERT_TRUE(read_code(b)) << "refused request " << std::hex << int(b.failed_command) << " at "
                              << b.failed_address;

    // Option read.
    std::vector<uint16_t> with_cmd = sent(opt->command);
    ASSERT_GE(with_cmd.size(), opt->addresses.size());
    EXPECT_EQ(std::vector<uint16_t>(with_cmd.begin(), with_cmd.begin() + long(opt->addresses.size())), opt->addresses);
    char landing[8];
    std::snprintf(landing, sizeof landing, "%04X", unsigned(opt->landing));
    EXPECT_EQ(b.optionaddr_temp, landing);

    // ROM range by the model's rule.
    const RomRule rule = rom_rule(m);
    int32_t start = 0, end = 0;
    switch (rule.kind) {
    case RomRule::Fixed: end = rule.else_end; break;
    case RomRule::R0Low3:
    case RomRule::PageR0Low3: {
        bool then = false;
        for (int v : rule.values) then = then || (c.r0 & 7) == v;
        end = then ? rule.then_end : rule.else_end;
        break;
    }
    case RomRule::PageR0High:
        end = (c.r0 & 0x70) == 0x50 ? rule.then_end : (c.r0 & 0x70) == 0x60 ? rule.else_end : rule.other_end;
        break;
    // The chip's option bytes, all a2 XOR 0xFF, and its r[6].
    case RomRule::A2Bit: end = ((c.a2 ^ 0xFF) & rule.bit) ? rule.then_end : rule.else_end; break;
    case RomRule::A6Bit: end = (c.r6 & rule.bit) ? rule.then_end : rule.else_end; break;
    case RomRule::ParamPage: start = 0x40; end = 0x13F; break;
    case RomRule::Unchanged: start = start_before; end = end_before; break;
    }
    std::vector<uint16_t> expect_code;
    if (opt->command == 0x38) expect_code = opt->addresses;
    const int unit = byte_rom(m) ? 1 : 2;
    for (int32_t block = start / 32; block <= end / 32 && end >= start; ++block)
        expect_code.push_back(static_cast<uint16_t>(block * 32 / unit));
    const auto boot = boot_area(m);
    const bool boot_read = boot && c.r6 >= 0 && (c.r6 & boot->bit);
    if (boot_read)
        for (int32_t a = boot->first; a <= boot->last; a += 32) expect_code.push_back(static_cast<uint16_t>(a));
    for (int k = 0; k < mtp_requests(m); ++k) expect_code.push_back(static_cast<uint16_t>(0xC000 + 16 * k));
    const std::vector<uint16_t> code = sent(0x38);
    EXPECT_EQ(code, expect_code);

    const int32_t final_start = boot_read ? boot->first : start, final_end = boot_read ? boot->last : end;
    EXPECT_EQ(b.rom_addr_start, final_start);
    EXPECT_EQ(b.rom_addr_end, final_end);

    // Each ROM byte from the chip at its image address (words: two bytes each).
    for (int32_t a = start; a <= end && end >= start; ++a)
        if (b.file_buf[size_t(a)] != pattern(size_t(a))) {
            ADD_FAILURE() << "ROM differs first at " << std::hex << a;
            break;
        }
    if (boot_read)
        for (int32_t a = boot->first; a <= boot->last; ++a)
            if (b.file_bootloadrom_buf[size_t(a - boot->first)] != pattern(size_t(a))) {
                ADD_FAILURE() << "boot-loader area differs first at " << std::hex << a;
                break;
            }
    if (const int n = mtp_requests(m))
        for (int i = 0; i < 32 * n; ++i)
            if (b.file_buf[size_t(0x8000 + i)] != pattern(size_t(2 * 0xC000 + i))) {
                ADD_FAILURE() << "MTP area differs first at " << std::hex << 0x8000 + i;
                break;
            }

    // EEPROM.
    const auto ee = eeprom(m);
    if (!ee) return;
    programmer->frames.clear();
    ASSERT_TRUE(read_eeprom_code(b));
    const int step = ee->words ? 16 : 32;
    EXPECT_EQ(sent(0x42), stepped(0, step, ee->last / step + 1));
    const size_t bytes = size_t(ee->last + 1) * (ee->words ? 2 : 1);
    for (size_t i = 0; i < bytes; ++i)
        if (b.file_eeprom_buf[i] != pattern(i + 0x55)) {
            ADD_FAILURE() << "EEPROM differs first at " << std::hex << i;
            break;
        }
    EXPECT_EQ(b.file_eeprom_buf[bytes], 0xFF) << "EEPROM image written past " << std::hex << bytes - 1;
}

INSTANTIATE_TEST_SUITE_P(AllModels, ModelWalk, ::testing::ValuesIn(walk_cases()),
                         [](const auto& info) { return case_name(info.param); });

// The read command asks for the EEPROM of exactly the models that have one.
class EepromPresence : public ReadTest, public ::testing::WithParamInterface<Model> {};

TEST_P(EepromPresence, ReadAsksForTheEepromOnlyWhereThereIsOne) {
    const Model m = GetParam();
    prepare(m);
    auto& s = ws();
    std::copy(s.file_buf.begin() + s.pin_addr_start, s.file_buf.begin() + s.pin_addr_end + 16,
              programmer->rom.begin() + s.pin_addr_start);
    reader->render(m);
    read_command();
    ASSERT_EQ(last_read_outcome(), ReadOutcome::Done) << ::testing::PrintToString(boxes.texts());
    EXPECT_EQ(!addresses(0x42).empty(), eeprom(m).has_value()) << "by eeprom() of tests/support/read_facts.h";
}

INSTANTIATE_TEST_SUITE_P(AllModels, EepromPresence, ::testing::ValuesIn(all_models()),
                         [](const auto& info) { return std::string(model_name(info.param)); });

} // namespace

namespace {

// The option area rebuilt from what the chip hands out, for every model and
// every branch of its selector.
struct RebuildCase {
    Model model;
    int r0;  // the chip's r[0]; -1: the pattern's
};
void PrintTo(const RebuildCase& c, std::ostream* os) { *os << model_name(c.model) << " r0 " << c.r0; }

std::vector<RebuildCase> rebuild_cases() {
    std::vector<RebuildCase> out;
    for (Model m : all_models()) {
        const Rebuild* r = rebuild(m);
        if (!r) {
            out.push_back({m, -1});  // fails: every model has a rule
            continue;
        }
        switch (r->sel.kind) {
        case Selector::None: out.push_back({m, -1}); break;
        case Selector::ModeIs:
            for (int v = 0; v < 8; ++v) out.push_back({m, 0x08 | v});
            break;
        case Selector::Tree:
            for (auto [F, M] : {std::pair{3, 0}, {5, 7}, {6, 7}, {6, 1}, {6, 0}, {5, 0}, {0, 0}, {7, 1}})
                out.push_back({m, F << 4 | M});
            break;
        case Selector::FourF:
            for (int F = 0; F <= 5; ++F) out.push_back({m, F << 4});
            break;
        }
    }
    return out;
}

class OptionRebuild : public ReadTest, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(OptionRebuild, AreaHoldsTheBytesReadByTheModelsRule) {
    const auto [m, r0] = GetParam();
    const Rebuild* rule = rebuild(m);
    ASSERT_NE(rule, nullptr) << "no rebuild rule listed for " << model_name(m)
                             << " in rebuilds() of tests/support/read_facts.h";
    const OptionRead* opt = option_read(m);
    ASSERT_NE(opt, nullptr);

    // The chip's option bytes hold a pattern, then all 0x00 (so that every mask bit
    // shows) and all 0xFF.
    for (int fill : {-1, 0x00, 0xFF}) {
        SCOPED_TRACE(fill < 0 ? std::string("pattern") : "all " + std::to_string(fill));
        prepare(m);
        auto& s = ws();
        std::copy(s.file_buf.begin() + s.pin_addr_start, s.file_buf.begin() + s.pin_addr_end + 16,
                  programmer->rom.begin() + s.pin_addr_start);
        reader->render(m);
        auto& chip = reader->chip;
        chip.from_download = false;
        for (size_t i = 0; i < chip.option_slots.size(); ++i)
            chip.option_slots[i] = fill < 0 ? static_cast<uint8_t>(i * 37 + 11) : static_cast<uint8_t>(fill);
        if (r0 >= 0) chip.option_slots[0] = static_cast<uint8_t>(r0);
        const std::vector<uint8_t> r = chip.option_slots;
        const int32_t area = s.config_addr_start;
        std::fill(s.file_buf.begin() + area, s.file_buf.begin() + area + 32, uint8_t(0xEE));

        send_command(1, 0, 0x37);
        receive_ack();
        ReadBuffers b = make_read_buffers();
        ASSERT_TRUE(read_code(b));

        // The bytes that landed in the area itself, then the copies, then the mask.
        std::vector<uint8_t> a(32, 0xEE);
        for (int j = 0; j < 32; ++j) {
            const int32_t from = area + j - opt->landing;
            if (from >= 0 && size_t(from) < r.size()) a[size_t(j)] = r[size_t(from)];
        }
        for (const Copy& c : rule->copies) {
            const int shift = c.shifted ? rule->sel.shift(a[0]) : 0;
            const std::vector<uint8_t> src = rule->from_area ? a : r;
            for (int i = 0; i < c.n; ++i) a[size_t(c.dst + i)] = src[size_t(c.src + shift + i)];
        }
        for (size_t i = 0; i < rule->mask.size(); ++i) a[i] |= rule->mask[i];

        const std::vector<uint8_t> got(b.file_buf.begin() + area, b.file_buf.begin() + area + 32);
        for (size_t i = 0; i < 32; ++i) {
            const bool same = rule->mask_unknown ? (got[i] & a[i]) == a[i] : got[i] == a[i];
            if (!same) {
                ADD_FAILURE() << model_name(m) << ": option byte " << i << " is " << std::hex << int(got[i]) << ", expected "
                              << int(a[i]);
                break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllModels, OptionRebuild, ::testing::ValuesIn(rebuild_cases()), [](const auto& info) {
    char b[8];
    std::snprintf(b, sizeof b, "%02X", unsigned(info.param.r0 & 0xFF));
    return std::string(model_name(info.param.model)) + (info.param.r0 >= 0 ? std::string("_r0_") + b : "");
});

} // namespace
