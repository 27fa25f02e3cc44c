#pragma once
// The click cooldown and grey copy that push buttons and bitmap buttons share. With a cooldown time
// above 0 every click on the owner starts an overlay (a rectangular CooldownEffect of the owner's
// size when first needed) and the owner takes no pointer input until it ends; time 0 drops the
// overlay. The owner decides its input through `onChange` from its own state and cooling().
#include <cstdint>
#include <functional>
#include <memory>

#include "com/mirastel/effect/CooldownEffect.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace com::mirastel::components::button {

class ButtonCooldown {
public:
    ButtonCooldown(rt::Sprite& owner, std::function<void()> onChange) : owner_(owner), onChange_(std::move(onChange)) {}
    ButtonCooldown(const ButtonCooldown&) = delete;
    ButtonCooldown& operator=(const ButtonCooldown&) = delete;
    ~ButtonCooldown();

    uint32_t time() const { return time_; }
    void setTime(uint32_t ms);
    // Starts the overlay for `ms` without a click.
    void start(uint32_t ms);
    bool cooling() const { return cooling_; }
    const std::shared_ptr<effect::CooldownEffect>& overlay() const { return overlay_; }

    // The owner as it looks now, baked grey into `copy` (created when null) and put on top.
    static void bakeGray(rt::Sprite& owner, std::shared_ptr<rt::Bitmap>& copy);
    // Takes the copy off the owner, frees its pixels and drops it.
    static void dropGray(rt::Sprite& owner, std::shared_ptr<rt::Bitmap>& copy);

private:
    void ensureOverlay();
    void dropOverlay();
    void onEnd();

    rt::Sprite& owner_;
    std::function<void()> onChange_;
    std::shared_ptr<effect::CooldownEffect> overlay_;
    uint32_t time_ = 0;
    bool cooling_ = false;
};

}  // namespace com::mirastel::components::button
