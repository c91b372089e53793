#include "core/settings.h"
#include "files/des.h"
#include "files/enwrt.h"
#include "files/image_files.h"
#include "files/program_end.h"
#include "files/wrt_project.h"
#include "gui/count_limit_dialog.h"
#include "core/check_values.h"
#include "tests/support/model_groups.h"
#include "tests/support/test_support.h"
#include "tests/wrt/project_end_cases.h"

#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

using testing_support::StateTest;
namespace fs = std::filesystem;

namespace {

// A one-record project of QX63P0298 and its .ENWRT text, enciphered by an
// independent DES implementation with the key "40596273".
const char* const kFixedWrt =
    "09QX63P0298\r\n20\r\n"
    "S1230000101112131415161718191A1B1C1D1E1F202122232425262728292A2B2C2D2E2FEC\r\n"
    "S9030000FC\r\n";
const char* const kFixedEnwrt =
    "79CE9C6E4B894C063366E6C9CAF2032E0E56101B3CD2D796C71F1FEF22802F05C15F6A06C2DD026331DFC8FD3D61095067F55A"
    "38449BD724EFFD92721AA03542829F3060CA09A73DFECC6B1236F183FB466A5859B1FD963A1A124ABCBA78562EC53A9096EC66"
    "7A95F952FFC47577D900";

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void spit(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}
std::vector<std::string> files_in(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

class EnwrtTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        dir = testing_support::temp_dir();
    }
    // Selects a model with its parameter page, memory map and a blank image.
    void select(Model m) {
        testing_support::select_model(m);
        auto& s = ws();
        s.file_buf.fill(imagefile::program_blank_byte());
        set_pages_of_family();  // page addresses of the family
        ASSERT_TRUE(read_s19(s.pin_addr_start, s.chip_addr_end,
                             testing_support::bin_dir() + "info/" + std::string(model_name(m)) + "_20.S19")
                        .ok);
        calc_addr_from_page();
        acount_checksum();
    }
    std::string dir;
};

} // namespace

TEST_F(EnwrtTest, FixedProjectGivesTheFixedText) {
    EXPECT_EQ(enwrt_encode(kFixedWrt, kEnwrtDefaultKey), kFixedEnwrt);
    EXPECT_EQ(std::string(kFixedEnwrt).size(), 224u);  // 105 bytes padded to 112
    EXPECT_EQ(enwrt_key(), "40596273");
}

TEST_F(EnwrtTest, FixedTextOpensIntoTheWorkingState) {
    spit(dir + "fixed.ENWRT", kFixedEnwrt);
    select(Model::VK62P83);
    ASSERT_TRUE(open_enwrt(dir + "fixed.ENWRT")) << (boxes.shown.empty() ? "" : boxes.shown[0].text);
    EXPECT_TRUE(chip_is(Model::QX63P0298));
    EXPECT_EQ(ws().pin_message, "20");
    for (int i = 0; i < 32; ++i) EXPECT_EQ(ws().file_buf[i], 0x10 + i) << i;
    EXPECT_EQ(ws().file_buf[0x20], 0xFF);  // blanked before the records were placed
    EXPECT_EQ(files_in(dir), std::vector<std::string>{"fixed.ENWRT"});
}

// The project inside is read as a .WRT file is: blank lines and blanks before
// its records are passed over, a line of text refuses it naming the line.
TEST_F(EnwrtTest, TextBeforeTheRecordsIsReadAsInAProject) {
    const std::string wrt = kFixedWrt;
    const size_t records = wrt.find("S1");
    for (const auto& [lead, refused] : {std::pair{std::string("\r\n \t\r\n"), false},
                                        std::pair{std::string("\n"), false},
                                        std::pair{std::string("Program for the demo board\r\n"), true}}) {
        spit(dir + "lead.ENWRT", enwrt_encode(wrt.substr(0, records) + lead + wrt.substr(records), kEnwrtDefaultKey));
        select(Model::VK62P83);
        const Image before = ws().file_buf;
        boxes.clear();
        EXPECT_EQ(open_enwrt(dir + "lead.ENWRT"), !refused);
        if (refused) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_NE(boxes.shown[0].text.find(dir + "lead.ENWRT"), std::string::npos) << boxes.shown[0].text;
            EXPECT_NE(boxes.shown[0].text.find("第 3 行"), std::string::npos) << boxes.shown[0].text;
            EXPECT_TRUE(chip_is(Model::VK62P83));
            EXPECT_TRUE(ws().file_buf == before);
        } else {
            ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
            EXPECT_TRUE(chip_is(Model::QX63P0298));
            for (int i = 0; i < 32; ++i) EXPECT_EQ(ws().file_buf[i], 0x10 + i) << i;
        }
    }
}

