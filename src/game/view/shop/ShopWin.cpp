/*
 * Lays out the window once in the constructor, then refreshes it from the role, VIP and config
 * caches. Entering the stage adds the cache listeners, rebuilds the tab's goods and the VIP cards,
 * and redraws the resources; leaving it removes the listeners. A tab click goes through the same
 * rebuild, while a resource change redraws the numbers and the progress bar and filters the
 * real-money column again. The real-money rows and the VIP cards are kept and reused, whereas the
 * goods rows are made anew on each rebuild.
 */
#include "view/shop/ShopWin.h"

#include <cmath>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/components/progressBar/MaskHProgressBar.h"
#include "com/mirastel/effect/ProgressEffect.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "controller/ShopController.h"
#include "controller/VipController.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/ResourceEnum.h"
#include "events/RoleDataEvent.h"
#include "events/VipEvent.h"
#include "enum/ShopPlatformEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/config/CellConverter.h"
#include "model/config/activity/GiftPackageVo.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "model/vip/VipDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/DiamondShopItem.h"
#include "view/shop/ShopItem.h"
#include "view/shop/VipDetailCard.h"
#include "view/utils/FullScreenWin.h"
#include "view/utils/HSwipePane.h"
#include "view/utils/VSwipePane.h"

namespace view::shop {

namespace {
using com::mirastel::components::progressBar::MaskHProgressBar;
using com::mirastel::utils::BitmapNumeric;
using enums::InternalLanguageEnum;
using enums::ResourceEnum;

// Names under which the two cache listeners are registered. onRemoved must pass the same ones as
// onAdded, or the handlers would stay registered with a pointer to this window.
const char* const kResource = "ShopWin.onResourceUpdate";
const char* const kVipGift = "ShopWin.onVipGiftUpdate";

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }
model::role::RoleDataCache& role() { return *model::role::RoleDataCache::getInstance(); }
// Null while no config cache exists; callers test for it and leave out what depends on the tables.
managers::ConfigDataCache* config() {
    return managers::ConfigDataCache::hasInstance() ? managers::ConfigDataCache::getInstance() : nullptr;
}

// Left edges of the four resource pictures and where the numbers start after them.
constexpr double kResourceX[4] = {36, 170, 304, 438};
// A number starts 54 to the right of its picture's left edge: 36 + 54 = 90 for the first, 170 + 54
// = 224 for the second.
constexpr double kResourceY = 28, kNumberGap = 54, kNumberY = 40;
}  // namespace

