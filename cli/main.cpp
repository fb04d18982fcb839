// tessivar-cli: the window's core for scripts and whole archives of files.
#include "commands.h"
#include "decimal_argument.h"
#include "diagnostics.h"
#include "ordered_batch.h"
#include "run_inputs.h"
#include "standard_output.h"
#include "layout/frame_dump.h"
#include "inspect.h"
#include "platform/file.h"
#include "platform/interrupts.h"
#include "platform/standard_streams.h"
#include "video/load.h"
#include "writers/plot_svg.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <sstream>

#include <unistd.h>

namespace {

constexpr const char *Commands[] = {"info", "frames", "extract", "dump", "plot", "check", "report"};

// A closed pipe on standard output ends the program quietly, as it ends
// other tools, even when the parent left SIGPIPE ignored. A file size limit
// makes a write fail with "File too large" rather than kill the program. An
// interrupt ends it by that signal, with every result out whole.
void setUpSignals()
{
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGXFSZ, SIG_IGN);
    endWholeOnInterrupt();
}

TableFormat formatOf(bool json, bool jsonLines, bool csv)
{
    return json ? TableFormat::Json : jsonLines ? TableFormat::JsonLines : csv ? TableFormat::Csv : TableFormat::Text;
}

// FILE..., --files-from, -0 and -r: where a command's files come from.
void addInputOptions(CLI::App *command, InputSources &sources, std::string &maxDepth)
{
    command->add_option("FILE", sources.files, "video files, and with -r folders of them");
    command->add_option("--files-from", sources.listPath, "the names in LIST too, a line each (- is standard input)")
        ->type_name("LIST");
    command->add_flag("-0,--null", sources.nullEnded, "names in LIST end with a NUL byte, not a line end");
    command->add_flag("-r,--recursive", sources.recursive,
                      "files under each folder given whose names end in .avf, any case, in byte order");
    command->add_option("--exclude", sources.excludes,
                        "with -r, leave out what PATTERN matches: without '/' a name, with '/' the path below the "
                        "folder; a folder matched is not entered (repeatable)")
        ->type_name("PATTERN")
        ->take_all()
        ->expected(1);
    command->add_option("--max-depth", maxDepth, "with -r, go at most N folders deep; 1: each folder's own files")
        ->type_name("N");
}

// Some file must be named, and standard input can be a list or a file, not both.
void checkInputSources(const CLI::App *command, const InputSources &sources)
{
    if (sources.files.empty() && sources.listPath.empty())
        throw UsageError(command->get_name() + ": FILE or --files-from LIST is required");
    if (sources.listPath == StandardInputName)
        for (const std::string &file : sources.files)
            if (file == StandardInputName)
                throw UsageError(command->get_name()
                                 + ": standard input (-) cannot be both the list of names and a file");
}

// extract --stdout: one file, and standard output somewhere else than a
// terminal or the file itself.
void checkStandardOutputFor(const RunInputs &inputs, const ExtractOptions &options)
{
    if (inputs.files.size() != 1 || !options.outputFolder.empty())
        throw UsageError("extract --stdout: one FILE, and no --output-dir");
    checkBinaryStandardOutput("extract --stdout", inputs.files.front().path, "send it to a player or a file");
}

// --json and --json-lines, apart from each other and from --csv when given.
void addJsonFlags(CLI::App *command, bool &json, bool &jsonLines, CLI::Option *csv = nullptr)
{
    CLI::Option *array = command->add_flag("--json", json, "one JSON document: an array with an object per file");
    CLI::Option *lines = command->add_flag("--json-lines", jsonLines,
                                           "JSON Lines: an object per file, a line each, whole even if interrupted");
    lines->excludes(array);
    if (csv) {
        csv->excludes(array);
        csv->excludes(lines);
    }
}

// --jobs as given, or 0 when it was not: the default.
unsigned jobsFrom(const CLI::Option *option, const std::string &text)
{
    return option->count() > 0 ? static_cast<unsigned>(decimalArgument("--jobs", text, 1, MaxJobs)) : 0;
}

int usageError(const std::string &message)
{
    reportProblem(message);
    std::fputs("Try 'tessivar-cli --help'.\n", stderr);
    return 2;
}

// "tessivar-cli bogus": a word where a command belongs.
void checkCommandWord(int argc, char **argv)
{
    if (argc < 2 || argv[1][0] == '-')
        return;
    for (const char *command : Commands)
        if (std::string(argv[1]) == command)
            return;
    throw UsageError("'" + std::string(argv[1]) + "' is not a command: info, frames, extract, dump, plot, check or report");
}

