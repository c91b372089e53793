// A program file opens for exactly the chip's program space: the ROM, and on the
// two MTP chips their MTP area. A file that gives a byte anywhere else (the 15
// bytes after the ROM's end that the readers still take, a program built for a
// larger chip, a record between the ROM and the MTP area) is refused by "打开",
// naming the file, on every chip, and leaves the image, the program's name and
// the panel as they were, so that "下载程序" writes the program opened before. A
// file that gives the program nothing is refused as empty. A program that ends at
// the ROM's last byte opens, and a program saved with "另存为" opens again as the
// bytes it was saved from.
//
// The MTP areas are those of the chips' description: 0x8000 to 0x87FF on
// QX63P2383, 0x8000 to 0x81FF on QX63P2363. In MTP mode (bit 0 of option byte 8
// clear, what their dialogs choose on first use) the area holds a program of its
// own; in OTP mode it is written beside the ROM's program but is none by itself.
#include "tests/gui/download_targets_fixture.h"

#include "chip/chip.h"
#include "tests/support/test_support.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>

using namespace gui_testing;
using testing_support::ihex_record;
using testing_support::srecord;

namespace {

const std::string kEmpty = "导入文件失败！程序空间为空：";
const std::string kEndZero = "导入文件失败！程序空间为空！文件：";
const std::string kOutside = "导入文件失败！程序地址超出配置空间，请检查文件程序地址或配置空间！文件：";
const std::string kDownloadTooLarge = "下载失败！程序地址超出配置空间，请检查文件程序地址或重新配置空间！";
const std::string kWideNote =
    "\n文件中的 S2、S3 记录（24 位、32 位地址，用于 64 KiB 以上的地址）不被读取，请将程序以 S1 记录（16 位地址）保存后再打开。";

// Bytes that no chip reads as a reserved program word, and that a 14-bit chip keeps.
const std::vector<uint8_t> kPair = {0x12, 0x34};
// The program opened first.
const std::vector<uint8_t> kProgram = {0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28};

// An S-record text of these records and the end record S9.
std::string s19(const std::vector<std::string>& records) {
    std::string out;
    for (const std::string& r : records) out += r + "\r\n";
    return out + "S9030000FC\r\n";
}

// n bytes of kPair, repeated.
std::vector<uint8_t> pairs(size_t n) {
    std::vector<uint8_t> out(n);
    for (size_t i = 0; i < n; ++i) out[i] = kPair[i % 2];
    return out;
}

// A program of n bytes (kPair repeated) from address first, as S-records of 32
// bytes, Intel HEX records of 16 bytes or a plain image (which begins at 0).
std::string program_s19(int64_t first, size_t n) {
    std::vector<std::string> records;
    for (size_t at = 0; at < n; at += 32)
        records.push_back(srecord('1', uint32_t(first + int64_t(at)), pairs(std::min<size_t>(32, n - at))));
    return s19(records);
}
std::string program_hex(int64_t first, size_t n) {
    std::string out;
    for (size_t at = 0; at < n; at += 16)
        out += ihex_record(uint16_t(first + int64_t(at)), pairs(std::min<size_t>(16, n - at))) + "\r\n";
    return out + ":00000001FF\r\n";
}
std::string program_bin(int64_t first, size_t n) {
    const std::vector<uint8_t> bytes = pairs(size_t(first) + n);
    return std::string(bytes.begin(), bytes.end());
}

class RomEdge : public TargetsWindowTest {
protected:
    // Starts on the chip with kProgram opened from the ROM's start, after options
    // that the chip's checks accept where its dialog offers them (the flash as the
    // target where it keeps one; set, when given, sets further controls), and
    // downloads it: the download writes kProgram, or (a chip whose fresh options
    // its download refuses) is refused.
    void start_with_program(Model m, std::function<void(optdlg::OptionDialog*)> set = {}) {
        start_with(m);
        if (HasFatalFailure()) return;
        const std::vector<Model> with_target = target_models();
        if (std::find(with_target.begin(), with_target.end(), m) != with_target.end()) {
            store_through_dialog({true, false, false});
        } else if (const auto& c = chip(m).catalogue;
                   !c.dialog.empty() && c.dialog != "TfrmEncryption" && !c.dialog_on_selection_only) {
            // (a chip behind the password lock keeps its options)
            auto run = on_option_dialog([set](optdlg::OptionDialog* dialog) {
                settle_clock_and_lvr(dialog);
                if (set) set(dialog);
                QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
            });
            QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
            if (set) {
                ASSERT_TRUE(run->seen) << model_name(m) << ": no option dialog";
                ASSERT_EQ(run->kept_open, "") << model_name(m);
            }
        }
        if (HasFatalFailure()) return;
        open(dir + "good.S19", s19({srecord('1', uint32_t(ws().rom_addr_start), kProgram)}));
        ASSERT_TRUE(boxes.shown.empty()) << model_name(m) << ": " << boxes.texts().back();
        first_ = download();
        ASSERT_FALSE(first_.boxes.empty());
        if (boxes.shown.back().kind == msg::Kind::Info) {
            for (size_t i = 0; i < kProgram.size(); ++i)
                ASSERT_EQ(first_.rom[size_t(ws().rom_addr_start) + i], kProgram[i]) << model_name(m) << ", written byte " << i;
        }
    }

