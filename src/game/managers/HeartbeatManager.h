#pragma once
// The game module's clock: frame calls run once per nominal frame interval (catching up after a
// slow frame), timers run a callback after a delay in ms a given number of times. One entry per
// callback key; every operation is safe from inside any callback.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "managers/vo/TimerVo.h"
#include "platform/Callback.h"
#include "platform/Event.h"

namespace managers {

class HeartbeatManager {
public:
    static constexpr int32_t DEFAULT_REPEAT = 2147483647;

    // Subscribes to `root`'s frame event; without a root nothing ever runs.
    static void init(rt::EventDispatcher* root);
    static void addFrameCall(const rt::Callback& callback, std::optional<rt::Args> params = std::nullopt);
    static void removeFrameCall(const rt::Callback& callback) { removeFrameCall(callback.key()); }
    static void removeFrameCall(const rt::CallbackKey& key);
    static void addTimeCall(int32_t delay, const rt::Callback& callback, int32_t repeat = DEFAULT_REPEAT,
                            std::optional<rt::Args> params = std::nullopt);
    static void removeTimeCall(const rt::Callback& callback) { removeTimeCall(callback.key()); }
    static void removeTimeCall(const rt::CallbackKey& key);

    static bool hasFrameCall(const rt::CallbackKey& key);
    static bool hasTimeCall(const rt::CallbackKey& key);
    static int32_t frameTime() { return frameTime_; }
    static int64_t lastTime() { return lastTime_; }

    // The frame handler (called by the root's ENTER_FRAME).
    static void onEnterFrame();
    // Test-only: forgets every entry and the root.
    static void resetForTests();

private:
    struct FrameCall {
        rt::Callback callback;
        std::optional<rt::Args> params;
        uint64_t serial;
    };
    static inline int32_t frameTime_ = 33;
    static inline int64_t lastTime_ = 0;  // 64-bit: the due-time sums never wrap
    static inline std::map<rt::CallbackKey, FrameCall> frameCalls_;
    static inline std::map<rt::CallbackKey, std::shared_ptr<vo::TimerVo>> allTimers_;
    static inline std::shared_ptr<vo::TimerVo> processTimer_;
    static inline bool stopTimer_ = false;
    static inline rt::EventDispatcher* root_ = nullptr;
    static inline uint64_t serial_ = 0;
};

}  // namespace managers
