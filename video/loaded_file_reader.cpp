#include "loaded_file_reader.h"

#include "load.h"
#include "loaded_file.h"
#include "platform/app_error.h"

#include <algorithm>
#include <vector>

bool LoadedFileReader::kept(std::uint64_t begin, std::uint64_t end) const
{
    return end <= begin || state_.snapshot.holds(begin, static_cast<std::size_t>(end - begin));
}

void LoadedFileReader::prepare(std::uint64_t begin, std::uint64_t end, const std::string &neededFor)
{
    if (!kept(begin, end))
        file(neededFor);
}

void LoadedFileReader::read(std::uint64_t offset, std::size_t n, std::uint8_t *to)
{
    if (state_.snapshot.holds(offset, n))
        state_.snapshot.read(offset, n, to);
    else
        readFromFile(offset, n, to, "bytes " + std::to_string(offset) + " on were not kept");
}

void LoadedFileReader::readInChunks(std::uint64_t begin, std::uint64_t end,
                                    const std::function<void(const std::uint8_t *, std::size_t)> &take)
{
    std::vector<std::uint8_t> chunk;
    for (std::uint64_t at = begin; at < end; at += chunk.size()) {
        chunk.resize(static_cast<std::size_t>(std::min<std::uint64_t>(ChunkBytes, end - at)));
        if (readsAgain())
            readFromFile(at, chunk.size(), chunk.data(), "bytes " + std::to_string(at) + " on");
        else
            read(at, chunk.size(), chunk.data());
        take(chunk.data(), chunk.size());
    }
}

void LoadedFileReader::readFromFile(std::uint64_t offset, std::size_t n, std::uint8_t *to, const std::string &neededFor)
{
    const File &from = file(neededFor);
    from.readAt(to, n, offset);
    // A file written meanwhile gives none of the bytes read.
    if (from.stamp() != state_.readStamp)
        throw AppError(ChangedSinceLoaded);
}

bool LoadedFileReader::readsAgain() const
{
    return state_.readStamp.regular() && state_.fileName != StandardInputName;
}

const File &LoadedFileReader::file(const std::string &neededFor)
{
    if (file_)
        return *file_;
    if (!readsAgain())
        throw AppError(neededFor + ": only a file named can be read again for it, not standard input or a pipe");
    File opened = File::openRead(state_.fileName.c_str());
    // The bytes shown must be those of the file loaded, or none.
    if (!opened.stamp().regular() || opened.stamp() != state_.readStamp)
        throw AppError(ChangedSinceLoaded);
    return file_.emplace(std::move(opened));
}
