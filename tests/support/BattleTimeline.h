#pragma once
// Records what a battle window shows, frame by frame on the fake clock: damage numbers (text and
// place), hurt flashes, effect players starting (file, place in the effect layer, scale, mirrored,
// backwards), sounds, stage shakes and the skill mask going in and out. Tests add their own marks
// (end callbacks) and read the entries by kind.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/RecordingBackend.h"
#include "platform/display/DisplayObject.h"

namespace view::cardBattle {
class CardBattleWin;
}

namespace testsupport {

class BattleTimeline {
public:
    struct Entry {
        int32_t t = 0;
        std::string kind;  // "hit", "flash", "effect", "sound", "shake", "maskIn", "maskOut" or a mark
        std::string what;  // the number, the file or the sound source
        double x = 0, y = 0;
        double scale = 1;
        bool mirrored = false;
        bool backwards = false;
    };

    BattleTimeline(std::shared_ptr<view::cardBattle::CardBattleWin> win,
                   std::shared_ptr<rt::audio::RecordingBackend> sounds, int32_t t0);
    // Looks at the window after a frame.
    void poll(int32_t now);
    void mark(int32_t now, std::string kind, std::string what = "");

    std::vector<Entry> of(const std::string& kind) const;
    // The entries of `kind` whose `what` contains `part`.
    std::vector<Entry> of(const std::string& kind, const std::string& part) const;
    std::vector<int32_t> times(const std::string& kind, const std::string& part = "") const;
    std::string dump() const;

    std::vector<Entry> entries;

private:
    void scan(const rt::DisplayObjectPtr& obj, int32_t t);

    std::weak_ptr<view::cardBattle::CardBattleWin> win_;
    std::shared_ptr<rt::audio::RecordingBackend> sounds_;
    int32_t t0_;
    size_t soundsSeen_ = 0;
    bool maskIn_ = false;
    bool shaking_ = false;
    std::map<std::weak_ptr<rt::DisplayObject>, bool, std::owner_less<>> seen_;
};

}  // namespace testsupport
