#include "load.h"

#include "byte_sink.h"
#include "frame_scan.h"
#include "load_watch.h"
#include "loaded_file.h"
#include "platform/app_error.h"
#include "platform/file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

namespace {

void setFileName(LoadedFile &state, const std::string &path)
{
    if (path.find('\0') != std::string::npos)
        throw FileError(FileError::InvalidFilename);
    state.fileName = path;
}

// The header of a file of size bytes, read alone: incomplete when the file
// is shorter.
AvfHeader readHeader(const File &file, std::uint64_t size)
{
    std::uint8_t header[AvfHeaderBytes] = {};
    const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(size, AvfHeaderBytes));
    file.readAt(header, n, 0);
    return AvfHeader(header, n);
}

// A regular file too large to load, read to its end for a sink that asks
// for every byte (a checksum of a large file that is no video); nothing is
// kept. Told by an error of its own, so that the load can say that it read
// the file in full, or that it changed meanwhile. A stream is not read on
// past the limit: it may have no end.
class ReadPastTheLimit : public RangeError {
public:
    explicit ReadPastTheLimit(bool changed) : changed(changed) {}
    bool changed;
};

[[noreturn]] void passTheFileToTheSink(LoadedFile &state, const File &file, const LoadTuning &tuning)
{
    const std::uint64_t size = state.openedStamp.size;
    if (tuning.watch)
        tuning.watch->knowSize(size);
    std::vector<std::uint8_t> chunk(std::max<std::size_t>(tuning.chunkBytes, 1));
    for (std::uint64_t at = 0; at < size;) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), size - at));
        file.readAt(chunk.data(), n, at);
        tuning.sink->take(chunk.data(), n);
        if (tuning.watch)
            tuning.watch->chunkRead(n);
        at += n;
    }
    state.readStamp = file.stamp();
    throw ReadPastTheLimit(changedWhileRead(state));
}

// Fewer bytes than a file held when it was opened, and its stamp moved
// since: it was cut short while it was read.
class CutShortWhileRead {};

// Sets the stores of the file before aside for the next load, which empties
// each it takes (readAndScan) and gives back the rest.
void setStoresAside(LoadedFile &state)
{
    for (ScannedRange &range : state.scannedRanges)
        state.spareStores.push_back(std::move(range.kept));
    for (KeptBytes &part : state.snapshot.parts)
        state.spareStores.push_back(std::move(part));
    state.scannedRanges.clear();
    state.snapshot.parts.clear();
}

// However a read ends, the spare stores it did not take are given back.
struct SparesGivenBack {
    std::vector<KeptBytes> &spares;
    ~SparesGivenBack() { spares.clear(); }
};

// A regular file, read by its size.
void readBySize(LoadedFile &state, const File &file, const LoadTuning &tuning)
{
    const std::uint64_t size = state.openedStamp.size;
    // The header first: how many frames it announces bounds what is kept,
    // and of a file too large to load it still tells whether it is a video.
    state.header = readHeader(file, size);
    if (size > MaxFileBytes) {
        if (tuning.sink)
            passTheFileToTheSink(state, file, tuning);
        throw RangeError(); // never read such a file modulo 2^32
    }
    if (tuning.watch)
        tuning.watch->knowSize(size);
    state.fileSize = size;
    state.scannedRanges =
        readAndScan(file, size, state.header.signedAndComplete() ? state.header.frames() : 0, tuning,
                    &state.spareStores);
    state.readStamp = file.stamp();
}

void readWhole(LoadedFile &state, const File &file, const LoadTuning &tuning, StreamReading streams)
{
    setStoresAside(state);
    const SparesGivenBack givenBack{state.spareStores};
    state.longFrame = tuning.longFrame;
    state.longFrameBytes = tuning.longFrameBytes;
    state.openedStamp = file.stampWhenOpened();
    if (!state.openedStamp.regular() && streams == StreamReading::ToTheEnd) {
        // A pipe, FIFO or device tells nothing of its size: read in order.
        StreamRead read = readStreamAndScan(file, tuning, &state.spareStores);
        state.fileSize = read.size;
        state.header = read.header;
        state.scannedRanges.push_back(std::move(read.range));
        state.readStamp = state.openedStamp; // a stream's stamp moves as it is read
        return;
    }
    try {
        readBySize(state, file, tuning);
    } catch (const FileError &error) {
        // A file that says it holds more than it gives, and has not changed
        // (some of the system's own), is only short.
        if (error.number() == FileError::ReadBeyondEnd && file.stamp() != state.openedStamp)
            throw CutShortWhileRead();
        throw;
    }
}

LoadResult failed(LoadOutcome outcome, const std::string &text)
{
    return {outcome, text, text};
}

// The first eight bytes must be the signature exactly. A file too short to
// hold the rest of the header is refused too: its fields are not there.
LoadResult checkAndSize(LoadedFile &state)
{
    state.framesFound = 0;
    if (!state.header.signedAndComplete())
        return failed(LoadOutcome::NotAvf, "invalid file!");
    try {
        state.frameOffsets.resize(state.header.frames());
    } catch (const RangeError &error) {
        return failed(LoadOutcome::TooManyFrames, error.what());
    }
    return {};
}

