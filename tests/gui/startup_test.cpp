// Start-up and shutdown of the main window against the simulated programmer.
#include "tests/gui/main_fixture.h"

#include "core/startup_files.h"
#include "link/transfer.h"
#include "link/hid_link.h"
#include "platform/gbk/gbk.h"
#include "platform/ini/savefile.h"
#include "tests/support/firmware_files.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <cerrno>
#include <filesystem>
#include <fstream>

using namespace gui_testing;
namespace fs = std::filesystem;

namespace {
// Turns a UTF-8 std::string into a QString, so expected texts can be compared with the window's
// status panels and widget texts.
QString u(const std::string& s) { return QString::fromStdString(s); }

// Writes the text GBK-encoded, in binary mode so the "\r\n" line ends reach the file unchanged.
void write_file(const std::string& path, const std::string& utf8_text) {
    std::ofstream(path, std::ios::binary) << gbk::from_utf8(utf8_text);
}
}  // namespace

class Startup : public MainWindowTest {};

// The programmer's version {1, 5, 23, 6, 9} is expected in panel 0 as "v1.5_2023.6.9", with the 23
// shown as 2023. The third line of About.txt is expected in panel 2, and the single enumerated
// device is expected in the list.
TEST_F(Startup, WithProgrammerShowsVersionConnectionAndVersionLine) {
    programmer = std::make_shared<sim::Programmer>();
    programmer->version = {1, 5, 23, 6, 9};
    bus.plug(programmer);
    dir = make_program_dir();
    write_file(dir + "About.txt", "Maker Ltd.\r\n制造商\r\nQuillon V9.9\r\nhttps://x.example\r\n");
    start(dir);

    EXPECT_TRUE(ws().com_opened);
    EXPECT_EQ(frm->statusText(0), u("v1.5_2023.6.9"));
    EXPECT_EQ(frm->statusText(1), u(kDeviceConnected));
    EXPECT_EQ(frm->statusText(2), u("Quillon V9.9"));
    // The streamed message is built only when the check fails, so front() is read only when at
    // least one box was shown.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    EXPECT_EQ(frm->devListBox()->count(), 1);
    EXPECT_EQ(frm->devListBox()->item(0)->text(), u("Halden HID Writer"));
    // link command, then the version query
    ASSERT_GE(programmer->frames.size(), 2u);
    EXPECT_EQ(programmer->frames[0].command, 0xE1);
    EXPECT_EQ(programmer->frames[1].command, 0x45);

    // With no program or EEPROM file loaded, both names hold kNoProgramFile, while the boot-loader
    // name stays empty.
    EXPECT_EQ(ws().ProgFileName, kNoProgramFile);
    EXPECT_EQ(ws().ProEEOROM_FileName, kNoProgramFile);
    EXPECT_EQ(ws().BootLoader_FileName, "");
    EXPECT_EQ(frm->btnRead->text(), u("读取"));
    EXPECT_EQ(frm->btnVerify->text(), u("滚动码设置 已Off"));
    EXPECT_EQ(frm->LanguageEnglish->data().toInt(), 1033);
    EXPECT_EQ(frm->LanguageChinese->data().toInt(), 2052);
    EXPECT_EQ(frm->Label1->width(), 57);
    EXPECT_TRUE(ws().targets.flash);
    EXPECT_FALSE(frm->terminated());
}

// Without a programmer, the firmware notice and the writer-not-found question are shown. Answering
// No ends the run through the close handler exactly once, and it happens before settings are
// restored, so no Udate_CM.ini is written and no chip is chosen.
TEST_F(Startup, NoProgrammerAndNoEndsThroughTheCloseHandlerWithoutSettings) {
    with_programmer = false;
    boxes.answer_next(msg::Answer::No);
    start();
    EXPECT_TRUE(boxes.saw(msg::Kind::Info, kFirmwareNotice));
    EXPECT_TRUE(boxes.saw(msg::Kind::Question, kWriterNotFoundQuestion));
    EXPECT_EQ(frm->statusText(0), u(std::string(kFirmwareVersionPrefix) + kReadFailed));
    EXPECT_TRUE(frm->statusText(1).isEmpty());  // no HID device at all was enumerated
    EXPECT_TRUE(frm->terminated());
    EXPECT_EQ(terminations, 1);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_FALSE(frm->settingsRestored());
    EXPECT_FALSE(fs::exists(dir + "Udate_CM.ini"));
    EXPECT_TRUE(ws().chip_message.empty());
}

