// The program-image commands "打开" and "另存为..." through the main window.
#include "files/file_commands.h"
#include "files/image_files.h"
#include "platform/ini/savefile.h"
#include "tests/filecmds/fixture.h"
#include "tests/filecmds/texts.h"
#include "tests/support/model_groups.h"
#include "tests/wrt/project_end_cases.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include "gui/password_dialog.h"
#include <filesystem>
#include <memory>
#include <optional>

using namespace filecmd_test;

namespace {

// A program past the chip's capacity is refused naming it: kTooLarge, "文件：" and its name.
const char* const kTooLarge = "导入文件失败！程序地址超出配置空间，请检查文件程序地址或配置空间！";
std::string too_large(const std::string& file) { return std::string(kTooLarge) + "文件：" + file; }
// An empty program file is refused naming it: kEmpty and the file's name.
const char* const kEmpty = "导入文件失败！程序空间为空：";

// The image used by the round trips: 32 counting bytes at 0 and 16 bytes 0xAA at 0x100.
const std::vector<uint8_t> kFirst = counting(32);
const std::vector<uint8_t> kSecond = bytes(16, 0xAA);

std::string s19_input() { return s1_line(0, kFirst) + s1_line(0x100, join(kSecond, bytes(16, 0xFF))) + "S9030000FC\r\n"; }
std::string hex_input() {
    return hex_line(0, counting(16)) + hex_line(0x10, counting(16, 16)) + hex_line(0x100, kSecond) + ":00000001FF\r\n";
}
std::string bin_input() {
    std::string b(0x110, '\xFF');
    for (int i = 0; i < 32; ++i) b[i] = static_cast<char>(i);
    for (int i = 0; i < 16; ++i) b[0x100 + i] = '\xAA';
    return b;
}

struct Format {
    const char* ext;
    int save_index;  // filter index of the flash models' save dialog
    std::string (*text)();
};
const Format kFormats[] = {{".S19", 2, s19_input}, {".HEX", 3, hex_input}, {".BIN", 4, bin_input}};

class ProgramFiles : public FileCmdTest {
protected:
    // A snapshot of what a refused file must leave alone.
    struct Before {
        std::unique_ptr<Image> image;
        std::string chip, prog;
        int32_t rom_end;
    };
    Before before() const {
        const auto& s = ws();
        return {std::make_unique<Image>(s.file_buf), s.chip_message, s.ProgFileName, s.rom_addr_end};
    }
    void expect_unchanged(const Before& b) const {
        const auto& s = ws();
        EXPECT_TRUE(*b.image == s.file_buf);
        EXPECT_EQ(s.chip_message, b.chip);
        EXPECT_EQ(s.ProgFileName, b.prog);
        EXPECT_EQ(s.rom_addr_end, b.rom_end);
    }
    // Opens a file written with content through ToolButton1.
    void open_file(const std::string& name, const std::string& content) {
        write_file(user(name), content);
        click_with(frm->ToolButton1, user(name));
    }
};

// ---- round trips of the flash formats: every format opened, saved in every format

struct RoundTrip {
    int in, out;
};
class FlashRoundTrip : public ProgramFiles, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(FlashRoundTrip, SavedFileIsTheExpectedText) {
    const Format& in = kFormats[GetParam().in];
    const Format& out = kFormats[GetParam().out];
    choose(Model::QX63F0573);
    open_file(std::string("in") + in.ext, in.text());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    EXPECT_EQ(ws().ProgFileName, user(std::string("in") + in.ext));
    save_with(frm->SaveAs1, user("out"), out.save_index);
    const std::string suffix = out.save_index == 2 ? ".S19" : out.save_index == 3 ? ".hex" : ".bin";
    EXPECT_EQ(read_file(user("out" + suffix)), out.text());
}

INSTANTIATE_TEST_SUITE_P(AllPairs, FlashRoundTrip,
                         ::testing::Values(RoundTrip{0, 0}, RoundTrip{0, 1}, RoundTrip{0, 2}, RoundTrip{1, 0},
                                           RoundTrip{1, 1}, RoundTrip{1, 2}, RoundTrip{2, 0}, RoundTrip{2, 1},
                                           RoundTrip{2, 2}));

TEST_F(ProgramFiles, HexAndBinRecordTheLastAddressAndSkipTheProgramEnd) {
    // A word model: the last byte 0x010F is the word 0x0087 in every format, as
    // an S-record file gives the program end of its last record in words.
    choose(Model::QX63F0573);
    open_file("a.hex", hex_input());
    const auto& s = ws();
    EXPECT_EQ(s.file_buf[s.spec_cfg_start], 0x87);
    EXPECT_EQ(s.file_buf[s.spec_cfg_start + 1], 0x00);
    open_file("a.bin", bin_input());
    EXPECT_EQ(s.file_buf[s.spec_cfg_start], 0x87);
    EXPECT_EQ(s.file_buf[s.spec_cfg_start + 1], 0x00);
    open_file("a.s19", s19_input());
    EXPECT_EQ(s.file_buf[s.spec_cfg_start], 0x8F);
    EXPECT_EQ(s.file_buf[s.spec_cfg_start + 1], 0x00);
    // An 8051-type model keeps the byte address.
    choose(Model::QX28F4889);
    open_file("b.hex", hex_input());
    EXPECT_EQ(s.file_buf[s.spec_cfg_start], 0x0F);
    EXPECT_EQ(s.file_buf[s.spec_cfg_start + 1], 0x01);
}

// A file written by the common S-record tools (header, data records, record count,
// line feeds alone, no S9) opens like any other; cut inside a record it is refused.
TEST_F(ProgramFiles, SRecordFileOfTheCommonToolsOpens) {
    choose(Model::QX1141);
    const std::string text = "S00600004844521B\n" + s1_line(0, kFirst) + s1_line(0x20, kSecond) + "S5030002FA\n";
    std::string lf;
    for (char c : text)
        if (c != '\r') lf += c;
    open_file("tool.s19", lf);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    const auto& s = ws();
    for (int i = 0; i < 32; ++i) ASSERT_EQ(s.file_buf[i], i);
    EXPECT_EQ(s.file_buf[0x20], 0xAA);
    EXPECT_EQ(s.file_buf[0x2F], 0xAA);
    EXPECT_EQ(s.file_buf[0x30], 0xFF);
    EXPECT_EQ(s.ProgFileName, user("tool.s19"));
    EXPECT_EQ(s.file_buf[s.spec_cfg_start], 0x17);  // last word of the last record
}

// Capacity check on both sides of the limit, in every format the model opens:
// a file whose last byte is the ROM's last byte loads, one byte more is refused
// and leaves the image as it was. One model of each capacity row: an 8051-type
// flash model (byte addresses), QX66P887, a model with the program end in the
// parameter page, and one of the others (word addresses); the last two kinds of
// rows hold no flash model, so they open S-record files only.
struct CapacityCase {
    Model model;
    const char* ext;
    bool over;  // one byte past the ROM
};

class Capacity : public ProgramFiles, public ::testing::WithParamInterface<CapacityCase> {
protected:
    // The program of the file: every byte from 0 to last, its low address byte.
    static std::string content(const char* ext, int last) {
        const std::string x = ext;
        std::string out;
        if (x == ".BIN") {
            for (int a = 0; a <= last; ++a) out += static_cast<char>(a & 0x7F);
            return out;
        }
        const int step = x == ".S19" ? 32 : 16;
        for (int a = 0; a <= last; a += step) {
            std::vector<uint8_t> data;
            for (int b = a; b <= last && b < a + step; ++b) data.push_back(static_cast<uint8_t>(b & 0x7F));
            out += x == ".S19" ? s1_line(static_cast<unsigned>(a), data) : hex_line(static_cast<unsigned>(a), data);
        }
        return out + (x == ".S19" ? "S9030000FC\r\n" : ":00000001FF\r\n");
    }
};

TEST_P(Capacity, FileLoadsExactlyWhenItFits) {
    const auto& c = GetParam();
    choose(c.model);
    const int rom_end = ws().rom_addr_end;
    if (c.model == Model::QX1141) { ASSERT_EQ(rom_end, 0x0FFF); }
    ASSERT_GT(rom_end, 0);
    const int last = c.over ? rom_end + 1 : rom_end;
    auto b = before();
    open_file(std::string("cap") + c.ext, content(c.ext, last));
    const auto& s = ws();
    if (c.over) {
        EXPECT_TRUE(boxes.saw(msg::Kind::Error, too_large(user(std::string("cap") + c.ext)))) << model_name(c.model) << c.ext;
        expect_unchanged(b);
        return;
    }
    EXPECT_TRUE(boxes.shown.empty()) << model_name(c.model) << c.ext << ": " << boxes.texts().front();
    EXPECT_EQ(s.ProgFileName, user(std::string("cap") + c.ext));
    EXPECT_EQ(s.file_buf[rom_end], rom_end & 0x7F);
    EXPECT_EQ(s.file_buf[rom_end - 1], (rom_end - 1) & 0x7F);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Capacity,
    ::testing::Values(CapacityCase{Model::QX28F4889, ".S19", false}, CapacityCase{Model::QX28F4889, ".S19", true},
                      CapacityCase{Model::QX28F4889, ".HEX", false}, CapacityCase{Model::QX28F4889, ".HEX", true},
                      CapacityCase{Model::QX28F4889, ".BIN", false}, CapacityCase{Model::QX28F4889, ".BIN", true},
                      CapacityCase{Model::QX66P887, ".S19", false}, CapacityCase{Model::QX66P887, ".S19", true},
                      CapacityCase{Model::QX63P0688, ".S19", false}, CapacityCase{Model::QX63P0688, ".S19", true},
                      CapacityCase{Model::QX1141, ".S19", false}, CapacityCase{Model::QX1141, ".S19", true},
                      CapacityCase{Model::QX1141, ".HEX", false}, CapacityCase{Model::QX1141, ".HEX", true},
                      CapacityCase{Model::QX1141, ".BIN", false}, CapacityCase{Model::QX1141, ".BIN", true}),
    [](const auto& info) {
        return std::string(model_name(info.param.model)) + (info.param.ext + 1) + (info.param.over ? "Over" : "Fits");
    });

TEST_F(ProgramFiles, ProjectRoundTripsThroughTheSaveAndOpenCommands) {
    choose(Model::QX63F0573);
    open_file("in.S19", s19_input());
    save_with(frm->SaveAs1, user("first"), 1);
    const std::string first = read_file(user("first.WRT"));
    ASSERT_EQ(first.substr(0, 17), "09QX63F0573\r\n20\r\n");
    EXPECT_NE(first.find(s1_line(0, kFirst)), std::string::npos);
    EXPECT_NE(first.find(s1_line(0x100, join(kSecond, bytes(16, 0xFF)))), std::string::npos);

    choose(Model::QX63P0688);
    click_with(frm->ToolButton1, user("first.WRT"));
    EXPECT_EQ(ws().chip_message, "QX63F0573");
    save_with(frm->SaveAs1, user("second"), 1);
    EXPECT_EQ(read_file(user("second.WRT")), first);
}

TEST_F(ProgramFiles, OtherModelsSaveProjectOrSRecords) {
    choose(Model::QX63P0688);
    open_file("in.s19", s19_input());
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(dialogs.requests.back().filter, "烧录文件(*.S19;*.WRT)|*.S19;*.WRT");
    save_with(frm->SaveAs1, user("in.s19"), 2);
    EXPECT_EQ(dialogs.requests.back().filter, "WRT文件|*.WRT|S19文件|*.S19");
    EXPECT_EQ(dialogs.requests.back().file_name, user("in"));
    // The suffix is compared case-sensitively.
    EXPECT_EQ(read_file(user("in.s19.S19")), s19_input());
    save_with(frm->SaveAs1, user("p.wrt"), 1);
    EXPECT_TRUE(exists(user("p.wrt.WRT")));
    click_with(frm->ToolButton2, user("q.WRT"), 1);
    EXPECT_TRUE(exists(user("q.WRT")));
}

TEST_F(ProgramFiles, FiltersFollowTheModel) {
    struct Case {
        Model model;
        const char* open;
        const char* save;
    } cases[] = {
        {Model::QX3088, "烧录文件(*.S19;*.WRT;*.SN8)|*.S19;*.WRT;*.SN8", "WRT文件|*.WRT|S19文件|*.S19"},
        {Model::QX63F0573, "烧录文件(*.S19;*.WRT;*.HEX;*.BIN)|*.S19;*.WRT;*.HEX;*.BIN",
         "WRT文件|*.WRT|S19文件|*.S19|hex文件|*.hex|bin文件|*.bin"},
        {Model::QX65P7365, "烧录文件(*.S19;*.WRT)|*.S19;*.WRT", "WRT文件|*.WRT|S19文件|*.S19"},
    };
    for (const auto& c : cases) {
        choose(c.model);
        frm->Open1->trigger();  // cancelled
        frm->SaveAs1->trigger();
        ASSERT_EQ(dialogs.requests.size() % 2, 0u);
        EXPECT_EQ(dialogs.requests[dialogs.requests.size() - 2].filter, c.open);
        EXPECT_EQ(dialogs.requests[dialogs.requests.size() - 2].mode, filedialog::Mode::Open);
        EXPECT_EQ(dialogs.requests.back().filter, c.save);
        EXPECT_EQ(dialogs.requests.back().mode, filedialog::Mode::Save);
    }
}

TEST_F(ProgramFiles, CancelledDialogsChangeNothing) {
    choose(Model::QX63F0573);
    // Before any file is opened the save dialog proposes no name.
    frm->SaveAs1->trigger();
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(dialogs.requests.back().file_name, "");
    open_file("in.S19", s19_input());
    auto b = before();
    frm->Open1->trigger();
    frm->SaveAs1->trigger();
    expect_unchanged(b);
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(dialogs.requests.back().file_name, user("in"));
}

// ---- refused files leave images, model and names as they were

struct Refusal {
    const char* name;
    std::string content;
    const char* message;  // nullptr: any text
    msg::Kind kind = msg::Kind::Error;
};

// Content that stands for a folder at the file's name.
const std::string kFolder = "<folder>";

class Refused : public ProgramFiles, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refused, LeavesTheStateAsItWas) {
    choose(Model::QX63F0573);
    open_file("good.S19", s19_input());
    // The views show the good file.
    const QByteArray view = frm->HexEditor1->data();
    auto b = before();
    boxes.clear();
    const auto& c = GetParam();
    if (c.content == kFolder)
        std::filesystem::create_directory(user(c.name));
    else if (!c.content.empty())
        write_file(user(c.name), c.content);
    click_with(frm->ToolButton1, user(c.name));
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().kind, c.kind);
    if (c.message == kEmpty) { EXPECT_EQ(boxes.shown.back().text, kEmpty + user(c.name)); }
    else if (c.message == kTooLarge) { EXPECT_EQ(boxes.shown.back().text, too_large(user(c.name))); }
    else if (c.message) { EXPECT_EQ(boxes.shown.back().text, c.message); }
    if (c.content == kFolder) { EXPECT_EQ(boxes.shown.back().text, "无法打开文件 " + user(c.name)); }
    expect_unchanged(b);
    EXPECT_EQ(frm->HexEditor1->data(), view);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Refused,
    ::testing::Values(Refusal{"big.hex", hex_line(0x9000, bytes(16, 1)) + ":00000001FF\r\n", kTooLarge},
                      Refusal{"empty.hex", ":00000001FF\r\n", kEmpty},
                      Refusal{"none.S19", "S9030000FC\r\n", kEmpty},
                      Refusal{"bad.S19", "S1230000ZZ\r\nS9030000FC\r\n", nullptr},
                      // Cut inside its last record.
                      Refusal{"cut.S19", s1_line(0, kFirst) + s1_line(0x20, kSecond).substr(0, 20), nullptr},
                      // Its record count says one more record than the file holds.
                      Refusal{"count.S19", s1_line(0, kFirst) + s1_line(0x20, kSecond) + "S5030003F9\r\n", nullptr},
                      // The same count before the end record.
                      Refusal{"count9.S19", s1_line(0, kFirst) + s1_line(0x20, kSecond) + "S5030003F9\r\nS9030000FC\r\n",
                              nullptr},
                      // A chip name of NUL bytes is named whole in the message.
                      Refusal{"nul.WRT", wrt_file(std::string(3, '\0'), s1_line(0, kFirst)),
                              "打开失败！WRT文件中的芯片型号 \"\\x00\\x00\\x00\" 含有控制字符！"},
                      Refusal{"esc.WRT", wrt_file("QX\x1B" "1141", s1_line(0, kFirst)),
                              "打开失败！WRT文件中的芯片型号 \"QX\\x1B1141\" 含有控制字符！"},
                      Refusal{"missing.S19", "", nullptr},
                      Refusal{"folder.S19", kFolder, nullptr},
                      Refusal{"folder.hex", kFolder, nullptr},
                      // Data past 0xFFFF would wrap the last address below the capacity.
                      Refusal{"wrap.hex", hex_line(0, bytes(16, 1)) + hex_line(0xFFF8, bytes(16, 2)) + ":00000001FF\r\n",
                              nullptr},
                      // An extended linear address of 1 puts the record at offset 0 past the image.
                      Refusal{"linear.hex",
                              testing_support::ihex_record(uint8_t{0x04}, 0, {0x00, 0x01}) + "\r\n" + hex_line(0, kFirst) +
                                  ":00000001FF\r\n",
                              nullptr},
                      Refusal{"other.WRT", wrt_file("QX63P0688", "S1230000" + std::string(64, '0') + "00\r\n"),
                              "File  Error!DC in line 4", msg::Kind::Plain},
                      Refusal{"nochip.WRT", wrt_file("NOSUCH", ""), nullptr}));

