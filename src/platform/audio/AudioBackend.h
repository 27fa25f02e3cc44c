#pragma once
// What the audio layer needs of an output: start a sound on a channel (an effect) or as the one
// music track, stop it, change its volume, and report the channels that reached their end.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt::audio {

// The encoded file of one sound, shared by every channel that plays it.
struct SoundSource {
    int id = 0;            // unique per loaded sound; backends cache their decoded form under it
    std::string label;     // the URL or path it came from (for logs and recordings)
    std::shared_ptr<const std::vector<uint8_t>> bytes;
};

struct PlayOptions {
    bool music = false;  // the one music track (replaces the track that plays) instead of an effect
    int loops = 0;       // extra repetitions after the first play; -1 repeats for ever
    double volume = 1.0; // 0 to 1
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // True when the output is heard (a device is open).
    virtual bool audible() const { return false; }
    // Starts playing; returns a channel id > 0, or 0 when no channel is available or the sound
    // cannot be decoded.
    virtual int play(const SoundSource& sound, const PlayOptions& options) = 0;
    // Stops a channel; a stopped channel never appears in `takeFinished`.
    virtual void stop(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    // Forgets the decoded form of a sound that is no longer used.
    virtual void release(int soundId) {}
    // The bytes its decoded sounds hold (memory reports).
    virtual uint64_t decodedBytes() const { return 0; }
    // Channels that reached their end by themselves since the last call, in the order they ended.
    virtual std::vector<int> takeFinished() = 0;
};

}  // namespace rt::audio
