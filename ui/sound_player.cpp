/*
 * Plays a track by letting an audio sink pull bytes from a SoundSource, while a timer asks every
 * 30 ms how far the output has got and emits heard() or, at the end, ended(). play() makes a new
 * sink and source each time, and stop() takes both down.
 */
#include "sound_player.h"

#include "sound_source.h"
#include "analysis/frame_summary.h"
#include "analysis/sound_track.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

namespace {

QAudioFormat trackFormat()
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::UInt8);
    format.setSampleRate(SamplesPerSecond);
    format.setChannelCount(1);
    return format;
}

} // namespace

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent), devices_(new QMediaDevices(this)), tick_(new QTimer(this))
{
    tick_->setInterval(30);
    connect(tick_, &QTimer::timeout, this, &SoundPlayer::followSound);
    connect(devices_, &QMediaDevices::audioOutputsChanged, this, &SoundPlayer::findOutput);
    findOutput();
}

SoundPlayer::~SoundPlayer()
{
    stop();
}

void SoundPlayer::findOutput()
{
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    const bool available = !output.isNull() && output.isFormatSupported(trackFormat());
    // The signal goes out only on a real change, as devices can come and go without one.
    if (available == available_)
        return;
    available_ = available;
    emit availabilityChanged();
}

bool SoundPlayer::play(std::shared_ptr<const SoundTrack> track, std::uint64_t fromSample)
{
    // Whatever was playing ends even if the new track cannot start.
    stop();
    if (!available_)
        return false;
    track_ = std::move(track);
    from_ = fromSample;
    source_ = new SoundSource(track_, from_, this);
    sink_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), trackFormat(), this);
    sink_->start(source_);
    // A start that fails in pull mode tells no change of state: ask.
    if (sink_->error() != QAudio::NoError) {
        // Stays unavailable until findOutput() next runs, on a change of outputs.
        stop();
        available_ = false;
        emit availabilityChanged();
        return false;
    }
    state_ = State::Playing;
    tick_->start();
    return true;
}

void SoundPlayer::pause()
{
    if (state_ != State::Playing)
        return;
    // Sink and source are kept, so resume() goes on from the same place.
    sink_->suspend();
    tick_->stop();
    state_ = State::Paused;
}

void SoundPlayer::resume()
{
    if (state_ != State::Paused)
        return;
    sink_->resume();
    tick_->start();
    state_ = State::Playing;
}

void SoundPlayer::stop()
{
    // Works in any state, also with nothing playing. The sink goes before the source, because it
    // reads from it.
    tick_->stop();
    if (sink_) {
        sink_->stop();
        delete sink_;
        sink_ = nullptr;
    }
    delete source_;
    source_ = nullptr;
    state_ = State::Stopped;
}

// After 333333 microseconds, 7349.99 samples come to 7350; cut off, they would be 7349. Once
// stopped, this gives the sample where playing started.
std::uint64_t SoundPlayer::heardSample() const
{
    if (!sink_)
        return from_;
    // Rounded: the output counts whole microseconds, and 7350 samples are
    // 333333.3 of them.
    return from_ + (static_cast<std::uint64_t>(sink_->processedUSecs()) * SamplesPerSecond + 500000) / 1000000;
}

void SoundPlayer::followSound()
{
    // The output goes idle some 185 ms before its last sample is heard:
    // the end is when all of them are.
    if (heardSample() >= track_->sampleCount()) {
        // Stopped before the signal, so that a listener may call play() at once.
        stop();
        emit ended();
        return;
    }
    emit heard();
}
