#pragma once
// The scheduler of tweens and delayed calls. `shared()` is the one the Application's Tween phase
// advances each frame, reading Application::getTimer(); other instances are advanced by hand.
//
// Rules: a tween removed during an advance leaves its slot empty (the list is compacted at the end
// of the advance); a tween added during an advance first runs on the next one; a finished tween
// leaves the scheduler before its completion callback runs, so the callback may restart it; time
// past the end of a cycle carries into the next cycle. Each tween counts its time from the moment
// it was added.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Callback.h"
#include "platform/tween/Tween.h"

namespace rt {

class Juggler {
public:
    // `clock` gives the time in ms; by default the Application's getTimer().
    explicit Juggler(std::function<int32_t()> clock = {});
    ~Juggler();
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    static Juggler& shared();

    void add(const TweenPtr& tween);
    void remove(Tween* tween);
    // One frame: advances every tween by the time since its last advance (frame-based ones by 1).
    void advance();

    void killTweensOf(const TweenTarget* target);
    // Kills the delayed calls (tweens without a target) whose completion callback has `key`.
    void killDelayedCallsTo(const CallbackKey& key);
    // Whether a tween of `target` is scheduled (waiting for its delay or running).
    bool isTweening(const TweenTarget* target) const;
    std::vector<TweenPtr> tweensOf(const TweenTarget* target) const;
    // Older tweens of `newer`'s target that are running (or due to start now) give up the
    // properties `newer` writes; those left with nothing are killed without callbacks.
    void overwrite(const Tween& newer);
    // Scheduled tweens and delayed calls.
    size_t size() const;
    // Drops everything without callbacks.
    void clear();

private:
    bool live(const TweenPtr& t) const { return t && t->isActive(); }

    std::function<int32_t()> clock_;
    std::vector<TweenPtr> slots_;
    bool advancing_ = false;
};

}  // namespace rt
