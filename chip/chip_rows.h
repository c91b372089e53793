#pragma once
// How the chip table is made from its rows. A row copies its parent (a base row, an
// intermediate row or any chip's row named by its model), sets its own facts, and
// `derive` then gives every group the values that follow from the ROM ends, the
// EEPROM size and the areas beside the ROM. A chip whose value truly differs from
// the derived one names an override after its row; a row that copies a chip's row
// keeps that chip's overrides, applied again after its own values are derived,
// unless it names `without_parent_overrides`.
#include "chip/chip.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace chip_rows {

// The facts that follow from the ROM ends, the EEPROM size and the areas beside the ROM.
constexpr void derive(Chip& c) {
    const MemoryFacts& m = c.memory;
    // Check range: one end, or the shorter end first for the option-bit and variant
    // rules; the three ends of the option-copy rule are the rule's own.
    if (c.checks.range == RangeRule::Fixed) c.checks.ends = {m.rom_end, 0, 0};
    else if (c.checks.range == RangeRule::OptionBit || c.checks.range == RangeRule::Variant)
        c.checks.ends = {m.short_rom_end, m.rom_end, 0};
    else if (c.checks.range == RangeRule::FromPage) c.checks.ends = {};
    // Read-back range: where the options choose the ROM end, the one they give.
    ReadRomRange& r = c.read_back.rom_range;
    if (c.checks.range == RangeRule::OptionBit || c.checks.range == RangeRule::Variant ||
        c.checks.range == RangeRule::CopyBits)
        r.kind = ReadRomRangeKind::Options;
    switch (r.kind) {
    case ReadRomRangeKind::Fixed: r.end_true = m.rom_end; r.end_false = 0; break;
    case ReadRomRangeKind::R0Low3: r.end_true = m.short_rom_end; r.end_false = m.rom_end; break;
    default: r.end_true = r.end_false = 0; break;
    }
    // MTP area: in MTP mode the ROM limit byte of the program-end scan is its last
    // page, the capacity (files and download alike) its last word; the read brings
    // it back in 32-byte blocks (16 words a request from device word 0xC000) into
    // the image from its first byte, and the download sends it as a range of its own.
    if (m.has_mtp_area()) {
        c.checks.fixed_limit_byte = static_cast<uint8_t>(m.mtp_end >> 8);
        c.files.mtp_capacity = static_cast<uint16_t>(m.mtp_end >> 1);
        c.download.limit_option8_clear = m.mtp_end >> 1;
        c.download.mtp_range = true;
        c.read_back.extra_area = {.kind = ReadExtraAreaKind::Mtp, .first = 0xC000,
                                  .count = static_cast<uint8_t>((m.mtp_end - m.mtp_start + 1) / 32), .step = 0x10,
                                  .base = m.mtp_start};
    }
    // A program end kept in the special area of a chip without an EEPROM page: its
    // projects do not carry that area and the .ENWRT open blanks it, so the open
    // takes the end from the project's records.
    if (m.spec_cfg_area && !m.eeprom_page) c.files.enwrt_program_end = true;
    // EEPROM: read to its last byte, sent and checked in full, files of its size,
    // all of it in the EEPROM CRC.
    const int n = m.eeprom_bytes;
    c.read_back.eeprom.last = n - 1;
    c.download.eeprom_limit = n;
    c.download.eeprom_sent = n;
    c.files.eeprom.open = c.files.eeprom.save = static_cast<uint16_t>(n ? n : 65535);
    c.options.eeprom_crc_bytes = static_cast<uint16_t>(n);
}

// A row's own facts.
using Facts = void (*)(Chip&);

// An override of derived values. Its name is what tells overrides apart (a row
// keeps each once): the table is made at compile time, where the addresses of
// functions are not compared (GCC refuses to compare them once null-pointer checks
// are instrumented, as -fsanitize=null does), so no two overrides share a name.
struct Override {
    std::string_view name;  // empty: no override
    Facts apply = nullptr;
};

