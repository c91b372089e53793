/*
 * Implements the hex views: painting only the visible rows, moving the caret and selection by
 * keyboard and mouse, and holding the content either as one QByteArray or as 4096-byte blocks in
 * which a block of one value keeps just that value. setData builds the block form, byteAt reads
 * either form, and materialize turns blocks into data_ before data() hands it out or HexEditor
 * writes to it. Caret changes go through moveCursorTo, select or the row and column setters, which
 * clamp, repaint and emit cursorMoved. HexEditor adds digit overwriting and a stack of one-byte
 * undo records, which contentReplaced empties whenever setData runs.
 */
#include "platform/hexview/hexview.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace hexview {
namespace {
constexpr char kHex[] = "0123456789ABCDEF";
// Pixel gap left of the offset gutter and right of the character pane.
constexpr int kMargin = 4;
// Offset gutter: four (or more) hex digits and ":".
int offsetDigits(int size) { return size > 0x10000 ? 8 : 4; }
} // namespace

HexViewBase::HexViewBase(QWidget* parent) : QAbstractScrollArea(parent) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(10);
    setFont(f);
    viewport()->setFont(f);
    QFontMetrics fm(f);
    // At least 1 so that the divisions by charWidth_ in byteAtPoint can never divide by zero.
    charWidth_ = std::max(1, fm.horizontalAdvance(QLatin1Char('0')));
    lineHeight_ = fm.height();
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // The vertical scroll value is a row index (topRow reads it), so one step is one row.
    verticalScrollBar()->setSingleStep(1);
    // paintEvent takes the top row from the scroll bar, so every scroll needs a repaint.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

namespace {
// True when every byte of the block holds the same value (an empty block counts).
bool uniform(const uint8_t* data, size_t length) {
    // The length check short-circuits before data[0] is read, so an empty block never touches
    // memory.
    return length == 0 || std::all_of(data + 1, data + length, [first = data[0]](uint8_t b) { return b == first; });
}
} // namespace

void HexViewBase::setData(const uint8_t* data, size_t length) {
    // Cleared images (every byte 0xFF) are loaded into several views at once,
    // mostly views on pages that are not shown, and a small chip's image is
    // cleared but for a few blocks. Blocks of one byte value keep that value only;
    // the content is made whole when first handed out or edited.
    data_ = QByteArray();
    blocks_.clear();
    pendingLength_ = 0;
    bool anyUniform = false;
    // Splits into kBlockSize pieces; 10000 bytes give blocks of 4096, 4096 and 1808 bytes.
    for (size_t at = 0; at < length; at += kBlockSize) {
        const size_t n = std::min(length - at, size_t(kBlockSize));
        Block b;
        if (uniform(data + at, n)) {
            b.fill = data[at];
            anyUniform = true;
        } else {
            b.bytes = QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(n));
        }
        blocks_.push_back(std::move(b));
    }
    // Without a single uniform block the block form saves nothing, so the bytes go straight into
    // data_; a nonzero pendingLength_ is what marks the block form, and an empty input leaves both
    // empty.
    if (anyUniform) {
        pendingLength_ = int(length);
    } else {
        blocks_.clear();
        data_ = QByteArray(reinterpret_cast<const char*>(data), qsizetype(length));
    }
    blocks_.shrink_to_fit();
    // dataSize() - 1 is -1 for empty content, hence the max with 0; lowNibble_ is left as it was.
    cursor_ = std::clamp(cursor_, 0, std::max(0, dataSize() - 1));
    anchor_ = std::clamp(anchor_, 0, std::max(0, dataSize() - 1));
    // Runs before the scroll bars are updated; HexEditor uses it to drop its undo history and
    // modified mark.
    contentReplaced();
    updateScrollBars();
    viewport()->update();
}

