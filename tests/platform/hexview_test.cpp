// The hex views: content as text, typing, undo, rows and columns.
#include "platform/hexview/hexview.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using hexview::HexEdit;
using hexview::HexEditor;
using hexview::HexViewBase;

namespace {

// Returns n copies of v, the fill pattern the tests load into views.
std::vector<uint8_t> bytes(size_t n, uint8_t v) { return std::vector<uint8_t>(n, v); }

// asHexText writes two upper-case digits per byte with no separators. setHexText accepts lower
// case and skips the space. The lone trailing "3" forms no byte, which leaves 2 bytes, 0x12 and
// 0xAB.
TEST(HexView, ContentAsHexTextTwoUpperCaseDigitsAByte) {
    HexEdit view;
    const uint8_t data[] = {0x00, 0xAB, 0x7F, 0xFF};
    view.setData(data, sizeof data);
    EXPECT_EQ(view.asHexText(), "00AB7FFF");
    view.setHexText("12ab 3");
    EXPECT_EQ(view.dataSize(), 2);
    EXPECT_EQ(view.asHexText(), "12AB");
}

// Byte i holds i*31 truncated to 8 bits. The text of byte i starts at 2*i, so byte 0x1234 shows
// 4660*31 mod 256 = 0x4C. Rows hold 16 bytes, so 65536 bytes make 4096 rows.
TEST(HexView, WholeImageRoundTrip) {
    HexEditor view;
    std::vector<uint8_t> image(65536);
    for (size_t i = 0; i < image.size(); ++i) image[i] = uint8_t(i * 31);
    view.setData(image.data(), image.size());
    QString text = view.asHexText();
    ASSERT_EQ(text.size(), 131072);
    EXPECT_EQ(text.mid(2 * 0x1234, 2), QString::number(uint8_t(0x1234 * 31), 16).toUpper().rightJustified(2, '0'));
    EXPECT_EQ(view.rowCount(), 4096);
}

// Column 2+2b is the first digit of byte b in its row, and the next column is its second digit.
// Row 4070, column 12 is therefore offset 4070*16 + 5. Reloading keeps the row, column and top
// row. A row past the end clamps to the last row, 65536/16 - 1 = 4095.
TEST(HexView, RowsColumnsAndTopRow) {
    HexEditor view;
    view.resize(600, 300);
    auto d = bytes(65536, 0);
    view.setData(d.data(), d.size());
    view.setCurrentRow(4070);
    view.setCurrentColumn(2 * 5 + 2);
    EXPECT_EQ(view.cursorOffset(), 4070 * 16 + 5);
    EXPECT_EQ(view.currentColumn(), 12);
    view.setCurrentColumn(13);  // second digit of byte 5
    EXPECT_EQ(view.currentColumn(), 13);
    view.setTopRow(2064);
    EXPECT_EQ(view.topRow(), 2064);
    // reloading keeps row, column and top row
    view.setData(d.data(), d.size());
    EXPECT_EQ(view.currentRow(), 4070);
    EXPECT_EQ(view.topRow(), 2064);
    view.setCurrentRow(99999);
    EXPECT_EQ(view.currentRow(), 4095);
}

// Row 1, column 2 is the first digit of byte 16. "a" and "b" make it 0xAB and move on to byte 17.
// "Z" is ignored, and "9" overwrites byte 17's high digit, giving 0x90. Each accepted digit is one
// undo step. After three undos the view is back at the loaded state, so modified and canUndo both
// turn false.
TEST(HexView, TypingOverwritesDigitsAndUndoRestores) {
    HexEditor view;
    view.resize(600, 300);
    auto d = bytes(64, 0x00);
    view.setData(d.data(), d.size());
    view.setCurrentRow(1);
    view.setCurrentColumn(2);
    QTest::keyClicks(&view, "abZ9");  // Z is no digit
    EXPECT_TRUE(view.modified());
    EXPECT_EQ(uint8_t(view.data()[16]), 0xAB);
    EXPECT_EQ(uint8_t(view.data()[17]), 0x90);
    view.undo();
    EXPECT_EQ(uint8_t(view.data()[17]), 0x00);
    EXPECT_TRUE(view.modified());
    view.undo();
    view.undo();
    EXPECT_EQ(uint8_t(view.data()[16]), 0x00);
    EXPECT_FALSE(view.modified());
    EXPECT_FALSE(view.canUndo());
}

// setData sets a new baseline. The earlier setByte neither counts as a modification nor stays on
// the undo stack.
TEST(HexView, LoadingClearsTheModifiedMarkAndTheHistory) {
    HexEditor view;
    auto d = bytes(32, 0x11);
    view.setData(d.data(), d.size());
    view.setByte(3, 0x22);
    EXPECT_TRUE(view.modified());
    view.setData(d.data(), d.size());
    EXPECT_FALSE(view.modified());
    EXPECT_FALSE(view.canUndo());
}

// Views loaded with the same cleared block, and a view edited, undone and
// loaded again: each keeps its own bytes.
TEST(HexView, ViewsLoadedWithTheSameClearedImageKeepTheirOwnContent) {
    // One HexEditor and two HexEdit views load the same 65535-byte buffer of 0xFF. The rom view's
    // byte 0x10 shows at text offset 0x20.
    HexEditor rom;
    HexEdit eeprom, boot;
    auto cleared = bytes(65535, 0xFF);
    for (HexViewBase* v : std::initializer_list<HexViewBase*>{&rom, &eeprom, &boot})
        v->setData(cleared.data(), cleared.size());
    rom.setByte(0x10, 0x5A);
    EXPECT_EQ(rom.asHexText().mid(0x20, 4), "5AFF");
    for (const HexViewBase* v : std::initializer_list<const HexViewBase*>{&eeprom, &boot}) {
        EXPECT_EQ(v->dataSize(), 65535);
        EXPECT_EQ(v->asHexText(), QString(2 * 65535, 'F'));
    }
    rom.undo();
    EXPECT_EQ(rom.asHexText(), QString(2 * 65535, 'F'));
    // The caller's buffer changes after loading: the views do not follow it.
    cleared[0] = 0x00;
    EXPECT_EQ(eeprom.asHexText().left(2), "FF");
    // A block of another fill value or length is its own content.
    auto zeros = bytes(16, 0x00);
    boot.setData(zeros.data(), zeros.size());
    EXPECT_EQ(boot.asHexText(), QString(32, '0'));
    EXPECT_EQ(eeprom.dataSize(), 65535);
    // Bytes 1 to 16 of cleared are still 0xFF, since only byte 0 was set to 0x00. After writing
    // 0x01 at offset 0, the text is "01" followed by 15 bytes of FF.
    rom.setData(cleared.data() + 1, 16);
    rom.setByte(0, 0x01);
    EXPECT_EQ(rom.asHexText(), "01" + QString(30, 'F'));
    EXPECT_EQ(eeprom.asHexText().left(4), "FFFF");
}

// A cleared view that has not handed out or changed its bytes yet shows what a
// view holding the same bytes shows, and takes typed digits the same way.
TEST(HexView, ClearedContentShowsAndEditsLikeTheSameBytes) {
    // Runs once for each of three fill values.
    for (uint8_t fill : {uint8_t(0xFF), uint8_t(0x00), uint8_t(0x41)}) {
        SCOPED_TRACE(int(fill));
        auto cleared = bytes(4096, fill);
        // The same on the rows shown; every 4 KiB block differs in its last byte.
        auto same_top = cleared;
        // For 4096 bytes this changes only byte 4095, on row 255. Row 255 lies below the rows
        // shown in a 200-pixel-high view at row 2, so both views must render the same image.
        for (size_t i = 4095; i < same_top.size(); i += 4096) same_top[i] = uint8_t(fill ^ 0x5A);
        HexEditor lazy, plain;
        lazy.setData(cleared.data(), cleared.size());
        plain.setData(same_top.data(), same_top.size());
        for (HexEditor* v : {&lazy, &plain}) {
            v->resize(600, 200);
            v->setCurrentRow(2);
        }
        EXPECT_EQ(lazy.dataSize(), 4096);
        EXPECT_EQ(lazy.rowCount(), 256);
        EXPECT_EQ(lazy.grab().toImage(), plain.grab().toImage());

        // The caret is on byte 32 (row 2) at its first digit. Typing replaces the high digit and
        // keeps the fill's low digit, which the data check confirms.
        QTest::keyClicks(&lazy, "7");
        EXPECT_TRUE(lazy.modified());
        QString expect(2 * 4096, QLatin1Char(fill == 0xFF ? 'F' : fill == 0 ? '0' : '4'));
        // For fill 0x41, even text positions show '4' and odd ones show '1'.
        if (fill == 0x41) for (int i = 1; i < expect.size(); i += 2) expect[i] = QLatin1Char('1');
        expect[2 * 32] = QLatin1Char('7');
        EXPECT_EQ(lazy.asHexText(), expect);
        EXPECT_EQ(uint8_t(lazy.data().at(32)) & 0x0F, fill & 0x0F);
        lazy.undo();
        EXPECT_FALSE(lazy.modified());
        // One undo returns the view to exactly the loaded bytes and clears the modified mark.
        EXPECT_EQ(lazy.data(), QByteArray(4096, char(fill)));
    }
}

// A mostly cleared image (a small chip's code in a 64 KiB image, an odd length)
// reads back byte for byte, before and after an edit.
TEST(HexView, MostlyClearedImageReadsBackByteForByte) {
    // Each image is 0xFF except the bytes in [from, to), which count 0, 1, 2 and so on, wrapping
    // past 255. The first case's 0x244 bytes wrap twice. The case with length 100, from 3 and to 4
    // has just one 0x00 byte.
    struct Case {
        size_t length;
        size_t from, to;  // the bytes that count up from 0
    };
    for (Case c : {Case{65536, 0x0FF0, 0x1234}, Case{65535, 0, 16}, Case{5000, 4090, 5000}, Case{100, 3, 4}}) {
        SCOPED_TRACE(c.length);
        auto image = bytes(c.length, 0xFF);
        for (size_t i = c.from; i < c.to; ++i) image[i] = uint8_t(i - c.from);
        const QByteArray expect(reinterpret_cast<const char*>(image.data()), qsizetype(image.size()));
        HexEditor view;
        view.setData(image.data(), image.size());
        EXPECT_EQ(view.dataSize(), int(c.length));
        QString hex;
        for (uint8_t b : image) hex += QString::asprintf("%02X", b);
        EXPECT_EQ(view.asHexText(), hex);
        EXPECT_EQ(view.data(), expect);

        HexEditor edited;
        edited.setData(image.data(), image.size());
        // Edits the last counting byte, so the change falls at the boundary between the counted
        // bytes and the cleared ones. Undo must then restore the original exactly.
        edited.setByte(int(c.to) - 1, 0xA5);
        QByteArray changed = expect;
        changed[qsizetype(c.to) - 1] = char(0xA5);
        EXPECT_EQ(edited.data(), changed);
        edited.undo();
        EXPECT_EQ(edited.data(), expect);
    }
}

// No setReadOnly call is made, yet typed digits leave the HexEdit's bytes as they were loaded.
TEST(HexView, ReadOnlyViewIgnoresDigits) {
    HexEdit view;
    auto d = bytes(32, 0x11);
    view.setData(d.data(), d.size());
    QTest::keyClicks(&view, "ff");
    EXPECT_EQ(view.asHexText(), QString(64, '1'));
}

// Plain Right moves one digit: column 2 to 3, then to 4, the first digit of the next byte.
// Ctrl+End goes to the last of 4096/16 = 256 rows and scrolls it into view. Ctrl+Home returns to
// offset 0 at the top.
TEST(HexView, CursorKeysMoveByDigitRowAndPage) {
    HexEdit view;
    view.resize(600, 200);
    auto d = bytes(4096, 0);
    view.setData(d.data(), d.size());
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(view.currentColumn(), 3);
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(view.currentColumn(), 4);
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.currentRow(), 1);
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.currentRow(), 255);
    EXPECT_GE(view.topRow() + view.rowsVisible(), 256);
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view.cursorOffset(), 0);
    EXPECT_EQ(view.topRow(), 0);
}

