#include "canvas.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

Canvas::Canvas(const QSize &size, QWidget *parent)
    : QWidget(parent),
      image_(size, QImage::Format_RGB32),
      brushColor_(palette().color(QPalette::Window)),
      textColor_(palette().color(QPalette::WindowText)),
      textFont_(font())
{
    resize(size);
    image_.fill(palette().color(QPalette::Window));
}

void Canvas::textOut(int x, int y, const QString &text)
{
    const QFontMetrics metrics(textFont_);
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    QPainter painter(&image_);
    painter.fillRect(cell, brushColor_);
    painter.setFont(textFont_);
    painter.setPen(textColor_);
    painter.drawText(x, y + metrics.ascent(), text);
    update(cell);
}

void Canvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}