void HexViewBase::materialize() const {
    if (pendingLength_ == 0) return;
    // True only when every block is uniform and all share the first block's value.
    const bool oneValue = std::all_of(blocks_.begin(), blocks_.end(), [this](const Block& b) {
        return b.bytes.isEmpty() && b.fill == blocks_.front().fill;
    });
    if (oneValue) {
        // Views made to hold the same cleared block share one copy of it; a view
        // that is edited gets its own copy at its first change (QByteArray copies
        // on write).
        static QByteArray lastUniform;
        const uint8_t fill = blocks_.front().fill;
        // The shared copy is rebuilt only when the size or the value differs, so two views loaded
        // with 65536 bytes of 0xFF end up on one buffer.
        if (lastUniform.size() != qsizetype(pendingLength_) || uint8_t(lastUniform.at(0)) != fill)
            lastUniform = QByteArray(qsizetype(pendingLength_), char(fill));
        data_ = lastUniform;
    } else {
        // Uninitialized is enough because the loop below writes every byte.
        data_ = QByteArray(qsizetype(pendingLength_), Qt::Uninitialized);
        char* out = data_.data();
        for (size_t i = 0; i < blocks_.size(); ++i) {
            const int at = int(i) * kBlockSize;
            // The last block may be short: with 10000 bytes, block 2 starts at 8192 and copies
            // 1808.
            const int n = std::min(kBlockSize, pendingLength_ - at);
            if (blocks_[i].bytes.isEmpty()) std::fill_n(out + at, n, char(blocks_[i].fill));
            else std::copy_n(blocks_[i].bytes.constData(), n, out + at);
        }
    }
    // From here on dataSize() and byteAt read data_ alone.
    blocks_.clear();
    blocks_.shrink_to_fit();
    pendingLength_ = 0;
}

void HexViewBase::setData(const QByteArray& data) {
    setData(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()));
}

// Rounds up: 17 bytes give 2 rows, 0 bytes give 0 rows.
int HexViewBase::rowCount() const { return (dataSize() + kBytesPerRow - 1) / kBytesPerRow; }

// Goes through data(), so this makes the content whole.
QString HexViewBase::asHexText() const {
    QString out(dataSize() * 2, Qt::Uninitialized);
    QChar* p = out.data();
    for (char c : data()) {
        auto b = static_cast<uint8_t>(c);
        *p++ = QLatin1Char(kHex[b >> 4]);
        *p++ = QLatin1Char(kHex[b & 15]);
    }
    return out;
}

// Non-hex characters are skipped without breaking a pair, so "1 A" gives 0x1A and "1A 2" gives
// only 0x1A.
void HexViewBase::setHexText(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size() / 2);
    int high = -1;
    for (QChar ch : text) {
        int v = -1;
        char16_t c = ch.unicode();
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        if (v < 0) continue;
        if (high < 0) {
            high = v;
        } else {
            bytes.append(char(high * 16 + v));
            high = -1;
        }
    }
    setData(bytes);
}

// Byte 5 of its row on the second digit gives 5 * 2 + 2 + 1 = 13.
int HexViewBase::currentColumn() const { return (cursor_ % kBytesPerRow) * 2 + 2 + (lowNibble_ ? 1 : 0); }

int HexViewBase::topRow() const { return verticalScrollBar()->value(); }

// Keeps the byte's place in its row and the digit; on a short last row the caret clamps to the
// last byte.
void HexViewBase::setCurrentRow(int row) {
    int col = cursor_ % kBytesPerRow;
    row = std::clamp(row, 0, std::max(0, rowCount() - 1));
    cursor_ = std::min(row * kBytesPerRow + col, std::max(0, dataSize() - 1));
    anchor_ = cursor_;
    viewport()->update();
    emit cursorMoved();
}

void HexViewBase::setCurrentColumn(int column) {
    // Columns 0 and 1 (the gutter) land on the first digit of byte 0; column 13 gives c = 11, byte
    // 5, second digit.
    int c = std::max(0, column - 2);
    int byteInRow = std::min(c / 2, kBytesPerRow - 1);
    // Columns past the last byte put the caret on byte 15's first digit.
    lowNibble_ = (c / 2 < kBytesPerRow) && (c % 2 == 1);
    cursor_ = std::min(currentRow() * kBytesPerRow + byteInRow, std::max(0, dataSize() - 1));
    anchor_ = cursor_;
    viewport()->update();
    emit cursorMoved();
}

void HexViewBase::setTopRow(int row) {
    // The range is refreshed first because setValue clamps to it and rowCount may have changed.
    updateScrollBars();
    verticalScrollBar()->setValue(row);  // clamped to the scroll range
    viewport()->update();
}

