/*
 * Turns elapsed time into values on the target. The scheduler feeds time steps to advance(), which
 * moves the position, has initialise() read the start values once and then calls render() to map
 * the position through cycle, yoyo and ease to one ratio for properties and plug-ins. Start and
 * update callbacks run inside advance(), while completion is reported through the returned Step.
 * elapsed_ and time_ describe the same position, so jumps go through setTime().
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <limits>

#include "platform/tween/Juggler.h"

namespace rt {

Tween::Tween(std::weak_ptr<TweenTarget> target, bool hasTarget, double duration, TweenOptions options, bool from)
    : target_(std::move(target)),
      hasTarget_(hasTarget),
      duration_(duration > 0 && std::isfinite(duration) ? duration : 0),
      options_(std::move(options)),
      from_(from) {
    if (auto t = target_.lock()) targetId_ = t.get();
    for (auto& [name, value] : options_.properties()) props_.push_back(Prop{name, 0, value});
    for (auto& f : options_.plugins()) {
        if (auto p = f()) {
            pluginClaims_.push_back(p->claims());
            plugins_.push_back(std::move(p));
        }
    }
    propertiesGiven_ = !props_.empty() || !plugins_.empty();
    scale_ = options_.framesBased() ? 1 : 1000;
    // Rounding to a thousandth of a unit removes floating-point residue, so summed milliseconds
    // can meet the delay exactly: 2.5 s gives 2500, and time_ starts at -2.5.
    delayUnits_ = std::round(options_.delayTime() * scale_ * 1000) / 1000;
    time_ = -delayUnits_ / scale_;
    // A `from` tween takes its end values now and shows its start values at once.
    if (from_ && hasTarget_) {
        // No scheduler is attached yet, so this takes nothing from older tweens and leaves
        // overwriteDone_ false for a later applyOverwrite().
        if (initialise()) render();
    }
}

void Tween::applyOverwrite(bool force) {
    if (!options_.overwrites() || !juggler_ || (overwriteDone_ && !force)) return;
    overwriteDone_ = true;
    juggler_->overwrite(*this);
}

double Tween::totalTime() const {
    if (duration_ <= 0) return 0;  // nothing to repeat
    if (options_.repeatCount() < 0) return std::numeric_limits<double>::infinity();
    return duration_ * (options_.repeatCount() + 1);
}

std::set<std::string> Tween::claimed() const {
    std::set<std::string> names;
    for (auto& p : props_) names.insert(p.name);
    for (auto& c : pluginClaims_) names.insert(c.begin(), c.end());
    return names;
}

// A plug-in goes as a whole when one of its claims is hit: losing "alpha" also ends an
// auto-alpha's hold on "visible". plugins_ and pluginClaims_ share indices, so both erase
// together. propertiesGiven_ keeps a pure timer, which never had properties, from being reported
// as emptied.
bool Tween::dropProperties(const std::set<std::string>& names) {
    std::erase_if(props_, [&](const Prop& p) { return names.count(p.name) > 0; });
    for (size_t i = 0; i < plugins_.size();) {
        bool hit = false;
        for (auto& n : pluginClaims_[i]) hit = hit || names.count(n) > 0;
        if (hit) {
            plugins_.erase(plugins_.begin() + static_cast<long>(i));
            pluginClaims_.erase(pluginClaims_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    return propertiesGiven_ && props_.empty() && plugins_.empty();
}

bool Tween::initialise() {
    if (initialised_) return true;
    auto t = target_.lock();
    if (hasTarget_ && !t) return false;
    initialised_ = true;
    if (t) {
        applyOverwrite(false);
        for (auto& p : props_) {
            // A property the object does not have is left out.
            auto v = t->getTweenProperty(p.name);
            p.start = v.value_or(p.end);
        }
        std::erase_if(props_, [&](const Prop& p) { return !t->getTweenProperty(p.name).has_value(); });
        for (auto& pl : plugins_) pl->init(*t);
    }
    return true;
}

void Tween::render() {
    auto t = target_.lock();
    if (!t) return;
    double p;
    double total = totalTime();
    if (duration_ <= 0) {
        p = time_ >= 0 ? 1 : 0;
    } else if (time_ >= total) {
        int lastCycle = options_.repeatCount();
        // The last cycle's index equals the repeat count, so a yoyo with one repeat ends back at
        // 0.
        p = options_.isYoyo() && lastCycle % 2 == 1 ? 0 : 1;
    } else if (time_ <= 0) {
        p = 0;
    } else {
        // With a duration of 2, time 2.5 lies in cycle 1 at 0.25, which yoyo turns into 0.75.
        double cycle = std::floor(time_ / duration_);
        p = (time_ - cycle * duration_) / duration_;
        if (options_.isYoyo() && std::fmod(cycle, 2.0) == 1.0) p = 1 - p;
    }
    double r = options_.easeFn()(p);
    // Here start holds the target's own value and end the option value, so the flipped ratio runs
    // from option to own.
    if (from_) r = 1 - r;
    for (auto& pr : props_) t->setTweenProperty(pr.name, lerp(pr.start, pr.end, r));
    for (auto& pl : plugins_) pl->update(*t, r);
}

Tween::Step Tween::advance(double dt) {
    if (killed_) return Step::Ended;
    if (hasTarget_ && target_.expired()) {
        killed_ = true;
        return Step::Ended;
    }
    if (dt < 0) dt = 0;
    elapsed_ += reversed_ ? -dt : dt;
    time_ = (elapsed_ - delayUnits_) / scale_;
    if (!reversed_ && time_ < 0) return Step::Running;  // still waiting out the delay
    if (!initialise()) {
        killed_ = true;
        return Step::Ended;
    }
    if (!startCalled_) {
        startCalled_ = true;
        options_.startCall()();
        // The start callback may have killed or unscheduled this tween.
        if (killed_ || !juggler_) return Step::Ended;
    }
    double total = totalTime();
    if (reversed_ && time_ <= 0) {
        setTime(0);
        render();
        options_.updateCall()();
        // A kill from the update callback turns the result into Ended, so no completion is
        // reported.
        return killed_ ? Step::Ended : Step::ReverseCompleted;
    }
    // A delayed call has a total of 0 and completes here as soon as its delay is used up.
    if (!reversed_ && time_ >= total) {
        setTime(total);
        render();
        options_.updateCall()();
        return killed_ ? Step::Ended : Step::Completed;
    }
    render();
    options_.updateCall()();
    return killed_ ? Step::Ended : Step::Running;
}

void Tween::kill() {
    if (killed_) return;
    killed_ = true;
    if (juggler_) juggler_->remove(this);
}

void Tween::reverse() {
    reversed_ = !reversed_;
    double total = totalTime();
    if (std::isfinite(total) && time_ > total) setTime(total);
    if (time_ < 0) setTime(0);
    if (!isActive()) {
        // advance() ends a killed tween at once, so the flag must be cleared before rescheduling.
        // shared_from_this() needs the tween to be owned by a shared_ptr.
        killed_ = false;
        Juggler::shared().add(shared_from_this());
    }
}

// With a 0.5 s delay, elapsed_ becomes 0 when the delay is included and 500 otherwise.
// startCalled_ stays set, so the start callback does not run a second time.
void Tween::restart(bool includeDelay) {
    reversed_ = false;
    setTime(includeDelay ? -delayUnits_ / scale_ : 0);
    if (!isActive()) {
        killed_ = false;
        Juggler::shared().add(shared_from_this());
    }
}

}  // namespace rt
