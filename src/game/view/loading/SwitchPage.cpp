/*
 * Draws a white page with a centred logo and runs an endless alpha tween on it, which ends when
 * the page leaves the stage or is destroyed.
 */
#include "view/loading/SwitchPage.h"

#include "model/global/GameConst.h"
#include "platform/tween/Tweener.h"
#include "utils/GameResource.h"

namespace view::loading {

using model::global::GameConst;

SwitchPage::SwitchPage() {
    setMouseEnabled(false);
    setMouseChildren(false);
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(0, 0, GameConst::SCREEN_WIDTH, GameConst::SCREEN_HEIGHT);
    graphics().endFill();
    logo_ = std::make_shared<rt::Bitmap>(utils::GameResource::getBitmapResource(std::string(LOGO_CLASS)));
    // Without a bitmap the logo stays at 0, 0. A logo 200 wide on a screen 960 wide gets x = (960
    // - 200) / 2 = 380.
    if (const auto& bmp = logo_->bitmapData()) {
        logo_->setX((GameConst::SCREEN_WIDTH - bmp->width()) / 2);
        logo_->setY((GameConst::SCREEN_HEIGHT - bmp->height()) / 2);
    }
    addChild(logo_);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "stopBlinkLogo", [this](rt::Event& e) {
        if (e.target() == this) stopBlinkLogo();
    });
}

SwitchPage::~SwitchPage() { stopBlinkLogo(); }

void SwitchPage::startBlinkLogo() {
    // Ends a blink already running, so that two tweens never work on the logo's alpha together.
    stopBlinkLogo();
    logo_->setAlpha(1);
    logoTween_ = rt::Tweener::to(logo_, BLINK_TIME, rt::TweenOptions().set("alpha", BLINK_ALPHA).yoyo().repeat(-1));
}

void SwitchPage::stopBlinkLogo() {
    if (logoTween_) logoTween_->kill();
    logoTween_.reset();
}

}  // namespace view::loading
