#include "go_to.h"

#include "video/loaded_file.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Gives these texts a context of their own in the translation template.
struct GoToTexts {
    Q_DECLARE_TR_FUNCTIONS(GoTo)
};

QString fileHas(std::size_t frames)
{
    return frames == 1 ? GoToTexts::tr("The file has 1 frame.") : GoToTexts::tr("The file has %1 frames.").arg(frames);
}

// No frame, and why.
GoToAnswer noFrame(const QString &problem)
{
    return {std::nullopt, problem, std::nullopt};
}

} // namespace

GoToAnswer goTo(const QString &typed, bool offset, const LoadedFile &file)
{
    const QString text = typed.trimmed();
    const bool hex = text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive);
    bool ok = false;
    const qulonglong value = hex ? text.mid(2).toULongLong(&ok, 16) : text.toULongLong(&ok, 10);
    // Digits, or hex digits after 0x: no sign, no spaces between.
    const bool plain = !text.isEmpty() && text.front() != QLatin1Char('+');
    if (!ok || !plain)
        return noFrame(GoToTexts::tr("Type a frame number, or a file offset in decimal or after 0x."));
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
    const std::uint32_t *first = file.frameOffsets.data();
    const std::uint32_t *after = std::upper_bound(first, first + frames, value);
    if (after == first)
        return noFrame(GoToTexts::tr("No frame holds offset %1: the first frame starts at %2.").arg(value).arg(*first));
    return {static_cast<std::size_t>(after - first - 1), {}, value};
}
