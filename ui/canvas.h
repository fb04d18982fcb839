#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

// A widget whose surface keeps what was drawn on it: text is drawn into an
// image of the widget, and painting shows that image. What is drawn stays
// when the window is covered and uncovered. Positions are in the widget's
// own pixels; on a scaled screen the image has one pixel per device pixel.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(const QSize &size, QWidget *parent = nullptr);

    void setBrushColor(const QColor &color) { brushColor_ = color; }
    void setTextFont(const QFont &font);
    void setTextColor(const QColor &color) { textColor_ = color; }

    // Draws text with its top left corner at (x, y) on a background of the
    // brush colour that covers whatever was there.
    void textOut(int x, int y, const QString &text);

    // Fills rect with the brush colour: what was drawn there is gone.
    void clear(const QRect &rect);

    const QImage &image() const { return image_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void followDeviceRatio();

    QImage image_;
    QColor brushColor_;
    QColor textColor_;
    QFont textFont_;
    bool bitmapFont_ = false;
};