// The read-only setting survives setData. Digits, paste, Delete and Backspace change no byte and
// leave the caret at offset 0.
TEST(HexView, ReadOnlyEditorTakesNoTypingAndStaysSoWhenReloaded) {
    HexEditor view;
    view.resize(600, 300);
    auto d = bytes(64, 0x11);
    view.setData(d.data(), d.size());
    view.setReadOnly(true);
    view.setData(d.data(), d.size());  // a new content keeps the setting
    ASSERT_TRUE(view.isReadOnly());
    QApplication::clipboard()->setText("AB CD");
    QTest::keyClicks(&view, "09afAF");
    QTest::keySequence(&view, QKeySequence::Paste);
    QTest::keyClick(&view, Qt::Key_Delete);
    QTest::keyClick(&view, Qt::Key_Backspace);
    EXPECT_EQ(view.asHexText(), QString(128, '1'));
    EXPECT_FALSE(view.modified());
    EXPECT_EQ(view.cursorOffset(), 0);

    // An edit made while it took typing is not undone by the key once read-only.
    view.setReadOnly(false);
    // With read-only off, "2" sets the high digit of byte 0 from 0x11 to 0x21. The Undo shortcut
    // is then ignored once read-only is back on, and the step stays on the stack.
    QTest::keyClicks(&view, "2");
    view.setReadOnly(true);
    QTest::keySequence(&view, QKeySequence::Undo);
    EXPECT_EQ(uint8_t(view.data()[0]), 0x21);
    EXPECT_TRUE(view.canUndo());
}

