#pragma once

#include <QString>
#include <QWidget>

#include <vector>

// The frame dump as the keyboard and a screen reader reach it. It lies over
// the dump's place on the window's surface, where the dump itself is drawn,
// and draws only a byte cursor while it has the focus. A screen reader reads
// it as a text: a line of each row of 16 bytes, then a line naming the
// marker's bytes. The arrow keys, Home and End move the byte cursor, which is
// the text's caret.
class DumpView : public QWidget {
    Q_OBJECT
public:
    explicit DumpView(QWidget *parent = nullptr);

    // Shows a frame's dump as text; byteAt[i] is where byte i stands in it.
    void showDump(const QString &text, const std::vector<int> &byteAt);
    void clear();

    const QString &text() const { return text_; }
    // The byte under the cursor, and where it stands in the text.
    int cursorByte() const { return cursor_; }
    int caretOffset() const;
    // Moves the cursor to the byte the text has at offset, or the nearest before.
    void setCaretOffset(int offset);
    // Moves the cursor to byte i of the frame (the last shown, past them).
    void setCursorByte(int byte);
    // How many of the frame's bytes are shown.
    int shownBytes() const { return static_cast<int>(byteAt_.size()); }

signals:
    // The cursor moved, or stands on a new frame's first byte, or the focus
    // came or went: what tells of the byte under it is out of date.
    void cursorChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QRect cellRect(int byte) const;

    QString text_;
    std::vector<int> byteAt_;
    int cursor_ = 0;
};
