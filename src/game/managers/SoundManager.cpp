/*
 * Plays one music track and a list of sound effects, with all state in static members. The
 * remembered track name is separate from the channel that plays it: muting, switching sound off
 * and the natural end of a track drop the channel but keep the name, so the track can come back.
 * Only stopMusic() and the test reset forget the name. After a track ends, a timer call leads back
 * into playMusic(), so whatever stops music for good must cancel that call too.
 */
#include "managers/SoundManager.h"

#include <algorithm>

#include "events/GlobalEvent.h"
#include "managers/HeartbeatManager.h"
#include "platform/Log.h"
#include "utils/loader/BinaryLoaderManager.h"

namespace managers {
namespace {
const char* const kOwnerTag = "SoundManager";
// There is no instance to act as owner, so the address of a file-local variable identifies this
// code's listeners and timer calls.
const void* owner() { return &kOwnerTag; }
const char* const kMusicListener = "SoundManager.onMusicComplete";
const char* const kSoundListener = "SoundManager.onSoundComplete";
}  // namespace

rt::Callback SoundManager::restartCallback() {
    // Built from the same owner and name on each call, so that the callback given for removal
    // corresponds to the one given to the timer.
    return rt::Callback::of(owner(), "SoundManager.onRestartMusic", [] { onRestartMusic(); });
}

void SoundManager::onRestartMusic() {
    if (!_playingMusic) return;
    std::string name = *_playingMusic;  // playMusic forgets the remembered name first
    playMusic(name);
}

rt::EventDispatcher& SoundManager::DISPATCHER() {
    // Created on first use. The reference handed out is valid until resetForTests() destroys the
    // dispatcher.
    if (!dispatcher_) dispatcher_ = std::make_unique<rt::EventDispatcher>();
    return *dispatcher_;
}

bool SoundManager::isAcceptedName(const std::string& name) {
    // Two dots are refused anywhere: "city/day" passes, "../day", "/day" and "a..b" do not. An
    // empty name also fails, so callers that give it a meaning test for it first.
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos;
}

std::shared_ptr<rt::audio::Sound> SoundManager::getSound(const std::string& path) {
    std::string resolved = utils::loader::BinaryLoaderManager::checkUpdataFile(path);
    // The key is the resolved path, so a file that later resolves to another copy gets an entry of
    // its own. Entries stay until resetForTests().
    auto it = soundCache_.find(resolved);
    if (it != soundCache_.end()) return it->second;
    auto sound = rt::audio::Sound::fromUrl(resolved);
    soundCache_.emplace(resolved, sound);
    return sound;
}

void SoundManager::playMusic(const std::string& name, double volume) {
    if (!name.empty() && !isAcceptedName(name)) {
        rt::log::warn("sound: refused music name \"" + name + "\"");
        return;
    }
    // Has to come before the new name is stored, because stopMusic() clears it. A refused name
    // never gets here and leaves the current track playing, while an empty one stops it.
    stopMusic();
    if (name.empty()) return;
    _playingMusic = name;
    // When muted, the name alone is kept, and setMusicIsMuted(false) starts the track from it.
    if (!_musicIsMuted) startMusic(volume);
}

void SoundManager::startMusic(double volume) {
    if (!_playingMusic) return;
    auto sound = getSound(std::string(MUSIC_PATH) + *_playingMusic + ".mp3");
    auto channel = sound->playAsMusic(0, volume);
    if (!channel) return;  // no output channel: nothing plays and no end report follows
    musicChannel_ = channel;
    channel->addEventListener(rt::Event::SOUND_COMPLETE, owner(), kMusicListener,
                              [](rt::Event&) { onMusicComplete(); });
}

void SoundManager::stopMusicChannel() {
    if (!musicChannel_) return;
    // The member is emptied and the listener removed before stop(), so a stopped track cannot be
    // taken for a finished one and schedule a restart.
    auto channel = std::move(musicChannel_);
    musicChannel_.reset();
    channel->removeEventListener(rt::Event::SOUND_COMPLETE, owner(), kMusicListener);
    channel->stop();
}

void SoundManager::onMusicComplete() {
    if (musicChannel_) musicChannel_->removeEventListener(rt::Event::SOUND_COMPLETE, owner(), kMusicListener);
    musicChannel_.reset();
    // _playingMusic is kept, since onRestartMusic() needs it when the delay is over.
    HeartbeatManager::addTimeCall(MUSIC_RESTART_DELAY, restartCallback(), 0);
}

void SoundManager::cancelRestart() { HeartbeatManager::removeTimeCall(restartCallback()); }

void SoundManager::stopMusic() {
    cancelRestart();
    stopMusicChannel();
    _playingMusic.reset();
}

void SoundManager::playSound(const std::string& name, double volume) {
    if (name.empty() || _soundIsMuted) return;
    if (!isAcceptedName(name)) {
        rt::log::warn("sound: refused sound name \"" + name + "\"");
        return;
    }
    auto sound = getSound(std::string(SOUND_PATH) + name + ".mp3");
    auto channel = sound->play(0, volume);
    if (!channel) return;
    soundChannels_.push_back(channel);
    // The listener holds a plain pointer because a shared one, stored in the channel's own
    // listener, would keep the channel alive. It is only compared, never dereferenced.
    rt::audio::SoundChannel* raw = channel.get();
    channel->addEventListener(rt::Event::SOUND_COMPLETE, owner(), kSoundListener, [raw](rt::Event&) {
        auto it = std::find_if(soundChannels_.begin(), soundChannels_.end(),
                               [raw](const auto& c) { return c.get() == raw; });
        if (it != soundChannels_.end()) soundChannels_.erase(it);
    });
}

void SoundManager::stopAllSounds() {
    // The list is moved out first, so nothing that runs during stop() can change the vector being
    // walked.
    auto channels = std::move(soundChannels_);
    soundChannels_.clear();
    for (auto& c : channels) {
        c->removeEventListener(rt::Event::SOUND_COMPLETE, owner(), kSoundListener);
        c->stop();
    }
}

void SoundManager::setMusicIsMuted(bool muted) {
    if (muted == _musicIsMuted) return;
    _musicIsMuted = muted;
    if (muted) {
        // A restart that is still pending may fire later, but playMusic() then sees the mute flag
        // and starts nothing.
        stopMusicChannel();
    } else if (_playingMusic) {
        // A copy, because playMusic() takes a reference and resets the optional it would point
        // into.
        std::string name = *_playingMusic;
        playMusic(name);
    }
    // Sent after the flag and the channels have changed, so listeners see the new state.
    events::GlobalEvent e(events::GlobalEvent::MUSIC_MUTE_CHANGE);
    DISPATCHER().dispatchEvent(e);
}

void SoundManager::setSoundIsMuted(bool muted) {
    if (muted == _soundIsMuted) return;
    _soundIsMuted = muted;
    if (muted) {
        stopAllSounds();
    }
    events::GlobalEvent e(events::GlobalEvent::SOUND_MUTE_CHANGE);
    DISPATCHER().dispatchEvent(e);
}

void SoundManager::setSoundEnable(bool on) {
    if (!on) {
        // In the background nothing may start again on its own: a pending restart goes too.
        cancelRestart();
        stopMusicChannel();
        stopAllSounds();
        return;
    }
    if (_playingMusic && !_musicIsMuted) {
        // Switching on twice in a row would otherwise leave two copies of the track playing.
        stopMusicChannel();
        startMusic(1.0);
    }
}

void SoundManager::resetForTests() {
    // Goes first, so that no restart from one test fires in the next.
    cancelRestart();
    stopMusicChannel();
    stopAllSounds();
    soundCache_.clear();
    _playingMusic.reset();
    _musicIsMuted = false;
    _soundIsMuted = false;
    dispatcher_.reset();
}

}  // namespace managers
