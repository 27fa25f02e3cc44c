/*
 * Keeps a list of Play records instead of making sound. play() appends a record with a fresh id;
 * stop(), setVolume() and finish() look it up and change it only while it is active, so the first
 * ending stays on record. takeFinished() first ends the plays whose time is up, then hands over
 * the queued ids. Records are not removed, so ended plays can still be examined.
 */
#include "platform/audio/RecordingBackend.h"

#include "platform/Application.h"

namespace rt::audio {
namespace {
int32_t now() { return Application::instance().getTimer(); }
}  // namespace

int RecordingBackend::play(const SoundSource& sound, const PlayOptions& options) {
    if (!channelsAvailable_ || !sound.bytes || sound.bytes->empty()) return 0;
    // A new track marks the playing one as stopped, so that one is not reported as finished.
    if (options.music) {
        for (auto& p : plays_)
            if (p.music && p.active()) p.stoppedAt = now();
    }
    Play p;
    p.channel = nextChannel_++;
    p.soundId = sound.id;
    p.source = sound.label;
    p.music = options.music;
    p.loops = options.loops;
    p.volume = options.volume;
    p.startedAt = now();
    plays_.push_back(p);
    return p.channel;
}

// The pointer holds only until the next play(), since push_back may move the records.
RecordingBackend::Play* RecordingBackend::findMutable(int channel) {
    for (auto& p : plays_)
        if (p.channel == channel) return &p;
    return nullptr;
}

const RecordingBackend::Play* RecordingBackend::find(int channel) const {
    for (auto& p : plays_)
        if (p.channel == channel) return &p;
    return nullptr;
}

void RecordingBackend::stop(int channel) {
    if (Play* p = findMutable(channel); p && p->active()) p->stoppedAt = now();
}

void RecordingBackend::setVolume(int channel, double volume) {
    if (Play* p = findMutable(channel); p && p->active()) p->volume = volume;
}

void RecordingBackend::finish(int channel) {
    if (Play* p = findMutable(channel); p && p->active()) {
        p->endedAt = now();
        finished_.push_back(channel);
    }
}

std::vector<int> RecordingBackend::takeFinished() {
    // Repeats come on top of the first play: with 500 ms and loops 2, a play ends after 1500 ms.
    // Negative loops never end by time.
    if (duration_) {
        for (auto& p : plays_)
            if (p.active() && p.loops >= 0 && now() - p.startedAt >= *duration_ * (p.loops + 1)) finish(p.channel);
    }
    std::vector<int> done;
    done.swap(finished_);
    return done;
}

std::vector<RecordingBackend::Play> RecordingBackend::musicPlays() const {
    std::vector<Play> r;
    for (auto& p : plays_)
        if (p.music) r.push_back(p);
    return r;
}

std::vector<RecordingBackend::Play> RecordingBackend::effectPlays() const {
    std::vector<Play> r;
    for (auto& p : plays_)
        if (!p.music) r.push_back(p);
    return r;
}

std::vector<RecordingBackend::Play> RecordingBackend::activePlays() const {
    std::vector<Play> r;
    for (auto& p : plays_)
        if (p.active()) r.push_back(p);
    return r;
}

}  // namespace rt::audio