// An empty file is called empty in every format the flash models open, the plain
// image of zero bytes included (not too large), and leaves the image as it was.
TEST_F(ProgramFiles, EmptyFileIsCalledEmptyInEveryFormat) {
    const std::pair<const char*, std::string> files[] = {
        {"empty.S19", "S9030000FC\r\n"}, {"empty.hex", ":00000001FF\r\n"}, {"empty.bin", ""}};
    for (Model m : {Model::QX28F4889, Model::QX1141}) {
        choose(m);
        open_file("good.S19", s19_input());
        for (const auto& [name, text] : files) {
            SCOPED_TRACE(std::string(model_name(m)) + " " + name);
            auto b = before();
            boxes.clear();
            open_file(name, text);
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
            EXPECT_EQ(boxes.shown[0].text, kEmpty + user(name));
            expect_unchanged(b);
        }
    }
}

TEST_F(ProgramFiles, CapacityOfTheMtpModelsDependsOnTheOptionBit) {
    // QX63P2383 with bit 0 of option byte 8 clear checks against 0x43FF.
    choose(Model::QX63P2383);
    auto& s = ws();
    s.file_buf[s.config_addr_start + 8] &= 0xFE;
    ASSERT_TRUE(filecmd::capacity().has_value());
    EXPECT_EQ(filecmd::capacity()->capacity, 0x43FFu);
    choose(Model::QX63P2363);
    s.file_buf[s.config_addr_start + 8] &= 0xFE;
    EXPECT_EQ(filecmd::capacity()->capacity, 0x40FFu);
    choose(Model::QX63P0288);
    EXPECT_FALSE(filecmd::capacity().has_value());
    choose(Model::QX68P88);
    EXPECT_FALSE(filecmd::capacity().has_value());
}

