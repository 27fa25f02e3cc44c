/*
 * Forwards volume and stop requests to Audio while playing, and ignores them once ended.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/Audio.h"

namespace rt::audio {

SoundChannel::~SoundChannel() = default;

void SoundChannel::setVolume(double v) {
    volume_ = v;
    if (playing_) Audio::setChannelVolume(*this, v);
}

void SoundChannel::stop() {
    if (!playing_) return;
    playing_ = false;
    Audio::stopChannel(*this);
}

void SoundChannel::ended() {
    if (!playing_) return;
    // Cleared before dispatching, so listeners already see the channel as ended.
    playing_ = false;
    Event e(Event::SOUND_COMPLETE);
    dispatchEvent(e);
}

}  // namespace rt::audio
