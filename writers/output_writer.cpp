#include "output_writer.h"

#include "platform/folder.h"
#include "platform/interrupts.h"
#include "platform/path_text.h"
#include "platform/system_info.h"
#include "video/avf_format.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <optional>
#include <utility>

namespace {

// Whether a regular file starts with the video signature; a file that
// cannot be read might.
enum class Signature { Video, Other, Unknown };
Signature signatureOf(const File &file)
{
    try {
        const File reading = file.reopenForReading();
        if (reading.size() < AvfSignature.size())
            return Signature::Other;
        std::array<char, AvfSignature.size()> start{};
        reading.readAt(start.data(), start.size(), 0);
        return startsWithAvfSignature(std::string_view(start.data(), start.size())) ? Signature::Video
                                                                                     : Signature::Other;
    } catch (const AppError &) {
        return Signature::Unknown;
    }
}

// ".clip.wav.SUFFIX": hidden, in the same folder, so the rename that
// completes it never crosses file systems; the name is shortened where the
// whole would pass the longest name the system takes.
std::string temporaryNameFor(const std::string &name)
{
    const std::string suffix = randomNameSuffix();
    const std::size_t room = NAME_MAX - 2 - suffix.size();
    return "." + name.substr(0, room) + "." + suffix;
}

// A new file beside the output, removed again unless it took the output's
// name; an interrupt meanwhile removes it too.
class TemporaryFile {
public:
    // Made readable and writable by its owner alone, until it is whole.
    TemporaryFile(const Folder &folder, const std::string &name, const std::string &shownPath) : folder_(folder)
    {
        for (;;) {
            name_ = temporaryNameFor(name);
            const UninterruptedSection section;
            noteTemporaryFile(folder.descriptor(), name_.c_str());
            std::optional<File> made = [&] {
                try {
                    return File::createNew(folder, name_, 0600, shownPath);
                } catch (...) {
                    forgetTemporaryFile();
                    throw;
                }
            }();
            if (made) {
                file_.emplace(std::move(*made));
                return;
            }
            // The name is another's: never removed on an interrupt.
            forgetTemporaryFile();
        }
    }
    ~TemporaryFile()
    {
        const UninterruptedSection section;
        if (!renamed_)
            removeIn(folder_.descriptor(), name_.c_str());
        forgetTemporaryFile();
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    File &file() { return *file_; }
    const std::string &name() const { return name_; }
    // It now has the output's name: nothing to remove.
    void renamed() { renamed_ = true; }

private:
    const Folder &folder_;
    std::string name_;
    std::optional<File> file_;
    bool renamed_ = false;
};

// A file found at an output's name is written into by a descriptor of its
// own, opened again for writing, unless it is one of ours as it stands (a
// link to standard output that is a regular file).
bool opensAgainToWrite(const File &found)
{
    return found.stamp().kind != FileKind::Regular;
}

} // namespace

// What stands at an output's name: a file to write into, or else one to
// replace, with the permissions it has (none for nothing or a link: a new
// file's).
struct OutputWriter::Target {
    std::optional<File> writtenInto;
    std::optional<FileAccess> replaced;
};

void OutputWriter::protect(const FileStamp &input)
{
    inputs_.push_back(input);
}

void OutputWriter::protect(const std::string &inputPath)
{
    const std::string folder = folderOf(inputPath);
    const auto [seen, first] = folders_.try_emplace(folder);
    if (first)
        seen->second = stampOf(folder.c_str());
    if (seen->second)
        places_.push_back({seen->second->device, seen->second->inode, nameOf(inputPath)});
    const std::optional<FileStamp> name = stampOfName(inputPath.c_str());
    if (!name)
        return;
    protect(*name);
    // A link is kept itself too, and the file it leads to: one whose file is
    // not there is still an input of the run, and no output takes its name.
    if (name->kind == FileKind::Link)
        if (const std::optional<FileStamp> input = stampOf(inputPath.c_str()))
            protect(*input);
}

OutputWriter::Target OutputWriter::judge(const Folder &folder, const std::string &name,
                                         const std::string &shownPath) const
{
    const std::optional<FileStamp> itself = stampOfNameIn(folder, name);
    const auto refuseAnInput = [&] {
        throw OutputRefused(shownPath, inputsAreLoaded_ ? "is the video loaded; not replaced"
                                                        : "is an input of this run; not replaced");
    };
    if ((itself && isProtected(*itself)) || isAnInputsPlace(folder, name))
        refuseAnInput();
    std::optional<File> there = File::lookUp(folder, name, shownPath);
    if (!there)
        return {};
    const FileStamp stamp = there->stamp();
    const bool link = itself && itself->kind == FileKind::Link;
    // A link to this process's own standard output or error
    // (/dev/stdout) is that descriptor, as a shell takes it.
    for (const int standard : {1, 2}) {
        const std::optional<FileStamp> stream = stampOfDescriptor(standard);
        if (link && stream && stream->sameFileAs(stamp) && !isProtected(stamp))
            return {File::duplicate(standard), std::nullopt};
    }
    if (isProtected(stamp))
        refuseAnInput();
    switch (stamp.kind) {
    case FileKind::BlockDevice: throw OutputRefused(shownPath, "is a block device; not written");
    case FileKind::Folder: throw FileError::fromSystem(EISDIR, shownPath.c_str());
    case FileKind::Fifo:
    case FileKind::CharacterDevice:
    case FileKind::Socket: return {std::move(there), std::nullopt};
    case FileKind::Regular:
        switch (signatureOf(*there)) {
        case Signature::Video: throw OutputRefused(shownPath, "is an [AVF-95] video; not replaced");
        case Signature::Unknown: throw OutputRefused(shownPath, "cannot be read to see whether it is a video; not replaced");
        case Signature::Other: break;
        }
        break;
    default: break;
    }
    // A link is replaced by a file of its own, with a new file's permissions.
    if (link)
        return {};
    return {std::nullopt, there->access()};
}

bool OutputWriter::isAnInputsPlace(const Folder &folder, const std::string &name) const
{
    if (places_.empty())
        return false;
    const std::optional<FileStamp> itself = stampOfDescriptor(folder.descriptor());
    return itself && std::any_of(places_.begin(), places_.end(), [&](const Place &place) {
               return place.device == itself->device && place.inode == itself->inode && place.name == name;
           });
}

bool OutputWriter::isProtected(const FileStamp &file) const
{
    return std::any_of(inputs_.begin(), inputs_.end(), [&](const FileStamp &input) { return input.sameFileAs(file); });
}

File OutputWriter::openToWrite(const File &found, const std::string &shownPath) const
{
    const bool fifo = found.stamp().kind == FileKind::Fifo;
    try {
        return found.reopenForWriting(shownPath, waitsForReaders_ || !fifo);
    } catch (const FileError &error) {
        if (fifo && error.systemError() == ENXIO)
            throw OutputRefused(shownPath, "is a FIFO that no program reads; not written");
        throw;
    }
}

void OutputWriter::write(const Folder &folder, const std::string &name, const std::string &shownPath,
                         const WriteContents &contents) const
{
    Target target = judge(folder, name, shownPath);
    if (target.writtenInto) {
        // A descriptor of our own (standard output) is written as it is;
        // a FIFO or device, opened for writing.
        File into = opensAgainToWrite(*target.writtenInto) ? openToWrite(*target.writtenInto, shownPath)
                                                             : std::move(*target.writtenInto);
        contents(into);
        into.close();
        return;
    }
    TemporaryFile made(folder, name, shownPath);
    const FileAccess created = made.file().access();
    const FileAccess asNew{createdFileMode(), created.owner, created.group};
    contents(made.file());
    FileAccess given = target.replaced.value_or(asNew);
    made.file().takeAccess(given);
    made.file().sync();
    if (!renameIfFreeIn(folder, made.name(), name, shownPath)) {
        // A name that is taken is judged again right before it is replaced,
        // as what stands there now.
        const Target now = judge(folder, name, shownPath);
        if (now.writtenInto)
            throw OutputRefused(shownPath, "became a FIFO or device while it was written; not replaced");
        if (now.replaced.value_or(asNew) != given) {
            given = now.replaced.value_or(asNew);
            made.file().takeAccess(given);
            made.file().sync();
        }
        renameIn(folder, made.name(), name, shownPath);
    }
    made.renamed();
    folder.sync(made.file());
    made.file().close();
}

std::pair<Folder, std::string> OutputWriter::placeOf(const std::string &path)
{
    // "out/" and ".." name folders, which a judgement of "." refuses.
    const std::string name = nameOf(path);
    const bool folderItself = name.empty() || name == "." || name == "..";
    return {Folder::open(folderItself ? path : folderOf(path), path), folderItself ? "." : name};
}

void OutputWriter::write(const std::string &path, const WriteContents &contents) const
{
    const auto [folder, name] = placeOf(path);
    write(folder, name, path, contents);
}

void OutputWriter::checkPlace(const std::string &path) const
{
    const auto [folder, name] = placeOf(path);
    judge(folder, name, path);
}

void OutputWriter::checkWrite(const std::string &path) const
{
    const auto [folder, name] = placeOf(path);
    const Target target = judge(folder, name, path);
    if (!target.writtenInto)
        folder.checkTakesNewFile(path); // where the temporary file is made
    else if (opensAgainToWrite(*target.writtenInto))
        target.writtenInto->checkWritable(path);
}

void OutputWriter::write(const std::string &path, std::string_view contents) const
{
    write(path, [&](File &file) { file.write(contents.data(), contents.size()); });
}

OutputWriter windowWriter(const FileStamp &loaded)
{
    OutputWriter writer;
    writer.protect(loaded);
    writer.inputsAreLoaded_ = true;
    writer.waitsForReaders_ = false;
    return writer;
}
