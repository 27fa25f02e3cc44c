#pragma once
// A goods row of the shop: the picture (a resource offer's picture or the goods' icon), the name,
// the price in diamonds and a buy button that confirms and buys. A tap on the picture explains
// it: the goods' detail, a gift package's contents, or a resource offer's description.
#include <memory>
#include <string>

#include "model/config/shop/ShopItemVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::item {
class EquipIcon;
}
namespace view::utils {
class BitmapButton;
}

namespace view::shop {

class DiamondShopItem : public rt::Sprite {
public:
    using RowPtr = std::shared_ptr<model::config::shop::ShopItemVo>;
    static constexpr const char* SKIN = "ShopEquipSkin";
    // A shop row of this type offers a Market row (`market`); any other type sells goods (`equip`).
    static constexpr int32_t RESOURCE_TYPE = 2;

    DiamondShopItem();

    const RowPtr& shopItemVo() const { return shopItemVo_; }
    void setShopItemVo(RowPtr row);
    // The name shown (the Market row's or the goods').
    const std::string& shownName() const { return shownName_; }

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txItemName, txPrice;
    std::shared_ptr<view::utils::BitmapButton> pbBuyItem;
    std::shared_ptr<view::item::EquipIcon> equipIcon;
    // The tappable holder of a resource offer's picture.
    std::shared_ptr<rt::Sprite> resourceHolder;
    std::shared_ptr<rt::Bitmap> resourcePicture;

private:
    void draw();
    void onBuy();
    void onIconClick();
    void onResourceClick();

    RowPtr shopItemVo_;
    std::string shownName_;
};

}  // namespace view::shop
