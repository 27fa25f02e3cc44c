/*
 * Shows one player as a tappable row with a head picture and a centred name, both painted as
 * bitmaps. setPlayer replaces the whole content, while setSelected and setDarkened share one
 * colour transform, so the later call decides how the row looks.
 */
#include "view/social/FriendItem.h"

#include "enum/SexEnum.h"
#include "model/global/GameConst.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/text/HtmlText.h"
#include "view/utils/BitmapTextPainter.h"

namespace view::social {

using model::global::GameConst;

FriendItem::FriendItem() {
    setName("FriendItem");
    setMouseChildren(false);
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, WIDTH, HEIGHT);
    graphics().endFill();
    head_ = std::make_shared<rt::Bitmap>(nullptr, true);
    head_->setX(6);
    head_->setY(2);
    name_ = std::make_shared<rt::Bitmap>(nullptr, true);
    addChild(head_);
    addChild(name_);
}

uint32_t FriendItem::nameColor(const model::social::PlayerVo& p) {
    // Being offline outranks sex: an offline player is grey either way.
    if (!p.isOnline) return 0x444444;
    if (p.sex == enums::SexEnum::FEMALE) return 0xDD8888;
    if (p.sex == enums::SexEnum::MAILE) return 0x8888DD;
    return 0x000000;
}

std::string FriendItem::displayedText() const { return player_ ? player_->name : std::string(); }

void FriendItem::setPlayer(std::shared_ptr<model::social::PlayerVo> player) {
    player_ = std::move(player);
    // Cleared first, so a reused row given no player ends up blank.
    head_->setBitmapData(nullptr);
    name_->setBitmapData(nullptr);
    if (!player_) return;
    const std::string headClass = HEAD_CLASS + std::to_string(player_->head);
    // A head without a picture in the library leaves the space empty.
    head_->setBitmapData(rt::AssetLibrary::hasBitmap(headClass) ? rt::AssetLibrary::getBitmap(headClass) : nullptr);
    head_->setScaleX(0.25);
    head_->setScaleY(0.25);
    rt::TextFormat format = view::utils::BitmapTextPainter::defaultFormat();
    format.size = 20;
    format.color = nameColor(*player_);
    format.align = rt::TextFormatAlign::Center;
    // Peer names are plain text, never markup.
    name_->setBitmapData(view::utils::BitmapTextPainter::paintText(rt::HtmlText::escape(player_->name), &format));
    // The bitmap's size depends on the name, so centring has to follow the painting.
    name_->setX((WIDTH - name_->width()) / 2);
    name_->setY((HEIGHT - name_->height()) / 2);
}

void FriendItem::setSelected(bool selected) {
    // An unchanged state returns early and leaves any darkening in place.
    if (selected_ == selected) return;
    selected_ = selected;
    if (!selected) {
        setColorTransform(GameConst::NORMAL_COLOR);
    } else if (player_) {
        setColorTransform(player_->isOnline ? GameConst::LIGHTNESS : GameConst::DARKNESS);
    }
}

// Leaves selected_ untouched, so it changes the look but not the selection.
void FriendItem::setDarkened(bool dark) { setColorTransform(dark ? GameConst::DARKNESS : GameConst::NORMAL_COLOR); }

}  // namespace view::social
