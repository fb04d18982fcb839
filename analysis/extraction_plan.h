#pragma once

#include "problem.h"
#include "platform/app_error.h"
#include "platform/file.h"

#include <cstddef>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

struct LoadedFile;

// A span of the video file's bytes copied into the sound file.
struct AudioBlock {
    std::size_t offset = 0;
    std::size_t bytes = 0;
    bool operator==(const AudioBlock &) const = default;
};

// Everything that decides a sound file, worked out before anything is
// written: where it goes, which bytes of the video make it up, in order, and
// how many; or why it must not be written at all. The window and the command
// line both write from a plan, so both keep the same rules.
struct ExtractionPlan {
    std::string outputPath;
    std::uint32_t dataBytes = 0;
    std::vector<AudioBlock> blocks;
    // Why nothing may be written; none when the plan may be written.
    std::optional<Problem> refusal;
};

// A refusal as said: "Not written: " and the problem, in English.
std::string refusalText(const Problem &refusal);

// A plan's refusal, thrown where the plan was to be written; its text is
// refusalText's.
class ExtractionRefused : public AppError {
public:
    explicit ExtractionRefused(Problem refusal) : AppError(refusalText(refusal)), refusal_(std::move(refusal)) {}
    const Problem &refusal() const { return refusal_; }

private:
    Problem refusal_;
};

// What keeps a file's sound from being taken whole, as facts: the file ends
// before the lead-in does; a frame after the first starts so early that its
// sound would start before the file (the first such frame); the sound is too
// long for a WAV file's 32-bit sizes. In that order; none when it can be taken.
struct SoundFault {
    enum class Kind { ShortForLeadIn, StartsBeforeFile, TooLongForWav };
    Kind kind;
    std::size_t frame = 0; // for StartsBeforeFile: the frame, and where it starts
    std::uint32_t frameOffset = 0;
};
std::vector<SoundFault> soundFaults(std::size_t fileSize, const std::uint32_t *frameOffsets, std::size_t framesFound);
// A fault as a problem, under its code: short-for-lead-in, sound-before-start
// (naming the frame whose sound it is, frame - 1) or sound-too-long.
Problem soundFaultProblem(const SoundFault &fault);

// Why a file's sound cannot be taken from it: its first fault; none when it
// can (soundFaults has none).
std::optional<Problem> soundRefusal(std::size_t fileSize, const std::uint32_t *frameOffsets, std::size_t framesFound);

// The blocks of a file's sound, in order, for a file whose sound can be
// taken: the lead-in, the 1470 bytes before each frame after the first, the
// file's last 1470 bytes.
std::vector<AudioBlock> soundBlocks(std::size_t fileSize, const std::uint32_t *frameOffsets, std::size_t framesFound);
// Block k of those alone (0 to framesFound).
AudioBlock soundBlock(std::size_t fileSize, const std::uint32_t *frameOffsets, std::size_t framesFound, std::size_t k);

// The sound file's path: when the last of '.', '\' and ':' in it (or '/',
// which ends a folder on Linux) is a dot, what comes before it and ".wav";
// otherwise the whole path and ".wav". So a dot in a folder's name is never
// taken for an extension, and neither is a name's leading dot (".clip").
std::string wavPathFor(const std::string &inputPath);

// Where the sound file of inputPath goes: beside it; or with an outputFolder
// there, at placeInTree (the input's path below a folder it was found in)
// with the name it would have beside the input, or for none with that name
// alone.
std::string soundFilePath(const std::string &inputPath, const std::string &outputFolder = {},
                          const std::string &placeInTree = {});

// Why the sound file at outputPath must not be written for the video at
// inputPath, whatever the video holds: it would be the video file itself
// (sound-replaces-video), the file input stands for. None when it may.
std::optional<Problem> placeRefusal(const std::string &inputPath, const std::optional<FileStamp> &input,
                                    const std::string &outputPath, const std::string &outputFolder);

// The sound of a video file of fileSize bytes whose frames start at the
// first framesFound entries of frameOffsets: the lead-in, then the 1470
// bytes before each frame after the first, then the file's last 1470 bytes.
// Refused when any of it lies outside the file, when the sizes do not fit a
// WAV file's 32-bit fields, or when the sound file would be the video file
// itself. With an outputFolder the sound file goes there, as soundFilePath
// places it.
ExtractionPlan planExtraction(const std::string &inputPath, const std::optional<FileStamp> &input,
                              std::size_t fileSize, const std::uint32_t *frameOffsets, std::size_t framesFound,
                              const std::string &outputFolder = {}, const std::string &placeInTree = {});
ExtractionPlan planExtraction(const LoadedFile &state, const std::string &outputFolder = {},
                              const std::string &placeInTree = {});
// The same sound with no file to write it to (standard output): only the
// sound's own faults refuse it.
ExtractionPlan planSound(const LoadedFile &state);