ShopWin::ShopWin() {
    setName("ShopWin");
    // The window covers the logical screen, so it reports the screen width and takes the taps
    // around its panel.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, model::global::GameConst::SCREEN_WIDTH, view::utils::FullScreenWin::LAYOUT_HEIGHT);
    graphics().endFill();

    skin = rt::SkinLibrary::build(SKIN);
    // Centring uses the skin's size before the bar, numbers and panes are added, so their extents
    // play no part in it.
    skin->setX((view::utils::FullScreenWin::LAYOUT_WIDTH - skin->width()) / 2);
    skin->setY((view::utils::FullScreenWin::LAYOUT_HEIGHT - skin->height()) / 2);
    addChild(skin);
    txtVip = rt::SkinLibrary::child<rt::TextField>(*skin, "txtVip");
    txtVip->setMouseEnabled(false);

    // The layout's bar clip becomes a toolkit bar in its place.
    auto clip = rt::SkinLibrary::find(*skin, "mcProgress");
    mcProgress = com::mirastel::components::core::create<MaskHProgressBar>("com.mirastel.ui.common.HProgressBarSkin");
    mcProgress->setName("mcProgress");
    // The bar goes in at the clip's own index before the clip is taken out, which keeps its depth
    // among the neighbours. The position is copied first for the same reason. Without a clip the
    // bar is simply put on top of the skin at its default position.
    if (clip && clip->parent()) {
        auto* owner = clip->parent();
        mcProgress->setX(clip->x());
        mcProgress->setY(clip->y());
        owner->addChildAt(mcProgress, owner->getChildIndex(clip.get()));
        owner->removeChild(clip.get());
    } else {
        skin->addChild(mcProgress);
    }

    using com::mirastel::components::button::pushButtonFromSkin;
    pbHot = pushButtonFromSkin(*skin, "pbHot");
    pbRes = pushButtonFromSkin(*skin, "pbRes");
    pbGoods = pushButtonFromSkin(*skin, "pbGoods");
    pbGift = pushButtonFromSkin(*skin, "pbGift");
    pbVip = pushButtonFromSkin(*skin, "pbVip");
    pbClose = pushButtonFromSkin(*skin, "pbClose");
    vipContainer = rt::SkinLibrary::find(*skin, "vipContainer");
    pbVipClose = pushButtonFromSkin(*skin, "pbVipClose");
    auto* book = dynamic_cast<rt::DisplayObjectContainer*>(vipContainer.get());
    for (const auto& b : {pbHot, pbRes, pbGoods, pbGift, pbVip, pbClose, pbVipClose}) {
        // The handler keeps just the button's address, and onClick compares it with the members,
        // so those members must go on pointing at the buttons made here.
        const rt::DisplayObject* target = b.get();
        b->addEventListener(rt::MouseEvent::CLICK, this, "ShopWin.onClick", [this, target](rt::Event&) { onClick(target); });
    }

    // Resources and the VIP level.
    const int32_t kinds[4] = {ResourceEnum::DIAMOND, ResourceEnum::GOLDCOIN, ResourceEnum::STONE, ResourceEnum::FOOD};
    for (size_t i = 0; i < 4; ++i) {
        resourceIcons[i] = std::make_shared<rt::Bitmap>(view::layers::TipLayer::getResourceIcon(kinds[i]));
        resourceIcons[i]->setX(kResourceX[i]);
        resourceIcons[i]->setY(kResourceY);
        resourceNumbers[i] = std::make_shared<rt::Bitmap>();
        resourceNumbers[i]->setX(kResourceX[i] + kNumberGap);
        resourceNumbers[i]->setY(kNumberY);
        for (const auto& b : {resourceIcons[i], resourceNumbers[i]}) {
            b->setMouseEnabled(false);
            // Inserting at the VIP container's index puts the bitmap directly beneath it, so the
            // open book covers the numbers. The index is read again each time because every
            // insertion moves the container up by one.
            skin->addChildAt(b, skin->getChildIndex(vipContainer.get()));
        }
    }
    vipLevelNumber = std::make_shared<rt::Bitmap>();
    vipLevelNumber->setName("vipLevelNumber");
    vipLevelNumber->setScaleX(0.8);
    vipLevelNumber->setScaleY(0.8);
    vipLevelNumber->setX(660);
    vipLevelNumber->setY(26);
    vipLevelNumber->setMouseEnabled(false);
    skin->addChildAt(vipLevelNumber, skin->getChildIndex(vipContainer.get()));

    // The goods list sits just below the VIP book panel, which covers it when open.
    diamondSwipePane = com::mirastel::components::core::create<view::utils::VSwipePane>();
    diamondSwipePane->setName("diamondSwipePane");
    diamondSwipePane->setPageSize({496, 384});
    diamondSwipePane->setSpace(GOODS_PITCH);
    diamondSwipePane->setX(32);
    diamondSwipePane->setY(168);
    skin->addChildAt(diamondSwipePane, skin->getChildIndex(vipContainer.get()));

    rmbSwipePane = com::mirastel::components::core::create<view::utils::VSwipePane>();
    rmbSwipePane->setName("rmbSwipePane");
    rmbSwipePane->setPageSize({307, 305});
    rmbSwipePane->setSpace(RMB_PITCH);
    rmbSwipePane->setX(706);
    rmbSwipePane->setY(184);
    rmbSwipePane->addEventListener(rt::MouseEvent::CLICK, this, "ShopWin.onItemClick", [this](rt::Event& e) { onItemClick(e); });
    skin->addChildAt(rmbSwipePane, skin->getChildIndex(vipContainer.get()));

    vipSwipePane = com::mirastel::components::core::create<view::utils::HSwipePane>();
    vipSwipePane->setName("vipSwipePane");
    // Page width and card spacing are both 522, so one card fills one page and locking to pages
    // brings the book to rest on a whole card.
    vipSwipePane->setPageSize({VIP_PITCH, 492});
    vipSwipePane->setSpace(VIP_PITCH);
    vipSwipePane->setLockToPage(true);
    vipSwipePane->setX(19);
    vipSwipePane->setY(72);
    if (book) book->addChild(vipSwipePane);
    showVipBook(false);

    // The real-money rows of the build's channel, once.
    if (auto* c = config())
        for (const auto& row : c->getShopItems()) {
            if (!row || !enums::ShopPlatformEnum::isSupport(row->platform)) continue;
            auto item = std::make_shared<ShopItem>();
            item->setShopVo(row);
            rmbList_.push_back(item);
        }

    selectedTab_ = TAB_HOT;
    pbHot->setSelected(true);

    // Both stage handlers act only when the window itself is the target, so an event that reports
    // a child is ignored.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "ShopWin.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "ShopWin.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

// Covers a window destroyed while still on the stage: the caches would otherwise keep handlers
// that use a dead pointer. If it was removed before, listening_ is false and the call does
// nothing.
ShopWin::~ShopWin() { onRemoved(); }

void ShopWin::onAdded() {
    // The flag prevents a second registration if the window is added twice without a removal. The
    // listeners go on before updateView, because that asks for the claimable VIP level and
    // redrawCards has to be in place for the answer.
    if (!listening_) {
        role().addEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this, kResource, [this](rt::Event&) { onResourceUpdate(); });
        model::vip::VipDataCache::getInstance()->addEventListener(events::VipEvent::VIP_GIFT_UPDATE, this, kVipGift,
                                                                  [this](rt::Event&) { redrawCards(); });
        listening_ = true;
    }
    // Both refreshes are needed on every showing, since changes made while the window was off the
    // stage were not followed.
    updateView();
    onResourceUpdate();
}

