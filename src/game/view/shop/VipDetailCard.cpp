/*
 * Shows one VIP level on two stacked faces, of which one is visible at a time. Setting the level
 * loads the table row and chooses between a hero and a gift button; setting the open state swaps
 * the faces. Both end in the same drawing step, which rebuilds the claim button from the role's
 * and the VIP cache's current values. Taps on the hero, gift and claim buttons first ask the drag
 * test passed to the constructor, so swiping the book does not set them off.
 */
#include "view/shop/VipDetailCard.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "controller/VipController.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "model/vip/VipDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/hero/HeroCard.h"
#include "view/hero/HeroDetailWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"
#include "view/utils/BitmapButton.h"

namespace view::shop {

namespace {
using com::mirastel::utils::BitmapNumeric;
using model::global::GameConst;

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }
int32_t playerVip() { return model::role::RoleDataCache::getInstance()->vipLevel(); }

// Where the card's parts sit on its 522 x 492 face.
constexpr double kLevelCentreX = 130, kLevelY = 24;
constexpr double kPictureX = 30, kPictureY = 90;
constexpr double kHeroX = 330, kHeroY = 150;
constexpr double kCurrentX = 420, kCurrentY = 30;
constexpr double kClaimX = 181, kClaimY = 420;
}  // namespace

VipDetailCard::VipDetailCard(std::function<bool()> dragging) : dragging_(std::move(dragging)) {
    setName("VipDetailCard");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    vipOpen = rt::SkinLibrary::find(*skin, "vipOpen");
    vipClose = rt::SkinLibrary::find(*skin, "vipClose");
    // Both faces name their gift button alike: each is made a button on its own face.
    auto giftOf = [](const rt::DisplayObjectPtr& face) -> ButtonPtr {
        auto* container = dynamic_cast<rt::DisplayObjectContainer*>(face.get());
        auto clip = container ? std::dynamic_pointer_cast<rt::MovieClip>(container->getChildByName("pbGift")) : nullptr;
        // A face without the clip is recorded as an error and yields null, so later uses of
        // openGift and closeGift have to test for it.
        if (!clip) {
            rt::SkinLibrary::recordError("VipWinSkin: a face without pbGift");
            return nullptr;
        }
        // Position and index must be read before the clip is removed and moved to 0, 0. A clip at
        // 100, 50 becomes a button at 100, 50 with the clip at its origin, at the same depth on
        // the face.
        const double x = clip->x(), y = clip->y();
        const int index = container->getChildIndex(clip.get());
        container->removeChild(clip.get());
        clip->setX(0);
        clip->setY(0);
        auto button = com::mirastel::components::core::create<com::mirastel::components::button::PushButton>(clip);
        button->setName("pbGift");
        button->setX(x);
        button->setY(y);
        container->addChildAt(button, index);
        return button;
    };
    openGift = giftOf(vipOpen);
    closeGift = giftOf(vipClose);
    for (const auto& b : {openGift, closeGift})
        if (b) b->addEventListener(rt::MouseEvent::CLICK, this, "VipDetailCard.gift", [this](rt::Event&) { onGiftButton(); });

    levelNumber = std::make_shared<rt::Bitmap>();
    levelNumber->setName("levelNumber");
    levelNumber->setY(kLevelY);
    cardPicture = std::make_shared<rt::Bitmap>();
    cardPicture->setName("cardPicture");
    cardPicture->setX(kPictureX);
    cardPicture->setY(kPictureY);
    currentLevel = std::make_shared<rt::Bitmap>();
    currentLevel->setName("currentLevel");
    currentLevel->setX(kCurrentX);
    currentLevel->setY(kCurrentY);
    // Added after the skin, so the bitmaps lie above both faces; with the mouse off they do not
    // take taps meant for the buttons.
    for (const auto& b : {levelNumber, cardPicture, currentLevel}) {
        b->setMouseEnabled(false);
        addChild(b);
    }
}

