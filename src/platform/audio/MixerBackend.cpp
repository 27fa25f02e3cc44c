/*
 * Plays sounds through SDL2_mixer and turns its end callbacks into a list of finished ids. play()
 * decodes a sound once into decoded_, records a new id under mutex_ and then starts the mixer; the
 * callbacks look that record up and queue the id, and takeFinished() hands the queue over. A stop
 * erases the record first, so the callback finds nothing and no end is reported. The mutex is not
 * held across a halt, because the callback then runs on the calling thread and locks the same
 * non-recursive mutex.
 */
#include "platform/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/Log.h"

namespace rt::audio {
namespace {
// Clamps to 0..1 and rounds to the mixer's 0..128 scale: 0.7 gives 89.6 + 0.5 = 90.1, so 90, and
// anything above 1 gives 128.
int mixVolume(double v) { return static_cast<int>(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5); }
}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::open() {
    if (active_) return nullptr;  // one mixer per process
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info(std::string("audio: no audio subsystem (") + SDL_GetError() + "), playing silently");
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::info(std::string("audio: no audio device (") + Mix_GetError() + "), playing silently");
        // SDL counts subsystem starts, so a failed open gives back the one it took.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(CHANNELS);
    std::unique_ptr<MixerBackend> b(new MixerBackend());
    // The callbacks carry no user pointer and find the object through active_, so it is set before
    // they are registered.
    active_ = b.get();
    Mix_ChannelFinished(&MixerBackend::onChannelFinished);
    Mix_HookMusicFinished(&MixerBackend::onMusicFinished);
    return b;
}

// The records go first, so the halts below queue nothing. Chunks and music are freed while the
// device is still open, and active_ is cleared last, which lets open() succeed again.
MixerBackend::~MixerBackend() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        channelOfMixer_.clear();
        musicChannel_ = 0;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    for (auto& [id, d] : decoded_) {
        if (d.chunk) Mix_FreeChunk(d.chunk);
        if (d.music) Mix_FreeMusic(d.music);
    }
    decoded_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    active_ = nullptr;
}

// Makes no mixer calls, which SDL_mixer forbids inside this callback; it only moves the id from
// the map to the queue.
void MixerBackend::onChannelFinished(int mixerChannel) {
    MixerBackend* self = active_;
    if (!self) return;
    std::lock_guard<std::mutex> lock(self->mutex_);
    auto it = self->channelOfMixer_.find(mixerChannel);
    if (it == self->channelOfMixer_.end()) return;  // stopped by us
    self->finished_.push_back(it->second);
    self->channelOfMixer_.erase(it);
}

void MixerBackend::onMusicFinished() {
    MixerBackend* self = active_;
    if (!self) return;
    std::lock_guard<std::mutex> lock(self->mutex_);
    if (!self->musicChannel_) return;  // stopped by us
    self->finished_.push_back(self->musicChannel_);
    self->musicChannel_ = 0;
}

uint64_t MixerBackend::decodedBytes() const {
    uint64_t bytes = 0;
    // Counts decoded effects only; music is streamed and adds 0.
    for (const auto& [id, d] : decoded_) bytes += d.chunk ? d.chunk->alen : 0;
    return bytes;
}

MixerBackend::Decoded& MixerBackend::decoded(const SoundSource& sound) {
    // Creates the entry on first use. A std::map reference stays valid while other entries are
    // added, and the entry's share of the bytes keeps them alive for the decoders.
    Decoded& d = decoded_[sound.id];
    if (!d.bytes) d.bytes = sound.bytes;
    return d;
}

int MixerBackend::play(const SoundSource& sound, const PlayOptions& options) {
    if (!sound.bytes || sound.bytes->empty()) return 0;
    return options.music ? playMusic(sound, options) : playEffect(sound, options);
}

