// EEPROM and boot-loader images: open and save through the main window.
#include "files/file_commands.h"
#include "tests/filecmds/fixture.h"
#include "tests/filecmds/texts.h"

#include <QAction>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>

using namespace filecmd_test;

namespace {

// Error text the open commands show for a file larger than the chip's image; the tests also expect
// it for a file whose extension is neither .bin nor .hex.
const char* const kOverflow = "导入文件失败！程序超空间！";

class ImageFiles : public FileCmdTest {
protected:
    // Chip selection also sets the page visibility; do the same here.
    void pick(Model m) {
        // Uses choose_with_pages so that ToolButton5 to ToolButton8 are shown or hidden as chip
        // selection leaves them, since the tests click those buttons.
        choose_with_pages(m);
        // Recognisable contents that a refused file must leave alone.
        ws().file_eeprom_buf.fill(0x5A);
        ws().file_bootloadrom_buf.fill(0x6B);
    }
    // Reads a little-endian word of the program image at spec_cfg_start + at; the tests read
    // offset 8 for the last EEPROM index and 0x0E for the boot-loader's, e.g. bytes 0x1F, 0x00
    // give 0x1F.
    uint16_t spec_word(int at) const {
        const auto& s = ws();
        return static_cast<uint16_t>(s.file_buf[s.spec_cfg_start + at] | s.file_buf[s.spec_cfg_start + at + 1] << 8);
    }
};

struct EepromCase {
    Model model;
    int open_size, save_size;
    uint8_t blank;
};

class EepromSizes : public ImageFiles, public ::testing::WithParamInterface<EepromCase> {};

TEST_P(EepromSizes, FileOfTheSizeIsTakenOneByteMoreIsRefused) {
    const auto& c = GetParam();
    pick(c.model);
    auto& s = ws();
    EXPECT_EQ(filecmd::eeprom_size(c.model).save, c.save_size);

    // One byte too many: refused, nothing changes.
    const uint16_t mark = spec_word(8);
    write_file(user("big.bin"), std::string(c.open_size + 1, '\x11'));
    click_with(frm->ToolButton5, user("big.bin"));
    EXPECT_TRUE(boxes.saw(msg::Kind::Error, kOverflow));
    EXPECT_EQ(s.file_eeprom_buf[0], 0x5A);
    // The far end of the EEPROM buffer, checked along with its start, so no part of the buffer was
    // overwritten.
    EXPECT_EQ(s.file_eeprom_buf[65535], 0x5A);
    EXPECT_EQ(spec_word(8), mark);
    EXPECT_NE(s.ProEEOROM_FileName, user("big.bin"));

    // Exactly the size: taken, nothing past the chip's EEPROM blanked, the last
    // index recorded, the view showing the chip's whole EEPROM.
    boxes.clear();
    write_file(user("fit.bin"), std::string(c.open_size, '\x22'));
    click_with(frm->ToolButton5, user("fit.bin"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(s.file_eeprom_buf[c.open_size - 1], 0x22);
    EXPECT_EQ(s.file_eeprom_buf[c.open_size], 0x5A);
    // The recorded value is the last index, not the size: a 64-byte file gives 63.
    EXPECT_EQ(spec_word(8), c.open_size - 1);
    EXPECT_EQ(frm->HexEdit1->dataSize(), c.open_size);
    // Tab 1 is the EEPROM page; the open switches the view to it.
    EXPECT_EQ(frm->PageControl1->currentIndex(), 1);
    EXPECT_EQ(s.ProEEOROM_FileName, user("fit.bin"));
}

// The open and save sizes differ for QX63F4823 (128 and 256); QX4526's save size 65535 covers its
// whole EEPROM image, and the QX28F models with 0x00 are blank at zero.
INSTANTIATE_TEST_SUITE_P(Models, EepromSizes,
                         ::testing::Values(EepromCase{Model::QX63F0508, 64, 64, 0xFF},
                                           EepromCase{Model::QX63F0513, 128, 128, 0xFF},
                                           EepromCase{Model::QX63F4823, 128, 256, 0xFF},
                                           EepromCase{Model::QX28F0549, 256, 256, 0x00},
                                           EepromCase{Model::QX4526, 512, 65535, 0xFF},
                                           EepromCase{Model::QX28F4839, 1024, 1024, 0x00},
                                           EepromCase{Model::QX28F4899, 1024, 1024, 0xFF},
                                           EepromCase{Model::QX28F0542, 2048, 2048, 0x00}));

// No dialog answer is queued, so both the menu item's and the tool button's dialogs come back
// cancelled; each request's filter is still recorded, in order.
TEST_F(ImageFiles, CancelledOpenBlanksNothing) {
    pick(Model::QN28FXKW);
    frm->Open_EEPROM->trigger();
    QTest::mouseClick(frm->ToolButton7, Qt::LeftButton);
    EXPECT_EQ(ws().file_eeprom_buf[0], 0x5A);
    EXPECT_EQ(ws().file_bootloadrom_buf[0], 0x6B);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].filter, "EEPROM烧录文件(*.BIN,*.HEX)|*.BIN;*.HEX");
    EXPECT_EQ(dialogs.requests[1].filter, "BootLoader烧录文件(*.BIN,*.HEX)|*.BIN;*.HEX");
}

// An empty file records last index -1, stored in the word as 0xFFFF.
TEST_F(ImageFiles, EmptyPlainImageRecordsMinusOne) {
    pick(Model::QX63F0573);
    write_file(user("empty.BIN"), "");
    open_with(frm->Open_EEPROM, user("empty.BIN"));
    EXPECT_TRUE(boxes.shown.empty());
    // The view shows the chip's EEPROM, blank.
    EXPECT_EQ(frm->HexEdit1->data(), QByteArray(256, '\xFF'));
    EXPECT_EQ(spec_word(8), 0xFFFF);
    EXPECT_EQ(ws().file_eeprom_buf[0], 0xFF);
}

TEST_F(ImageFiles, OtherExtensionsAndUnreadableFilesAreRefused) {
    pick(Model::QX63F0573);
    write_file(user("e.txt"), "x");
    open_with(frm->Open_EEPROM, user("e.txt"));
    // A .txt file is refused with the same message as an oversized one.
    EXPECT_TRUE(boxes.saw(msg::Kind::Error, kOverflow));
    boxes.clear();
    // missing.hex was never written, so the read fails and exactly one error box is shown.
    open_with(frm->Open_EEPROM, user("missing.hex"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_EQ(ws().file_eeprom_buf[0], 0x5A);
}

TEST_F(ImageFiles, EepromHexRoundTripsWithTheSaveSize) {
    // QX63F4823 opens 128 bytes and saves 256.
    pick(Model::QX63F4823);
    ws().file_eeprom_buf.fill(0xFF);
    // One record of 16 counting bytes at 0x10, so the last index is 0x10 + 15 = 0x1F.
    write_file(user("e.hex"), hex_line(0x10, counting(16)) + ":00000001FF\r\n");
    click_with(frm->ToolButton5, user("e.hex"));
    ASSERT_TRUE(boxes.shown.empty());
    EXPECT_EQ(spec_word(8), 0x1F);
    ws().file_eeprom_buf[0xF0] = 0x77;  // beyond the open size, inside the save size
    ws().file_eeprom_buf[0x100] = 0x78; // beyond both
    // Filter index 1 saves hex; only rows holding a non-blank byte appear, so the 0x10 and 0xF0
    // rows are written and 0x100, past the 256-byte save size, is not.
    click_with(frm->ToolButton6, user("out"), 1);
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(dialogs.requests.back().filter, "hex文件|*.hex|bin文件|*.bin");
    // The save dialog proposes the opened file's name without its extension.
    EXPECT_EQ(dialogs.requests.back().file_name, user("e"));
    std::vector<uint8_t> row = bytes(16, 0xFF);
    row[0] = 0x77;
    EXPECT_EQ(read_file(user("out.hex")), hex_line(0x10, counting(16)) + hex_line(0xF0, row) + ":00000001FF\r\n");
    // Filter index 2 saves binary, which stops after the last non-blank byte within the save size:
    // 0xF0 gives 0xF1 bytes.
    click_with(frm->ToolButton6, user("out"), 2);
    std::string bin(0xF1, '\xFF');
    for (int i = 0; i < 16; ++i) bin[0x10 + i] = static_cast<char>(i);
    bin[0xF0] = 0x77;
    EXPECT_EQ(read_file(user("out.bin")), bin);
}

// QX4526 saves over its whole image, so a byte at 0xFFD0 is written, as its single non-blank row.
TEST_F(ImageFiles, EepromOfQX4526IsSavedOverTheWholeRange) {
    pick(Model::QX4526);
    auto& s = ws();
    s.file_eeprom_buf.fill(0xFF);
    s.file_eeprom_buf[0xFFD0] = 0x01;
    save_with(frm->Save_EEPROM, user("all"), 1);
    std::vector<uint8_t> row = bytes(16, 0xFF);
    row[0] = 0x01;
    EXPECT_EQ(read_file(user("all.hex")), hex_line(0xFFD0, row) + ":00000001FF\r\n");
}

// QN1118 keeps its EEPROM inside the program image, so the opened 512 bytes also land from
// eeprom_addr_start on.
TEST_F(ImageFiles, InImageEepromIsCopiedIntoTheProgramImage) {
    pick(Model::QN1118);
    write_file(user("e.bin"), std::string(512, '\x33'));
    open_with(frm->Open_EEPROM, user("e.bin"));
    ASSERT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ws().file_buf[ws().eeprom_addr_start], 0x33);
    EXPECT_EQ(ws().file_buf[ws().eeprom_addr_start + 511], 0x33);
}

struct BootCase {
    Model model;
    uint8_t blank;
    int save_size;
};

class BootSizes : public ImageFiles, public ::testing::WithParamInterface<BootCase> {};

TEST_P(BootSizes, OpenAndSaveOfTheBootLoaderImage) {
    const auto& c = GetParam();
    pick(c.model);
    auto& s = ws();
    // 2049 bytes, one more than the 2048-byte boot-loader page.
    write_file(user("big.bin"), std::string(2049, '\x44'));
    click_with(frm->ToolButton7, user("big.bin"));
    EXPECT_TRUE(boxes.saw(msg::Kind::Error, kOverflow));
    EXPECT_EQ(s.file_bootloadrom_buf[0], 0x6B);
    EXPECT_TRUE(s.BootLoader_FileName.empty());

    boxes.clear();
    // The record fills 0x7F0 to 0x7FF with 0 to 15; the rest of the page is filled with the chip's
    // blank byte, byte 2048 keeps 0x6B, and the last index 0x7FF goes into word 0x0E.
    write_file(user("boot.hex"), hex_line(0x7F0, counting(16)) + ":00000001FF\r\n");
    click_with(frm->ToolButton7, user("boot.hex"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(s.file_bootloadrom_buf[0], c.blank);
    EXPECT_EQ(s.file_bootloadrom_buf[0x7FF], 15);
    EXPECT_EQ(s.file_bootloadrom_buf[2048], 0x6B);
    EXPECT_EQ(spec_word(0x0E), 0x7FF);
    EXPECT_EQ(frm->HexEdit2->dataSize(), 0x800);
    EXPECT_EQ(frm->PageControl1->currentIndex(), 2);
    EXPECT_EQ(s.BootLoader_FileName, user("boot.hex"));

    // The save covers 2,048 bytes or the whole image, and leaves out the bytes
    // the open fills the page with (past the page, the image's 0xFF).
    s.file_bootloadrom_buf.fill(0xFF);
    // The page holds the chip's blank byte and the rest 0xFF, so only 0x7F0 differs inside the
    // page and 0x900 is saved only by models whose save covers the whole image.
    std::fill_n(s.file_bootloadrom_buf.begin(), 2048, c.blank);
    s.file_bootloadrom_buf[0x7F0] = 0x01;
    s.file_bootloadrom_buf[0x900] = 0x02;
    click_with(frm->ToolButton8, user("out"), 1);
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(dialogs.requests.back().file_name, user("boot"));
    std::vector<uint8_t> a = bytes(16, c.blank), b = bytes(16, 0xFF);
    a[0] = 0x01;
    b[0] = 0x02;
    std::string expected = hex_line(0x7F0, a);
    if (c.save_size == 65535) expected += hex_line(0x900, b);
    EXPECT_EQ(read_file(user("out.hex")), expected + ":00000001FF\r\n");
}

INSTANTIATE_TEST_SUITE_P(Models, BootSizes,
                         ::testing::Values(BootCase{Model::QN28FXKW, 0xFF, 2048}, BootCase{Model::QX28F0939B, 0xFF, 2048},
                                           BootCase{Model::QX9559, 0x00, 65535},
                                           BootCase{Model::QX28F4829, 0x00, 65535}));

} // namespace