void VipDetailCard::setVipLevel(int32_t level) {
    vipLevel_ = level;
    // Without a config cache the row is null: the card then has no picture and no hero, and its
    // gift button does nothing.
    row_ = managers::ConfigDataCache::hasInstance() ? managers::ConfigDataCache::getInstance()->getVip(level) : nullptr;
    // The old hero card may sit on either face, so its parent is asked. Dropping the pointer alone
    // would leave it displayed, as the face still holds it.
    if (heroCard && heroCard->parent()) heroCard->parent()->removeChild(heroCard.get());
    heroCard.reset();
    const bool odd = level % 2 != 0;
    for (const auto& b : {openGift, closeGift})
        if (b) b->setVisible(!odd);
    // The row's equipID has two readings: on an odd level such as 3 it is the card by which the
    // hero is looked up, on an even one such as 4 it is the gift package id used by onGiftButton.
    if (odd && row_) {
        auto hero = managers::ConfigDataCache::getInstance()->getHeroByCard(row_->equipID);
        if (hero) {
            heroCard = std::make_shared<view::hero::HeroCard>();
            heroCard->setName("heroCard");
            heroCard->setHero(hero);
            heroCard->setX(kHeroX);
            heroCard->setY(kHeroY);
            heroCard->addEventListener(rt::MouseEvent::CLICK, this, "VipDetailCard.hero", [this](rt::Event&) { onHeroCard(); });
            auto* face = dynamic_cast<rt::DisplayObjectContainer*>((playerVip() >= level ? vipOpen : vipClose).get());
            if (face) face->addChild(heroCard);
        }
    }
    draw();
}

// Draws even when the value is unchanged; ShopWin::redrawCards relies on that.
void VipDetailCard::setOpen(bool value) {
    open_ = value;
    if (vipOpen) vipOpen->setVisible(value);
    if (vipClose) vipClose->setVisible(!value);
    draw();
}

bool VipDetailCard::claimable() const {
    // The cache's value is the lowest level still claimable. If it is 3 and the role is at level
    // 5, cards 3 to 5 have a green button, 1 and 2 a grey one, and 6 onwards none because they are
    // closed.
    return vipLevel_ >= model::vip::VipDataCache::getInstance()->vipGiftCanGet();
}

void VipDetailCard::draw() {
    levelNumber->setBitmapData(BitmapNumeric::generatePlus(std::to_string(vipLevel_), true));
    // Centres the digits on x = 130, whatever their count: a bitmap 40 wide starts at 110. Without
    // a bitmap the offset is 0.
    levelNumber->setX(kLevelCentreX - (levelNumber->bitmapData() ? levelNumber->bitmapData()->width() / 2.0 : 0));
    cardPicture->setBitmapData(
        row_ ? ::utils::GameResource::getResourceByName(::utils::GameResource::VIP_CARD_ICON_CLASS, row_->icon) : nullptr);

    // A card never shows more than one claim button.
    if (pbGetGift && pbGetGift->parent()) pbGetGift->parent()->removeChild(pbGetGift.get());
    pbGetGift.reset();
    currentLevel->setVisible(open_);
    if (!open_) return;
    currentLevel->setBitmapData(BitmapNumeric::generatePlus(std::to_string(playerVip()), false));

    const bool green = claimable();
    const char* up = green ? GameConst::COMMON_GREEN_BUTTON : GameConst::COMMON_GRAY_BUTTON;
    pbGetGift = com::mirastel::components::core::create<view::utils::BitmapButton>(up);
    pbGetGift->setName("pbGetGift");
    if (green) {
        pbGetGift->setOverStatus(std::string(GameConst::COMMON_GREEN_BUTTON));
        pbGetGift->setDownStatus(std::string(GameConst::COMMON_GREEN_BUTTON_DOWN));
    }
    pbGetGift->setTextSize(16);
    pbGetGift->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    pbGetGift->setLabel(text(enums::InternalLanguageEnum::GET));
    pbGetGift->setX(kClaimX);
    pbGetGift->setY(kClaimY);
    // A grey button stays visible but takes no clicks.
    pbGetGift->setMouseEnabled(green);
    pbGetGift->setMouseChildren(false);
    pbGetGift->addEventListener(rt::MouseEvent::CLICK, this, "VipDetailCard.claim", [this](rt::Event&) { onGetGift(); });
    if (auto* face = dynamic_cast<rt::DisplayObjectContainer*>(vipOpen.get())) face->addChild(pbGetGift);
}

void VipDetailCard::onGetGift() {
    // The conditions are tested again because the button shows the state at its last drawing, and
    // the claimable level may have changed since.
    if (ignoreTap() || !open_ || !claimable()) return;
    controller::VipController::getInstance()->getVipGift(vipLevel_);
}

void VipDetailCard::onGiftButton() {
    if (ignoreTap() || !row_) return;
    ShopWin::showGiftContents(row_->equipID, true);
}

void VipDetailCard::onHeroCard() {
    if (ignoreTap() || !heroCard || !heroCard->hero()) return;
    auto ui = managers::StageManager::uiLayer();
    auto tips = managers::StageManager::tipLayer();
    // The detail window belongs to the UI layer and is shown through the tip layer, so both are
    // needed. The hero is set first so that the window opens with the right content.
    if (!ui || !tips || !ui->heroDetailWin()) return;
    ui->heroDetailWin()->setHero(heroCard->hero());
    tips->showWin(ui->heroDetailWin());
}

}  // namespace view::shop
