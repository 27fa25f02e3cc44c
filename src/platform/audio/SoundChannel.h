#pragma once
// One playback of a sound. Dispatches Event::SOUND_COMPLETE when it reaches its end by itself
// (never after `stop`).
#include "platform/Event.h"

namespace rt::audio {

class SoundChannel : public EventDispatcher {
public:
    SoundChannel(int id, bool music, double volume) : id_(id), music_(music), volume_(volume) {}
    ~SoundChannel() override;

    int id() const { return id_; }
    bool isMusic() const { return music_; }
    bool isPlaying() const { return playing_; }
    double volume() const { return volume_; }
    void setVolume(double v);
    void stop();

    // Called by the audio layer when the output reports this channel's end.
    void ended();

private:
    int id_;
    bool music_;
    double volume_;
    bool playing_ = true;
};

}  // namespace rt::audio
