#include "plot_painting.h"

#include "shown_numbers.h"
#include "analysis/frame_summary.h"
#include "layout/plot_model.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The colours the SVG writer uses.
const QColor Grid(0xdd, 0xdd, 0xdd);
const QColor Bars(0x34, 0x65, 0xa4);
const QColor LeadIn(0xee, 0xee, 0xec);
const QColor Wave(0x4e, 0x9a, 0x06);
const QColor ProblemColor(0xcc, 0x00, 0x00);
// The frame cursor: light blue with dark dashed edges and a notch on top,
// told from the problems' red by its shape as well as by a colour that
// every kind of colour vision sets apart from red.
const QColor CursorFill(0x56, 0xb4, 0xe9, 120);
const QColor CursorEdge(0x1a, 0x1a, 0x1a);

// Gives these texts a context of their own in the translation template.
struct PlotTexts {
    Q_DECLARE_TR_FUNCTIONS(PlotPainting)
};

QRectF boxOf(const PlotBox &box)
{
    return {box.left, box.top, box.width, box.height};
}

void setPixelSize(QPainter &painter, int pixels, bool bold = false)
{
    QFont font = painter.font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    painter.setFont(font);
}

} // namespace

void paintPlot(QPainter &painter, const PlotModel &m, const PlotHeader *header, std::optional<CursorBand> cursor)
{
    painter.save();
    painter.fillRect(QRectF(0, 0, m.width, m.height), Qt::white);
    painter.setPen(Qt::black);
    if (header) {
        // Shortened with "…" where it would run past the picture's edge.
        const int room = static_cast<int>(m.width - m.sizes.left - 8);
        setPixelSize(painter, 16, true);
        painter.drawText(QPointF(m.sizes.left, 20), painter.fontMetrics().elidedText(header->name, Qt::ElideRight, room));
        setPixelSize(painter, 12);
        painter.drawText(QPointF(m.sizes.left, 40),
                         painter.fontMetrics().elidedText(header->summary, Qt::ElideRight, room));
    }
    setPixelSize(painter, 11);
    painter.drawText(QPointF(m.sizes.left, m.sizes.top - 12), PlotTexts::tr("frame size (bytes)"));
    for (double tick : m.sizeTicks) {
        painter.setPen(Grid);
        painter.drawLine(QPointF(m.sizes.left, m.ySize(tick)), QPointF(m.sizes.right(), m.ySize(tick)));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, m.ySize(tick) - 8, m.sizes.left - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(byteTick(tick, shownDecimalPoint())));
    }

    // Each plot inside its box.
    painter.setClipRect(boxOf(m.sizes));
    for (const PlotColumn &column : m.sizeColumns)
        if (!column.extremes.empty())
            painter.fillRect(QRectF(column.x, m.ySize(column.extremes.max), column.width,
                                    m.sizes.bottom() - m.ySize(column.extremes.max)),
                             Bars);
    painter.setClipRect(boxOf(m.sound));
    const double leadInEnd = std::clamp(m.xOf(LeadInSeconds), m.sound.left, m.sound.right());
    painter.fillRect(QRectF(m.sound.left, m.sound.top, leadInEnd - m.sound.left, m.sound.height), LeadIn);
    if (leadInEnd > m.sound.left) {
        painter.setPen(Qt::black);
        painter.drawText(QPointF(m.sound.left + 4, m.sound.top + 12), PlotTexts::tr("lead-in"));
    }
    painter.setPen(Wave);
    for (const PlotColumn &column : m.soundColumns)
        if (!column.extremes.empty()) {
            const double x = column.x + column.width / 2;
            const double top = m.ySample(column.extremes.max);
            painter.drawLine(QPointF(x, top), QPointF(x, std::max(m.ySample(column.extremes.min), top + 1)));
        }

    // The marks of problems, and the cursor's band, over both plots.
    for (const PlotBox *box : {&m.sizes, &m.sound}) {
        painter.setClipRect(boxOf(*box));
        for (const PlotMark &mark : m.marks) {
            if (mark.width > 0) {
                QColor band = ProblemColor;
                band.setAlphaF(0.35);
                painter.fillRect(QRectF(mark.x, box->top, mark.width, box->height), band);
            } else {
                painter.setPen(QPen(ProblemColor, 2));
                painter.drawLine(QPointF(mark.x, box->top), QPointF(mark.x, box->bottom()));
            }
        }
        if (cursor) {
            const QRectF band(cursor->x0, box->top, cursor->x1 - cursor->x0, box->height);
            painter.fillRect(band, CursorFill);
            painter.setPen(QPen(CursorEdge, 1, Qt::DashLine));
            painter.drawLine(band.topLeft(), band.bottomLeft());
            painter.drawLine(band.topRight(), band.bottomRight());
            const double middle = band.center().x();
            painter.setPen(Qt::NoPen);
            painter.setBrush(CursorEdge);
            painter.drawPolygon(QPolygonF({QPointF(middle - 6, box->top), QPointF(middle + 6, box->top),
                                           QPointF(middle, box->top + 8)}));
            painter.setBrush(Qt::NoBrush);
        }
    }
    painter.setClipping(false);

    setPixelSize(painter, 11);
    for (double t : m.timeTicks) {
        const double x = m.xOf(t);
        painter.setPen(QPen(Grid, 1, Qt::DashLine));
        painter.drawLine(QPointF(x, m.sizes.top), QPointF(x, m.sound.bottom()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x - 40, m.sound.bottom() + 2, 80, 16), Qt::AlignCenter,
                         PlotTexts::tr("%1 s").arg(shownDecimal(t)));
    }
    painter.setPen(Qt::black);
    painter.drawLine(QPointF(m.sizes.left, m.sizes.top), QPointF(m.sizes.left, m.sizes.bottom()));
    painter.drawLine(QPointF(m.sizes.left, m.sizes.bottom()), QPointF(m.sizes.right(), m.sizes.bottom()));
    painter.restore();
}
