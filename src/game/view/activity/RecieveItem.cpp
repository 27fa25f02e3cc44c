/*
 * Draws one gift row from two bitmaps and a button. The constructor lays out the parts with no
 * gift attached; the owner then calls setId and setText, in either order, to give the row its
 * content. The button's listener uses the id held at the moment of the tap, so setId has to come
 * before the row can be tapped, or id 0 is sent.
 */
#include "view/activity/RecieveItem.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/ActivityController.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/activity/ActivityDataCache.h"
#include "model/global/GameConst.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/MouseEvent.h"
#include "view/task/AchievementItem.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/BitmapTextPainter.h"

namespace view::activity {

namespace {
using model::global::GameConst;
constexpr double TEXT_X = 16, TEXT_Y = 10, BUTTON_X = 526, BUTTON_Y = 14;
constexpr int32_t TEXT_SIZE = 20;
constexpr uint32_t TEXT_COLOR = 0xDDDDDD;
}  // namespace

RecieveItem::RecieveItem() {
    setName("RecieveItem");
    // Turns off the row itself but not its children, so the button still gets its clicks.
    setMouseEnabled(false);
    background = std::make_shared<rt::Bitmap>();
    background->setMouseEnabled(false);
    addChild(background);
    textBitmap = std::make_shared<rt::Bitmap>();
    textBitmap->setX(TEXT_X);
    textBitmap->setY(TEXT_Y);
    textBitmap->setMouseEnabled(false);
    addChild(textBitmap);

    pbGet = com::mirastel::components::core::create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    pbGet->setName("pbGet");
    pbGet->setOverStatus(std::string(GameConst::COMMON_GREEN_BUTTON));
    pbGet->setDownStatus(std::string(GameConst::COMMON_GREEN_BUTTON_DOWN));
    pbGet->setTextSize(16);
    pbGet->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    pbGet->setLabel(managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::GET).value_or(""));
    pbGet->setCooldownTime(COOLDOWN);
    pbGet->setX(BUTTON_X);
    pbGet->setY(BUTTON_Y);
    pbGet->addEventListener(rt::MouseEvent::CLICK, this, "RecieveItem.get", [this](rt::Event&) {
        // The claim goes first and the cache entry is cleared straight after it, with no result
        // examined in between.
        controller::ActivityController::getInstance()->getRecieveGift(id_);
        model::activity::ActivityDataCache::getInstance()->clearRepair(id_);
    });
    addChild(pbGet);
}

void RecieveItem::setId(int32_t id) {
    id_ = id;
    // The shade follows the id, not the row's place in the list: 4 is dark and 7 is light, while
    // neighbours 3 and 5 are both light.
    backgroundName_ = id % 2 == 0 ? view::task::AchievementItem::BACKGROUND_DARK : view::task::AchievementItem::BACKGROUND_LIGHT;
    background->setBitmapData(rt::AssetLibrary::getBitmap(backgroundName_));
}

void RecieveItem::setText(const std::string& text) {
    rt::TextFormat format(GameConst::DEFAULT_FONT, TEXT_SIZE, TEXT_COLOR);
    const rt::FilterList filters{GameConst::TEXT_STROKE};
    // The text becomes a picture here, so a change of wording needs another call of setText.
    textBitmap->setBitmapData(view::utils::BitmapTextPainter::paintText(text, &format, &filters));
}

}  // namespace view::activity
