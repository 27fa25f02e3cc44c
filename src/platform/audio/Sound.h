#pragma once
// A loaded sound file. Each play takes a new channel from it; a sound that could not be read or
// was refused plays nothing (`play` gives none).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundChannel.h"

namespace rt::audio {

class Sound {
public:
    // Files larger than this are refused (sound files may come from patches).
    static constexpr size_t MAX_FILE_BYTES = 16u << 20;

    // Reads "app:/..." or "app-storage:/..." through the confined storage roots.
    static std::shared_ptr<Sound> fromUrl(std::string_view url);
    // Reads a file path the caller has already resolved.
    static std::shared_ptr<Sound> fromFile(const std::filesystem::path& path);
    static std::shared_ptr<Sound> fromBytes(std::vector<uint8_t> bytes, std::string label = "<bytes>");
    ~Sound();

    bool loaded() const { return source_.bytes && !source_.bytes->empty(); }
    const std::string& label() const { return source_.label; }
    int id() const { return source_.id; }

    // The encoded bytes of every sound alive (memory reports).
    static uint64_t liveBytes();

    // Plays as an effect alongside everything else; none when no channel is available.
    std::shared_ptr<SoundChannel> play(int loops = 0, double volume = 1.0);
    // Plays as the one music track, replacing the track that plays.
    std::shared_ptr<SoundChannel> playAsMusic(int loops = 0, double volume = 1.0);

private:
    explicit Sound(std::string label, std::shared_ptr<const std::vector<uint8_t>> bytes);
    SoundSource source_;
};

}  // namespace rt::audio