struct SelectCase {
    const char* name;
    std::function<void(HexViewBase&)> act;
    // Inclusive byte offsets of the selection expected after act.
    int first, last;
    // Expected clipboard text: the selected bytes as space-separated upper-case hex.
    const char* copied;
};

class Selection : public ::testing::TestWithParam<SelectCase> {};

// Each byte holds its own offset, so the copied text names the selected offsets directly. The
// clipboard is cleared first so the result can only come from this copy. The last check shows that
// copying leaves the content alone.
TEST_P(Selection, SelectsAndCopiesInAReadOnlyView) {
    HexEdit view;
    view.resize(600, 300);
    view.show();
    std::vector<uint8_t> d(64);
    for (size_t i = 0; i < d.size(); ++i) d[i] = uint8_t(i);
    view.setData(d.data(), d.size());
    view.setReadOnly(true);
    view.setCurrentRow(1);
    // Column 2 + 2*2 is the first digit of byte 2 of row 1, which is offset 0x12.
    view.setCurrentColumn(2 + 2 * 2);  // byte 0x12
    QApplication::clipboard()->clear();
    GetParam().act(view);
    EXPECT_EQ(view.selectionStart(), GetParam().first);
    EXPECT_EQ(view.selectionEnd(), GetParam().last);
    QTest::keySequence(&view, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromLatin1(GetParam().copied));
    EXPECT_EQ(view.asHexText().left(8), "00010203");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Selection,
    ::testing::Values(
        SelectCase{"NoneCopiesTheByteUnderTheCaret", [](HexViewBase&) {}, 0x12, 0x12, "12"},
        SelectCase{"ShiftRight",
                   [](HexViewBase& v) {
                       // Two presses end the selection at 0x14. With Shift, Right extends the
                       // selection by a whole byte, while plain Right moves one digit.
                       for (int i = 0; i < 2; ++i) QTest::keyClick(&v, Qt::Key_Right, Qt::ShiftModifier);
                   },
                   0x12, 0x14, "12 13 14"},
        SelectCase{"ShiftLeftThenUp",
                   [](HexViewBase& v) {
                       // Left reaches 0x11, and Up goes back one 16-byte row to 0x01. The
                       // selection runs from there to the anchor at 0x12, 18 bytes in all.
                       QTest::keyClick(&v, Qt::Key_Left, Qt::ShiftModifier);
                       QTest::keyClick(&v, Qt::Key_Up, Qt::ShiftModifier);
                   },
                   0x01, 0x12,
                   "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12"},
        SelectCase{"PlainKeyCollapses",
                   [](HexViewBase& v) {
                       // Shift+Right moves the caret to 0x13. A plain Down then drops the
                       // selection and leaves a single byte one row lower, 0x23.
                       QTest::keyClick(&v, Qt::Key_Right, Qt::ShiftModifier);
                       QTest::keyClick(&v, Qt::Key_Down);
                   },
                   0x23, 0x23, "23"},
        SelectCase{"SelectAll",
                   [](HexViewBase& v) { QTest::keySequence(&v, QKeySequence::SelectAll); }, 0, 63,
                   "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F "
                   "20 21 22 23 24 25 26 27 28 29 2A 2B 2C 2D 2E 2F 30 31 32 33 34 35 36 37 38 39 3A 3B 3C 3D 3E 3F"},
        SelectCase{"MouseDrag",
                   [](HexViewBase& v) {
                       // Find the points of bytes 0x05 and 0x17 by clicking along their rows.
                       QPoint from, to;
                       // Searches for the click points instead of computing them from font
                       // metrics. The scan stops once both bytes are found. y is the row's top
                       // plus 2 pixels, so the click lands inside the row rather than on its edge.
                       for (int x = 0; x < v.viewport()->width() && (from.isNull() || to.isNull()); ++x) {
                           for (int row : {0, 1}) {
                               const QPoint p(x, row * v.viewport()->height() / v.rowsVisible() + 2);
                               QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, p);
                               if (v.cursorOffset() == 0x05 && from.isNull()) from = p;
                               if (v.cursorOffset() == 0x17 && to.isNull()) to = p;
                           }
                       }
                       ASSERT_FALSE(from.isNull());
                       ASSERT_FALSE(to.isNull());
                       QTest::mousePress(v.viewport(), Qt::LeftButton, {}, from);
                       // Sent as a QMouseEvent built by hand so that the move carries the held
                       // left button: the button is NoButton, while the buttons state is
                       // LeftButton.
                       QMouseEvent move(QEvent::MouseMove, QPointF(to), v.viewport()->mapToGlobal(QPointF(to)),
                                        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                       QApplication::sendEvent(v.viewport(), &move);
                       QTest::mouseRelease(v.viewport(), Qt::LeftButton, {}, to);
                   },
                   0x05, 0x17,
                   "05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17"}),
    [](const ::testing::TestParamInfo<SelectCase>& info) { return std::string(info.param.name); });

}  // namespace
