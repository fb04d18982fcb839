#include "command_table.h"

#include "cli/batch/checksum.h"

#include <algorithm>

namespace {

using Value = OptionEntry::Value;

constexpr std::string_view Files = "Files";
constexpr std::string_view Output = "Output";
constexpr std::string_view What = "What to show";
constexpr std::string_view Checksums = "Checksums";
constexpr std::string_view Other = "Other";

OptionEntry flag(char shortName, std::string_view longName, std::string_view help, std::string_view group)
{
    OptionEntry entry;
    entry.shortName = shortName;
    entry.longName = longName;
    entry.help = help;
    entry.group = group;
    return entry;
}

OptionEntry valued(char shortName, std::string_view longName, std::string_view valueName, std::string_view help,
                  std::string_view group)
{
    OptionEntry entry = flag(shortName, longName, help, group);
    entry.value = Value::Required;
    entry.valueName = valueName;
    return entry;
}

// An option that must be given: a command's one output.
OptionEntry required(OptionEntry entry)
{
    entry.required = true;
    return entry;
}

// Another spelling of an option, named in its help rather than listed apart.
OptionEntry spelling(std::string_view longName, const OptionEntry &of)
{
    OptionEntry entry = of;
    entry.shortName = 0;
    entry.longName = longName;
    entry.sameAs = of.longName;
    return entry;
}

const OptionEntry HelpOption = flag('h', "help", "show this help and stop", Other);
const OptionEntry QuietOption = flag('q', "quiet", "print no summary and no progress; errors still", Other);
const OptionEntry JobsOption = valued('j', "jobs", "N", "work on N files at once, 1 to 256 (default: the cores)", Output);
OptionEntry checksumOption()
{
    // The algorithms named as the checksum knows them: "sha256, sha512, sha1 or md5".
    static const std::string help = [] {
        const std::vector<std::string_view> names = checksumAlgorithms();
        std::string text = "give each file's digest, taken as it is read: ";
        for (std::size_t i = 0; i < names.size(); ++i)
            text += std::string(i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(names[i]);
        return text;
    }();
    OptionEntry entry = valued(0, "checksum", "ALGORITHM", help, Checksums);
    entry.choices = checksumAlgorithms();
    return entry;
}
const OptionEntry ChecksumOption = checksumOption();
const OptionEntry ManifestOption =
    valued(0, "manifest", "FILE",
           "check the files FILE lists against their digests, as sha256sum -c does; name the files given or found "
           "that it does not list",
           Checksums);

// Where the files of a run come from: the same for every command that takes
// many files.
std::vector<OptionEntry> withInputs(std::vector<OptionEntry> options)
{
    const std::vector<OptionEntry> inputs = {
        valued(0, "files-from", "LIST", "the names in LIST too, a line each (- is standard input)", Files),
        flag('0', "null", "names in LIST end with a NUL byte, not a line end", Files),
        flag('r', "recursive", "take the files under each folder given whose names end in .avf, any case, in byte order",
             Files),
        valued(0, "exclude", "PATTERN",
               "with -r, leave out what PATTERN matches: without '/' a name, with '/' the path below the folder; a "
               "folder matched is not entered (repeatable)",
               Files),
        valued(0, "max-depth", "N", "with -r, go at most N folders deep; 1: each folder's own files", Files),
    };
    options.insert(options.begin(), inputs.begin(), inputs.end());
    options.push_back(QuietOption);
    options.push_back(HelpOption);
    return options;
}

std::vector<OptionEntry> tableFormats(std::string_view csvHelp)
{
    return {
        flag(0, "json", "one JSON document: an array with an object per file", Output),
        flag(0, "json-lines", "JSON Lines: an object per file, a line each, whole if interrupted", Output),
        flag(0, "csv", csvHelp, Output),
    };
}

const std::vector<std::vector<std::string_view>> FormatsApart = {{"json", "json-lines", "csv"}};

constexpr std::string_view FilesOperands = "[OPTION]... FILE...";

// The footer of a command of many files, which needs a FILE or a list of
// them: --files-from, or for check and report a manifest too. Its status is
// every file's, but report's is the page's.
std::string_view filesFooter(bool takesManifest, bool statusOfAPage = false)
{
    const auto footer = [](std::string_view needed, std::string_view status) {
        return "FILE may be - for standard input. " + std::string(needed) + " is needed. Exit status: "
             + std::string(status)
             + ". Errors go to standard error as \"tessivar-cli: PATH: text\". Full "
               "documentation: man tessivar-cli";
    };
    constexpr std::string_view everyFile = "0 when every file succeeded, 1 when any failed, 2 for a usage error";
    static const std::string listed = footer("A FILE or --files-from", everyFile);
    static const std::string manifest = footer("A FILE, --files-from or --manifest", everyFile);
    static const std::string page =
        footer("A FILE, --files-from or --manifest",
               "0 when the page is written, whatever the files' verdicts; 1 when it is not, when -r could not read a "
               "folder or a link, or when the manifest finds fault; 2 for a usage error");
    return statusOfAPage ? page : takesManifest ? manifest : listed;
}

CommandEntry command(std::string_view name, std::string_view operands, std::string_view purpose,
                    std::vector<OptionEntry> options)
{
    CommandEntry entry;
    entry.name = name;
    entry.operands = operands;
    entry.purpose = purpose;
    entry.options = std::move(options);
    return entry;
}

CommandEntry infoEntry()
{
    std::vector<OptionEntry> options = tableFormats("CSV: a row per file");
    options.push_back(ChecksumOption);
    CommandEntry entry = command("info", FilesOperands,
                               "Print the header lines, frames listed, markers found and size of each file.",
                               withInputs(options));
    entry.apart = FormatsApart;
    entry.examples = {"tessivar-cli info clip.avf", "tessivar-cli info -r --csv archive/ > archive.csv"};
    entry.footer = filesFooter(false);
    return entry;
}

CommandEntry framesEntry()
{
    CommandEntry entry = command("frames", FilesOperands, "Print the frame list of each file: \"frame K @ OFFSET\".",
                               withInputs(tableFormats("CSV with the columns path, frame, offset, error and code")));
    entry.apart = FormatsApart;
    entry.examples = {"tessivar-cli frames clip.avf", "tessivar-cli frames --json-lines -r archive/ | jq .offsets"};
    entry.footer = filesFooter(false);
    return entry;
}

CommandEntry extractEntry()
{
    CommandEntry entry = command(
        "extract", FilesOperands, "Write the sound track of each file as a WAV file beside it.",
        withInputs({
            valued('o', "output-dir", "DIR",
                   "write the WAV files into DIR instead, made when missing; a file found with -r at its place below "
                   "its folder",
                   Output),
            flag(0, "skip-existing", "leave a WAV file that is there already as it is", Output),
            flag(0, "dry-run", "read every file and say what would be written, skipped or refused; write nothing",
                 Output),
            flag('c', "stdout", "write the one FILE's WAV file to standard output, for a player", Output),
            flag(0, "plan",
                 "write nothing: each FILE that would be written and its WAV file's path, each ended by a NUL byte, "
                 "for scripts",
                 Output),
            flag(0, "received",
                 "the one FILE's WAV file, made elsewhere, comes on standard input: put it in place if it came whole",
                 Output),
            JobsOption,
        }));
    entry.apart = {{"stdout", "plan", "received", "dry-run"},
                  {"stdout", "skip-existing"},
                  {"received", "skip-existing"},
                  {"stdout", "output-dir"}};
    entry.examples = {"tessivar-cli extract clip.avf", "tessivar-cli extract -r --skip-existing -o sounds/ archive/",
                     "tessivar-cli extract -c clip.avf | aplay"};
    entry.footer = "Standard input (-) can be extracted only with --stdout. Exit status: 0 when every file "
                  "succeeded, 1 when any failed, 2 for a usage error. Full documentation: man tessivar-cli";
    return entry;
}

CommandEntry dumpEntry()
{
    OptionEntry color = flag(0, "color",
                            "colour the marker bytes: never, always (no WHEN) or auto (the default: on a terminal, "
                            "without NO_COLOR); --colour too",
                            Output);
    color.value = Value::Optional;
    color.valueName = "WHEN";
    color.choices = {"never", "always", "auto"};
    CommandEntry entry =
        command("dump", "[OPTION]... FILE [FRAME]", "Show the bytes of a frame, the header or the lead-in in hexadecimal.",
                {
                    valued(0, "at", "OFFSET", "the frame holding the byte at OFFSET, that byte marked", What),
                    flag(0, "header", "the 16 bytes of the file header", What),
                    flag(0, "lead-in", "the sound's lead-in, 132300 bytes from byte 281", What),
                    valued('n', "bytes", "N", "show N bytes (default 384), or all", Output),
                    flag('C', "canonical", "hex and ASCII columns, as hexdump -C prints them", Output),
                    color,
                    spelling("colour", color),
                    flag(0, "raw", "write the bytes themselves, a whole frame unless -n says less", Output),
                    valued('o', "output", "FILE", "with --raw, the file to write (- for standard output)", Output),
                    QuietOption,
                    HelpOption,
                });
    // Which part to show, and --raw with -o, are dump's own to judge: FRAME
    // is one of the parts.
    entry.leastOperands = 1;
    entry.mostOperands = 2;
    entry.examples = {"tessivar-cli dump clip.avf 3", "tessivar-cli dump -C --at 0x20c30 clip.avf",
                     "tessivar-cli dump --raw -o frame3.bin clip.avf 3"};
    entry.footer = "FRAME counts from 0, as in the frame list. OFFSET and N are decimal, or hexadecimal after 0x. "
                  "FILE may be - for standard input. Exit status: 0 when shown or written, 1 when the file or the "
                  "part failed, 2 for a usage error. Full documentation: man tessivar-cli";
    return entry;
}

CommandEntry plotEntry()
{
    CommandEntry entry = command("plot", "[OPTION]... -o FILE VIDEO",
                               "Draw the frame sizes and the waveform of a video file as an SVG picture.",
                               {
                                   required(valued('o', "output", "FILE", "the SVG file to write, - for standard output",
                                                   Output)),
                                   valued(0, "width", "W", "in pixels, 100 to 20000 (default 1000)", Output),
                                   valued(0, "height", "H", "in pixels, 100 to 20000 (default 600)", Output),
                                   QuietOption,
                                   HelpOption,
                               });
    entry.leastOperands = 1;
    entry.mostOperands = 1;
    entry.examples = {"tessivar-cli plot -o clip.svg clip.avf",
                     "tessivar-cli plot -o - clip.avf | rsvg-convert > clip.png"};
    entry.footer = "VIDEO may be - for standard input. Exit status: 0 when written, 1 when the file failed, 2 for a "
                  "usage error. Full documentation: man tessivar-cli";
    return entry;
}

CommandEntry checkEntry()
{
    std::vector<OptionEntry> options =
        tableFormats("CSV with the columns path, code and text: a row a problem, or a row with text ok");
    options.push_back(JobsOption);
    options.push_back(ChecksumOption);
    options.push_back(ManifestOption);
    options.push_back(valued(0, "manifest-out", "FILE",
                             "write each file's digest to FILE as sha256sum does (sha256 unless --checksum says)",
                             Checksums));
    CommandEntry entry = command("check", FilesOperands, "Say what is wrong with each file: a line a problem, or ok.",
                               withInputs(options));
    entry.apart = {{"json", "json-lines", "csv"}, {"manifest", "manifest-out"}};
    entry.examples = {"tessivar-cli check clip.avf", "tessivar-cli check -r -q archive/ || echo 'some need a look'",
                     "tessivar-cli check -r --manifest-out archive/SHA256SUMS archive/",
                     "tessivar-cli check -r --manifest archive/SHA256SUMS archive/"};
    entry.footer = filesFooter(true);
    return entry;
}

CommandEntry reportEntry()
{
    CommandEntry entry = command("report", "[OPTION]... -o PAGE FILE...", "Write a catalogue of the files as one HTML page.",
                               withInputs({
                                   required(valued('o', "output", "PAGE", "the page to write, - for standard output",
                                                   Output)),
                                   JobsOption,
                                   ChecksumOption,
                                   ManifestOption,
                               }));
    entry.examples = {"tessivar-cli report -r -o archive.html archive/"};
    entry.footer = filesFooter(true, true);
    return entry;
}

CommandEntry programEntryMade()
{
    CommandEntry entry = command({}, "COMMAND [OPTION]... [FILE]...",
                               "Look inside [AVF-95] video files: header, frames, sound track and bytes.",
                               {
                                   flag('h', "help", "show this help; COMMAND --help shows a command's", Other),
                                   flag('V', "version", "show the version", Other),
                               });
    entry.mostOperands = 0;
    entry.examples = {"tessivar-cli info clip.avf", "tessivar-cli extract -r archive/", "tessivar-cli extract --help"};
    entry.footer = "Full documentation: man tessivar-cli";
    return entry;
}

} // namespace

const CommandEntry &programEntry()
{
    static const CommandEntry entry = programEntryMade();
    return entry;
}

const std::vector<const CommandEntry *> &commandEntries()
{
    static const CommandEntry entries[] = {infoEntry(), framesEntry(), extractEntry(), dumpEntry(),
                                        plotEntry(), checkEntry(),  reportEntry()};
    static const std::vector<const CommandEntry *> all = [] {
        std::vector<const CommandEntry *> pointers;
        for (const CommandEntry &entry : entries)
            pointers.push_back(&entry);
        return pointers;
    }();
    return all;
}

std::string commandNames()
{
    std::string names;
    const auto &all = commandEntries();
    for (std::size_t i = 0; i < all.size(); ++i)
        names += (i == 0 ? "" : i + 1 == all.size() ? " or " : ", ") + std::string(all[i]->name);
    return names;
}

const CommandEntry *commandEntry(std::string_view name)
{
    const auto &all = commandEntries();
    const auto found = std::find_if(all.begin(), all.end(), [&](const CommandEntry *entry) { return entry->name == name; });
    return found == all.end() ? nullptr : *found;
}