    struct Download {
        std::vector<std::string> boxes;
        Image rom;
        bool operator==(const Download&) const = default;
    };
    Download download() {
        match_firmware();
        programmer->clear_memory();
        boxes.clear();
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
        return {boxes.texts(), programmer->rom.view()};
    }
    Download first_;
    void open(const std::string& file, const std::string& text) {
        testing_support::write_file(file, text);
        open_existing(file);
    }
    void open_existing(const std::string& file) {
        boxes.clear();
        dialogs.choose(file);
        frm->Open1->trigger();
    }
    // "另存为" in the save dialog's filter (2 S19, 3 hex, 4 bin); no box comes.
    void save_as(const std::string& stem, int filter_index) {
        boxes.clear();
        dialogs.choose(dir + stem, filter_index);
        frm->SaveAs1->trigger();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    }
    void expect_no_error(const std::string& what) {
        for (const auto& box : boxes.shown) EXPECT_NE(box.kind, msg::Kind::Error) << what << ": " << box.text;
    }

    struct Shown {
        Image image;
        std::string program;
        QString panel;
    };
    Shown shown() const { return {ws().file_buf, ws().ProgFileName, frm->Memo1->toPlainText()}; }
    void expect_unchanged(const Shown& before, const std::string& what) {
        EXPECT_TRUE(ws().file_buf == before.image) << what << ": the image changed";
        EXPECT_EQ(ws().ProgFileName, before.program) << what;
        EXPECT_EQ(frm->Memo1->toPlainText(), before.panel) << what;
    }
    // "下载程序" does what it did right after kProgram was opened.
    void expect_program_opened_first_written(const std::string& what) {
        const Download again = download();
        EXPECT_EQ(again.boxes, first_.boxes) << what;
        EXPECT_TRUE(again.rom == first_.rom) << what << ": the programmer holds another program";
    }
    // "打开" of the text refuses it in one error box, exactly `box`, and changes
    // nothing: "下载程序" then writes the program opened first.
    void expect_refused(const std::string& what, const std::string& file, const std::string& text, const std::string& box) {
        const Shown before = shown();
        open(file, text);
        ASSERT_EQ(boxes.shown.size(), 1u) << what << ": " << ::testing::PrintToString(boxes.texts());
        EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Error) << what;
        EXPECT_EQ(boxes.texts().back(), box) << what;
        expect_unchanged(before, what);
        expect_program_opened_first_written(what);
    }
};

// The word chips take S-records as 16-bit words: a lone byte is no word.
bool word_chip(Model m) { return m == Model::QX3088 || m == Model::QX63P0568 || m == Model::QX65P7305; }

class RomEdgeOfEveryChip : public RomEdge, public ::testing::WithParamInterface<Model> {};

