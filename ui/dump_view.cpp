/*
 * Keeps a text, the offset of each byte in it, and a cursor that indexes those offsets. Arrow
 * keys, clicks and caret offsets end in setCursorByte, which clamps the target, repaints both
 * cells, notifies accessibility and emits cursorChanged. showDump replaces the text and offsets
 * together and resets the cursor to 0.
 */
#include "dump_view.h"

#include "layout/frame_dump.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

DumpView::DumpView(QWidget *parent) : QWidget(parent)
{
    // The mouse and F6 reach it; Tab keeps going from the text box to the list.
    setFocusPolicy(Qt::ClickFocus);
}

void DumpView::showDump(const QString &text, const std::vector<int> &byteAt)
{
    const QString old = text_;
    text_ = text;
    byteAt_ = byteAt;
    cursor_ = 0;
    QAccessibleTextUpdateEvent changed(this, 0, old, text_);
    QAccessible::updateAccessibility(&changed);
    update();
    emit cursorChanged();
}

void DumpView::clear()
{
    showDump({}, {});
}

int DumpView::caretOffset() const
{
    return byteAt_.empty() ? 0 : byteAt_[static_cast<std::size_t>(cursor_)];
}

void DumpView::setCaretOffset(int offset)
{
    // The offsets must ascend for this search. It finds the first byte past offset, and the one
    // before is wanted: with {0, 3, 6} and 4 it finds index 2, giving byte 1.
    const auto after = std::upper_bound(byteAt_.begin(), byteAt_.end(), offset);
    setCursorByte(after == byteAt_.begin() ? 0 : static_cast<int>(after - byteAt_.begin()) - 1);
}

void DumpView::setCursorByte(int byte)
{
    // Without bytes last would be -1, and std::clamp needs its upper bound no lower than 0.
    if (byteAt_.empty())
        return;
    const int last = static_cast<int>(byteAt_.size()) - 1;
    const int moved = std::clamp(byte, 0, last);
    if (moved == cursor_)
        return;
    // Marked before cursor_ changes, or the old box would stay on the screen.
    update(cellRect(cursor_));
    cursor_ = moved;
    update(cellRect(cursor_));
    QAccessibleTextCursorEvent caret(this, caretOffset());
    QAccessible::updateAccessibility(&caret);
    emit cursorChanged();
}

QRect DumpView::cellRect(int byte) const
{
    return {byte % DumpColumns * DumpColumnWidth - 1, byte / DumpColumns * DumpRowHeight, 19, DumpRowHeight};
}

void DumpView::paintEvent(QPaintEvent *)
{
    if (!hasFocus() || byteAt_.empty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight));
    // A one-pixel outline reaches one pixel past its rectangle at right and bottom; shrinking
    // keeps it inside the repainted cell.
    painter.drawRect(cellRect(cursor_).adjusted(0, 0, -1, -1));
}

void DumpView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left: setCursorByte(cursor_ - 1); break;
    case Qt::Key_Right: setCursorByte(cursor_ + 1); break;
    case Qt::Key_Up: setCursorByte(cursor_ - DumpColumns); break;
    case Qt::Key_Down: setCursorByte(cursor_ + DumpColumns); break;
    case Qt::Key_Home: setCursorByte(0); break;
    case Qt::Key_End: setCursorByte(static_cast<int>(byteAt_.size()) - 1); break;
    default: QWidget::keyPressEvent(event); return;
    }
}

void DumpView::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Integer division drops the position within the cell; setCursorByte clamps a click past the
    // last byte.
    setCursorByte(at.y() / DumpRowHeight * DumpColumns + at.x() / DumpColumnWidth);
    QWidget::mousePressEvent(event);
}

void DumpView::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
    emit cursorChanged();
}

void DumpView::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
    emit cursorChanged();
}
