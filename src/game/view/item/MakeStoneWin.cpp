/*
 * Connects the smelting page to the role and item caches, and turns taps into a smelt request or
 * an item's detail window. The constructor builds the parts; onAdded subscribes to the caches and
 * refreshes what they feed, and onRemoved ends those subscriptions, so the page follows the data
 * while it is on the stage. A smelt request changes nothing on the page by itself: the stone, the
 * bar and the bag are redrawn when the caches dispatch their events. A new gem comes the same way,
 * through onItemAdded, which also starts its flight.
 */
#include "view/item/MakeStoneWin.h"

#include <string>

#include "controller/ItemController.h"
#include "enum/GoodsTypeEnum.h"
#include "enum/GuideControlsEnum.h"
#include "enum/GuideStepEnum.h"
#include "enum/HoleTypeEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/item/ItemDataCache.h"
#include "model/item/ItemEvent.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/hero/HeroBook.h"
#include "view/item/EquipDetailWin.h"
#include "view/item/StoneEffect.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"
#include "view/utils/CommonButton.h"

namespace view::item {
namespace {

using enums::InternalLanguageEnum;
using model::item::ItemDataCache;
using model::item::ItemEvent;
using model::role::RoleDataCache;

constexpr uint32_t GREEN = 0x00FF00;
// These events need no more than a redraw of the bag. ITEM_ADDED is not among them because
// onItemAdded handles it and rebuilds the bag itself.
const char* const BAG_EVENTS[] = {ItemEvent::ITEM_REMOVED, ItemEvent::ITEM_UPDATE, ItemEvent::BAG_LIST_CHANGE};

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

// Replaces the first occurrence of the key; a message without the key comes back unchanged.
std::string replaced(std::string message, const std::string& key, const std::string& value) {
    if (const auto at = message.find(key); at != std::string::npos) message.replace(at, key.size(), value);
    return message;
}

// Steps are compared by their order, so BACK_CITY and any later step count as done.
bool guideDone() { return RoleDataCache::getInstance()->guideStep() >= enums::GuideStepEnum::BACK_CITY; }

constexpr double PROGRESS_X = 188, PROGRESS_Y = 444, FIRE_X = 246, FIRE_Y = 340;

}  // namespace

MakeStoneWin::MakeStoneWin(view::hero::HeroBook* book) : book_(book) {
    setName("MakeStoneWin");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    txCurrentStone = rt::SkinLibrary::child<rt::TextField>(*skin, "txCurrentStone");
    pageIndex = rt::SkinLibrary::child<rt::TextField>(*skin, "pageIndex");
    for (const auto& t : {txCurrentStone, pageIndex}) t->setMouseEnabled(false);
    forge = rt::SkinLibrary::child<rt::DisplayObject>(*skin, "forge");
    wood = rt::SkinLibrary::child<rt::DisplayObject>(*skin, "wood");

    fire = std::make_shared<effect::EffectPlayer>();
    fire->setName("fire");
    fire->setMouseEnabled(false);
    fire->setEffectFile(FIRE_EFFECT);
    fire->setFrameRate(FIRE_FRAME_RATE);
    fire->setX(FIRE_X);
    fire->setY(FIRE_Y);

    progress = std::make_shared<StoneProgress>();
    progress->setMouseEnabled(false);
    progress->setMouseChildren(false);
    progress->setX(PROGRESS_X);
    progress->setY(PROGRESS_Y);
    // Inserting at the forge's own index moves the forge up by one, which leaves the bar directly
    // beneath it.
    skin->addChildAt(progress, skin->getChildIndex(forge.get()));

    pbMakeStone = view::utils::CommonButton::green(InternalLanguageEnum::MAKE_STONE);
    pbMakeStone->setName("pbMakeStone");
    pbMakeStone->setX(210);
    pbMakeStone->setY(545);
    addChild(pbMakeStone);

    bagPane = EquipBagPage::createPane(pages_);
    addChild(bagPane);
    for (const auto& page : pages_)
        for (const auto& cell : page->equipItemList()) {
            // The listener is stored on the cell itself, so it captures a raw pointer; a shared
            // one would make the cell keep itself alive.
            EquipItem* raw = cell.get();
            cell->addEventListener(rt::MouseEvent::CLICK, this, "onBagTap", [this, raw](rt::Event&) { onBagTap(raw); });
        }
    stoneBitmap = std::make_shared<rt::Bitmap>();
    stoneBitmap->setName("stoneBitmap");

    // The target check lets through the page's own event alone; one that comes from a child must
    // not subscribe again.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAdded", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onRemoved", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

// A page destroyed while still subscribed would leave the caches with listeners that hold a
// dangling this. After a normal removal this is a second run, so onRemoved has to work when there
// is nothing left to undo.
MakeStoneWin::~MakeStoneWin() { onRemoved(); }

void MakeStoneWin::onAdded() {
    pbMakeStone->addEventListener(rt::MouseEvent::CLICK, this, "onMakeStone", [this](rt::Event&) { onMakeStone(); });
    auto* role = RoleDataCache::getInstance();
    role->addEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this, "MakeStoneWin.resource", [this](rt::Event&) { showStone(); });
    role->addEventListener(events::RoleDataEvent::OTHER_INFO_UPDATE, this, "MakeStoneWin.other",
                           [this](rt::Event&) { progress->setProgress(RoleDataCache::getInstance()->stonePercent()); });
    auto* items = ItemDataCache::getInstance();
    items->addEventListener(ItemEvent::ITEM_ADDED, this, "MakeStoneWin.added",
                            [this](rt::Event& e) { onItemAdded(static_cast<ItemEvent&>(e)); });
    for (const char* type : BAG_EVENTS)
        items->addEventListener(type, this, std::string("MakeStoneWin.") + type, [this](rt::Event&) { rebuildBag(); });
    // The caches may have changed while the page was off the stage, so the bag, the stone and the
    // bar are read afresh instead of waiting for the next event.
    rebuildBag();
    showStone();
    progress->setProgress(role->stonePercent());
    // The fire goes in directly beneath the wood. It is added here and not in the constructor
    // because onRemoved takes it out of the skin.
    skin->addChildAt(fire, skin->getChildIndex(wood.get()));
    fire->play(true);
}

void MakeStoneWin::onRemoved() {
    // At shutdown a cache can be gone before the page, so each one is asked for only if it still
    // exists.
    if (RoleDataCache::hasInstance()) {
        auto* role = RoleDataCache::getInstance();
        role->removeEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this, "MakeStoneWin.resource");
        role->removeEventListener(events::RoleDataEvent::OTHER_INFO_UPDATE, this, "MakeStoneWin.other");
    }
    if (ItemDataCache::hasInstance()) {
        auto* items = ItemDataCache::getInstance();
        items->removeEventListener(ItemEvent::ITEM_ADDED, this, "MakeStoneWin.added");
        for (const char* type : BAG_EVENTS) items->removeEventListener(type, this, std::string("MakeStoneWin.") + type);
    }
    fire->stop();
    if (fire->parent()) fire->parent()->removeChild(fire.get());
}

