#include "go_to.h"

#include "platform/app_error.h"
#include "platform/number_text.h"
#include "video/found_frames.h"
#include "video/loaded_file.h"
#include "video/loaded_file_reader.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace {

// Gives these texts a context of their own in the translation template.
struct GoToTexts {
    Q_DECLARE_TR_FUNCTIONS(GoTo)
};

QString fileHas(std::size_t frames)
{
    // The count chooses a translation's plural form too (Polish has three).
    const int count = static_cast<int>(std::min<std::size_t>(frames, INT_MAX));
    return frames == 1 ? GoToTexts::tr("The file has 1 frame.")
                       : GoToTexts::tr("The file has %1 frames.", nullptr, count).arg(frames);
}

// No frame, and why.
GoToAnswer noFrame(const QString &problem)
{
    return {std::nullopt, problem, std::nullopt};
}

} // namespace

GoToAnswer goTo(const QString &typed, bool offset, const LoadedFile &file)
{
    // Digits, or hex digits after 0x, which is always an offset: no sign, no
    // spaces between.
    const std::string text = typed.trimmed().toStdString();
    const bool hex = writtenInHex(text);
    const std::optional<std::uint64_t> typedValue = wholeNumberIn(text, NumberBase::DecimalOrHex);
    if (!typedValue)
        return noFrame(GoToTexts::tr("Type a frame number, or a file offset in decimal or after 0x."));
    const std::uint64_t value = *typedValue;
    const std::size_t frames = file.framesFound;
    if (!offset && !hex) {
        if (value < frames)
            return {static_cast<std::size_t>(value), {}, std::nullopt};
        return noFrame(fileHas(frames));
    }
    // The frame that holds an offset: the last one that starts at it or before.
    if (frames == 0)
        return noFrame(fileHas(0));
    if (value >= file.fileSize)
        return noFrame(GoToTexts::tr("No frame holds offset %1: the file has %2 bytes.").arg(value).arg(file.fileSize));
    // By the rule dump --at follows: past the last listed frame, the frames
    // found after it are looked for in the file again.
    LoadedFileReader reader(file);
    std::optional<FrameSpan> holding;
    try {
        holding = FoundFrames(file, reader).holding(value);
    } catch (const AppError &error) {
        return noFrame(QString::fromStdString(errorBoxText(error.what())));
    }
    if (!holding)
        return noFrame(GoToTexts::tr("No frame holds offset %1: the first frame starts at %2.")
                           .arg(value)
                           .arg(file.frameOffsets[0]));
    // The count of listed frames chooses the words that agree with it.
    if (!holding->listed)
        return noFrame(GoToTexts::tr("No listed frame holds offset %1: it is in frame %2, found past the %3 listed.",
                                     nullptr, static_cast<int>(std::min<std::size_t>(frames, INT_MAX)))
                           .arg(value)
                           .arg(holding->index)
                           .arg(frames));
    return {holding->index, {}, value};
}
