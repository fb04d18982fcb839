#pragma once

#include <QString>

#include <optional>

class QPainter;
struct PlotModel;

// The file's name and its summary line, above the plots of a picture that
// is saved; the overview window shows them apart.
struct PlotHeader {
    QString name;
    QString summary;
};

// Paints a plot model as tessivar-cli plot's SVG shows it: the boxes, their
// ticks and labels, the frame sizes, the lead-in and the waveform, the marks
// of problems, each plot clipped to its box; with a header when given, and a
// band over the cursor's frame, from x0 to x1, when given.
struct CursorBand {
    double x0 = 0;
    double x1 = 0;
};
void paintPlot(QPainter &painter, const PlotModel &model, const PlotHeader *header = nullptr,
               std::optional<CursorBand> cursor = std::nullopt);
