/*
 * Lets the player pick an equipment from the bag, lay gems into its open holes on trial, and send
 * the result. A tapped equipment becomes equip_; setStone puts a gem into the first free open hole
 * as pending, keeping its bag slot, id and price in three parallel arrays until onInlay sends the
 * slots. refreshHoles reconciles the pending gems with the equipment and the bag, and refresh then
 * redraws the texts and the bag, so the two run in that order. Cache events trigger the same pair
 * while the window is on the display.
 */
#include "view/item/EquipSetStoneWin.h"

#include <string>

#include "controller/ItemController.h"
#include "enum/EquipPositionEnum.h"
#include "enum/GoodsTypeEnum.h"
#include "enum/GuideControlsEnum.h"
#include "enum/GuideStepEnum.h"
#include "enum/HoleTypeEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "model/item/ItemDataCache.h"
#include "model/item/ItemEvent.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/hero/HeroBook.h"
#include "view/item/EquipDetailWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"
#include "view/utils/CommonButton.h"

namespace view::item {
namespace {

using enums::HoleTypeEnum;
using enums::InternalLanguageEnum;
using model::item::ItemDataCache;
using model::item::ItemEvent;
using model::role::RoleDataCache;

// Shared by onAdded and onRemoved, so that what is attached is also what is detached.
const char* const ITEM_EVENTS[] = {ItemEvent::ITEM_ADDED, ItemEvent::ITEM_REMOVED, ItemEvent::ITEM_UPDATE,
                                   ItemEvent::BAG_LIST_CHANGE};
// The order matters: gemValues and the value list in refresh fill the same positions. The names
// also form the skin's child names, such as txLife and txLifeAdd.
constexpr const char* ATTRIBUTE_NAMES[] = {"Life", "Speed", "PhysicalDamage", "PhysicalDefence", "MagicDamage", "MagicDefence"};

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

// Replaces the first occurrence only; a message without the key comes back unchanged. With
// "{gold}" and "300", "Pay {gold}" becomes "Pay 300".
std::string replaced(std::string message, const std::string& key, const std::string& value) {
    if (const auto at = message.find(key); at != std::string::npos) message.replace(at, key.size(), value);
    return message;
}

bool guideDone() { return RoleDataCache::getInstance()->guideStep() >= enums::GuideStepEnum::BACK_CITY; }

// The gold that setting or taking out a gem of this quality costs (0 without a price row).
int32_t stonePrice(int32_t quality) {
    const auto row = managers::ConfigDataCache::getInstance()->getStoneCost(quality);
    return row ? row->goldCost : 0;
}

// The six values of a gem row, in the order of the attribute rows.
std::array<int32_t, EquipSetStoneWin::ATTRIBUTES> gemValues(const model::config::item::EquipTypeVo& r) {
    return {r.heroLife, r.movespeed, r.physicalAttack, r.physicalDefense, r.magicAttack, r.magicDefense};
}

// The equipment icon with hole 0 above it and holes 1 and 2 below it, left and right.
constexpr double ICON_X = 200, ICON_Y = 210;
constexpr std::array<rt::Point, 3> HOLE_PLACES{rt::Point{200, 104}, rt::Point{110, 318}, rt::Point{290, 318}};
constexpr double SCALE = 1.2;
// Bag cells the tutorial points at: the equipment to inlay and a gem.
constexpr size_t GUIDE_EQUIP_CELL = 0, GUIDE_STONE_CELL = 6;

}  // namespace

EquipSetStoneWin::EquipSetStoneWin(view::hero::HeroBook* book) : book_(book) {
    setName("EquipSetStoneWin");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    auto field = [this](const std::string& name) {
        auto t = rt::SkinLibrary::child<rt::TextField>(*skin, name);
        t->setMouseEnabled(false);
        return t;
    };
    txEquipName = field("txEquipName");
    txCost = field("txCost");
    pageIndex = field("pageIndex");
    for (size_t i = 0; i < txValue.size(); ++i) {
        txValue[i] = field(std::string("tx") + ATTRIBUTE_NAMES[i]);
        txAdd[i] = field(std::string("tx") + ATTRIBUTE_NAMES[i] + "Add");
    }
    makeHole1 = rt::SkinLibrary::child<rt::MovieClip>(*skin, "makeHole1");
    makeHole2 = rt::SkinLibrary::child<rt::MovieClip>(*skin, "makeHole2");
    // The markers only show that a hole is closed: a hammer from the bag opens it.
    for (const auto& marker : {makeHole1, makeHole2}) marker->addEventListener(rt::MouseEvent::CLICK, this, "onMarker", [](rt::Event&) {});

    icon = std::make_shared<EquipItem>();
    icon->setName("icon");
    icon->setScaleX(SCALE);
    icon->setScaleY(SCALE);
    icon->setX(ICON_X);
    icon->setY(ICON_Y);
    icon->setMouseEnabled(false);
    addChild(icon);
    // The hole views are built but not put on the display; showHole adds one when it has a gem to
    // show. The index is captured by value, so each view reports its own hole.
    for (size_t i = 0; i < holeViews.size(); ++i) {
        auto view = std::make_shared<StoneItem>();
        view->setName("hole" + std::to_string(i));
        view->setScaleX(SCALE);
        view->setScaleY(SCALE);
        view->setX(HOLE_PLACES[i].x);
        view->setY(HOLE_PLACES[i].y);
        view->addEventListener(rt::MouseEvent::CLICK, this, "onHole", [this, i](rt::Event&) { onHoleTap(i); });
        holeViews[i] = view;
    }

    pbInlay = view::utils::CommonButton::green(InternalLanguageEnum::EQUIP_INLAY);
    pbInlay->setName("pbInlay");
    pbInlay->setX(210);
    pbInlay->setY(545);
    pbInlay->addEventListener(rt::MouseEvent::CLICK, this, "onInlay", [this](rt::Event&) { onInlay(); });
    addChild(pbInlay);

    bagPane = EquipBagPage::createPane(pages_);
    addChild(bagPane);

    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAdded", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onRemoved", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

EquipSetStoneWin::~EquipSetStoneWin() { onRemoved(); }

void EquipSetStoneWin::onAdded() {
    // The cells get their tap handler late, on the first showing after the tutorial. Before that
    // only the cells wired by getControlsByID respond. The flag keeps this from running twice.
    if (!fullyWired_ && guideDone()) {
        fullyWired_ = true;
        for (const auto& page : pages_)
            for (const auto& cell : page->equipItemList()) wireCell(cell);
    }
    // The bag or the equipment may have changed while nothing listened here, so the holes are
    // checked before anything is drawn.
    if (equip_) refreshHoles();
    refresh();
    auto listen = [this](rt::EventDispatcher* source, const char* type) {
        source->addEventListener(type, this, std::string("EquipSetStoneWin.") + type, [this](rt::Event&) {
            refreshHoles();
            refresh();
        });
    };
    listen(model::hero::HeroDataCache::getInstance(), model::hero::HeroDataEvent::HERO_UPDATE);
    for (const char* type : ITEM_EVENTS) listen(ItemDataCache::getInstance(), type);
}

// Runs on leaving the display and also from the destructor, so each cache is asked for only while
// it has an instance. The listener names are rebuilt from the event type exactly as in onAdded.
void EquipSetStoneWin::onRemoved() {
    auto forget = [this](rt::EventDispatcher* source, const char* type) {
        source->removeEventListener(type, this, std::string("EquipSetStoneWin.") + type);
    };
    if (model::hero::HeroDataCache::hasInstance())
        forget(model::hero::HeroDataCache::getInstance(), model::hero::HeroDataEvent::HERO_UPDATE);
    if (ItemDataCache::hasInstance())
        for (const char* type : ITEM_EVENTS) forget(ItemDataCache::getInstance(), type);
}

void EquipSetStoneWin::wireCell(const std::shared_ptr<EquipItem>& cell) {
    EquipItem* raw = cell.get();
    cell->addEventListener(rt::MouseEvent::CLICK, this, "onBagTap", [this, raw](rt::Event&) { onBagTap(raw); });
}

void EquipSetStoneWin::unwireCell(const std::shared_ptr<EquipItem>& cell) {
    cell->removeEventListener(rt::MouseEvent::CLICK, this, "onBagTap");
}

void EquipSetStoneWin::setScrollEnabled(bool value) { bagPane->setScrollEnabled(value); }

void EquipSetStoneWin::setEquip(std::shared_ptr<model::item::EquipVo> value) {
    // Trial gems belong to one equipment object. Choosing another drops them; choosing the same
    // again keeps them.
    if (value != equip_) dropAllPending();
    equip_ = std::move(value);
    refreshHoles();
    refresh();
}

void EquipSetStoneWin::showHole(size_t hole, std::shared_ptr<model::config::item::EquipTypeVo> row) {
    const auto& view = holeViews[hole];
    // Read before the move below, which leaves row empty.
    const bool shown = row != nullptr;
    view->setEquip(std::move(row));
    if (shown && !view->parent()) addChild(view);
    else if (!shown && view->parent() == this) removeChild(view.get());
}

void EquipSetStoneWin::dropPending(size_t hole) {
    // A hole with nothing pending returns here, because the showHole call at the end would
    // otherwise wipe the view of a gem that is really set in it.
    if (pendingIndex_[hole] < 0 && !pendingPrice_[hole]) return;
    pendingIndex_[hole] = -1;
    pendingPrice_[hole] = 0;
    pendingID_[hole] = 0;
    showHole(hole, nullptr);
}

void EquipSetStoneWin::dropAllPending() {
    for (size_t i = 0; i < holeViews.size(); ++i) dropPending(i);
}

void EquipSetStoneWin::refreshHoles() {
    if (!equip_) {
        icon->setEquip(nullptr);
        dropAllPending();
        // dropAllPending skips holes without a pending gem, so the views of set gems are cleared
        // here as well.
        for (size_t i = 0; i < holeViews.size(); ++i) showHole(i, nullptr);
        return;
    }
    // A pending gem stays while its hole is still open and its bag slot still holds that gem.
    const auto bag = ItemDataCache::getInstance()->allEquips();
    // Slot and id are both compared, since after sorting the slot can hold something else. A gem
    // with id 501 taken from slot 7 is dropped when slot 7 now holds id 502 or nothing.
    auto stillInBag = [&bag](int32_t slot, int32_t id) {
        for (const auto& item : bag)
            if (item->index == slot) return item->id == id;
        return false;
    };
    const std::array<std::shared_ptr<rt::MovieClip>, HOLES> markers{nullptr, makeHole1, makeHole2};
    for (size_t i = 0; i < holeViews.size(); ++i) {
        const int32_t hole = equip_->holes[i];
        const bool pending = pendingIndex_[i] >= 0;
        if (HoleTypeEnum::holdsStone(hole)) {
            // Dropping comes first, as it clears the view; the other way round the set gem would
            // vanish again.
            if (pending) dropPending(i);
            showHole(i, equip_->stone[i]);
        } else if (hole == HoleTypeEnum::HOLE_OPEN) {
            if (pending && !stillInBag(pendingIndex_[i], pendingID_[i])) dropPending(i);
            if (pendingIndex_[i] < 0) showHole(i, nullptr);
        } else if (hole == HoleTypeEnum::HOLE_CLOSED) {
            dropPending(i);
            showHole(i, nullptr);
        } else {
            // Any other hole value leaves the view and the marker as they are.
            continue;
        }
        if (markers[i]) {
            const bool closed = hole == HoleTypeEnum::HOLE_CLOSED;
            markers[i]->setVisible(closed);
            markers[i]->setMouseEnabled(closed);
        }
    }
}

// Redraws the bag, the values and the cost without changing the pending gems; callers that need
// those checked run refreshHoles first.
void EquipSetStoneWin::refresh() {
    const auto all = ItemDataCache::getInstance()->allEquips();
    EquipBagPage::showBag(*bagPane, pages_, all);
    pageIndex->setText(std::to_string(all.size()) + "/" + std::to_string(RoleDataCache::getInstance()->bagCount()));

    const std::array<int32_t, ATTRIBUTES> values =
        equip_ ? std::array<int32_t, ATTRIBUTES>{equip_->heroLifeAdd(), equip_->movespeedAdd(), equip_->physicalAttackAdd(),
                                                 equip_->physicalDefenseAdd(), equip_->magicAttackAdd(), equip_->magicDefenseAdd()}
               : std::array<int32_t, ATTRIBUTES>{};
    for (size_t i = 0; i < txValue.size(); ++i) txValue[i]->setText(std::to_string(values[i]));
    showGain();
    // Without an icon name the equipment shows neither icon nor name, and showCost applies the
    // same test and prints 0; the six values are still printed.
    const bool shown = equip_ && !equip_->icon.empty();
    if (shown) icon->setEquip(equip_);
    else icon->setEquip(nullptr);
    txEquipName->setText(shown ? equip_->name : "");
    showCost();
}

// Adds up the pending gems only; a hole whose gem is already set has index -1 and is skipped. Two
// pending gems with 20 and 30 life print "+50", and a sum of 0 or less leaves the field blank.
void EquipSetStoneWin::showGain() {
    std::array<int32_t, ATTRIBUTES> sums{};
    for (size_t i = 0; i < holeViews.size(); ++i) {
        const auto& row = holeViews[i]->equip();
        if (pendingIndex_[i] < 0 || !row) continue;
        const auto values = gemValues(*row);
        for (size_t a = 0; a < sums.size(); ++a) sums[a] += values[a];
    }
    for (size_t a = 0; a < sums.size(); ++a) txAdd[a]->setText(sums[a] > 0 ? "+" + std::to_string(sums[a]) : "");
}

void EquipSetStoneWin::showCost() {
    const bool shown = equip_ && !equip_->icon.empty();
    txCost->setText(std::to_string(shown ? pendingPrice_[0] + pendingPrice_[1] + pendingPrice_[2] : 0));
}

// Puts the gem on trial in the first open hole that shows none; nothing is sent until onInlay.
void EquipSetStoneWin::setStone(const std::shared_ptr<model::item::EquipVo>& stone) {
    if (!stone) return;
    // A gem already waiting in a hole is not placed twice: one bag gem cannot be set into two holes,
    // and the inlay request would name its one bag slot for both.
    for (int32_t slot : pendingIndex_)
        if (slot >= 0 && slot == stone->index) return;
    if (equip_)
        for (size_t i = 0; i < holeViews.size(); ++i) {
            if (equip_->holes[i] != HoleTypeEnum::HOLE_OPEN || holeViews[i]->equip()) continue;
            showHole(i, managers::ConfigDataCache::getInstance()->getEquipByID(stone->id));
            // The three entries have to be filled before refresh, because showGain counts only
            // holes with a pending slot and showCost adds up the prices.
            pendingIndex_[i] = stone->index;
            pendingID_[i] = stone->id;
            pendingPrice_[i] = stonePrice(stone->quality);
            refresh();
            return;
        }
    // Reached without an equipment as well as with no free open hole.
    managers::StageManager::tipLayer()->addFloatTip(text(InternalLanguageEnum::NOT_ENOUGH_HOLE));
}

// Sends a change to a hole at once, past the trial state. Kind 0 is what onHoleTap passes to take
// out a gem, with arg as the hole index; the two hammer kinds need a chosen equipment that is not
// itself a gem; any other kind does nothing.
void EquipSetStoneWin::makeHole(int32_t kind, int32_t arg) {
    using enums::GoodsTypeEnum;
    auto* items = controller::ItemController::getInstance();
    if (kind == 0) {
        if (!equip_) return;
        items->enableHole(worn(), itemArg(), arg);
    } else if (kind == GoodsTypeEnum::SILVER_HUMMER || kind == GoodsTypeEnum::GOLD_HUMMER) {
        if (!equip_ || equip_->type >= enums::EquipPositionEnum::STONE) {
            managers::StageManager::tipLayer()->addFloatTip(text(InternalLanguageEnum::PLEASE_CHOOSE_EQUIP));
            return;
        }
        // The silver hammer passes 1 and the gold one 2, in the place where kind 0 passes its hole
        // index.
        items->enableHole(worn(), itemArg(), kind == GoodsTypeEnum::SILVER_HUMMER ? 1 : 2, arg);
    } else {
        return;
    }
    refreshHoles();
    refresh();
}

void EquipSetStoneWin::onInlay() {
    if (!equip_) {
        managers::StageManager::tipLayer()->addFloatTip(text(InternalLanguageEnum::PLEASE_CHOOSE_EQUIP));
        return;
    }
    // Sent also with nothing pending; the server judges the holes and the price.
    controller::ItemController::getInstance()->setStone(worn(), itemArg(), pendingIndex_);
    // Only after the request, since this sets the slots in pendingIndex_ to -1. The gems show up
    // again once the equipment reports them as set.
    dropAllPending();
    refreshHoles();
    refresh();
}

// A pending gem is taken back locally, without a request. A set gem is taken out for gold after a
// confirmation, and an empty hole ignores the tap.
void EquipSetStoneWin::onHoleTap(size_t hole) {
    if (!guideDone() || !equip_) return;
    if (pendingIndex_[hole] >= 0) {
        dropPending(hole);
        showGain();
        showCost();
        return;
    }
    const auto& row = holeViews[hole]->equip();
    if (!row || !HoleTypeEnum::holdsStone(equip_->holes[hole])) return;
    auto* tips = managers::StageManager::tipLayer().get();
    const int32_t price = stonePrice(row->quality);
    // An amount equal to the price is enough.
    if (price > RoleDataCache::getInstance()->goldCoins()) {
        // With a price of 100 and 99 gold the player is offered the shop; with exactly 100 the
        // removal goes on to its confirmation below.
        tips->showConfirmWin(text(InternalLanguageEnum::NOT_ENOUGH_MONEY), rt::Callback::of(this, "EquipSetStoneWin.shop", [] {
                                 auto* ui = managers::StageManager::uiLayer().get();
                                 ui->open(ui->shopWin());
                             }));
        return;
    }
    // The callback runs after this method has returned, so the hole is captured by value; makeHole
    // looks at equip_ again at that time.
    tips->showConfirmWin(replaced(text(InternalLanguageEnum::REMOVE_HOLE), "{gold}", std::to_string(price)),
                         rt::Callback::of(this, "EquipSetStoneWin.remove", [this, hole] { makeHole(0, static_cast<int32_t>(hole)); }));
}

// The highlight follows the tap even onto an empty cell. An equipment becomes the one being worked
// on, while gems and other items go to the detail window.
void EquipSetStoneWin::onBagTap(EquipItem* view) {
    if (bagPane->isDrag()) return;
    if (highlighted_) highlighted_->setSelected(false);
    highlighted_ = view;
    view->setSelected(true);
    const auto item = view->equip();
    if (!item) return;
    if (item->type >= 0 && item->type < enums::EquipPositionEnum::STONE) {
        setEquip(item);
        return;
    }
    const auto& win = book_->equipDetailWin();
    win->setEquip(item);
    managers::StageManager::tipLayer()->showWin(win);
}

// Besides giving the tutorial its controls, this enables them: before the tutorial ends a cell
// reacts to taps only once it was asked for here.
rt::DisplayObjectPtr EquipSetStoneWin::getControlsByID(int32_t id) {
    using enums::GuideControlsEnum;
    const auto& cells = pages_[0]->equipItemList();
    switch (id) {
        case GuideControlsEnum::EQUIPPAGE_SELECT_INLAY_EQUIP:
            wireCell(cells[GUIDE_EQUIP_CELL]);
            return cells[GUIDE_EQUIP_CELL];
        case GuideControlsEnum::SETSTONE_SELECT_STONE:
            // In the gem step the equipment cell goes quiet again, leaving the gem cell to take
            // the tap; once all cells are wired its handler must stay.
            if (!fullyWired_) unwireCell(cells[GUIDE_EQUIP_CELL]);
            wireCell(cells[GUIDE_STONE_CELL]);
            return cells[GUIDE_STONE_CELL];
        case GuideControlsEnum::SETSTONE_PBINLAY: return pbInlay;
        default: return nullptr;
    }
}

}  // namespace view::item
