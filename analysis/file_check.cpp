#include "file_check.h"

#include "counted.h"
#include "extraction_plan.h"
#include "video/avf_layout.h"
#include "video/frame_scan.h"
#include "video/load.h"
#include "video/loaded_file.h"

#include <cstdint>

std::vector<Problem> problemsOf(const LoadedFile &state)
{
    const MarkerCensus &census = state.markers;
    std::vector<Problem> problems;
    const std::uint32_t announced = state.header.frames();
    const std::string counts = counted(announced, "frame", "frames") + " announced, ";
    if (state.framesFound < announced)
        problems.push_back({"frames-missing", counts + std::to_string(state.framesFound) + " found", {}});
    if (census.tested > announced) {
        const std::uint64_t unused = census.tested - announced;
        problems.push_back({"frames-extra",
                            counts + std::to_string(census.tested) + " found; "
                                + (unused == 1 ? "the last frame is not used"
                                               : "the last " + std::to_string(unused) + " are not used"),
                            state.framesFound});
    }
    for (std::uint64_t marker : census.inTail)
        problems.push_back({"marker-in-tail",
                            "a frame marker at " + std::to_string(marker) + " is past the last one searched", {}});
    // The lead-in is bytes 281 to 132580: a frame listed before its end
    // overlaps it, or the header. The first such frame tells it.
    constexpr std::uint64_t LeadInEnd = LeadAudioOffset + LeadAudioBytes;
    for (std::size_t k = 0; k < state.framesFound; ++k) {
        if (state.frameOffsets[k] < LeadInEnd) {
            problems.push_back({"frame-in-lead-in",
                                frameEntryText(k, state.frameOffsets[k]) + " starts before the lead-in ends (byte "
                                    + std::to_string(LeadInEnd) + ")",
                                k});
            break;
        }
    }
    // The extraction plan's own rules, in check's words.
    for (const SoundFault &fault :
         soundFaults(static_cast<std::size_t>(state.fileSize), state.frameOffsets.data(), state.framesFound)) {
        switch (fault.kind) {
        case SoundFault::Kind::ShortForLeadIn:
            problems.push_back({"short-for-lead-in", "shorter than the 6-second lead-in", {}});
            break;
        case SoundFault::Kind::StartsBeforeFile:
            problems.push_back({"sound-before-start",
                                "frame " + std::to_string(fault.frame) + " at " + std::to_string(fault.frameOffset)
                                    + ": its sound would start before the file",
                                fault.frame});
            break;
        case SoundFault::Kind::TooLongForWav:
            problems.push_back({"sound-too-long", "too many frames for a WAV file", {}});
            break;
        }
    }
    return problems;
}

Problem loadProblem(LoadOutcome outcome, const std::string &text)
{
    switch (outcome) {
    case LoadOutcome::NotAvf: return {"not-avf", text, {}};
    case LoadOutcome::TooLarge: return {"too-large", text, {}};
    case LoadOutcome::TooManyFrames: return {"too-many-frames", text, {}};
    case LoadOutcome::OutOfMemory: return {"out-of-memory", text, {}};
    case LoadOutcome::ChangedWhileRead: return {"changed-while-read", text, {}};
    case LoadOutcome::Accepted:
    case LoadOutcome::Cancelled:
    case LoadOutcome::Folder:
    case LoadOutcome::Unreadable: break;
    }
    return {"unreadable", text, {}};
}