// A file of no known kind gives the program nothing: it is refused as empty,
// naming it, on a model without a capacity check as on one with it.
TEST_F(ProgramFiles, UnknownExtensionIsRefusedAsEmpty) {
    for (Model m : {Model::QX68P88, Model::QX63F0573}) {
        SCOPED_TRACE(model_name(m));
        choose(m);
        open_file("in.S19", s19_input());
        auto b = before();
        boxes.clear();
        open_file("notes.txt", "hello");
        EXPECT_TRUE(boxes.saw(msg::Kind::Error, kEmpty + user("notes.txt")));
        expect_unchanged(b);
    }
}

// On the chips without a program end, which check no capacity, an Intel HEX
// program whose data lie past the ROM, also in the 15 bytes past its end that
// the reader still takes, is refused as the chips with a capacity check refuse
// it, naming the file, with the image, the program's name and the panel as they
// were; so is one that an extended segment address puts there.
TEST_F(ProgramFiles, HexProgramOutsideTheRomIsRefusedOnChipsWithoutAProgramEnd) {
    for (Model m : {Model::VK62P83, Model::VZ62P53}) {
        SCOPED_TRACE(model_name(m));
        choose(m);
        ASSERT_TRUE(filecmd::skips_program_end(m));
        open_file("in.S19", s19_input());
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        const unsigned end = static_cast<unsigned>(ws().rom_addr_end);
        ASSERT_EQ(ws().rom_addr_start, 0);
        ASSERT_LT(end + 48, 0x10000u);
        const std::string segment = testing_support::ihex_record(uint8_t{0x02}, 0, {0x00, 0x01}) + "\r\n";
        const std::pair<const char*, std::string> files[] = {
            {"past.hex", hex_line(end + 16, bytes(16, 0x11)) + hex_line(end + 32, bytes(16, 0x22)) + ":00000001FF\r\n"},
            {"edge.hex", hex_line(end + 1, bytes(15, 0x33)) + ":00000001FF\r\n"},
            {"both.hex", hex_line(end + 1, bytes(1, 0x44)) + hex_line(end + 15, bytes(2, 0x55)) +
                             hex_line(end + 40, bytes(4, 0x66)) + ":00000001FF\r\n"},
            // Segment 0x0001 adds 0x10 to the offsets: records whose offsets lie in
            // the ROM, put wholly past its end, and across it.
            {"segment.hex", segment + hex_line(end - 14, bytes(8, 0x77)) + ":00000001FF\r\n"},
            {"segmentAcross.hex", segment + hex_line(end - 23, bytes(16, 0x78)) + ":00000001FF\r\n"},
        };
        for (const auto& [name, text] : files) {
            SCOPED_TRACE(name);
            auto b = before();
            const QString panel = frm->Memo1->toPlainText();
            const QByteArray view = frm->HexEditor1->data();
            boxes.clear();
            open_file(name, text);
            ASSERT_EQ(boxes.shown.size(), 1u) << testing::PrintToString(boxes.texts());
            EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
            EXPECT_EQ(boxes.shown[0].text, too_large(user(name)));
            expect_unchanged(b);
            EXPECT_EQ(frm->Memo1->toPlainText(), panel);
            EXPECT_EQ(frm->HexEditor1->data(), view);
        }
    }
}

