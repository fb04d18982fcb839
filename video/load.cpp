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

// The first eight bytes must be the signature exactly. A file too short to
// hold the rest of the header is refused too: its fields are not there.
bool isAvfFile(const ByteArray &data)
{
    return data.size() >= AvfHeaderBytes
        && std::memcmp(data.data(), AvfSignature.data(), AvfSignature.size()) == 0;
}

constexpr std::size_t MaxFileBytes = INT32_MAX;

// A pipe, FIFO or device tells nothing of its size: it is read in order to
// its end, under the same limit as a file. The frame scan then tests it whole.
void readToTheEnd(LoadedFile &state, const File &file, const LoadTuning &tuning)
{
    file.makeBlocking();
    const std::size_t chunk = std::max<std::size_t>(tuning.chunkBytes, 1);
    std::size_t size = 0;
    state.fileData.resize(0);
    for (;;) {
        if (size == state.fileData.size()) {
            if (size == MaxFileBytes) {
                std::uint8_t probe;
                if (file.readSome(&probe, 1) > 0)
                    throw RangeError();
                break;
            }
            state.fileData.resize(std::min(MaxFileBytes, std::max(size + chunk, size * 2)));
        }
        const std::size_t got =
            file.readSome(state.fileData.data() + size, std::min(chunk, state.fileData.size() - size));
        if (got == 0)
            break;
        size += got;
    }
    state.fileData.resize(size);
}

void readWhole(LoadedFile &state, const File &file, const LoadTuning &tuning, StreamReading streams)
{
    state.scannedRanges.clear();
    state.openedStamp = file.stamp();
    if (!state.openedStamp.regular && streams == StreamReading::ToTheEnd) {
        readToTheEnd(state, file, tuning);
        state.readStamp = state.openedStamp; // a stream's stamp moves as it is read
        return;
    }
    const std::uint64_t size = state.openedStamp.size;
    if (size > MaxFileBytes)
        throw RangeError(); // never read such a file modulo 2^32
    state.fileData.resize(static_cast<std::size_t>(size));
    state.scannedRanges = readAndScan(file, state.fileData.data(), state.fileData.size(), tuning);
    state.readStamp = file.stamp();
}

LoadOutcome checkAndSize(LoadedFile &state)
{
    state.header = AvfHeader(state.fileData.data(), state.fileData.size());
    state.framesFound = 0;
    if (!isAvfFile(state.fileData))
        return LoadOutcome::Rejected;
    state.frameOffsets.resize(state.header.frames());
    return LoadOutcome::Accepted;
}

} // namespace

LoadOutcome loadFile(LoadedFile &state, const std::string &path, const LoadTuning &tuning,
                     StreamReading streams)
{
    setFileName(state, path);
    File file = File::openRead(state.fileName.c_str());
    readWhole(state, file, tuning, streams);
    file.close();
    return checkAndSize(state);
}

LoadOutcome loadStandardInput(LoadedFile &state, const LoadTuning &tuning)
{
    state.fileName = StandardInputName;
    File file = File::standardInput();
    readWhole(state, file, tuning, StreamReading::ToTheEnd);
    file.close();
    return checkAndSize(state);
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
    const std::array<std::uint32_t, 3> values = {header.width(), header.height(), header.frames()};
    std::array<std::string, 3> lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = std::string(HeaderLabels[i]) + ": " + std::to_string(values[i]);
    return lines;
}
