#include "wav_file.h"

#include "platform/app_error.h"
#include "platform/file.h"
#include "platform/little_endian.h"
#include "platform/path_text.h"
#include "video/loaded_file.h"

#include <fstream>
#include <limits>
#include <random>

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
// Read, not set and reset: that would let a file another thread creates
// meanwhile be made with no umask at all.
mode_t createdFileMode()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "Umask:") {
            unsigned mask = 022;
            status >> std::oct >> mask;
            return 0666 & ~static_cast<mode_t>(mask);
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0644;
}

// "folder/.clip.wav.SUFFIX": hidden, in the same folder, so the rename
// that completes it never crosses file systems.
std::string temporaryNameBeside(const std::string &path, const std::string &suffix)
{
    const std::string name = nameOf(path);
    return path.substr(0, path.size() - name.size()) + "." + name + "." + suffix;
}

std::string randomSuffix()
{
    static thread_local std::mt19937 random{std::random_device{}()};
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix(6, ' ');
    for (char &c : suffix)
        c = Letters[random() % (sizeof Letters - 1)];
    return suffix;
}

void renameOrRemove(const std::string &temporary, const std::string &path)
{
    try {
        renameFile(temporary.c_str(), path.c_str());
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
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
    // Best: a file with no name until it is whole. It takes the sound file's
    // name in one step when that is free, or a temporary name first and
    // then, by rename, the place of the file there.
    if (std::optional<File> unnamed = File::createUnnamed(folderOf(plan.outputPath).c_str())) {
        writeSound(*unnamed, plan, data);
        if (!unnamed->tryLinkTo(plan.outputPath.c_str())) {
            std::string temporary;
            do
                temporary = temporaryNameBeside(plan.outputPath, randomSuffix());
            while (!unnamed->tryLinkTo(temporary.c_str()));
            if (started)
                started(temporary.c_str());
            renameOrRemove(temporary, plan.outputPath);
        }
        unnamed->close();
        return;
    }
    writeWavViaTemporaryName(plan, data, started);
}

void writeWavViaTemporaryName(const ExtractionPlan &plan, const std::uint8_t *data,
                              void (*started)(const char *temporaryPath))
{
    throwIfRefused(plan);
    const mode_t mode = createdFileMode();
    std::string temporary = temporaryNameBeside(plan.outputPath, "XXXXXX");
    File file = File::createUnique(temporary, mode);
    if (started)
        started(temporary.c_str());
    try {
        writeSound(file, plan, data);
        file.close();
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    renameOrRemove(temporary, plan.outputPath);
}

void extractAudio(const LoadedFile &state)
{
    writeWavInPlace(planExtraction(state), state.fileData.data());
}
