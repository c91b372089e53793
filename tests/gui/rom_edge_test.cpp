// A program file must give the ROM itself (its first to its last byte) at least
// one byte. The readers also take the 15 bytes after the ROM's end, but a file
// whose records lie only there (a program built for a larger chip, say) gives the
// chip nothing: "打开" refuses it naming the file, on every chip, and leaves the
// image, the program's name and the panel as they were, so that "下载程序" writes
// the program opened before. A record that ends at the ROM's last byte opens.
//
// The refusals of "打开" name the file: a program past the chip's capacity, and a
// file whose data records are all S2 or S3, whose box also says why it gave the
// ROM nothing.
#include "tests/gui/download_targets_fixture.h"

#include "chip/chip.h"

#include <QPlainTextEdit>
#include <algorithm>

using namespace gui_testing;

namespace {

const std::string kEmpty = "导入文件失败！程序空间为空：";
const std::string kTooLarge = "导入文件失败！程序地址超出配置空间，请检查文件程序地址或配置空间！文件：";
const std::string kWideNote =
    "\n文件中的 S2、S3 记录（24 位、32 位地址，用于 64 KiB 以上的地址）不被读取，请将程序以 S1 记录（16 位地址）保存后再打开。";

// Bytes that no chip reads as a reserved program word, and that a 14-bit chip keeps.
const std::vector<uint8_t> kPair = {0x12, 0x34};
// The program opened first.
const std::vector<uint8_t> kProgram = {0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28};

std::string hex2(unsigned v) {
    static const char digits[] = "0123456789ABCDEF";
    return {digits[(v >> 4) & 0xF], digits[v & 0xF]};
}

// One S-record of type t with an address of address_bytes bytes, written out
// here so that the checksum is this file's own reading of the format.
std::string record(char t, int address_bytes, uint32_t address, const std::vector<uint8_t>& data) {
    const unsigned count = unsigned(address_bytes + data.size() + 1);
    unsigned sum = count;
    std::string out = std::string("S") + t + hex2(count);
    for (int i = address_bytes - 1; i >= 0; --i) {
        const unsigned b = (address >> (8 * i)) & 0xFF;
        out += hex2(b);
        sum += b;
    }
    for (uint8_t b : data) out += hex2(b), sum += b;
    return out + hex2(0xFF - (sum & 0xFF));
}

class RomEdge : public TargetsWindowTest {
protected:
    // Starts on the chip with kProgram opened from the ROM's start, after options
    // that the chip's checks accept where its dialog offers them (the flash as the
    // target where it keeps one), and downloads it: the download writes kProgram,
    // or (a chip whose fresh options its download refuses) is refused.
    void start_with_program(Model m) {
        start_with(m);
        if (HasFatalFailure()) return;
        const std::vector<Model> with_target = target_models();
        if (std::find(with_target.begin(), with_target.end(), m) != with_target.end()) {
            store_through_dialog({true, false, false});
        } else if (const auto& c = chip(m).catalogue;
                   !c.dialog.empty() && c.dialog != "TfrmEncryption" && !c.dialog_on_selection_only) {
            // (a chip behind the password lock keeps its options)
            auto run = on_option_dialog([](optdlg::OptionDialog* dialog) {
                settle_clock_and_lvr(dialog);
                QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
            });
            QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
        }
        if (HasFatalFailure()) return;
        open(dir + "good.S19", s19_file(ws().rom_addr_start, kProgram));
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
        boxes.clear();
        dialogs.choose(file);
        frm->Open1->trigger();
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
};

class RomEdgeOfEveryChip : public RomEdge, public ::testing::WithParamInterface<Model> {};

TEST_P(RomEdgeOfEveryChip, OnlyBytesPastTheRomAreRefusedAndBytesUpToItsEndOpen) {
    const Model m = GetParam();
    start_with_program(m);
    if (HasFatalFailure()) return;
    const int64_t rom_end = ws().rom_addr_end;
    ASSERT_GT(rom_end, ws().rom_addr_start) << model_name(m);
    for (int past : {1, 15}) {
        const int64_t at = rom_end + past;
        if (at + 1 > 0xFFFF) continue;  // no room in the 64 KiB image
        const std::string what = std::string(model_name(m)) + ", a record at the ROM's end + " + std::to_string(past);
        const std::string file = dir + "past" + std::to_string(past) + ".S19";
        const Shown before = shown();
        open(file, record('1', 2, uint32_t(at), kPair) + "\r\nS9030000FC\r\n");
        ASSERT_FALSE(boxes.shown.empty()) << what << ": the file was taken";
        EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Error) << what;
        const std::string text = boxes.texts().back();
        EXPECT_TRUE(text == kEmpty + file || text == kTooLarge + file) << what << ": " << text;
        expect_unchanged(before, what);
        expect_program_opened_first_written(what);
        if (HasFatalFailure()) return;
    }
    // Two bytes that end at the ROM's last byte open, and the download writes them.
    const std::string what = std::string(model_name(m)) + ", a record ending at the ROM's end";
    const std::string file = dir + "last.S19";
    open(file, record('1', 2, uint32_t(rom_end - 1), kPair) + "\r\nS9030000FC\r\n");
    for (const auto& box : boxes.shown) ASSERT_NE(box.kind, msg::Kind::Error) << what << ": " << box.text;
    EXPECT_EQ(ws().ProgFileName, file) << what;
    EXPECT_EQ(ws().file_buf[size_t(rom_end - 1)], kPair[0]) << what;
    EXPECT_EQ(ws().file_buf[size_t(rom_end)], kPair[1]) << what;
}

INSTANTIATE_TEST_SUITE_P(Chips, RomEdgeOfEveryChip, ::testing::ValuesIn(testing_support::all_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

// The refusals of "打开" for the program's place: on a chip that checks the
// program's extent against its capacity (QX63F0698) and on one that does not
// (VK62P83). A file whose records all lie past the ROM is too large on the first
// and empty on the second; a file of S2 or S3 data records only is empty on
// both, and its box says that those records are not read.
struct PlaceCase {
    Model model;
    const char* name;
    std::string (*text)(int64_t rom_end);
    bool too_large;  // refused as past the capacity, else as empty
    bool wide;       // the box adds the note on S2 and S3 records
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << model_name(c.model) << " " << c.name; }

std::string past_the_rom(int64_t rom_end) {
    return record('1', 2, uint32_t(rom_end + 0x101), kProgram) + "\r\n" + record('1', 2, uint32_t(rom_end + 0x201), kProgram) +
           "\r\nS9030000FC\r\n";
}
std::string s3_only(int64_t) {
    return record('3', 4, 0x00000000, kProgram) + "\r\n" + record('3', 4, 0x00000008, kProgram) + "\r\nS70500000000FA\r\n";
}
std::string s2_only(int64_t) { return record('2', 3, 0x000000, kProgram) + "\r\nS804000000FB\r\n"; }
std::string s2_above_64k(int64_t) { return record('2', 3, 0x010000, kProgram) + "\r\nS804000000FB\r\n"; }

std::vector<PlaceCase> place_cases() {
    std::vector<PlaceCase> out;
    for (Model m : {Model::QX63F0698, Model::VK62P83}) {
        out.push_back({m, "PastTheRom", past_the_rom, m == Model::QX63F0698, false});
        out.push_back({m, "S3Only", s3_only, false, true});
        out.push_back({m, "S2Only", s2_only, false, true});
        out.push_back({m, "S2Above64K", s2_above_64k, false, true});
    }
    return out;
}

class OpenRefusal : public RomEdge, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(OpenRefusal, NamesTheFileAndSaysWhy) {
    const PlaceCase& c = GetParam();
    start_with_program(c.model);
    if (HasFatalFailure()) return;
    const Shown before = shown();
    const std::string file = dir + "p.S19";
    open(file, c.text(ws().rom_addr_end));
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.texts().back();
    EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Error);
    EXPECT_EQ(boxes.texts().back(), (c.too_large ? kTooLarge : kEmpty) + file + (c.wide ? kWideNote : ""));
    expect_unchanged(before, c.name);
    expect_program_opened_first_written(c.name);
}

INSTANTIATE_TEST_SUITE_P(Files, OpenRefusal, ::testing::ValuesIn(place_cases()),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) {
                             return std::string(model_name(info.param.model)) + "_" + info.param.name;
                         });

} // namespace
