#pragma once

#include "analysis/min_max_pyramid.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FrameSummary;
struct LoadedFile;

// What a picture of a file shows at a size and for a stretch of its time:
// the boxes of its two plots, their columns and their ticks. plotSvg draws
// it as SVG and the overview window on the screen, so both show the same.

struct PlotBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// A column of a plot: where it stands and the extremes of what it covers.
struct PlotColumn {
    double x = 0;
    double width = 0;
    MinMax extremes;
};

// A mark over the plots: a band over a frame a problem names, or a line
// where the listed frames end when more were found.
struct PlotMark {
    double x = 0;
    double width = 0; // 0: a line
};

struct PlotModel {
    double width = 0;
    double height = 0;
    bool small = false;
    PlotBox sizes;  // the frame sizes, on an axis from 0
    PlotBox sound;  // the waveform, 128 in the middle
    double from = 0; // the seconds shown
    double to = 0;
    double sizeScale = 1; // the size axis' top
    std::vector<double> sizeTicks;
    std::vector<double> timeTicks;
    std::vector<PlotColumn> sizeColumns;
    std::vector<PlotColumn> soundColumns;
    std::vector<PlotMark> marks; // those in the view

    double xOf(double seconds) const { return sizes.left + (seconds - from) / (to - from) * sizes.width; }
    double secondsAt(double x) const { return from + (x - sizes.left) / sizes.width * (to - from); }
    double ySize(double bytes) const { return sizes.bottom() - bytes / sizeScale * sizes.height; }
    double ySample(double value) const { return sound.top + sound.height / 2 - (value - 128) / 128 * (sound.height / 2); }
};

// The stretch of time shown, in seconds; an empty one is the whole file.
struct PlotView {
    double from = 0;
    double to = 0;
};

// The boxes alone, for a size: where the plots stand, whatever they show.
PlotModel plotLayout(double width, double height, bool small);
PlotModel plotModel(const FrameSummary &summary, const LoadedFile &state, double width, double height, bool small,
                    PlotView view = {});

// The seconds frame k starts at, and the frame drawn at seconds, if any.
double frameSeconds(std::size_t k);
std::optional<std::size_t> frameAtSeconds(const FrameSummary &summary, double seconds);

// 1, 2 or 5 times a power of ten: a step that puts at most most ticks up to top.
double tickStep(double top, int most);
// "750", "12k", "3.5M": a tick's label for a number of bytes, whatever the
// C library's locale, with decimalPoint ("," in German) in "3,5M".
std::string byteTick(double value, std::string_view decimalPoint = ".");
