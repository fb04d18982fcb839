/*
 * Draws a summary as one SVG text with two stacked plots, bars of frame sizes above and a waveform
 * below. Both share a single time axis, so a moment in the sound stands right under the frame
 * shown then. plotSvg first fixes the layout, then appends elements in painting order, since later
 * ones cover earlier ones. Values reach the page as per-column minimum and maximum pairs from the
 * summary's pyramids, which keeps the output's size tied to the plot's width, not the recording's
 * length. The helpers turn numbers into coordinates, tick steps, labels and path data.
 */
#include "plot_svg.h"

#include "frame_summary.h"
#include "utf8_text.h"
#include "video/loaded_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A number as SVG coordinates take it: at most one decimal.
std::string num(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string s = text;
    // Whole numbers lose their ".0" to keep long paths short: 12.04 becomes "12.0" and then "12",
    // while 12.5 stays.
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0)
        s.resize(s.size() - 2);
    return s;
}

// 1, 2 or 5 times a power of ten: a step that puts at most `most` ticks
// up to top.
double tickStep(double top, int most)
{
    if (top <= 0)
        return 1;
    // For top 750 and most 5, rough is 150 and power 100; factor 1 gives 100, too small, so the
    // step is 200.
    const double rough = top / most;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough)
            return factor * power;
    // Factor 10 should already reach rough; this catches rounding in log10 and pow that leaves
    // power a little low.
    return 10 * power;
}

// "750", "12k", "3.5M": a tick's label for a number of bytes.
std::string byteTick(double value)
{
    char text[32];
    if (value >= 1e6)
        std::snprintf(text, sizeof text, "%gM", value / 1e6);
    else if (value >= 1e4)
        std::snprintf(text, sizeof text, "%gk", value / 1e3);
    else
        std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Coordinates grow downward as in SVG, so bottom() is the larger y.
struct Box {
    double left, top, width, height;
    double bottom() const { return top + height; }
};

// Vertical strokes, one a column, from the column's smallest value to its
// largest, in one path: y maps a value to its height in the box.
template <typename Y>
std::string columnPath(const std::vector<MinMax> &columns, double left, double columnWidth, Y y)
{
    std::string path;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // A column without values leaves a gap but still counts in c, so later columns keep their
        // places.
        if (columns[c].empty())
            continue;
        const double x = left + (static_cast<double>(c) + 0.5) * columnWidth;
        // y must turn larger values into smaller coordinates, so the maximum gives the stroke's
        // upper end.
        double top = y(columns[c].max);
        double bottom = y(columns[c].min);
        if (bottom - top < 1) // a flat column still shows
            bottom = top + 1;
        path += "M" + num(x) + " " + num(top) + "V" + num(bottom);
    }
    return path;
}

} // namespace

