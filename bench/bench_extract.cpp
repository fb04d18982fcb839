// Extracting the sound of a file with many frames, beside writing the same
// number of bytes in 1470-byte writes to the same folder.
//   bench_extract [FRAMES] [FOLDER]   (default 100000 frames, /tmp)
#include "avf_synth.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"
#include "writers/wav_file.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

template <typename Work>
double secondsOf(Work work)
{
    // A steady clock, so that setting the system time during a run cannot distort the result.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Writes whole blocks only, so the total is rounded up: 3000 bytes become three writes, 4410
// bytes. A short or failed write aborts, so that incomplete work never gets a time.
void plainWrites(const std::string &path, std::size_t totalBytes)
{
    const std::vector<char> block(1470, 'x');
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (std::size_t done = 0; done < totalBytes; done += block.size())
        if (::write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size()))
            std::abort();
    ::close(fd);
}

} // namespace

int main(int argc, char **argv)
{
    AvfRecipe recipe;
    recipe.width = 8;
    recipe.height = 8;
    recipe.announcedFrames = recipe.writtenFrames = argc > 1 ? static_cast<std::uint32_t>(std::atoi(argv[1])) : 100000;
    const std::string folder = argc > 2 ? argv[2] : "/tmp";
    // The process id keeps the files of two runs in one folder apart.
    const std::string stem = folder + "/tessivar-bench-" + std::to_string(::getpid());
    if (!writeAvf(recipe, stem + ".avf"))
        return 1;

    LoadedFile state;
    // Loading and scanning stay outside the timed part; the scan must come before framesFound is
    // used for the size below.
    loadFile(state, stem + ".avf");
    scanLoadedFile(state);
    // For 100000 frames the frames' share alone is 147,000,000 bytes.
    const std::size_t wavBytes = WavHeaderBytes + LeadAudioBytes + std::size_t(state.framesFound) * FrameAudioBytes;
    std::printf("%u frames, sound file of %.1f MiB\n", state.framesFound, double(wavBytes) / 1048576);
    for (int round = 1; round <= 3; ++round) {
        // The two are timed in turn, and a ratio above 1 means extraction took longer than the
        // plain writes of its round.
        const double extract = secondsOf([&] { extractAudio(state); });
        const double plain = secondsOf([&] { plainWrites(stem + ".plain", wavBytes); });
        std::printf("round %d: extract %.3f s, plain 1470-byte writes %.3f s, ratio %.2f\n", round,
                    extract, plain, extract / plain);
    }
    for (const char *suffix : {".avf", ".wav", ".plain"})
        ::unlink((stem + suffix).c_str());
    return 0;
}
