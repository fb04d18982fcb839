/*
 * Hands a sound track out as a read-only stream, one byte for each sample, with next_ marking the
 * sample to be read next.
 */
#include "sound_source.h"

#include "analysis/sound_track.h"

#include <algorithm>

SoundSource::SoundSource(std::shared_ptr<const SoundTrack> track, std::uint64_t from, QObject *parent)
    : QIODevice(parent), track_(std::move(track)), next_(from)
{
    open(QIODevice::ReadOnly);
}

qint64 SoundSource::bytesAvailable() const
{
    // Compared first, as the unsigned difference would wrap if next_ began past the end.
    const std::uint64_t left = track_->sampleCount() > next_ ? track_->sampleCount() - next_ : 0;
    return static_cast<qint64>(left) + QIODevice::bytesAvailable();
}

qint64 SoundSource::readData(char *data, qint64 maxSize)
{
    const std::size_t got =
        track_->read(next_, reinterpret_cast<std::uint8_t *>(data), static_cast<std::size_t>(std::max<qint64>(maxSize, 0)));
    next_ += got;
    return static_cast<qint64>(got);
}
