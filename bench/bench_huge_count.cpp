// A 300-byte file whose header announces 536,870,911 frames gets a frame
// table of that many entries (2 GiB). The table comes as zero pages from the
// system, so loading such a file should cost neither time nor memory.
#include "child_measure.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <chrono>
#include <cstdio>
#include <string>

#include <unistd.h>

int main()
{
    const std::string path = "/tmp/tessivar-bench-" + std::to_string(::getpid()) + ".avf";
    std::FILE *out = std::fopen(path.c_str(), "wb");
    unsigned char bytes[300] = {'[', 'A', 'V', 'F', '-', '9', '5', ']', 1, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0x1F};
    std::fwrite(bytes, 1, sizeof bytes, out);
    std::fclose(out);

    const Measured idle = measureInChild([] { return 0ull; });
    const Measured load = measureInChild([&] {
        LoadedFile state;
        loadFile(state, path);
        scanLoadedFile(state);
        return static_cast<unsigned long long>(state.frameOffsets.size());
    });
    std::printf("table of %llu entries (%.1f MiB of address space)\n", load.check, load.check * 4.0 / 1048576);
    std::printf("load and scan: %.3f ms, peak resident %.1f MiB (an idle child: %.1f MiB)\n",
                load.seconds * 1000, load.peakMiB, idle.peakMiB);
    ::unlink(path.c_str());
    return 0;
}
