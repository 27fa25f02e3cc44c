#pragma once
// One animation of one target: numeric properties and plug-ins moved from their values at the
// tween's first frame to the end values over a duration, eased, with delay, repeats and yoyo.
// A tween without a target is a delayed call. The target is held weakly: when it dies, the tween
// ends quietly (no callbacks).
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/tween/TweenOptions.h"
#include "platform/tween/TweenTarget.h"

namespace rt {

class Juggler;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    // A `from` tween starts at the option values and ends at the target's current ones; it shows
    // its start state at once.
    Tween(std::weak_ptr<TweenTarget> target, bool hasTarget, double duration, TweenOptions options, bool from);

    enum class Step { Running, Completed, ReverseCompleted, Ended };

    // The target's identity (may be dangling; compare only) and whether it still lives.
    const TweenTarget* targetId() const { return targetId_; }
    bool hasTarget() const { return hasTarget_; }
    bool targetAlive() const { return hasTarget_ && !target_.expired(); }
    const TweenOptions& options() const { return options_; }
    double duration() const { return duration_; }
    // Position in the active time (delay excluded; negative while waiting), seconds or frames.
    double time() const { return time_; }
    bool started() const { return initialised_; }
    bool isReversed() const { return reversed_; }
    // Whether the tween is in a scheduler.
    bool isActive() const { return juggler_ != nullptr && !killed_; }

    // Stops where it is; no further callbacks.
    void kill();
    // Plays towards the other end from where it is now; a finished tween plays back again (in the
    // shared scheduler).
    void reverse();
    // Back to the start (and its delay with `includeDelay`) and forwards; a finished tween is
    // scheduled again (in the shared scheduler). Start values taken on the first frame are kept.
    void restart(bool includeDelay = false);

    // Scheduler side.
    // Advances by `dt` milliseconds (or frames) and renders; callbacks of start and update run
    // inside. Elapsed time is summed in these units, so whole milliseconds add up exactly.
    Step advance(double dt);
    void attach(Juggler* j) { juggler_ = j; }
    Juggler* juggler() const { return juggler_; }
    void detach() { juggler_ = nullptr; }
    // Takes this tween's properties over from older running tweens of its target, once per run.
    void applyOverwrite(bool force);
    // Names written by this tween (properties and plug-in claims).
    std::set<std::string> claimed() const;
    // Gives up the properties in `names`; returns true when the tween has nothing left to do.
    bool dropProperties(const std::set<std::string>& names);
    int32_t lastTimeMs = 0;

private:
    struct Prop {
        std::string name;
        double start = 0, end = 0;
    };
    bool initialise();
    void render();
    double totalTime() const;

    std::weak_ptr<TweenTarget> target_;
    const TweenTarget* targetId_ = nullptr;
    bool hasTarget_;
    double duration_;
    TweenOptions options_;
    bool from_;
    std::vector<Prop> props_;
    std::vector<std::unique_ptr<TweenPlugin>> plugins_;
    std::vector<std::vector<std::string>> pluginClaims_;
    void setTime(double seconds) { elapsed_ = seconds * scale_ + delayUnits_; time_ = seconds; }
    double elapsed_ = 0;     // since the tween was added, in ms (frames for frame-based tweens)
    double scale_ = 1000;    // units per second (1 for frame-based tweens)
    double delayUnits_ = 0;
    double time_ = 0;        // (elapsed_ - delayUnits_) / scale_
    bool initialised_ = false;
    bool startCalled_ = false;
    bool reversed_ = false;
    bool killed_ = false;
    bool propertiesGiven_ = false;
    bool overwriteDone_ = false;
    Juggler* juggler_ = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace rt