// Answering Yes to the same question lets start-up run to the end without a link: settings are
// restored and a chip is chosen.
TEST_F(Startup, NoProgrammerAndYesStartsWithoutLink) {
    with_programmer = false;
    boxes.answer_next(msg::Answer::Yes);
    start();
    EXPECT_FALSE(ws().com_opened);
    EXPECT_FALSE(frm->terminated());
    EXPECT_TRUE(frm->settingsRestored());
    EXPECT_FALSE(ws().chip_message.empty());
}

// silent_for makes the simulated programmer ignore only the command 0x45. The link command is
// still answered, so the port opens, panel 0 keeps its bare prefix and the writer-not-found
// question is never asked.
TEST_F(Startup, ProgrammerThatAnswersLinkButNotVersionKeepsPanel0) {
    programmer = std::make_shared<sim::Programmer>();
    programmer->faults.silent_for[0x45] = true;
    bus.plug(programmer);
    start();
    EXPECT_TRUE(ws().com_opened);
    EXPECT_EQ(frm->statusText(0), u("Firmware Version:"));
    EXPECT_FALSE(boxes.saw(kWriterNotFoundQuestion));
}

// The program folder, separator included, at 200 and 201 characters.
class PathLength : public MainWindowTest, public ::testing::WithParamInterface<int> {};

// The folder is padded with 'p' so that base, filler and the trailing "/" add up to exactly the
// given length. For example, a base of 20 characters and a length of 200 give 179 'p's, and 20 +
// 179 + 1 = 200.
TEST_P(PathLength, WarnsAbove200Characters) {
    const int length = GetParam();
    std::string base = testing_support::temp_dir();
    std::string folder = base + std::string(size_t(length) - base.size() - 1, 'p') + "/";
    ASSERT_EQ(int(folder.size()), length);
    fs::create_directories(folder);
    fs::copy(make_program_dir(), folder, fs::copy_options::recursive);
    start(folder);
    const std::string warning = std::string(kPathTooLongWarning) + "\n" + std::to_string(length);
    // The parameters 200 and 201 sit on either side of kMaxProgramPathLength, as the test name
    // says. Only 201 expects the warning, which carries the length on its second line.
    if (length > kMaxProgramPathLength) {
        EXPECT_TRUE(boxes.saw(msg::Kind::Warning, warning));
        EXPECT_TRUE(frm->terminated());
        EXPECT_EQ(terminations, 1);
        frm->close();  // the close handler does not run after the warning
        EXPECT_FALSE(frm->settingsRestored());
    } else {
        EXPECT_FALSE(boxes.saw(msg::Kind::Warning, warning));
        EXPECT_FALSE(frm->terminated());
        EXPECT_TRUE(frm->settingsRestored());
    }
}

// Each length becomes its own test, named by gtest from its index.
INSTANTIATE_TEST_SUITE_P(Folder, PathLength, ::testing::Values(200, 201));

// Without device.name, start-up stops with an error that names the file, but the window stays
// visible and enabled. Chip selection and download are disabled, while Exit and About stay usable.
TEST_F(Startup, MissingDeviceNameEndsStartupWithAMessageAndAUsableWindow) {
    dir = make_program_dir();
    fs::remove(dir + "device.name");
    start(dir);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Error);
    EXPECT_NE(boxes.shown.back().text.find("device.name"), std::string::npos);
    EXPECT_TRUE(frm->isVisible());
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_FALSE(frm->settingsRestored());
    EXPECT_FALSE(frm->btnDevSel->isEnabled());
    EXPECT_FALSE(frm->btnMakeMC->isEnabled());
    EXPECT_TRUE(frm->Exit1->isEnabled());
    EXPECT_TRUE(frm->AboutZeph1->isEnabled());
}

// names is true when any shown message contains the given file name. The missing About.txt and
// both missing bitmaps must each be reported, yet settings are still restored.
TEST_F(Startup, MissingAboutAndPicturesAreNamedAndStartupGoesOn) {
    dir = make_program_dir();
    fs::remove(dir + "About.txt");
    fs::remove_all(dir + "image");
    start(dir);
    auto texts = boxes.texts();
    auto names = [&](const char* file) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(file) != std::string::npos; });
    };
    EXPECT_TRUE(names("About.txt"));
    EXPECT_TRUE(names("torvane1.bmp"));
    EXPECT_TRUE(names("torvane2.bmp"));
    EXPECT_TRUE(frm->statusText(2).isEmpty());
    EXPECT_TRUE(frm->settingsRestored());
}

