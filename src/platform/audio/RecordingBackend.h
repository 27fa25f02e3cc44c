#pragma once
// An output for tests: records every play (what, when, how) and every stop on the application
// clock; channels end only when the test says so (`finish`) or, with a duration set, when that
// much time has passed on the clock.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace rt::audio {

class RecordingBackend : public AudioBackend {
public:
    struct Play {
        int channel = 0;
        int soundId = 0;
        std::string source;
        bool music = false;
        int loops = 0;
        double volume = 1.0;
        int32_t startedAt = 0;
        std::optional<int32_t> stoppedAt;  // stopped by a call
        std::optional<int32_t> endedAt;    // reached its end
        bool active() const { return !stoppedAt && !endedAt; }
    };

    const char* name() const override { return "record"; }
    int play(const SoundSource& sound, const PlayOptions& options) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;
    std::vector<int> takeFinished() override;

    // Ends a channel as if its file had played to the end (reported at the next pump).
    void finish(int channel);
    // Every play gets this length in ms (none: plays last until `finish`).
    void setDuration(std::optional<int32_t> ms) { duration_ = ms; }
    // While false, `play` finds no free channel and returns 0.
    void setChannelsAvailable(bool on) { channelsAvailable_ = on; }

    const std::vector<Play>& plays() const { return plays_; }
    std::vector<Play> musicPlays() const;
    std::vector<Play> effectPlays() const;
    std::vector<Play> activePlays() const;
    const Play* find(int channel) const;

private:
    Play* findMutable(int channel);
    std::vector<Play> plays_;
    std::vector<int> finished_;
    std::optional<int32_t> duration_;
    bool channelsAvailable_ = true;
    int nextChannel_ = 1;
};

}  // namespace rt::audio