std::string plotSvg(const FrameSummary &summary, const LoadedFile &state, const std::string &name,
                    const PlotOptions &options)
{
    const double width = std::max(options.width, 40);
    const double height = std::max(options.height, 40);
    const bool small = options.small;
    const double left = small ? 1 : 64;
    const double right = small ? 1 : 16;
    const double top = small ? 1 : 66;
    const double gap = small ? 2 : 28;
    const double bottom = small ? 1 : 30;
    // What the margins leave is split 55 to 45. At height 400 with labels, 276 remain: 151.8 for
    // sizes and 124.2 for sound, which then ends at 370, just above the bottom margin of 30.
    const double plotsHeight = height - top - gap - bottom;
    const Box sizes{left, top, width - left - right, plotsHeight * 0.55};
    const Box sound{left, sizes.bottom() + gap, sizes.width, plotsHeight - sizes.height};
    // The axis covers at least the lead-in, so a summary without frames still has a length for xOf
    // to divide by.
    const double duration = std::max(summary.durationSeconds, LeadInSeconds);
    auto xOf = [&](double seconds) { return left + seconds / duration * sizes.width; };

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(width) + "\" height=\"" + num(height)
                    + "\" viewBox=\"0 0 " + num(width) + " " + num(height) + "\" font-family=\"sans-serif\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    if (!small) {
        // A name may hold "&" or "<", which would break the markup unescaped.
        svg += "<text x=\"" + num(left) + "\" y=\"20\" font-size=\"16\" font-weight=\"bold\">" + xmlEscaped(name)
             + "</text>\n";
        svg += "<text x=\"" + num(left) + "\" y=\"40\" font-size=\"12\">" + xmlEscaped(summaryLine(summary))
             + "</text>\n";
    }

    // Frame sizes: frame k from 6 + k/15 s to 6 + (k + 1)/15 s.
    const double frameTop = std::max<double>(summary.largestFrame, 1);
    const double sizeStep = tickStep(frameTop, 5);
    // The scale ends on a whole step: a largest frame of 750 gives step 200 and scale 800, so the
    // top gridline lies on the box's upper edge.
    const double sizeScale = std::ceil(frameTop / sizeStep) * sizeStep;
    auto ySize = [&](std::uint32_t value) { return sizes.bottom() - value / sizeScale * sizes.height; };
    const double framesLeft = xOf(LeadInSeconds);
    const double framesWidth = xOf(duration) - framesLeft;
    const auto frameColumns = static_cast<std::size_t>(std::max(1.0, std::round(framesWidth)));
    // One column a pixel, but never more columns than frames: 300 frames over 800 pixels make 300
    // wider bars. The inner maximum still asks for one column when there are no frames.
    const std::vector<MinMax> sizeColumns = summary.sizePyramid.columns(
        0, summary.frameSizes.size(), std::min(frameColumns, std::max<std::size_t>(summary.frameSizes.size(), 1)),
        [&](std::size_t from, std::size_t to) { return frameSizeExtremes(summary, from, to); });
    const double sizeColumnWidth = sizeColumns.empty() ? 0 : framesWidth / static_cast<double>(sizeColumns.size());
    if (!small) {
        // Half a step of slack keeps the last tick when repeated addition lands slightly above
        // sizeScale.
        for (double tick = 0; tick <= sizeScale + sizeStep / 2; tick += sizeStep) {
            const double y = ySize(static_cast<std::uint32_t>(tick));
            svg += "<line x1=\"" + num(left) + "\" x2=\"" + num(left + sizes.width) + "\" y1=\"" + num(y) + "\" y2=\""
                 + num(y) + "\" stroke=\"#dddddd\"/><text x=\"" + num(left - 6) + "\" y=\"" + num(y + 4)
                 + "\" font-size=\"11\" text-anchor=\"end\">" + byteTick(tick) + "</text>\n";
        }
        svg += "<text x=\"" + num(left) + "\" y=\"" + num(sizes.top - 12) + "\" font-size=\"11\">frame size (bytes)</text>\n";
    }
    // Each column a bar from 0 to its largest frame.
    std::string bars;
    for (std::size_t c = 0; c < sizeColumns.size(); ++c) {
        if (sizeColumns[c].empty())
            continue;
        const double x = framesLeft + static_cast<double>(c) * sizeColumnWidth;
        const double y = ySize(sizeColumns[c].max);
        // Each bar is a closed rectangle whose right edge is the next one's left edge, all in one
        // path element.
        bars += "M" + num(x) + " " + num(sizes.bottom()) + "V" + num(y) + "H" + num(x + sizeColumnWidth) + "V"
              + num(sizes.bottom()) + "Z";
    }
    svg += "<path fill=\"#3465a4\" d=\"" + bars + "\"/>\n";

    // The waveform: samples evenly over the time axis, 128 in the middle.
    const double middle = sound.top + sound.height / 2;
    // The cast comes before the subtraction because an unsigned value below 128 would wrap around.
    // 0 falls on the bottom edge, 255 just short of the top.
    auto ySample = [&](std::uint32_t value) { return middle - (static_cast<double>(value) - 128) / 128 * (sound.height / 2); };
    // Painted before the waveform, so the shading lies behind it.
    svg += "<rect x=\"" + num(left) + "\" y=\"" + num(sound.top) + "\" width=\"" + num(xOf(LeadInSeconds) - left)
         + "\" height=\"" + num(sound.height) + "\" fill=\"#eeeeec\"/>\n";
    if (!small)
        svg += "<text x=\"" + num(left + 4) + "\" y=\"" + num(sound.top + 12) + "\" font-size=\"11\">lead-in</text>\n";
    const auto soundColumns = static_cast<std::size_t>(std::max(1.0, std::round(sound.width)));
    const std::vector<MinMax> waves = summary.soundPyramid.columns(
        0, static_cast<std::size_t>(summary.sampleCount),
        std::min<std::size_t>(soundColumns, std::max<std::size_t>(summary.sampleCount, 1)),
        [&](std::size_t from, std::size_t to) { return soundExtremes(summary, state, from, to); });
    // The sound takes only its own share of the axis: 10 s of samples in a duration of 20 s fill
    // half the width. Stretching it to the full box would shift it against the frames above.
    const double soundWidth = summary.sampleCount / double(SamplesPerSecond) / duration * sound.width;
    svg += "<path stroke=\"#4e9a06\" fill=\"none\" d=\""
         + columnPath(waves, left, waves.empty() ? 0 : soundWidth / static_cast<double>(waves.size()), ySample)
         + "\"/>\n";

    if (!small) {
        // The time axis under both plots.
        const double step = tickStep(duration, 10);
        // The small tolerance keeps a tick that falls exactly on the end despite rounding. A
        // duration of 95 s gives step 10 and ticks from 0 to 90.
        for (double t = 0; t <= duration + 1e-9; t += step) {
            const double x = xOf(t);
            svg += "<line x1=\"" + num(x) + "\" x2=\"" + num(x) + "\" y1=\"" + num(sizes.top) + "\" y2=\"" + num(sound.bottom())
                 + "\" stroke=\"#dddddd\" stroke-dasharray=\"2 3\"/><text x=\"" + num(x) + "\" y=\""
                 + num(sound.bottom() + 16) + "\" font-size=\"11\" text-anchor=\"middle\">" + num(t) + " s</text>\n";
        }
        // The solid axes come last, so they cover the pale gridlines at the left and bottom edges.
        svg += "<line x1=\"" + num(left) + "\" x2=\"" + num(left) + "\" y1=\"" + num(sizes.top) + "\" y2=\""
             + num(sizes.bottom()) + "\" stroke=\"#000000\"/>\n";
        svg += "<line x1=\"" + num(left) + "\" x2=\"" + num(left + sizes.width) + "\" y1=\"" + num(sizes.bottom())
             + "\" y2=\"" + num(sizes.bottom()) + "\" stroke=\"#000000\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}
