/*
 * Runs a button's click cooldown and bakes its grey copy. With a time set, a click calls start(),
 * which raises the cooling flag, runs the overlay and calls onChange_; the overlay's end event
 * lowers the flag and calls it again. The grey helpers are static and keep no state, so the caller
 * holds the copy.
 */
#include "com/mirastel/components/button/ButtonCooldown.h"

#include <cmath>

#include "com/mirastel/utils/Common.h"
#include "com/mirastel/utils/FilterGenerator.h"
#include "platform/display/MouseEvent.h"

namespace com::mirastel::components::button {

// The listeners capture this, so they must go before it does. A PushButton holds this object as a
// member, so its Sprite base still stands here.
ButtonCooldown::~ButtonCooldown() {
    if (overlay_) overlay_->removeListenersOf(this);
    owner_.removeListenersOf(this);
}

void ButtonCooldown::setTime(uint32_t ms) {
    if (ms == time_) return;
    time_ = ms;
    if (ms > 0) {
        ensureOverlay();
        // time_ is read at the click: after a change from 5000 to 3000 the next click runs 3000,
        // while a running sweep is not restarted.
        owner_.addEventListener(rt::MouseEvent::CLICK, this, "onClick", [this](rt::Event&) { start(time_); });
        return;
    }
    cooling_ = false;
    dropOverlay();
    owner_.removeEventListener(rt::MouseEvent::CLICK, this, "onClick");
    onChange_();
}

void ButtonCooldown::start(uint32_t ms) {
    ensureOverlay();
    cooling_ = true;
    overlay_->start(static_cast<int>(ms));
    onChange_();
}

void ButtonCooldown::ensureOverlay() {
    if (overlay_) return;
    // The overlay is the owner's child: it takes the owner's own size, before the owner's scale, so
    // that a button drawn larger does not get its sweep scaled twice.
    const double sx = owner_.scaleX() != 0 ? std::abs(owner_.scaleX()) : 1, sy = owner_.scaleY() != 0 ? std::abs(owner_.scaleY()) : 1;
    // A displayed width of 150 at scale 1.5 gives an overlay 100 wide; scale 0 counts as 1 to
    // avoid dividing by zero.
    overlay_ = std::make_shared<effect::CooldownEffect>(owner_.width() / sx, owner_.height() / sy);
    owner_.addChild(overlay_);
    overlay_->addEventListener(effect::CooldownEffect::COOLDOWN_END, this, "onEnd", [this](rt::Event&) { onEnd(); });
}

void ButtonCooldown::dropOverlay() {
    if (!overlay_) return;
    // Unhooked first, so that nothing stop() raises can reach onEnd().
    overlay_->removeListenersOf(this);
    overlay_->stop();
    if (overlay_->parent() == &owner_) owner_.removeChild(overlay_);
    overlay_.reset();
}

void ButtonCooldown::onEnd() {
    cooling_ = false;
    // Time 0 here means a one-off start(), whose overlay is not kept for later clicks.
    if (time_ == 0) dropOverlay();
    onChange_();
}

void ButtonCooldown::bakeGray(rt::Sprite& owner, std::shared_ptr<rt::Bitmap>& copy) {
    if (!copy) copy = std::make_shared<rt::Bitmap>();
    // The old copy comes off first, or it would be baked into the new picture.
    if (copy->parent() == &owner) owner.removeChild(copy);
    utils::FilterGenerator::generate(&owner, copy.get(), {utils::Common::GRAY_FILTER});
    owner.addChild(copy);
}

void ButtonCooldown::dropGray(rt::Sprite& owner, std::shared_ptr<rt::Bitmap>& copy) {
    if (!copy) return;
    if (copy->parent() == &owner) owner.removeChild(copy);
    if (copy->bitmapData()) copy->bitmapData()->dispose();
    copy.reset();
}

}  // namespace com::mirastel::components::button
