#include "plot_model.h"

#include "analysis/frame_summary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

double tickStep(double top, int most)
{
    if (top <= 0)
        return 1;
    const double rough = top / most;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough)
            return factor * power;
    return 10 * power;
}

std::string byteTick(double value, std::string_view decimalPoint)
{
    const auto [shown, unit] = value >= 1e6 ? std::pair(value / 1e6, "M") : value >= 1e4 ? std::pair(value / 1e3, "k")
                                                                                          : std::pair(value, "");
    // As "%g" writes it, but never with the locale's decimal point.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, shown, std::chars_format::general, 6).ptr;
    std::string text(digits, end);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalPoint);
    return text + unit;
}

double frameSeconds(std::size_t k)
{
    return LeadInSeconds + static_cast<double>(k) / FramesPerSecond;
}

std::optional<std::size_t> frameAtSeconds(const FrameSummary &summary, double seconds)
{
    if (seconds < LeadInSeconds)
        return std::nullopt;
    const auto k = static_cast<std::size_t>((seconds - LeadInSeconds) * FramesPerSecond);
    if (k >= summary.frameSizes.size())
        return std::nullopt;
    return k;
}

PlotModel plotLayout(double width, double height, bool small)
{
    PlotModel model;
    model.width = std::max(width, 40.0);
    model.height = std::max(height, 40.0);
    model.small = small;
    const double left = small ? 1 : 64;
    const double right = small ? 1 : 16;
    const double top = small ? 1 : 66;
    const double gap = small ? 2 : 28;
    const double bottom = small ? 1 : 30;
    const double plotsHeight = model.height - top - gap - bottom;
    model.sizes = {left, top, model.width - left - right, plotsHeight * 0.55};
    model.sound = {left, model.sizes.bottom() + gap, model.sizes.width, plotsHeight - model.sizes.height};
    return model;
}

PlotModel plotModel(const FrameSummary &summary, const LoadedFile &state, double width, double height, bool small,
                    PlotView view)
{
    PlotModel model = plotLayout(width, height, small);
    const double duration = std::max(summary.durationSeconds, LeadInSeconds);
    model.from = view.to > view.from ? std::clamp(view.from, 0.0, duration) : 0;
    model.to = view.to > view.from ? std::clamp(view.to, model.from + 1e-6, duration) : duration;

    const double largest = std::max<double>(summary.largestFrame, 1);
    const double sizeStep = tickStep(largest, 5);
    model.sizeScale = std::ceil(largest / sizeStep) * sizeStep;
    for (double tick = 0; tick <= model.sizeScale + sizeStep / 2; tick += sizeStep)
        model.sizeTicks.push_back(tick);
    const double timeStep = tickStep(model.to - model.from, 10);
    for (double t = std::ceil(model.from / timeStep) * timeStep; t <= model.to + 1e-9; t += timeStep)
        model.timeTicks.push_back(t);

    // Columns over the pixels a stretch of values covers, no more than there
    // are values: a value is at least a column wide.
    auto columnsOver = [&](const MinMaxPyramid &pyramid, std::size_t first, std::size_t last, double x0, double x1,
                           const MinMaxPyramid::Extremes &values) {
        std::vector<PlotColumn> columns;
        if (first >= last || x1 <= x0)
            return columns;
        const auto count = std::min(last - first, static_cast<std::size_t>(std::max(1.0, std::round(x1 - x0))));
        const std::vector<MinMax> extremes = pyramid.columns(first, last, count, values);
        const double each = (x1 - x0) / static_cast<double>(count);
        for (std::size_t c = 0; c < count; ++c)
            columns.push_back({x0 + each * static_cast<double>(c), each, extremes[c]});
        return columns;
    };
    // Frames whose time lies in the view, each from 6 + k/15 s to 6 + (k + 1)/15 s.
    const std::size_t frames = summary.frameSizes.size();
    const auto firstFrame = static_cast<std::size_t>(std::clamp(std::floor((model.from - LeadInSeconds) * FramesPerSecond), 0.0, double(frames)));
    const auto lastFrame = static_cast<std::size_t>(std::clamp(std::ceil((model.to - LeadInSeconds) * FramesPerSecond), 0.0, double(frames)));
    model.sizeColumns = columnsOver(summary.sizePyramid, firstFrame, lastFrame, model.xOf(frameSeconds(firstFrame)),
                                    model.xOf(frameSeconds(lastFrame)),
                                    [&](std::size_t a, std::size_t b) { return frameSizeExtremes(summary, a, b); });
    // Samples in the view, 22050 a second.
    const auto samples = static_cast<std::size_t>(summary.sampleCount);
    const auto firstSample = std::min(samples, static_cast<std::size_t>(model.from * SamplesPerSecond));
    const auto lastSample = std::min(samples, static_cast<std::size_t>(std::ceil(model.to * SamplesPerSecond)));
    // The marks in the view: a frame's band is at least two pixels wide.
    const auto inView = [&](double x0, double x1) { return x1 >= model.sizes.left && x0 <= model.sizes.right(); };
    for (std::size_t frame : summary.problemFrames) {
        const double x0 = model.xOf(frameSeconds(frame));
        const double x1 = std::max(model.xOf(frameSeconds(frame + 1)), x0 + 2);
        if (inView(x0, x1))
            model.marks.push_back({x0, x1 - x0});
    }
    if (summary.listedEnd) {
        const double x = model.xOf(frameSeconds(*summary.listedEnd));
        if (inView(x, x))
            model.marks.push_back({x, 0});
    }
    model.soundColumns = columnsOver(summary.soundPyramid, firstSample, lastSample,
                                     model.xOf(static_cast<double>(firstSample) / SamplesPerSecond),
                                     model.xOf(static_cast<double>(lastSample) / SamplesPerSecond),
                                     [&](std::size_t a, std::size_t b) { return soundExtremes(summary, state, a, b); });
    return model;
}
