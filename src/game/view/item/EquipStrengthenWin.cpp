/*
 * Shows one chosen item with the odds, costs and gains of strengthening it, and turns taps into
 * requests to ItemController. refresh is the centre: a new item, a toggled stone, a sent request
 * and the cache events end there, and it redraws from equip_, the caches and the config row of the
 * item's current strength level. That row_ is what the cost checks and the button handlers read
 * later, so they depend on the last refresh. The cool-down is recomputed on a refresh with an item
 * shown and counted down by a timer in between.
 */
#include "view/item/EquipStrengthenWin.h"

#include <algorithm>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/utils/DateTool.h"
#include "controller/ItemController.h"
#include "enum/AttributeEnum.h"
#include "enum/ResourceEnum.h"
#include "enum/EquipPositionEnum.h"
#include "enum/GuideControlsEnum.h"
#include "enum/GuideStepEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/global/ServerTimeData.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "model/item/ItemDataCache.h"
#include "model/item/ItemEvent.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/hero/HeroBook.h"
#include "view/item/EquipDetailWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"
#include "view/utils/TextColour.h"
#include "view/utils/CommonButton.h"

namespace view::item {
namespace {

using com::mirastel::utils::DateTool;
using enums::InternalLanguageEnum;
using model::global::GameConst;
using model::item::ItemDataCache;
using model::item::ItemEvent;
using model::role::RoleDataCache;

constexpr uint32_t GREEN = 0x00FF00, RED = 0xFF0000;
// These names, paired with the page's address, are the keys of its heartbeat callbacks; removal
// must use the same pair as adding.
constexpr const char* kTick = "EquipStrengthenWin.tick";
constexpr const char* kCircle = "EquipStrengthenWin.circle";
const char* const ITEM_EVENTS[] = {ItemEvent::ITEM_ADDED, ItemEvent::ITEM_REMOVED, ItemEvent::ITEM_UPDATE,
                                   ItemEvent::BAG_LIST_CHANGE};

// An id without a text gives an empty string, so callers need no check of their own.
std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

bool guideDone() { return RoleDataCache::getInstance()->guideStep() >= enums::GuideStepEnum::BACK_CITY; }

// Stone slots start at STONE_X and lie STONE_SPACE apart: the third one stands at 120 + 80 * 2 =
// 280.
constexpr double ICON_X = 200, ICON_Y = 186, STONE_X = 120, STONE_Y = 320, STONE_SPACE = 80;

// A small picture of the resource a button spends, at the button's left end and clear of its
// centred label; taps go through it to the button.
void markCost(view::utils::BitmapButton& button, int32_t resource) {
    // A resource without a usable picture leaves the button unmarked; the size test also keeps the
    // division below from meeting zero.
    auto data = enums::ResourceEnum::getResourceIcon(resource);
    if (!data || data->width() <= 0 || data->height() <= 0) return;
    constexpr double SIDE = 26, MARGIN = 8;
    auto mark = std::make_shared<rt::Bitmap>(data, true);
    mark->setName("costIcon");
    // The longer side is fitted to SIDE and the proportions stay: a 52 by 40 picture gets scale
    // 0.5 and is drawn 26 by 20. On a button 44 high it then sits at y = (44 - 20) / 2 = 12.
    const double scale = SIDE / std::max(data->width(), data->height());
    mark->setScaleX(scale);
    mark->setScaleY(scale);
    mark->setX(MARGIN);
    mark->setY((button.height() - data->height() * scale) / 2);
    mark->setMouseEnabled(false);
    button.addChild(mark);
}

}  // namespace

// Builds the whole page once, but wires only the stone slots and the gold button, which must
// respond during the tutorial. The other taps wait for onAdded, and the cache listeners live only
// while the page is on stage.
EquipStrengthenWin::EquipStrengthenWin(view::hero::HeroBook* book) : book_(book) {
    setName("EquipStrengthenWin");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    // Skin texts are labels only; with the mouse off they do not catch taps meant for what lies
    // below them.
    auto field = [this](const std::string& name) {
        auto t = rt::SkinLibrary::child<rt::TextField>(*skin, name);
        t->setMouseEnabled(false);
        return t;
    };
    txEquipName = field("txEquipName");
    txLevel = field("txLevel");
    txPercent = field("txPercent");
    txGold = field("txGold");
    txDiamond = field("txDiamond");
    txTime = field("txTime");
    pageIndex = field("pageIndex");
    for (int i = 0; i < ATTRIBUTE_ROWS; ++i) {
        const auto n = static_cast<size_t>(i);
        txAttributeType[n] = field("txAttributeType" + std::to_string(i));
        txAttributeValue[n] = field("txAttributeValue" + std::to_string(i));
        txAttributeAdd[n] = field("txAttributeAdd" + std::to_string(i));
    }
    pbClear = com::mirastel::components::button::pushButtonFromSkin(*skin, "pbClear");
    magicCircle = rt::SkinLibrary::child<rt::MovieClip>(*skin, "MagicCircle");
    magicCircle->setMouseEnabled(false);

    icon = std::make_shared<EquipItem>();
    icon->setName("icon");
    icon->setScaleX(1.2);
    icon->setScaleY(1.2);
    icon->setX(ICON_X);
    icon->setY(ICON_Y);
    icon->setMouseEnabled(false);
    addChild(icon);

    for (size_t i = 0; i < stoneSlots.size(); ++i) {
        auto slot = std::make_shared<rt::Sprite>();
        slot->setName("stone" + std::to_string(i));
        stoneBitmaps[i] = std::make_shared<rt::Bitmap>(::utils::GameResource::getBitmapResource(std::string(STONE_OFF)), true);
        slot->addChild(stoneBitmaps[i]);
        slot->setX(STONE_X + STONE_SPACE * static_cast<double>(i));
        slot->setY(STONE_Y);
        slot->addEventListener(rt::MouseEvent::CLICK, this, "onStone", [this, i](rt::Event&) { toggleStone(i); });
        addChild(slot);
        stoneSlots[i] = slot;
    }

    pbGold = view::utils::CommonButton::green(InternalLanguageEnum::EQUIP_STRENGTH);
    pbGold->setName("pbGold");
    pbGold->setX(120);
    pbGold->setY(545);
    pbGold->addEventListener(rt::MouseEvent::CLICK, this, "onGold", [this](rt::Event&) { onGold(); });
    addChild(pbGold);
    pbDiamond = view::utils::CommonButton::green(InternalLanguageEnum::EQUIP_STRENGTH);
    pbDiamond->setName("pbDiamond");
    pbDiamond->setX(300);
    pbDiamond->setY(545);
    addChild(pbDiamond);
    // Both buttons carry the same label; the coin and the diamond on them tell what each one spends.
    markCost(*pbGold, enums::ResourceEnum::GOLDCOIN);
    markCost(*pbDiamond, enums::ResourceEnum::DIAMOND);

    bagPane = EquipBagPage::createPane(pages_);
    addChild(bagPane);

    // Turns the circle by one degree a frame. Registered for the page's whole life, not per
    // showing, so the destructor has to take it off.
    managers::HeartbeatManager::addFrameCall(
        rt::Callback::of(this, kCircle, [this] { magicCircle->setRotation(magicCircle->rotation() + 1); }));

    // The target test passes over events that concern a child, so the set-up runs only for the
    // page itself.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAdded", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onRemoved", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

// The heartbeat and cache callbacks capture this, so every one of them must be gone before the
// page is. onRemoved is called here as well because the page may be destroyed without a removal
// event; removing listeners twice is part of that design.
EquipStrengthenWin::~EquipStrengthenWin() {
    onRemoved();
    managers::HeartbeatManager::removeFrameCall(rt::CallbackKey{this, kCircle});
    stopCountDown();
}

void EquipStrengthenWin::onAdded() {
    // The flag keeps the wiring to one time, since the page can be added again and again. While
    // the tutorial runs the block is skipped and tried anew at the next adding.
    if (!fullyWired_ && guideDone()) {
        fullyWired_ = true;
        for (const auto& page : pages_)
            for (const auto& view : page->equipItemList()) {
                // The listener holds a plain pointer: a shared one, stored in the cell's own
                // listener, would keep the cell alive for ever. The page holds the cells through
                // pages_.
                EquipItem* raw = view.get();
                view->addEventListener(rt::MouseEvent::CLICK, this, "onBagTap", [this, raw](rt::Event&) { onBagTap(raw); });
            }
        pbDiamond->addEventListener(rt::MouseEvent::CLICK, this, "onDiamond", [this](rt::Event&) { onDiamond(); });
        pbClear->addEventListener(rt::MouseEvent::CLICK, this, "onClear", [this](rt::Event&) { onClear(); });
    }
    // Catches up with changes made while the page was off stage and not listening.
    refresh();
    auto listen = [this](rt::EventDispatcher* source, const char* type) {
        // The listener name is built from the event type, and onRemoved has to build it the same
        // way to find the listener again.
        source->addEventListener(type, this, std::string("EquipStrengthenWin.") + type, [this](rt::Event&) { refresh(); });
    };
    listen(RoleDataCache::getInstance(), events::RoleDataEvent::OTHER_INFO_UPDATE);
    listen(model::hero::HeroDataCache::getInstance(), model::hero::HeroDataEvent::HERO_UPDATE);
    for (const char* type : ITEM_EVENTS) listen(ItemDataCache::getInstance(), type);
}

void EquipStrengthenWin::onRemoved() {
    auto forget = [this](rt::EventDispatcher* source, const char* type) {
        source->removeEventListener(type, this, std::string("EquipStrengthenWin.") + type);
    };
    // Each cache is touched only if it exists, because this also runs from the destructor, when a
    // cache may already be gone.
    if (RoleDataCache::hasInstance()) forget(RoleDataCache::getInstance(), events::RoleDataEvent::OTHER_INFO_UPDATE);
    if (model::hero::HeroDataCache::hasInstance())
        forget(model::hero::HeroDataCache::getInstance(), model::hero::HeroDataEvent::HERO_UPDATE);
    if (ItemDataCache::hasInstance())
        for (const char* type : ITEM_EVENTS) forget(ItemDataCache::getInstance(), type);
}

// Null is allowed and empties the page.
void EquipStrengthenWin::setEquip(std::shared_ptr<model::item::EquipVo> value) {
    equip_ = std::move(value);
    refresh();
}

void EquipStrengthenWin::rebuildBag() {
    const auto all = ItemDataCache::getInstance()->allEquips();
    EquipBagPage::showBag(*bagPane, pages_, all);
    pageIndex->setText(std::to_string(all.size()) + "/" + std::to_string(RoleDataCache::getInstance()->bagCount()));
}

// Dropping row_ also matters beyond the texts: canStrengthen, showTimeCost and the confirm
// callbacks take a null row as nothing to strengthen.
void EquipStrengthenWin::clearEquip() {
    row_.reset();
    for (const auto& t : {txEquipName, txLevel, txPercent, txGold, txDiamond}) t->setText("");
    for (int i = 0; i < ATTRIBUTE_ROWS; ++i) {
        const auto n = static_cast<size_t>(i);
        for (const auto& t : {txAttributeType[n], txAttributeValue[n], txAttributeAdd[n]}) t->setText("");
    }
}

void EquipStrengthenWin::refresh() {
    rebuildBag();
    // An item without an icon name counts as no item, and the icon cell is emptied too, which is
    // how canStrengthen recognises this case.
    const bool shown = equip_ && !equip_->icon.empty();
    icon->setEquip(shown ? equip_ : nullptr);
    if (!shown) {
        clearEquip();
        // A top-level item shown before left both buttons off; with nothing chosen they take
        // taps again, so that a tap asks for an item.
        pbGold->setEnabled(true);
        pbDiamond->setEnabled(true);
        return;
    }
    const auto& e = *equip_;
    // Looked up by the level the item has now, so the row describes the step to the next one; null
    // means there is no further step.
    row_ = managers::ConfigDataCache::getInstance()->getStrengthenByLevel(e.strengthLevel);
    txEquipName->setText(e.name);
    txLevel->setText("Lv" + std::to_string(e.level));

    // At the top level there is no row: no chance, no costs, nothing to press.
    pbGold->setEnabled(row_ != nullptr);
    pbDiamond->setEnabled(row_ != nullptr);
    if (row_) {
        // Each lucky stone adds LUCKY_STONE_PERCENT: a base of 88 with three stones makes 88 + 5 *
        // 3 = 103, shown as 100 in green, while two stones make 98, shown in red.
        const int32_t success = row_->goldProbability + LUCKY_STONE_PERCENT * luckyStones_;
        txPercent->setText(std::to_string(std::min(success, 100)));
        view::utils::TextColour::set(*txPercent, success >= 100 ? GREEN : RED);
        txGold->setText(std::to_string(row_->getGoldByQuality(e.quality)));
        txDiamond->setText(std::to_string(row_->diamondCost));
    } else {
        for (const auto& t : {txPercent, txGold, txDiamond}) t->setText("");
    }

    // lastStrengthTime is the moment the cool-down ends, in server seconds: an end at 5000 seen at
    // 4940 leaves 60. Zero or less means it is over, and the field then shows the time the next
    // strengthening would cost.
    remaining_ = RoleDataCache::getInstance()->lastStrengthTime() - model::global::ServerTimeData::currentSeverSeconds();
    if (remaining_ > 0) {
        startCountDown();
    } else {
        stopCountDown();
        showTimeCost();
    }

    // The values shown come from the levelled attributes, the gain from the base ones, matched by
    // position.
    model::config::IntList baseTypes, baseValues, types, values;
    e.getEquipValidAttrs(baseTypes, baseValues);
    e.getLevelEquipValidAttrs(types, values, true);
    for (size_t i = 0; i < static_cast<size_t>(ATTRIBUTE_ROWS); ++i) {
        // A row without an entry in these lists is hidden, and the skip keeps the indexing below
        // inside them.
        const bool used = i < baseTypes.size() && i < types.size() && i < values.size();
        for (const auto& t : {txAttributeType[i], txAttributeValue[i], txAttributeAdd[i]}) t->setVisible(used);
        if (!used) continue;
        txAttributeType[i]->setText(enums::AttributeEnum::getDescByAttribute(types[i]).value_or(""));
        txAttributeValue[i]->setText(std::to_string(values[i]));
        // The gain is a tenth of the base value, rounded down but at least 1: a base of 57 gives
        // +5, a base of 7 gives +1.
        txAttributeAdd[i]->setText("+" + std::to_string(std::max(1, baseValues[i] / 10)));
    }
}

void EquipStrengthenWin::showTimeCost() {
    view::utils::TextColour::set(*txTime, GREEN);
    // A negative cost would turn into a huge number in the unsigned cast, hence the floor at 0.
    txTime->setText(row_ ? DateTool::secondToString(static_cast<uint32_t>(std::max(0, row_->timeCost))) : "");
}

void EquipStrengthenWin::startCountDown() {
    // remaining + 1 ticks: the last one shows the cool-down as over.
    managers::HeartbeatManager::addTimeCall(1000, rt::Callback::of(this, kTick, [this] { tick(); }), remaining_);
}

void EquipStrengthenWin::stopCountDown() { managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kTick}); }