// A chip that checks no capacity (one without a program end, and QX63P0288)
// opens a plain image longer than the 64 KiB image when it is blank past the ROM:
// the whole file is read to judge it, and a byte at its very end that is not
// blank refuses it, naming the file, with the image as it was.
TEST_F(ProgramFiles, LongPlainImageOpensOnChipsWithoutACapacityCheckWhenBlankPastTheRom) {
    for (Model m : {Model::VK62P83, Model::QX63P0288}) {
        SCOPED_TRACE(model_name(m));
        choose(m);
        ASSERT_FALSE(filecmd::capacity().has_value());
        open_file("in.S19", s19_input());
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        const auto start = static_cast<size_t>(ws().rom_addr_start);
        ASSERT_LT(start + 4, static_cast<size_t>(ws().rom_addr_end));
        std::string blank_padded(70000, '\xFF');
        blank_padded.replace(start, 4, "\x12\x34\x56\x78");
        boxes.clear();
        open_file("long.bin", blank_padded);
        ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        EXPECT_EQ(ws().ProgFileName, user("long.bin"));
        EXPECT_EQ(ws().file_buf[start], 0x12);
        EXPECT_EQ(ws().file_buf[start + 3], 0x78);

        std::string ending = blank_padded;
        ending.back() = '\x01';
        auto b = before();
        boxes.clear();
        open_file("ending.bin", ending);
        ASSERT_EQ(boxes.shown.size(), 1u) << testing::PrintToString(boxes.texts());
        EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
        EXPECT_EQ(boxes.shown[0].text, too_large(user("ending.bin")));
        expect_unchanged(b);
    }
}

