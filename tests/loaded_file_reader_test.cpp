// A loaded file's bytes read again from the file.
#include "avf_bytes.h"
#include "temp_dir.h"
#include "platform/app_error.h"
#include "video/load.h"
#include "video/loaded_file.h"
#include "video/loaded_file_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Bytes the load did not keep are read from the file again only while it is
// the file loaded: a write before the file is opened again, or between its
// reads, refuses them.
TEST(LoadedFileReader, BytesReadAgainAreRefusedOnceTheFileChanged)
{
    TempDir dir;
    const std::vector<std::uint8_t> video = synthVideo(3, 3);
    const std::string path = dir.write("clip.avf", video);
    const auto appendByte = [&] {
        std::FILE *file = std::fopen(path.c_str(), "ab");
        ASSERT_NE(file, nullptr);
        std::fputc('x', file);
        std::fclose(file);
    };
    const auto refusal = [](const std::function<void()> &read) {
        try {
            read();
        } catch (const AppError &error) {
            return std::string(error.what());
        }
        return std::string("read");
    };
    // Frame 2 starts at 135779; its bytes past the 384 the load keeps are read again.
    const std::uint64_t past = 135779 + 1000;
    for (const bool openFirst : {false, true}) {
        LoadedFile state;
        ASSERT_TRUE(loadFile(state, path).accepted());
        LoadedFileReader reader(state);
        ASSERT_FALSE(reader.kept(past, past + 16));
        std::uint8_t bytes[16] = {};
        if (openFirst) {
            reader.readFromFile(past, 16, bytes, "frame 2's end");
            EXPECT_EQ(bytes[0], video[past]);
        }
        appendByte();
        EXPECT_EQ(refusal([&] { reader.readFromFile(past, 16, bytes, "frame 2's end"); }),
                  "File changed since it was loaded") << openFirst;
    }
    // A range handed over whole (a frame saved or written raw) is the file's
    // as it is: bytes the load kept are refused as well once it changed.
    LoadedFile state;
    ASSERT_TRUE(loadFile(state, path).accepted());
    ASSERT_TRUE(scanLoaded(state).accepted());
    LoadedFileReader reader(state);
    const std::uint64_t frame0 = 132581 + 1 * 1599; // a frame's first bytes, which the load keeps
    ASSERT_TRUE(reader.kept(frame0, frame0 + 16));
    std::vector<std::uint8_t> taken;
    const auto take = [&](const std::uint8_t *bytes, std::size_t n) { taken.insert(taken.end(), bytes, bytes + n); };
    reader.readInChunks(frame0, frame0 + 16, take);
    EXPECT_EQ(taken, std::vector<std::uint8_t>(video.begin() + frame0, video.begin() + frame0 + 16));
    appendByte();
    EXPECT_EQ(refusal([&] { reader.readInChunks(frame0, frame0 + 16, take); }), "File changed since it was loaded");
}