int run(int argc, char **argv)
{
    CLI::App app{"Looks inside [AVF-95] video files: header, frames, sound track and bytes.", "tessivar-cli"};
    app.set_version_flag("--version", std::string("tessivar-cli ") + TESSIVAR_VERSION);
    app.require_subcommand(1);
    app.footer("FILE may be - for standard input (not for extract). Errors go to standard error as "
               "\"tessivar-cli: PATH: text\". Exit status: 0 when every file succeeded, 1 when any failed, "
               "2 for a usage error. See tessivar-cli(1).\n");

    // The files of info, frames, extract, check and report: only one command
    // is parsed, so they share these.
    InputSources sources;
    std::vector<std::string> &files = sources.files;
    std::string maxDepth;
    bool json = false;
    bool jsonLines = false;
    bool csv = false;

    CLI::App *info = app.add_subcommand("info", "Header lines, frames listed, markers found and size of each file");
    addInputOptions(info, sources, maxDepth);
    addJsonFlags(info, json, jsonLines, info->add_flag("--csv", csv, "CSV: a row per file"));

    CLI::App *frames = app.add_subcommand("frames", "The frame list of each file: \"frame k @ offset\"");
    addInputOptions(frames, sources, maxDepth);
    addJsonFlags(frames, json, jsonLines, frames->add_flag("--csv", csv, "CSV with the columns path, frame, offset"));

    // Only one command is parsed: its --jobs goes here.
    std::string jobs;
    const std::string jobsHelp = "files worked on at once, 1 to " + std::to_string(MaxJobs);

    ExtractOptions extractOptions;
    CLI::App *extract = app.add_subcommand("extract", "Write the sound track of each file as a WAV file beside it");
    addInputOptions(extract, sources, maxDepth);
    extract->add_option("-o,--output-dir", extractOptions.outputFolder,
                        "write the WAV files into DIR instead, made when missing; a file found under a folder "
                        "given with -r at its place below that folder")
        ->type_name("DIR");
    CLI::Option *skipExisting = extract->add_flag("--skip-existing", extractOptions.skipExisting,
                                                  "leave a WAV file that is there already as it is, and count it apart");
    bool toStandardOutput = false;
    CLI::Option *stdoutFlag =
        extract->add_flag("-c,--stdout", toStandardOutput, "write the one FILE's WAV file to standard output (| aplay)")
            ->excludes(skipExisting);
    bool planOnly = false;
    bool received = false;
    CLI::Option *planFlag = extract->add_flag(
        "--plan", planOnly,
        "write nothing: each FILE that would be written and its WAV file's path, each ended by a NUL byte, "
        "and the refusals extract would give");
    extract->add_flag("--received", received,
                      "the one FILE's WAV file, made elsewhere, comes on standard input: put it in place as extract "
                      "does, if it came whole")
        ->excludes(stdoutFlag)
        ->excludes(planFlag)
        ->excludes(skipExisting);
    planFlag->excludes(stdoutFlag);
    CLI::Option *extractJobs = extract->add_option("-j,--jobs", jobs, jobsHelp + " (default: the cores, fewer when memory is short)")
        ->type_name("N");

    DumpRequest dumpRequest;
    std::string dumpFrame;
    std::string dumpBytes;
    std::string dumpAt;
    std::string dumpOutput;
    std::string color = "auto";
    CLI::App *dump = app.add_subcommand("dump", "A frame's first bytes in hex, 16 a line, marker bytes coloured");
    dump->add_option("FILE", dumpRequest.file, "video file")->required();
    CLI::Option *frameGiven = dump->add_option("FRAME", dumpFrame, "frame number, as in the frame list");
    CLI::Option *bytesGiven = dump->add_option("-n,--bytes", dumpBytes, "how many bytes, or all (default " + std::to_string(DumpBytes) + ")")
        ->type_name("N");
    dump->add_flag("-C,--canonical", dumpRequest.canonical, "offset, 16 bytes in hex and as ASCII");
    CLI::Option *atGiven = dump->add_option("--at", dumpAt, "the frame that holds this file offset")->type_name("OFFSET");
    dump->add_flag("--header", dumpRequest.header, "the file header");
    dump->add_flag("--lead-in", dumpRequest.leadIn, "the lead-in sound");
    dump->add_flag("--raw", dumpRequest.raw, "write the bytes themselves to -o");
    CLI::Option *outputGiven = dump->add_option("-o,--output", dumpOutput, "with --raw: the file to write, - for standard output")
        ->type_name("FILE");
    dump->add_option("--color", color, "colour the marker bytes: never, always or auto (a terminal, without NO_COLOR)")
        ->check(CLI::IsMember({"never", "always", "auto"}));

    CLI::App *check = app.add_subcommand("check", "What is wrong with each file: a line a problem, or ok");
    addInputOptions(check, sources, maxDepth);
    addJsonFlags(check, json, jsonLines,
                 check->add_flag("--csv", csv, "CSV with the columns path, code and text: a row a problem, "
                                               "or for a whole file its row with text ok"));
    CLI::Option *checkJobs = check->add_option("-j,--jobs", jobs, jobsHelp)->type_name("N");

    std::string reportOutput;
    CLI::App *report = app.add_subcommand("report", "A catalogue of the files as one HTML page");
    addInputOptions(report, sources, maxDepth);
    report->add_option("-o,--output", reportOutput, "the page to write")->required()->type_name("PAGE");
    CLI::Option *reportJobs = report->add_option("-j,--jobs", jobs, jobsHelp)->type_name("N");

    std::string plotFile;
    std::string plotOutput;
    std::string plotWidth = "1000";
    std::string plotHeight = "600";
    CLI::App *plot = app.add_subcommand("plot", "A picture of the frame sizes and the waveform, as SVG");
    plot->add_option("FILE", plotFile, "video file")->required();
    plot->add_option("-o,--output", plotOutput, "the SVG file to write, - for standard output")
        ->required()
        ->type_name("OUT");
    plot->add_option("--width", plotWidth, "in pixels (default 1000)")->type_name("W");
    plot->add_option("--height", plotHeight, "in pixels (default 600)")->type_name("H");

    try {
        checkCommandWord(argc, argv);
        app.parse(argc, argv);
    } catch (const CLI::ParseError &error) {
        if (error.get_exit_code() != 0)
            return usageError(error.what());
        // --help and --version: their text is a result, on standard output.
        std::ostringstream out;
        std::ostringstream err;
        app.exit(error, out, err);
        printOut(out.str());
        return 0;
    }

    for (CLI::App *command : {info, frames, extract, check, report}) {
        if (!command->parsed())
            continue;
        checkInputSources(command, sources);
        if (!maxDepth.empty())
            sources.maxDepth = decimalArgument("--max-depth", maxDepth, 1, UINT32_MAX);
        if (!sources.recursive && (!sources.excludes.empty() || !maxDepth.empty()))
            throw UsageError(command->get_name() + ": --exclude and --max-depth go with -r");
        if (command == extract && !toStandardOutput)
            for (const std::string &file : files)
                if (file == StandardInputName)
                    throw UsageError("extract: standard input (-) has no name to give its WAV file");
        const RunInputs inputs = gatherInputs(sources);
        if (command == extract && toStandardOutput) {
            checkStandardOutputFor(inputs, extractOptions);
            if (reportFinding(inputs.files.front()))
                return 1;
            return runExtractToStandardOutput(inputs.files.front().path);
        }
        if (command == extract && received) {
            if (inputs.files.size() != 1)
                throw UsageError("extract --received: one FILE");
            return runExtractReceived(inputs.files.front(), extractOptions);
        }
        if (command == info)
            return runInfo(inputs.files, formatOf(json, jsonLines, csv));
        if (command == frames)
            return runFrames(inputs.files, formatOf(json, jsonLines, csv));
        if (command == extract && planOnly)
            return runExtractPlan(inputs.files, extractOptions);
        if (command == extract) {
            extractOptions.jobs = jobsFrom(extractJobs, jobs);
            return runExtract(inputs.files, extractOptions);
        }
        if (command == check)
            return runCheck(inputs.files, formatOf(json, jsonLines, csv), jobsFrom(checkJobs, jobs));
        return runReport(inputs.files, reportOutput, jobsFrom(reportJobs, jobs));
    }
    if (plot->parsed()) {
        PlotOptions options;
        options.width = static_cast<int>(decimalArgument("--width", plotWidth, 100, 20000));
        options.height = static_cast<int>(decimalArgument("--height", plotHeight, 100, 20000));
        return runPlot(plotFile, plotOutput, options);
    }
    if (frameGiven->count() > 0)
        dumpRequest.frame = decimalArgument("FRAME", dumpFrame, 0, UINT32_MAX);
    if (atGiven->count() > 0)
        dumpRequest.at = offsetArgument("--at", dumpAt, 0, UINT32_MAX);
    if (bytesGiven->count() > 0)
        dumpRequest.bytes = dumpBytes == "all" ? DumpAllBytes : offsetArgument("--bytes", dumpBytes, 1, INT32_MAX);
    if (outputGiven->count() > 0)
        dumpRequest.output = dumpOutput;
    dumpRequest.color = color == "always" ? ColorChoice::Always
                      : color == "never"  ? ColorChoice::Never
                                          : ColorChoice::Auto;
    return runDump(dumpRequest);
}

} // namespace

int main(int argc, char **argv)
{
    // No file the program opens may take the number of a closed standard
    // descriptor: a WAV file on 2 would take in error lines.
    if (occupyClosedStandardDescriptors()[1])
        standardOutputWasClosed();
    setUpSignals();
    int status;
    try {
        status = run(argc, argv);
    } catch (const UsageError &error) {
        status = usageError(error.what());
    } catch (...) {
        // Whatever no command caught (memory that ran out at the start):
        // told, never an abort.
        reportProblem(failureText(std::current_exception()));
        status = 1;
    }
    if (!finishStandardOutput())
        return 1;
    return status;
}
