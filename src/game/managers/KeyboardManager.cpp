/*
 * Handles the application-wide keys through one key-down listener. Back and Escape are consumed
 * and then handled by platform: an SDK call, nothing further, or a confirm window whose callback
 * leads to onExitConfirm(). Home is only reported and goes on to other listeners.
 */
#include "managers/KeyboardManager.h"

#include "controller/AZPlatformController.h"
#include "controller/StatisticsController.h"
#include "controller/UCPlatformController.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "platform/display/KeyboardEvent.h"

namespace managers {

using model::global::GameConst;

namespace {
// Its address is the owner token for the listener and the confirm callback; the value is not used.
const int kOwner = 0;
}

void KeyboardManager::init() {
    // A second call does nothing, so one key press is not handled twice.
    if (isInit_) return;
    isInit_ = true;
    rt::Application::instance().events().addEventListener(rt::KeyboardEvent::KEY_DOWN, &kOwner, "onKeyDown", onKeyDown);
}

void KeyboardManager::onKeyDown(rt::Event& e) {
    auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
    if (!key) return;
    if (key->keyCode == rt::Keyboard::BACK || key->keyCode == rt::Keyboard::ESCAPE) {
        // Consumed before the platform is looked at, so the default action is suppressed even
        // where the switch does nothing.
        e.preventDefault();
        e.stopImmediatePropagation();
        switch (GameConst::operationPlatform) {
            case GameConst::PLATFORM_UC: controller::UCPlatformController::getInstance()->exitSDK(); break;
            case GameConst::PLATFORM_ANZHI: controller::AZPlatformController::getInstance()->logout(); break;
            case GameConst::PLATFORM_360: break;
            default:
                // Before the layers exist (the language pack is still loading) nothing is shown.
                if (!StageManager::globalStage()) break;
                // If the text is not in the loaded pack, the window still opens, with an empty
                // question.
                StageManager::tipLayer()->showConfirmWin(
                    LanguageManager::getInternalString(enums::InternalLanguageEnum::EXIT_GAME_CONFIRM).value_or(""),
                    rt::Callback::of(&kOwner, "onExitConfirm", [] { onExitConfirm(); }));
                // The player's own question: above the tutorial, where a talk would cover it.
                StageManager::tipLayer()->askAboveGuide();
                break;
        }
    } else if (key->keyCode == rt::Keyboard::HOME) {
        controller::StatisticsController::getInstance()->onDeactive();
    }
}

void KeyboardManager::onExitConfirm() {
    controller::UCPlatformController::getInstance()->exitSDK();
    controller::StatisticsController::getInstance()->onDeactive();
    rt::Application::instance().requestExit();
}

void KeyboardManager::resetForTests() {
    // Removal needs the same event, owner and name as in init(); clearing the flag lets init()
    // subscribe again.
    if (isInit_)
        rt::Application::instance().events().removeEventListener(rt::KeyboardEvent::KEY_DOWN, &kOwner, "onKeyDown");
    isInit_ = false;
}

}  // namespace managers
