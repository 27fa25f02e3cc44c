/*
 * Keeps one audio output and a map from channel id to the SoundChannel playing on it. start opens
 * the output if needed, registers the new channel and installs a frame hook; the hook runs pump,
 * which passes the output's end reports to those channels. The map holds weak references, so
 * callers own their channels.
 */
#include "platform/audio/Audio.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/audio/MixerBackend.h"
#include "platform/audio/SilentBackend.h"

namespace rt::audio {
namespace {
const CallbackKey kPumpKey{&kPumpKey, "audio.pump"};
}  // namespace

// A mixer that fails to open and an unrecognised setting both end at the silent output, so callers
// always get a usable reference.
AudioBackend& Audio::backend() {
    if (!backend_) {
        Application& app = Application::instance();
        std::string choice = app.settings().get("audio", app.headless() ? "silent" : "mixer");
        if (choice == "record") {
            backend_ = std::make_shared<RecordingBackend>();
        } else if (choice == "mixer") {
            if (auto m = MixerBackend::open()) backend_ = std::shared_ptr<AudioBackend>(std::move(m));
        }
        if (!backend_) backend_ = std::make_shared<SilentBackend>();
    }
    return *backend_;
}

void Audio::setBackend(std::shared_ptr<AudioBackend> backend) {
    // The map is emptied before any stop, because stopChannel erases from channels_ and must not
    // disturb this loop. The old output stays in place until the loop is done, so stops still
    // reach it.
    auto old = std::move(channels_);
    channels_.clear();
    for (auto& [id, weak] : old)
        if (auto c = weak.lock()) c->stop();
    backend_ = std::move(backend);
}

std::shared_ptr<RecordingBackend> Audio::useRecording() {
    auto r = std::make_shared<RecordingBackend>();
    setBackend(r);
    return r;
}

void Audio::installPump() {
    // Re-added on every start, so a runtime reset between runs cannot leave completions undelivered.
    Application::instance().addFrameHook(FramePhase::IO, kPumpKey, [] { pump(); });
}

std::shared_ptr<SoundChannel> Audio::start(const SoundSource& sound, const PlayOptions& options) {
    AudioBackend& out = backend();
    int id = out.play(sound, options);
    if (id <= 0) return nullptr;
    if (options.music) {
        // The output replaced the running track: that channel is stopped, not ended.
        for (auto it = channels_.begin(); it != channels_.end();) {
            auto c = it->second.lock();
            if (!c) {
                it = channels_.erase(it);
                continue;
            }
            if (c->isMusic() && c->isPlaying() && c->id() != id) {
                // Erasing first moves the iterator on, so a stop that leads to stopChannel finds
                // no entry left to remove.
                it = channels_.erase(it);
                c->stop();
                continue;
            }
            ++it;
        }
    }
    auto channel = std::make_shared<SoundChannel>(id, options.music, options.volume);
    channels_[id] = channel;
    installPump();
    return channel;
}

void Audio::pump() {
    if (!backend_) return;
    for (int id : backend_->takeFinished()) {
        auto it = channels_.find(id);
        if (it == channels_.end()) continue;
        auto c = it->second.lock();
        // Removed before ended(), since a listener may start a sound that receives the same id;
        // erasing afterwards would drop the new channel.
        channels_.erase(it);
        if (c) c->ended();
    }
    // Channels nobody holds any more are forgotten (their sound still plays out unheard of).
    for (auto it = channels_.begin(); it != channels_.end();) {
        if (it->second.expired())
            it = channels_.erase(it);
        else
            ++it;
    }
}

void Audio::stopChannel(SoundChannel& c) {
    channels_.erase(c.id());
    if (backend_) backend_->stop(c.id());
}

void Audio::setChannelVolume(SoundChannel& c, double v) {
    if (backend_) backend_->setVolume(c.id(), v);
}

void Audio::releaseSound(int soundId) {
    if (backend_) backend_->release(soundId);
}

// Unlike setBackend, this drops the channels without calling stop on them.
void Audio::resetForTests() {
    channels_.clear();
    backend_.reset();
}

}  // namespace rt::audio