TEST_P(RomEdgeOfEveryChip, BytesOutsideTheRomAreRefusedAndAProgramUpToItsEndOpensAndSavesAsItWas) {
    const Model m = GetParam();
    start_with_program(m);
    if (HasFatalFailure()) return;
    const std::string name(model_name(m));
    const int64_t start = ws().rom_addr_start, end = ws().rom_addr_end;
    ASSERT_EQ(start, 0) << name;
    ASSERT_GT(end, start) << name;
    ASSERT_LE(end + 0x20, 0xFFFF) << name;
    const std::string program = srecord('1', uint32_t(start), kProgram);
    // A program built for a chip with twice the ROM (cut at the image's top).
    const size_t twice = size_t(std::min<int64_t>(2 * (end - start + 1), 0x10000 - start));
    struct Row {
        const char* what;
        const char* file;
        std::string text;
    };
    const Row rows[] = {
        {"a record at the ROM's end + 1", "past1.S19", s19({srecord('1', uint32_t(end + 1), kPair)})},
        {"a record at the ROM's end + 15", "past15.S19", s19({srecord('1', uint32_t(end + 15), kPair)})},
        {"the program and a record at the ROM's end + 1", "plus1.S19", s19({program, srecord('1', uint32_t(end + 1), kPair)})},
        {"the program and a record across the ROM's end", "across.S19",
         s19({program, srecord('1', uint32_t(end - 1), {0x12, 0x34, 0x12, 0x34})})},
        {"the program and a record past the window", "beyond.S19", s19({program, srecord('1', uint32_t(end + 16), kPair)})},
        {"a program for a chip twice the size, S19", "twice.S19", program_s19(start, twice)},
        {"a program for a chip twice the size, HEX", "twice.HEX", program_hex(start, twice)},
        {"a program for a chip twice the size, BIN", "twice.BIN", program_bin(start, twice)},
    };
    for (const Row& row : rows) {
        expect_refused(name + ", " + row.what, dir + row.file, row.text, kOutside + dir + row.file);
        if (HasFatalFailure()) return;
    }

    // A program that ends at the ROM's last byte opens, and so does one whose one
    // byte is the ROM's last (a lone byte is no word on the word chips).
    {
        const std::string what = name + ", a record ending at the ROM's end";
        open(dir + "last.S19", s19({srecord('1', uint32_t(end - 1), kPair)}));
        expect_no_error(what);
        EXPECT_EQ(ws().ProgFileName, dir + "last.S19") << what;
        EXPECT_EQ(ws().file_buf[size_t(end - 1)], kPair[0]) << what;
        EXPECT_EQ(ws().file_buf[size_t(end)], kPair[1]) << what;
    }
    if (!word_chip(m)) {
        const std::string what = name + ", one byte at the ROM's end";
        open(dir + "lastbyte.S19", s19({srecord('1', uint32_t(end), {0x2A})}));  // (a byte a 14-bit chip keeps)
        expect_no_error(what);
        EXPECT_EQ(ws().ProgFileName, dir + "lastbyte.S19") << what;
        EXPECT_EQ(ws().file_buf[size_t(end)], 0x2A) << what;
    }

    // A program over the ROM's last rows, saved in each of the chip's program
    // formats, opens again as the bytes it was saved from.
    {
        const int64_t from = std::max<int64_t>(start, end - 0x3F);
        open(dir + "tail.S19", program_s19(from, size_t(end - from + 1)));
        expect_no_error(name + ", the ROM's last rows");
        const Image image = ws().file_buf;
        const bool flash = named(kFlash, m);
        const std::pair<int, const char*> forms[] = {{2, ".S19"}, {3, ".hex"}, {4, ".bin"}};
        for (const auto& [filter, suffix] : forms) {
            if (filter > 2 && !flash) continue;  // the save offers WRT and S19 alone
            const std::string what = name + ", the ROM's last rows saved as " + suffix;
            save_as("saved", filter);
            if (HasFatalFailure()) return;
            open_existing(dir + "saved" + suffix);
            expect_no_error(what);
            EXPECT_TRUE(ws().file_buf == image) << what << ": opens as other bytes";
        }
    }
}

// The chip's blank program byte at address a: 0x00 on the zero-blank chips, the
// word 0x3FFF on the 14-bit chips (0xFF at an even, 0x3F at an odd address), 0xFF
// on every other chip.
constexpr std::string_view kZeroBlank =
    "QX28F0559, QR28F4356, QX28F4839, QX28F0542, QX28F0549, QX9559, QX28F4869, QX28F0519, QX28F4899, QX28F4829";
uint8_t blank_at(Model m, int64_t a) {
    if (named(kZeroBlank, m)) return 0x00;
    return named(model_groups::k14Bit, m) && a % 2 == 1 ? 0x3F : 0xFF;
}
std::vector<uint8_t> blanks(Model m, int64_t first, size_t n) {
    std::vector<uint8_t> out(n);
    for (size_t i = 0; i < n; ++i) out[i] = blank_at(m, first + int64_t(i));
    return out;
}

