#include "ordered_batch.h"

#include "platform/file.h"
#include "platform/system_info.h"


unsigned workersFor(const std::vector<std::string> &files, unsigned jobs)
{
    if (jobs == 0) {
        std::uint64_t largestLoad = 1;
        for (const std::string &file : files) {
            if (const std::optional<FileStamp> input = stampOf(file.c_str())) {
                const AvfHeader header = peekHeader(file);
                const std::uint32_t frames = header.signedAndComplete() ? header.frames() : 0;
                largestLoad = std::max(largestLoad, loadMemoryBound(input->size, frames));
            }
        }
        const std::uint64_t byMemory = availableMemoryBytes() / 2 / largestLoad;
        jobs = static_cast<unsigned>(std::clamp<std::uint64_t>(byMemory, 1, coreCount()));
    }
    return std::min<unsigned>({jobs, static_cast<unsigned>(std::max<std::size_t>(files.size(), 1)), MaxJobs});
}
