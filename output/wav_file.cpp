#include "wav_file.h"

#include "platform/app_error.h"
#include "platform/file.h"
#include "platform/little_endian.h"
#include "video/avf_layout.h"
#include "video/loaded_file.h"

#include <cctype>
#include <limits>

namespace {

constexpr std::uint32_t SampleRate = 22050;

bool isFolderEnd(char c)
{
    return c == '/' || c == '\\' || c == ':';
}

std::string lowerCase(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "clip.WAV" would become "clip.wav": the same file where case is not told apart.
bool hasWavExtension(const std::string &path)
{
    return lowerCase(wavPathFor(path)) == lowerCase(path);
}

// Everything the sound is made of must lie inside the file, and the sizes
// must fit the header's 32-bit fields; checked before the file is created.
std::uint32_t checkedDataBytes(const LoadedFile &state)
{
    const std::size_t length = state.fileData.size();
    if (length < LeadAudioOffset + LeadAudioBytes)
        throw AppError("Not written: the file is too short to hold its lead-in sound");
    for (std::uint32_t k = 1; k < state.framesFound; ++k)
        if (state.frameOffsets[k] < FrameAudioBytes)
            throw AppError("Not written: frame " + std::to_string(k - 1)
                           + "'s sound would start before the beginning of the file");
    const std::uint64_t data = LeadAudioBytes + std::uint64_t(state.framesFound) * FrameAudioBytes;
    if (data + 36 > std::numeric_limits<std::uint32_t>::max())
        throw AppError("Not written: the sound is too long for a WAV file");
    return static_cast<std::uint32_t>(data);
}

} // namespace

std::string wavPathFor(const std::string &inputPath)
{
    const std::size_t last = inputPath.find_last_of("./\\:");
    const bool extension = last != std::string::npos && inputPath[last] == '.'
                        && last > 0 && !isFolderEnd(inputPath[last - 1]);
    return (extension ? inputPath.substr(0, last) : inputPath) + ".wav";
}

std::array<std::uint8_t, WavHeaderBytes> wavHeader(std::uint32_t dataBytes)
{
    std::array<std::uint8_t, WavHeaderBytes> header{};
    auto text = [&](std::size_t at, const char (&four)[5]) {
        for (std::size_t i = 0; i < 4; ++i)
            header[at + i] = static_cast<std::uint8_t>(four[i]);
    };
    text(0, "RIFF");
    putLittleEndian32(&header[4], dataBytes + 36);
    text(8, "WAVE");
    text(12, "fmt ");
    putLittleEndian32(&header[16], 16);
    putLittleEndian16(&header[20], 1); // PCM
    putLittleEndian16(&header[22], 1); // mono
    putLittleEndian32(&header[24], SampleRate);
    putLittleEndian32(&header[28], SampleRate); // one byte a sample
    putLittleEndian16(&header[32], 1);
    putLittleEndian16(&header[34], 8);
    text(36, "data");
    putLittleEndian32(&header[40], dataBytes);
    return header;
}

void extractAudio(const LoadedFile &state)
{
    const std::string input = state.fileName.data();
    const std::string output = wavPathFor(input);
    if (hasWavExtension(input) || sameFile(input.c_str(), output.c_str()))
        throw AppError("Not written: the sound file would replace the video file itself");
    const std::uint32_t dataBytes = checkedDataBytes(state);

    const std::uint8_t *data = state.fileData.data();
    File file = File::create(output.c_str());
    file.write(wavHeader(dataBytes).data(), WavHeaderBytes);
    file.write(data + LeadAudioOffset, LeadAudioBytes);
    // The sound of frame k-1 ends where frame k starts; the last frame's is
    // the end of the file.
    for (std::uint32_t k = 1; k < state.framesFound; ++k)
        file.write(data + state.frameOffsets[k] - FrameAudioBytes, FrameAudioBytes);
    if (state.framesFound > 0)
        file.write(data + state.fileData.size() - FrameAudioBytes, FrameAudioBytes);
    file.close();
}
