// tessivar-cli: the window's core for scripts and whole archives of files.
#include "commands.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

namespace {

// A closed pipe on standard output ends the program quietly, as it ends
// other tools, even when the parent left SIGPIPE ignored.
void dieQuietlyOnClosedPipe()
{
    std::signal(SIGPIPE, SIG_DFL);
}

TableFormat formatOf(bool json, bool csv)
{
    return json ? TableFormat::Json : csv ? TableFormat::Csv : TableFormat::Text;
}

} // namespace

int main(int argc, char **argv)
{
    dieQuietlyOnClosedPipe();
    CLI::App app{"Looks inside [AVF-95] video files: header, frames, sound track and bytes.", "tessivar-cli"};
    app.set_version_flag("--version", std::string("tessivar-cli ") + TESSIVAR_VERSION);
    app.require_subcommand(1);
    app.footer("Errors go to standard error as \"tessivar-cli: PATH: text\". Exit status: 0 when every "
               "file succeeded, 1 when any failed, 2 for a usage error. See tessivar-cli(1).\n");

    std::vector<std::string> files;
    bool json = false;
    bool csv = false;

    CLI::App *info = app.add_subcommand("info", "Header lines, frames found and size of each file");
    info->add_option("FILE", files, "video files")->required();
    info->add_flag("--json", json, "one JSON document: an array with an object per file");

    CLI::App *frames = app.add_subcommand("frames", "The frame list of each file: \"frame k @ offset\"");
    frames->add_option("FILE", files, "video files")->required();
    CLI::Option *framesJson = frames->add_flag("--json", json, "one JSON document: an array with an object per file");
    frames->add_flag("--csv", csv, "CSV with the columns path, frame, offset")->excludes(framesJson);

    ExtractOptions extractOptions;
    CLI::App *extract = app.add_subcommand("extract", "Write the sound track of each file as a WAV file beside it");
    extract->add_option("FILE", files, "video files")->required();
    extract->add_option("-o,--output-dir", extractOptions.outputFolder, "write the WAV files into DIR instead")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    extract->add_option("-j,--jobs", extractOptions.jobs,
                        "files worked on at once (default: the cores, fewer when memory is short)")
        ->check(CLI::Range(1u, MaxJobs));

    std::string dumpFile;
    std::size_t dumpFrame = 0;
    std::size_t dumpBytes = 384;
    std::string color = "auto";
    CLI::App *dump = app.add_subcommand("dump", "A frame's first bytes in hex, 16 a line, marker bytes coloured");
    dump->add_option("FILE", dumpFile, "video file")->required();
    dump->add_option("FRAME", dumpFrame, "frame number, as in the frame list")->required();
    dump->add_option("-n,--bytes", dumpBytes, "how many bytes (default 384)")->check(CLI::PositiveNumber);
    dump->add_option("--color", color, "colour the marker bytes: never, always or auto (a terminal, without NO_COLOR)")
        ->check(CLI::IsMember({"never", "always", "auto"}));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError &error) {
        // --help and --version end here with 0; every usage error is 2.
        return app.exit(error) == 0 ? 0 : 2;
    }

    if (info->parsed())
        return runInfo(files, formatOf(json, false));
    if (frames->parsed())
        return runFrames(files, formatOf(json, csv));
    if (extract->parsed())
        return runExtract(files, extractOptions);
    const ColorChoice choice = color == "always" ? ColorChoice::Always
                             : color == "never"  ? ColorChoice::Never
                                                 : ColorChoice::Auto;
    return runDump(dumpFile, dumpFrame, dumpBytes, choice);
}
