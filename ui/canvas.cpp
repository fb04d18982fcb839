#include "canvas.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

Canvas::Canvas(const QSize &size, QWidget *parent)
    : QWidget(parent),
      brushColor_(palette().color(QPalette::Window)),
      textColor_(palette().color(QPalette::WindowText)),
      textFont_(font())
{
    resize(size);
    image_ = QImage(size * devicePixelRatioF(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatioF());
    image_.fill(palette().color(QPalette::Window));
}

void Canvas::followDeviceRatio()
{
    // The image holds a pixel per device pixel, so that text drawn on a
    // scaled screen is drawn at its size, not enlarged afterwards. A move
    // to a screen of another ratio keeps what was drawn, rescaled.
    const qreal ratio = devicePixelRatioF();
    if (qFuzzyCompare(image_.devicePixelRatio(), ratio))
        return;
    image_ = image_.scaled(size() * ratio);
    image_.setDevicePixelRatio(ratio);
}

void Canvas::setTextFont(const QFont &font)
{
    textFont_ = font;
    const QFontInfo face(font);
    bitmapFont_ = !QFontDatabase::isSmoothlyScalable(face.family(), face.styleName());
}

void Canvas::textOut(int x, int y, const QString &text)
{
    followDeviceRatio();
    const QFontMetrics metrics(textFont_);
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    QPainter painter(&image_);
    if (bitmapFont_ && image_.devicePixelRatio() != 1.0) {
        // A bitmap face has glyphs of one size only: on a scaled screen they
        // would stay small while the cells grow. Drawn at their own size and
        // enlarged, they scale with the window like everything else.
        QImage unscaled(cell.size(), QImage::Format_RGB32);
        unscaled.fill(brushColor_);
        QPainter cellPainter(&unscaled);
        cellPainter.setFont(textFont_);
        cellPainter.setPen(textColor_);
        cellPainter.drawText(0, metrics.ascent(), text);
        cellPainter.end();
        painter.drawImage(cell, unscaled);
    } else {
        painter.fillRect(cell, brushColor_);
        painter.setFont(textFont_);
        painter.setPen(textColor_);
        painter.drawText(x, y + metrics.ascent(), text);
    }
    update(cell);
}

void Canvas::clear(const QRect &rect)
{
    followDeviceRatio();
    QPainter painter(&image_);
    painter.fillRect(rect, brushColor_);
    painter.end();
    update(rect);
}

void Canvas::paintEvent(QPaintEvent *)
{
    followDeviceRatio();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image_);
}
