/*
 * Adds the code field and the claim button to the frame's skin. The base constructor has already
 * built the skin and pbClose, which this one needs from its first line. The field limits the
 * length of the code, and the text is passed to ActivityController unchanged.
 */
#include "view/activity/ExchangeWin.h"

#include <cmath>

#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/ActivityController.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapButton.h"

namespace view::activity {

namespace {
using model::global::GameConst;
constexpr double BUTTON_Y = 250;
}  // namespace

ExchangeWin::ExchangeWin() : ActivityWinFrame("ExchangeWin", SKIN) {
    txInput = rt::SkinLibrary::child<rt::TextField>(*skin, "txInput");
    txInput->setMaxChars(MAX_CODE_CHARS);
    // The UI layer is looked up at each click, and a click while there is none does nothing.
    pbClose->addEventListener(rt::MouseEvent::CLICK, this, "ExchangeWin.close", [](rt::Event&) {
        if (auto ui = managers::StageManager::uiLayer()) ui->switchOpenClose(ui->exchangeWin());
    });

    pbGet = com::mirastel::components::core::create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    pbGet->setName("pbGet");
    pbGet->setOverStatus(std::string(GameConst::COMMON_GREEN_BUTTON));
    pbGet->setDownStatus(std::string(GameConst::COMMON_GREEN_BUTTON_DOWN));
    pbGet->setTextSize(16);
    pbGet->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    pbGet->setLabel(managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::GET).value_or(""));
    // The button is a child of the skin, so it is centred on the skin's width and needs no skin
    // offset: 700 and 120 give 290.
    pbGet->setX(std::trunc((skin->width() - pbGet->width()) / 2));
    pbGet->setY(BUTTON_Y);
    pbGet->addEventListener(rt::MouseEvent::CLICK, this, "ExchangeWin.get",
                            [this](rt::Event&) { controller::ActivityController::getInstance()->getPlatformGift(txInput->text()); });
    skin->addChild(pbGet);
}

}  // namespace view::activity
