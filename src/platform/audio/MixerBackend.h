#pragma once
// The real output on SDL2_mixer: effects on a pool of mixer channels, music as the mixer's one
// music stream. End reports come from the mixer's audio thread and are queued for the frame thread.
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace rt::audio {

class MixerBackend : public AudioBackend {
public:
    static constexpr int CHANNELS = 32;

    // Opens the audio device; none when no device can be opened.
    static std::unique_ptr<MixerBackend> open();
    ~MixerBackend() override;

    const char* name() const override { return "mixer"; }
    bool audible() const override { return true; }
    int play(const SoundSource& sound, const PlayOptions& options) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;
    void release(int soundId) override;
    uint64_t decodedBytes() const override;
    std::vector<int> takeFinished() override;

private:
    MixerBackend() = default;
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        _Mix_Music* music = nullptr;
        std::shared_ptr<const std::vector<uint8_t>> bytes;  // a music stream reads from these
    };
    Decoded& decoded(const SoundSource& sound);
    int playEffect(const SoundSource& sound, const PlayOptions& options);
    int playMusic(const SoundSource& sound, const PlayOptions& options);
    void stopMusicLocked();
    static void onChannelFinished(int mixerChannel);
    static void onMusicFinished();

    std::map<int, Decoded> decoded_;
    // Shared with the audio thread, under mutex_.
    std::mutex mutex_;
    std::map<int, int> channelOfMixer_;  // mixer channel -> our channel id
    int musicChannel_ = 0;
    int musicSound_ = 0;
    std::vector<int> finished_;
    int nextChannel_ = 1;
    static inline MixerBackend* active_ = nullptr;
};

}  // namespace rt::audio