void ShopWin::onRemoved() {
    if (!listening_) return;
    listening_ = false;
    // Asking hasInstance first avoids calling getInstance for a cache that no longer exists, which
    // matters when this runs from the destructor during shutdown.
    if (model::role::RoleDataCache::hasInstance())
        role().removeEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this, kResource);
    if (model::vip::VipDataCache::hasInstance())
        model::vip::VipDataCache::getInstance()->removeEventListener(events::VipEvent::VIP_GIFT_UPDATE, this, kVipGift);
}

void ShopWin::onClick(const rt::DisplayObject* target) {
    if (target == pbHot.get()) selectTab(TAB_HOT);
    else if (target == pbRes.get()) selectTab(TAB_RES);
    else if (target == pbGoods.get()) selectTab(TAB_GOODS);
    else if (target == pbGift.get()) selectTab(TAB_GIFT);
    else if (target == pbVip.get()) showVipBook(true);
    else if (target == pbVipClose.get()) showVipBook(false);
    else if (target == pbClose.get()) {
        // shared_from_this requires the window to be owned by a shared_ptr. With no UI layer the
        // click has no effect.
        if (auto l = managers::StageManager::uiLayer()) l->close(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    }
}

// Leaves exactly one tab button selected and rebuilds the lists. Choosing the current tab again
// also rebuilds them and asks for the claimable VIP level once more.
void ShopWin::selectTab(int32_t tab) {
    const std::pair<int32_t, ButtonPtr> tabs[] = {{TAB_HOT, pbHot}, {TAB_RES, pbRes}, {TAB_GOODS, pbGoods}, {TAB_GIFT, pbGift}};
    for (const auto& [id, button] : tabs) button->setSelected(id == tab);
    selectedTab_ = tab;
    updateView();
}

void ShopWin::showVipBook(bool shown) {
    if (vipContainer) vipContainer->setVisible(shown);
    vipSwipePane->setVisible(shown);
}

void ShopWin::updateView() {
    const int32_t level = role().vipLevel();
    for (int32_t card = 1; card <= VIP_CARDS; ++card) {
        // Cards are made on the first call and reused later; card n sits at index n - 1. The
        // card's drag test holds a plain pointer to the pane, which is declared before cardList_
        // and so is released after it when the window is destroyed.
        if (cardList_.size() < static_cast<size_t>(card)) {
            auto made = std::make_shared<VipDetailCard>([pane = vipSwipePane.get()] { return pane->isDrag(); });
            made->setVipLevel(card);
            cardList_.push_back(made);
        }
        // A role at VIP level 3 gets cards 1 to 3 open and 4 to 12 closed. setOpen also redraws
        // the card, so this runs even for cards whose state is unchanged.
        cardList_[static_cast<size_t>(card - 1)]->setOpen(card <= level);
    }
    auto cards = std::make_shared<view::utils::ItemList>(cardList_.begin(), cardList_.end());
    vipSwipePane->setItemList(cards);
    // The cards above were drawn with the claimable level known now; the answer redraws them.
    controller::VipController::getInstance()->quaryVipGiftCanGet();

    // Goods rows are not reused: the list is emptied and filled with the rows whose type equals
    // the selected tab. Without a config cache the pane receives an empty list, which clears the
    // previous tab's goods.
    itemList_.clear();
    if (auto* c = config())
        for (const auto& row : c->getShopItemData().rows()) {
            if (!row || row->type != selectedTab_) continue;
            auto item = std::make_shared<DiamondShopItem>();
            item->setShopItemVo(row);
            itemList_.push_back(item);
        }
    diamondSwipePane->setItemList(std::make_shared<view::utils::ItemList>(itemList_.begin(), itemList_.end()));
}

void ShopWin::redrawCards() {
    // Giving a card the state it already has makes it draw again, and that is how its claim button
    // picks up a new claimable level. Which cards are open stays as updateView left it.
    for (const auto& card : cardList_) card->setOpen(card->open());
}

void ShopWin::onResourceUpdate() {
    const auto& r = role();
    const int32_t amounts[4] = {r.diamond(), r.goldCoins(), r.stone(), r.food()};
    for (size_t i = 0; i < 4; ++i) resourceNumbers[i]->setBitmapData(BitmapNumeric::generate(std::to_string(amounts[i])));
    vipLevelNumber->setBitmapData(BitmapNumeric::generatePlus(std::to_string(r.vipLevel()), true));

    // Experience is scaled by ten on both sides, for the bar and for the text. With 30 reached and
    // 100 needed the bar stands at 300 of 1000 and the text asks for 700 more to reach the next
    // level.
    const int32_t reached = r.vipExp() * 10;
    auto next = config() ? config()->getUpExpByVipLevel(r.vipLevel()) : std::nullopt;
    // The width is read back and set unchanged; the call is there to give the bar its height of
    // 35.
    mcProgress->setSize(static_cast<int>(mcProgress->width()), BAR_HEIGHT);
    if (next) {
        const int32_t max = *next * 10;
        // The maximum is set before the animation starts, so the bar runs towards a value measured
        // on the current level's scale.
        mcProgress->setMax(max);
        txtVip->setText(managers::LanguageManager::fill(text(InternalLanguageEnum::YOU_NEED_CHARGE_TO_GET_VIP),
                                                        {{"need", std::to_string(max - reached)},
                                                         {"level", std::to_string(r.vipLevel() + 1)}}));
        // Resource updates also arrive when just gold or food has changed; the comparison keeps
        // those from starting the animation again.
        if (mcProgress->current() != reached) com::mirastel::effect::ProgressEffect::to(mcProgress, reached, 1);
    } else {
        // The last level: a full bar and nothing more to reach.
        const int32_t full = reached > 0 ? reached : 1;
        mcProgress->setMax(full);
        mcProgress->setCurrent(full);
        txtVip->setText("");
    }

    // What a row would add depends on the current amounts and caps, so the column is filtered on
    // each update. The ShopItem objects themselves are reused from rmbList_, in their original
    // order.
    view::utils::ItemList shown;
    for (const auto& row : rmbList_)
        if (row->shopVo() && getShopItemAvailable(*row->shopVo())) shown.push_back(row);
    rmbSwipePane->setItemList(std::make_shared<view::utils::ItemList>(std::move(shown)));
}

std::vector<std::shared_ptr<ShopItem>> ShopWin::shownRmbRows() const {
    std::vector<std::shared_ptr<ShopItem>> rows;
    // The pane holds general display items, so each is cast back to ShopItem and others are passed
    // over. A pane without a list gives an empty result.
    if (const auto& list = rmbSwipePane->itemList())
        for (const auto& item : *list)
            if (auto row = std::dynamic_pointer_cast<ShopItem>(item)) rows.push_back(row);
    return rows;
}

void ShopWin::onItemClick(rt::Event& e) {
    // The click that ends a swipe must not buy anything.
    if (rmbSwipePane->isDrag()) return;
    // The buy button answers on its own.
    for (auto* node = dynamic_cast<rt::DisplayObject*>(e.target()); node; node = node->parent()) {
        for (const auto& row : rmbList_) {
            if (node == row->pbBuyItem.get()) return;
            if (node == row.get()) {
                if (row->shopVo()) controller::ShopController::getInstance()->buyProduct(*row->shopVo());
                return;
            }
        }
        if (node == rmbSwipePane.get()) return;
    }
}

bool ShopWin::getShopItemAvailable(const model::config::shop::ShopVo& row) {
    // Diamonds are not tested against a cap, so their packages skip the arithmetic below.
    if (row.resourceType == ResourceEnum::DIAMOND) return true;
    const auto& r = role();
    int64_t amount = 0, cap = 0;
    switch (row.resourceType) {
        case ResourceEnum::FOOD: amount = r.food(), cap = r.maxFood(); break;
        case ResourceEnum::STONE: amount = r.stone(), cap = r.maxStone(); break;
        case ResourceEnum::GOLDCOIN: amount = r.goldCoins(), cap = r.maxGoldCoins(); break;
        default: return false;
    }
    const int64_t room = cap - amount;
    // With a cap of 1000 and 850 held, the room is 150: amount 10 adds 100 and is listed, amount
    // 20 adds 200 and is not, and amount 100 adds exactly 150. With 950 held the room is 50, so
    // amount 10 drops out as well.
    const int64_t adds = row.amount == 100 ? room : static_cast<int64_t>(std::llround(static_cast<double>(cap) * row.amount / 100.0));
    // A full store gives a room of 0 and one over its cap a negative room; both fail here, also
    // for amount 100, where adds equals the room.
    return adds > 0 && adds <= room;
}

void ShopWin::showGiftContents(int32_t giftID, bool onTipWin) {
    auto tips = managers::StageManager::tipLayer();
    auto* c = config();
    // With no tip layer, no config cache or an unknown gift id, nothing is shown and no error is
    // raised.
    if (!tips || !c) return;
    auto gift = c->getGiftReward(giftID);
    if (!gift) return;
    view::layers::TipLayer::IconCounts goods, resources;
    auto fill = [](const model::config::activity::GiftMap& map, view::layers::TipLayer::IconCounts& out) {
        for (const auto& [id, count] : map.entries()) {
            // Ids and counts are converted from table cells. An entry whose id converts to 0 is
            // left out; the count is not tested, so a count of 0 is still passed on.
            const int32_t key = model::config::CellConverter::toInt(id);
            if (key != 0) out.emplace_back(key, model::config::CellConverter::toInt(count));
        }
    };
    fill(gift->goodDictionary(), goods);
    fill(gift->resDictionary(), resources);
    tips->showTipWinWithIcons(text(InternalLanguageEnum::GIFT_HAS), goods, resources, onTipWin);
}

}  // namespace view::shop