// Oversized start-up files (sparse, as `truncate -s` makes them) and a chip name
// with a NUL byte: refused at once with a message that names the file. Without a
// chip list start-up stops as without the file; without About.txt it goes on.
struct BadStartupFile {
    // Used both as the failure label and, through the name generator, as the test name.
    const char* what;
    const char* file;
    // When nonzero, the file is grown to this size instead of being given content.
    uintmax_t sparse_size;  // 0: content
    std::string content;
    // A substring that the message naming the file must also contain.
    const char* message_part;
    // Whether start-up reaches settings restoration despite the bad file.
    bool goes_on;
};

class StartupFileBounds : public MainWindowTest, public ::testing::WithParamInterface<BadStartupFile> {};

TEST_P(StartupFileBounds, RefusedWithAMessageNamingTheFile) {
    const auto& c = GetParam();
    dir = make_program_dir();
    const std::string path = dir + c.file;
    // resize_file on an empty file gives it the full size without writing 2 GiB of data.
    if (c.sparse_size) {
        std::ofstream(path, std::ios::binary | std::ios::trunc).close();
        fs::resize_file(path, c.sparse_size);
    } else if (c.content == "<NUL in the first name>") {
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        text.insert(2, 1, '\0');
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    } else {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.content;
    }
    start(dir);
    auto texts = boxes.texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
        return t.find(c.file) != std::string::npos && t.find(c.message_part) != std::string::npos;
    })) << c.what;
    EXPECT_EQ(frm->settingsRestored(), c.goes_on) << c.what;
    if (std::string(c.file) == "About.txt") { EXPECT_TRUE(frm->statusText(2).isEmpty()) << c.what; }
}

