#include "whole_file.h"

#include "file.h"
#include "interrupts.h"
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

// A new file under a temporary name beside path, noted as it is made.
File createTemporaryBeside(const std::string &path, std::string &temporary)
{
    const unsigned mode = createdFileMode();
    for (;;) {
        temporary = temporaryNameBeside(path, randomNameSuffix());
        const WholeStep step;
        noteTemporaryFile(temporary.c_str());
        if (std::optional<File> file = File::createNew(temporary.c_str(), mode))
            return std::move(*file);
    }
}

} // namespace

void writeReplacing(const std::string &path, const WriteContents &write, const CheckReplacing &beforeReplacing)
{
    std::string temporary;
    File created = [&] {
        try {
            return createTemporaryBeside(path, temporary);
        } catch (...) {
            forgetTemporaryFile();
            throw;
        }
    }();
    try {
        write(created);
        created.close();
        if (!renameIfFree(temporary.c_str(), path.c_str())) {
            if (beforeReplacing)
                beforeReplacing(path);
            renameFile(temporary.c_str(), path.c_str());
        }
    } catch (...) {
        removeFile(temporary.c_str());
        forgetTemporaryFile();
        throw;
    }
    forgetTemporaryFile();
}