// True when the capacity check of "打开" admits a program whose last byte is at
// last_byte: the last program address E (a word address, a byte address on the
// 8051-type flash chips) against the capacity C that the parameter page gives
// (its ROM end at +6 on QX66P887 and the chips that keep the program end in the
// page, at +9 on the others; halved but on the 8051-type chips), or on the two
// MTP chips in MTP mode their own (0x43FF, 0x40FF). The chips without a
// program end, and QX63P0288, check nothing.
bool capacity_admits(Model m, int64_t last_byte) {
    using namespace model_groups;
    if (named(kNoProgramEnd, m) || m == Model::QX63P0288) return true;
    const auto& s = ws();
    auto word_be = [&s](int64_t a) { return int64_t(s.file_buf[size_t(a)]) << 8 | s.file_buf[size_t(a + 1)]; };
    const bool bytes = named(k8051Flash, m);
    const int64_t pin = s.pin_addr_start;
    const int64_t e = bytes ? last_byte : last_byte >> 1;
    int64_t c = bytes ? word_be(pin + 9) : m == Model::QX66P887 || named(kPageEnd, m) ? word_be(pin + 6) >> 1 : word_be(pin + 9) >> 1;
    const bool mtp_mode = (s.file_buf[size_t(s.config_addr_start + 8)] & 0x01) == 0;
    // In MTP mode the capacity is the MTP area's last word.
    if (const auto& mem = chip(m).memory; mem.has_mtp_area() && mtp_mode) c = mem.mtp_end >> 1;
    return e <= c;
}

// A blank byte outside the program space gives nothing (no byte of it is stored,
// none counts as outside): a program saved with its last record running past the
// ROM's end over the chip's blank bytes (as saves used to), one followed by a
// record of blank bytes (a tool chain's fill), a plain image padded with the blank
// byte (to a power of two, or by a byte) and Intel HEX with a blank tail open, and
// "下载程序" writes the program, on every chip whose capacity check admits the
// program's extent; the others refuse it there, as they always have (and
// QX63P0288, which checks no capacity at the open, at its download). One
// non-blank byte among the blank ones refuses the file on every chip.
TEST_P(RomEdgeOfEveryChip, BlankBytesPastTheRomGiveNothing) {
    const Model m = GetParam();
    start_with_program(m);
    if (HasFatalFailure()) return;
    const std::string name(model_name(m));
    const int64_t end = ws().rom_addr_end;
    const bool downloads = boxes.shown.back().kind == msg::Kind::Info;
    const std::vector<uint8_t> tail = pairs(8);  // the program's last 8 bytes, end - 7 .. end
    std::vector<uint8_t> across = tail;
    const std::vector<uint8_t> past = blanks(m, end + 1, 8);
    across.insert(across.end(), past.begin(), past.end());
    auto bin_of = [&](int64_t size) {
        std::string out;
        for (int64_t a = 0; a < size; ++a)
            out += char(a <= end - 8 ? blank_at(m, a) : a <= end ? tail[size_t(a - (end - 7))] : blank_at(m, a));
        return out;
    };
    int64_t pow2 = 1;
    while (pow2 < end + 2) pow2 <<= 1;
    struct Row {
        const char* what;
        const char* file;
        std::string text;
        int64_t last_byte;  // where the file's last record, or the plain image, ends
        bool flash_only;
    };
    const Row rows[] = {
        {"the last record running over blank bytes past the ROM's end", "over.S19",
         s19({srecord('1', uint32_t(end - 7), across)}), end + 8, false},
        {"a record of blank bytes right past the ROM's end", "fill.S19",
         s19({srecord('1', uint32_t(end - 7), tail), srecord('1', uint32_t(end + 1), blanks(m, end + 1, 16))}), end + 16,
         false},
        {"Intel HEX whose last record runs over blank bytes", "over.HEX",
         ihex_record(uint16_t(end - 7), across) + "\r\n:00000001FF\r\n", end + 8, true},
        {"a plain image padded with the blank byte to a power of two", "pow2.BIN", bin_of(pow2), pow2 - 1, true},
        {"a plain image one blank byte longer than the ROM", "one.BIN", bin_of(end + 2), end + 1, true},
        {"a plain image two blank bytes longer than the ROM", "two.BIN", bin_of(end + 3), end + 2, true},
    };
    for (const Row& row : rows) {
        if (row.flash_only && !named(kFlash, m)) continue;
        const std::string what = name + ", " + row.what;
        if (!capacity_admits(m, row.last_byte)) {
            expect_refused(what, dir + row.file, row.text, kOutside + dir + row.file);
            if (HasFatalFailure()) return;
            continue;
        }
        const Image before = ws().file_buf;
        open(dir + row.file, row.text);
        ASSERT_TRUE(boxes.shown.empty()) << what << ": " << boxes.texts().back();
        EXPECT_EQ(ws().ProgFileName, dir + row.file) << what;
        for (size_t i = 0; i < tail.size(); ++i)
            ASSERT_EQ(ws().file_buf[size_t(end - 7) + i], tail[i]) << what << ", byte " << i;
        for (int64_t a = end + 1; a <= end + 15; ++a)
            ASSERT_EQ(ws().file_buf[size_t(a)], before[size_t(a)]) << what << ": stored a byte past the ROM at " << a;
        if (!downloads) continue;
        const Download d = download();
        ASSERT_FALSE(d.boxes.empty()) << what;
        if (m == Model::QX63P0288) {
            // The one chip whose open checks no capacity while its download checks
            // the program end against the ROM: the records' end lies past it.
            EXPECT_EQ(d.boxes.back(), kDownloadTooLarge) << what;
            programmer->clear_memory();
            EXPECT_TRUE(d.rom == programmer->rom.view()) << what << ": written";
            first_ = d;
            continue;
        }
        EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Info) << what << ": " << d.boxes.back();
        for (size_t i = 0; i < tail.size(); ++i)
            ASSERT_EQ(d.rom[size_t(end - 7) + i], tail[i]) << what << ", written byte " << i;
        first_ = d;  // what a refusal after it must leave
    }
    // One byte that is not blank among them refuses the file, on every chip.
    std::vector<uint8_t> one = across;
    one.back() = uint8_t(one.back() ^ 0x01);
    expect_refused(name + ", a non-blank byte among the blank ones", dir + "nonblank.S19",
                   s19({srecord('1', uint32_t(end - 7), one)}), kOutside + dir + "nonblank.S19");
}