void EquipStrengthenWin::tick() {
    --remaining_;
    // Red marks the same limit at which canStrengthen refuses. The product is taken in 64 bits, as
    // 32 would overflow from 2,147,484 seconds on.
    view::utils::TextColour::set(*txTime, remaining_ * 1000LL > DateTool::TIME_OF_HOUR ? RED : GREEN);
    txTime->setText(DateTool::secondToDateString(remaining_));
}

// Flips one slot and keeps luckyStones_ equal to the number of slots that are on; the refresh then
// shows the new chance. The stones stay chosen after a request.
void EquipStrengthenWin::toggleStone(size_t slot) {
    stoneOn_[slot] = !stoneOn_[slot];
    luckyStones_ = std::clamp(luckyStones_ + (stoneOn_[slot] ? 1 : -1), 0, LUCKY_STONE_MAX);
    stoneBitmaps[slot]->setBitmapData(::utils::GameResource::getBitmapResource(std::string(stoneOn_[slot] ? STONE_ON : STONE_OFF)));
    refresh();
}

// Checks in order and tips only the first obstacle. Returning true guarantees that equip_ and row_
// are set, which the callers rely on when they read the costs.
bool EquipStrengthenWin::canStrengthen() {
    auto* tips = managers::StageManager::tipLayer().get();
    if (!equip_ || !icon->equip()) {
        tips->addFloatTip(text(InternalLanguageEnum::PLEASE_CHOOSE_EQUIP));
        return false;
    }
    if (!row_) return false;
    // A running cool-down alone does not block; only one beyond the hour limit does.
    if (remaining_ * 1000LL > DateTool::TIME_OF_HOUR) {
        tips->addFloatTip(text(InternalLanguageEnum::STRENGTH_TIME_UP));
        return false;
    }
    // The player's level must reach the strength level aimed at: an item at strength 10 needs a
    // player of level 11.
    if (RoleDataCache::getInstance()->level() < equip_->strengthLevel + 1) {
        tips->addFloatTip(text(InternalLanguageEnum::STRENGTH_NEED_MORE_LEVEL));
        return false;
    }
    return true;
}

