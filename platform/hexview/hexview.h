#pragma once
// Hex views of the main window: HexEditor (the ROM view, which can take typed
// digits) and HexEdit (EEPROM and boot-loader views, which never do). Both show
// 16 bytes a row with a hexadecimal offset, ":" as separator, the hex digits and
// the printable characters, and paint only the rows that are visible, so loading
// 64 KiB costs a copy and one repaint.
//
// Any view can be made read-only: it then takes no typing (no digits, no undo key),
// while the caret, the selection (Shift with the cursor keys, dragging the mouse,
// select-all) and copying the selection still work.
//
// Rows and columns: row r holds the bytes 16r .. 16r+15. The column counts
// characters of the hex pane with two columns for the offset gutter, so the first
// digit of byte b of a row is column 2b + 2 and its second digit 2b + 3.
#include <QAbstractScrollArea>
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace hexview {

class HexViewBase : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kBytesPerRow = 16;

    explicit HexViewBase(QWidget* parent = nullptr);

    // Replaces the whole content. Clears the modified mark and the undo history;
    // keeps the current row, column and top row (clamped to the new size).
    void setData(const uint8_t* data, size_t length);
    void setData(const QByteArray& data);
    const QByteArray& data() const {
        materialize();
        return data_;
    }
    int dataSize() const { return pendingLength_ > 0 ? pendingLength_ : int(data_.size()); }
    int rowCount() const;

    // Whole content as hexadecimal text, two upper-case digits a byte.
    QString asHexText() const;
    // Replaces the whole content from hexadecimal text (pairs of digits; an odd
    // trailing digit and non-hex characters are ignored).
    void setHexText(const QString& text);

    int currentRow() const { return cursor_ / kBytesPerRow; }
    int currentColumn() const;
    int topRow() const;
    void setCurrentRow(int row);
    void setCurrentColumn(int column);
    void setTopRow(int row);
    // Byte offset of the cursor.
    int cursorOffset() const { return cursor_; }

    int rowsVisible() const;

    // Read-only: typed digits and the undo key change nothing. Kept when the
    // content is replaced.
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isReadOnly() const { return readOnly_; }

    // Selection: the bytes from the anchor to the caret, both included. Without a
    // selection the anchor is the caret and the selection is the byte under it.
    bool hasSelection() const { return anchor_ != cursor_; }
    int selectionStart() const { return std::min(anchor_, cursor_); }
    int selectionEnd() const { return std::max(anchor_, cursor_); }  // last byte, included
    void select(int from, int to);
    void selectAll() { select(0, dataSize() - 1); }
    // The selected bytes as text, two upper-case digits a byte, a space between.
    QString selectedHexText() const;
    // Puts selectedHexText() on the clipboard.
    void copy() const;

signals:
    void cursorMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // Editing hook for HexEditor: a hex digit typed at the cursor.
    virtual bool typeDigit(int) { return false; }
    // Called after the whole content was replaced.
    virtual void contentReplaced() {}

    // Moves the caret; the selection grows to it when extend is set, else it
    // collapses onto it.
    void moveCursorTo(int offset, bool secondDigit = false, bool extend = false);
    void updateScrollBars();
    void ensureCursorVisible();

    // Byte at offset (0 <= offset < dataSize()), without making the content whole.
    uint8_t byteAt(int offset) const {
        if (pendingLength_ == 0) return static_cast<uint8_t>(data_.at(offset));
        const Block& b = blocks_[size_t(offset / kBlockSize)];
        return b.bytes.isEmpty() ? b.fill : static_cast<uint8_t>(b.bytes.at(offset % kBlockSize));
    }
    // Makes data_ hold the whole content (before it is handed out or written).
    void materialize() const;

    // The content is data_, or, until it is first handed out or edited, blocks of
    // kBlockSize bytes (pendingLength_ in all) where a block of one byte value
    // throughout keeps only that value: a cleared image, or the mostly cleared
    // image of a small chip, holds no copy of its cleared parts.
    static constexpr int kBlockSize = 4096;
    struct Block {
        QByteArray bytes;  // empty: kBlockSize (or the rest of the content) bytes of fill
        uint8_t fill = 0;
    };
    mutable QByteArray data_;
    mutable std::vector<Block> blocks_;
    mutable int pendingLength_ = 0;
    int cursor_ = 0;        // byte offset
    int anchor_ = 0;        // other end of the selection (byte offset)
    bool lowNibble_ = false; // cursor on the second digit of its byte
    bool readOnly_ = false;

private:
    int charWidth_ = 8;
    int lineHeight_ = 16;
    int hexX() const;
    int asciiX() const;
    // Byte under a point of the viewport, or -1; second: on the second digit.
    int byteAtPoint(const QPoint& point, bool* second) const;
};

// View without an editing road (EEPROM HexEdit1, boot loader HexEdit2).
class HexEdit : public HexViewBase {
    Q_OBJECT
public:
    explicit HexEdit(QWidget* parent = nullptr) : HexViewBase(parent) {}
};

// Editable view (ROM HexEditor1): unless it is read-only, typing a hex digit
// overwrites that digit of the byte under the cursor; every change can be undone.
class HexEditor : public HexViewBase {
    Q_OBJECT
public:
    explicit HexEditor(QWidget* parent = nullptr) : HexViewBase(parent) {}

    bool modified() const { return modified_; }
    void setModified(bool m) { modified_ = m; }
    bool canUndo() const { return !undo_.empty(); }
    // Undoes the last edit; the modified mark clears when nothing is left to undo.
    void undo();
    // Writes one byte as an edit (undoable).
    void setByte(int offset, uint8_t value);

    void clearUndo() { undo_.clear(); }

signals:
    void edited();

protected:
    bool typeDigit(int digit) override;
    void contentReplaced() override { undo_.clear(); modified_ = false; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Edit {
        int offset;
        uint8_t before;
    };
    std::vector<Edit> undo_;
    bool modified_ = false;
};

} // namespace hexview