// uintmax_t{2} << 30 is 2147483648 bytes. 2 << 20 is a single 2097152-byte line of 'A' with no
// line break. Both device.name cases stop start-up, and all three About.txt cases let it go on.
INSTANTIATE_TEST_SUITE_P(
    Files, StartupFileBounds,
    ::testing::Values(BadStartupFile{"device.name of 2 GiB", "device.name", uintmax_t{2} << 30, "", "过大", false},
                      BadStartupFile{"About.txt of 2 GiB", "About.txt", uintmax_t{2} << 30, "", "过大", true},
                      BadStartupFile{"About.txt with a 2 MiB line", "About.txt", 0, std::string(2 << 20, 'A'), "过大", true},
                      BadStartupFile{"chip name with a NUL", "device.name", 0, "<NUL in the first name>",
                                     "第 1 行的芯片名称 \"VK\\x0062P83\" 含有控制字符", false}),
    [](const auto& info) {
        // gtest accepts only alphanumerics and underscores in test names, so every other character
        // becomes '_'. For example, "device.name of 2 GiB" becomes "device_name_of_2_GiB".
        std::string n;
        for (const char* p = info.param.what; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

// A file with only two lines has no third line for panel 2. Unlike a missing or oversized
// About.txt, this case shows no message at all.
TEST_F(Startup, ShortAboutLeavesPanel2Empty) {
    dir = make_program_dir();
    write_file(dir + "About.txt", "only\r\ntwo\r\n");
    start(dir);
    EXPECT_TRUE(frm->statusText(2).isEmpty());
    EXPECT_TRUE(boxes.shown.empty());
}

// Steps 14 and 15: the EEPROM and boot-loader tools follow the model.
struct PagesCase {
    // The model selected before the pages are shown.
    Model model;
    // Expected visibility of ToolButton5, ToolButton6, Open_EEPROM, Save_EEPROM and TabSheet2.
    bool eeprom;
    // Expected visibility of ToolButton7, ToolButton8 and TabSheet3.
    bool boot;
};

class ModelPages : public MainWindowTest, public ::testing::WithParamInterface<PagesCase> {};

// showModelPages is called after select_model because it is what applies the model to the tool
// buttons and pages.
TEST_P(ModelPages, FollowTheModel) {
    start();
    testing_support::select_model(GetParam().model);
    frm->showModelPages();
    EXPECT_EQ(frm->isToolButtonVisible(frm->ToolButton5), GetParam().eeprom);
    EXPECT_EQ(frm->isToolButtonVisible(frm->ToolButton6), GetParam().eeprom);
    EXPECT_EQ(frm->Open_EEPROM->isVisible(), GetParam().eeprom);
    EXPECT_EQ(frm->Save_EEPROM->isVisible(), GetParam().eeprom);
    EXPECT_EQ(frm->isPageVisible(frm->TabSheet2), GetParam().eeprom);
    EXPECT_EQ(frm->isToolButtonVisible(frm->ToolButton7), GetParam().boot);
    EXPECT_EQ(frm->isToolButtonVisible(frm->ToolButton8), GetParam().boot);
    EXPECT_EQ(frm->isPageVisible(frm->TabSheet3), GetParam().boot);
}

INSTANTIATE_TEST_SUITE_P(Models, ModelPages,
                         ::testing::Values(PagesCase{Model::QX63P0688, false, false},  // 7D00 family
                                           PagesCase{Model::QX63F0508, true, false},   // F000 with EEPROM
                                           PagesCase{Model::QX65P7375, false, false},  // F000 without EEPROM
                                           PagesCase{Model::QX28F0939, true, true}));  // boot loader too

// The current row is (config_addr_start + 160) / 16, so (0x2100 + 160) / 16 = 8608 / 16 = 538.
// With rom_addr_start 0 the top row is 0. With 0x0400 it is 0x0400 / 16 − 2 = 62, two rows above
// the ROM start.
TEST_F(Startup, RomViewPositionFollowsTheMap) {
    start();
    ws().config_addr_start = 0x2100;
    ws().rom_addr_start = 0;
    frm->positionRomView();
    EXPECT_EQ(frm->HexEditor1->currentRow(), (0x2100 + 160) / 16);
    EXPECT_EQ(frm->HexEditor1->topRow(), 0);
    ws().rom_addr_start = 0x0400;
    frm->positionRomView();
    EXPECT_EQ(frm->HexEditor1->topRow(), 0x0400 / 16 - 2);
}

// Unplugging empties the device list, marks panel 1 disconnected and clears CurrentDevice.
// Plugging the same programmer back restores all three.
TEST_F(Startup, PlugAndUnplugUpdateTheListAndPanel1) {
    start();
    ASSERT_EQ(frm->devListBox()->count(), 1);
    bus.unplug(programmer);
    EXPECT_EQ(frm->devListBox()->count(), 0);
    EXPECT_EQ(frm->statusText(1), u(kDeviceDisconnected));
    EXPECT_FALSE(hid_link().CurrentDevice);
    bus.plug(programmer);
    EXPECT_EQ(frm->devListBox()->count(), 1);
    EXPECT_EQ(frm->statusText(1), u(kDeviceConnected));
    EXPECT_TRUE(hid_link().CurrentDevice);
}

// The default start restores a chip of the F7D00 family, whose parameter file must have been read
// into file_buf.
TEST_F(Startup, ParameterPageOfTheRestoredChipIsInTheImage) {
    start();
    const auto& s = ws();
    ASSERT_EQ(current_family(), Family::F7D00);
    bool loaded = false;
    // 0xFF is taken as the unloaded value, so any other byte in 0x7D00..0x7DBF shows the parameter
    // page arrived. The check at 0x7D04 then shows the ROM view holds the same image.
    for (int a = 0x7D00; a <= 0x7DBF; ++a) loaded |= s.file_buf[size_t(a)] != 0xFF;
    EXPECT_TRUE(loaded);
    EXPECT_EQ(uint8_t(frm->HexEditor1->data().at(0x7D04)), s.file_buf[0x7D04]);
    EXPECT_GT(s.rom_addr_end, s.rom_addr_start);
    EXPECT_TRUE(boxes.shown.empty());
}

// A folder where the restored chip's parameter file should be: the reader's own
// message, and a start-up that goes on to the end.
TEST_F(Startup, FolderAtTheParameterFileIsRefusedWithTheReadersMessage) {
    // Replacing the restored chip's parameter file with a directory of the same name makes opening
    // it fail. Exactly one message, the reader's, is expected.
    dir = make_program_dir();
    const std::string param = dir + "info/VZ62P53_20.S19";
    fs::remove(param);
    fs::create_directory(param);
    start(dir);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"无法打开文件 " + param});
    EXPECT_TRUE(frm->settingsRestored());
    EXPECT_EQ(frm->LanguageChinese->data().toInt(), 2052);  // the last step ran
}

// A settings file that cannot be read: said so, the run goes on as without one,
// and the close leaves the file alone.
TEST_F(Startup, UnreadableSettingsAreReportedAndNotSavedOver) {
    // The hook returns EIO only at the Read step and 0 at every other step, so only reading the
    // settings fails.
    dir = make_program_dir();
    const std::string settings = dir + "Udate_CM.ini";
    write_file(settings, "[CHIP]\r\nCHIP_NAME=QX63F0508\r\n");
    savefile::set_fault_hook([](savefile::Step s) { return s == savefile::Step::Read ? EIO : 0; });
    start(dir);
    savefile::set_fault_hook(nullptr);
    EXPECT_TRUE(boxes.saw(msg::Kind::Error, "Unable to read " + settings));
    // The chip falls back to VZ62P53, as it would with no settings file.
    EXPECT_EQ(ws().chip_message, "VZ62P53");
    EXPECT_FALSE(frm->settingsRestored());
    frm->Exit1->trigger();
    std::ifstream in(settings, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
              "[CHIP]\r\nCHIP_NAME=QX63F0508\r\n");
}

// The path is file_path + "info/" + chip + "_" + pin + ".S19". A chip name with a parent
// reference, either slash or a drive prefix yields an empty path instead.
TEST_F(Startup, ParameterFileNameStaysInsideInfo) {
    ws().file_path = "/p/";
    ws().chip_message = "QX1";
    ws().pin_message = "20";
    EXPECT_EQ(parameter_file_path(), "/p/info/QX1_20.S19");
    for (const char* bad : {"../x", "a/b", "a\\b", "C:x"}) {
        ws().chip_message = bad;
        EXPECT_EQ(parameter_file_path(), "") << bad;
    }
}

// Restoring QX28F0939 sets its address map (pin_addr_start 0xF000, chip_addr_end 0xF830), shows
// both the EEPROM and boot-loader pages, and names the chip in Memo1.
TEST_F(Startup, RestoresTheLastChipAndShowsItsPages) {
    dir = make_program_dir();
    write_file(dir + "Udate_CM.ini", "[CHIP]\r\nCHIP_NAME=QX28F0939\r\n");
    start(dir);
    EXPECT_EQ(ws().chip_message, "QX28F0939");
    EXPECT_EQ(ws().pin_addr_start, 0xF000);
    EXPECT_EQ(ws().chip_addr_end, 0xF830);
    EXPECT_TRUE(frm->isPageVisible(frm->TabSheet2));
    EXPECT_TRUE(frm->isPageVisible(frm->TabSheet3));
    EXPECT_TRUE(frm->isToolButtonVisible(frm->ToolButton7));
    EXPECT_TRUE(frm->Memo1->toPlainText().contains("QX28F0939"));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
}

// Exiting writes the chip name and an OPTION_ section named after that chip.
TEST_F(Startup, ExitWritesTheSettingsOfTheRestoredChip) {
    dir = make_program_dir();
    write_file(dir + "Udate_CM.ini", "[CHIP]\r\nCHIP_NAME=QX63F0508\r\n");
    start(dir);
    frm->Exit1->trigger();
    std::ifstream in(dir + "Udate_CM.ini", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("CHIP_NAME=QX63F0508"), std::string::npos);
    EXPECT_NE(text.find("[OPTION_QX63F0508]"), std::string::npos);
}

// The title pictures show the picture files' pixels, each filling its label.
TEST_F(Startup, TitlePicturesShowTheirFiles) {
    dir = make_program_dir();
    start(dir);
    for (const char* name : {"Imagevanq1", "Imagevanq2"}) {
        SCOPED_TRACE(name);
        auto* label = find<QLabel>(name);
        ASSERT_NE(label, nullptr);
        const QImage file(QString::fromStdString(dir + "image/") +
                          (name == std::string("Imagevanq1") ? "torvane1.bmp" : "torvane2.bmp"));
        ASSERT_FALSE(file.isNull());
        // The sizes are compared first so that the pixel comparison cannot pass through scaling.
        ASSERT_EQ(file.size(), label->size());
        // Both sides are converted to RGB32 so that a difference in pixel format alone cannot fail
        // the comparison.
        EXPECT_EQ(label->grab().toImage().convertToFormat(QImage::Format_RGB32),
                  file.convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// A title picture that is no regular file, a named pipe without a writer or a
// folder, is not waited on: start-up goes on, the message names the file, the
// picture's place stays white and the other picture is shown.
struct TitlePictureKind {
    const char* name;
    // Creates the non-regular object at the picture's path.
    void (*make)(const std::string& path);
};
// Lets gtest print the kind's name instead of the struct's raw bytes.
void PrintTo(const TitlePictureKind& k, std::ostream* os) { *os << k.name; }

class TitlePictureNotAFile : public MainWindowTest, public ::testing::WithParamInterface<TitlePictureKind> {};

TEST_P(TitlePictureNotAFile, LeavesItsPlaceWhiteAndStartupGoesOn) {
    dir = make_program_dir();
    const std::string path = dir + "image/torvane1.bmp";
    fs::remove(path);
    GetParam().make(path);
    // Opening a FIFO for reading blocks until a writer opens it, so start runs under a deadline
    // and the check fails if it is still waiting.
    EXPECT_TRUE(firmware_files::returns_by_deadline([&] { start(dir); }, path)) << "start-up waited on " << path;
    ASSERT_NE(frm, nullptr);
    EXPECT_TRUE(frm->isVisible());
    EXPECT_TRUE(frm->settingsRestored());
    // Exactly one message, naming only this picture.
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"找不到文件或无法读取：" + path});

    auto* empty = find<QLabel>("Imagevanq1");
    ASSERT_NE(empty, nullptr);
    const QImage place = empty->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(place.isNull());
    // Counts every grabbed pixel that is not pure white.
    int others = 0;
    for (int y = 0; y < place.height(); ++y)
        for (int x = 0; x < place.width(); ++x) others += place.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(others, 0) << "pixels of Imagevanq1 other than white";

    auto* shown = find<QLabel>("Imagevanq2");
    ASSERT_NE(shown, nullptr);
    const QImage file(QString::fromStdString(dir + "image/torvane2.bmp"));
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(shown->grab().toImage().convertToFormat(QImage::Format_RGB32), file.convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TitlePictureNotAFile,
    ::testing::Values(TitlePictureKind{"NamedPipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
                      TitlePictureKind{"Folder", [](const std::string& path) { fs::create_directory(path); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A title picture is read only up to 1 MiB: a bitmap of exactly 1 MiB is shown,
// one of a byte more is refused like an unreadable file (the message names it,
// its place stays white) and start-up goes on.
struct TitlePictureSize {
    const char* name;
    // The exact file size the bitmap is padded to.
    size_t bytes;
    // Whether the padded bitmap is expected to be displayed.
    bool shown;
};
// Lets gtest print the case name instead of the struct's raw bytes.
void PrintTo(const TitlePictureSize& k, std::ostream* os) { *os << k.name; }

class TitlePictureBound : public MainWindowTest, public ::testing::WithParamInterface<TitlePictureSize> {};

TEST_P(TitlePictureBound, ShowsAPictureUpToOneMebibyte) {
    dir = make_program_dir();
    const std::string path = dir + "image/torvane2.bmp";
    std::string bytes = testing_support::read_file(path);
    const QImage file = QImage::fromData(QByteArray::fromStdString(bytes), "BMP");
    ASSERT_FALSE(file.isNull());
    // The original bitmap must be smaller than the target, so the resize below only appends bytes.
    ASSERT_LT(bytes.size(), GetParam().bytes);
    // The same bitmap with zero bytes after its pixels, its header giving the new size.
    bytes.resize(GetParam().bytes, '\0');
    // BMP stores the file size little-endian in bytes 2..5. For 1 MiB (0x00100000), these become
    // 00 00 10 00.
    for (int i = 0; i < 4; ++i) bytes[size_t(2 + i)] = char((GetParam().bytes >> (8 * i)) & 0xFF);
    testing_support::write_file(path, bytes);
    ASSERT_EQ(fs::file_size(path), GetParam().bytes);

    start(dir);
    EXPECT_TRUE(frm->settingsRestored());
    auto* label = find<QLabel>("Imagevanq2");
    ASSERT_NE(label, nullptr);
    const QImage place = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // At exactly 1 MiB the picture is shown with no message. One byte more is refused with the
    // unreadable-file message, and the label stays fully white.
    if (GetParam().shown) {
        EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
        EXPECT_EQ(place, file.convertToFormat(QImage::Format_RGB32));
    } else {
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{"找不到文件或无法读取：" + path});
        QImage white(place.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        EXPECT_EQ(place, white);
    }
}

// The sizes are 1048576 bytes, expected to be shown, and 1048577 bytes, expected to be refused.
INSTANTIATE_TEST_SUITE_P(Sizes, TitlePictureBound,
                         ::testing::Values(TitlePictureSize{"OneMebibyte", size_t(1) << 20, true},
                                           TitlePictureSize{"OneMebibyteAndOneByte", (size_t(1) << 20) + 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });
