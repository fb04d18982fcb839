// The sound as it is listened to: from any sample on, the WAV file's data
// bytes, worked out here from the file's bytes and its frames.
#include "refusal_said.h"
#include "avf_bytes.h"
#include "temp_dir.h"
#include "analysis/sound_track.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The WAV file's data: the lead-in, the 1470 bytes before each frame after
// the first, the file's last 1470 bytes.
Bytes wavData(const Bytes &file)
{
    const std::vector<std::uint32_t> frames = referenceFrames(file);
    Bytes data(file.begin() + 281, file.begin() + 281 + 132300);
    for (std::size_t k = 1; k < frames.size(); ++k)
        data.insert(data.end(), file.begin() + frames[k] - 1470, file.begin() + frames[k]);
    if (!frames.empty())
        data.insert(data.end(), file.end() - 1470, file.end());
    return data;
}

std::shared_ptr<const LoadedFile> loaded(const std::string &path)
{
    auto file = std::make_shared<LoadedFile>();
    EXPECT_EQ(loadFile(*file, path), LoadOutcome::Accepted);
    scanLoadedFile(*file);
    return file;
}

} // namespace

TEST(SoundTrack, FromAnySampleTheBytesOfTheWavFile)
{
    TempDir dir;
    const Bytes file = synthVideo(5, 5);
    const SoundTrack track(loaded(dir.write("clip.avf", file)));
    const Bytes data = wavData(file);
    ASSERT_EQ(track.sampleCount(), data.size());
    ASSERT_FALSE(track.refusal());
    for (const std::uint64_t from : {std::uint64_t(0), std::uint64_t(1000), track.firstSampleOf(0),
                                     track.firstSampleOf(3) - 1, track.firstSampleOf(4) + 700, track.sampleCount() - 1}) {
        Bytes heard;
        // In pieces of odd sizes, as a sound output asks for them.
        for (std::size_t piece = 1; ; piece = piece * 3 + 1) {
            Bytes bytes(piece);
            const std::size_t got = track.read(from + heard.size(), bytes.data(), bytes.size());
            heard.insert(heard.end(), bytes.begin(), bytes.begin() + static_cast<long>(got));
            if (got < piece)
                break;
        }
        EXPECT_EQ(heard, Bytes(data.begin() + static_cast<long>(from), data.end())) << from;
    }
}

TEST(SoundTrack, TheFrameHeardAtEachSample)
{
    TempDir dir;
    const SoundTrack track(loaded(dir.write("clip.avf", synthVideo(3, 3))));
    EXPECT_EQ(track.frames(), 3u);
    const struct {
        std::uint64_t sample;
        std::optional<std::size_t> frame;
    } cases[] = {{0, std::nullopt}, {132299, std::nullopt}, {132300, 0}, {133769, 0}, {133770, 1},
                 {132300 + 3 * 1470 - 1, 2}, {132300 + 3 * 1470, std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(track.frameAt(c.sample), c.frame) << c.sample;
    EXPECT_EQ(track.firstSampleOf(2), 132300u + 2 * 1470);
}

TEST(SoundTrack, ASoundThatCannotBeMadeHasNone)
{
    TempDir dir;
    const SoundTrack track(loaded(dir.write("tiny.avf", avfBytes(1, 1, 0, 1000))));
    EXPECT_EQ(said(track.refusal()), "Not written: the file is too short to hold its 6-second lead-in sound");
    EXPECT_EQ(track.sampleCount(), 0u);
    std::uint8_t byte = 0;
    EXPECT_EQ(track.read(0, &byte, 1), 0u);
}
