/*
 * Decides whether a path may be written, then writes it by the route that suits what stands there.
 * Inputs are registered with protect before the outputs are written, as each check compares
 * against that list. Both write and writeInPlace run checkReplacing before they open anything for
 * writing, and a refusal leaves as an exception.
 */
#include "output_guard.h"

#include "video/avf_layout.h"

#include <algorithm>
#include <cerrno>
#include <optional>

namespace {

// Whether the regular file at path starts with the video signature; a file
// that cannot be read is not known to.
bool startsWithSignature(const std::string &path)
{
    try {
        const File file = File::openRead(path.c_str());
        // A shorter file cannot match, and the read below would run past its end.
        if (file.size() < AvfSignature.size())
            return false;
        std::array<char, AvfSignature.size()> start{};
        file.readAt(start.data(), start.size(), 0);
        return start == AvfSignature;
    } catch (const AppError &) {
        return false;
    }
}

// Block devices are not listed: checkReplacing has refused them by then.
bool writtenInto(FileKind kind)
{
    return kind == FileKind::Fifo || kind == FileKind::CharacterDevice || kind == FileKind::Socket;
}

} // namespace

void OutputGuard::protect(const FileStamp &input)
{
    inputs_.push_back(input);
}

void OutputGuard::protect(const std::string &inputPath)
{
    // The stamp is taken now, so the input must already exist when this is called.
    if (const std::optional<FileStamp> input = stampOf(inputPath.c_str()))
        protect(*input);
}

void OutputGuard::checkReplacing(const std::string &path) const
{
    const std::optional<FileStamp> existing = stampOf(path.c_str());
    if (!existing)
        return;
    // Comes before the look at the kind, so an input is refused even if it is a FIFO or a device.
    if (std::any_of(inputs_.begin(), inputs_.end(), [&](const FileStamp &input) { return input.sameFileAs(*existing); }))
        throw OutputRefused(path, "is an input of this run; not replaced");
    switch (existing->kind) {
    case FileKind::BlockDevice: throw OutputRefused(path, "is a block device; not written");
    case FileKind::Folder: throw FileError::fromSystem(EISDIR, path.c_str());
    // Only a regular file is opened to look for the signature; opening a FIFO could wait for a
    // writer, and reading it would use up its data.
    case FileKind::Regular:
        if (startsWithSignature(path))
            throw OutputRefused(path, "is an [AVF-95] video; not replaced");
        break;
    default: break;
    }
}

void OutputGuard::write(const std::string &path, const WriteContents &contents) const
{
    checkReplacing(path);
    const std::optional<FileStamp> existing = stampOf(path.c_str());
    if (existing && writtenInto(existing->kind)) {
        File file = File::openWrite(path.c_str());
        contents(file);
        file.close();
        return;
    }
    // The same check goes along, so a path writeReplacing passes to it is refused on the same
    // terms.
    writeReplacing(path, contents, [this](const std::string &taken) { checkReplacing(taken); });
}

void OutputGuard::write(const std::string &path, std::string_view contents) const
{
    // A lambda does not convert to a string_view, so this picks the overload above and does not
    // call itself.
    write(path, [&](File &file) { file.write(contents.data(), contents.size()); });
}

void OutputGuard::writeInPlace(const std::string &path, const WriteContents &contents) const
{
    // Must come before create, which empties the file: a refusal after it would be too late.
    checkReplacing(path);
    File file = File::create(path.c_str());
    contents(file);
    file.close();
}
