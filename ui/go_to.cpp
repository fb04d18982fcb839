#include "go_to.h"

#include "video/loaded_file.h"

#include <QCoreApplication>


namespace {

// Gives these texts a context of their own in the translation template.
struct GoToTexts {
    Q_DECLARE_TR_FUNCTIONS(GoTo)
};

QString fileHas(std::size_t frames)
{
    return frames == 1 ? GoToTexts::tr("The file has 1 frame.") : GoToTexts::tr("The file has %1 frames.").arg(frames);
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
        return {std::nullopt, GoToTexts::tr("Type a frame number, or a file offset in decimal or after 0x.")};
    const std::size_t frames = file.framesFound;
    if (!offset && !hex) {
        if (value < frames)
            return {static_cast<std::size_t>(value), {}};
        return {std::nullopt, fileHas(frames)};
    }
    // The frame that holds an offset: the last one that starts at it or before.
    if (frames == 0)
        return {std::nullopt, fileHas(0)};
    if (value >= file.fileSize)
        return {std::nullopt, GoToTexts::tr("No frame holds offset %1: the file has %2 bytes.").arg(value).arg(file.fileSize)};
    if (const std::optional<std::size_t> frame = listedFrameHolding(file, value))
        return {*frame, {}};
    return {std::nullopt,
            GoToTexts::tr("No frame holds offset %1: the first frame starts at %2.").arg(value).arg(file.frameOffsets[0])};
}
