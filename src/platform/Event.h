#pragma once
// Events and their dispatch. Listener lists are copied on write, so a listener may add or remove
// listeners (its own included) while an event is being dispatched; a listener removed during a
// dispatch is not called after its removal. Listeners are identified by a key (owner + name).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Callback.h"

namespace rt {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
public:
    // Common event types.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CONNECT = "connect";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* SOCKET_DATA = "socketData";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* EXITING = "exiting";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    EventPhase eventPhase() const { return phase_; }

    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedImmediate_ = true; }
    bool propagationStopped() const { return stopped_; }
    bool immediatePropagationStopped() const { return stoppedImmediate_; }
    void preventDefault() {
        if (cancelable_) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    // Used by dispatchers while an event travels.
    void setTarget(EventDispatcher* t) { target_ = t; }
    void setCurrentTarget(EventDispatcher* t) { currentTarget_ = t; }
    void setPhase(EventPhase p) { phase_ = p; }
    void resetPropagation() { stopped_ = stoppedImmediate_ = false; }

private:
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    bool stopped_ = false;
    bool stoppedImmediate_ = false;
    bool defaultPrevented_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
};

using Listener = std::function<void(Event&)>;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    // Adds a listener under `key`. A second add with the same type, key and phase is ignored.
    // Higher priority runs first; equal priority in the order added.
    void addEventListener(const std::string& type, const CallbackKey& key, Listener fn, bool useCapture = false,
                          int priority = 0);
    // Convenience: `owner` + `name` as the key.
    void addEventListener(const std::string& type, const void* owner, const std::string& name, Listener fn,
                          bool useCapture = false, int priority = 0) {
        addEventListener(type, CallbackKey{owner, name}, std::move(fn), useCapture, priority);
    }
    void removeEventListener(const std::string& type, const CallbackKey& key, bool useCapture = false);
    void removeEventListener(const std::string& type, const void* owner, const std::string& name,
                             bool useCapture = false) {
        removeEventListener(type, CallbackKey{owner, name}, useCapture);
    }
    // Removes every listener whose key has this owner.
    void removeListenersOf(const void* owner);
    bool hasEventListener(const std::string& type) const;

    // Dispatches at this object (no capture or bubble path for a plain dispatcher; display objects
    // override this). Returns false when a listener prevented the default action.
    virtual bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

    // Calls this object's listeners of one phase (capture listeners when `capture`). Used by the
    // display tree's capture/target/bubble walk.
    void invokeListeners(Event& event, bool capture);

    // Number of dispatchers that listen for ENTER_FRAME; for tests.
    static size_t enterFrameListenerCount();
    // Sends ENTER_FRAME to every dispatcher that listens for it, on or off the display list.
    static void broadcastEnterFrame();

private:
    struct Entry {
        std::string type;
        CallbackKey key;
        std::shared_ptr<Listener> fn;
        bool capture;
        int priority;
        std::shared_ptr<bool> alive;
    };
    using List = std::vector<Entry>;
    void mutate();
    void updateEnterFrameRegistration();

    std::shared_ptr<List> listeners_;
    bool inEnterFrameRegistry_ = false;
};

}  // namespace rt