// The result of a read that got to the file's end.
LoadResult readInFull(const LoadedFile &state, LoadResult result)
{
    result.readInFull = !changedWhileRead(state);
    return result;
}

// Runs a load's steps, telling every way they can fail by its kind.
template <typename Steps>
LoadResult loadSafely(const Steps &steps)
{
    try {
        return steps();
    } catch (const Cancelled &error) {
        return failed(LoadOutcome::Cancelled, error.what());
    } catch (const ReadPastTheLimit &error) {
        if (error.changed)
            return changedWhileReadResult();
        LoadResult result = failed(LoadOutcome::TooLarge, error.what());
        result.readInFull = true;
        return result;
    } catch (const RangeError &error) {
        return failed(LoadOutcome::TooLarge, error.what());
    } catch (const OutOfMemoryError &error) {
        return failed(LoadOutcome::OutOfMemory, error.what());
    } catch (const CutShortWhileRead &) {
        return changedWhileReadResult();
    } catch (const FileError &error) {
        const LoadOutcome kind = error.systemError() == EISDIR ? LoadOutcome::Folder : LoadOutcome::Unreadable;
        LoadResult result{kind, error.what(), error.systemText()};
        result.missing = error.number() == FileError::FileNotFound || error.systemError() == ENOENT;
        return result;
    } catch (const AppError &error) {
        return failed(LoadOutcome::Unreadable, error.what());
    } catch (const std::bad_alloc &) {
        return failed(LoadOutcome::OutOfMemory, OutOfMemoryError().what());
    }
}

} // namespace

LoadResult loadFile(LoadedFile &state, const std::string &path, const LoadTuning &tuning, StreamReading streams)
{
    return loadSafely([&] {
        setFileName(state, path);
        std::optional<File> opened;
        try {
            opened.emplace(File::openRead(state.fileName.c_str(),
                                          streams == StreamReading::ToTheEnd && !tuning.onlyARegularFile));
        } catch (const FileError &error) {
            if (tuning.onlyARegularFile && error.systemError() == EISDIR)
                return changedWhileReadResult();
            throw;
        }
        File &file = *opened;
        if (tuning.onlyARegularFile && !file.stampWhenOpened().regular())
            return changedWhileReadResult();
        readWhole(state, file, tuning, streams);
        file.close();
        return readInFull(state, checkAndSize(state));
    });
}

LoadResult loadStandardInput(LoadedFile &state, const LoadTuning &tuning)
{
    return loadSafely([&] {
        state.fileName = StandardInputName;
        File file = File::standardInput();
        readWhole(state, file, tuning, StreamReading::ToTheEnd);
        file.close();
        return readInFull(state, checkAndSize(state));
    });
}

LoadResult scanLoaded(LoadedFile &state)
{
    return loadSafely([&] {
        scanLoadedFile(state);
        return LoadResult{};
    });
}

bool changedWhileRead(const LoadedFile &state)
{
    return state.openedStamp != state.readStamp;
}

LoadResult changedWhileReadResult()
{
    return failed(LoadOutcome::ChangedWhileRead, "File changed while it was read");
}

LoadResult checkedAndScanned(LoadedFile &state, const LoadResult &read)
{
    const bool readToTheEnd = read.accepted() || read == LoadOutcome::NotAvf || read == LoadOutcome::TooManyFrames;
    if (readToTheEnd && !read.readInFull)
        return changedWhileReadResult();
    if (!read.accepted())
        return read;
    LoadResult scanned = scanLoaded(state);
    scanned.readInFull = true;
    return scanned;
}

AvfHeader peekHeader(const std::string &path)
{
    try {
        const File file = File::openRead(path.c_str());
        const FileStamp stamp = file.stampWhenOpened();
        return readHeader(file, stamp.regular() ? stamp.size : 0);
    } catch (const AppError &) {
        return {};
    }
}

std::uint64_t loadMemoryBound(std::uint64_t size, std::uint32_t frames)
{
    const std::uint64_t perFrame = FrameAudioBytes + FrameHeadBytes;
    const std::uint64_t kept = std::min<std::uint64_t>(size, LeadAudioOffset + LeadAudioBytes + perFrame * frames);
    constexpr std::uint64_t Buffers = std::uint64_t(16) << 20;
    return kept + sizeof(std::uint32_t) * std::uint64_t(frames) + Buffers;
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

FrameHead frameHead(const LoadedFile &state, std::size_t k, std::size_t n)
{
    FrameHead head;
    head.offset = state.frameOffsets[k];
    const std::uint64_t inFile = head.offset < state.fileSize ? state.fileSize - head.offset : 0;
    head.bytes = state.snapshot.read(head.offset, static_cast<std::size_t>(std::min<std::uint64_t>(n, inFile)));
    return head;
}

std::optional<std::size_t> listedFrameHolding(const LoadedFile &state, std::uint64_t offset)
{
    const std::uint32_t *first = state.frameOffsets.data();
    const std::uint32_t *after = std::upper_bound(first, first + state.framesFound, offset,
                                                  [](std::uint64_t at, std::uint32_t start) { return at < start; });
    if (after == first)
        return std::nullopt;
    return static_cast<std::size_t>(after - first - 1);
}
