/*
 * Loads sound bytes and starts plays of them through Audio. fromUrl() resolves its location and
 * goes through fromFile(), which ends in fromBytes(), the one place that builds a Sound. A refused
 * or unreadable file still gives a Sound, with empty bytes, so callers get no null here and play()
 * returns none instead.
 */
#include "platform/audio/Sound.h"

#include <atomic>
#include <fstream>
#include <iterator>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/audio/Audio.h"

namespace rt::audio {

namespace {
std::atomic<uint64_t> liveSoundBytes{0};
}

Sound::Sound(std::string label, std::shared_ptr<const std::vector<uint8_t>> bytes) {
    source_.id = Audio::nextSoundId();
    source_.label = std::move(label);
    source_.bytes = std::move(bytes);
    if (source_.bytes) liveSoundBytes += source_.bytes->size();
}

Sound::~Sound() {
    // Subtracts exactly what the constructor added, as the shared bytes are const and cannot
    // change size.
    if (source_.bytes) liveSoundBytes -= source_.bytes->size();
    Audio::releaseSound(source_.id);
}

uint64_t Sound::liveBytes() { return liveSoundBytes.load(); }

std::shared_ptr<Sound> Sound::fromBytes(std::vector<uint8_t> bytes, std::string label) {
    // Checked here as well as in fromFile(), because this also covers callers that bring their own
    // bytes.
    if (bytes.size() > MAX_FILE_BYTES) {
        log::warn("audio: " + label + " is larger than a sound file may be; not played");
        bytes.clear();
    }
    auto data = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    return std::shared_ptr<Sound>(new Sound(std::move(label), std::move(data)));
}

std::shared_ptr<Sound> Sound::fromUrl(std::string_view url) {
    const Storage& storage = Application::instance().storage();
    auto path = storage.resolve(url);
    if (!path) {
        log::warn("audio: refused sound location " + std::string(url));
        return fromBytes({}, std::string(url));
    }
    auto s = fromFile(*path);
    // The label becomes the location as asked for, in place of the resolved path.
    s->source_.label = std::string(url);
    return s;
}

std::shared_ptr<Sound> Sound::fromFile(const std::filesystem::path& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    std::vector<uint8_t> bytes;
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (ec) {
        log::warn("audio: cannot read " + path.generic_string());
    } else if (size > MAX_FILE_BYTES) {
        log::warn("audio: " + path.generic_string() + " is larger than a sound file may be; not played");
    } else {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return fromBytes(std::move(bytes), path.generic_string());
}

std::shared_ptr<SoundChannel> Sound::play(int loops, double volume) {
    if (!loaded()) return nullptr;
    return Audio::start(source_, PlayOptions{false, loops, volume});
}

std::shared_ptr<SoundChannel> Sound::playAsMusic(int loops, double volume) {
    if (!loaded()) return nullptr;
    return Audio::start(source_, PlayOptions{true, loops, volume});
}

}  // namespace rt::audio
