#pragma once
// The output used when no audio device opens and in headless runs: every call is accepted, nothing
// is heard. A channel that plays once reports its end on the next frame (its file was "played" in no
// time); a channel that repeats for ever never ends until stopped.
#include <set>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace rt::audio {

class SilentBackend : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    int play(const SoundSource& sound, const PlayOptions& options) override;
    void stop(int channel) override;
    void setVolume(int, double) override {}
    std::vector<int> takeFinished() override;

private:
    int nextChannel_ = 1;
    int music_ = 0;
    std::vector<int> ending_;  // plays once: end at the next report
    std::set<int> endless_;
};

}  // namespace rt::audio
