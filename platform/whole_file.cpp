#include "whole_file.h"

#include "file.h"
#include "path_text.h"
#include "system_info.h"

#include <optional>

namespace {

// "folder/.clip.wav.SUFFIX": hidden, in the same folder, so the rename
// that completes it never crosses file systems.
std::string temporaryNameBeside(const std::string &path, const std::string &suffix)
{
    const std::string name = nameOf(path);
    return path.substr(0, path.size() - name.size()) + "." + name + "." + suffix;
}

// Tries temporary names beside path until claim takes one, and returns it.
template <typename Claim>
std::string claimTemporaryName(const std::string &path, Claim claim)
{
    for (;;) {
        std::string temporary = temporaryNameBeside(path, randomNameSuffix());
        if (claim(temporary))
            return temporary;
    }
}

void renameOrRemove(const std::string &temporary, const std::string &path)
{
    try {
        renameFile(temporary.c_str(), path.c_str());
    } catch (...) {
        removeFile(temporary.c_str());
        throw;
    }
}

} // namespace

void writeReplacing(const std::string &path, const WriteContents &write, void (*started)(const char *temporaryPath))
{
    // Best: a file with no name until it is whole. It takes its name in one
    // step when that is free, or a temporary name first and then, by
    // rename, the place of the file there.
    if (std::optional<File> unnamed = File::createUnnamed(folderOf(path).c_str())) {
        write(*unnamed);
        if (!unnamed->tryLinkTo(path.c_str())) {
            const std::string temporary =
                claimTemporaryName(path, [&](const std::string &name) { return unnamed->tryLinkTo(name.c_str()); });
            if (started)
                started(temporary.c_str());
            renameOrRemove(temporary, path);
        }
        unnamed->close();
        return;
    }
    writeViaTemporaryName(path, write, started);
}

void writeViaTemporaryName(const std::string &path, const WriteContents &write,
                           void (*started)(const char *temporaryPath))
{
    const unsigned mode = createdFileMode();
    std::optional<File> created;
    const std::string temporary = claimTemporaryName(path, [&](const std::string &name) {
        if (std::optional<File> file = File::createNew(name.c_str(), mode))
            created.emplace(std::move(*file));
        return created.has_value();
    });
    if (started)
        started(temporary.c_str());
    try {
        write(*created);
        created->close();
    } catch (...) {
        removeFile(temporary.c_str());
        throw;
    }
    renameOrRemove(temporary, path);
}

void writeFileWhole(const std::string &path, std::string_view contents)
{
    writeReplacing(path, [&](File &file) { file.write(contents.data(), contents.size()); });
}
