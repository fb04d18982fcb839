#pragma once

#include "analysis/extraction_plan.h"

#include <array>
#include <cstdint>

class Snapshot;
struct LoadedFile;

inline constexpr std::size_t WavHeaderBytes = 44;

// The canonical 44-byte header of unsigned 8-bit mono PCM at 22050 Hz
// followed by dataBytes of samples.
std::array<std::uint8_t, WavHeaderBytes> wavHeader(std::uint32_t dataBytes);

// Writes the plan's sound file from the video file's kept bytes: created or
// emptied at its path, then the header and each block in one write of its
// exact length. A refused plan throws its refusal with nothing written; a
// file error while writing leaves what was written so far.
void writeWavInPlace(const ExtractionPlan &plan, const Snapshot &video);

// Writes the plan's sound file so that its path holds the old file or the
// whole new one, never a part: the new one is written without a name, or
// under a temporary name in the same folder, and put in place once complete.
// On failure the temporary file is removed. started, when given, is told the
// name of a temporary file as soon as it has one, so that an interrupted
// program can remove it.
void writeWavReplacing(const ExtractionPlan &plan, const Snapshot &video,
                       void (*started)(const char *temporaryPath) = nullptr);
// The same, always under a temporary name: what writeWavReplacing does
// where the file system cannot make a file without a name.
void writeWavViaTemporaryName(const ExtractionPlan &plan, const Snapshot &video,
                              void (*started)(const char *temporaryPath) = nullptr);

// "Extract Audio": the loaded file's sound beside it, written as
// writeWavReplacing does, so that a failure leaves the old file or none; a
// link at its path is replaced, not written through. Where the folder takes
// no new file but the old sound file may be written, it is written in place.
// Returns the path written.
std::string extractAudio(const LoadedFile &state);
