#include "ordered_batch.h"

#include "platform/file.h"
#include "platform/system_info.h"

#include <set>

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

std::vector<std::string> eachFileOnce(const std::vector<std::string> &files)
{
    std::vector<std::string> once;
    std::set<std::pair<std::uint64_t, std::uint64_t>> seen;
    for (const std::string &file : files) {
        const std::optional<FileStamp> stamp = stampOf(file.c_str());
        if (!stamp || !stamp->regular() || seen.insert({stamp->device, stamp->inode}).second)
            once.push_back(file);
    }
    return once;
}
