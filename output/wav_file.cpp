#include "wav_file.h"

#include "platform/app_error.h"
#include "platform/file.h"
#include "platform/little_endian.h"
#include "platform/path_text.h"
#include "platform/system_info.h"
#include "video/loaded_file.h"

#include <vector>

namespace {

constexpr std::uint32_t SampleRate = 22050;

void throwIfRefused(const ExtractionPlan &plan)
{
    if (!plan.refusal.empty())
        throw AppError(plan.refusal);
}

void writeSound(File &file, const ExtractionPlan &plan, const Snapshot &video)
{
    file.write(wavHeader(plan.dataBytes).data(), WavHeaderBytes);
    std::vector<std::uint8_t> block;
    for (const AudioBlock &sound : plan.blocks) {
        block.resize(sound.bytes);
        video.read(sound.offset, sound.bytes, block.data());
        file.write(block.data(), block.size());
    }
}

// "folder/.clip.wav.SUFFIX": hidden, in the same folder, so the rename
// that completes it never crosses file systems.
std::string temporaryNameBeside(const std::string &path, const std::string &suffix)
{
    const std::string name = nameOf(path);
    return path.substr(0, path.size() - name.size()) + "." + name + "." + suffix;
}

// Tries temporary names beside path until claim takes one, and returns it.
template <typename Claim>
std::string claimTemporaryName(const std::string &path, Claim claim)
{
    for (;;) {
        std::string temporary = temporaryNameBeside(path, randomNameSuffix());
        if (claim(temporary))
            return temporary;
    }
}

void renameOrRemove(const std::string &temporary, const std::string &path)
{
    try {
        renameFile(temporary.c_str(), path.c_str());
    } catch (...) {
        removeFile(temporary.c_str());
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

void writeWavInPlace(const ExtractionPlan &plan, const Snapshot &video)
{
    throwIfRefused(plan);
    File file = File::create(plan.outputPath.c_str());
    writeSound(file, plan, video);
    file.close();
}

void writeWavReplacing(const ExtractionPlan &plan, const Snapshot &video,
                       void (*started)(const char *temporaryPath))
{
    throwIfRefused(plan);
    // Best: a file with no name until it is whole. It takes the sound file's
    // name in one step when that is free, or a temporary name first and
    // then, by rename, the place of the file there.
    if (std::optional<File> unnamed = File::createUnnamed(folderOf(plan.outputPath).c_str())) {
        writeSound(*unnamed, plan, video);
        if (!unnamed->tryLinkTo(plan.outputPath.c_str())) {
            const std::string temporary = claimTemporaryName(
                plan.outputPath, [&](const std::string &name) { return unnamed->tryLinkTo(name.c_str()); });
            if (started)
                started(temporary.c_str());
            renameOrRemove(temporary, plan.outputPath);
        }
        unnamed->close();
        return;
    }
    writeWavViaTemporaryName(plan, video, started);
}

void writeWavViaTemporaryName(const ExtractionPlan &plan, const Snapshot &video,
                              void (*started)(const char *temporaryPath))
{
    throwIfRefused(plan);
    const unsigned mode = createdFileMode();
    std::optional<File> created;
    const std::string temporary = claimTemporaryName(plan.outputPath, [&](const std::string &name) {
        if (std::optional<File> file = File::createNew(name.c_str(), mode))
            created.emplace(std::move(*file));
        return created.has_value();
    });
    File &file = *created;
    if (started)
        started(temporary.c_str());
    try {
        writeSound(file, plan, video);
        file.close();
    } catch (...) {
        removeFile(temporary.c_str());
        throw;
    }
    renameOrRemove(temporary, plan.outputPath);
}

void extractAudio(const LoadedFile &state)
{
    const ExtractionPlan plan = planExtraction(state);
    throwIfRefused(plan);
    // Where the folder takes no new file but the old sound file may be
    // written, writing it in place is the only way left.
    if (!mayCreateFilesIn(folderOf(plan.outputPath).c_str()) && mayWriteFile(plan.outputPath.c_str()))
        writeWavInPlace(plan, state.snapshot);
    else
        writeWavReplacing(plan, state.snapshot);
}
