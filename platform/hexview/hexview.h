#pragma once
// Hex views of the main window: HexEditor (the editable ROM view) and HexEdit
// (read-only EEPROM and boot-loader views). Both show 16 bytes a row with a
// hexadecimal offset, ":" as separator, the hex digits and the printable
// characters, and paint only the rows that are visible, so loading 64 KiB costs
// a copy and one repaint.
//
// Rows and columns: row r holds the bytes 16r .. 16r+15. The column counts
// characters of the hex pane with two columns for the offset gutter, so the first
// digit of byte b of a row is column 2b + 2 and its second digit 2b + 3.
#include <QAbstractScrollArea>
#include <QByteArray>
#include <QString>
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
    int dataSize() const { return fillLength_ > 0 ? fillLength_ : int(data_.size()); }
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

signals:
    void cursorMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    // Editing hook for HexEditor: a hex digit typed at the cursor.
    virtual bool typeDigit(int) { return false; }
    // Called after the whole content was replaced.
    virtual void contentReplaced() {}

    void moveCursorTo(int offset, bool secondDigit = false);
    void updateScrollBars();
    void ensureCursorVisible();

    // Byte at offset (0 <= offset < dataSize()), without making the content's copy.
    uint8_t byteAt(int offset) const {
        return fillLength_ > 0 ? fillByte_ : static_cast<uint8_t>(data_.at(offset));
    }
    // Makes data_ hold the content (before it is handed out or written).
    void materialize() const;

    // The content: data_, or, for content that is one byte value throughout,
    // fillLength_ bytes of fillByte_ with data_ left empty until it is needed, so
    // a cleared view that is never shown or edited holds no copy.
    mutable QByteArray data_;
    mutable int fillLength_ = 0;
    uint8_t fillByte_ = 0;
    int cursor_ = 0;        // byte offset
    bool lowNibble_ = false; // cursor on the second digit of its byte

private:
    int charWidth_ = 8;
    int lineHeight_ = 16;
    int hexX() const;
    int asciiX() const;
};

// Read-only view (EEPROM HexEdit1, boot loader HexEdit2).
class HexEdit : public HexViewBase {
    Q_OBJECT
public:
    explicit HexEdit(QWidget* parent = nullptr) : HexViewBase(parent) {}
};

// Editable view (ROM HexEditor1): typing a hex digit overwrites that digit of the
// byte under the cursor; every change can be undone.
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