// Needs equip_ to be set. A worn item has index -1 and is named by its type, a bag item by its
// slot: index 7 sends (false, 7), index -1 with type 2 sends (true, 2).
void EquipStrengthenWin::send(bool useDiamond) {
    const bool worn = equip_->index == -1;
    controller::ItemController::getInstance()->strengthEquip(worn, worn ? equip_->type : equip_->index, luckyStones_, useDiamond);
    refresh();
}

void EquipStrengthenWin::openShop() {
    auto* ui = managers::StageManager::uiLayer().get();
    ui->open(ui->shopWin());
}

void EquipStrengthenWin::onGold() {
    if (!canStrengthen()) return;
    // Strengthening wants more than its cost: gold equal to the gold cost is too little, and so
    // are diamonds equal to the diamond cost (unlike the speed-ups and purchases elsewhere).
    if (RoleDataCache::getInstance()->goldCoins() <= row_->getGoldByQuality(equip_->quality)) {
        managers::StageManager::tipLayer()->showConfirmWin(
            text(InternalLanguageEnum::NOT_ENOUGH_MONEY), rt::Callback::of(this, "EquipStrengthenWin.payDiamonds", [this] {
                // This runs when the player confirms, and by then a cache event may have refreshed
                // the page and cleared the row, so both are tested again.
                if (!equip_ || !row_) return;
                if (RoleDataCache::getInstance()->diamond() <= row_->diamondCost) openShop();
                else send(true);
            }));
        return;
    }
    send(false);
}

