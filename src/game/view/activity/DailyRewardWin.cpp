/*
 * Lays out the cards inside the skin and puts the sign-in button on the window itself. The
 * constructor fills cards_ in day order, so the card at index k stands for day k + 1, and setDay
 * relies on that order to mark the cards. A tap on the button goes straight to ActivityController;
 * the marks here change only through setDay.
 */
#include "view/activity/DailyRewardWin.h"

#include <cmath>

#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/ActivityController.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/activity/DailyRewardItem.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/FullScreenWin.h"

namespace view::activity {

namespace {
using model::global::GameConst;
using view::utils::FullScreenWin;
}  // namespace

DailyRewardWin::DailyRewardWin() {
    setName("DailyRewardWin");
    // Only the panel takes taps: the city's buttons around it stay usable, and opening another
    // window from them closes this one.
    skin = rt::SkinLibrary::build(SKIN);
    skin->setX((FullScreenWin::LAYOUT_WIDTH - skin->width()) / 2);
    skin->setY((FullScreenWin::LAYOUT_HEIGHT - skin->height()) / 2);
    addChild(skin);

    // Without the configuration the window is built with no cards, and setDay then ignores every
    // day.
    if (managers::ConfigDataCache::hasInstance()) {
        auto* config = managers::ConfigDataCache::getInstance();
        const int32_t n = config->getNumDailyRewards();
        for (int32_t i = 0; i < n; ++i) {
            auto card = std::make_shared<DailyRewardItem>();
            // Days count from 1, the loop from 0.
            card->setReward(config->getDailyRewardByDay(i + 1));
            card->setScaleX(CARD_SCALE);
            card->setScaleY(CARD_SCALE);
            const int32_t row = i / COLUMNS;
            // Card 5 is in row 1, column 1: x = 78 + 155 + 80 = 313 and y = 66 + 145 = 211, both
            // relative to the skin.
            card->setX(CARDS_X + (i % COLUMNS) * COLUMN_PITCH + row * ROW_SHIFT);
            card->setY(CARDS_Y + row * ROW_PITCH);
            skin->addChild(card);
            cards_.push_back(card);
        }
    }

    pbSignIn = com::mirastel::components::core::create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    pbSignIn->setName("pbSignIn");
    pbSignIn->setOverStatus(std::string(GameConst::COMMON_GREEN_BUTTON));
    pbSignIn->setDownStatus(std::string(GameConst::COMMON_GREEN_BUTTON_DOWN));
    pbSignIn->setTextSize(16);
    pbSignIn->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    pbSignIn->setLabel(managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::SIGN_IN).value_or(""));
    pbSignIn->setX(std::trunc((FullScreenWin::LAYOUT_WIDTH - pbSignIn->width()) / 2));
    // The button is a child of the window, not of the skin, so the skin's own offset has to be
    // added.
    pbSignIn->setY(skin->y() + BUTTON_Y);
    pbSignIn->addEventListener(rt::MouseEvent::CLICK, this, "DailyRewardWin.signIn",
                               [](rt::Event&) { controller::ActivityController::getInstance()->getDailyReward(); });
    addChild(pbSignIn);
}

void DailyRewardWin::setDay(int32_t day) {
    const auto n = static_cast<int32_t>(cards_.size());
    // Returns before touching a card, so the marks of the last valid day stay.
    if (day <= 0 || day > n) return;
    for (int32_t k = 0; k < n; ++k) {
        // Both marks are set on each card, which also clears those of an earlier call. For day 3,
        // cards 0 and 1 show as claimed, card 2 as today, and the later ones as neither.
        cards_[static_cast<size_t>(k)]->setHasGet(k < day - 1);
        cards_[static_cast<size_t>(k)]->setIsToday(k == day - 1);
    }
}

}  // namespace view::activity
