#include "ordered_batch.h"

#include "platform/file.h"
#include "platform/system_info.h"

namespace {

// Below this a file's size alone bounds what its load keeps closely
// enough: its header is not read beforehand.
constexpr std::uint64_t HeaderReadBytes = std::uint64_t(64) << 20;

} // namespace

unsigned workersFor(const std::vector<RunInput> &files, unsigned jobs)
{
    if (jobs == 0) {
        std::uint64_t largestLoad = 1;
        for (const RunInput &file : files) {
            if (file.finding)
                continue;
            if (const std::optional<FileStamp> &input = file.seen; input && input->regular()) {
                // Markers never overlap: a file lists no more frames than
                // it holds markers' lengths.
                std::uint32_t frames = static_cast<std::uint32_t>(
                    std::min<std::uint64_t>(input->size / FrameMarker.size(), UINT32_MAX));
                if (input->size >= HeaderReadBytes) {
                    const AvfHeader header = peekHeader(file.path);
                    frames = std::min(frames, header.signedAndComplete() ? header.frames() : 0);
                }
                largestLoad = std::max(largestLoad, loadMemoryBound(input->size, frames));
            }
        }
        const std::uint64_t byMemory = availableMemoryBytes() / 2 / largestLoad;
        jobs = static_cast<unsigned>(std::clamp<std::uint64_t>(byMemory, 1, coreCount()));
    }
    return std::min<unsigned>({jobs, static_cast<unsigned>(std::max<std::size_t>(files.size(), 1)), MaxJobs});
}