// Named after a row, it drops the overrides the row would keep from its parent.
inline constexpr Override without_parent_overrides = {"without_parent_overrides", [](Chip&) {}};

// What a row derives from: a base or intermediate row, or the row of a chip named by
// its model (which may stand anywhere in the table).
struct Parent {
    const Chip* row = nullptr;
    Model model{};
    constexpr Parent(const Chip& r) : row(&r) {}
    constexpr Parent(Model m) : model(m) {}
};

// A chip's row: its parent, its model, its own facts, then the overrides of derived
// values.
struct Row {
    Parent parent;
    Model model;
    Facts facts;
    std::array<Override, 2> overrides;
};

constexpr Row row(Parent parent, Model model, Facts facts, Override override1 = {}, Override override2 = {}) {
    return {parent, model, facts, {override1, override2}};
}

// An intermediate row: its parent with the facts that several chips share beyond it.
constexpr Chip intermediate(const Chip& parent, Facts facts) {
    Chip c = parent;
    facts(c);
    return c;
}

// A pin entry; its count is the length of its run.
constexpr PinEntryFacts pin_entry(uint8_t a, uint8_t b, uint8_t c, uint8_t d, std::initializer_list<uint8_t> run) {
    PinEntryFacts e{.a = a, .b = b, .c = c, .d = d, .count = static_cast<uint8_t>(run.size())};
    for (size_t i = 0; i < run.size(); ++i) e.run[i] = run.begin()[i];
    return e;
}

// The mask bytes of the option-area rebuild; mask_size is their number.
constexpr void mask(OptionAreaRebuild& r, std::initializer_list<uint8_t> bytes) {
    r.mask = {};
    for (size_t i = 0; i < bytes.size(); ++i) r.mask[i] = bytes.begin()[i];
    r.mask_size = static_cast<uint8_t>(bytes.size());
}

// The overrides in force for a row: its parent's, then its own, each once.
inline constexpr size_t kMaxOverrides = 4;
using Overrides = std::array<Override, kMaxOverrides>;

// The rows made in model order (a model without a row keeps an empty one).
struct Table {
    std::array<Chip, kModelCount> rows{};
    bool complete = false;      // false: a row's parents lead back to itself, or a parent has no row
    bool overrides_fit = true;  // false: a row has more than kMaxOverrides overrides in force
};

// Adds o to the overrides in force unless it is there already.
constexpr bool add_override(Overrides& in_force, const Override& o) {
    for (Override& f : in_force) {
        if (f.name == o.name) return true;
        if (f.name.empty()) {
            f = o;
            return true;
        }
    }
    return false;
}

// Makes the rows. A row is made once its parent is, so a chip's row may name a
// parent that stands later in the list.
template <size_t N>
constexpr Table make_table(const Row (&rows)[N]) {
    Table t;
    std::array<bool, kModelCount> made{};
    std::array<Overrides, kModelCount> in_force{};
    size_t count = 0;
    for (bool progress = true; progress;) {
        progress = false;
        for (const Row& r : rows) {
            const size_t i = static_cast<size_t>(r.model);
            if (made[i]) continue;
            const size_t p = static_cast<size_t>(r.parent.model);
            if (!r.parent.row && !made[p]) continue;
            Chip c = r.parent.row ? *r.parent.row : t.rows[p];
            c.model = r.model;
            r.facts(c);
            derive(c);
            bool keep_parents = !r.parent.row;
            for (const Override& o : r.overrides)
                if (o.name == without_parent_overrides.name) keep_parents = false;
            Overrides& mine = in_force[i];
            if (keep_parents)
                for (const Override& o : in_force[p])
                    if (!o.name.empty()) t.overrides_fit &= add_override(mine, o);
            for (const Override& o : r.overrides)
                if (!o.name.empty() && o.name != without_parent_overrides.name) t.overrides_fit &= add_override(mine, o);
            for (const Override& o : mine)
                if (!o.name.empty()) o.apply(c);
            t.rows[i] = c;
            made[i] = progress = true;
            ++count;
        }
    }
    t.complete = count == N;
    return t;
}

} // namespace chip_rows
