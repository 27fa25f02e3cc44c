#pragma once
// Music (one track at a time, restarted 5 s after it ends) and sound effects (any number at once)
// from the packaged folder or their patched copies, and the two mute flags of the player's settings.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Callback.h"
#include "platform/Event.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

namespace managers {

class SoundManager {
public:
    static constexpr const char* MUSIC_PATH = "app:/music/";
    static constexpr const char* SOUND_PATH = "app:/sound/";
    static constexpr int32_t MUSIC_RESTART_DELAY = 5000;

    // Carries GlobalEvent::MUSIC_MUTE_CHANGE and GlobalEvent::SOUND_MUTE_CHANGE.
    static rt::EventDispatcher& DISPATCHER();

    static void playMusic(const std::string& name, double volume = 1.0);
    static void playSound(const std::string& name, double volume = 1.0);
    static void stopMusic();
    static void setSoundEnable(bool on);

    static bool musicIsMuted() { return _musicIsMuted; }
    static void setMusicIsMuted(bool muted);
    static bool soundIsMuted() { return _soundIsMuted; }
    static void setSoundIsMuted(bool muted);

    // The remembered music name (none after stopMusic).
    static const std::optional<std::string>& playingMusic() { return _playingMusic; }
    static const std::shared_ptr<rt::audio::SoundChannel>& musicChannel() { return musicChannel_; }
    static const std::vector<std::shared_ptr<rt::audio::SoundChannel>>& soundChannels() { return soundChannels_; }
    static size_t soundCacheSize() { return soundCache_.size(); }
    // Names from data: a name with ".." or a leading "/" is refused.
    static bool isAcceptedName(const std::string& name);

    // Test-only: forgets every sound, channel, flag, listener and pending restart.
    static void resetForTests();

private:
    static std::shared_ptr<rt::audio::Sound> getSound(const std::string& path);
    static void startMusic(double volume);
    static void stopMusicChannel();
    static void onMusicComplete();
    static void onRestartMusic();
    static rt::Callback restartCallback();
    static void stopAllSounds();
    static void cancelRestart();

    static inline std::shared_ptr<rt::audio::SoundChannel> musicChannel_;
    static inline std::optional<std::string> _playingMusic;
    static inline bool _musicIsMuted = false;
    static inline bool _soundIsMuted = false;
    static inline std::unique_ptr<rt::EventDispatcher> dispatcher_;
    static inline std::map<std::string, std::shared_ptr<rt::audio::Sound>> soundCache_;
    static inline std::vector<std::shared_ptr<rt::audio::SoundChannel>> soundChannels_;
};

}  // namespace managers
