#pragma once

#include <string>

struct FrameSummary;
struct LoadedFile;

// How a picture of a file is drawn: its size in pixels, and whether it is a
// small one with no axes and no text, as a catalogue row shows it.
struct PlotOptions {
    int width = 1000;
    int height = 600;
    bool small = false;
    // The stretch of time shown, in seconds; an empty one is the whole file.
    double fromSeconds = 0;
    double toSeconds = 0;
};

// The summary as an SVG document: the file's name and the summary line; the
// frame sizes over time, on a y axis from 0 with ticks; below them, on the
// same time axis, the waveform, with the six seconds of lead-in marked and
// frame k at 6 + k/15 s. name is shown as text: escaped, its bytes that are
// not UTF-8 replaced.
std::string plotSvg(const FrameSummary &summary, const LoadedFile &state, const std::string &name,
                    const PlotOptions &options = {});