TEST_F(ProgramFiles, FourteenBitModelsMaskTheHighBytes) {
    choose(Model::QX65P7365);
    open_file("w.S19", s1_line(0, bytes(32, 0xFE)) + "S9030000FC\r\n");
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    EXPECT_EQ(ws().file_buf[0], 0xFE);
    EXPECT_EQ(ws().file_buf[1], 0x3E);
}

TEST_F(ProgramFiles, ReservedWordsRefuseTheProgramOfQX65P7305) {
    choose(Model::QX65P7305);
    open_file("ok.S19", s1_line(0, counting(32)) + "S9030000FC\r\n");
    ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    auto b = before();
    open_file("res.S19", s1_line(0x20, join({0x52, 0x39}, bytes(30, 0x00))) + "S9030000FC\r\n");
    EXPECT_TRUE(boxes.saw(msg::Kind::Error, "程序出错！程序中出现保留位非法操作！文件：" + user("res.S19")));
    expect_unchanged(b);
}

TEST_F(ProgramFiles, QX63P0288SetsBitSixOfOptionByteFive) {
    choose(Model::QX63P0288);
    ws().file_buf[0x2105] = 0x00;
    ws().file_buf[0x2125] = 0x01;
    open_file("a.S19", s19_input());
    EXPECT_EQ(ws().file_buf[0x2105], 0x40);
    EXPECT_EQ(ws().file_buf[0x2125], 0x41);
}