int MixerBackend::playEffect(const SoundSource& sound, const PlayOptions& options) {
    Decoded& d = decoded(sound);
    if (!d.chunk) {
        // The stream reads the bytes in place, and the 1 makes the loader close it. A failed
        // decode leaves chunk null, so the next play tries again.
        SDL_RWops* rw = SDL_RWFromConstMem(d.bytes->data(), static_cast<int>(d.bytes->size()));
        d.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!d.chunk) {
            log::warn("audio: cannot decode " + sound.label + ": " + Mix_GetError());
            return 0;
        }
    }
    // Reserve a free mixer channel before starting it, so that its end report finds our id.
    int mixerChannel = Mix_GroupAvailable(-1);
    // With all channels busy the new effect is dropped; none that plays is cut off.
    if (mixerChannel < 0) return 0;
    int id;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        id = nextChannel_++;
        channelOfMixer_[mixerChannel] = id;
    }
    Mix_Volume(mixerChannel, mixVolume(options.volume));
    if (Mix_PlayChannel(mixerChannel, d.chunk, options.loops) < 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        channelOfMixer_.erase(mixerChannel);
        return 0;
    }
    return id;
}

int MixerBackend::playMusic(const SoundSource& sound, const PlayOptions& options) {
    Decoded& d = decoded(sound);
    if (!d.music) {
        SDL_RWops* rw = SDL_RWFromConstMem(d.bytes->data(), static_cast<int>(d.bytes->size()));
        d.music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        if (!d.music) {
            log::warn("audio: cannot decode " + sound.label + ": " + Mix_GetError());
            return 0;
        }
    }
    // Done only after decoding worked, so a track that cannot be decoded leaves the current one
    // playing.
    stopMusicLocked();
    int id;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        id = nextChannel_++;
        musicChannel_ = id;
        musicSound_ = sound.id;
    }
    Mix_VolumeMusic(mixVolume(options.volume));
    // Mix_PlayMusic counts plays while loops counts repeats: 0 becomes 1, 2 becomes 3, and any
    // negative value becomes -1, for ever.
    if (Mix_PlayMusic(d.music, options.loops < 0 ? -1 : options.loops + 1) != 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        musicChannel_ = 0;
        return 0;
    }
    return id;
}

// Takes mutex_ itself, so callers must not hold it.
void MixerBackend::stopMusicLocked() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        musicChannel_ = 0;
    }
    // The mixer calls the music hook from inside this call; with no channel recorded it is ignored.
    Mix_HaltMusic();
}

void MixerBackend::stop(int channel) {
    int mixerChannel = -1;
    bool music = false;
    {
        // Finds and erases the record under the lock and halts after it. An id that has already
        // ended matches nothing.
        std::lock_guard<std::mutex> lock(mutex_);
        if (channel == musicChannel_) {
            music = true;
        } else {
            for (auto it = channelOfMixer_.begin(); it != channelOfMixer_.end(); ++it) {
                if (it->second == channel) {
                    mixerChannel = it->first;
                    channelOfMixer_.erase(it);
                    break;
                }
            }
        }
    }
    if (music) stopMusicLocked();
    if (mixerChannel >= 0) Mix_HaltChannel(mixerChannel);
}

void MixerBackend::setVolume(int channel, double volume) {
    int mixerChannel = -1;
    bool music = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        music = channel == musicChannel_;
        for (auto& [mc, id] : channelOfMixer_)
            if (id == channel) mixerChannel = mc;
    }
    if (music) Mix_VolumeMusic(mixVolume(volume));
    if (mixerChannel >= 0) Mix_Volume(mixerChannel, mixVolume(volume));
}

void MixerBackend::release(int soundId) {
    auto it = decoded_.find(soundId);
    if (it == decoded_.end()) return;
    // Freeing halts whatever plays it; those channels count as stopped.
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // musicSound_ keeps its value after a track ends, but musicChannel_ is 0 by then, so a
        // stale match changes nothing.
        if (musicSound_ == soundId) musicChannel_ = 0;
    }
    if (it->second.chunk) {
        for (int c = 0; c < CHANNELS; ++c) {
            // An idle channel can still name its last chunk, hence the Mix_Playing() test.
            if (Mix_Playing(c) && Mix_GetChunk(c) == it->second.chunk) {
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    channelOfMixer_.erase(c);
                }
                Mix_HaltChannel(c);
            }
        }
        Mix_FreeChunk(it->second.chunk);
    }
    // Freed before the entry is erased, because the stream reads from the entry's bytes.
    if (it->second.music) Mix_FreeMusic(it->second.music);
    decoded_.erase(it);
}

std::vector<int> MixerBackend::takeFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<int> done;
    done.swap(finished_);
    return done;
}

}  // namespace rt::audio