void HexViewBase::select(int from, int to) {
    if (dataSize() == 0) return;
    anchor_ = std::clamp(from, 0, dataSize() - 1);
    cursor_ = std::clamp(to, 0, dataSize() - 1);
    // A selection covers whole bytes, so the caret goes to the first digit.
    lowNibble_ = false;
    ensureCursorVisible();
    viewport()->update();
    emit cursorMoved();
}

// Without a selection first equals last and the result is the byte under the caret; byteAt keeps
// this from materializing.
QString HexViewBase::selectedHexText() const {
    if (dataSize() == 0) return {};
    const int first = selectionStart(), last = selectionEnd();
    QString out;
    out.reserve((last - first + 1) * 3);
    for (int at = first; at <= last; ++at) {
        if (at > first) out += QLatin1Char(' ');
        const uint8_t v = byteAt(at);
        out += QLatin1Char(kHex[v >> 4]);
        out += QLatin1Char(kHex[v & 15]);
    }
    return out;
}

void HexViewBase::copy() const {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(selectedHexText());
}

// At least 1 so that page steps and the scroll range never use zero rows.
int HexViewBase::rowsVisible() const { return std::max(1, viewport()->height() / lineHeight_); }

void HexViewBase::updateScrollBars() {
    // The vertical range is in rows, the horizontal one in pixels up to the right edge of the
    // character pane.
    int maxTop = std::max(0, rowCount() - rowsVisible());
    verticalScrollBar()->setRange(0, maxTop);
    verticalScrollBar()->setPageStep(rowsVisible());
    int width = asciiX() + kBytesPerRow * charWidth_ + kMargin;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

// Gutter digits, ':' and a space; with 4 digits the hex pane starts at kMargin + 6 * charWidth_.
// Content above 0x10000 bytes widens the gutter to 8 digits and moves both panes.
int HexViewBase::hexX() const { return kMargin + (offsetDigits(dataSize()) + 2) * charWidth_; }
// Each byte takes three columns (two digits and a space), plus one more space before the
// characters.
int HexViewBase::asciiX() const { return hexX() + (kBytesPerRow * 3 + 1) * charWidth_; }

void HexViewBase::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void HexViewBase::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QPalette& pal = palette();
    const int top = topRow();
    // One extra row covers the partly visible row at the bottom.
    const int rows = rowsVisible() + 1;
    // Every x below is shifted left by the horizontal scroll position.
    const int dx = -horizontalScrollBar()->value();
    const int digits = offsetDigits(dataSize());
    const int ascent = QFontMetrics(viewport()->font()).ascent();
    const bool focused = hasFocus();

    // Gutter background ends one character before the hex pane.
    p.fillRect(QRect(0, 0, hexX() - charWidth_ + dx, viewport()->height()), pal.color(QPalette::AlternateBase));
    QString line;
    for (int i = 0; i < rows; ++i) {
        int row = top + i;
        if (row >= rowCount()) break;
        int y = i * lineHeight_;
        int base = row * kBytesPerRow;
        int n = std::min(kBytesPerRow, dataSize() - base);

        if (row == currentRow())
            p.fillRect(QRect(0, y, viewport()->width(), lineHeight_), pal.color(QPalette::Highlight).lighter(180));

        // Selected bytes of the row, in both panes.
        if (hasSelection()) {
            // The selection cut to this row, as positions in the row; first > last when they do
            // not overlap.
            const int first = std::max(selectionStart(), base) - base;
            const int last = std::min(selectionEnd(), base + n - 1) - base;
            if (first <= last) {
                const QColor mark = pal.color(QPalette::Highlight).lighter(140);
                // Width spans from the first selected digit to the last one, without the trailing
                // space.
                p.fillRect(QRect(hexX() + first * 3 * charWidth_ + dx, y, ((last - first) * 3 + 2) * charWidth_, lineHeight_), mark);
                p.fillRect(QRect(asciiX() + first * charWidth_ + dx, y, (last - first + 1) * charWidth_, lineHeight_), mark);
            }
        }

        // Offset and separator.
        p.setPen(pal.color(QPalette::PlaceholderText));
        // Base 0x1F0 with 4 digits draws "01F0:".
        line = QString::number(base, 16).toUpper().rightJustified(digits, QLatin1Char('0')) + QLatin1Char(':');
        p.drawText(kMargin + dx, y + ascent, line);

        // Cursor cell.
        if (base <= cursor_ && cursor_ < base + n) {
            // The hex cell shows which digit the caret is on and whether the view has focus; the
            // character cell is always Mid.
            int b = cursor_ - base;
            int x = hexX() + (b * 3 + (lowNibble_ ? 1 : 0)) * charWidth_ + dx;
            p.fillRect(QRect(x, y, charWidth_, lineHeight_), focused ? pal.color(QPalette::Highlight) : pal.color(QPalette::Mid));
            int ax = asciiX() + b * charWidth_ + dx;
            p.fillRect(QRect(ax, y, charWidth_, lineHeight_), pal.color(QPalette::Mid));
        }

        // Hex digits and characters, one string each.
        QString hex(kBytesPerRow * 3, QLatin1Char(' '));
        QString text(kBytesPerRow, QLatin1Char(' '));
        for (int b = 0; b < n; ++b) {
            uint8_t v = byteAt(base + b);
            hex[b * 3] = QLatin1Char(kHex[v >> 4]);
            hex[b * 3 + 1] = QLatin1Char(kHex[v & 15]);
            // Only 0x20 to 0x7E are shown as themselves; every other byte draws as '.'.
            text[b] = (v >= 0x20 && v < 0x7F) ? QLatin1Char(char(v)) : QLatin1Char('.');
        }
        p.setPen(pal.color(QPalette::Text));
        p.drawText(hexX() + dx, y + ascent, hex);
        p.setPen(pal.color(QPalette::PlaceholderText));
        p.drawText(asciiX() + dx, y + ascent, text);
    }
}

