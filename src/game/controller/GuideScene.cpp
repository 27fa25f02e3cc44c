/*
 * Forwards the step machine's calls to whatever StageManager holds at that moment. It keeps no
 * state of its own, so the overlay, layers and windows are looked up afresh on each call, and the
 * machine gets shared pointers it can subscribe to. The two finishing calls and the story page
 * look-up tolerate an absent target.
 */
#include "controller/GuideScene.h"

#include "interfaces/IExpeditionWin.h"
#include "managers/StageManager.h"
#include "view/army/StoryCopyPage.h"
#include "view/cardBattle/BattleEndWin.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/city/CityMap.h"
#include "view/duty/DutyWin.h"
#include "view/layers/UILayer.h"
#include "view/story/GuideTalkWin.h"

namespace controller {

using managers::StageManager;

void GuideScene::startGuide(std::shared_ptr<model::config::guide::GuideVo> guide, const rt::Callback& onComplete,
                            std::optional<rt::Args> params) {
    StageManager::startGuide(std::move(guide), onComplete, std::move(params));
}

void GuideScene::setCanSkip(bool canSkip) { StageManager::guideTalkWin()->setCanSkip(canSkip); }

// Raised on the overlay itself, so it reaches the listeners registered there; no completion is
// called from here.
void GuideScene::signalStepComplete() {
    StageManager::guideTalkWin()->dispatchEvent(rt::Event(rt::Event::COMPLETE));
}

void GuideScene::takeOverlayOff() {
    StageManager::hideLayer(StageManager::guideTalkWin());
}

std::shared_ptr<rt::EventDispatcher> GuideScene::battleWin() { return StageManager::cardBattleWin(); }

void GuideScene::setBattleButtons(bool fight, bool autoFight, bool trustee, bool retreat) {
    StageManager::cardBattleWin()->setFuncButtons(fight, autoFight, trustee, retreat);
}

std::shared_ptr<rt::EventDispatcher> GuideScene::battleEndWin() { return StageManager::cardBattleWin()->battleEndWin(); }

std::shared_ptr<rt::EventDispatcher> GuideScene::storyCopyPage() {
    // The cast yields null both when there is no expedition window and when it is of another type.
    auto expedition = std::dynamic_pointer_cast<interfaces::IExpeditionWin>(StageManager::uiLayer()->expeditionWin());
    return expedition ? expedition->storyCopyPage() : nullptr;
}

std::shared_ptr<rt::EventDispatcher> GuideScene::mainLayer() { return StageManager::uiLayer(); }

std::shared_ptr<rt::EventDispatcher> GuideScene::taskWin() { return StageManager::uiLayer()->dutyWin(); }

void GuideScene::finishCity() {
    // Without a layer or a city map there is nothing to tell, and the call ends quietly.
    if (auto layer = StageManager::uiLayer(); layer && layer->cityMap()) layer->cityMap()->onGuideFinish();
}

void GuideScene::finishTaskWin() {
    if (auto layer = StageManager::uiLayer(); layer && layer->dutyWin()) layer->dutyWin()->onGuideFinish();
}

}  // namespace controller