void MakeStoneWin::rebuildBag() {
    const auto all = ItemDataCache::getInstance()->allEquips();
    EquipBagPage::showBag(*bagPane, pages_, all);
    // Despite its name this field shows how many equips the bag holds, not a page number.
    pageIndex->setText(std::to_string(all.size()));
}

void MakeStoneWin::showStone() { txCurrentStone->setText(std::to_string(RoleDataCache::getInstance()->stone())); }

void MakeStoneWin::onMakeStone() {
    // In the tutorial the overlay takes the tap and the tutorial sends the smelt itself.
    if (!guideDone()) return;
    // Exactly the price is enough: 1000 goes on to the request, 999 offers the shop instead and
    // sends nothing.
    if (RoleDataCache::getInstance()->stone() < MAKE_STONE_PRICE) {
        managers::StageManager::tipLayer()->showConfirmWin(
            replaced(text(InternalLanguageEnum::NOT_ENOUGH_STONE), "{diamond}", std::to_string(MAKE_STONE_PRICE)),
            rt::Callback::of(this, "MakeStoneWin.shop", [] {
                auto* ui = managers::StageManager::uiLayer().get();
                ui->open(ui->shopWin());
            }));
        return;
    }
    controller::ItemController::getInstance()->makeStone(false, 0);
}

void MakeStoneWin::onItemAdded(const ItemEvent& e) {
    const auto& item = e.item;
    // A gem can arrive while the book shows another page, or with no book at all; it is then added
    // to the bag without the tip and the flight.
    const bool shown = book_ && book_->selectedPage() && book_->selectedPage().get() == this;
    if (item && enums::HoleTypeEnum::holdsStone(item->id) && shown) {
        managers::StageManager::tipLayer()->addFloatTip(replaced(text(InternalLanguageEnum::NEW_STONE_GET), "{stone}", item->name), GREEN);
        // The configuration row's icon comes first; the item's own icon is the fallback when there
        // is no row.
        const auto row = managers::ConfigDataCache::getInstance()->getEquipByID(item->id);
        stoneBitmap->setBitmapData(
            ::utils::GameResource::getResourceByName(::utils::GameResource::EQUIP_ICON_CLASS, row ? row->icon : item->icon));
        // The bitmap has no parent, so its x and y count as stage coordinates, and the copy that
        // flies starts from (325, 230).
        stoneBitmap->setX(GEM_X);
        stoneBitmap->setY(GEM_Y);
        // The end point is passed before the first point: the gem flies to (280, 200) and from
        // there to (667, 540).
        StoneEffect::start(stoneBitmap, book_ ? std::static_pointer_cast<rt::DisplayObject>(book_->shared_from_this()) : nullptr,
                           enums::GoodsTypeEnum::STONE_START, GEM_TARGET_X, GEM_TARGET_Y, GEM_FLY_X, GEM_FLY_Y);
    }
    // Runs for any added item, gem or not, since the bag has changed in each case.
    rebuildBag();
}

void MakeStoneWin::onBagTap(EquipItem* view) {
    // A swipe of the bag can end on a cell, and that must not open the item's details.
    if (!guideDone() || bagPane->isDrag()) return;
    const auto item = view->equip();
    if (!item) return;
    const auto& win = book_->equipDetailWin();
    win->setEquip(item);
    managers::StageManager::tipLayer()->showWin(win);
}

rt::DisplayObjectPtr MakeStoneWin::getControlsByID(int32_t id) {
    // The smelt button is the one control the tutorial can ask for here; other ids give null.
    return id == enums::GuideControlsEnum::MAKESTONEWIN_PB ? pbMakeStone : nullptr;
}

}  // namespace view::item
