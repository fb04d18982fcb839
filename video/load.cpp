#include "load.h"

#include "loaded_file.h"
#include "platform/app_error.h"
#include "platform/file.h"

#include <algorithm>
#include <cstring>

namespace {

void setFileName(LoadedFile &state, const std::string &path)
{
    if (path.find('\0') != std::string::npos)
        throw FileError(FileError::InvalidFilename);
    state.fileName = path;
}

void readWhole(LoadedFile &state, const LoadTuning &tuning)
{
    state.scannedRanges.clear();
    File file = File::openRead(state.fileName.c_str());
    state.openedStamp = file.stamp();
    const std::uint64_t size = state.openedStamp.size;
    if (size > static_cast<std::uint64_t>(INT32_MAX))
        throw RangeError(); // never read such a file modulo 2^32
    state.fileData.resize(static_cast<std::size_t>(size));
    state.scannedRanges = readAndScan(file, state.fileData.data(), state.fileData.size(), tuning);
    state.readStamp = file.stamp();
    file.close();
}

// The first eight bytes must be the signature exactly. A file too short to
// hold the rest of the header is refused too: its fields are not there.
bool isAvfFile(const ByteArray &data)
{
    return data.size() >= AvfHeaderBytes
        && std::memcmp(data.data(), AvfSignature.data(), AvfSignature.size()) == 0;
}

} // namespace

LoadOutcome loadFile(LoadedFile &state, const std::string &path, const LoadTuning &tuning)
{
    setFileName(state, path);
    readWhole(state, tuning);
    state.header = AvfHeader(state.fileData.data(), state.fileData.size());
    state.framesFound = 0;
    if (!isAvfFile(state.fileData))
        return LoadOutcome::Rejected;
    state.frameOffsets.resize(state.header.frames());
    return LoadOutcome::Accepted;
}

void checkWindowPath(const std::string &path)
{
    // A cut-down path could name another file, and the sound file's path is
    // made from it: refuse rather than truncate.
    if (path.size() > WindowPathBytes)
        throw AppError("Path too long: at most 255 bytes");
}

std::array<std::string, 3> headerLines(const AvfHeader &header)
{
    return {"width: " + std::to_string(header.width()),
            "height: " + std::to_string(header.height()),
            "frames: " + std::to_string(header.frames())};
}