// A deciphered project that begins with a byte-order mark, or whose lines end in
// a line feed or a carriage return alone, opens as the same text as a .WRT does.
TEST_F(EnwrtTest, ByteOrderMarkAndLineEndsOfTheProjectInside) {
    auto with_line_ends = [](std::string text, const std::string& eol) {
        for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + eol.size()))
            text.replace(at, 2, eol);
        return text;
    };
    for (const std::string& wrt : {"\xEF\xBB\xBF" + std::string(kFixedWrt), with_line_ends(kFixedWrt, "\n"),
                                   with_line_ends(kFixedWrt, "\r")}) {
        spit(dir + "text.ENWRT", enwrt_encode(wrt, kEnwrtDefaultKey));
        select(Model::VK62P83);
        boxes.clear();
        EXPECT_TRUE(open_enwrt(dir + "text.ENWRT"));
        ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
        EXPECT_TRUE(chip_is(Model::QX63P0298));
        for (int i = 0; i < 32; ++i) EXPECT_EQ(ws().file_buf[i], 0x10 + i) << i;
    }
}

TEST_F(EnwrtTest, PaddingToWholeBlocks) {
    EXPECT_EQ(enwrt_encode(std::string(16, 'x'), kEnwrtDefaultKey).size(), 32u);
    EXPECT_EQ(enwrt_encode(std::string(17, 'x'), kEnwrtDefaultKey).size(), 48u);
    EXPECT_EQ(enwrt_encode("", kEnwrtDefaultKey), "");
}

TEST_F(EnwrtTest, SavedProjectOpensInALaterRun) {
    select(Model::QX63P0298);
    auto& s = ws();
    for (int i = 0; i < 100; ++i) s.file_buf[static_cast<size_t>(s.rom_addr_start + i)] = static_cast<uint8_t>(i);
    s.file_buf[static_cast<size_t>(s.config_addr_start)] = 0x5A;
    s.file_buf[static_cast<size_t>(s.chip_addr_start)] = 0x0A;  // rolling code and count limit
    s.file_buf[static_cast<size_t>(s.chip_addr_start + 18)] = 0x05;
    const Image saved = s.file_buf;
    const std::string wrt = wrt_text(s.rom_addr_start, s.config_pwaddr_end);

    spit(dir + "job.WRT", "the user's own project");
    ASSERT_TRUE(save_enwrt(dir + "job"));
    const std::string text = slurp(dir + "job.ENWRT");
    EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(text.size() % 16, 0u);
    // The clear project appears nowhere on disk.
    EXPECT_EQ(text.find("QX63P0298"), std::string::npos);
    EXPECT_EQ(files_in(dir), (std::vector<std::string>{"job.ENWRT", "job.WRT"}));
    EXPECT_EQ(StandardDES::DecryStrHex(text, "40596273") + "\r\n", wrt);

    // A later run: fresh state, another chip selected.
    reset_working_state();
    testing_support::fill_default_names();
    ws().file_path = testing_support::program_dir();
    select(Model::VK62P83);
    ASSERT_TRUE(open_enwrt(dir + "job.ENWRT"));
    EXPECT_TRUE(chip_is(Model::QX63P0298));
    const auto& r = ws();
    for (int a : {r.rom_addr_start, r.rom_addr_start + 99, r.config_addr_start, r.chip_addr_start, r.chip_addr_start + 18})
        EXPECT_EQ(r.file_buf[static_cast<size_t>(a)], saved[static_cast<size_t>(a)]) << a;
    EXPECT_EQ(slurp(dir + "job.WRT"), "the user's own project");
    EXPECT_EQ(files_in(dir), (std::vector<std::string>{"job.ENWRT", "job.WRT"}));

    // Saving again over the same name leaves only the new project.
    ws().file_buf[static_cast<size_t>(r.rom_addr_start)] = 0xEE;
    ASSERT_TRUE(save_enwrt(dir + "job"));
    const std::string again = StandardDES::DecryStrHex(slurp(dir + "job.ENWRT"), "40596273");
    EXPECT_EQ(again + "\r\n", wrt_text(r.rom_addr_start, r.config_pwaddr_end));
}

TEST_F(EnwrtTest, ZeroBlankModelOpensOnZeros) {
    select(Model::QX28F0559);
    ws().file_buf[static_cast<size_t>(ws().rom_addr_start)] = 0x12;
    ASSERT_TRUE(save_enwrt(dir + "z"));
    select(Model::QX63P0298);
    ASSERT_TRUE(open_enwrt(dir + "z.ENWRT"));
    EXPECT_TRUE(chip_is(Model::QX28F0559));
    EXPECT_EQ(ws().file_buf[static_cast<size_t>(ws().rom_addr_start)], 0x12);
    EXPECT_EQ(ws().file_buf[static_cast<size_t>(ws().rom_addr_start + 1)], 0x00);
}