INSTANTIATE_TEST_SUITE_P(Chips, RomEdgeOfEveryChip, ::testing::ValuesIn(testing_support::all_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

// A plain image's size is judged whole. A program padded with the blank byte up
// to or past 64 KiB (128 KiB on the flash chips that count their program in
// words) reaches past any ROM: "打开" refuses it with the capacity box naming the
// file and changes nothing, however far past 64 KiB it ends (its program end
// would come out as 003F, 2FFF or 3FFE if it were kept in 16 bits). The same
// program unpadded opens, and "下载程序" gives the chip its program end, the
// image's last byte (its last word on the word chips).
std::vector<Model> flash_models() {
    std::vector<Model> out;
    for (Model m : testing_support::all_models())
        if (chip(m).memory.flash) out.push_back(m);
    return out;
}

// The flash chips that keep their program end as a byte address, and so reach
// past the 16-bit field with an image past 64 KiB, are the 15 of the 8051 type.
TEST(PlainImageSize, ByteAddressChipsAreTheEightyFiftyOneFlash) {
    const std::string_view byte_type =
        "QN28FXKW, QN4597, QR28F4356, QX28F0519, QX28F0542, QX28F0549, QX28F0559, QX28F0939, QX28F0939B, QX28F4829, "
        "QX28F4839, QX28F4869, QX28F4889, QX28F4899, QX9559";
    size_t count = 0;
    for (Model m : flash_models()) {
        EXPECT_EQ(chip(m).memory.flash_8051, named(byte_type, m)) << model_name(m);
        count += chip(m).memory.flash_8051 ? 1 : 0;
    }
    EXPECT_EQ(count, testing_support::count_names(byte_type));
}

class PlainImageSize : public RomEdge, public ::testing::WithParamInterface<Model> {};

TEST_P(PlainImageSize, APaddedImagePast64KIsRefusedWholeAndTheProgramEndNeverWraps) {
    const Model m = GetParam();
    start_with_program(m);
    if (HasFatalFailure()) return;
    const std::string name(model_name(m));
    const bool downloads = boxes.shown.back().kind == msg::Kind::Info;
    const int64_t end = ws().rom_addr_end;
    const bool bytes = chip(m).memory.flash_8051;
    const int64_t unit = bytes ? 1 : 2;  // bytes per step of the program end
    // The program over the whole ROM, then the blank byte up to size bytes.
    const char blank[2] = {char(blank_at(m, 0)), char(blank_at(m, 1))};
    auto image = [&](int64_t size) {
        const std::vector<uint8_t> program = pairs(size_t(std::min(size, end + 1)));
        std::string out(program.begin(), program.end());
        for (int64_t a = int64_t(out.size()); a < size; ++a) out += blank[a % 2];
        return out;
    };
    // Program ends 0xFFFF, 0x1003F, 0x12FFF and 0x13FFE.
    for (const int64_t words : {int64_t(0x10000), int64_t(0x10040), int64_t(0x13000), int64_t(0x13FFF)}) {
        const int64_t size = words * unit;
        const std::string what = name + ", padded to " + std::to_string(size) + " bytes";
        const std::string file = dir + "padded_" + std::to_string(size) + ".BIN";
        const Shown before = shown();
        open(file, image(size));
        ASSERT_EQ(boxes.shown.size(), 1u) << what << ": " << ::testing::PrintToString(boxes.texts());
        EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Error) << what;
        EXPECT_EQ(boxes.texts().back(), kOutside + file) << what;
        expect_unchanged(before, what);
    }
    expect_program_opened_first_written(name + ", after the padded images");
    if (HasFatalFailure()) return;
    // Unpadded: the ROM's image opens and the chip gets its end.
    const std::string file = dir + "rom.BIN";
    open(file, image(end + 1));
    ASSERT_TRUE(boxes.shown.empty()) << name << ": " << boxes.texts().back();
    EXPECT_EQ(ws().ProgFileName, file) << name;
    if (m == Model::QX28F0559) {
        EXPECT_EQ(end, 0x3FFF) << "a 16 KiB ROM";
        EXPECT_TRUE(downloads) << "its fresh options download";
    }
    if (!downloads) return;
    const Download d = download();
    ASSERT_FALSE(d.boxes.empty()) << name;
    ASSERT_EQ(boxes.shown.back().kind, msg::Kind::Info) << name << ": " << d.boxes.back();
    const size_t at = size_t(ws().spec_cfg_start);
    EXPECT_EQ(d.rom[at] | d.rom[at + 1] << 8, end / unit) << name << ": the program end written";
    EXPECT_EQ(d.rom[size_t(end)], pairs(size_t(end) + 1).back()) << name << ": the ROM's last byte written";
}

INSTANTIATE_TEST_SUITE_P(FlashChips, PlainImageSize, ::testing::ValuesIn(flash_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

// QX63P0383 in its default mode (ROM 0000-0FF7): a program saved by the writers
// that wrote whole 32-byte records, the last one running over the image's blank
// bytes 0FF8-0FFF, opens and downloads as it always did (the programmer's check
// sum equal to the file's).
TEST_F(RomEdge, ProgramSavedWithWholeRecordsOpensAndDownloads) {
    start_with_program(Model::QX63P0383);
    if (HasFatalFailure()) return;
    ASSERT_EQ(ws().rom_addr_end, 0x0FF7);
    const std::string file = dir + "whole.S19";
    open(file, "S113000012121212121212121212121212121212CC\r\n"
               "S1230FE0111111111111111111111111111111111111111111111111FFFFFFFFFFFFFFFF5D\r\n"
               "S9030000FC\r\n");
    ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().back();
    EXPECT_EQ(ws().ProgFileName, file);
    const Download d = download();
    ASSERT_FALSE(d.boxes.empty());
    EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Info) << d.boxes.back();
    EXPECT_EQ(d.rom[0x0FF7], 0x11);
    EXPECT_EQ(d.rom[0x0000], 0x12);
}

// The MTP area of the two MTP chips, in both modes.
struct MtpCase {
    Model model;
    int32_t mtp_last;  // the area's last byte; it begins at 0x8000
    bool mtp_mode;
};

void PrintTo(const MtpCase& c, std::ostream* os) { *os << model_name(c.model) << (c.mtp_mode ? " MTP" : " OTP"); }

class MtpArea : public RomEdge, public ::testing::WithParamInterface<MtpCase> {};

TEST_P(MtpArea, HoldsAProgramInMtpModeAndNothingOutsideItOpens) {
    const MtpCase& c = GetParam();
    const std::string name = std::string(model_name(c.model)) + (c.mtp_mode ? " in MTP mode" : " in OTP mode");
    start_with_program(c.model, [&c](optdlg::OptionDialog* dialog) {
        auto* button = dialog->findChild<QRadioButton*>(c.mtp_mode ? "MTP" : "OTP");
        ASSERT_NE(button, nullptr);
        if (!button->isChecked()) QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        ASSERT_TRUE(button->isChecked());
    });
    if (HasFatalFailure()) return;
    ASSERT_EQ(ws().file_buf[size_t(ws().config_addr_start + 8)] & 0x01, c.mtp_mode ? 0 : 1) << name;
    const uint32_t first = 0x8000, last = uint32_t(c.mtp_last);
    const int64_t rom_start = ws().rom_addr_start, rom_end = ws().rom_addr_end;
    ASSERT_LT(rom_end + 16, int64_t(first)) << name;

    std::vector<uint8_t> code(64);
    for (size_t i = 0; i < code.size(); ++i) code[i] = uint8_t(0x40 + i);
    const std::vector<std::string> mtp_records = {srecord('1', first, {code.begin(), code.begin() + 32}),
                                                  srecord('1', first + 32, {code.begin() + 32, code.end()}),
                                                  srecord('1', last - 1, kPair)};
    const std::string program = srecord('1', uint32_t(rom_start), kProgram);

    // Bytes past the MTP area, and between the ROM and the area, are no program.
    std::vector<std::string> past = mtp_records;
    past.push_back(srecord('1', last + 1, kPair));
    expect_refused(name + ", a record at the MTP area's end + 1", dir + "mtp_past.S19", s19(past), kOutside + dir + "mtp_past.S19");
    if (HasFatalFailure()) return;
    expect_refused(name + ", a record between the ROM and the MTP area", dir + "between.S19",
                   s19({program, srecord('1', uint32_t(rom_end + 0x100), kPair)}), kOutside + dir + "between.S19");
    if (HasFatalFailure()) return;

    // A program in the MTP area alone: the program of MTP mode, nothing in OTP mode.
    const std::string file = dir + "mtp.S19";
    if (!c.mtp_mode) {
        expect_refused(name + ", a program in the MTP area alone", file, s19(mtp_records), kEmpty + file);
        if (HasFatalFailure()) return;
    } else {
        const std::string what = name + ", a program in the MTP area alone";
        open(file, s19(mtp_records));
        ASSERT_TRUE(boxes.shown.empty()) << what << ": " << boxes.texts().back();
        EXPECT_EQ(ws().ProgFileName, file) << what;
        for (size_t i = 0; i < code.size(); ++i) ASSERT_EQ(ws().file_buf[first + i], code[i]) << what << ", byte " << i;
        const Download d = download();
        ASSERT_FALSE(d.boxes.empty()) << what;
        EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Info) << what << ": " << d.boxes.back();
        for (size_t i = 0; i < code.size(); ++i) ASSERT_EQ(d.rom[first + i], code[i]) << what << ", written byte " << i;
        EXPECT_EQ(d.rom[last - 1], kPair[0]) << what;
        EXPECT_EQ(d.rom[last], kPair[1]) << what;
        // The program's own save of it opens again as the same bytes.
        const Image image = ws().file_buf;
        save_as("mtp_saved", 2);
        if (HasFatalFailure()) return;
        open_existing(dir + "mtp_saved.S19");
        ASSERT_TRUE(boxes.shown.empty()) << what << ", saved: " << boxes.texts().back();
        EXPECT_TRUE(ws().file_buf == image) << what << ", saved: opens as other bytes";
    }

    // The ROM's program with the MTP area opens in both modes, whichever comes
    // first in the file, and the download writes both.
    std::vector<std::string> both = {program};
    both.insert(both.end(), mtp_records.begin(), mtp_records.end());
    std::vector<std::string> mtp_first = mtp_records;
    mtp_first.push_back(program);
    for (const auto& [order, records] : {std::pair{"the ROM's program and the MTP area", both},
                                         std::pair{"the MTP area and the ROM's program", mtp_first}}) {
        const std::string what = name + ", " + order;
        open(dir + "both.S19", s19(records));
        ASSERT_TRUE(boxes.shown.empty()) << what << ": " << boxes.texts().back();
        const Download d = download();
        ASSERT_FALSE(d.boxes.empty()) << what;
        EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Info) << what << ": " << d.boxes.back();
        for (size_t i = 0; i < kProgram.size(); ++i)
            EXPECT_EQ(d.rom[size_t(rom_start) + i], kProgram[i]) << what << ", ROM byte " << i;
        for (size_t i = 0; i < code.size(); ++i) ASSERT_EQ(d.rom[first + i], code[i]) << what << ", MTP byte " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Chips, MtpArea,
                         ::testing::Values(MtpCase{Model::QX63P2383, 0x87FF, true}, MtpCase{Model::QX63P2383, 0x87FF, false},
                                           MtpCase{Model::QX63P2363, 0x81FF, true}, MtpCase{Model::QX63P2363, 0x81FF, false}),
                         [](const ::testing::TestParamInfo<MtpCase>& info) {
                             return std::string(model_name(info.param.model)) + (info.param.mtp_mode ? "_Mtp" : "_Otp");
                         });

// The refusals of "打开" for what a file gives, each naming the file: an empty
// program file (no text, blank lines, a header and the end record only, the end
// record of Intel HEX only); records past the ROM; S2 and S3 data records, which
// no reader takes (the box says so, also beside S1 records past the ROM); and a program whose end comes out as 0 on a
// chip that checks it (a program of one word at address 0, or an Intel HEX file
// on a chip that takes its program end from S-records only). On a chip without a
// program end (VK62P83, VZ62P53) and on chips that check it.
struct RefusalCase {
    Model model;
    const char* name;
    const char* file;
    std::string (*text)(int64_t rom_end);
    const std::string* box;  // kEmpty, kEndZero or kOutside, followed by the file
    bool wide;               // the box adds the note on S2 and S3 records
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << model_name(c.model) << " " << c.name; }

std::string past_the_rom(int64_t rom_end) {
    return s19({srecord('1', uint32_t(rom_end + 0x101), kProgram), srecord('1', uint32_t(rom_end + 0x201), kProgram)});
}
std::string s3_only(int64_t) {
    return srecord('3', 0x00000000, kProgram) + "\r\n" + srecord('3', 0x00000008, kProgram) + "\r\nS70500000000FA\r\n";
}
std::string s2_only(int64_t) { return srecord('2', 0x000000, kProgram) + "\r\nS804000000FB\r\n"; }
std::string s2_above_64k(int64_t) { return srecord('2', 0x010000, kProgram) + "\r\nS804000000FB\r\n"; }
std::string s1_and_s3(int64_t) { return s19({srecord('1', 0, kProgram), srecord('3', 0x00000100, kProgram)}); }
std::string s1_past_the_rom_and_s3(int64_t rom_end) {
    return s19({srecord('1', uint32_t(rom_end + 0x101), kProgram), srecord('3', 0x00000100, kProgram)});
}
std::string one_word_at_zero(int64_t) { return s19({srecord('1', 0, kPair)}); }
std::string hex_program(int64_t) { return ihex_record(0, kProgram) + "\r\n:00000001FF\r\n"; }
std::string nothing(int64_t) { return ""; }
std::string blank_lines_s19(int64_t) { return "\r\n\r\n  \r\n"; }
std::string header_and_end(int64_t) { return "S00600004844521B\r\nS9030000FC\r\n"; }
std::string blank_lines_hex(int64_t) { return "\n\n"; }
std::string end_record_hex(int64_t) { return ":00000001FF\r\n"; }

std::vector<RefusalCase> refusal_cases() {
    std::vector<RefusalCase> out;
    for (Model m : {Model::VK62P83, Model::VZ62P53, Model::QX63F0698}) {
        out.push_back({m, "EmptyS19", "p.S19", nothing, &kEmpty, false});
        out.push_back({m, "BlankLinesS19", "p.S19", blank_lines_s19, &kEmpty, false});
        out.push_back({m, "HeaderAndEndS19", "p.S19", header_and_end, &kEmpty, false});
        out.push_back({m, "EmptyHex", "p.HEX", nothing, &kEmpty, false});
        out.push_back({m, "BlankLinesHex", "p.HEX", blank_lines_hex, &kEmpty, false});
        out.push_back({m, "EndRecordOnlyHex", "p.HEX", end_record_hex, &kEmpty, false});
    }
    for (Model m : {Model::QX63F0698, Model::VK62P83}) {
        out.push_back({m, "PastTheRom", "p.S19", past_the_rom, &kOutside, false});
        out.push_back({m, "S3Only", "p.S19", s3_only, &kEmpty, true});
        out.push_back({m, "S2Only", "p.S19", s2_only, &kEmpty, true});
        out.push_back({m, "S2Above64K", "p.S19", s2_above_64k, &kEmpty, true});
        out.push_back({m, "S1AndS3", "p.S19", s1_and_s3, &kOutside, true});
        out.push_back({m, "S1PastTheRomAndS3", "p.S19", s1_past_the_rom_and_s3, &kOutside, true});
    }
    out.push_back({Model::QX63F0698, "OneWordAtZero", "p.S19", one_word_at_zero, &kEndZero, false});
    out.push_back({Model::QX63P0688, "HexOnAnS19EndChip", "p.HEX", hex_program, &kEndZero, false});
    return out;
}

class OpenRefusal : public RomEdge, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(OpenRefusal, NamesTheFileAndSaysWhy) {
    const RefusalCase& c = GetParam();
    start_with_program(c.model);
    if (HasFatalFailure()) return;
    const std::string file = dir + c.file;
    expect_refused(c.name, file, c.text(ws().rom_addr_end), *c.box + file + (c.wide ? kWideNote : ""));
}

INSTANTIATE_TEST_SUITE_P(Files, OpenRefusal, ::testing::ValuesIn(refusal_cases()),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             return std::string(model_name(info.param.model)) + "_" + info.param.name;
                         });

} // namespace
