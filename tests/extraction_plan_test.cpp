// The plan of a sound file, worked out without writing or reading any video
// bytes: which blocks, how many bytes, where it goes, or why it is refused.
#include "refusal_said.h"
#include "analysis/extraction_plan.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

ExtractionPlan planFor(const std::string &path, std::size_t fileSize, const std::vector<std::uint32_t> &frames,
                       const std::string &folder = {})
{
    return planExtraction(path, std::nullopt, fileSize, frames.data(), frames.size(), folder);
}

} // namespace

TEST(ExtractionPlan, BlocksAreLeadInFramesAndTheFilesEnd)
{
    const ExtractionPlan none = planFor("/v/none.avf", 200000, {});
    EXPECT_EQ(said(none.refusal), "");
    EXPECT_EQ(none.outputPath, "/v/none.wav");
    EXPECT_EQ(none.dataBytes, 132300u);
    EXPECT_EQ(none.blocks, (std::vector<AudioBlock>{{281, 132300}}));

    // Entry 0 is never read: its value does not matter.
    const ExtractionPlan three = planFor("/v/three.avf", 200000, {7, 150000, 160000});
    EXPECT_EQ(said(three.refusal), "");
    EXPECT_EQ(three.dataBytes, 132300u + 3 * 1470);
    EXPECT_EQ(three.blocks, (std::vector<AudioBlock>{
                                {281, 132300}, {148530, 1470}, {158530, 1470}, {198530, 1470}}));
}

TEST(ExtractionPlan, Refusals)
{
    // The largest count whose sizes fit the header's fields: 132300 +
    // 2921656 x 1470 + 36 = 4294966656 bytes. One more frame passes 2^32 - 1.
    const std::vector<std::uint32_t> mostFrames(2921656, 2000);
    std::vector<std::uint32_t> tooMany(2921657, 2000);

    const struct {
        const char *what;
        std::string path;
        std::size_t fileSize;
        std::vector<std::uint32_t> frames;
        std::string refusal;
    } cases[] = {
        {"shorter than the lead-in", "/v/a.avf", 132580, {}, "Not written: the file is too short to hold its 6-second lead-in sound"},
        {"just long enough", "/v/a.avf", 132581, {}, ""},
        {"frame 1 too early", "/v/a.avf", 200000, {0, 1469},
         "Not written: frame 0's sound would start before the file: frame 1 starts at 1469"},
        {"frame 1 just late enough", "/v/a.avf", 200000, {0, 1470}, ""},
        {"frame 3 too early", "/v/a.avf", 200000, {140000, 150000, 160000, 3},
         "Not written: frame 2's sound would start before the file: frame 3 starts at 3"},
        {"the most frames a WAV holds", "/v/a.avf", 3000000000u, mostFrames, ""},
        {"one frame more", "/v/a.avf", 3000000000u, tooMany, "Not written: the sound is too long for a WAV file"},
        {"name ending in .wav", "/v/song.wav", 200000, {}, "Not written: the sound file would replace the video file itself"},
        {"name ending in .Wav", "/v/song.Wav", 200000, {}, "Not written: the sound file would replace the video file itself"},
    };
    for (const auto &c : cases) {
        const ExtractionPlan plan = planFor(c.path, c.fileSize, c.frames);
        EXPECT_EQ(said(plan.refusal), c.refusal) << c.what;
        if (c.refusal.empty())
            EXPECT_EQ(plan.blocks.size(), c.frames.size() + 1) << c.what;
        else
            EXPECT_TRUE(plan.blocks.empty()) << c.what;
    }
    EXPECT_EQ(planFor("/v/a.avf", 3000000000u, mostFrames).dataBytes, 4294966620u);
}

TEST(ExtractionPlan, OutputFolderKeepsTheName)
{
    const std::pair<std::string, std::string> cases[] = {
        {"/v/clip.avf", "/out/clip.wav"},
        {"clip.AVF", "/out/clip.wav"},
        {"/v/.hidden", "/out/.hidden.wav"},
        {"/v.d/noext", "/out/noext.wav"},
    };
    for (const auto &[input, output] : cases) {
        EXPECT_EQ(planFor(input, 200000, {}, "/out").outputPath, output) << input;
        EXPECT_EQ(planFor(input, 200000, {}, "/out/").outputPath, output) << input;
    }
    // A ".wav" input names another file there, so it is not refused for its name.
    const ExtractionPlan wav = planFor("/v/song.WAV", 200000, {}, "/out");
    EXPECT_EQ(wav.outputPath, "/out/song.wav");
    EXPECT_EQ(said(wav.refusal), "");
}
