/*
 * Checks a loaded video against its own header and against what a WAV file can hold, and reports
 * each finding as a short code with a sentence for people. The checks in problemsOf don't depend
 * on each other, so one file can collect several problems, in the order of the checks. loadProblem
 * serves files that failed to load, where only the error text is known.
 */
#include "file_check.h"

#include "video/avf_layout.h"
#include "video/loaded_file.h"
#include "video/marker_census.h"

#include <cstdint>
#include <limits>

std::vector<Problem> problemsOf(const LoadedFile &state, const MarkerCensus &census)
{
    std::vector<Problem> problems;
    const std::uint32_t announced = state.header.frames();
    const std::string counts = std::to_string(announced) + " frames announced, ";
    if (state.framesFound < announced)
        problems.push_back({"frames-missing", counts + std::to_string(state.framesFound) + " found"});
    // The test also keeps the unsigned subtraction from wrapping: 103 tested and 100 announced
    // names the last 3.
    if (census.tested > announced)
        problems.push_back({"frames-extra", counts + std::to_string(census.tested) + " found; the last "
                                                + std::to_string(census.tested - announced) + " are not used"});
    for (std::uint64_t marker : census.inTail)
        problems.push_back({"marker-in-tail",
                            "a frame marker at " + std::to_string(marker) + " is past the last one searched"});
    if (state.fileSize < LeadAudioOffset + LeadAudioBytes)
        problems.push_back({"short-for-lead-in", "shorter than the 6-second lead-in"});
    for (std::size_t k = 1; k < state.framesFound; ++k) {
        if (state.frameOffsets[k] < FrameAudioBytes) {
            problems.push_back({"sound-before-start", "frame " + std::to_string(k) + " at "
                                                          + std::to_string(state.frameOffsets[k])
                                                          + ": its sound would start before the file"});
            break; // the first tells the fault; the rest would only repeat it
        }
    }
    // Widened before multiplying, so a large frame count can't wrap in 32 bits and slip under the
    // limit.
    const std::uint64_t data = LeadAudioBytes + std::uint64_t(state.framesFound) * FrameAudioBytes;
    // A WAV file's RIFF size field has 32 bits and counts 36 header bytes besides the data.
    if (data + 36 > std::numeric_limits<std::uint32_t>::max())
        problems.push_back({"sound-too-long", "too many frames for a WAV file"});
    return problems;
}

Problem loadProblem(const std::string &text)
{
    // Matched by exact wording: a message changed where it is thrown would fall through to
    // "unreadable".
    if (text == "invalid file!")
        return {"not-avf", text};
    if (text == "Range check error.")
        return {"too-large", text};
    return {"unreadable", text};
}