void HexViewBase::moveCursorTo(int offset, bool secondDigit, bool extend) {
    // Empty content: nothing moves and cursorMoved is not emitted.
    if (dataSize() == 0) return;
    cursor_ = std::clamp(offset, 0, dataSize() - 1);
    if (!extend) anchor_ = cursor_;
    lowNibble_ = secondDigit;
    ensureCursorVisible();
    viewport()->update();
    emit cursorMoved();
}

void HexViewBase::ensureCursorVisible() {
    // Scrolls as little as needed: up to put the caret row on top, or down to put it on the bottom
    // row.
    int row = currentRow();
    if (row < topRow()) setTopRow(row);
    else if (row >= topRow() + rowsVisible()) setTopRow(row - rowsVisible() + 1);
}

void HexViewBase::keyPressEvent(QKeyEvent* e) {
    // Copy and select-all are handled before any read-only check, so they work in read-only views.
    if (e->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    const int page = rowsVisible() * kBytesPerRow;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // With Shift the cursor keys grow the selection; a byte is selected whole, so
    // they step by bytes then.
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    switch (e->key()) {
    case Qt::Key_Left:
        // Without Shift, Left and Right step by digit: second digit of byte 3, first digit of byte
        // 3, second digit of byte 2; Left on byte 0's first digit does nothing.
        if (shift) moveCursorTo(cursor_ - 1, false, true);
        else if (lowNibble_) moveCursorTo(cursor_, false);
        else if (cursor_ > 0) moveCursorTo(cursor_ - 1, true);
        return;
    case Qt::Key_Right:
        if (shift) moveCursorTo(cursor_ + 1, false, true);
        else if (!lowNibble_) moveCursorTo(cursor_, true);
        else moveCursorTo(cursor_ + 1, false);
        return;
    // Up, Down and the page keys keep the digit; moveCursorTo clamps past either end to the first
    // or last byte.
    case Qt::Key_Up: moveCursorTo(cursor_ - kBytesPerRow, lowNibble_, shift); return;
    case Qt::Key_Down: moveCursorTo(cursor_ + kBytesPerRow, lowNibble_, shift); return;
    case Qt::Key_PageUp: moveCursorTo(cursor_ - page, lowNibble_, shift); return;
    case Qt::Key_PageDown: moveCursorTo(cursor_ + page, lowNibble_, shift); return;
    case Qt::Key_Home: moveCursorTo(ctrl ? 0 : cursor_ - cursor_ % kBytesPerRow, false, shift); return;
    case Qt::Key_End:
        // End goes to the second digit of the row's last byte (with Ctrl, of the last byte); on a
        // short last row it clamps to the last byte.
        moveCursorTo(ctrl ? dataSize() - 1 : cursor_ - cursor_ % kBytesPerRow + kBytesPerRow - 1, true, shift);
        return;
    default: break;
    }
    QString t = e->text();
    // A single hex digit goes to typeDigit; when that returns false, as in HexViewBase, the key
    // falls to the default handler.
    if (t.size() == 1 && !readOnly_) {
        char16_t c = t[0].unicode();
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        if (v >= 0 && typeDigit(v)) return;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

int HexViewBase::byteAtPoint(const QPoint& point, bool* second) const {
    int x = point.x() + horizontalScrollBar()->value();
    // Points above the viewport count as row 0 of the view.
    int row = topRow() + std::max(0, point.y()) / lineHeight_;
    int b = -1;
    *second = false;
    // The hex pane ends one character before asciiX, so the gap between panes and the gutter give
    // -1.
    if (x >= hexX() && x < asciiX() - charWidth_) {
        int c = (x - hexX()) / charWidth_;
        // Of each three columns, the second is the second digit; the space after a byte counts as
        // its first digit.
        b = std::min(c / 3, kBytesPerRow - 1);
        *second = (c % 3) == 1;
    } else if (x >= asciiX()) {
        b = std::min((x - asciiX()) / charWidth_, kBytesPerRow - 1);
    }
    if (b < 0 || row >= rowCount()) return -1;
    // A point past the end of a short last row maps to the last byte.
    return std::min(row * kBytesPerRow + b, dataSize() - 1);
}

void HexViewBase::mousePressEvent(QMouseEvent* e) {
    // Any button takes focus; only the left one moves the caret, and Shift extends the selection.
    setFocus();
    if (e->button() != Qt::LeftButton) return;
    bool second = false;
    const int at = byteAtPoint(e->position().toPoint(), &second);
    if (at >= 0) moveCursorTo(at, second, e->modifiers() & Qt::ShiftModifier);
}

void HexViewBase::mouseMoveEvent(QMouseEvent* e) {
    // Dragging with the left button selects.
    if (!(e->buttons() & Qt::LeftButton)) return;
    bool second = false;
    const int at = byteAtPoint(e->position().toPoint(), &second);
    // Dragging selects whole bytes, so the second-digit flag from the hit test is not used.
    if (at >= 0 && at != cursor_) moveCursorTo(at, false, true);
}

// ---- HexEditor

void HexEditor::setByte(int offset, uint8_t value) {
    // Offsets out of range are ignored; this call does not check readOnly_, which typeDigit and
    // keyPressEvent do.
    if (offset < 0 || offset >= dataSize()) return;
    // Writes index data_ directly, so the content must be whole first.
    materialize();
    // The old value is pushed before the write so that undo can restore it.
    undo_.push_back({offset, uint8_t(data_[offset])});
    data_[offset] = char(value);
    modified_ = true;
    viewport()->update();
    emit edited();
}

bool HexEditor::typeDigit(int digit) {
    if (readOnly_ || dataSize() == 0) return false;
    auto old = byteAt(cursor_);
    // Old 0x3C: digit 7 on the first digit gives 0x7C and the caret moves to the second digit;
    // then digit 1 gives 0x71 and the caret moves to the next byte.
    uint8_t v = lowNibble_ ? uint8_t((old & 0xF0) | digit) : uint8_t((old & 0x0F) | (digit << 4));
    setByte(cursor_, v);
    if (lowNibble_) moveCursorTo(cursor_ + 1, false);
    else moveCursorTo(cursor_, true);
    return true;
}

void HexEditor::undo() {
    if (undo_.empty()) return;
    Edit e = undo_.back();
    undo_.pop_back();
    materialize();
    data_[e.offset] = char(e.before);
    // The mark clears once the stack is empty, even if setModified had set it.
    modified_ = !undo_.empty();
    // Moves the caret to the restored byte and collapses the selection there.
    moveCursorTo(e.offset);
    viewport()->update();
    emit edited();
}

void HexEditor::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Undo)) {
        // The undo key is consumed even in a read-only view, so the base handler never sees it.
        if (!readOnly_) undo();
        return;
    }
    HexViewBase::keyPressEvent(e);
}

} // namespace hexview