// ---- projects: model switch, page visibility, switches and messages

struct PageCase {
    Model model;
    bool eeprom, boot;
};

class ProjectPages : public ProgramFiles, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ProjectPages, ProjectSelectsItsModelAndPages) {
    const auto& c = GetParam();
    choose(Model::QX63P0688);
    const std::string name(model_name(c.model));
    open_file("p.WRT", wrt_file(name, s1_line(0, kFirst)));
    EXPECT_EQ(ws().chip_message, name);
    for (const auto& box : boxes.shown) EXPECT_NE(box.kind, msg::Kind::Error) << box.text;
    EXPECT_EQ(tools_eeprom(), c.eeprom);
    EXPECT_EQ(tools_boot(), c.boot);
    EXPECT_EQ(frm->PageControl1->currentIndex(), 0);
    EXPECT_EQ(ws().file_buf[5], 5);
    EXPECT_EQ(frm->btnVerify->text(), QString::fromUtf8("滚动码设置 已Off"));
}

INSTANTIATE_TEST_SUITE_P(Models, ProjectPages,
                         ::testing::Values(PageCase{Model::QX63P0688, false, false},
                                           PageCase{Model::QX63F0573, true, false},
                                           PageCase{Model::QX1192, false, false},
                                           PageCase{Model::QN28FXKW, true, true},
                                           PageCase{Model::QX9559, true, true},
                                           PageCase{Model::QX65P7365, false, false}));

