#pragma once
// A real-money row of the shop: a diamond picture, the package's name and price texts and its buy
// button. Buying goes through the shop controller (top-up is closed: a tip and nothing sent).
#include <memory>

#include "model/config/shop/ShopVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::utils {
class BitmapButton;
}

namespace view::shop {

class ShopItem : public rt::Sprite {
public:
    using RowPtr = std::shared_ptr<model::config::shop::ShopVo>;
    static constexpr const char* SKIN = "ShopItemSkin";
    static constexpr const char* DIAMOND_PICTURE = "com.mirastel.ui.shop.DiamondPackage";

    ShopItem();

    const RowPtr& shopVo() const { return shopVo_; }
    void setShopVo(RowPtr row);

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txItemName, txPrice;
    std::shared_ptr<rt::Bitmap> picture;
    std::shared_ptr<view::utils::BitmapButton> pbBuyItem;

private:
    void draw();
    RowPtr shopVo_;
};

}  // namespace view::shop
