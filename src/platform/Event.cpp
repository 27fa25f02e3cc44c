/*
 * Keeps each dispatcher's listeners in priority order and calls the matching ones for an event.
 * The list is copy-on-write: a running dispatch holds the list it started with, and a change made
 * meanwhile goes to a copy. Copies share each entry's alive flag, so a removal also takes effect
 * in a dispatch under way. Dispatchers that listen for ENTER_FRAME are also entered in a
 * process-wide registry, which broadcastEnterFrame walks.
 */
#include "platform/Event.h"

#include <algorithm>
#include <unordered_set>

namespace rt {
namespace {

// Dispatchers that listen for ENTER_FRAME, in the order they registered.
struct EnterFrameRegistry {
    // Gives the broadcast sequence, while members answers quickly whether a dispatcher is still
    // registered. Both hold the same unowned pointers and must change together.
    std::vector<EventDispatcher*> order;
    std::unordered_set<EventDispatcher*> members;
};
EnterFrameRegistry& registry() {
    static EnterFrameRegistry r;
    return r;
}

}  // namespace

EventDispatcher::~EventDispatcher() {
    // A dispatch may still be walking this list when the dispatcher is destroyed; clearing the
    // flags keeps the remaining listeners from being called.
    if (listeners_)
        for (auto& e : *listeners_) *e.alive = false;
    // The registry holds raw pointers, so an entry left behind would dangle at the next broadcast.
    if (inEnterFrameRegistry_) {
        auto& r = registry();
        r.members.erase(this);
        r.order.erase(std::remove(r.order.begin(), r.order.end(), this), r.order.end());
    }
}

// Must run before any change to the list. Afterwards the list exists and no running dispatch
// shares it, though copied entries still point to the same functions and flags.
void EventDispatcher::mutate() {
    if (!listeners_) {
        listeners_ = std::make_shared<List>();
    } else if (listeners_.use_count() > 1) {
        listeners_ = std::make_shared<List>(*listeners_);  // a dispatch holds the old list
    }
}

void EventDispatcher::addEventListener(const std::string& type, const CallbackKey& key, Listener fn,
                                       bool useCapture, int priority) {
    if (!fn) return;
    // Adding the same type, key and capture flag again is ignored, so the first function and
    // priority stay. This differs from Application::addFrameHook, which replaces the function.
    if (listeners_) {
        for (auto& e : *listeners_)
            if (e.type == type && e.capture == useCapture && e.key == key) return;
    }
    mutate();
    Entry entry{type, key, std::make_shared<Listener>(std::move(fn)), useCapture, priority,
                std::make_shared<bool>(true)};
    // Inserts before the first entry of lower priority, so equal priorities keep the order they
    // were added in: with 5, 0, 0 present, a 3 goes second and another 0 goes last.
    auto it = std::find_if(listeners_->begin(), listeners_->end(),
                           [&](const Entry& e) { return e.priority < priority; });
    listeners_->insert(it, std::move(entry));
    if (type == Event::ENTER_FRAME) updateEnterFrameRegistration();
}

void EventDispatcher::removeEventListener(const std::string& type, const CallbackKey& key, bool useCapture) {
    if (!listeners_) return;
    auto match = [&](const Entry& e) { return e.type == type && e.capture == useCapture && e.key == key; };
    // Returning before mutate avoids copying the list when there is nothing to remove.
    if (std::none_of(listeners_->begin(), listeners_->end(), match)) return;
    mutate();
    // The flags must be cleared before the entries are erased, since they are the only link to the
    // copies a running dispatch is walking.
    for (auto& e : *listeners_)
        if (match(e)) *e.alive = false;
    listeners_->erase(std::remove_if(listeners_->begin(), listeners_->end(), match), listeners_->end());
    if (type == Event::ENTER_FRAME) updateEnterFrameRegistration();
}

void EventDispatcher::removeListenersOf(const void* owner) {
    if (!listeners_) return;
    auto match = [&](const Entry& e) { return e.key.owner == owner; };
    if (std::none_of(listeners_->begin(), listeners_->end(), match)) return;
    mutate();
    for (auto& e : *listeners_)
        if (match(e)) *e.alive = false;
    listeners_->erase(std::remove_if(listeners_->begin(), listeners_->end(), match), listeners_->end());
    // The removed entries may have been of any type, so the registration is checked
    // unconditionally.
    updateEnterFrameRegistration();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    if (!listeners_) return false;
    // Capture listeners count as well.
    return std::any_of(listeners_->begin(), listeners_->end(), [&](const Entry& e) { return e.type == type; });
}

void EventDispatcher::invokeListeners(Event& event, bool capture) {
    if (!listeners_) return;
    std::shared_ptr<List> snapshot = listeners_;  // copy-on-write keeps this list unchanged
    event.setCurrentTarget(this);
    for (const Entry& e : *snapshot) {
        if (e.capture != capture || e.type != event.type()) continue;
        // Catches listeners removed since the snapshot was taken. Those added since are not in it
        // and first hear a later event.
        if (!*e.alive) continue;
        std::shared_ptr<Listener> fn = e.fn;  // the listener may remove itself while it runs
        (*fn)(event);
        if (event.immediatePropagationStopped()) break;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event.resetPropagation();
    event.setTarget(this);
    event.setPhase(EventPhase::AtTarget);
    // Only listeners added without useCapture run here.
    invokeListeners(event, false);
    event.setPhase(EventPhase::None);
    return !event.isDefaultPrevented();
}

void EventDispatcher::updateEnterFrameRegistration() {
    bool wants = hasEventListener(Event::ENTER_FRAME);
    auto& r = registry();
    // The registry changes only when the first ENTER_FRAME listener arrives or the last one goes,
    // so a second listener neither duplicates the dispatcher nor moves its place.
    if (wants && !inEnterFrameRegistry_) {
        r.order.push_back(this);
        r.members.insert(this);
        inEnterFrameRegistry_ = true;
    } else if (!wants && inEnterFrameRegistry_) {
        r.members.erase(this);
        r.order.erase(std::remove(r.order.begin(), r.order.end(), this), r.order.end());
        inEnterFrameRegistry_ = false;
    }
}

size_t EventDispatcher::enterFrameListenerCount() { return registry().members.size(); }

void EventDispatcher::broadcastEnterFrame() {
    auto& r = registry();
    // Listeners may change the registry during the walk, so it goes over a copy; a dispatcher that
    // registers meanwhile waits for the next broadcast.
    std::vector<EventDispatcher*> snapshot = r.order;
    for (EventDispatcher* d : snapshot) {
        // A dispatcher destroyed or unsubscribed by an earlier listener is no longer a member.
        if (!r.members.count(d)) continue;
        // Each dispatcher gets a new event, so nothing a listener sets on it carries over to the
        // next one.
        Event e(Event::ENTER_FRAME);
        d->dispatchEvent(e);
    }
}

}  // namespace rt