TEST_F(ProgramFiles, ProjectTargetByteSetsTheDownloadSwitches) {
    choose(Model::QX63P0688);
    auto& s = ws();
    // QN28FXKW: flash and boot loader on, EEPROM off.
    open_file("t.WRT", wrt_file("QN28FXKW", s1_line(0, kFirst) + s1_line(0xF900, join(bytes(6, 0xFF), join({0x05}, bytes(25, 0xFF))))));
    EXPECT_TRUE(s.targets.flash);
    EXPECT_FALSE(s.targets.eeprom);
    EXPECT_TRUE(s.targets.bootloader);
    EXPECT_TRUE(boxes.saw(msg::Kind::Warning, "WRT文件中检测到需要加载BOOTLOADER文件，请手动加载BOOTLOADER文件!!!"));
    EXPECT_FALSE(boxes.saw("提示：WRT文件中用户启用了eeprom下载功能，请检查eeprom数据checksum是否正确！若不正确，请手动加载eeprom数据！"));
    boxes.clear();
    // QX63F0573: EEPROM on; the boot-loader switch is not touched.
    open_file("u.WRT", wrt_file("QX63F0573", s1_line(0, kFirst) + s1_line(0xF900, join(bytes(6, 0xFF), join({0x02}, bytes(25, 0xFF))))));
    EXPECT_FALSE(s.targets.flash);
    EXPECT_TRUE(s.targets.eeprom);
    EXPECT_TRUE(s.targets.bootloader);
    EXPECT_TRUE(boxes.saw(msg::Kind::Warning, "提示：WRT文件中用户启用了eeprom下载功能，请检查eeprom数据checksum是否正确！若不正确，请手动加载eeprom数据！"));
}

// A project refused after its open took its program-target byte (its program
// ends past the chip's capacity) leaves the download targets and the image's
// byte as they were before the open.
TEST_F(ProgramFiles, ProjectRefusedAfterItsTargetByteLeavesTheTargets) {
    choose(Model::QX63F0573);
    open_file("good.S19", s19_input());
    auto& s = ws();
    const DownloadTargets targets = s.targets;
    const uint8_t window_byte = s.file_buf[0xF906];
    // The other memory bits than the window's; the program end 0xFFFE.
    const uint8_t project_byte = static_cast<uint8_t>(window_byte ^ 0x03);
    ASSERT_NE(project_byte & 0x03, 0);
    const std::vector<uint8_t> area = join({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, project_byte}, bytes(25, 0xFF));
    boxes.clear();
    open_file("big.WRT", wrt_file("QX63F0573", s1_line(0, kFirst) + s1_line(0xF900, area)));
    ASSERT_TRUE(boxes.saw(msg::Kind::Error, too_large(user("big.WRT"))));
    EXPECT_EQ(s.targets, targets) << "flash " << s.targets.flash << ", EEPROM " << s.targets.eeprom;
    EXPECT_EQ(s.file_buf[0xF906], window_byte);
}

TEST_F(ProgramFiles, ProjectWithEepromInTheImageNamesTheEepromFile) {
    choose(Model::QX63P0688);
    open_file("e.WRT", wrt_file("QN1118", s1_line(0, kFirst) + s1_line(0xD800, counting(32, 0x40))));
    auto& s = ws();
    EXPECT_EQ(s.chip_message, "QN1118");
    EXPECT_EQ(s.ProEEOROM_FileName, user("e.WRT"));
    EXPECT_EQ(s.file_eeprom_buf[1], 0x41);
    ASSERT_EQ(frm->HexEdit1->dataSize(), 512);
    EXPECT_EQ(uint8_t(frm->HexEdit1->data()[31]), 0x5F);
}

TEST_F(ProgramFiles, PageModeProjectIsSetToOneKilobyteOtp) {
    choose(Model::QX63P0688);
    auto opt = join({0xFA}, bytes(31, 0xFF));
    open_file("m.WRT", wrt_file("QX65P7575", s1_line(0, kFirst) + s1_line(0x2100, opt) + s1_line(0x2120, opt)));
    ASSERT_EQ(ws().chip_message, "QX65P7575");
    EXPECT_TRUE(boxes.saw(msg::Kind::Question, "PAGE必须选1K字节OTP模式，请重新保存WRT文件！"));
    EXPECT_EQ(ws().file_buf[0x2100], 0xF5);
    EXPECT_EQ(ws().file_buf[0x2120], 0xF5);
}

// ---- a project is read from the disk once

// The open parses a project twice (to select its chip, then into the image
// blanked for that chip), both times from the bytes of its one read: a project
// replaced on the disk while it opens opens as it was read. The replacement is
// made at the first chunk that the open reads, by a rename, so that the read
// already under way still sees the file it opened.
struct ReplacedCase {
    const char* name;
    const char* second_chip;
    std::vector<uint8_t> second_program;
};

void PrintTo(const ReplacedCase& c, std::ostream* os) { *os << c.name; }

class ReplacedProject : public ProgramFiles, public ::testing::WithParamInterface<ReplacedCase> {
protected:
    void TearDown() override {
        savefile::set_fault_hook(nullptr);
        ProgramFiles::TearDown();
    }
};

