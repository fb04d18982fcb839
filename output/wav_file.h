#pragma once

#include <array>
#include <cstdint>
#include <string>

struct LoadedFile;

inline constexpr std::size_t WavHeaderBytes = 44;

// The sound file's path: the input's path with its extension replaced by
// ".wav", or ".wav" added when its name has none. '/', '\' and ':' end a
// folder, so a dot in a folder's name is never taken for an extension, and a
// name's leading dot (".clip") is part of the name, not an extension.
std::string wavPathFor(const std::string &inputPath);

// The canonical 44-byte header of unsigned 8-bit mono PCM at 22050 Hz
// followed by dataBytes of samples.
std::array<std::uint8_t, WavHeaderBytes> wavHeader(std::uint32_t dataBytes);

// Writes the sound of the loaded file beside it: the lead-in, then the
// sound of each frame the last scan found, in order. Throws AppError, with
// nothing written, when the sound does not lie inside the file or the sound
// file would replace the video file; a file error while writing leaves what
// was written so far.
void extractAudio(const LoadedFile &state);
