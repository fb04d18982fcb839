#pragma once

#include "report_writer.h"
#include "run_inputs.h"

#include <cstddef>
#include <string>
#include <vector>

// The subcommands. Each returns the program's exit status: 0 when every
// file succeeded, 1 when any failed.

int runInfo(const std::vector<RunInput> &files, TableFormat format);
int runFrames(const std::vector<RunInput> &files, TableFormat format);

struct ExtractOptions {
    std::string outputFolder; // empty: beside each input
    unsigned jobs = 0;        // 0: as many as cores and memory allow
    bool skipExisting = false;
    // Load and judge every file as the run would, and write nothing: each
    // WAV file that would be written or left is a line on standard output.
    bool dryRun = false;
};
int runExtract(const std::vector<RunInput> &files, const ExtractOptions &options);
// extract --stdout: the one file's WAV file on standard output, for a player.
int runExtractToStandardOutput(const std::string &file);
// extract --plan: each file extract would write, and its WAV file's path,
// each ended by a NUL byte, in order; extract's refusals on standard error,
// and nothing written.
int runExtractPlan(const std::vector<RunInput> &files, const ExtractOptions &options);
// extract --received: the file's WAV file, made elsewhere, taken from
// standard input and put in place as extract puts it. Its status is 3 when
// no whole sound file came (the sender's failure, most likely), 1 when it
// came and could not be put in place.
int runExtractReceived(const RunInput &file, const ExtractOptions &options);

// check: what is wrong with each file; report: a catalogue page of them.
int runCheck(const std::vector<RunInput> &files, TableFormat format, unsigned jobs);
int runReport(const std::vector<RunInput> &files, const std::string &output, unsigned jobs);

struct PlotOptions;
// Writes the picture to output, "-" for standard output.
int runPlot(const std::string &file, const std::string &output, const PlotOptions &options);

enum class ColorChoice { Never, Always, Auto };
int runDump(const std::string &file, std::size_t frame, std::size_t bytes, ColorChoice color);