TEST_P(ReplacedProject, OpenKeepsTheProjectOfItsOneRead) {
    const auto& c = GetParam();
    choose(Model::QX63P0688);
    const std::string path = user("p.WRT");
    const std::string second = wrt_file(c.second_chip, s1_line(0, c.second_program));
    write_file(path, wrt_file("QX63F0573", s1_line(0, kFirst)));
    write_file(user("second.WRT"), second);
    bool replaced = false;
    savefile::set_fault_hook([&](savefile::Step step) {
        if (step == savefile::Step::Read && !replaced) {
            replaced = true;
            std::filesystem::rename(user("second.WRT"), path);
        }
        return 0;
    });
    click_with(frm->ToolButton1, path);
    savefile::set_fault_hook(nullptr);

    ASSERT_TRUE(replaced) << "the open read nothing through savefile";
    ASSERT_EQ(read_file(path), second) << "the project on the disk was not replaced";
    for (const auto& box : boxes.shown) EXPECT_NE(box.kind, msg::Kind::Error) << box.text;
    const auto& s = ws();
    EXPECT_EQ(s.chip_message, "QX63F0573");
    EXPECT_EQ(s.ProgFileName, path);
    EXPECT_TRUE(std::equal(kFirst.begin(), kFirst.end(), s.file_buf.begin()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplacedProject,
                         ::testing::Values(ReplacedCase{"AnotherChip", "QX63P0688", kFirst},
                                           ReplacedCase{"OtherProgram", "QX63F0573", bytes(32, 0xA5)}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the program end a project opens with (the table's comment says what)

using project_end::ProjectEndCase;

class ProjectEnd : public ProgramFiles, public ::testing::WithParamInterface<ProjectEndCase> {};

TEST_P(ProjectEnd, ProjectOpensWithItsProgramEnd) {
    const auto& c = GetParam();
    choose(c.model);
    open_file("first.S19", project_end::first_program());
    ASSERT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    open_file("p.WRT", project_end::project_text(c));
    for (const auto& box : boxes.shown) EXPECT_NE(box.kind, msg::Kind::Error) << box.text;
    EXPECT_EQ(ws().ProgFileName, user("p.WRT"));
    EXPECT_EQ(project_end::held_program_end(c), c.end);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProjectEnd, ::testing::ValuesIn(project_end::kProjectEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the customer-specific chip: the password lock as the user meets it

class Password : public ProgramFiles {
protected:
    // Answers the next password lock: types text and presses "确定", or cancels.
    void answer_lock(const QString& text, bool ok = true, int tries = 200) {
        QTimer::singleShot(tries == 200 ? 0 : 10, [this, alive = alive_, text, ok, tries] {
            if (!*alive) return;
            // Events may run before the lock shows (a busy machine): look again.
            if (!frmEncryption || !frmEncryption->isVisible()) {
                if (tries > 0) answer_lock(text, ok, tries - 1);
                return;
            }
            ++locks;
            if (!ok) {
                QTest::mouseClick(frmEncryption->btCancel, Qt::LeftButton);
                return;
            }
            QTest::keyClicks(frmEncryption->edPassword, text);
            QTest::mouseClick(frmEncryption->btOK, Qt::LeftButton);
        });
    }
    ~Password() override { *alive_ = false; }
    int locks = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

TEST_F(Password, WrongPasswordRefusesTheProject) {
    choose(Model::QX63F0573);
    open_file("good.S19", s19_input());
    auto b = before();
    boxes.clear();
    answer_lock("947.KIT");
    open_file("lock.WRT", wrt_file("QX4589", s1_line(0, kFirst)));
    EXPECT_EQ(locks, 1);
    EXPECT_TRUE(boxes.saw(msg::Kind::Plain, "输入密码错误！"));
    EXPECT_TRUE(boxes.saw(msg::Kind::Error, "导入文件失败！输入密码错误！"));
    expect_unchanged(b);
    EXPECT_FALSE(ws().frmEncry_flag);
}

TEST_F(Password, RightPasswordOpensTheProject) {
    choose(Model::QX63P0688);
    answer_lock("947.kit");
    open_file("lock.WRT", wrt_file("QX4589", s1_line(0, kFirst)));
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(ws().chip_message, "QX4589");
    EXPECT_EQ(ws().file_buf[7], 7);
    EXPECT_FALSE(boxes.saw("导入文件失败！输入密码错误！"));
    EXPECT_TRUE(ws().frmEncry_flag);
    EXPECT_FALSE(tools_eeprom());
}

TEST_F(Password, CancelledLockRefusesTheProject) {
    choose(Model::QX63P0688);
    auto b = before();
    answer_lock({}, false);
    open_file("lock.WRT", wrt_file("QX4589", s1_line(0, kFirst)));
    EXPECT_EQ(locks, 1);
    EXPECT_TRUE(boxes.saw(msg::Kind::Error, "导入文件失败！输入密码错误！"));
    expect_unchanged(b);
}

} // namespace
