#include "wav_file.h"

#include "platform/app_error.h"
#include "platform/file.h"
#include "platform/little_endian.h"
#include "video/loaded_file.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t SampleRate = 22050;

void throwIfRefused(const ExtractionPlan &plan)
{
    if (!plan.refusal.empty())
        throw AppError(plan.refusal);
}

void writeSound(File &file, const ExtractionPlan &plan, const std::uint8_t *data)
{
    file.write(wavHeader(plan.dataBytes).data(), WavHeaderBytes);
    for (const AudioBlock &block : plan.blocks)
        file.write(data + block.offset, block.bytes);
}

// The permissions a file created the ordinary way gets: 0666 less the umask.
mode_t createdFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// "folder/.clip.wav.XXXXXX": hidden, in the same folder, so the rename
// that completes it never crosses file systems.
std::string temporaryNameBeside(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameStart) + "." + path.substr(nameStart) + ".XXXXXX";
}

} // namespace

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

void writeWavInPlace(const ExtractionPlan &plan, const std::uint8_t *data)
{
    throwIfRefused(plan);
    File file = File::create(plan.outputPath.c_str());
    writeSound(file, plan, data);
    file.close();
}

void writeWavReplacing(const ExtractionPlan &plan, const std::uint8_t *data,
                       void (*started)(const char *temporaryPath))
{
    throwIfRefused(plan);
    static const mode_t mode = createdFileMode();
    std::string temporary = temporaryNameBeside(plan.outputPath);
    File file = File::createUnique(temporary, mode);
    if (started)
        started(temporary.c_str());
    try {
        writeSound(file, plan, data);
        file.close();
        renameFile(temporary.c_str(), plan.outputPath.c_str());
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

void extractAudio(const LoadedFile &state)
{
    writeWavInPlace(planExtraction(state), state.fileData.data());
}
