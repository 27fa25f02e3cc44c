/*
 * Builds the row's display parts once in the constructor and refills its two texts each time a
 * shop row is set. The buy handler reads the stored row at the moment of the click, so it follows
 * whichever row was set last and does nothing while none is set.
 */
#include "view/shop/ShopItem.h"

#include <iomanip>
#include <sstream>

#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/ShopController.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/utils/BitmapButton.h"

namespace view::shop {

namespace {
using model::global::GameConst;
std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }
// A price in yuan as the table writes it: 6, 30.5.
std::string yuan(double price) {
    // Fifteen significant digits keep a large price out of exponent form (the default six would
    // write 1234567 as 1.23457e+06) and still hide binary rounding, so 30.1 stays 30.1. Trailing
    // zeros are dropped: 6.0 gives 6.
    std::ostringstream out;
    out << std::setprecision(15) << price;
    return out.str();
}
}  // namespace

ShopItem::ShopItem() {
    setName("ShopItem");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    txItemName = rt::SkinLibrary::child<rt::TextField>(*skin, "txItemName");
    txPrice = rt::SkinLibrary::child<rt::TextField>(*skin, "txPrice");
    for (const auto& t : {txItemName, txPrice}) t->setMouseEnabled(false);
    picture = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(DIAMOND_PICTURE));
    picture->setName("picture");
    picture->setX(8);
    picture->setY(8);
    addChild(picture);

    pbBuyItem = com::mirastel::components::core::create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    pbBuyItem->setName("pbBuyItem");
    pbBuyItem->setOverStatus(std::string(GameConst::COMMON_GREEN_BUTTON));
    pbBuyItem->setDownStatus(std::string(GameConst::COMMON_GREEN_BUTTON_DOWN));
    pbBuyItem->setTextSize(16);
    pbBuyItem->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    pbBuyItem->setLabel(text(enums::InternalLanguageEnum::FIRST_PURCHASE));
    // Smaller than the goods rows' button, below the price text.
    pbBuyItem->setScaleX(0.8);
    pbBuyItem->setScaleY(0.8);
    pbBuyItem->setX(172);
    pbBuyItem->setY(52);
    pbBuyItem->addEventListener(rt::MouseEvent::CLICK, this, "ShopItem.buy", [this](rt::Event&) {
        if (shopVo_) controller::ShopController::getInstance()->buyProduct(*shopVo_);
    });
    addChild(pbBuyItem);
}

void ShopItem::setShopVo(RowPtr row) {
    shopVo_ = std::move(row);
    draw();
}

void ShopItem::draw() {
    // Setting a null row must blank both texts, or the previous package's name and price would
    // stay on view.
    if (!shopVo_) {
        txItemName->setText("");
        txPrice->setText("");
        return;
    }
    txItemName->setText(shopVo_->displayName());
    // The description is a template: its price slot receives the formatted number, such as 30.5,
    // so any currency wording comes from the table.
    txPrice->setText(managers::LanguageManager::fill(shopVo_->description, {{"price", yuan(shopVo_->price)}}));
}

}  // namespace view::shop
