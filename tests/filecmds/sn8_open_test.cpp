// "打开" of .SN8 files for the models that take them (kSn8).
#include "files/sn8_import.h"
#include "tests/filecmds/fixture.h"
#include "tests/filecmds/texts.h"

#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>

using namespace filecmd_test;
namespace fs = std::filesystem;

namespace {

// Builds kSn8Size zero bytes with code words from offset 256, each low byte first, so word k sits
// at 256+2k. The first words-4 words count up from 0x1000. Word words-1 gets w and word words-3
// gets w2, while words-2 and words-4 stay zero. Word 0 thus gives bytes 0x00, 0x10, the values
// later checked at file_buf[0] and [1].
std::string sn8_file(bool big, uint16_t w, uint16_t w2) {
    std::string f(kSn8Size, '\0');
    // A big file has 2048 words, a small one 1024.
    const int words = big ? 2048 : 1024;
    auto put = [&](int k, uint16_t v) {
        f[256 + 2 * k] = static_cast<char>(v & 0xFF);
        f[257 + 2 * k] = static_cast<char>(v >> 8);
    };
    for (int k = 0; k < words - 4; ++k) put(k, static_cast<uint16_t>(0x1000 + k));
    put(words - 1, w);
    put(words - 3, w2);
    return f;
}

// The names are sorted so they can be compared with fixed lists whatever order the directory
// yields.
std::vector<std::string> folder(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Counts every entry, files and folders alike, without recursing.
int entries(const std::string& dir) {
    return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

class Sn8Open : public FileCmdTest {
protected:
    void SetUp() override {
        FileCmdTest::SetUp();
        // A temporary folder of this test's own, to see what the import leaves there.
        const char* old = std::getenv("TMPDIR");
        old_tmp = old ? old : "";
        had_tmp = old != nullptr;
        tmp = testing_support::temp_dir();
        // The import's temporary outputs then land in a folder the test can count.
        setenv("TMPDIR", tmp.c_str(), 1);
        // Closes the import notice as a user would, and counts it.
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (frmInfomation && frmInfomation->isVisible()) {
                ++notices;
                private_during_notice = entries(tmp);
                frmInfomation->close();
            }
        });
        closer.start();
    }
    void TearDown() override {
        if (had_tmp) setenv("TMPDIR", old_tmp.c_str(), 1);
        else unsetenv("TMPDIR");
        closer.stop();
        FileCmdTest::TearDown();
    }
    QTimer closer;
    int notices = 0;
    // Stays -1 unless a notice appears.
    int private_during_notice = -1;
    std::string tmp, old_tmp;
    bool had_tmp = false;
};

// big picks the 2048-word file, notice says whether one import notice is expected, w is the word
// placed at words-1, and option_bytes is how many option bytes are compared.
struct Sn8Case {
    Model model;
    bool big, notice;
    uint16_t w;
    int option_bytes;
};

class Sn8Models : public Sn8Open, public ::testing::WithParamInterface<Sn8Case> {};

TEST_P(Sn8Models, OpensTheCodeAndOptionsAndLeavesTheUsersFilesAlone) {
    const auto& c = GetParam();
    choose(c.model);
    const std::string chip = ws().chip_message;
    write_file(user("prog.lst"), "USER LISTING");
    write_file(user("prog.wrt"), "USER PROJECT");
    write_file(user("prog.SN8"), sn8_file(c.big, c.w, 0xFFFF));

    // ToolButton1 opens the file the dialog is answered with, here the SN8 file.
    click_with(frm->ToolButton1, user("prog.SN8"));

    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front();
    EXPECT_EQ(notices, c.notice ? 1 : 0);
    const auto& s = ws();
    EXPECT_EQ(s.chip_message, chip);
    // The program name becomes the .wrt name beside the SN8 file, although the user's prog.wrt
    // keeps its text.
    EXPECT_EQ(s.ProgFileName, user("prog.wrt"));
    // The user's files are untouched and the import left nothing behind.
    EXPECT_EQ(read_file(user("prog.lst")), "USER LISTING");
    EXPECT_EQ(read_file(user("prog.wrt")), "USER PROJECT");
    EXPECT_EQ(folder(files), (std::vector<std::string>{"prog.SN8", "prog.lst", "prog.wrt"}));
    // The outputs went to a private folder in the temporary folder, gone afterwards.
    if (c.notice) { EXPECT_EQ(private_during_notice, 1); }
    EXPECT_EQ(entries(tmp), 0);
    // Code words low byte first, converted options at the option area and its copy.
    EXPECT_EQ(s.file_buf[0], 0x00);
    EXPECT_EQ(s.file_buf[1], 0x10);
    for (int i = 0; i < c.option_bytes; ++i) {
        EXPECT_EQ(s.file_buf[s.config_addr_start + i], s.OptArr[i]) << i;
        EXPECT_EQ(s.file_buf[s.config_pwaddr_start + i], s.OptArr[i]) << i;
    }

    // Saved as S-records, the code comes back record by record.
    save_with(frm->SaveAs1, user("code"), 2);
    Image code{};
    code.fill(0xFF);
    const int words = c.big ? 2048 : 1024;
    for (int k = 0; k < words; ++k) {
        // The last four words are expected as 0xFFFF for QX3088 or a big file, and 0x0000
        // otherwise. The rest of the image is 0xFF, and the expected text covers bytes 0 to
        // 2*words, so 2048 bytes for a 1024-word file.
        uint16_t v = k < words - 4 ? static_cast<uint16_t>(0x1000 + k) : c.model == Model::QX3088 || c.big ? 0xFFFF : 0x0000;
        code[2 * k] = static_cast<uint8_t>(v);
        code[2 * k + 1] = static_cast<uint8_t>(v >> 8);
    }
    EXPECT_EQ(read_file(user("code.S19")), s19_text(code, 0, 2 * words));
}

constexpr uint16_t kPlain = 0xFF8B;  // bits 5-7 = 4, bits 2-4 = 2: no flag, no warning

// QX3088 and QX3033 compare 10 option bytes, and the three notice cases compare 24. QX62P0525's
// word differs from kPlain only in bit 7.
INSTANTIATE_TEST_SUITE_P(FiveModels, Sn8Models,
                         ::testing::Values(Sn8Case{Model::QX3088, false, false, 0xFFFF, 10},
                                           Sn8Case{Model::QX3033, true, false, 0xFFFF, 10},
                                           Sn8Case{Model::QX62P0595, false, true, kPlain, 24},
                                           Sn8Case{Model::QX1120, false, true, kPlain, 24},
                                           Sn8Case{Model::QX62P0525, false, true, 0xFF0B, 24}));

TEST_F(Sn8Open, RefusedImportLeavesTheStateAsItWas) {
    choose(Model::QX3088);
    write_file(user("ok.S19"), s1_line(0, counting(32)) + "S9030000FC\r\n");
    click_with(frm->ToolButton1, user("ok.S19"));
    ASSERT_TRUE(boxes.shown.empty());
    const Image image = ws().file_buf;
    const std::string prog = ws().ProgFileName;
    write_file(user("t.SN8"), sn8_file(false, 0xFF03, 0xFFFF));  // 1T clock: refused
    click_with(frm->ToolButton1, user("t.SN8"));
    EXPECT_TRUE(boxes.saw(msg::Kind::Error, "文件导入失败，该配置下禁止选择1T！"));
    // flag_1T reads true after the refusal, while the image and program name stay as they were
    // before.
    EXPECT_TRUE(ws().flag_1T);
    EXPECT_TRUE(image == ws().file_buf);
    EXPECT_EQ(ws().ProgFileName, prog);
    // The refused import leaves no file beside the user's two.
    EXPECT_EQ(folder(files), (std::vector<std::string>{"ok.S19", "t.SN8"}));
}

// A model outside kSn8 ends on an error message and changes neither the image nor the folder.
TEST_F(Sn8Open, OtherModelsRefuseSn8Files) {
    choose(Model::QX63P0688);
    const Image image = ws().file_buf;
    write_file(user("x.SN8"), sn8_file(false, 0xFFFF, 0xFFFF));
    click_with(frm->ToolButton1, user("x.SN8"));
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Error);
    EXPECT_TRUE(image == ws().file_buf);
    EXPECT_EQ(folder(files), std::vector<std::string>{"x.SN8"});
}

} // namespace
