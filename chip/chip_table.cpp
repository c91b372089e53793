/*
 * Builds, at compile time, one fixed description of every supported chip model and hands it out
 * through chip_table(). Constexpr base and intermediate Chip values state what a group of models
 * shares. Each entry of kRows starts from one of them, or from another model's entry named by its
 * Model, and its lambda rewrites only the fields that differ. An entry may also name Override
 * objects after the lambda. make_table turns kRows into kTable, whose rows array is sized by
 * kModelCount. Static asserts check at compile time that each model has exactly one row, that
 * every chain of sources reaches a base row, and that no row has too many overrides.
 */
#include "chip/chip.h"
#include "chip/chip_rows.h"

// The chip table. Each group of chips starts from a base row that holds the facts
// its chips share; an intermediate row adds what several chips of the group share
// beyond it. A chip's row copies a base row, an intermediate row or any chip's row
// (named by its model) and changes what differs, field by field. The ROM end and the
// EEPROM size are stated once, in the memory facts; `derive` gives every other group
// the values that follow from them, and the few chips whose values truly differ name
// their override after the row. A row that copies a chip's row keeps that chip's
// overrides (chip/chip_rows.h).
// clang-format off
namespace {

using namespace chip_rows;

// Overrides of derived values.
// The EEPROM end may lie anywhere below 256 bytes, though fewer are sent.
constexpr Override eeprom_end_below_256 = {"eeprom_end_below_256", [](Chip& c) { c.download.eeprom_limit = 256; }};
// A save of the EEPROM file writes 256 bytes.
constexpr Override eeprom_save_256 = {"eeprom_save_256", [](Chip& c) { c.files.eeprom.save = 256; }};
// A save of the EEPROM file is not cut to the EEPROM size.
constexpr Override eeprom_save_unlimited = {"eeprom_save_unlimited", [](Chip& c) { c.files.eeprom.save = 65535; }};

// Column guide of the base rows: memory (family, pages, ROM ends, EEPROM bytes),
// checks (range rule, page write, check form, pins), read_back (option read, ROM
// range kind, addressing, rebuild), read_command (rebuild, option copy, stored
// values), download (answer form, switches), files (file kinds, projects),
// options (codec, ranks, panel lines), catalogue (category, order, dialog, picture).
// A row states its catalogue facts in full: they are each chip's own.

// ---- 7D00 family, one-time-programmable, first generation: no program end in the image,
// one byte-addressed option read landing at the option area; the programmer answers a
// download with the option bytes. Rows: option area at 0x4100, older project names.
constexpr Chip k7D00FirstGen = {
    .memory = {.family = Family::F7D00, .no_program_end = true},
    .read_back = {.option_read = {.count = 1, .landing = 0x2100}, .byte_addressed = true},
    .download = {.answer = AnswerForm::Option4Bytes, .check_sum_error = true, .count_limit_coupled = true},
};

// Option area at 0x4100: the option read lands there, and its first byte is copied to 0x4120.
constexpr Chip k7D00FirstGen4100 = intermediate(k7D00FirstGen, [](Chip& c) {
    // option_read is replaced as a whole here, so any field the braces leave out returns to its
    // default rather than keeping the base row's value. k7D00FirstGen names no .first either, so
    // the landing is the only real change. The 0x4120 target of the rebuild lies 0x20 above this
    // landing, the same distance that 0x2120 lies above 0x2100 in the later 7D00 rows.
    c.memory.option_area_4100 = true;
    c.read_back.option_read = {.count = 1, .landing = 0x4100};
    c.read_command.option_rebuild = OptionRebuild::FirstByteTo4120;
});

// ---- 7D00 family, one-time-programmable, later kinds: the option bytes read from device
// address `first` (word-addressed; 0x8000 into 0x2100 unless the row says otherwise), an
// option-area rebuild and stored check values.
constexpr Chip k7D00Otp = {
    .memory = {.family = Family::F7D00, .no_program_end = true},
    .read_back = {.option_read = {.first = 0x8000, .count = 1, .landing = 0x2100}},
    .download = {.answer = AnswerForm::Option4Bytes, .check_sum_error = true, .count_limit_coupled = true},
};

// Option area at 0x4100: the option read lands there, and its first byte is copied to 0x4120.
constexpr Chip k7D00Otp4100 = intermediate(k7D00Otp, [](Chip& c) {
    // Because option_read is reassigned as a whole struct, .first = 0x8000 has to be stated again
    // here. Leaving it out would drop k7D00Otp's 0x8000 start and fall back to the field's
    // default, while count and landing would still look right.
    c.memory.option_area_4100 = true;
    c.read_back.option_read = {.first = 0x8000, .count = 1, .landing = 0x4100};
    c.read_command.option_rebuild = OptionRebuild::FirstByteTo4120;
});

// The ROM check sum stored in the option area.
constexpr Chip k7D00OtpAreaSum = intermediate(k7D00Otp, [](Chip& c) {
    // stored is assigned whole: base OptionArea and one Sum pair at 0x1F/0x1E, with no variant
    // split. QX63P38, QX63P79, QX63P438, QX65P548, QX63P738 and QX63P0285 are built on this
    // intermediate, and none of them assigns stored again, so all six keep this pair.
    c.read_command.stored = {.base = StoredBase::OptionArea, .when = {{{StoredValue::Sum, 0x1F, 0x1E}}}};
});

// A program end in the image, kept at parameter page +0x80 and held against the short limit
// (page +6) on download and on open; a read and an opened .ENWRT project set it.
constexpr Chip k7D00OtpProgramEnd = intermediate(k7D00Otp, [](Chip& c) {
    // Clears the no_program_end that k7D00Otp sets, so every row built from here, directly or
    // through k7D00OtpVariantEnds, carries a program end. The download and file settings on the
    // next two lines go with it, and rows that drop one of them (QX63P0688, QX65P7515) clear it by
    // hand.
    c.memory.no_program_end = false;
    c.download.end_in_parameter_page = true; c.download.short_limit = true;
    c.files.capacity = CapacityForm::PageEnd; c.files.enwrt_program_end = true;
});

// ROM ends by variant code (short end for codes 2 and 3), the range written at page +4; one
// option read landing at 0x2120, ten option bytes rebuilt and copied, check sums stored by
// variant code.
constexpr Chip k7D00OtpVariantEnds = intermediate(k7D00OtpProgramEnd, [](Chip& c) {
    // variants = 0b00001100 has bits 2 and 3 set, the two codes that take the short ROM end.
    // QX63P0383 and QX1153 set 0b00110000 instead (bits 4 and 5). This intermediate names no ROM
    // ends itself, so every row built on it gives rom_end and short_rom_end in its own lambda.
    c.checks.range = RangeRule::Variant; c.checks.variants = 0b00001100; c.checks.write = PageWrite::At4;
    // Lands at 0x2120 rather than the base's 0x2100. .first is stated again because the struct is
    // assigned whole.
    c.read_back.option_read = {.first = 0x8000, .count = 1, .landing = 0x2120};
    // Two copies of 2 and 8 bytes make 10, the option_copy_bytes set two lines below. The 8-byte
    // copy is marked true. With selector MEquals, m_value 3 and value 8, it is the copy that is
    // shifted by 8 when M is 3, as the kF000Word14SixPins comment says for its own copies.
    c.read_back.rebuild = {.copies = {{{0, 0, 2}, {2, 2, 8, true}}}, .selector = RebuildSelector::MEquals, .m_value = 3,
        .value = 8};
    c.read_command.option_copy_bytes = 10;
    // The sums are chosen by variant code. .variant = 3 picks the 0x19/0x18 pair for code 3, and
    // other codes take the 0x17/0x16 pair. Rows that move these pairs restate both, because
    // assigning stored replaces .variant and .otherwise too.
    c.read_command.stored = {.base = StoredBase::OptionCopy, .variant = 3, .when = {{{StoredValue::Sum, 0x19, 0x18}}},
        .otherwise = {StoredValue::Sum, 0x17, 0x16}};
});

// ---- 8D00 family: the ROM end chosen by option copy byte 0 (three ends, stated in the
// check rule), option read from 0x8000 landing at 0x8120.
constexpr Chip k8D00Otp = {
    .memory = {.family = Family::F8D00},
    .checks = {.range = RangeRule::CopyBits, .ends = {0x3FFF, 0x1FFF, 0x7FFF}, .write = PageWrite::At4,
               .derived = DerivedPage::Option0RomEndAndOption9Window},
    .read_back = {.option_read = {.first = 0x8000, .count = 1, .landing = 0x8120}},
    .read_command = {.stored = {.rule = StoredRule::ByFOptionCopy}},
    .download = {.check_sum_error = true, .count_limit_coupled = true},
};

// ---- F000 family, 14-bit program words: the ROM end by variant code (short end for codes
// 2 and 3), the read-back range by r[0] AND 7; masked CRC. Rows: the two ROM ends, pin
// entries, option-area rebuild, stored check sums.
constexpr Chip kF000Word14 = {
    .memory = {.family = Family::FF000, .word14 = true, .masked_words = true, .spec_cfg_area = true},
    .checks = {.range = RangeRule::Variant, .variants = 0b00001100, .write = PageWrite::At7,
               .form = CheckForm::CrcHighMasked},
    .read_back = {.option_read = {.first = 0x8000, .count = 2, .landing = 0xE020}},
    .read_command = {.stored = {.base = StoredBase::OptionCopy, .variant = 3,
                                                     .when = {{{StoredValue::Sum, 0x23, 0x22}}},
                                                     .otherwise = {StoredValue::Sum, 0x21, 0x20}}},
    .download = {.answer_masked = true},
    .files = {.enwrt_program_end = true},
    .options = {.sum = OptionSum::MaskedCopy, .option_crc = {.words = 6, .mask = true, .special = true},
                .check_line = CheckLine::MaskedCrc},
};

// Six pin entries (variant codes 2 and 5 alike); four option bytes rebuilt, then eight more
// shifted by 8 when M = 3.
constexpr Chip kF000Word14SixPins = intermediate(kF000Word14, [](Chip& c) {
    // pin_entry is called once for each of .v2, .v3 and .v5. v2 and v5 pass identical arguments.
    // Each list has six entries, and v3 swaps entries 2 to 5 of v2's list (2, 3, 4, 5) for 6, 7, 8
    // and 9.
    c.checks.pins = {.v2 = pin_entry(16, 18, 0, 0, {0, 1, 2, 3, 4, 5}),
        .v3 = pin_entry(17, 19, 0, 4, {0, 1, 6, 7, 8, 9}), .v5 = pin_entry(16, 18, 0, 0, {0, 1, 2, 3, 4, 5})};
    // Copies of 4 and 8 bytes make a 12-byte rebuild. QX65P7395 keeps it and sets
    // option_copy_bytes to 12 to match. QX65P7358 and QX65P7325 keep it and give their masks
    // twelve entries.
    c.read_back.rebuild = {.copies = {{{0, 0, 4}, {4, 4, 8, true}}}, .selector = RebuildSelector::MEquals, .m_value = 3,
        .value = 8};
});

// ---- F000 family, one-time-programmable: one ROM end, option read from 0x8000 into 0xE020,
// CRC stored at the special area, twelve option CRC words. Rows: ROM end(s), option rebuild,
// option CRC words.
constexpr Chip kF000Otp = {
    .memory = {.family = Family::FF000, .spec_cfg_area = true},
    .checks = {.range = RangeRule::Fixed, .write = PageWrite::At7, .form = CheckForm::CrcHighFirst},
    .read_back = {.option_read = {.first = 0x8000, .count = 2, .landing = 0xE020},
                  .rom_range = {.kind = ReadRomRangeKind::Fixed}},
    .read_command = {.stored = {.base = StoredBase::OptionCopy,
                                                     .when = {{{StoredValue::Sum, 0x19, 0x18}}}}},
    .download = {.check_sum_error = true},
    .files = {.enwrt_program_end = true},
    .options = {.option_crc = {.words = 12, .special = true}, .check_line = CheckLine::OtpCrc},
};

// ROM ends by variant code (short end for codes 2 and 3), check sums stored by variant code,
// the CRC read-back line; error code 5 reads "通讯错误!".
constexpr Chip kF000OtpVariantEnds = intermediate(kF000Otp, [](Chip& c) {
    // Bits 2 and 3 give the short end to codes 2 and 3, as in the 7D00 variant rows. The ends come
    // from each chip's row, because kF000Otp names none.
    c.checks.range = RangeRule::Variant; c.checks.variants = 0b00001100;
    // Both pairs are restated: code 3 uses 0x39/0x38, and other codes use the 0x19/0x18 pair that
    // kF000Otp gives every code.
    c.read_command.stored = {.base = StoredBase::OptionCopy, .variant = 3, .when = {{{StoredValue::Sum, 0x39, 0x38}}},
        .otherwise = {StoredValue::Sum, 0x19, 0x18}};
    // Turns off kF000Otp's check_sum_error. QX1184 and QX1127 turn it back on, and QX1193 inherits
    // it on from QX1184. QX1198, QX1170, QX1144, QX63P0528 and QX63P0248 leave it off.
    c.download.check_sum_error = false;
    c.options.read_line = ReadLine::Crc;
});

// ---- F000 family, flash with an EEPROM page: one ROM end read back as a fixed range, the
// EEPROM read, sent and saved in full. Rows: ROM end, EEPROM bytes, option read and rebuild.
constexpr Chip kF000Flash = {
    .memory = {.family = Family::FF000, .eeprom_page = true, .flash = true, .spec_cfg_area = true},
    .checks = {.range = RangeRule::Fixed, .write = PageWrite::At7, .form = CheckForm::CrcHighFirst},
    .read_back = {.rom_range = {.kind = ReadRomRangeKind::Fixed}},
    .files = {.target_byte = true, .enwrt_program_end = true},
    .options = {.check_line = CheckLine::FlashCrc, .read_line = ReadLine::Crc, .target = TargetSlot::Freq},
};

// Byte sums rather than CRCs: 64 EEPROM bytes, six option bytes read with option-byte requests;
// the programmer answers with the option check sum.
constexpr Chip kF000FlashByteSum = intermediate(kF000Flash, [](Chip& c) {
    // EEPROM size is one of the memory facts the file's header says are stated once, so the values
    // that follow from 64 bytes come from derive. None of the rows built on this intermediate
    // names an EEPROM override.
    c.memory.eeprom_bytes = 64;
    c.checks.form = CheckForm::ByteSumStored;
    // Two option-byte requests start at 0x8000 and step by 32, landing at 0xE020. The rebuild on
    // the next lines keeps 6 bytes, and option_copy_bytes = 6 repeats that count.
    c.read_back.option_read = {.request = OptionReadRequest::OptionBytes, .first = 0x8000, .step = 32, .count = 2,
        .landing = 0xE020};
    c.read_back.rebuild = {.copies = {{{0, 0, 6}}}};
    c.read_command.option_copy_bytes = 6;
    // The download answer changes to the option check sum here, together with the ByteSumStored
    // form set above. QX63F0863 uses the same option request but is built on kF000Flash, so it
    // keeps the CRC form and the base's answer.
    c.download.answer = AnswerForm::OptionChecksum;
    c.options.sum = OptionSum::CopyBytes; c.options.check_line = CheckLine::SumEeprom;
    c.options.read_line = ReadLine::OptionSum; c.options.target = TargetSlot::Lock7;
});

// Three option reads from 0x8000; the ROM check sum stored in the option copy at +0x38.
constexpr Chip kF000FlashThreeReads = intermediate(kF000Flash, [](Chip& c) {
    // kF000Flash names no option_read, so this intermediate supplies one: three reads from 0x8000
    // landing at 0xE020.
    c.read_back.option_read = {.first = 0x8000, .count = 3, .landing = 0xE020};
    // The 0x39/0x38 pair stays in force for every row built on this intermediate or on
    // kF000FlashOptionBitEnd except QX63F0526, which moves it to 0x59/0x58 and reads six times
    // instead of three.
    c.read_command.stored = {.base = StoredBase::OptionCopy, .when = {{{StoredValue::Sum, 0x39, 0x38}}}};
});

// ROM end by bit 0 of option byte 2 (0x1FFF while it is set, else 0x3FFF), 512 EEPROM bytes
// read as words, fifteen option CRC words.
constexpr Chip kF000FlashOptionBitEnd = intermediate(kF000FlashThreeReads, [](Chip& c) {
    // Both ends are stated because RangeRule::OptionBit switches between them. option_byte is set
    // to 2 on the next line, and option_bit is not assigned, so it keeps its default.
    c.memory.rom_end = 0x3FFF; c.memory.short_rom_end = 0x1FFF; c.memory.eeprom_bytes = 512;
    c.checks.range = RangeRule::OptionBit; c.checks.option_byte = 2;
    // The 512 EEPROM bytes are read back as words rather than bytes. QX63F0678, QX63F0863, QX1102
    // and QX63F0506 set the same flag by hand.
    c.read_back.eeprom.words = true;
    c.options.option_crc = {.words = 15, .special = true};
});

// ---- F000 family, 8051-type flash: byte-addressed reads of option bytes from 0x1000 and
// the three extra option requests, three parameter blocks, a zero-blank image and
// EEPROM file. Rows: ROM end, EEPROM bytes, boot loader and MTP areas.
constexpr Chip kF000Flash8051 = {
    .memory = {.family = Family::FF000, .eeprom_page = true, .flash = true, .flash_8051 = true,
               .spec_cfg_area = true},
    .checks = {.range = RangeRule::Fixed, .write = PageWrite::At7, .form = CheckForm::CrcHighFirst},
    .read_back = {.option_read = {.request = OptionReadRequest::OptionBytes, .first = 0x1000, .step = 32, .count = 1,
                                  .landing = 0xE020},
                  .extra_options = ExtraOptionReads::At2000_1000_1001,
                  .rom_range = {.kind = ReadRomRangeKind::Fixed}, .byte_addressed = true},
    .read_command = {.third_param_block = true,
                     .stored = {.base = StoredBase::OptionCopy,
                                .when = {{{StoredValue::Sum, 0x71, 0x70}, {StoredValue::Eeprom, 0x73, 0x72},
                                          {StoredValue::Option, 0x75, 0x74}}}}},
    .download = {.f000_blocks = 3},
    .files = {.target_byte = true, .zero_blank = true, .eeprom = {.blank = 0x00}, .enwrt_program_end = true},
    .options = {.check_line = CheckLine::FlashCrc, .target = TargetSlot::Lock0},
};


// The chip rows, by group; the table puts them in model order.
constexpr Row kRows[] = {
    // ---- k7D00FirstGen
    row(k7D00FirstGen, Model::VK62P83, [](Chip& c) {
        // The lambda edits the Chip its source row gives it, so fields it does not touch keep the
        // source's values. Here only the old project name and the catalogue differ from
        // k7D00FirstGen.
        c.files.wrt_old_name = "QX35P58";
        // catalogue is assigned whole, so category, order, dialog and picture must all be stated.
        // A field left out, such as dialog_on_selection_only, takes its default. Picture paths are
        // C++ literals, so each "\\" is one backslash at run time.
        c.catalogue = {.category = Category::Gpio, .order = 30, .dialog = "TfrmCfgVK62P83",
            .package_picture = "\\image\\k359.bmp"};
    }),
    row(k7D00FirstGen, Model::VZ62P53, [](Chip& c) {
        // Encoder and decoder ranks are set in every row. They are equal here, but several rows
        // give the two different values, for example QX85P88 with 29 and 31.
        c.options.encoder_rank = 1; c.options.decoder_rank = 1;
        // No category or order is given, so both stay at their defaults, and
        // dialog_on_selection_only is set. VZ33P89 and VZ33P54 use the same pattern.
        c.catalogue = {.dialog = "TfrmCfgVZ62P53", .dialog_on_selection_only = true};
    }),
    row(k7D00FirstGen, Model::VZ33P79, [](Chip& c) {
        c.files.wrt_old_name = "QX35P39";
        c.options.encoder_rank = 2; c.options.decoder_rank = 2;
        // The picture path is shared with QX35P39B's row. Equal strings are fine here, because
        // each row's catalogue is its own.
        c.catalogue = {.category = Category::Ad, .order = 10, .dialog = "TfrmCfgVZ33P79",
            .package_picture = "\\image\\k339b.bmp"};
    }),
    row(k7D00FirstGen, Model::VZ33P89, [](Chip& c) {
        c.options.encoder_rank = 3; c.options.decoder_rank = 3;
        c.catalogue = {.dialog = "TfrmCfgVZ33P89", .dialog_on_selection_only = true};
    }),
    row(k7D00FirstGen, Model::VZ33P53, [](Chip& c) {
        c.files.wrt_old_name = "QX35P53";
        c.options.encoder_rank = 4; c.options.decoder_rank = 4;
        c.catalogue = {.category = Category::Gpio, .order = 10, .dialog = "TfrmCfgVZ33P53",
            .package_picture = "\\image\\k358.bmp"};
    }),
    row(k7D00FirstGen, Model::VZ33P54, [](Chip& c) {
        // Sets by hand the two facts that k7D00FirstGen4100 adds, the option-area flag and the
        // 0x4100 landing. It does not set that intermediate's option_rebuild, so this row keeps
        // k7D00FirstGen's default rebuild rather than FirstByteTo4120.
        c.memory.option_area_4100 = true;
        c.read_back.option_read = {.count = 1, .landing = 0x4100};
        c.options.encoder_rank = 5; c.options.decoder_rank = 5;
        c.catalogue = {.dialog = "TfrmCfgVZ33P54", .dialog_on_selection_only = true};
    }),
    row(k7D00FirstGen, Model::VZ62P53R, [](Chip& c) {
        c.files.wrt_old_name = "QX85P53";
        c.options.encoder_rank = 6; c.options.decoder_rank = 6;
        c.catalogue = {.category = Category::RemoteControl, .order = 10, .dialog = "TfrmCfgVZ62P53R",
            .package_picture = "\\image\\k6888.bmp"};
    }),
    row(k7D00FirstGen, Model::QX35P39B, [](Chip& c) {
        // Names no wrt_old_name, unlike most rows of this group, so the field keeps
        // k7D00FirstGen's value.
        c.options.encoder_rank = 7; c.options.decoder_rank = 7;
        c.catalogue = {.category = Category::Ad, .order = 20, .dialog = "TfrmCfgQX35P39B",
            .package_picture = "\\image\\k339b.bmp"};
    }),
    row(k7D00FirstGen, Model::QX85P88, [](Chip& c) {
        c.files.wrt_old_name = "QX85P88";
        // Encoder and decoder ranks differ here (29 and 31), as they do for QX85P58 (30 and 32).
        // QX35P53B and QX35P59 use the same numbers the other way round (31/29 and 32/30).
        c.options.encoder_rank = 29; c.options.decoder_rank = 31;
        c.catalogue = {.category = Category::RemoteControl, .order = 30, .dialog = "TFrmCfgQX85P88",
            .package_picture = "\\image\\k604.bmp"};
    }),
    row(k7D00FirstGen, Model::QX85P58, [](Chip& c) {
        c.files.wrt_old_name = "QX85P58";
        c.options.encoder_rank = 30; c.options.decoder_rank = 32;
        // Category and order are given but no package_picture, which therefore takes its default.
        c.catalogue = {.category = Category::RemoteControl, .order = 20, .dialog = "TfrmCfgQX85P58"};
    }),
    row(k7D00FirstGen, Model::QX35P69, [](Chip& c) {
        // The old project name differs from the model name and is used as written.
        c.files.wrt_old_name = "QX35P458";
        c.options.encoder_rank = 8; c.options.decoder_rank = 8;
        c.catalogue = {.category = Category::Gpio, .order = 40, .dialog = "TFrmCfgQX35P69",
            .package_picture = "\\image\\k658.bmp"};
    }),
    row(k7D00FirstGen, Model::QX35P53B, [](Chip& c) {
        c.options.encoder_rank = 31; c.options.decoder_rank = 29;
        c.catalogue = {.category = Category::Gpio, .order = 20, .dialog = "TFrmCfgQX35P53B",
            .package_picture = "\\image\\k348.bmp"};
    }),
    row(k7D00FirstGen4100, Model::QX35P64, [](Chip& c) {
        // Built on k7D00FirstGen4100, so it carries the 0x4100 option area and the FirstByteTo4120
        // rebuild without naming them.
        c.options.encoder_rank = 9; c.options.decoder_rank = 9;
        c.catalogue = {.category = Category::Ad, .order = 40, .dialog = "TFrmCfgQX35P64",
            .package_picture = "\\image\\k364.bmp"};
    }),
    row(k7D00FirstGen, Model::QX35P33, [](Chip& c) {
        c.files.wrt_old_name = "QX35P33";
        c.options.encoder_rank = 28; c.options.decoder_rank = 28;
        c.catalogue = {.category = Category::Ad, .order = 30, .dialog = "TFrmCfgQX35P33",
            .package_picture = "\\image\\k333.bmp"};
    }),
    row(k7D00FirstGen, Model::QX35P59, [](Chip& c) {
        c.options.encoder_rank = 32; c.options.decoder_rank = 30;
        c.catalogue = {.category = Category::Gpio, .order = 50, .dialog = "TFrmCfgQX35P59",
            .package_picture = "\\image\\k648.bmp"};
    }),
    row(k7D00FirstGen4100, Model::QX85P04, [](Chip& c) {
        c.files.wrt_old_name = "QX85P04";
        c.options.encoder_rank = 10; c.options.decoder_rank = 10;
        c.catalogue = {.category = Category::RemoteControl, .order = 40, .dialog = "TFrmCfgQX85P04",
            .package_picture = "\\image\\k604.bmp"};
    }),
    row(k7D00FirstGen4100, Model::QX35P74, [](Chip& c) {
        c.files.wrt_old_name = "QX35P74";
        c.options.encoder_rank = 11; c.options.decoder_rank = 11;
        c.catalogue = {.category = Category::TouchKey, .order = 10, .dialog = "TFrmCfgQX35P74"};
    }),
    row(k7D00FirstGen4100, Model::QX35T58, [](Chip& c) {
        // Category Mtp appears in two rows of the table: here at order 10, and for QX63T4863 at
        // order 20.
        c.options.encoder_rank = 12; c.options.decoder_rank = 12;
        c.catalogue = {.category = Category::Mtp, .order = 10, .dialog = "TFrmCfgQX35T58"};
    }),
    row(k7D00FirstGen4100, Model::QX85P587, [](Chip& c) {
        // option_read is replaced whole. .first = 0x2000 is new, and count and landing repeat the
        // intermediate's values so that they are not reset.
        c.read_back.option_read = {.first = 0x2000, .count = 1, .landing = 0x4100};
        c.options.encoder_rank = 27; c.options.decoder_rank = 27;
        // An empty catalogue leaves every catalogue field at its default. This is the only row of
        // the table that does so.
        c.catalogue = {};
    }),
    // ---- k7D00Otp
    row(k7D00Otp, Model::QX65P58, [](Chip& c) {
        // Reads from 0x2000 instead of k7D00Otp's 0x8000 and keeps the 0x2100 landing. stored is
        // assigned whole, so it has no variant split.
        c.read_back.option_read = {.first = 0x2000, .count = 1, .landing = 0x2100};
        c.read_command.stored = {.base = StoredBase::OptionArea, .when = {{{StoredValue::Sum, 0x1C, 0x1E}}}};
        c.files.wrt_old_name = "QX65P588";
        c.options.encoder_rank = 13; c.options.decoder_rank = 13;
        c.catalogue = {.category = Category::Gpio, .order = 60, .dialog = "TFrmCfgQX65P58",
            .package_picture = "\\image\\k698.bmp"};
    }),
    row(k7D00OtpAreaSum, Model::QX63P38, [](Chip& c) {
        // The OptionArea Sum pair comes from k7D00OtpAreaSum and is not restated.
        c.files.wrt_old_name = "QX63P38";
        c.options.encoder_rank = 14; c.options.decoder_rank = 14;
        c.catalogue = {.category = Category::Ad, .order = 50, .dialog = "TFrmCfgQX63P38",
            .package_picture = "\\image\\k333.bmp"};
    }),
    row(k7D00Otp4100, Model::QX66P087, [](Chip& c) {
        // Two reads from 0x1FF0 replace the intermediate's single read from 0x8000. The 0x4100
        // landing is repeated because the struct is assigned whole.
        c.read_back.option_read = {.first = 0x1FF0, .count = 2, .landing = 0x4100};
        c.options.encoder_rank = 23; c.options.decoder_rank = 23;
        c.catalogue = {.category = Category::RemoteControl, .order = 60, .dialog = "TFrmCfgQX66P087",
            .package_picture = "\\image\\K887.bmp"};
    }),
    row(k7D00Otp4100, Model::QX66P19, [](Chip& c) {
        // Takes everything except ranks and catalogue from k7D00Otp4100. With no wrt_old_name and
        // no picture, those fields keep what the intermediate and the catalogue defaults give.
        c.options.encoder_rank = 26; c.options.decoder_rank = 26;
        c.catalogue = {.category = Category::Ad, .order = 80, .dialog = "TFrmCfgQX66P19"};
    }),
    row(k7D00OtpAreaSum, Model::QX63P79, [](Chip& c) {
        c.files.wrt_old_name = "QX63P79";
        c.options.encoder_rank = 17; c.options.decoder_rank = 17;
        c.catalogue = {.category = Category::TouchKey, .order = 20, .dialog = "TFrmCfgQX63P79",
            .package_picture = "\\image\\k358t.bmp"};
    }),
    row(k7D00Otp, Model::QX68P88, [](Chip& c) {
        // wrt_compat is set in three rows, each to a different value: here, in QX63P0568 and in
        // QX62P0598. The rows that copy QX62P0598 inherit its value.
        c.files.wrt_compat = WrtCompat::Option0Bits2To3; c.files.wrt_old_name = "QX68P88";
        c.options.encoder_rank = 18; c.options.decoder_rank = 18;
        c.catalogue = {.category = Category::RemoteControl, .order = 50, .dialog = "TfrmCfgQX68P88",
            .package_picture = "\\image\\K887.bmp"};
    }),
    row(k7D00OtpAreaSum, Model::QX63P438, [](Chip& c) {
        c.files.wrt_old_name = "QX63P438";
        c.options.encoder_rank = 15; c.options.decoder_rank = 15;
        c.catalogue = {.category = Category::Ad, .order = 60, .dialog = "TFrmCfgQX63P438",
            .package_picture = "\\image\\k333.bmp"};
    }),
    row(k7D00Otp4100, Model::QX66P04, [](Chip& c) {
        // Adds the same OptionArea 0x1F/0x1E pair as k7D00OtpAreaSum, on top of the 0x4100
        // intermediate. QX66P09 copies this row and so inherits both.
        c.read_command.stored = {.base = StoredBase::OptionArea, .when = {{{StoredValue::Sum, 0x1F, 0x1E}}}};
        c.files.wrt_old_name = "QX66P04";
        c.options.encoder_rank = 24; c.options.decoder_rank = 24;
        c.catalogue = {.category = Category::RemoteControl, .order = 70, .dialog = "TFrmCfgQX66P04",
            .package_picture = "\\image\\K887.bmp"};
    }),
    row(k7D00OtpAreaSum, Model::QX65P548, [](Chip& c) {
        // The rebuild is one marked 4-byte copy, chosen with selector FTimes4 and taken from the
        // option area. option_copy_bytes is 8, twice the copy length.
        c.checks.derived = DerivedPage::Option0Window;
        c.read_back.rebuild = {.copies = {{{2, 2, 4, true}}}, .selector = RebuildSelector::FTimes4,
            .from_option_area = true};
        c.read_command.option_rebuild = OptionRebuild::CalibrationByF; c.read_command.option_copy_bytes = 8;
        c.files.wrt_old_name = "QX65P548";
        // sum_mask 0x3FFF has its low 14 bits set. QX69P58 uses 0x1FFF, the low 13.
        c.options.encoder_rank = 21; c.options.decoder_rank = 21; c.options.sum_mask = 0x3FFF;
        c.catalogue = {.category = Category::Gpio, .order = 70, .dialog = "TfrmCfgQX65P548",
            .package_picture = "\\image\\k648.bmp"};
    }),
    row(k7D00Otp, Model::QX69P58, [](Chip& c) {
        // Like k7D00OtpVariantEnds, it lands the option read at 0x2120 and keeps a 0x19/0x18 Sum
        // pair in the option copy. It is built on k7D00Otp, though, so it has no variant split and
        // no program end.
        c.checks.derived = DerivedPage::Option6PageAndOption0Window;
        c.read_back.option_read = {.first = 0x8000, .count = 1, .landing = 0x2120};
        c.read_command.option_rebuild = OptionRebuild::OptionsFrom213A;
        c.read_command.stored = {.base = StoredBase::OptionCopy, .when = {{{StoredValue::Sum, 0x19, 0x18}}}};
        c.files.wrt_old_name = "QX69P58";
        c.options.encoder_rank = 22; c.options.decoder_rank = 22; c.options.sum_mask = 0x1FFF;
        c.catalogue = {.category = Category::Gpio, .order = 80, .dialog = "TfrmCfgQX69P58"};
    }),
    row(k7D00OtpAreaSum, Model::QX63P738, [](Chip& c) {
        c.options.encoder_rank = 16; c.options.decoder_rank = 16;
        c.catalogue = {.category = Category::Ad, .order = 70, .dialog = "TFrmCfgQX63P738"};
    }),
    row(Model::QX66P04, Model::QX66P09, [](Chip& c) {
        // Copies QX66P04's row, so it brings the 0x4100 option area, the FirstByteTo4120 rebuild
        // and the 0x1F/0x1E pair. Sources are named by model, so a source can also come later in
        // kRows, as QX63P0528 does for QX63P0248.
        c.files.wrt_old_name = "QX66P09";
        c.options.encoder_rank = 25; c.options.decoder_rank = 25;
        c.catalogue = {.category = Category::RemoteControl, .order = 80, .dialog = "TfrmCfgQX66P09",
            .package_picture = "\\image\\K887.bmp"};
    }),
    row(k7D00Otp, Model::QX63P0383, [](Chip& c) {
        // The short end covers half the range: (0x1FEF + 1) / 2 = 0x0FF8, so the short end is
        // 0x0FF7. The option read below starts at 0x0FF8, the first address above it.
        c.memory.rom_end = 0x1FEF; c.memory.short_rom_end = 0x0FF7;
        // 0b00110000 marks codes 4 and 5, where 0b00001100 marks 2 and 3 in other rows. The
        // rebuild below likewise uses m_value 4 rather than 3.
        c.checks.range = RangeRule::Variant; c.checks.variants = 0b00110000; c.checks.write = PageWrite::At4;
        c.checks.derived = DerivedPage::Option8Window;
        c.read_back.option_read = {.first = 0x0FF8, .count = 1, .landing = 0x2120};
        // Copies of 4 and 6 bytes make 10, the option_copy_bytes this row sets two lines below.
        c.read_back.rebuild = {.copies = {{{0, 0, 4}, {4, 4, 6, true}}}, .selector = RebuildSelector::MEquals,
            .m_value = 4, .value = 6};
        c.read_command.option_rebuild = OptionRebuild::CalibrationByA8; c.read_command.option_copy_bytes = 10;
        c.options.encoder_rank = 116; c.options.decoder_rank = 124;
        c.catalogue = {.category = Category::Ad, .order = 140, .dialog = "TFrmCfgQX63P0383"};
    }),
    row(k7D00Otp, Model::QX63P2683, [](Chip& c) {
        // One 6-byte copy, followed by a six-entry mask, one entry per copied byte.
        c.read_back.option_read = {.first = 0x8000, .count = 1, .landing = 0x2120};
        c.read_back.rebuild = {.copies = {{{0, 0, 6}}}};
        // mask acts on c.read_back.rebuild, so it must come after the rebuild is assigned. A later
        // whole assignment of rebuild would replace its result.
        mask(c.read_back.rebuild, {0x00, 0x00, 0xFF, 0xFF, 0x03, 0x00});
        c.read_command.option_rebuild = OptionRebuild::Clear2110And2130;
        c.read_command.stored = {.base = StoredBase::OptionCopy, .when = {{{StoredValue::Sum, 0x0F, 0x0E}}}};
        c.options.encoder_rank = 33; c.options.decoder_rank = 33; c.options.sum = OptionSum::Area;
        c.catalogue = {.category = Category::RemoteControl, .order = 100, .dialog = "TfrmCfgQX63P2683",
            .package_picture = "\\image\\K887.bmp"};
    }),
    row(k7D00Otp, Model::QX63P0533, [](Chip& c) {
        // Three ends for the CopyBits rule, each 0x41 below a boundary: 0x1000 − 0x41 = 0x0FBF,
        // 0x800 − 0x41 = 0x07BF and 0x2000 − 0x41 = 0x1FBF. They are in the same middle, small,
        // large order as k8D00Otp's 0x3FFF, 0x1FFF and 0x7FFF.
        c.checks.range = RangeRule::CopyBits; c.checks.ends = {0x0FBF, 0x07BF, 0x1FBF}; c.checks.write = PageWrite::At4;
        c.read_back.option_read = {.first = 0x8000, .count = 2, .landing = 0x2120};
        // Copies of 2 and 10 bytes make 12, matched by the twelve mask entries. The Tree selector
        // with .x, .y and .z is used only by this row and the two 8D00 rows.
        c.read_back.rebuild = {.copies = {{{0, 0, 2}, {2, 2, 10, true}}}, .selector = RebuildSelector::Tree, .x = 20,
            .y = 30, .z = 10};
        mask(c.read_back.rebuild, {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x03, 0x38, 0xFF, 0xFF, 0xFF, 0xFF});
        // This row alone names StoredRule::ByFImage. k8D00Otp uses ByFOptionCopy.
        c.read_command.stored = {.rule = StoredRule::ByFImage};
        c.options.encoder_rank = 34; c.options.decoder_rank = 34; c.options.sum = OptionSum::Area;
        c.catalogue = {.category = Category::Ad, .order = 90, .dialog = "TFrmCfgQX63P0533"};
    }),
    row(k7D00OtpVariantEnds, Model::QX65P7575, [](Chip& c) {
        // The short end is half the range: (0x07FF + 1) / 2 − 1 = 0x03FF. QX4589 copies this row
        // and keeps both ends.
        c.memory.rom_end = 0x07FF; c.memory.short_rom_end = 0x03FF;
        c.files.page_mode = true;
        c.options.encoder_rank = 35; c.options.decoder_rank = 35; c.options.sum_mask = 0x3FFF;
        // all_options_sum is set by this row alone, and QX4589 inherits it by copying.
        c.options.all_options_sum = true;
        c.catalogue = {.category = Category::Gpio, .order = 90, .dialog = "TfrmCfgQX65P7575"};
    }),
    row(k7D00OtpAreaSum, Model::QX63P0285, [](Chip& c) {
        c.options.encoder_rank = 108; c.options.decoder_rank = 116;
        c.catalogue = {.category = Category::Ad, .order = 100, .dialog = "TFrmCfgQX63P0285"};
    }),
    row(k7D00Otp, Model::QX63E33, [](Chip& c) {
        c.options.encoder_rank = 109; c.options.decoder_rank = 117;
        c.catalogue = {.category = Category::Ad, .order = 110, .dialog = "TFrmCfgQX63E33"};
    }),
    row(k7D00Otp, Model::QX63T4863, [](Chip& c) {
        c.options.encoder_rank = 110; c.options.decoder_rank = 118;
        c.catalogue = {.category = Category::Mtp, .order = 20, .dialog = "TFrmCfgQX63T4863"};
    }),
    row(k7D00OtpVariantEnds, Model::QX3088, [](Chip& c) {
        // Ends 0x0FFF and 0x07FF. The stored pairs sit 4 above k7D00OtpVariantEnds' pairs:
        // 0x1D/0x1C instead of 0x19/0x18 for code 3, and 0x1B/0x1A instead of 0x17/0x16 for
        // others. QX63P0568 uses the same pairs.
        c.memory.rom_end = 0x0FFF; c.memory.short_rom_end = 0x07FF;
        c.checks.derived = DerivedPage::ClockBitsSetBit2;
        c.read_command.stored = {.base = StoredBase::OptionCopy, .variant = 3,
            .when = {{{StoredValue::Sum, 0x1D, 0x1C}}}, .otherwise = {StoredValue::Sum, 0x1B, 0x1A}};
        // Word records with reserved words marked. QX65P7305 also uses word records but sets
        // ReservedWords::Refused.
        c.files.word_records = true; c.files.reserved_words = ReservedWords::Marked; c.files.sn8 = Sn8Form::Code1K;
        c.options.encoder_rank = 111; c.options.decoder_rank = 119;
        c.catalogue = {.category = Category::Ad, .order = 150, .dialog = "TfrmCfgQX3088"};
    }),
    row(k7D00OtpProgramEnd, Model::QX63P0688, [](Chip& c) {
        // option_copy_bytes 8 and an OptionArea pair at 0x11/0x10, which QX63P0278 also uses.
        c.read_command.option_copy_bytes = 8;
        c.read_command.stored = {.base = StoredBase::OptionArea, .when = {{{StoredValue::Sum, 0x11, 0x10}}}};
        // Clears enwrt_program_end, one of the settings k7D00OtpProgramEnd adds, and keeps that
        // intermediate's capacity form. The trial project name is used exactly as written, and
        // QX63P0278 has one of the same shape.
        c.files.wrt_trial_name = "QX63P0688(试用版)"; c.files.enwrt_program_end = false;
        c.options.encoder_rank = 113; c.options.decoder_rank = 121;
        c.catalogue = {.category = Category::Ad, .order = 120, .dialog = "TFrmCfgQX63P0688"};
    }),
    row(k7D00OtpVariantEnds, Model::QX63P0288, [](Chip& c) {
        // Same ends as QX3088, but the stored pairs sit 2 lower, at 0x1B/0x1A and 0x19/0x18.
        // QX63P0636 and QX1127 use the same pair of pairs.
        c.memory.rom_end = 0x0FFF; c.memory.short_rom_end = 0x07FF;
        c.checks.derived = DerivedPage::Option7Window;
        c.read_command.stored = {.base = StoredBase::OptionCopy, .variant = 3,
            .when = {{{StoredValue::Sum, 0x1B, 0x1A}}}, .otherwise = {StoredValue::Sum, 0x19, 0x18}};
        // capacity None replaces the PageEnd form inherited through k7D00OtpProgramEnd.
        c.files.option5_bit6 = true; c.files.capacity = CapacityForm::None;
        c.options.encoder_rank = 117; c.options.decoder_rank = 125;
        c.catalogue = {.category = Category::Ad, .order = 170, .dialog = "TFrmCfgQX63P0288"};
    }),
    row(k7D00OtpProgramEnd, Model::QX63P2383, [](Chip& c) {
        // The MTP area 0x8000 to 0x87FF spans 0x800 bytes, the same count given to s19_blank
        // below, from the same start.
        c.memory.mtp_start = 0x8000; c.memory.mtp_end = 0x87FF;
        c.checks.derived = DerivedPage::Option5Window;
        // The ROM range is read back from parameter words. QX63P2363 sets the same kind.
        c.read_back.rom_range = {.kind = ReadRomRangeKind::ParamWords};
        c.read_command.option_rebuild = OptionRebuild::CalibrationByA5; c.read_command.option_copy_bytes = 8;
        c.read_command.stored = {.base = StoredBase::OptionArea, .when = {{{StoredValue::Sum, 0x1F, 0x1E}}}};
        c.files.s19_blank = {.first = 0x8000, .count = 0x800};
        c.options.encoder_rank = 131; c.options.decoder_rank = 149;
        c.catalogue = {.category = Category::RemoteControl, .order = 110, .dialog = "TFrmCfgQX63P2383"};
    }),
    row(k7D00OtpVariantEnds, Model::QX65P7505, [](Chip& c) {
        // Sets word14 on a 7D00 row. Elsewhere the flag is set only by kF000Word14 and QX65F7185.
        c.memory.word14 = true; c.memory.rom_end = 0x07FF; c.memory.short_rom_end = 0x03FF;
        c.checks.derived = DerivedPage::ClockWindowAndOption7Switch;
        c.read_command.option_rebuild = OptionRebuild::CalibrationByA2;
        c.options.encoder_rank = 37; c.options.decoder_rank = 37; c.options.sum_mask = 0x3FFF;
        c.catalogue = {.category = Category::Gpio, .order = 100, .dialog = "TfrmCfgQX65P7505"};
    }),
    row(k7D00Otp, Model::QX63P0636, [](Chip& c) {
        // Sets the 4100 option area by hand and lands the read at 0x4120. That is 0x2000 above the
        // 0x2120 landing used by the variant-end rows, keeping the same 0x20 offset from the start
        // of the area.
        c.memory.option_area_4100 = true; c.memory.rom_end = 0x3FFF; c.memory.short_rom_end = 0x1FFF;
        c.checks.range = RangeRule::Variant; c.checks.variants = 0b00001100; c.checks.write = PageWrite::At4;
        c.read_back.option_read = {.first = 0x8000, .count = 1, .landing = 0x4120};
        // Copies of 8 and 4 bytes make 12, matched by the twelve mask entries. The marked copy is
        // the second one, shifted by 4 when M is 3.
        c.read_back.rebuild = {.copies = {{{0, 0, 8}, {8, 8, 4, true}}}, .selector = RebuildSelector::MEquals,
            .m_value = 3, .value = 4};
        mask(c.read_back.rebuild, {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00});
        c.read_command.stored = {.base = StoredBase::OptionCopy, .variant = 3,
            .when = {{{StoredValue::Sum, 0x1B, 0x1A}}}, .otherwise = {StoredValue::Sum, 0x19, 0x18}};
        c.options.encoder_rank = 137; c.options.decoder_rank = 151; c.options.sum = OptionSum::Area;
        c.catalogue = {.category = Category::Ad, .order = 180, .dialog = "TfrmCfgQX63P0636"};
    }),
    row(k7D00OtpVariantEnds, Model::QX63P0568, [](Chip& c) {
        c.memory.rom_end = 0x0FFF; c.memory.short_rom_end = 0x07FF;
        c.checks.derived = DerivedPage::ClockBitsClearBit2;
        c.read_command.stored = {.base = StoredBase::OptionCopy, .variant = 3,
            .when = {{{StoredValue::Sum, 0x1D, 0x1C}}}, .otherwise = {StoredValue::Sum, 0x1B, 0x1A}};
        // Turns off the count_limit_coupled inherited from k7D00Otp. QX62P0598, QX63P2363 and
        // QX1153 do the same.
        c.download.count_limit_coupled = false;
        c.files.word_records = true; c.files.reserved_words = ReservedWords::Marked;
        c.files.wrt_compat = WrtCompat::Option0Low3;
        c.options.encoder_rank = 112; c.options.decoder_rank = 120;
        c.catalogue = {.category = Category::Ad, .order = 160, .dialog = "TfrmCfgQX63P0568"};
    }),
    row(k7D00OtpVariantEnds, Model::QX65P7545, [](Chip& c) {
        // The mask works on the rebuild inherited from k7D00OtpVariantEnds (2 + 8 bytes), so its
        // ten entries line up with those copies. QX65P7515 uses an identical mask.
        c.memory.rom_end = 0x07FF; c.memory.short_rom_end = 0x03FF;
        c.checks.derived = DerivedPage::Option8SwitchAndWindow;
        mask(c.read_back.rebuild, {0xF8, 0x00, 0x00, 0x00, 0xFF, 0x3F, 0x00, 0x00, 0x00, 0x00});
        c.read_command.option_rebuild = OptionRebuild::CalibrationByA8High;
        // option_crc is assigned whole with only .words = 11, so copy, mask and special stay at
        // their defaults.
        c.options.encoder_rank = 38; c.options.decoder_rank = 38; c.options.option_crc = {.words = 11};
        c.options.check_line = CheckLine::SumsConfigCrc;
        c.catalogue = {.category = Category::Gpio, .order = 110, .dialog = "TfrmCfgQX65P7545"};
    }),
    row(k7D00OtpVariantEnds, Model::QX65P7515, [](Chip& c) {
        // Same ends, derived page and A2 calibration rebuild as QX65P7505. This row also adds the
        // mask, sets option_copy_bytes to 0 and clears enwrt_program_end.
        c.memory.rom_end = 0x07FF; c.memory.short_rom_end = 0x03FF;
        c.checks.derived = DerivedPage::ClockWindowAndOption7Switch;
        mask(c.read_back.rebuild, {0xF8, 0x00, 0x00, 0x00, 0xFF, 0x3F, 0x00, 0x00, 0x00, 0x00});
        c.read_command.option_rebuild = OptionRebuild::CalibrationByA2; c.read_command.option_copy_bytes = 0;
        c.files.enwrt_program_end = false;
        c.options.encoder_rank = 39; c.options.decoder_rank = 39; c.options.sum = OptionSum::Area;
        c.options.sum_mask = 0x3FFF;
        c.catalogue = {.category = Category::Gpio, .order = 120, .dialog = "TfrmCfgQX65P7515"};
    }),
    row(k7D00Otp, Model::QX63P0638, [](Chip& c) {
        // Only option_copy_bytes changes from k7D00Otp, apart from ranks and catalogue. QX63P0278
        // copies this row.
        c.read_command.option_copy_bytes = 8;
        c.options.encoder_rank = 115; c.options.decoder_rank = 123;
        c.catalogue = {.category = Category::Ad, .order = 130, .dialog = "TFrmCfgQX63P0638"};
    }),
    row(k7D00OtpVariantEnds, Model::QX62P0598, [](Chip& c) {
        c.memory.rom_end = 0x0FFF; c.memory.short_rom_end = 0x07FF;
        // Two reads landing at 0x2120. The rebuild on the next line uses value 32 instead of the
        // intermediate's 8.
        c.read_back.option_read = {.first = 0x8000, .count = 2, .landing = 0x2120};
        c.read_back.rebuild = {.copies = {{{0, 0, 2}, {2, 2, 8, true}}}, .selector = RebuildSelector::MEquals,
            .m_value = 3, .value = 32};
        // These pairs are stated against StoredBase::ImageStart, so they lie in the 0x21xx range
        // near this row's 0x2120 landing, not at the small offsets of the option-copy rows. The
        // two pairs are 0x20 apart.
        c.read_command.stored = {.base = StoredBase::ImageStart, .variant = 3,
            .when = {{{StoredValue::Sum, 0x215D, 0x215C}}}, .otherwise = {StoredValue::Sum, 0x213D, 0x213C}};
        c.download.count_limit_coupled = false;
        c.files.wrt_compat = WrtCompat::Option2And9;
        c.options.encoder_rank = 138; c.options.decoder_rank = 155;
        c.catalogue = {.category = Category::Ad, .order = 190, .dialog = "TfrmCfgQX62P0598"};
    }),
    row(k7D00OtpProgramEnd, Model::QX63P0268, [](Chip& c) {
        // A single ROM end: range Fixed with no short end, and a Fixed read-back range. The
        // 10-byte copy and option_copy_bytes = 10 agree.
        c.memory.rom_end = 0x0BFF;
        c.checks.range = RangeRule::Fixed; c.checks.write = PageWrite::At4;
        c.read_back.option_read = {.first = 0x8000, .count = 1, .landing = 0x2120};
        c.read_back.rom_range = {.kind = ReadRomRangeKind::Fixed}; c.read_back.rebuild = {.copies = {{{0, 0, 10}}}};
        c.read_command.option_copy_bytes = 10;
        c.read_command.stored = {.base = StoredBase::OptionCopy, .when = {{{StoredValue::Sum, 0x19, 0x18}}}};
        c.options.encoder_rank = 123; c.options.decoder_rank = 129;
        c.catalogue = {.category = Category::Ad, .order = 230, .dialog = "TFrmCfgQX63P0268"};
    }),
    row(Model::QX62P0598, Model::QX1152, [](Chip& c) {
        // QX62P0598's row cleared count_limit_coupled, and this row sets it again. QX62P7538 and
        // QX3033 copy the same row and leave it off.
        c.download.count_limit_coupled = true;
        c.options.codec_of = Model::QX62P0598; c.options.encoder_rank = 139; c.options.decoder_rank = 156;
        // model_bit_zero is set here and in QX3033, QX4589 and QX1180, each of which also sets
        // codec_of. QX62P7538 sets codec_of without it.
        c.options.model_bit_zero = true;
        c.catalogue = {.category = Category::Ad, .order = 200, .dialog = "TfrmCfgQX62P0598"};
    }),
    row(Model::QX62P0598, Model::QX62P7538, [](Chip& c) {
        c.options.codec_of = Model::QX62P0598; c.options.encoder_rank = 140; c.options.decoder_rank = 157;
        c.catalogue = {.category = Category::Ad, .order = 210, .dialog = "TfrmCfgQX62P0598"};
    }),
    row(Model::QX62P0598, Model::QX3033, [](Chip& c) {
        // sn8 form Code2K, where QX3088 uses Code1K.
        c.files.sn8 = Sn8Form::Code2K;
        c.options.codec_of = Model::QX62P0598; c.options.encoder_rank = 141; c.options.decoder_rank = 158;
        c.options.model_bit_zero = true;
        c.catalogue = {.category = Category::Ad, .order = 220, .dialog = "TfrmCfgQX62P0598"};
    }),
    row(Model::QX65P7575, Model::QX4589, [](Chip& c) {
        // password is set by this row alone. The catalogue opens TfrmEncryption and names
        // QX65P7575's dialog as dialog_behind_lock.
        c.files.password = true;
        c.options.codec_of = Model::QX65P7575; c.options.encoder_rank = 36; c.options.decoder_rank = 36;
        c.options.model_bit_zero = true;
        c.catalogue = {.category = Category::Custom, .order = 10, .dialog = "TfrmEncryption",
            .dialog_behind_lock = "TfrmCfgQX65P7575"};
    }),
    row(k7D00OtpProgramEnd, Model::QX63P2363, [](Chip& c) {
        c.memory.mtp_start = 0x8000; c.memory.mtp_end = 0x81FF;
        // Moves this row from stored sums to CRCs: check form CrcHighFirst kept in the page,
        // download answer Crc, and an OtpCrc check line with four option CRC words taken from the
        // copy.
        c.checks.form = CheckForm::CrcHighFirst; c.checks.crc_in_page = true;
        c.read_back.rom_range = {.kind = ReadRomRangeKind::ParamWords};
        c.read_command.option_copy_bytes = 10;
        c.read_command.stored = {.base = StoredBase::OptionArea, .when = {{{StoredValue::Sum, 0x19, 0x18}}}};
        c.download.answer = AnswerForm::Crc;
        c.download.count_limit_coupled = false;
        c.files.s19_blank = {.first = 0x8000, .count = 0x800};
        c.options.encoder_rank = 132; c.options.decoder_rank = 150; c.options.option_crc = {.words = 4, .copy = true};
        c.options.check_line = CheckLine::OtpCrc;
        c.catalogue = {.category = Category::RemoteControl, .order = 120, .dialog = "TFrmCfgQX63P2363"};
    }),
    row(k7D00OtpProgramEnd, Model::QX1153, [](Chip& c) {
        // (0x0FD7 + 1) / 2 = 0x07EC, so the short end is 0x07EB. Codes 4 and 5 take it under
        // variants 0b00110000, and the stored pairs below split on .variant = 4.
        c.memory.rom_end = 0x0FD7; c.memory.short_rom_end = 0x07EB;
        c.checks.range = RangeRule::Variant; c.checks.variants = 0b00110000; c.checks.write = PageWrite::At4;
        c.read_back.option_read = {.first = 0x0FEC, .count = 1, .landing = 0x2120};
        // Copies of 10 and 6 bytes make 16, the option_copy_bytes set below.
        c.read_back.rebuild = {.copies = {{{0, 0, 10}, {10, 10, 6, true}}}, .selector = RebuildSelector::MEquals,
            .m_value = 4, .value = 6};
        c.read_command.option_copy_bytes = 16;
        c.read_command.stored = {.base = StoredBase::OptionCopy, .variant = 4,
            .when = {{{StoredValue::Sum, 0x19, 0x18}}}, .otherwise = {StoredValue::Sum, 0x17, 0x16}};
        c.download.count_limit_coupled = false;
        c.options.encoder_rank = 121; c.options.decoder_rank = 113;
        c.catalogue = {.category = Category::Ad, .order = 320, .dialog = "TfrmCfgQX1153"};
    }),
    row(Model::QX1153, Model::QX4538, [](Chip& c) {
        // Everything except codec_of, ranks and catalogue comes from QX1153's row.
        c.options.codec_of = Model::QX1153; c.options.encoder_rank = 122; c.options.decoder_rank = 114;
        c.catalogue = {.category = Category::Ad, .order = 340, .dialog = "TfrmCfgQX1153"};
    }),
    row(Model::QX63P0638, Model::QX63P0278, [](Chip& c) {
        // Adds to QX63P0638's row the OptionArea 0x11/0x10 pair that QX63P0688 also uses.
        c.read_command.stored = {.base = StoredBase::OptionArea, .when = {{{StoredValue::Sum, 0x11, 0x10}}}};
        c.files.wrt_trial_name = "QX63P0278(试用版)";
        c.options.encoder_rank = 114; c.options.decoder_rank = 122;
        c.catalogue = {.category = Category::Ad, .order = 420, .dialog = "TFrmCfgQX63P0278"};
    }),
    // ---- k8D00Otp
    row(k8D00Otp, Model::QX66P887, [](Chip& c) {
        // Adds spec_cfg_area, which the 8D00 base does not set.
        c.memory.spec_cfg_area = true;
        // Copies of 4 and 6 bytes make 10, matched by the ten mask entries. QXA305 uses the same
        // copies and Tree arguments with its own mask.
        c.read_back.rebuild = {.copies = {{{0, 0, 4}, {4, 4, 6, true}}}, .selector = RebuildSelector::Tree, .x = 12,
            .y = 18, .z = 6};
        mask(c.read_back.rebuild, {0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0xD8});
        // A short limit and an OptionCrc answer, both absent from the 8D00 base.
        // CapacityForm::HalfRomEnd6 is used by this row alone.
        c.download.short_limit = true; c.download.answer = AnswerForm::OptionCrc;
        c.files.capacity = CapacityForm::HalfRomEnd6; c.files.wrt_old_name = "QX66P887";
        c.options.encoder_rank = 19; c.options.decoder_rank = 19; c.options.sum = OptionSum::Area;
        c.options.option_crc = {.words = 5}; c.options.check_line = CheckLine::SumsOptionCrc;
        c.catalogue = {.category = Category::RemoteControl, .order = 90, .dialog = "TfrmCfgQX66P887",
            .package_picture = "\\image\\K887.bmp"};
    }),
    row(k8D00Otp, Model::QXA305, [](Chip& c) {
        // Sets no_program_end, which the 8D00 base leaves unset, and answers a download with
        // AnswerForm::Option4Bytes, the answer form of the 7D00 base rows.
        c.memory.no_program_end = true;
        c.read_back.rebuild = {.copies = {{{0, 0, 4}, {4, 4, 6, true}}}, .selector = RebuildSelector::Tree, .x = 12,
            .y = 18, .z = 6};
        mask(c.read_back.rebuild, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
        c.read_command.option_copy_bytes = 12;
        c.download.answer = AnswerForm::Option4Bytes;
        c.files.wrt_old_name = "QXA305";
        c.options.encoder_rank = 20; c.options.decoder_rank = 20;
        c.catalogue = {.category = Category::Lcd, .order = 10, .dialog = "TfrmCfgQXA305"};
    }),
    // ---- kF000Word14
    row(kF000Word14, Model::QX65P7365, [](Chip& c) {
        // kF000Word14 names no ROM ends, so each row of this group sets both.
        c.memory.rom_end = 0x07FF; c.memory.short_rom_end = 0x03FF;
        // Four-entry pin lists, where kF000Word14SixPins uses six. v2 and v5 share their list and
        // first two arguments but differ in the third (2 against 0).
        c.checks.pins = {.v2 = pin_entry(11, 27, 2, 0, {0, 1, 2, 3}), .v3 = pin_entry(12, 28, 0, 0, {0, 4, 5, 6}),
            .v5 = pin_entry(11, 27, 0, 0, {0, 1, 2, 3})};
        c.checks.derived = DerivedPage::ClockLowWindow;
        // Copies of 2 and 6 bytes make 8, the option_copy_bytes set below.
        c.read_back.rebuild = {.copies = {{{0, 0, 2}, {2, 2, 6, true}}}, .selector = RebuildSelector::MEquals,
            .m_value = 3, .value = 6};
        c.read_command.option_rebuild = OptionRebuild::LimitsAtF001; c.read_command.option_copy_bytes = 8;
        // Replaces kF000Word14's 0x23/0x22 and 0x21/0x20 pairs with 0x19/0x18 and 0x17/0x16.
        c.read_command.stored = {.base = StoredBase::OptionCopy, .variant = 3,
            .when = {{{StoredValue::Sum, 0x19, 0x18}}}, .otherwise = {StoredValue::Sum, 0x17, 0x16}};
        c.options.encoder_rank = 40; c.options.decoder_rank = 40;
        // option_crc is assigned whole, so .copy, .mask and .special are all restated.
        // kF000Word14's six words become four.
        c.options.option_crc = {.words = 4, .copy = true, .mask = true, .special = true};
        c.catalogue = {.category = Category::Gpio, .order = 130, .dialog = "TfrmCfgQX65P7365"};
    }),
    row(kF000Word14SixPins, Model::QX65P7395, [](Chip& c) {
        // Keeps the six pin entries and the 12-byte rebuild from kF000Word14SixPins.
        // option_copy_bytes 12 matches that rebuild.
        c.memory.rom_end = 0x07FF; c.memory.short_rom_end = 0x03FF;
        c.read_command.option_copy_bytes = 12;
        c.options.encoder_rank = 102; c.options.decoder_rank = 108;
        c.options.option_crc = {.words = 6, .copy = true, .mask = true, .special = true};
        c.catalogue = {.category = Category::Gpio, .order = 140, .dialog = "TfrmCfgQX65P7395"};
    }),
    row(kF000Word14SixPins, Model::QX65P7358, [](Chip& c) {
        c.memory.rom_end = 0x0FFF; c.memory.short_rom_end = 0x07FF;
        // Differs from kF000Word14SixPins' entries only in v2's third argument (4 rather than 0)
        // and v3's fourth (0 rather than 4).
        c.checks.pins = {.v2 = pin_entry(16, 18, 4, 0, {0, 1, 2, 3, 4, 5}),
            .v3 = pin_entry(17, 19, 0, 0, {0, 1, 6, 7, 8, 9}), .v5 = pin_entry(16, 18, 0, 0, {0, 1, 2, 3, 4, 5})};
        // Twelve mask entries, one for each byte of the 4 + 8 rebuild inherited from
        // kF000Word14SixPins.
        mask(c.read_back.rebuild, {0xF8, 0x00, 0x1F, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x0C, 0x00, 0x00});
        c.read_command.mask_rom_words = true;
        c.options.encoder_rank = 107; c.options.decoder_rank = 115;
        c.catalogue = {.category = Category::Gpio, .order = 150, .dialog = "TfrmCfgQX65P7358"};
    }),
    row(kF000Word14SixPins, Model::QX65P7325, [](Chip& c) {
        c.memory.rom_end = 0x07FF; c.memory.short_rom_end = 0x03FF;
        // Twelve entries over the same inherited rebuild. QX65P7305 copies this row and keeps the
        // mask, while QX65P7685 replaces it.
        mask(c.read_back.rebuild, {0xF8, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x0F, 0x00, 0x00, 0x00, 0x00});
        c.read_command.mask_rom_words = true;
        c.options.encoder_rank = 103; c.options.decoder_rank = 109; c.options.read_line = ReadLine::Crc;
        c.catalogue = {.category = Category::Gpio, .order = 160, .dialog = "TfrmCfgQX65P7325"};
    }),
    row(kF000Word14, Model::QX65P2865, [](Chip& c) {
        // A single ROM end. Range Fixed and variants 0 drop the variant split inherited from
        // kF000Word14, and the read-back range kind is Unchanged.
        c.memory.rom_end = 0x07FF;
        c.checks.range = RangeRule::Fixed; c.checks.variants = 0;
        c.read_back.rom_range.kind = ReadRomRangeKind::Unchanged;
        c.read_back.rebuild = {.copies = {{{0, 0, 8}}}};
        c.read_command.option_copy_bytes = 8;
        // stored is changed field by field, so .base stays OptionCopy. variant −1 and the empty
        // otherwise on the next line leave only the 0x17/0x16 pair in when[0].
        c.read_command.stored.variant = -1; c.read_command.stored.when[0] = {StoredValue::Sum, 0x17, 0x16};
        c.read_command.stored.otherwise = {};
        c.options.encoder_rank = 101; c.options.decoder_rank = 107;
        c.options.option_crc = {.words = 4, .copy = true, .mask = true, .special = true};
        c.catalogue = {.category = Category::Gpio, .order = 180, .dialog = "TfrmCfgQX65P2865"};
    }),
    row(Model::QX65P7365, Model::QX65P7375, [](Chip& c) {
        // Copies QX65P7365 in full apart from ranks and catalogue, and names no codec_of.
        c.options.encoder_rank = 47; c.options.decoder_rank = 47;
        c.catalogue = {.category = Category::Gpio, .order = 190, .dialog = "TfrmCfgQX65P7375"};
    }),
    row(kF000Word14, Model::QX1163, [](Chip& c) {
        c.memory.rom_end = 0x07FF; c.memory.short_rom_end = 0x03FF;
        // Nine-entry pin lists. v3 swaps list entries 2 to 8 for 9 to 15.
        c.checks.pins = {.v2 = pin_entry(20, 22, 2, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}),
            .v3 = pin_entry(21, 23, 0, 0, {0, 1, 9, 10, 11, 12, 13, 14, 15}),
            .v5 = pin_entry(20, 22, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8})};
        // Copies of 4 and 20 bytes. The marked 20-byte copy uses value 14, where the other rows of
        // this group use 4, 6 or 8.
        c.read_back.rebuild = {.copies = {{{0, 0, 4}, {4, 4, 20, true}}}, .selector = RebuildSelector::MEquals,
            .m_value = 3, .value = 14};
        mask(c.read_back.rebuild, {0xF8, 0x00, 0x3F, 0x0F, 0x00, 0x00, 0xFF, 0x0F, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00,
            0x00, 0x00, 0x00, 0x00});
        // Pairs at 0x2B/0x2A for code 3 and 0x29/0x28 for other codes, 8 above QX65P7365's.
        c.read_command.stored = {.base = StoredBase::OptionCopy, .variant = 3,
            .when = {{{StoredValue::Sum, 0x2B, 0x2A}}}, .otherwise = {StoredValue::Sum, 0x29, 0x28}};
        c.options.encoder_rank = 105; c.options.decoder_rank = 111;
        c.options.option_crc = {.words = 9, .mask = true, .special = true}; c.options.read_line = ReadLine::Crc;
        c.catalogue = {.category = Category::Gpio, .order = 200, .dialog = "TfrmCfgQX1163"};
    }),
    row(Model::QX65P7325, Model::QX65P7305, [](Chip& c) {
        // Copies QX65P7325, turns its mask_rom_words back off and keeps that row's mask.
        c.read_command.mask_rom_words = false;
        // Reserved words are refused here, where QX3088 and QX63P0568 mark them.
        c.files.word_records = true; c.files.reserved_words = ReservedWords::Refused;
        c.options.encoder_rank = 104; c.options.decoder_rank = 110;
        c.catalogue = {.category = Category::Gpio, .order = 210, .dialog = "TfrmCfgQX65P7305"};
    }),
    row(kF000Word14, Model::QX65P7345, [](Chip& c) {
        c.memory.rom_end = 0x07FF; c.memory.short_rom_end = 0x03FF;
        // Four-entry lists. v2 and v5 differ only in their fourth argument (3 against 0).
        c.checks.pins = {.v2 = pin_entry(16, 18, 0, 3, {0, 1, 2, 3}), .v3 = pin_entry(17, 19, 0, 0, {0, 1, 4, 5}),
            .v5 = pin_entry(16, 18, 0, 0, {0, 1, 2, 3})};
        // Copies of 4 and 4 bytes make 8, the length of the mask below.
        c.read_back.rebuild = {.copies = {{{0, 0, 4}, {4, 4, 4, true}}}, .selector = RebuildSelector::MEquals,
            .m_value = 3, .value = 4};
        mask(c.read_back.rebuild, {0xF8, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x00});
        c.options.encoder_rank = 41; c.options.decoder_rank = 41;
        c.options.option_crc = {.words = 4, .mask = true, .special = true};
        c.catalogue = {.category = Category::Gpio, .order = 220, .dialog = "TfrmCfgQX65P7345"};
    }),
    row(kF000Word14, Model::QX65P7315, [](Chip& c) {
        c.memory.rom_end = 0x07FF; c.memory.short_rom_end = 0x03FF;
        c.checks.pins = {.v2 = pin_entry(16, 18, 0, 3, {0, 1, 2, 3, 6, 7}),
            .v3 = pin_entry(17, 19, 0, 0, {0, 1, 4, 5, 6, 7}), .v5 = pin_entry(16, 18, 0, 0, {0, 1, 2, 3, 6, 7})};
        // Adds a third, unmarked 4-byte copy after two of QX65P7345's shape. It has no mask call,
        // so the rebuild keeps whatever mask state a fresh assignment gives.
        c.read_back.rebuild = {.copies = {{{0, 0, 4}, {4, 4, 4, true}, {8, 12, 4}}},
            .selector = RebuildSelector::MEquals, .m_value = 3, .value = 4};
        c.read_command.mask_rom_words = true;
        c.options.encoder_rank = 46; c.options.decoder_rank = 46;
        c.catalogue = {.category = Category::Gpio, .order = 240, .dialog = "TfrmCfgQX65P7315",
            .package_picture = "\\image\\k858.bmp"};
    }),
    row(Model::QX65P7315, Model::QX65P4875, [](Chip& c) {
        // Copies QX65P7315, turns mask_rom_words back off and adds the CRC read line.
        c.read_command.mask_rom_words = false;
        c.options.encoder_rank = 45; c.options.decoder_rank = 45; c.options.read_line = ReadLine::Crc;
        c.catalogue = {.category = Category::TouchKey, .order = 30, .dialog = "TfrmCfgQX65P4875",
            .package_picture = "\\image\\k358t.bmp"};
    }),
    row(Model::QX65P7325, Model::QX65P7685, [](Chip& c) {
        // Replaces QX65P7325's mask: the first entry becomes 0x78 and the third 0x3F, and the
        // other ten are unchanged.
        mask(c.read_back.rebuild, {0x78, 0x00, 0x3F, 0x00, 0x00, 0x00, 0xFF, 0x0F, 0x00, 0x00, 0x00, 0x00});
        c.options.encoder_rank = 153; c.options.decoder_rank = 87;
        c.catalogue = {.category = Category::Gpio, .order = 250, .dialog = "TfrmCfgQX65P7685",
            .package_picture = "\\image\\k888.bmp"};
    }),
    row(kF000Word14, Model::QX65P7325B, [](Chip& c) {
        c.memory.rom_end = 0x07FF; c.memory.short_rom_end = 0x03FF;
        c.checks.pins = {.v2 = pin_entry(16, 18, 2, 0, {0, 1, 2, 3, 4, 5}),
            .v3 = pin_entry(17, 19, 0, 0, {0, 1, 2, 6, 7, 8}), .v5 = pin_entry(16, 18, 0, 0, {0, 1, 2, 3, 4, 5})};
        // Three copies: 6 bytes, then 4 bytes with both leading numbers 28, then a marked 6-byte
        // copy. QX65P7345B and QX1122B copy this row, and W550 repeats these copies without the
        // mark.
        c.read_back.rebuild = {.copies = {{{0, 0, 6}, {28, 28, 4}, {6, 6, 6, true}}},
            .selector = RebuildSelector::MEquals, .m_value = 3, .value = 6};
        c.options.encoder_rank = 42; c.options.decoder_rank = 42;
        c.catalogue = {.category = Category::Gpio, .order = 170, .dialog = "TfrmCfgQX65P7325B"};
    }),
    row(Model::QX65P7325B, Model::QX65P7345B, [](Chip& c) {
        c.options.encoder_rank = 43; c.options.decoder_rank = 43;
        c.catalogue = {.category = Category::Gpio, .order = 230, .dialog = "TfrmCfgQX65P7345B",
            .package_picture = "\\image\\k853r.bmp"};
    }),
    row(Model::QX65P7325B, Model::QX1122B, [](Chip& c) {
        c.options.encoder_rank = 159; c.options.decoder_rank = 159;
        c.catalogue = {.category = Category::ECigarette, .order = 100, .dialog = "TfrmCfgQX1122B"};
    }),
    row(kF000Word14, Model::W550, [](Chip& c) {
        // One end, with no short end. Range Fixed and variants 0 remove kF000Word14's variant
        // split.
        c.memory.rom_end = 0x07FF;
        c.checks.range = RangeRule::Fixed; c.checks.variants = 0;
        // any_variant set with only a v2 entry. QX63T0528 uses the same shape.
        c.checks.pins = {.any_variant = true, .v2 = pin_entry(16, 18, 0, 0, {0, 1, 2, 3, 4, 5})};
        c.read_back.rom_range.kind = ReadRomRangeKind::Fixed;
        c.read_back.rebuild = {.copies = {{{0, 0, 6}, {28, 28, 4}, {6, 6, 6}}}};
        c.options.encoder_rank = 44; c.options.decoder_rank = 44;
        c.catalogue = {.category = Category::Automotive, .order = 20, .dialog = "TfrmCfgW550"};
    }),
    // ---- kF000Otp
    row(kF000Otp, Model::QX63P0298, [](Chip& c) {
        // One read instead of kF000Otp's two. The 14-byte copy matches option_copy_bytes = 14, and
        // the seven CRC words are half of 14, the same ratio as QX62P0595's 24 bytes and 12 words.
        c.memory.rom_end = 0x0BFF;
        c.read_back.option_read = {.first = 0x8000, .count = 1, .landing = 0xE020};
        c.read_back.rebuild = {.copies = {{{0, 0, 14}}}};
        c.read_command.option_copy_bytes = 14;
        c.options.encoder_rank = 124; c.options.decoder_rank = 130;
        c.options.option_crc = {.words = 7, .copy = true, .special = true};
        c.catalogue = {.category = Category::Ad, .order = 240, .dialog = "TFrmCfgQX63P0298"};
    }),
    row(kF000Otp, Model::QX63P0668, [](Chip& c) {
        c.memory.rom_end = 0x0FFF;
        // Copies of 8, 4 and 8 bytes make 20, with ten CRC words. The stored pair moves from
        // 0x19/0x18 to 0x11/0x10 in the option copy.
        c.read_back.rebuild = {.copies = {{{0, 0, 8}, {8, 48, 4}, {12, 56, 8}}}};
        c.read_command.stored = {.base = StoredBase::OptionCopy, .when = {{{StoredValue::Sum, 0x11, 0x10}}}};
        c.options.encoder_rank = 129; c.options.decoder_rank = 135;
        c.options.option_crc = {.words = 10, .special = true};
        c.catalogue = {.category = Category::Ad, .order = 250, .dialog = "TFrmCfgQX63P0668"};
    }),
    row(kF000Otp, Model::QX62P0595, [](Chip& c) {
        c.memory.rom_end = 0x07FF;
        c.read_back.option_read = {.first = 0x8000, .count = 1, .landing = 0xE020};
        // One 24-byte copy, matched by option_copy_bytes = 24 and twelve CRC words.
        c.read_back.rebuild = {.copies = {{{0, 0, 24}}}};
        c.read_command.option_copy_bytes = 24;
        // sn8 CodeE000. QX62P0525 copies this row and changes it to CodeE000Warn.
        c.files.sn8 = Sn8Form::CodeE000;
        c.options.encoder_rank = 142; c.options.decoder_rank = 152;
        c.options.option_crc = {.words = 12, .copy = true, .special = true};
        c.catalogue = {.category = Category::Ad, .order = 260, .dialog = "TfrmCfgQX62P0595"};
    }),
    row(Model::QX63P0298, Model::QX63E0298, [](Chip& c) {
        // QX1137, QX1130 and QX4536 copy this row and inherit its codec_of, which names QX63P0298
        // rather than this row's model.
        c.options.codec_of = Model::QX63P0298; c.options.encoder_rank = 125; c.options.decoder_rank = 131;
        c.catalogue = {.category = Category::Ad, .order = 270, .dialog = "TFrmCfgQX63P0298"};
    }),
    row(Model::QX63E0298, Model::QX1137, [](Chip& c) {
        c.options.encoder_rank = 126; c.options.decoder_rank = 132;
        c.catalogue = {.category = Category::Ad, .order = 280, .dialog = "TFrmCfgQX63P0298"};
    }),
    row(Model::QX63E0298, Model::QX1130, [](Chip& c) {
        c.options.encoder_rank = 127; c.options.decoder_rank = 133;
        c.catalogue = {.category = Category::Ad, .order = 290, .dialog = "TFrmCfgQX63P0298"};
    }),
    row(Model::QX63E0298, Model::QX4536, [](Chip& c) {
        c.options.encoder_rank = 128; c.options.decoder_rank = 134;
        c.catalogue = {.category = Category::Ad, .order = 300, .dialog = "TFrmCfgQX63P0298"};
    }),
    row(kF000Otp, Model::QX1133, [](Chip& c) {
        c.memory.rom_end = 0x0FFF;
        // Copies of 2 and 12 bytes make 14, matched by fourteen mask entries and seven CRC words.
        c.read_back.rebuild = {.copies = {{{0, 2, 2}, {2, 6, 12}}}};
        mask(c.read_back.rebuild, {0x00, 0x00, 0xFF, 0x0F, 0x1F, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x1F, 0x1F, 0x00});
        c.options.encoder_rank = 145; c.options.decoder_rank = 137;
        c.options.option_crc = {.words = 7, .special = true};
        c.catalogue = {.category = Category::Ad, .order = 310, .dialog = "TfrmCfgQX1133"};
    }),
    row(kF000OtpVariantEnds, Model::QX1184, [](Chip& c) {
        // kF000OtpVariantEnds states no ROM ends, so this row gives 0x0FFF and 0x07FF.
        c.memory.rom_end = 0x0FFF; c.memory.short_rom_end = 0x07FF;
        // Twelve-entry lists. v3 uses 28 and 29 where v2 and v5 use 12 and 13, and its list
        // differs in entries 1, 2 and 3.
        c.checks.pins = {.v2 = pin_entry(12, 13, 4, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
            .v3 = pin_entry(28, 29, 0, 0, {0, 17, 18, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
            .v5 = pin_entry(12, 13, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})};
        // Copies of 2, 4 and 18 bytes make 24, matched by the twenty-four mask entries.
        c.read_back.rebuild = {.copies = {{{0, 0, 2}, {2, 2, 4, true}, {6, 6, 18}}},
            .selector = RebuildSelector::MEquals, .m_value = 3, .value = 32};
        mask(c.read_back.rebuild, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x1F, 0x00, 0xFF, 0x0F, 0xFF, 0x0F,
            0xFF, 0x00, 0xFF, 0x3F, 0xFF, 0x1F, 0xFF, 0x07, 0x1F, 0x00});
        // Turns back on the check_sum_error that kF000OtpVariantEnds cleared. QX1193 copies this
        // row and keeps it on.
        c.download.check_sum_error = true;
        c.options.encoder_rank = 146; c.options.decoder_rank = 138;
        c.catalogue = {.category = Category::Ad, .order = 330, .dialog = "TfrmCfgQX1184"};
    }),
    row(Model::QX63P0668, Model::QX1180, [](Chip& c) {
        c.options.codec_of = Model::QX63P0668; c.options.encoder_rank = 130; c.options.decoder_rank = 136;
        c.options.model_bit_zero = true;
        c.catalogue = {.category = Category::Ad, .order = 350, .dialog = "TFrmCfgQX63P0668"};
    }),
    row(kF000Otp, Model::QX63P4898, [](Chip& c) {
        c.memory.rom_end = 0x0FFF; c.memory.short_rom_end = 0x07FF;
        // Gives a short end but keeps kF000Otp's Fixed range rule. The read-back range kind is set
        // here instead, with 2 and 3 as its listed values.
        c.read_back.rom_range = {.kind = ReadRomRangeKind::R0Low3, .values = low3_in({2, 3})};
        // One 22-byte copy, with eleven CRC words.
        c.read_back.rebuild = {.copies = {{{0, 0, 22}}}};
        c.options.encoder_rank = 147; c.options.decoder_rank = 144;
        c.options.option_crc = {.words = 11, .special = true};
        c.catalogue = {.category = Category::Ad, .order = 360, .dialog = "TfrmCfgQX63P4898"};
    }),
    row(Model::QX62P0595, Model::QX62P0525, [](Chip& c) {
        c.files.sn8 = Sn8Form::CodeE000Warn;
        c.options.encoder_rank = 144; c.options.decoder_rank = 154;
        c.catalogue = {.category = Category::Ad, .order = 370, .dialog = "TfrmCfgQX62P0525"};
    }),
    row(kF000OtpVariantEnds, Model::QX1198, [](Chip& c) {
        // Ends 0x1FFF and 0x0FFF. QX1127 and the two rows that copy this one, QX1170 and QX1144,
        // end at the same places.
        c.memory.rom_end = 0x1FFF; c.memory.short_rom_end = 0x0FFF;
        // The same entries as QX63P2895. QX63P0528 differs only in v2's third argument (0 rather
        // than 8).
        c.checks.pins = {.v2 = pin_entry(12, 13, 8, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
            .v3 = pin_entry(28, 29, 0, 0, {0, 17, 18, 19, 4, 5, 6, 7, 8, 9, 10, 11}),
            .v5 = pin_entry(12, 13, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})};
        // Copies of 2, 6 and 18 bytes, with value 32 for the marked copy.
        c.read_back.rebuild = {.copies = {{{0, 0, 2}, {2, 2, 6, true}, {8, 8, 18}}},
            .selector = RebuildSelector::MEquals, .m_value = 3, .value = 32};
        mask(c.read_back.rebuild, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F,
            0xFF, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        c.options.encoder_rank = 133; c.options.decoder_rank = 140;
        c.catalogue = {.category = Category::RemoteControl, .order = 130, .dialog = "TfrmCfgQX1198"};
    }),
    row(kF000Otp, Model::QX63P0628, [](Chip& c) {
        c.memory.rom_end = 0x0FFF;
        c.read_back.rebuild = {.copies = {{{0, 0, 24}}}};
        // Twenty-four entries over the 24-byte copy.
        mask(c.read_back.rebuild, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F,
            0xFF, 0x3C, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F});
        c.options.encoder_rank = 150; c.options.decoder_rank = 147; c.options.read_line = ReadLine::Crc;
        c.catalogue = {.category = Category::Ad, .order = 380, .dialog = "TfrmCfgQX63P0628"};
    }),
    row(Model::QX1184, Model::QX1193, [](Chip& c) {
        // Copies QX1184 and so keeps that row's check_sum_error turned back on.
        c.options.encoder_rank = 152; c.options.decoder_rank = 139;
        c.catalogue = {.category = Category::Ad, .order = 400, .dialog = "TfrmCfgQX1193"};
    }),
    row(Model::QX63P4898, Model::QX63P0228, [](Chip& c) {
        c.options.encoder_rank = 149; c.options.decoder_rank = 146;
        c.catalogue = {.category = Category::Ad, .order = 410, .dialog = "TfrmCfgQX63P0228"};
    }),
    row(Model::QX1198, Model::QX1170, [](Chip& c) {
        c.options.encoder_rank = 134; c.options.decoder_rank = 141;
        c.catalogue = {.category = Category::RemoteControl, .order = 140, .dialog = "TfrmCfgQX1170",
            .package_picture = "\\image\\k374.bmp"};
    }),
    row(kF000OtpVariantEnds, Model::QX1127, [](Chip& c) {
        c.memory.rom_end = 0x1FFF; c.memory.short_rom_end = 0x0FFF;
        // Seven-entry lists. v2 and v5 pass 12 twice, and v3 passes 13 twice.
        c.checks.pins = {.v2 = pin_entry(12, 12, 0, 0, {0, 1, 2, 3, 4, 5, 8}),
            .v3 = pin_entry(13, 13, 0, 0, {0, 1, 2, 3, 6, 7, 8}), .v5 = pin_entry(12, 12, 0, 0, {0, 1, 2, 3, 4, 5, 8})};
        // Copies of 8, 4 and 2 bytes make 14, matched by fourteen mask entries and seven CRC
        // words.
        c.read_back.rebuild = {.copies = {{{0, 0, 8}, {8, 8, 4, true}, {12, 16, 2}}},
            .selector = RebuildSelector::MEquals, .m_value = 3, .value = 4};
        mask(c.read_back.rebuild, {0xF8, 0x00, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x07, 0xF9, 0xFF, 0xFF, 0xFF});
        c.read_command.stored = {.base = StoredBase::OptionCopy, .variant = 3,
            .when = {{{StoredValue::Sum, 0x1B, 0x1A}}}, .otherwise = {StoredValue::Sum, 0x19, 0x18}};
        c.download.check_sum_error = true;
        c.options.encoder_rank = 106; c.options.decoder_rank = 112;
        c.options.option_crc = {.words = 7, .special = true};
        c.catalogue = {.category = Category::Ad, .order = 430, .dialog = "TfrmCfgQX1127"};
    }),
    row(kF000Otp, Model::QX63P2895, [](Chip& c) {
        // Built on kF000Otp rather than kF000OtpVariantEnds. It sets the Variant rule and bits 2
        // and 3 itself, clears check_sum_error and adds the CRC read line, but keeps kF000Otp's
        // single 0x19/0x18 stored pair.
        c.memory.rom_end = 0x07FF; c.memory.short_rom_end = 0x03FF;
        c.checks.range = RangeRule::Variant; c.checks.variants = 0b00001100;
        c.checks.pins = {.v2 = pin_entry(12, 13, 8, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
            .v3 = pin_entry(28, 29, 0, 0, {0, 17, 18, 19, 4, 5, 6, 7, 8, 9, 10, 11}),
            .v5 = pin_entry(12, 13, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})};
        c.read_back.rebuild = {.copies = {{{0, 0, 2}, {2, 2, 6, true}}}, .selector = RebuildSelector::MEquals,
            .m_value = 3, .value = 32};
        c.download.check_sum_error = false;
        c.options.encoder_rank = 135; c.options.decoder_rank = 142; c.options.read_line = ReadLine::Crc;
        c.catalogue = {.category = Category::RemoteControl, .order = 150, .dialog = "TfrmCfgQX63P2895",
            .package_picture = "\\image\\k679.bmp"};
    }),
    row(Model::QX63P0528, Model::QX63P0248, [](Chip& c) {
        // Copies QX63P0528, whose row comes later in kRows. The rebuild is replaced with copies of
        // 2 and 2 bytes.
        c.read_back.rebuild = {.copies = {{{0, 0, 2}, {2, 2, 2, true}}}, .selector = RebuildSelector::MEquals,
            .m_value = 3, .value = 32};
        // count 0x1000 is QX63P0528's rom_end 0x0FFF plus one. .first is not named, so it takes
        // its default.
        c.files.s19_blank = {.count = 0x1000};
        c.options.encoder_rank = 118; c.options.decoder_rank = 126;
        c.catalogue = {.category = Category::Ad, .order = 440, .dialog = "TFrmCfgQX63P0248"};
    }),
    row(Model::QX1198, Model::QX1144, [](Chip& c) {
        c.options.encoder_rank = 136; c.options.decoder_rank = 143;
        c.catalogue = {.category = Category::RemoteControl, .order = 160, .dialog = "TfrmCfgQX1144",
            .package_picture = "\\image\\k679.bmp"};
    }),
    row(kF000OtpVariantEnds, Model::QX63P0528, [](Chip& c) {
        // Ends 0x0FFF and 0x07FF. The stored pairs stay at kF000OtpVariantEnds' 0x39/0x38 and
        // 0x19/0x18.
        c.memory.rom_end = 0x0FFF; c.memory.short_rom_end = 0x07FF;
        c.checks.pins = {.v2 = pin_entry(12, 13, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
            .v3 = pin_entry(28, 29, 0, 0, {0, 17, 18, 19, 4, 5, 6, 7, 8, 9, 10, 11}),
            .v5 = pin_entry(12, 13, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})};
        c.read_back.rebuild = {.copies = {{{0, 0, 2}, {2, 2, 4, true}}}, .selector = RebuildSelector::MEquals,
            .m_value = 3, .value = 32};
        c.options.encoder_rank = 119; c.options.decoder_rank = 127;
        c.catalogue = {.category = Category::Ad, .order = 450, .dialog = "TFrmCfgQX63P0528"};
    }),
    row(Model::QX62P0595, Model::QX1120, [](Chip& c) {
        c.options.codec_of = Model::QX62P0595; c.options.encoder_rank = 143; c.options.decoder_rank = 153;
        c.catalogue = {.category = Category::ECigarette, .order = 10, .dialog = "TfrmCfgQX62P0595"};
    }),
    row(Model::QX63P4898, Model::QX1124, [](Chip& c) {
        c.options.encoder_rank = 148; c.options.decoder_rank = 145;
        c.catalogue = {.category = Category::ECigarette, .order = 20, .dialog = "TfrmCfgQX1124"};
    }),
    row(kF000Otp, Model::QX63T0528, [](Chip& c) {
        // variants 0b00000100 sets bit 2 only, so only code 2 takes the short end 0x07FF.
        c.memory.rom_end = 0x0FFF; c.memory.short_rom_end = 0x07FF;
        c.checks.range = RangeRule::Variant; c.checks.variants = 0b00000100;
        c.checks.pins = {.any_variant = true, .no_cd = true,
            .v2 = pin_entry(12, 13, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})};
        // One 18-byte copy, with nine CRC words.
        c.read_back.rebuild = {.copies = {{{0, 0, 18}}}};
        c.download.check_sum_error = false;
        c.options.encoder_rank = 120; c.options.decoder_rank = 128;
        c.options.option_crc = {.words = 9, .special = true}; c.options.read_line = ReadLine::Crc;
        c.catalogue = {.category = Category::Ad, .order = 460, .dialog = "TfrmCfgQX63T0528",
            .package_picture = "\\image\\k353b.bmp"};
    }),
    row(Model::QX63P0628, Model::QX63P0628C, [](Chip& c) {
        // Copies QX63P0628, naming it as codec_of, and changes its check line to FlashCrc.
        c.options.codec_of = Model::QX63P0628; c.options.encoder_rank = 151; c.options.decoder_rank = 148;
        c.options.check_line = CheckLine::FlashCrc;
        c.catalogue = {.category = Category::Ad, .order = 390, .dialog = "TfrmCfgQX63P0628"};
    }),
    // ---- kF000Flash
    row(kF000FlashByteSum, Model::QX63F0696, [](Chip& c) {
        // Only the ROM end differs from kF000FlashByteSum. QX63F0698 names this model as codec_of.
        c.memory.rom_end = 0x3FFF;
        c.options.encoder_rank = 48; c.options.decoder_rank = 48;
        c.catalogue = {.category = Category::Flash, .order = 10, .dialog = "TFrmCfgQX63F0696"};
    }),
    row(kF000FlashByteSum, Model::QX63F0833, [](Chip& c) {
        c.memory.rom_end = 0x1FFF;
        // Adds an Option pair at 0x2D/0x2C after the Sum pair at 0x2F/0x2E.
        c.read_command.stored = {.base = StoredBase::OptionCopy,
            .when = {{{StoredValue::Sum, 0x2F, 0x2E}, {StoredValue::Option, 0x2D, 0x2C}}}};
        c.options.encoder_rank = 98; c.options.decoder_rank = 89; c.options.read_line = ReadLine::CheckSum;
        c.catalogue = {.category = Category::Flash, .order = 20, .dialog = "TFrmCfgQX63F0833"};
    }),
    row(kF000FlashByteSum, Model::QX63F0698, [](Chip& c) {
        c.memory.rom_end = 0x0FFF;
        // Clears the target_byte that kF000Flash sets. QX63F0693 copies this row and keeps both it
        // and codec_of.
        c.files.target_byte = false;
        c.options.codec_of = Model::QX63F0696; c.options.encoder_rank = 49; c.options.decoder_rank = 49;
        c.catalogue = {.category = Category::Flash, .order = 40, .dialog = "TFrmCfgQX63F0696"};
    }),
    row(Model::QX63F0698, Model::QX63F0693, [](Chip& c) {
        c.memory.rom_end = 0x1FFF;
        c.options.encoder_rank = 50; c.options.decoder_rank = 50;
        c.catalogue = {.category = Category::Flash, .order = 50, .dialog = "TFrmCfgQX63F0696"};
    }),
    row(kF000FlashByteSum, Model::QX1151, [](Chip& c) {
        // Starts from kF000FlashByteSum, not from QX63F0833's row, so it shares that model's codec
        // but not its stored pairs or CheckSum read line. QX1185 copies this row.
        c.memory.rom_end = 0x1FFF;
        c.files.target_byte = false;
        c.options.codec_of = Model::QX63F0833; c.options.encoder_rank = 99; c.options.decoder_rank = 90;
        c.catalogue = {.category = Category::Flash, .order = 60, .dialog = "TFrmCfgQX63F0833"};
    }),
    row(Model::QX1151, Model::QX1185, [](Chip& c) {
        c.options.encoder_rank = 100; c.options.decoder_rank = 91;
        c.catalogue = {.category = Category::Flash, .order = 70, .dialog = "TFrmCfgQX63F0833"};
    }),
    row(Model::QX63F0543, Model::QX63F0573, [](Chip& c) {
        // Copies QX63F0543, whose row comes later. option_crc is assigned whole, adding .special
        // to the source's ten words.
        c.options.encoder_rank = 54; c.options.decoder_rank = 54; c.options.option_crc = {.words = 10, .special = true};
        c.catalogue = {.category = Category::Flash, .order = 90, .dialog = "TfrmCfgQX63F0573"};
    }),
    row(kF000FlashByteSum, Model::QX63F0508, [](Chip& c) {
        c.memory.rom_end = 0x0FFF;
        // Changes only .first and .step, so the request kind, count and landing from
        // kF000FlashByteSum remain. 0x9000 with step 16 replaces 0x8000 with step 32.
        c.read_back.option_read.first = 0x9000; c.read_back.option_read.step = 16;
        // A single Option pair, with no Sum pair.
        c.read_command.stored = {.base = StoredBase::OptionCopy, .when = {{{StoredValue::Option, 0x18, 0x16}}}};
        c.options.encoder_rank = 51; c.options.decoder_rank = 51; c.options.option_crc = {.words = 4, .copy = true};
        c.options.read_line = ReadLine::CheckSum;
        c.catalogue = {.category = Category::Flash, .order = 100, .dialog = "TFrmCfgQX63F0508"};
    }),
    row(kF000Flash, Model::QX1192, [](Chip& c) {
        // Clears eeprom_page, so this flash row has no EEPROM page, and its target slot is None.
        c.memory.eeprom_page = false; c.memory.rom_end = 0x3FFF;
        // Four reads from 0x8020 landing at 0xE020.
        c.read_back.option_read = {.first = 0x8020, .count = 4, .landing = 0xE020};
        c.read_back.rebuild = {.copies = {{{0, 2, 6}}}};
        c.read_command.stored = {.base = StoredBase::OptionCopy, .when = {{{StoredValue::Sum, 0x19, 0x18}}}};
        c.options.encoder_rank = 83; c.options.decoder_rank = 88; c.options.option_crc = {.words = 3};
        c.options.check_line = CheckLine::RomOptionCrc;
        c.options.target = TargetSlot::None;
        c.catalogue = {.category = Category::Flash, .order = 110, .dialog = "TfrmCfgQX1192"};
    }),
    row(kF000Flash, Model::QX65F7185, [](Chip& c) {
        // Sets the same word14, masked_words, CrcHighMasked and answer_masked settings that
        // kF000Word14 uses, on top of the flash base.
        c.memory.word14 = true; c.memory.masked_words = true; c.memory.rom_end = 0x07FF; c.memory.eeprom_bytes = 64;
        c.checks.form = CheckForm::CrcHighMasked;
        c.read_back.option_read = {.first = 0x8010, .count = 2, .landing = 0xE020};
        // Copies of 6 and 8 bytes make 14, matched by fourteen mask entries. W553 keeps these
        // copies with its own mask.
        c.read_back.rebuild = {.copies = {{{0, 2, 6}, {6, 34, 8}}}};
        mask(c.read_back.rebuild, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x00});
        c.read_command.stored = {.base = StoredBase::OptionCopy, .when = {{{StoredValue::Sum, 0x19, 0x18}}}};
        c.download.answer_masked = true;
        c.options.encoder_rank = 79; c.options.decoder_rank = 83; c.options.option_crc = {.words = 8, .mask = true};
        c.options.check_line = CheckLine::MaskedFlashCrc;
        c.catalogue = {.category = Category::Flash, .order = 120, .dialog = "TfrmCfgQX65F7185"};
    }),
    row(Model::QX65F7185, Model::QX65F7135, [](Chip& c) {
        c.options.encoder_rank = 82; c.options.decoder_rank = 86;
        c.catalogue = {.category = Category::Flash, .order = 130, .dialog = "TfrmCfgQX65F7135"};
    }),
    row(kF000Flash, Model::QX63F0678, [](Chip& c) {
        // 256 EEPROM bytes read as words, with a 4-byte copy and five CRC words.
        c.memory.rom_end = 0x0FFF; c.memory.eeprom_bytes = 256;
        c.read_back.option_read = {.first = 0x8010, .count = 2, .landing = 0xE020}; c.read_back.eeprom.words = true;
        c.read_back.rebuild = {.copies = {{{0, 2, 4}}}};
        c.read_command.stored = {.base = StoredBase::OptionCopy, .when = {{{StoredValue::Sum, 0x19, 0x18}}}};
        c.options.encoder_rank = 57; c.options.decoder_rank = 57; c.options.option_crc = {.words = 5};
        c.catalogue = {.category = Category::Flash, .order = 150, .dialog = "TfrmCfgQX63F0678"};
    }),
    row(kF000Flash, Model::QX63F0863, [](Chip& c) {
        c.memory.rom_end = 0x1FFF; c.memory.eeprom_bytes = 256;
        // The same option request as kF000FlashByteSum, but built on kF000Flash, so it keeps the
        // CRC check form.
        c.read_back.option_read = {.request = OptionReadRequest::OptionBytes, .first = 0x8000, .step = 32, .count = 2,
            .landing = 0xE020};
        c.read_back.eeprom.words = true; c.read_back.rebuild = {.copies = {{{0, 0, 6}}}};
        c.read_command.option_copy_bytes = 6;
        c.read_command.stored = {.base = StoredBase::OptionCopy, .when = {{{StoredValue::Sum, 0x31, 0x30}}}};
        c.options.encoder_rank = 52; c.options.decoder_rank = 52; c.options.option_crc = {.words = 4};
        c.options.target = TargetSlot::Lock7;
        c.catalogue = {.category = Category::Flash, .order = 160, .dialog = "TFrmCfgQX63F0863"};
    }),
    row(Model::QX63F0678, Model::QX1176, [](Chip& c) {
        // Copies QX63F0678 and raises the end to 0x1FFF. It adds a mask to the copied rebuild and
        // uses six CRC words instead of five.
        c.memory.rom_end = 0x1FFF;
        mask(c.read_back.rebuild, {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        c.options.encoder_rank = 68; c.options.decoder_rank = 82; c.options.option_crc = {.words = 6};
        c.catalogue = {.category = Category::Flash, .order = 170, .dialog = "TfrmCfgQX1176"};
    }),
    row(kF000FlashThreeReads, Model::QX1102, [](Chip& c) {
        c.memory.rom_end = 0x3FFF; c.memory.eeprom_bytes = 512;
        // Copies of 4, 6 and 12 bytes make 22, with eleven CRC words.
        c.read_back.eeprom.words = true; c.read_back.rebuild = {.copies = {{{0, 2, 4}, {4, 34, 6}, {10, 66, 12}}}};
        c.options.encoder_rank = 69; c.options.decoder_rank = 72; c.options.option_crc = {.words = 11};
        c.catalogue = {.category = Category::Flash, .order = 180, .dialog = "TfrmCfgQX1102"};
    }),
    row(kF000FlashThreeReads, Model::QX63F0506, [](Chip& c) {
        c.memory.rom_end = 0x3FFF; c.memory.eeprom_bytes = 512;
        c.read_back.eeprom.words = true; c.read_back.rebuild = {.copies = {{{0, 2, 2}, {2, 34, 4}}}};
        c.options.encoder_rank = 63; c.options.decoder_rank = 63; c.options.option_crc = {.words = 12, .special = true};
        c.catalogue = {.category = Category::Flash, .order = 200, .dialog = "TfrmCfgQX63F0506"};
    }),
    row(Model::QX63F0506, Model::QX63F0673, [](Chip& c) {
        // option_crc is changed field by field: .words becomes 13 and .special is turned off, and
        // the other fields stay as in QX63F0506.
        c.memory.rom_end = 0x1FFF; c.memory.eeprom_bytes = 256;
        c.read_back.rom_range.kind = ReadRomRangeKind::Unchanged;
        c.options.encoder_rank = 61; c.options.decoder_rank = 61;
        c.options.option_crc.words = 13; c.options.option_crc.special = false;
        c.catalogue = {.category = Category::Flash, .order = 220, .dialog = "TfrmCfgQX63F0673"};
    }),
    row(kF000FlashOptionBitEnd, Model::QX63F0336, [](Chip& c) {
        // Copies of 6 and 8 bytes. The ends and the option-bit rule come from
        // kF000FlashOptionBitEnd.
        c.read_back.rebuild = {.copies = {{{0, 2, 6}, {6, 34, 8}}}};
        c.options.encoder_rank = 65; c.options.decoder_rank = 65;
        c.catalogue = {.category = Category::Flash, .order = 230, .dialog = "TfrmCfgQX63F0336"};
    }),
    row(kF000FlashThreeReads, Model::QX63F4823, [](Chip& c) {
        // 128 EEPROM bytes. The two overrides after the lambda then set download.eeprom_limit to
        // 256 and the EEPROM file save to 256. QX9553 and QX63F4828 copy this row and keep both.
        c.memory.rom_end = 0x1FFF; c.memory.eeprom_bytes = 128;
        c.read_back.rebuild = {.copies = {{{0, 34, 6}}}};
        c.options.encoder_rank = 70; c.options.decoder_rank = 73; c.options.option_crc = {.words = 13, .special = true};
        c.catalogue = {.category = Category::Flash, .order = 250, .dialog = "TfrmCfgQX63F4823"};
    }, eeprom_end_below_256, eeprom_save_256),
    row(Model::QX63F0863, Model::QX63F0503, [](Chip& c) {
        c.files.target_byte = false;
        c.options.codec_of = Model::QX63F0863; c.options.encoder_rank = 53; c.options.decoder_rank = 53;
        c.catalogue = {.category = Category::Flash, .order = 260, .dialog = "TFrmCfgQX63F0863"};
    }),
    row(kF000Flash, Model::QX63F0543, [](Chip& c) {
        // Three reads from 0x8020. One 8-byte copy is masked by an 8-entry list.
        c.memory.rom_end = 0x1FFF; c.memory.eeprom_bytes = 256;
        c.read_back.option_read = {.first = 0x8020, .count = 3, .landing = 0xE020};
        c.read_back.rebuild = {.copies = {{{0, 0, 8}}}};
        mask(c.read_back.rebuild, {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
        c.read_command.stored = {.base = StoredBase::OptionCopy, .when = {{{StoredValue::Sum, 0x19, 0x18}}}};
        c.options.encoder_rank = 55; c.options.decoder_rank = 55; c.options.option_crc = {.words = 10};
        c.catalogue = {.category = Category::Flash, .order = 290, .dialog = "TfrmCfgQX63F0543"};
    }),
    row(kF000FlashOptionBitEnd, Model::QN1118, [](Chip& c) {
        // eeprom_in_image is set by this row alone. RHL54 and RHL57 inherit it by copying.
        c.memory.eeprom_in_image = true;
        c.read_back.rebuild = {.copies = {{{0, 2, 6}, {6, 34, 6}}}};
        c.options.encoder_rank = 154; c.options.decoder_rank = 68;
        c.catalogue = {.category = Category::Flash, .order = 300, .dialog = "TfrmCfgQN1118"};
    }),
    row(Model::QX63F0673, Model::QX63F0673B, [](Chip& c) {
        c.options.encoder_rank = 62; c.options.decoder_rank = 62;
        c.catalogue = {.category = Category::Flash, .order = 320, .dialog = "TfrmCfgQX63F0673B"};
    }),
    row(Model::QX63F0678, Model::QX63F7138, [](Chip& c) {
        c.options.codec_of = Model::QX63F0678; c.options.encoder_rank = 60; c.options.decoder_rank = 59;
        c.catalogue = {.category = Category::Flash, .order = 330, .dialog = "TfrmCfgQX63F7138"};
    }),
    row(Model::QX63F0543, Model::QX1121, [](Chip& c) {
        c.options.codec_of = Model::QX63F0543; c.options.encoder_rank = 56; c.options.decoder_rank = 56;
        c.catalogue = {.category = Category::ECigarette, .order = 30, .dialog = "TfrmCfgQX63F0543"};
    }),
    row(Model::QX63F7138, Model::QX1141, [](Chip& c) {
        c.options.encoder_rank = 59; c.options.decoder_rank = 58;
        c.catalogue = {.category = Category::ECigarette, .order = 40, .dialog = "TfrmCfgQX63F0678"};
    }),
    row(Model::QX65F7185, Model::W553, [](Chip& c) {
        // Replaces the mask over QX65F7185's 14-byte rebuild.
        mask(c.read_back.rebuild, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00});
        c.options.encoder_rank = 81; c.options.decoder_rank = 85;
        c.catalogue = {.category = Category::Flash, .order = 370, .dialog = "TfrmCfgW553",
            .package_picture = "\\image\\k305.bmp"};
    }),
    row(kF000FlashOptionBitEnd, Model::J655, [](Chip& c) {
        // Copies of 6, 6 and 18 bytes.
        c.read_back.rebuild = {.copies = {{{0, 2, 6}, {6, 34, 6}, {12, 66, 18}}}};
        c.options.encoder_rank = 157; c.options.decoder_rank = 71;
        c.catalogue = {.category = Category::Flash, .order = 380, .dialog = "TfrmCfgJ655"};
    }),
    row(Model::QX63F0678, Model::QX63F0678B, [](Chip& c) {
        c.options.encoder_rank = 58; c.options.decoder_rank = 60;
        c.catalogue = {.category = Category::Flash, .order = 390, .dialog = "TfrmCfgQX63F0678B"};
    }),
    row(Model::QX63F0336, Model::QX4526, [](Chip& c) {
        // Copies QX63F0336's 512-byte EEPROM and names eeprom_save_unlimited, so the save is not
        // cut to that size.
        c.options.encoder_rank = 67; c.options.decoder_rank = 67;
        c.catalogue = {.category = Category::Flash, .order = 400, .dialog = "TfrmCfgQX4526"};
    }, eeprom_save_unlimited),
    row(Model::QX65F7185, Model::QX1489, [](Chip& c) {
        c.options.encoder_rank = 80; c.options.decoder_rank = 84;
        c.catalogue = {.category = Category::ECigarette, .order = 50, .dialog = "TfrmCfgQX1489"};
    }),
    row(Model::QX63F4823, Model::QX9553, [](Chip& c) {
        c.options.encoder_rank = 78; c.options.decoder_rank = 81;
        c.catalogue = {.category = Category::ECigarette, .order = 60, .dialog = "TfrmCfgQX9553"};
    }),
    row(kF000FlashThreeReads, Model::QX63F0513, [](Chip& c) {
        // 128 bytes with only eeprom_end_below_256, so the save size stays as derived. QX63F0573B,
        // QX1121B and QX1171 copy this row, and QX63F0578B copies QX1171, so all four keep the
        // override.
        c.memory.rom_end = 0x1FFF; c.memory.eeprom_bytes = 128;
        c.read_back.rebuild = {.copies = {{{0, 34, 4}}}};
        c.options.encoder_rank = 72; c.options.decoder_rank = 75; c.options.option_crc = {.words = 13, .special = true};
        c.catalogue = {.category = Category::Flash, .order = 410, .dialog = "TfrmCfgQX63F0513"};
    }, eeprom_end_below_256),
    row(Model::QX63F0506, Model::QX1159B, [](Chip& c) {
        c.options.encoder_rank = 64; c.options.decoder_rank = 64;
        c.catalogue = {.category = Category::ECigarette, .order = 80, .dialog = "TfrmCfgQX1159B"};
    }),
    row(Model::QX63F0513, Model::QX63F0573B, [](Chip& c) {
        c.options.encoder_rank = 73; c.options.decoder_rank = 76;
        c.catalogue = {.category = Category::Flash, .order = 420, .dialog = "TfrmCfgQX63F0573B"};
    }),
    row(Model::QX63F0513, Model::QX1121B, [](Chip& c) {
        c.options.encoder_rank = 75; c.options.decoder_rank = 78;
        c.catalogue = {.category = Category::ECigarette, .order = 90, .dialog = "TfrmCfgQX1121B"};
    }),
    row(Model::QX63F0336, Model::QX63F0356, [](Chip& c) {
        c.options.encoder_rank = 66; c.options.decoder_rank = 66;
        c.catalogue = {.category = Category::Flash, .order = 430, .dialog = "TfrmCfgQX63F0356"};
    }),
    row(kF000FlashOptionBitEnd, Model::QX63F0526, [](Chip& c) {
        // Clears the page write. Six reads replace three, and the Sum pair moves from 0x39/0x38 to
        // 0x59/0x58.
        c.checks.write = PageWrite::None;
        c.read_back.option_read = {.first = 0x8000, .count = 6, .landing = 0xE020};
        c.read_back.rebuild = {.copies = {{{0, 2, 6}, {6, 34, 6}, {12, 66, 16}}}};
        c.read_command.stored = {.base = StoredBase::OptionCopy, .when = {{{StoredValue::Sum, 0x59, 0x58}}}};
        c.options.encoder_rank = 74; c.options.decoder_rank = 77; c.options.option_crc = {.words = 14, .special = true};
        c.options.target = TargetSlot::FreqFirstCharacter;
        c.catalogue = {.category = Category::Flash, .order = 440, .dialog = "TfrmCfgQX63F0526"};
    }),
    row(Model::QN1118, Model::RHL54, [](Chip& c) {
        // firmware_line is set only here. RHL57 copies this row and keeps it, along with codec_of
        // QN1118.
        c.files.firmware_line = 122;
        c.options.codec_of = Model::QN1118; c.options.encoder_rank = 155; c.options.decoder_rank = 69;
        c.catalogue = {.category = Category::Flash, .order = 310, .dialog = "TfrmCfgQN1118"};
    }),
    row(Model::QX63F4823, Model::QX63F4828, [](Chip& c) {
        c.memory.rom_end = 0x0FFF;
        c.options.encoder_rank = 71; c.options.decoder_rank = 74;
        c.catalogue = {.category = Category::Flash, .order = 450, .dialog = "TfrmCfgQX63F4828"};
    }),
    row(Model::QX63F0513, Model::QX1171, [](Chip& c) {
        // End 0x17FF. QX63F0578B copies this row and keeps it.
        c.memory.rom_end = 0x17FF;
        c.options.encoder_rank = 76; c.options.decoder_rank = 79;
        c.catalogue = {.category = Category::ECigarette, .order = 110, .dialog = "TfrmCfgQX1171"};
    }),
    row(Model::RHL54, Model::RHL57, [](Chip& c) {
        c.options.encoder_rank = 156; c.options.decoder_rank = 70;
        c.catalogue = {.category = Category::Flash, .order = 460, .dialog = "TfrmCfgQN1118"};
    }),
    row(Model::QX1171, Model::QX63F0578B, [](Chip& c) {
        c.options.encoder_rank = 77; c.options.decoder_rank = 80;
        c.catalogue = {.category = Category::Flash, .order = 470, .dialog = "TfrmCfgQX63F0578B"};
    }),
    // ---- kF000Flash8051
    row(kF000Flash8051, Model::QX28F4889, [](Chip& c) {
        c.memory.rom_end = 0x3FFF; c.memory.eeprom_bytes = 512;
        c.read_back.option_read = {.request = OptionReadRequest::OptionBytes, .first = 0x8000, .step = 32, .count = 2,
            .landing = 0xE020};
        c.read_back.extra_options = ExtraOptionReads::At80E0; c.read_back.rebuild = {.copies = {{{0, 0, 32}}}};
        // Undoes four 8051 base facts: no third parameter block, two download blocks instead of
        // three, no zero-blank image (next lines) and an EEPROM file blank of 0xFF instead of
        // 0x00.
        c.read_command.third_param_block = false; c.read_command.option_copy_bytes = 32;
        // Two pairs, Sum and Option, against the base's three. Each pair lists the lower offset
        // first.
        c.read_command.stored = {.base = StoredBase::OptionCopy,
            .when = {{{StoredValue::Sum, 0x40, 0x41}, {StoredValue::Option, 0x42, 0x43}}}};
        c.download.f000_blocks = 2;
        c.files.zero_blank = false; c.files.eeprom.blank = 0xFF;
        c.options.encoder_rank = 84; c.options.decoder_rank = 92;
        c.options.option_crc = {.words = 12, .copy = true, .special = true}; c.options.read_line = ReadLine::Crc;
        c.options.target = TargetSlot::Page0;
        c.catalogue = {.category = Category::Flash, .order = 30, .dialog = "TFrmCfgQX28F4889"};
    }),
    row(kF000Flash8051, Model::QX28F0559, [](Chip& c) {
        c.memory.rom_end = 0x3FFF; c.memory.eeprom_bytes = 1024;
        // Copies of 8 and 4 bytes make 12, with six CRC words. QX28F4839, QX28F0542, QX28F4869,
        // QX28F0519 and QR28F4356 copy this row.
        c.read_back.rebuild = {.copies = {{{0, 0, 8}, {8, 32, 4}}}};
        c.options.encoder_rank = 85; c.options.decoder_rank = 93; c.options.option_crc = {.words = 6, .special = true};
        c.options.read_extra = ReadExtra::OptionEeprom;
        c.catalogue = {.category = Category::Flash, .order = 80, .dialog = "TFrmCfgQX28F0559"};
    }),
    row(Model::QX28F0559, Model::QX28F4839, [](Chip& c) {
        c.options.encoder_rank = 95; c.options.decoder_rank = 104;
        c.catalogue = {.category = Category::Flash, .order = 140, .dialog = "TFrmCfgQX28F4839"};
    }),
    row(Model::QX28F0559, Model::QX28F0542, [](Chip& c) {
        // A wide option area, with end 0x7FFF and 2048 EEPROM bytes.
        c.memory.wide_option_area = true; c.memory.rom_end = 0x7FFF; c.memory.eeprom_bytes = 2048;
        // option_read is assigned whole, so the request, start and step equal to the base are
        // restated. Only the landing moves, from 0xE020 to 0xE030.
        c.read_back.option_read = {.request = OptionReadRequest::OptionBytes, .first = 0x1000, .step = 32, .count = 1,
            .landing = 0xE030};
        c.options.encoder_rank = 87; c.options.decoder_rank = 96; c.options.option_crc = {.words = 17, .special = true};
        c.catalogue = {.category = Category::Flash, .order = 190, .dialog = "TFrmCfgQX28F0542"};
    }),
    row(kF000Flash8051, Model::QX28F0939, [](Chip& c) {
        // With range OptionBit, the end is 0x3FFF while the chosen bit is set and 0x47FF
        // otherwise, as in kF000FlashOptionBitEnd.
        c.memory.bootloader_page = true; c.memory.boot_blank = BootBlank::FF; c.memory.rom_end = 0x47FF;
        c.memory.short_rom_end = 0x3FFF; c.memory.eeprom_bytes = 128;
        // Option byte 6, bit 6: 1 << 6 = 0x40, the value given to r6_bit and boot_check_bit below.
        c.checks.range = RangeRule::OptionBit; c.checks.option_byte = 6; c.checks.option_bit = 6;
        c.checks.form = CheckForm::CrcLowFirst;
        // 64 steps of 0x20 from 0x4000 span 0x800 addresses, reaching 0x47FF. That is the same
        // 0x800 that lies between the short end 0x3FFF and the full end 0x47FF.
        c.read_back.extra_area = {.kind = ReadExtraAreaKind::BootLoader, .r6_bit = 0x40, .first = 0x4000, .count = 64,
            .step = 0x20, .base = 0x4000};
        c.read_back.rebuild = {.copies = {{{0, 0, 8}, {8, 32, 5}}}};
        c.download.boot_check_bit = 0x40;
        // The boot save size comes from kBootloaderPageBytes. QX28F0939B, QN28FXKW and QN4597 copy
        // this row and keep it.
        c.files.target_byte = false; c.files.zero_blank = false; c.files.eeprom.blank = 0xFF; c.files.boot_save = kBootloaderPageBytes;
        c.options.encoder_rank = 91; c.options.decoder_rank = 100; c.options.option_crc = {.words = 7, .special = true};
        c.options.check_line = CheckLine::BootCrc; c.options.read_extra = ReadExtra::BootFromImage;
        c.options.target = TargetSlot::Boxes;
        c.catalogue = {.category = Category::Flash, .order = 210, .dialog = "TFrmCfgQX28F0939"};
    }),
    row(Model::QX28F0559, Model::QX28F4869, [](Chip& c) {
        c.options.encoder_rank = 96; c.options.decoder_rank = 105;
        c.catalogue = {.category = Category::Flash, .order = 240, .dialog = "TFrmCfgQX28F4869"};
    }),
    row(kF000Flash8051, Model::QX28F0549, [](Chip& c) {
        // The end is 0x3FFF and the short end 0x37FF, also 0x800 apart.
        c.memory.bootloader_page = true; c.memory.boot_blank = BootBlank::Zero; c.memory.rom_end = 0x3FFF;
        c.memory.short_rom_end = 0x37FF; c.memory.eeprom_bytes = 256;
        // Bit 3 this time: 1 << 3 = 0x08, the r6_bit and boot_check_bit set below.
        c.checks.range = RangeRule::OptionBit; c.checks.option_byte = 6; c.checks.option_bit = 3;
        c.checks.form = CheckForm::CrcLowFirst;
        c.read_back.extra_options = ExtraOptionReads::At2000_2040_1040;
        c.read_back.extra_area = {.kind = ReadExtraAreaKind::BootLoader, .r6_bit = 0x08, .first = 0x8000, .count = 64,
            .step = 0x20, .base = 0x8000};
        // Copies of 10, 4, 1 and 1 bytes make 16, with eight CRC words.
        c.read_back.rebuild = {.copies = {{{0, 0, 10}, {10, 32, 4}, {14, 64, 1}, {15, 64, 1}}}};
        // A fourth pair, Boot at 0x77/0x76, follows the base's three at the same two-byte spacing.
        c.read_command.stored = {.base = StoredBase::OptionCopy, .when = {{{StoredValue::Sum, 0x71, 0x70},
            {StoredValue::Eeprom, 0x73, 0x72}, {StoredValue::Option, 0x75, 0x74}, {StoredValue::Boot, 0x77, 0x76}}}};
        // f000_blocks rises from the base's 3 to 4.
        c.download.boot_check_bit = 0x08; c.download.f000_blocks = 4;
        c.files.target_byte = false;
        c.options.encoder_rank = 88; c.options.decoder_rank = 97; c.options.option_crc = {.words = 8, .special = true};
        c.options.check_line = CheckLine::BootCrc; c.options.read_line = ReadLine::None;
        c.options.read_extra = ReadExtra::BootFromChip;
        c.options.target = TargetSlot::Boxes;
        c.catalogue = {.category = Category::Flash, .order = 270, .dialog = "TFrmCfgQX28F0549"};
    }),
    row(Model::QX28F0559, Model::QX28F0519, [](Chip& c) {
        c.options.encoder_rank = 97; c.options.decoder_rank = 106;
        c.catalogue = {.category = Category::Flash, .order = 280, .dialog = "TFrmCfgQX28F0519"};
    }),
    row(kF000Flash8051, Model::QX28F4899, [](Chip& c) {
        c.memory.rom_end = 0x3FFF; c.memory.eeprom_bytes = 1024;
        // Sixteen option-byte requests from 0xC200, stepping by 32, into 0xE020.
        c.read_back.option_read = {.request = OptionReadRequest::OptionBytes, .first = 0xC200, .step = 32, .count = 16,
            .landing = 0xE020};
        // Two pairs, Sum at 9/8 and Eeprom at 0x0B/0x0A, replace the base's three.
        c.read_command.stored = {.base = StoredBase::OptionCopy,
            .when = {{{StoredValue::Sum, 9, 8}, {StoredValue::Eeprom, 0x0B, 0x0A}}}};
        c.download.answer = AnswerForm::CrcOnly;
        c.files.eeprom.blank = 0xFF;
        c.options.encoder_rank = 158; c.options.decoder_rank = 95; c.options.option_crc = {.words = 6, .special = true};
        c.options.check_line = CheckLine::RomEepromCrc; c.options.read_extra = ReadExtra::Eeprom;
        c.catalogue = {.category = Category::TouchKey, .order = 40, .dialog = "TFrmCfgQX28F4899"};
    }),
    row(Model::QX28F0939, Model::QX28F0939B, [](Chip& c) {
        c.options.encoder_rank = 94; c.options.decoder_rank = 103;
        c.catalogue = {.category = Category::Flash, .order = 340, .dialog = "TFrmCfgQX28F0939B"};
    }),
    row(Model::QX28F0939, Model::QN28FXKW, [](Chip& c) {
        c.options.encoder_rank = 93; c.options.decoder_rank = 102;
        c.catalogue = {.category = Category::Flash, .order = 350, .dialog = "TFrmCfgQN28FXKW"};
    }),
    row(Model::QX28F0939, Model::QN4597, [](Chip& c) {
        c.options.encoder_rank = 92; c.options.decoder_rank = 101;
        c.catalogue = {.category = Category::Flash, .order = 360, .dialog = "TFrmCfgQN4597"};
    }),
    row(Model::QX28F0559, Model::QR28F4356, [](Chip& c) {
        c.options.encoder_rank = 86; c.options.decoder_rank = 94;
        c.catalogue = {.category = Category::Automotive, .order = 10, .dialog = "TFrmCfgQR28F4356"};
    }),
    row(Model::QX28F0549, Model::QX9559, [](Chip& c) {
        // Copies QX28F0549 but returns to the CrcHighFirst form of the 8051 base.
        c.checks.form = CheckForm::CrcHighFirst;
        c.options.encoder_rank = 90; c.options.decoder_rank = 99;
        c.catalogue = {.category = Category::ECigarette, .order = 70, .dialog = "TFrmCfgQX9559"};
    }),
    row(Model::QX28F0549, Model::QX28F4829, [](Chip& c) {
        c.options.encoder_rank = 89; c.options.decoder_rank = 98;
        c.catalogue = {.category = Category::TouchKey, .order = 50, .dialog = "TFrmCfgQX28F4829"};
    }),
};
// clang-format on

constexpr bool every_model_once() {
    // The size check comes first. Once the count equals kModelCount and the loop finds no repeat,
    // the pigeonhole rule means each model appears exactly once.
    if (std::size(kRows) != static_cast<size_t>(kModelCount)) return false;
    // Value-initialised, so every flag starts false.
    std::array<bool, kModelCount> seen{};
    for (const Row& r : kRows) {
        // A model met a second time fails the check at once.
        if (seen[static_cast<size_t>(r.model)]) return false;
        seen[static_cast<size_t>(r.model)] = true;
    }
    return true;
}
// Evaluated at compile time, so a missing or repeated model stops the build.
static_assert(every_model_once(), "the chip table holds one row per model");

// make_table runs at compile time over kRows, resolving each source, whether a base row or a model
// named earlier or later. Its complete and overrides_fit flags are then checked below.
constexpr Table kTable = make_table(kRows);
static_assert(kTable.complete, "every chip's row leads back to a base row");
static_assert(kTable.overrides_fit, "no row has more overrides in force than chip_rows::kMaxOverrides");

} // namespace

// Returns a const reference to the constexpr table, which has static storage, so the reference
// stays valid for the whole program. chip_table is the only name here outside the anonymous
// namespace.
const std::array<Chip, kModelCount>& chip_table() { return kTable.rows; }
