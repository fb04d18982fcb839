#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

class QAudioSink;
class QMediaDevices;
class QTimer;
class SoundSource;
class SoundTrack;

// Plays a sound track through the system's sound output (PulseAudio, or
// PipeWire's PulseAudio service), from any sample on, and tells which
// sample is heard. Whether there is an output that takes the track's form
// (8-bit mono at 22050 Hz) is found when it starts, again whenever the
// outputs change, and when a start fails.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    bool available() const { return available_; }
    enum class State { Stopped, Playing, Paused };
    State state() const { return state_; }

    // Plays track from sample on; false when no output would start.
    bool play(std::shared_ptr<const SoundTrack> track, std::uint64_t fromSample);
    void pause();
    void resume();
    void stop();
    // The sample heard now: where playing started, and what the output has
    // played since.
    std::uint64_t heardSample() const;

signals:
    void availabilityChanged();
    // While playing, as the sample heard moves on.
    void heard();
    // The last sample was heard: playing has stopped.
    void ended();

private:
    void findOutput();
    void followSound();

    QMediaDevices *devices_;
    QTimer *tick_;
    QAudioSink *sink_ = nullptr;
    SoundSource *source_ = nullptr;
    std::shared_ptr<const SoundTrack> track_;
    std::uint64_t from_ = 0;
    State state_ = State::Stopped;
    bool available_ = false;
};