void EquipStrengthenWin::onDiamond() {
    if (!canStrengthen()) return;
    // Diamonds equal to the cost are too little (see onGold).
    if (RoleDataCache::getInstance()->diamond() <= row_->diamondCost) {
        openShop();
        return;
    }
    send(true);
}

void EquipStrengthenWin::onClear() {
    if (remaining_ <= 0) {
        managers::StageManager::tipLayer()->addFloatTip(text(InternalLanguageEnum::YOU_NEED_NOT_CLEAR));
        return;
    }
    std::string message = text(InternalLanguageEnum::CLEAR_TIME);
    const std::string key = "{diamond}";
    // The price is one diamond for each started minute: 60 seconds cost 1, 61 cost 2. A text
    // without the placeholder is shown unchanged.
    if (const auto at = message.find(key); at != std::string::npos) message.replace(at, key.size(), std::to_string((remaining_ + 59) / 60));
    managers::StageManager::tipLayer()->showConfirmWin(message, rt::Callback::of(this, "EquipStrengthenWin.clear", [this] {
        controller::ItemController::getInstance()->clearStrengthTime();
        if (row_) {
            stopCountDown();
            showTimeCost();
        }
    }));
}

// Moves the highlight to the tapped cell, even an empty one, then sorts by type: equipment becomes
// the page's item, anything else opens in the detail window.
void EquipStrengthenWin::onBagTap(EquipItem* view) {
    // A click that belongs to a swipe of the bag must not choose an item.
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

// The gold button is the one control the tutorial can point at here; other ids give null.
rt::DisplayObjectPtr EquipStrengthenWin::getControlsByID(int32_t id) {
    return id == enums::GuideControlsEnum::EQUIPSTRENGTH_PB_GOLD ? pbGold : nullptr;
}

}  // namespace view::item
