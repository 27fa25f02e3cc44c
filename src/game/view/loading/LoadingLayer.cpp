/*
 * Shows one of two pages on a layer that is put on the stage when needed: the start-up page with
 * progress and tips, or the switch page faded by tweens. The start-up page is reached through a
 * cast to its control interface, so calls before a page is set do nothing. The switch page is made
 * at the first showSwitch and then reused.
 */
#include "view/loading/LoadingLayer.h"

#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "platform/LoadingPageControl.h"
#include "platform/tween/Tweener.h"

namespace view::loading {

using managers::StageManager;

namespace {
rt::LoadingPageControl* callsOf(const std::shared_ptr<rt::DisplayObject>& page) {
    return dynamic_cast<rt::LoadingPageControl*>(page.get());
}
// An empty callback is skipped, and missing parameters become an empty argument list.
void run(const rt::Callback& fn, const std::optional<rt::Args>& params) {
    if (fn) fn(params.value_or(rt::Args{}));
}
}  // namespace

LoadingLayer::LoadingLayer() { setMouseChildren(false); }

void LoadingLayer::setLoadingPage(std::shared_ptr<rt::DisplayObject> page) {
    if (!loadingPage_) loadingPage_ = std::move(page);
}

void LoadingLayer::showLoadingProgress() {
    if (!stage()) StageManager::showLoading();
    // Once a switch page exists, the start-up page is not put back on the layer.
    if (!loadingPage_ || switchPage_) return;
    addChild(loadingPage_);
    if (auto* calls = callsOf(loadingPage_)) calls->setTip(managers::LanguageManager::getRandomSmallTip().value_or(""));
}

void LoadingLayer::setLoadingProgress(int done, int total) {
    if (auto* calls = callsOf(loadingPage_)) calls->setProgress(done, total);
}

void LoadingLayer::setLoadingTip(const std::string& text) {
    if (auto* calls = callsOf(loadingPage_)) calls->setTip(text);
}

void LoadingLayer::remove() {
    if (loadingPage_ && loadingPage_->parent() == this) removeChild(loadingPage_);
    if (auto* p = parent()) p->removeChild(this);
}

void LoadingLayer::showSwitch(const rt::Callback& fn, std::optional<rt::Args> params) {
    if (!stage()) StageManager::showLoading();
    if (!switchPage_) switchPage_ = std::make_shared<SwitchPage>();
    addChild(switchPage_);
    switchPage_->setAlpha(0);
    // Held weakly so that the tween's callback does not keep the page alive; `fn` runs even when
    // the page is gone.
    std::weak_ptr<SwitchPage> page = switchPage_;
    rt::Tweener::to(switchPage_, FADE_TIME,
                    rt::TweenOptions().set("alpha", 1).onComplete(rt::Callback::anonymous([page, fn, params] {
                        run(fn, params);
                        if (auto p = page.lock()) p->startBlinkLogo();
                    })));
}

void LoadingLayer::hideSwitch(const rt::Callback& fn, std::optional<rt::Args> params) {
    // Nothing is on view to fade, so the caller's `fn` still runs, but without the FADE_TIME wait.
    if (!switchPage_ || switchPage_->parent() != this) {
        StageManager::hideLoading();
        run(fn, params);
        return;
    }
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    std::weak_ptr<SwitchPage> page = switchPage_;
    rt::Tweener::to(switchPage_, FADE_TIME,
                    rt::TweenOptions().set("alpha", 0).onComplete(rt::Callback::anonymous([self, page, fn, params] {
                        auto layer = std::static_pointer_cast<LoadingLayer>(self.lock());
                        auto p = page.lock();
                        // The parent is checked again because the page may have been taken off
                        // during the fade.
                        if (layer && p && p->parent() == layer.get()) layer->removeChild(p);
                        StageManager::hideLoading();
                        run(fn, params);
                    })));
}

}  // namespace view::loading
