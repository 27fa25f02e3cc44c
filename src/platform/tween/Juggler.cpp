/*
 * Drives a list of tweens from a clock. add() attaches a tween and stamps its time, and advance()
 * steps the tweens, drops the finished ones and runs their completion calls. Those calls may add,
 * remove or clear tweens, so during a pass slots are set to null and not erased, and the nulls are
 * swept out at the end.
 */
#include "platform/tween/Juggler.h"

#include <algorithm>

#include "platform/Application.h"

namespace rt {

Juggler::Juggler(std::function<int32_t()> clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return Application::instance().getTimer(); };
}

Juggler::~Juggler() { clear(); }

Juggler& Juggler::shared() {
    static Juggler juggler;
    return juggler;
}

void Juggler::add(const TweenPtr& tween) {
    if (!tween) return;
    // Adding a tween twice must not give it two slots, or it would be stepped twice per pass.
    if (tween->juggler() == this) return;
    if (tween->juggler()) tween->juggler()->remove(tween.get());
    tween->attach(this);
    // Elapsed time counts from here, so time spent outside the juggler is not made up in the first
    // step.
    tween->lastTimeMs = clock_();
    if (tween->hasTarget() && (tween->started() || tween->time() >= 0)) tween->applyOverwrite(true);
    slots_.push_back(tween);
    // Only the shared juggler hooks itself to the frame; another instance moves when its advance()
    // is called.
    if (this == &shared()) {
        // Application::resetForTests drops every hook, so the hook is put back with each tween
        // (adding a present key only replaces its function).
        Application::instance().addFrameHook(FramePhase::Tween, CallbackKey{this, "Juggler.advance"},
                                             [this] { advance(); });
    }
}

void Juggler::remove(Tween* tween) {
    if (!tween) return;
    for (auto& s : slots_) {
        if (s.get() == tween) {
            s->detach();
            if (advancing_) {
                s = nullptr;
            } else {
                // The copy is needed because s refers to an element of the vector that std::erase
                // is rearranging.
                auto keep = s;
                std::erase(slots_, keep);
            }
            return;
        }
    }
}

void Juggler::advance() {
    // A callback that calls advance() again would step tweens twice, so the nested call does
    // nothing.
    if (advancing_) return;
    advancing_ = true;
    int32_t now = clock_();
    // Tweens appended by callbacks wait for the next pass. The size test in the loop covers a
    // callback that calls clear().
    size_t count = slots_.size();
    for (size_t i = 0; i < count && i < slots_.size(); ++i) {
        TweenPtr t = slots_[i];
        if (!t) continue;
        // Frame-based tweens move by 1 per pass, others by milliseconds: clock readings of 1000
        // and 1016 give 16.
        double dt = t->options().framesBased() ? 1.0 : static_cast<double>(now - t->lastTimeMs);
        t->lastTimeMs = now;
        Tween::Step step = t->advance(dt);
        if (step == Tween::Step::Running) continue;
        // Out of the scheduler first: the completion callback may restart or re-add it.
        if (slots_[i] == t) slots_[i] = nullptr;
        if (t->juggler() == this) t->detach();
        if (step == Tween::Step::Completed) t->options().completeCall()();
        else if (step == Tween::Step::ReverseCompleted) t->options().reverseCompleteCall()();
    }
    std::erase(slots_, nullptr);
    advancing_ = false;
}

void Juggler::killTweensOf(const TweenTarget* target) {
    if (!target) return;
    // tweensOf() returns its own list, so kills can change slots_ during the loop.
    for (auto& t : tweensOf(target)) t->kill();
}

void Juggler::killDelayedCallsTo(const CallbackKey& key) {
    std::vector<TweenPtr> hits;
    for (auto& t : slots_)
        if (live(t) && !t->hasTarget() && t->options().completeCall().fn.key() == key) hits.push_back(t);
    for (auto& t : hits) t->kill();
}

bool Juggler::isTweening(const TweenTarget* target) const { return !tweensOf(target).empty(); }

std::vector<TweenPtr> Juggler::tweensOf(const TweenTarget* target) const {
    std::vector<TweenPtr> out;
    if (!target) return out;
    for (auto& t : slots_)
        if (live(t) && t->targetId() == target && t->targetAlive()) out.push_back(t);
    return out;
}

void Juggler::overwrite(const Tween& newer) {
    if (!newer.targetAlive()) return;
    std::set<std::string> names = newer.claimed();
    if (names.empty()) return;
    // Tweens left without properties are collected and killed after the walk, so that a kill can't
    // disturb the iteration over slots_.
    std::vector<TweenPtr> emptied;
    for (auto& t : slots_) {
        if (!live(t) || t.get() == &newer || t->targetId() != newer.targetId() || !t->targetAlive()) continue;
        if (!t->started() && t->time() < 0) continue;  // still waiting: it takes over when it starts
        if (t->dropProperties(names)) emptied.push_back(t);
    }
    for (auto& t : emptied) t->kill();
}

size_t Juggler::size() const {
    return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [this](const TweenPtr& t) { return live(t); }));
}

void Juggler::clear() {
    // The list is moved out first, so slots_ is already empty while the tweens are detached.
    auto old = std::move(slots_);
    slots_.clear();
    for (auto& t : old)
        if (t) t->detach();
}

}  // namespace rt
