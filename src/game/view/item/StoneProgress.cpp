/*
 * Shows a percentage in two ways: the text changes at once, while the bar's width is tweened to
 * the new value.
 */
#include "view/item/StoneProgress.h"

#include <string>

#include "platform/skin/SkinLibrary.h"
#include "platform/tween/Tweener.h"

namespace view::item {

StoneProgress::StoneProgress() {
    setName("StoneProgress");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    ProgressBar = rt::SkinLibrary::child<rt::DisplayObject>(*skin, "ProgressBar");
    ProgressBar->setWidth(0);
    txPercent = rt::SkinLibrary::child<rt::TextField>(*skin, "txPercent");
    txPercent->setMouseEnabled(false);
}

// Stops a tween still under way, which would otherwise go on resizing the bar after its owner is
// gone.
StoneProgress::~StoneProgress() { rt::Tweener::killTweensOf(ProgressBar); }

void StoneProgress::setProgress(int32_t percent) {
    progress_ = percent;
    // 35 % gives 35 * 135 / 100 = 47.25.
    rt::Tweener::to(ProgressBar, TWEEN_SECONDS, rt::TweenOptions().set("width", percent * FULL_WIDTH / 100));
    txPercent->setText(std::to_string(percent) + "%");
}

}  // namespace view::item
