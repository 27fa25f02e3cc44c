#include "view/story/StoryStartWin.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/GuideController.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "platform/display/MouseEvent.h"
#include "view/utils/BitmapButton.h"

namespace view::story {

using model::global::GameConst;

StoryStartWin::StoryStartWin() : FullScreenWin("StoryStartWin") {
    // The page beneath the story: dark, so that the Skip button reads.
    graphics().clear();
    graphics().beginFill(0x000000, 1);
    graphics().drawRect(0, 0, LAYOUT_WIDTH, LAYOUT_HEIGHT);
    graphics().endFill();
    pbSkip = com::mirastel::components::core::create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    pbSkip->setOverStatus(GameConst::COMMON_GREEN_BUTTON);
    pbSkip->setDownStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
    pbSkip->setTextSize(16);
    pbSkip->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    pbSkip->setLabel(managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::SKIP));
    pbSkip->setName("pbSkip");
    pbSkip->setX(LAYOUT_WIDTH - 120);
    pbSkip->setY(LAYOUT_HEIGHT - 60);
    addChild(pbSkip);
    pbSkip->addEventListener(rt::MouseEvent::CLICK, this, "onSkip", [this](rt::Event&) { endStory(); });
}

void StoryStartWin::startStory() { playing_ = true; }

void StoryStartWin::endStory() {
    if (!playing_) return;
    playing_ = false;
    controller::GuideController::getInstance()->startRegister();
    managers::StageManager::hideLayer(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
}

}  // namespace view::story
