/*
 * Opens a window by attaching it at once and fading it in, and closes it by fading first and
 * detaching when the fade completes.
 */
#include "effect/WindowEffect.h"

#include "platform/tween/Tweener.h"

namespace effect {

void WindowEffect::open(const rt::DisplayObjectPtr& win, const std::shared_ptr<rt::DisplayObjectContainer>& container) {
    if (!win || !container || win->parent() == container.get()) return;
    container->addChild(win);
    // from() runs up to the current alpha, which an earlier close() may have left at 0.
    win->setAlpha(1);
    rt::Tweener::from(win, FADE_TIME, rt::TweenOptions().autoAlpha(0));
}

void WindowEffect::close(const rt::DisplayObjectPtr& win) {
    if (!win || !win->parent()) return;
    // Held weakly, so the callback itself doesn't keep the window alive.
    std::weak_ptr<rt::DisplayObject> weak = win;
    rt::Tweener::to(win, FADE_TIME, rt::TweenOptions().autoAlpha(0).onComplete(rt::Callback::anonymous([weak] {
        auto w = weak.lock();
        if (!w) return;
        if (auto p = w->parentShared()) p->removeChild(w.get());
    })));
}

}  // namespace effect