TEST_F(EnwrtTest, WordModelHighBytesMasked) {
    select(Model::QX65P7365);
    auto& s = ws();
    for (int i = 0; i < 64; ++i) s.file_buf[static_cast<size_t>(s.rom_addr_start + i)] = 0xF1;
    ASSERT_TRUE(save_enwrt(dir + "w"));
    select(Model::QX63P0298);
    ASSERT_TRUE(open_enwrt(dir + "w.ENWRT"));
    const auto& r = ws();
    for (int a = r.rom_addr_start; a < r.pin_addr_start; ++a)
        if (a % 2 == 1) { ASSERT_LE(r.file_buf[static_cast<size_t>(a)], 0x3F) << a; }
    EXPECT_EQ(r.file_buf[static_cast<size_t>(r.rom_addr_start)], 0xF1);
}

// The program end an .ENWRT project opens with: the table of the .WRT open
// (tests/wrt/project_end_cases.h), the same project enciphered. A program opened
// first, with its end, as the main window's open leaves it.
class EnwrtProjectEnd : public EnwrtTest, public ::testing::WithParamInterface<project_end::ProjectEndCase> {};

TEST_P(EnwrtProjectEnd, OpensWithTheEndOfTheWrtOpen) {
    const auto& c = GetParam();
    select(c.model);
    spit(dir + "first.S19", project_end::first_program());
    S1Spans records;
    ASSERT_TRUE(read_s19(ws().rom_addr_start, ws().rom_addr_end, dir + "first.S19", 1, nullptr, &records).ok);
    calc_s19_addr(records, EndSource::S19);
    spit(dir + "p.ENWRT", enwrt_encode(project_end::project_text(c), kEnwrtDefaultKey));
    ASSERT_TRUE(open_enwrt(dir + "p.ENWRT")) << (boxes.shown.empty() ? "" : boxes.shown[0].text);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    EXPECT_TRUE(chip_is(c.model));
    EXPECT_EQ(project_end::held_program_end(c), c.enciphered_end);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnwrtProjectEnd, ::testing::ValuesIn(project_end::kProjectEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Files that give no project: refused with a message that says why, the chip and
// image as they were.
struct RefusedEnwrt {
    const char* name;
    std::function<void(const std::string&)> make;  // creates the file at the path
    const char* message_part;
};
class EnwrtRefused : public EnwrtTest, public ::testing::WithParamInterface<RefusedEnwrt> {};

TEST_P(EnwrtRefused, LeavesTheStateAndSaysWhy) {
    const std::string file = dir + "bad.ENWRT";
    GetParam().make(file);
    select(Model::VK62P83);
    const Image before = ws().file_buf;
    EXPECT_FALSE(open_enwrt(file));
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_NE(boxes.texts().front().find(GetParam().message_part), std::string::npos) << boxes.texts().front();
    EXPECT_TRUE(chip_is(Model::VK62P83));
    EXPECT_TRUE(ws().file_buf == before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, EnwrtRefused,
    ::testing::Values(
        RefusedEnwrt{"OtherKey", [](const std::string& f) { spit(f, enwrt_encode(kFixedWrt, "12345678")); },
                     "无法解密文件"},
        RefusedEnwrt{"NotEnciphered", [](const std::string& f) { spit(f, "hello, world"); }, "无法解密文件"},
        RefusedEnwrt{"Empty", [](const std::string& f) { spit(f, ""); }, "无法解密文件"},
        RefusedEnwrt{"TooLarge", [](const std::string& f) { spit(f, std::string((16u << 20) + 16, '0')); }, "文件过大"},
        // Deciphers, but its third line is no record: the project is refused,
        // naming the file and the line, after the chip was taken from it.
        RefusedEnwrt{"LineThatIsNoRecord",
                     [](const std::string& f) { spit(f, enwrt_encode("09QX63F0508\r\n20\r\nSXS9", "40596273")); },
                     "bad.ENWRT 第 3 行不是 S-record 记录"},
        RefusedEnwrt{"NoEndRecord",
                     [](const std::string& f) {
                         spit(f, enwrt_encode("09QX63F0508\r\n20\r\nS1130000000102030405060708090A0B0C0D0E0F74\r\n",
                                              "40596273"));
                     },
                     "bad.ENWRT 不完整，缺少结束记录"},
        RefusedEnwrt{"Missing", [](const std::string&) {}, "无法读取文件"},
        RefusedEnwrt{"Folder", [](const std::string& f) { fs::create_directory(f); }, "无法读取文件"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnwrtTest, KeyComesFromTheSetting) {
    ws().file_path = dir;
    EXPECT_EQ(enwrt_key(), "40596273");
    select(Model::QX63P0298);
    ws().file_path = dir;
    ini::IniFile settings(settings_path());
    settings.WriteString(kEnwrtKeySection, kEnwrtKeyName, "ABCDEFGH");
    EXPECT_EQ(enwrt_key(), "ABCDEFGH");
    ASSERT_TRUE(save_enwrt(dir + "k"));
    EXPECT_EQ(StandardDES::DecryStrHex(slurp(dir + "k.ENWRT"), "ABCDEFGH").substr(0, 11), "09QX63P0298");
    settings.WriteString(kEnwrtKeySection, kEnwrtKeyName, "");
    EXPECT_EQ(enwrt_key(), "40596273");
    EXPECT_FALSE(open_enwrt(dir + "k.ENWRT"));  // made with the other key
}

// ---- the dialog ---------------------------------------------------------------------

TEST_F(EnwrtTest, DialogSavesOpensDownloadsAndBlanksOnClose) {
    select(Model::QX63P0298);
    ws().file_buf[static_cast<size_t>(ws().rom_addr_start)] = 0x42;
    QWidget main;
    int downloads = 0;
    std::unique_ptr<TFrmencrypt> dlg(TFrmencrypt::open(&main, [&] {
        ++downloads;
        main.setEnabled(true);  // as the download command does when it ends
    }));
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(dlg->isEnabled());
    auto click = [&](const char* name) {
        auto* b = dlg->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    };

    TFrmencrypt::chooseSaveFile = [&](QWidget*, const QString&) { return QString::fromStdString(dir + "p"); };
    TFrmencrypt::chooseOpenFile = [&](QWidget*, const QString&) { return QString::fromStdString(dir + "p.ENWRT"); };
    click("Save_EmFile");
    ASSERT_TRUE(fs::exists(dir + "p.ENWRT"));

    select(Model::VK62P83);
    click("Open_EmFile");
    EXPECT_TRUE(chip_is(Model::QX63P0298));
    EXPECT_EQ(ws().file_buf[static_cast<size_t>(ws().rom_addr_start)], 0x42);

    click("DownLoad");
    EXPECT_EQ(downloads, 1);
    EXPECT_FALSE(main.isEnabled());

    // Cancelled dialogs change nothing.
    TFrmencrypt::chooseOpenFile = [](QWidget*, const QString&) { return QString(); };
    click("Open_EmFile");
    EXPECT_TRUE(chip_is(Model::QX63P0298));

    click("btnClose");
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(main.isEnabled());

    // Escape closes a second dialog the same way.
    std::unique_ptr<TFrmencrypt> other(TFrmencrypt::open(&main, {}));
    EXPECT_FALSE(main.isEnabled());
    QTest::keyClick(other.get(), Qt::Key_Escape);
    EXPECT_FALSE(other->isVisible());
    EXPECT_TRUE(main.isEnabled());
    for (int a = 0; a <= ws().rom_addr_end + 15; ++a) ASSERT_EQ(ws().file_buf[static_cast<size_t>(a)], 0xFF) << a;
    EXPECT_TRUE(boxes.shown.empty());
}

// A 14-bit chip's image comes back from its .ENWRT project as it was saved: the
// blank words 0x3FFF (0xFF at even, 0x3F at odd addresses) that the project
// leaves out below the option area. Every 14-bit model: those whose words the
// open masks and QX65P7505, whose it does not.
class EnwrtFourteenBit : public EnwrtTest, public ::testing::WithParamInterface<Model> {};

TEST_P(EnwrtFourteenBit, BlankWordsComeBackAsSaved) {
    const Model m = GetParam();
    select(m);
    auto& s = ws();
    for (int32_t a = 0; a < s.config_addr_start; ++a) s.file_buf[size_t(a)] = a % 2 ? 0x3F : 0xFF;
    s.file_buf[size_t(s.rom_addr_start)] = 0x12;
    s.file_buf[size_t(s.rom_addr_start) + 1] = 0x05;
    const Image saved = s.file_buf;
    ASSERT_TRUE(save_enwrt(dir + "w"));
    select(Model::QX63P0298);
    ASSERT_TRUE(open_enwrt(dir + "w.ENWRT"));
    ASSERT_TRUE(chip_is(m));
    for (int32_t a = 0; a < s.config_addr_start; ++a)
        ASSERT_EQ(s.file_buf[size_t(a)], saved[size_t(a)]) << model_name(m) << " at 0x" << std::hex << a;
}

INSTANTIATE_TEST_SUITE_P(Models, EnwrtFourteenBit, ::testing::ValuesIn(testing_support::models(model_groups::k14Bit)),
                         [](const auto& info) { return std::string(model_name(info.param)); });
