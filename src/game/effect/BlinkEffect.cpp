/*
 * Runs colour and alpha pulses as endless yoyo tweens and keeps each in EFFECT_LIST so that a
 * later call can stop it. A start call first drops the pulse the object already has, then creates
 * a tween and stores it through put. Lookups go through registered, which weeds out entries whose
 * object has died. The single brightening is two chained tweens outside the list, so the stop
 * calls do not reach it.
 */
#include "effect/BlinkEffect.h"

#include "model/global/GameConst.h"
#include "platform/tween/Tweener.h"

namespace effect {

BlinkEffect::Entry* BlinkEffect::registered(const rt::DisplayObject* obj) {
    if (!obj) return nullptr;
    auto it = EFFECT_LIST.find(obj);
    if (it == EFFECT_LIST.end()) return nullptr;
    // A dead object's address may have been reused by a new one.
    if (it->second.obj.lock().get() != obj) {
        if (it->second.tween) it->second.tween->kill();
        EFFECT_LIST.erase(it);
        return nullptr;
    }
    return &it->second;
}

bool BlinkEffect::unregister(const rt::DisplayObject* obj) {
    // The entry pointer is dead once erase runs, so the tween is killed first.
    Entry* e = registered(obj);
    if (!e) return false;
    if (e->tween) e->tween->kill();
    EFFECT_LIST.erase(obj);
    return true;
}

// Overwriting an entry does not kill its old tween, so callers unregister the object beforehand.
void BlinkEffect::put(const rt::DisplayObjectPtr& obj, rt::TweenPtr tween) {
    std::erase_if(EFFECT_LIST, [](const auto& entry) { return entry.second.obj.expired(); });
    EFFECT_LIST[obj.get()] = Entry{obj, std::move(tween)};
}

void BlinkEffect::startBlink(const rt::DisplayObjectPtr& obj) {
    if (!obj) return;
    // This also restores the neutral colour, so the new pulse does not begin from a
    // half-brightened state.
    stopBlink(obj);
    put(obj, rt::Tweener::to(obj, PULSE_TIME,
                             rt::TweenOptions().brightness(PULSE_BRIGHTNESS).ease(rt::ease::linear).yoyo().repeat(-1)));
}

void BlinkEffect::stopBlink(const rt::DisplayObjectPtr& obj) {
    if (!obj || !unregister(obj.get())) return;
    obj->setColorTransform(model::global::GameConst::NORMAL_COLOR);
}

void BlinkEffect::startAlpha(const rt::DisplayObjectPtr& obj) {
    if (!obj) return;
    // A pulse replaced here would otherwise run on with no way left to stop it.
    unregister(obj.get());
    put(obj, rt::Tweener::to(obj, PULSE_TIME, rt::TweenOptions().set("alpha", 0).ease(rt::ease::linear).yoyo().repeat(-1)));
}

void BlinkEffect::stopAlpha(const rt::DisplayObjectPtr& obj) {
    if (obj) unregister(obj.get());
}

void BlinkEffect::blinkOnce(const rt::DisplayObjectPtr& obj, rt::Callback onDone, rt::Args params) {
    if (!obj) return;
    std::weak_ptr<rt::DisplayObject> weak = obj;
    auto back = rt::Callback::anonymous([weak, onDone = std::move(onDone), params = std::move(params)] {
        // If the object dies during the first half, onDone is not called.
        auto o = weak.lock();
        if (!o) return;
        rt::Tweener::to(o, ONCE_TIME, rt::TweenOptions().brightness(1).onComplete(onDone, params));
    });
    rt::Tweener::to(obj, ONCE_TIME, rt::TweenOptions().brightness(PULSE_BRIGHTNESS).onComplete(back));
}

void BlinkEffect::resetForTests() {
    for (auto& [ptr, e] : EFFECT_LIST)
        if (e.tween) e.tween->kill();
    EFFECT_LIST.clear();
}

}  // namespace effect
