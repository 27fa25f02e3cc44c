/*
 * Shows one shop offer and takes it through confirmation to the purchase. setShopItemVo stores the
 * row and draw rebuilds the picture, name and price from it, looking up the market or equipment
 * configuration by the row's type. The same type test later decides which purchase call is made
 * and what a tap on the picture explains. shownName_ is filled by draw and reused in the
 * confirmation text, so a row has to be drawn before it can be bought.
 */
#include "view/shop/DiamondShopItem.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/ShopController.h"
#include "controller/StatisticsController.h"
#include "enum/GoodsTypeEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/config/item/EquipTypeVo.h"
#include "model/config/shop/ShopVo.h"
#include "model/global/GameConst.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/item/EquipIcon.h"
#include "view/layers/TipLayer.h"
#include "view/shop/ShopWin.h"
#include "view/utils/BitmapButton.h"

namespace view::shop {

namespace {
using model::global::GameConst;

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }
// Checks for an instance first, so that a lookup made before the configuration exists yields null
// instead of creating the cache. The two row helpers pass that null on.
managers::ConfigDataCache* config() {
    return managers::ConfigDataCache::hasInstance() ? managers::ConfigDataCache::getInstance() : nullptr;
}
std::shared_ptr<model::config::shop::ShopVo> marketRow(int32_t id) { return config() ? config()->getShopItemByID(id) : nullptr; }
std::shared_ptr<model::config::item::EquipTypeVo> equipRow(int32_t id) { return config() ? config()->getEquipByID(id) : nullptr; }

// Both kinds of picture use this one spot; draw attaches one of them at a time.
constexpr double kPictureX = 10, kPictureY = 6;
}  // namespace

DiamondShopItem::DiamondShopItem() {
    setName("DiamondShopItem");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    txItemName = rt::SkinLibrary::child<rt::TextField>(*skin, "txItemName");
    txPrice = rt::SkinLibrary::child<rt::TextField>(*skin, "txPrice");
    for (const auto& t : {txItemName, txPrice}) t->setMouseEnabled(false);

    equipIcon = std::make_shared<view::item::EquipIcon>();
    equipIcon->setName("equipIcon");
    equipIcon->setX(kPictureX);
    equipIcon->setY(kPictureY);
    equipIcon->addEventListener(rt::MouseEvent::CLICK, this, "DiamondShopItem.icon", [this](rt::Event&) { onIconClick(); });
    resourceHolder = std::make_shared<rt::Sprite>();
    resourceHolder->setName("resourceHolder");
    resourceHolder->setX(kPictureX);
    resourceHolder->setY(kPictureY);
    resourcePicture = std::make_shared<rt::Bitmap>();
    resourceHolder->addChild(resourcePicture);
    resourceHolder->addEventListener(rt::MouseEvent::CLICK, this, "DiamondShopItem.resource", [this](rt::Event&) { onResourceClick(); });

    pbBuyItem = com::mirastel::components::core::create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    pbBuyItem->setName("pbBuyItem");
    // Same picture as the normal state, so hovering changes nothing and just a press is visible.
    pbBuyItem->setOverStatus(std::string(GameConst::COMMON_GREEN_BUTTON));
    pbBuyItem->setDownStatus(std::string(GameConst::COMMON_GREEN_BUTTON_DOWN));
    pbBuyItem->setTextSize(16);
    pbBuyItem->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    pbBuyItem->setLabel(text(enums::InternalLanguageEnum::BUY));
    pbBuyItem->setX(326);
    pbBuyItem->setY(10);
    pbBuyItem->addEventListener(rt::MouseEvent::CLICK, this, "DiamondShopItem.buy", [this](rt::Event&) { onBuy(); });
    addChild(pbBuyItem);
}

// Null is allowed and leaves a row with no picture, name or price.
void DiamondShopItem::setShopItemVo(RowPtr row) {
    shopItemVo_ = std::move(row);
    draw();
}

void DiamondShopItem::draw() {
    // Both pictures come off first, because the item can be given a row of the other type and
    // would then show the two on top of each other.
    if (equipIcon->parent()) removeChild(equipIcon.get());
    if (resourceHolder->parent()) removeChild(resourceHolder.get());
    shownName_.clear();
    if (!shopItemVo_) {
        equipIcon->setEquip(nullptr);
        txItemName->setText("");
        txPrice->setText("");
        return;
    }
    if (shopItemVo_->type == RESOURCE_TYPE) {
        resourcePicture->setBitmapData(::utils::GameResource::getResourceByID(::utils::GameResource::SHOPITEM_ICON_CLASS,
                                                                                shopItemVo_->market));
        if (auto market = marketRow(shopItemVo_->market)) shownName_ = market->displayName();
        addChild(resourceHolder);
    } else {
        // If the configuration has no such equipment, the name stays empty while the price is
        // still written.
        auto equip = equipRow(shopItemVo_->equip);
        equipIcon->setEquip(equip);
        if (equip) shownName_ = equip->name;
        addChild(equipIcon);
    }
    txItemName->setText(shownName_);
    txPrice->setText(std::to_string(shopItemVo_->price));
}

void DiamondShopItem::onBuy() {
    auto tips = managers::StageManager::tipLayer();
    if (!shopItemVo_ || !tips) return;
    const std::string asked =
        managers::LanguageManager::fill(text(enums::InternalLanguageEnum::SHOP_BUY_RESOURCE_CONFIRM),
                                        {{"diamond", std::to_string(shopItemVo_->price)}, {"resource", shownName_}});
    // The callback keeps the row that was asked about. If this item is given another row while the
    // question is open, the answer still buys the first one, at the price that was shown.
    RowPtr row = shopItemVo_;
    tips->showConfirmWin(asked, rt::Callback::of(this, "DiamondShopItem.onBuyConfirm", [row] {
        auto* shop = controller::ShopController::getInstance();
        if (row->type == RESOURCE_TYPE) {
            if (auto market = marketRow(row->market)) shop->buyProduct(*market);
        } else {
            shop->buyEquip(row->equip);
        }
        controller::StatisticsController::getInstance()->itemPurchase(*row);
    }));
}

void DiamondShopItem::onIconClick() {
    if (!shopItemVo_ || shopItemVo_->type == RESOURCE_TYPE) return;
    const int32_t id = shopItemVo_->equip;
    // Tested before the gift check, so an id from CARD_START upwards gets no explanation of either
    // kind.
    if (id >= enums::GoodsTypeEnum::CARD_START) return;
    if (enums::GoodsTypeEnum::isGift(id)) {
        ShopWin::showGiftContents(id, false);
        return;
    }
    auto equip = equipRow(id);
    auto tips = managers::StageManager::tipLayer();
    if (equip && tips) tips->showCancelWin(equip->detail);
}

// Needs no type test, as draw attaches the holder to resource offers alone.
void DiamondShopItem::onResourceClick() {
    if (!shopItemVo_) return;
    auto market = marketRow(shopItemVo_->market);
    auto tips = managers::StageManager::tipLayer();
    if (market && tips) tips->showCancelWin(market->description);
}

}  // namespace view::shop
