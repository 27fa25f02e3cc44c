#pragma once
// The audio layer's entry: picks and opens the output on first use and delivers the end reports of
// channels on the frame thread (IO phase).
//
// Output choice, setting "audio": "mixer" (the default: SDL2_mixer, silent when no device opens),
// "silent", or "record" (a RecordingBackend, for tests). Headless runs play silently unless the
// setting names an output.
#include <map>
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/RecordingBackend.h"
#include "platform/audio/SoundChannel.h"

namespace rt::audio {

class Audio {
public:
    // The output, opened on first use.
    static AudioBackend& backend();
    static bool isOpen() { return static_cast<bool>(backend_); }
    // Installs an output (tests); replaces the one in use, whose channels are forgotten.
    static void setBackend(std::shared_ptr<AudioBackend> backend);
    // Installs and returns a fresh recording output.
    static std::shared_ptr<RecordingBackend> useRecording();

    // Starts a sound on the output; none when it gives no channel.
    static std::shared_ptr<SoundChannel> start(const SoundSource& sound, const PlayOptions& options);
    // Delivers end reports: each ended channel dispatches SOUND_COMPLETE.
    static void pump();
    static int nextSoundId() { return ++lastSoundId_; }

    // Test-only: closes the output and forgets every channel.
    static void resetForTests();

private:
    friend class SoundChannel;
    friend class Sound;
    static void stopChannel(SoundChannel& c);
    static void setChannelVolume(SoundChannel& c, double v);
    static void releaseSound(int soundId);
    static void installPump();

    static inline std::shared_ptr<AudioBackend> backend_;
    static inline std::map<int, std::weak_ptr<SoundChannel>> channels_;
    static inline int lastSoundId_ = 0;
};

}  // namespace rt::audio
