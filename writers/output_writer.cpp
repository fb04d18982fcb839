#include "output_writer.h"

#include "platform/folder.h"
#include "platform/interrupts.h"
#include "platform/path_text.h"
#include "platform/system_info.h"
#include "video/avf_layout.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <optional>

namespace {

// Whether the regular file starts with the video signature; a file that
// cannot be read is not known to.
bool startsWithSignature(const File &file)
{
    try {
        const File reading = file.reopenForReading();
        if (reading.size() < AvfSignature.size())
            return false;
        std::array<char, AvfSignature.size()> start{};
        reading.readAt(start.data(), start.size(), 0);
        return start == AvfSignature;
    } catch (const AppError &) {
        return false;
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
    TemporaryFile(const Folder &folder, const std::string &name, unsigned mode, const std::string &shownPath)
        : folder_(folder)
    {
        for (;;) {
            name_ = temporaryNameFor(name);
            const WholeStep step;
            noteTemporaryFile(folder.descriptor(), name_.c_str());
            try {
                if (std::optional<File> made = File::createNew(folder, name_, mode, shownPath)) {
                    file_.emplace(std::move(*made));
                    return;
                }
            } catch (...) {
                forgetTemporaryFile();
                throw;
            }
        }
    }
    ~TemporaryFile()
    {
        const WholeStep step;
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

} // namespace

// What stands at an output's name: nothing, a file to write into, or one
// to replace with the permissions it has.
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
    if (const std::optional<FileStamp> input = stampOf(inputPath.c_str()))
        protect(*input);
}

OutputWriter::Target OutputWriter::judge(const Folder &folder, const std::string &name,
                                         const std::string &shownPath) const
{
    std::optional<File> there = File::lookUp(folder, name, shownPath);
    if (!there)
        return {};
    const FileStamp stamp = there->stamp();
    if (std::any_of(inputs_.begin(), inputs_.end(), [&](const FileStamp &input) { return input.sameFileAs(stamp); }))
        throw OutputRefused(shownPath, "is an input of this run; not replaced");
    switch (stamp.kind) {
    case FileKind::BlockDevice: throw OutputRefused(shownPath, "is a block device; not written");
    case FileKind::Folder: throw FileError::fromSystem(EISDIR, shownPath.c_str());
    case FileKind::Fifo:
    case FileKind::CharacterDevice:
    case FileKind::Socket: return {std::move(there), std::nullopt};
    case FileKind::Regular:
        if (startsWithSignature(*there))
            throw OutputRefused(shownPath, "is an [AVF-95] video; not replaced");
        break;
    default: break;
    }
    // A link is replaced by a file of its own, with a new file's permissions.
    const std::optional<FileStamp> itself = stampOfNameIn(folder, name);
    if (itself && itself->kind == FileKind::Link)
        return {};
    return {std::nullopt, there->access()};
}

void OutputWriter::write(const Folder &folder, const std::string &name, const std::string &shownPath,
                         const WriteContents &contents) const
{
    Target target = judge(folder, name, shownPath);
    if (target.writtenInto) {
        File into = target.writtenInto->reopenForWriting(shownPath);
        contents(into);
        into.close();
        return;
    }
    TemporaryFile made(folder, name, target.replaced ? 0600 : createdFileMode(), shownPath);
    contents(made.file());
    if (target.replaced)
        made.file().takeAccess(*target.replaced);
    made.file().syncData();
    made.file().close();
    if (!renameIfFreeIn(folder, made.name(), name, shownPath)) {
        // Something took the name meanwhile: judged again, as what it is now.
        judge(folder, name, shownPath);
        renameIn(folder, made.name(), name, shownPath);
    }
    made.renamed();
    folder.sync();
}

void OutputWriter::write(const std::string &path, const WriteContents &contents) const
{
    // "out/" and ".." name folders, which a judgement of "." refuses.
    const std::string name = nameOf(path);
    const bool folderItself = name.empty() || name == "." || name == "..";
    const Folder folder = Folder::open(folderItself ? path : folderOf(path), path);
    write(folder, folderItself ? "." : name, path, contents);
}

void OutputWriter::write(const std::string &path, std::string_view contents) const
{
    write(path, [&](File &file) { file.write(contents.data(), contents.size()); });
}
