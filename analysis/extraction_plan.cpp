#include "extraction_plan.h"

#include "platform/file.h"
#include "platform/path_text.h"
#include "video/avf_format.h"
#include "video/loaded_file.h"

#include <limits>

namespace {

// "clip.WAV" would become "clip.wav": the same file where case is not told apart.
bool hasWavExtension(const std::string &path)
{
    return asciiLowerCase(wavPathFor(path)) == asciiLowerCase(path);
}

// The sound's part of a plan: its refusal, or its size and blocks.
ExtractionPlan soundPlan(std::size_t fileSize, const std::uint32_t *frameOffsets, std::size_t framesFound)
{
    ExtractionPlan plan;
    plan.refusal = soundRefusal(fileSize, frameOffsets, framesFound);
    if (plan.refusal)
        return plan;
    plan.dataBytes = static_cast<std::uint32_t>(LeadAudioBytes + framesFound * FrameAudioBytes);
    plan.blocks = soundBlocks(fileSize, frameOffsets, framesFound);
    return plan;
}

} // namespace

std::string refusalText(const Problem &refusal)
{
    return filledIn(ProblemWords::NotWritten, {refusal.text()});
}

Problem soundFaultProblem(const SoundFault &fault)
{
    switch (fault.kind) {
    case SoundFault::Kind::ShortForLeadIn:
        return {"short-for-lead-in", ProblemWords::ShortForLeadIn, {}, {}};
    case SoundFault::Kind::StartsBeforeFile:
        // Frame k's start ends the sound of frame k - 1: that sound is the
        // fault's subject.
        return {"sound-before-start",
                ProblemWords::SoundBeforeStart,
                {std::to_string(fault.frame - 1), std::to_string(fault.frame), std::to_string(fault.frameOffset)},
                fault.frame - 1};
    case SoundFault::Kind::TooLongForWav:
        break;
    }
    return {"sound-too-long", ProblemWords::SoundTooLong, {}, {}};
}

std::optional<Problem> soundRefusal(std::size_t fileSize, const std::uint32_t *frameOffsets, std::size_t framesFound)
{
    const std::vector<SoundFault> faults = soundFaults(fileSize, frameOffsets, framesFound);
    if (faults.empty())
        return std::nullopt;
    return soundFaultProblem(faults.front());
}

std::vector<SoundFault> soundFaults(std::size_t fileSize, const std::uint32_t *frameOffsets, std::size_t framesFound)
{
    std::vector<SoundFault> faults;
    if (fileSize < LeadAudioOffset + LeadAudioBytes)
        faults.push_back({SoundFault::Kind::ShortForLeadIn});
    for (std::size_t k = 1; k < framesFound; ++k) {
        if (frameOffsets[k] < FrameAudioBytes) {
            faults.push_back({SoundFault::Kind::StartsBeforeFile, k, frameOffsets[k]});
            break; // the first tells the fault; the rest would only repeat it
        }
    }
    const std::uint64_t data = LeadAudioBytes + std::uint64_t(framesFound) * FrameAudioBytes;
    if (data + 36 > std::numeric_limits<std::uint32_t>::max())
        faults.push_back({SoundFault::Kind::TooLongForWav});
    return faults;
}

std::string wavPathFor(const std::string &inputPath)
{
    const std::size_t last = inputPath.find_last_of("./\\:");
    if (last == std::string::npos)
        return inputPath + ".wav"; // a bare name: "clip" gives "clip.wav"
    // A dot that starts a name (".clip") is part of it, not an extension.
    const bool leadingDot = last == 0 || inputPath[last - 1] == '/';
    const bool extension = inputPath[last] == '.' && !leadingDot;
    return (extension ? inputPath.substr(0, last) : inputPath) + ".wav";
}

std::string soundFilePath(const std::string &inputPath, const std::string &outputFolder,
                          const std::string &placeInTree)
{
    if (outputFolder.empty())
        return wavPathFor(inputPath);
    const std::string place = placeInTree.empty() ? nameOf(inputPath) : placeInTree;
    return outputFolder + (outputFolder.back() == '/' ? "" : "/") + wavPathFor(place);
}

std::optional<Problem> placeRefusal(const std::string &inputPath, const std::optional<FileStamp> &input,
                                    const std::string &outputPath, const std::string &outputFolder)
{
    // Beside the input, a name ending in ".wav" gives the input's own name
    // back; anywhere, the sound file must not be the input under another name.
    if ((outputFolder.empty() && hasWavExtension(inputPath)) || (input && leadsTo(outputPath.c_str(), *input)))
        return Problem{"sound-replaces-video", ProblemWords::ReplacesVideo, {}, {}};
    return std::nullopt;
}

ExtractionPlan planExtraction(const std::string &inputPath, const std::optional<FileStamp> &input,
                              std::size_t fileSize, const std::uint32_t *frameOffsets, std::size_t framesFound,
                              const std::string &outputFolder, const std::string &placeInTree)
{
    ExtractionPlan plan;
    plan.outputPath = soundFilePath(inputPath, outputFolder, placeInTree);
    plan.refusal = placeRefusal(inputPath, input, plan.outputPath, outputFolder);
    if (plan.refusal)
        return plan;
    ExtractionPlan sound = soundPlan(fileSize, frameOffsets, framesFound);
    sound.outputPath = std::move(plan.outputPath);
    return sound;
}

AudioBlock soundBlock(std::size_t fileSize, const std::uint32_t *frameOffsets, std::size_t framesFound, std::size_t k)
{
    if (k == 0)
        return {LeadAudioOffset, LeadAudioBytes};
    // The sound of frame k-1 ends where frame k starts; the last frame's at
    // the end of the file.
    const std::size_t end = k < framesFound ? frameOffsets[k] : fileSize;
    return {end - FrameAudioBytes, FrameAudioBytes};
}

std::vector<AudioBlock> soundBlocks(std::size_t fileSize, const std::uint32_t *frameOffsets, std::size_t framesFound)
{
    std::vector<AudioBlock> blocks;
    blocks.reserve(framesFound + 1);
    for (std::size_t k = 0; k <= framesFound; ++k)
        blocks.push_back(soundBlock(fileSize, frameOffsets, framesFound, k));
    return blocks;
}

ExtractionPlan planExtraction(const LoadedFile &state, const std::string &outputFolder, const std::string &placeInTree)
{
    return planExtraction(state.fileName, state.openedStamp, static_cast<std::size_t>(state.fileSize),
                          state.frameOffsets.data(),
                          state.framesFound, outputFolder, placeInTree);
}

ExtractionPlan planSound(const LoadedFile &state)
{
    return soundPlan(static_cast<std::size_t>(state.fileSize), state.frameOffsets.data(), state.framesFound);
}
