/*
 * Shows one owned item and turns taps on its buttons into requests to the item controller, the
 * hero book or the statistics. Setting an item redraws everything at once: texts, gems, set, then
 * which buttons show and where. A single click listener finds the tapped button, checks whether
 * the tutorial lets it react and passes it on by address. The hero book supplies the selected hero
 * and the inlay page; it may be absent, so each use of it is guarded. Opening a box or gift is
 * answered later by an event, for which a listener is registered once the request has gone out.
 */
#include "view/item/EquipDetailWin.h"

#include <algorithm>
#include <cstdlib>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/ItemController.h"
#include "controller/StatisticsController.h"
#include "enum/AttributeEnum.h"
#include "enum/EquipQualityEnum.h"
#include "enum/GoodsTypeEnum.h"
#include "enum/GuideControlsEnum.h"
#include "enum/GuideStepEnum.h"
#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/ResourceEnum.h"
#include "enum/RewardReasonEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/item/ItemDataCache.h"
#include "model/item/ItemEvent.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/hero/HeroBook.h"
#include "view/item/EquipSetStoneWin.h"
#include "view/item/StoneEffect.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/TextColour.h"

namespace view::item {
namespace {

using enums::InternalLanguageEnum;
using model::global::GameConst;

constexpr uint32_t WHITE = 0xFFFFFF, BLACK = 0x000000, GREEN = 0x00FF00;
constexpr int32_t STONE_TYPE = 4, GOODS_TYPE = 5;

// An id without a string gives an empty text, so labels and tips simply stay blank.
std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

// Replaces each occurrence of the key and goes on searching behind the inserted value, so a value
// that itself contains the key is not expanded again. The key must not be empty: an empty one is
// found at every position and the loop would not end.
std::string replaced(std::string s, const std::string& key, const std::string& value) {
    for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + value.size())) s.replace(at, key.size(), value);
    return s;
}

}  // namespace

EquipDetailWin::EquipDetailWin() {
    setName("EquipDetailWin");
    // Over the hero's half of the book, leaving the bag in view.
    setX(70);
    setY(60);
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    // Built here but not added as a child; it is only handed to the effect that plays when a box
    // is opened.
    boxIcon = std::make_shared<rt::Bitmap>(::utils::GameResource::getBitmapResource(std::string(BOX_ICON_CLASS)), true);
    auto field = [this](const std::string& name) {
        auto t = rt::SkinLibrary::child<rt::TextField>(*skin, name);
        t->setMouseEnabled(false);
        return t;
    };
    txEquipName = field("txEquipName");
    txLevel = field("txLevel");
    txEquipDesc = field("txEquipDesc");
    txSetsName = field("txSetsName");
    for (size_t i = 0; i < 2; ++i) {
        txAttr[i] = field("txAttr" + std::to_string(i));
        txNum[i] = field("txNum" + std::to_string(i));
    }
    for (size_t i = 0; i < 3; ++i) {
        txStone[i] = field("txStone" + std::to_string(i));
        txSNum[i] = field("txSNum" + std::to_string(i));
        txSetsEquip[i] = field("txSetsEquip" + std::to_string(i));
        setAttr[i] = field("setAttr" + std::to_string(i));
        setNum[i] = field("setNum" + std::to_string(i));
        pieceIcons[i] = std::make_shared<EquipIcon>();
        // The three icons stand at x 30, 140 and 250.
        pieceIcons[i]->setX(30 + PIECE_SPACE * static_cast<double>(i));
        pieceIcons[i]->setY(272);
        pieceIcons[i]->setMouseEnabled(false);
        addChild(pieceIcons[i]);
    }
    pbClose = com::mirastel::components::button::pushButtonFromSkin(*skin, "pbClose");
    icon = std::make_shared<EquipItem>();
    icon->setScaleX(1.2);
    icon->setScaleY(1.2);
    icon->setX(30);
    icon->setY(24);
    icon->setMouseEnabled(false);
    addChild(icon);

    // Builds one action button at the common height. It starts hidden and without an x of its own,
    // because both depend on the item and are settled in redraw.
    auto button = [this](const char* name, const char* up, const char* down, int32_t label) {
        auto b = com::mirastel::components::core::create<view::utils::BitmapButton>(up);
        b->setName(name);
        b->setOverStatus(std::string(up));
        b->setDownStatus(std::string(down));
        b->setTextSize(16);
        b->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
        b->setLabel(text(label));
        b->setScaleX(BUTTON_SCALE);
        b->setScaleY(BUTTON_SCALE);
        b->setY(BUTTON_Y);
        b->setVisible(false);
        addChild(b);
        return b;
    };
    pbPutOn = button("pbPutOn", GameConst::COMMON_GREEN_BUTTON, GameConst::COMMON_GREEN_BUTTON_DOWN, InternalLanguageEnum::PUTON_EQUIP);
    pbTakeOff = button("pbTakeOff", GameConst::COMMON_RED_BUTTON, GameConst::COMMON_RED_BUTTON_DOWN, InternalLanguageEnum::TAKEOFF_EQUIP);
    pbStrengthen =
        button("pbStrengthen", GameConst::COMMON_BLUE_BUTTON, GameConst::COMMON_BLUE_BUTTON_DOWN, InternalLanguageEnum::EQUIP_STRENGTH);
    pbSell = button("pbSell", GameConst::COMMON_GREEN_BUTTON, GameConst::COMMON_GREEN_BUTTON_DOWN, InternalLanguageEnum::SELL_EQUIP);
    pbInlay = button("pbInlay", GameConst::COMMON_BLUE_BUTTON, GameConst::COMMON_BLUE_BUTTON_DOWN, InternalLanguageEnum::EQUIP_INLAY);
    pbUseStone = button("pbUseStone", GameConst::COMMON_BLUE_BUTTON, GameConst::COMMON_BLUE_BUTTON_DOWN, InternalLanguageEnum::EQUIP_USEIT);
    pbUseGoods = button("pbUseGoods", GameConst::COMMON_BLUE_BUTTON, GameConst::COMMON_BLUE_BUTTON_DOWN, InternalLanguageEnum::EQUIP_USEIT);

    // One handler for every tap inside the window.
    addEventListener(rt::MouseEvent::CLICK, this, "EquipDetailWin.onClick", [this](rt::Event& e) {
        // The event target may be something inside a button, so the search climbs the parents
        // until it meets a known button. It stops at the window itself, which means a tap on the
        // bare window does nothing.
        for (auto* at = dynamic_cast<const rt::DisplayObject*>(e.target()); at && at != this; at = at->parent()) {
            if (at == pbClose.get() || at == pbPutOn.get() || at == pbTakeOff.get() || at == pbStrengthen.get() ||
                at == pbSell.get() || at == pbInlay.get() || at == pbUseStone.get() || at == pbUseGoods.get()) {
                // During the tutorial a button reacts only if getControlsByID has handed it out.
                // That covers three buttons at most, so the others, the close button included,
                // stay inactive until the tutorial is over.
                const bool allowed = guideDone() || std::find(guided_.begin(), guided_.end(), at) != guided_.end();
                if (allowed) onClick(at);
                // The first known button ends the search even when it is not allowed to react.
                return;
            }
        }
    });
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "EquipDetailWin.onAdded", [this](rt::Event& e) {
        // Only the window's own arrival on the stage counts, not that of another target. Once the
        // tutorial is over the permissions it left behind have no further use.
        if (e.target() == static_cast<rt::EventDispatcher*>(this) && guideDone()) guided_ = {};
    });
}

EquipDetailWin::~EquipDetailWin() {
    // The box listener captures this window, so it must be gone before the window is, even if the
    // answer has not come yet. Asking hasInstance first keeps the destructor from creating the
    // cache just to unregister from it.
    if (model::item::ItemDataCache::hasInstance())
        model::item::ItemDataCache::getInstance()->removeEventListener(model::item::ItemEvent::BOX_OPEN, this, "EquipDetailWin.onBox");
}

// A book given by setBook wins over the one of the main layer. The result is a plain pointer that
// owns nothing and may be null, so callers test it, and a book that was set must stay alive as
// long as the window can use it.
view::hero::HeroBook* EquipDetailWin::book() const {
    if (book_) return book_;
    auto layer = managers::StageManager::uiLayer();
    return layer && layer->heroBook() ? layer->heroBook().get() : nullptr;
}

bool EquipDetailWin::guideDone() const {
    // Compares steps by number, so the guide steps must keep ascending in the order they are
    // played.
    return model::role::RoleDataCache::getInstance()->guideStep() >= enums::GuideStepEnum::BACK_CITY;
}

// Null is allowed and empties the window. This is the only way to a redraw: an item changed in
// place shows its new texts and buttons here only after it is set again.
void EquipDetailWin::setEquip(std::shared_ptr<model::item::EquipVo> value) {
    equip_ = std::move(value);
    redraw();
}

void EquipDetailWin::redraw() {
    icon->setEquip(equip_);
    // Without an item the method ends before the buttons, which keep their last state. Taps on
    // them have no effect then, because onClick drops all but the close button while there is no
    // item.
    if (!equip_) {
        txLevel->setText("");
        txEquipName->setText("");
        view::utils::TextColour::set(*txEquipName, WHITE);
        txEquipDesc->setText("");
        for (const auto& t : txNum) t->setText("0");
        for (const auto& t : txSNum) t->setText("0");
        clearSets();
        return;
    }
    const auto& e = *equip_;
    txEquipName->setText(e.name);
    view::utils::TextColour::set(*txEquipName, enums::EquipQualityEnum::getEquipColor(e.quality));
    txEquipDesc->setText(e.detail);
    txLevel->setText("Lv" + std::to_string(e.level));
    // Hidden first, so that an item without a set shows no title; updateSets turns it on again
    // when it finds one.
    txSetsName->setVisible(false);

    model::config::IntList attrs, values;
    // Fills two parallel lists, where entry i of one belongs to entry i of the other. Only the
    // first two pairs have room, and an item with one attribute hides the second row.
    e.getLevelEquipValidAttrs(attrs, values, true);
    for (size_t i = 0; i < 2; ++i) {
        const bool shown = i < attrs.size();
        txAttr[i]->setVisible(shown);
        txNum[i]->setVisible(shown);
        if (!shown) continue;
        txAttr[i]->setText(enums::AttributeEnum::getDescByAttribute(attrs[i]).value_or(""));
        txNum[i]->setText(std::to_string(values[i]));
    }
    for (size_t i = 0; i < 3; ++i) {
        model::config::IntList gemAttrs, gemValues;
        // An item may have fewer than three holes; the rows beyond its list count as 0 and end up
        // hidden.
        const int32_t hole = i < e.holes.size() ? e.holes[i] : 0;
        // Only ids 501 to 530 with a stone object behind them are asked for attributes. With 0,
        // 500 or 531 both lists stay empty, which hides the row below.
        if (hole > 500 && hole < 531 && e.stone[i]) e.stone[i]->getEquipValidAttrs(gemAttrs, gemValues);
        const bool shown = !gemAttrs.empty();
        txStone[i]->setVisible(shown);
        txSNum[i]->setVisible(shown);
        if (!shown) continue;
        // A row has room for one attribute, so only the first of the gem's pairs is shown.
        txStone[i]->setText(enums::AttributeEnum::getDescByAttribute(gemAttrs[0]).value_or(""));
        txSNum[i]->setText(std::to_string(gemValues[0]));
    }
    updateSets();

    // Buttons by location, then by type.
    const bool worn = e.index == -1;
    // Index -1 marks a worn item, any other index a place in the bag. These three are set before
    // the type is looked at, since the branches below may still take the put-on button away.
    pbTakeOff->setVisible(worn);
    pbPutOn->setVisible(!worn);
    pbSell->setVisible(!worn);
    auto* b = book();
    // The extra test for a selected page matters: if both pointers were null they would compare
    // equal and the inlay page would count as open.
    const bool onInlay = b && b->selectedPage() && b->selectedPage() == std::static_pointer_cast<rt::DisplayObject>(b->inlayPage());
    // Types below 4 are equipment to strengthen and inlay, type 4 is used as a stone, and types
    // from 5 up are used as goods.
    if (e.type < STONE_TYPE) {
        pbStrengthen->setVisible(true);
        pbInlay->setVisible(true);
        pbUseStone->setVisible(false);
        pbUseGoods->setVisible(false);
    } else if (e.type >= GOODS_TYPE) {
        pbPutOn->setVisible(false);
        pbStrengthen->setVisible(false);
        pbInlay->setVisible(false);
        const bool hammer = e.id == enums::GoodsTypeEnum::SILVER_HUMMER || e.id == enums::GoodsTypeEnum::GOLD_HUMMER;
        // A hammer works on the equipment chosen on the inlay page, so its use button shows only
        // while that page is open. Other goods can be used from anywhere.
        pbUseGoods->setVisible(!hammer || onInlay);
        pbUseStone->setVisible(false);
    } else {
        pbPutOn->setVisible(false);
        pbStrengthen->setVisible(false);
        pbInlay->setVisible(false);
        pbUseGoods->setVisible(false);
        pbUseStone->setVisible(true);
    }
    // Overrides the stone branch above and so has to follow it: a stone can be used only while the
    // inlay page is there to receive it.
    if (!onInlay) pbUseStone->setVisible(false);
    // The shown buttons share the four places left to right.
    size_t place = 0;
    // Equipment in the bag shows put on, strengthen, sell and inlay at 8, 140, 272 and 404. Worn
    // equipment shows take off, strengthen and inlay at 8, 140 and 272. The order of this list is
    // the order on the screen.
    for (const auto& button : {pbPutOn, pbTakeOff, pbStrengthen, pbSell, pbInlay, pbUseStone, pbUseGoods})
        if (button->visible() && place < PLACES.size()) button->setX(PLACES[place++]);
}

void EquipDetailWin::updateSets() {
    auto* config = managers::ConfigDataCache::getInstance();
    // A null result covers both a missing item and an item whose set id has no configuration.
    const auto set = equip_ ? config->getEquipsetsByID(equip_->sets()) : nullptr;
    if (!set) {
        clearSets();
        return;
    }
    // The pieces the hero book's selected hero wears count toward the set.
    auto* b = book();
    const auto hero = b ? b->selectedHero() : nullptr;
    int worn = 0;
    size_t place = 0;
    for (int32_t id : set->equipList) {
        std::shared_ptr<model::config::item::EquipTypeVo> piece;
        bool isWorn = false;
        if (hero)
            for (const auto& w : hero->equipList)
                if (w && w->id == id && w->serial) {
                    // The worn piece itself is shown rather than its configuration row. Because
                    // isWorn is a flag, a hero wearing the same id twice still adds one to the
                    // count.
                    piece = w;
                    isWorn = true;
                }
        if (isWorn) ++worn;
        if (!piece) piece = config->getEquipByID(id);
        // Comes after the counting on purpose. The shown item gets no icon of its own, yet it
        // counts when worn, and so do pieces for which the three places no longer suffice.
        if (id == equip_->id || place >= pieceIcons.size()) continue;
        pieceIcons[place]->setEquip(piece);
        txSetsEquip[place]->setText(piece ? piece->name : "");
        view::utils::TextColour::set(*txSetsEquip[place], isWorn ? WHITE : BLACK);
        ++place;
    }
    // Places beyond the set's other pieces are emptied.
    for (; place < pieceIcons.size(); ++place) {
        pieceIcons[place]->setEquip(nullptr);
        txSetsEquip[place]->setText("");
    }
    txSetsName->setVisible(true);
    // With two pieces of a set of four worn the title ends in "(2/4)".
    txSetsName->setText(set->name + "(" + std::to_string(worn) + "/" + std::to_string(set->equipList.size()) + ")");
    const std::array<std::pair<int32_t, int32_t>, 3> bonuses{std::pair{set->attrType1, set->attrValue1},
                                                             std::pair{set->attrType2, set->attrValue2},
                                                             std::pair{set->attrType3, set->attrValue3}};
    for (size_t r = 0; r < 3; ++r) {
        // Attribute type 0 means that the set has no bonus in this row.
        const bool shown = bonuses[r].first != 0;
        setAttr[r]->setVisible(shown);
        setNum[r]->setVisible(shown);
        if (!shown) continue;
        setAttr[r]->setText(enums::AttributeEnum::getDescByAttribute(bonuses[r].first).value_or(""));
        setNum[r]->setText(std::to_string(bonuses[r].second));
        // Row r needs r + 2 worn pieces, so the rows take effect at 2, 3 and 4. With three pieces
        // worn the first two values are white and the third is black.
        view::utils::TextColour::set(*setNum[r], worn >= static_cast<int>(r) + 2 ? WHITE : BLACK);
    }
}

// Serves both the empty window and an item without a set, so that nothing of the previous item's
// set stays visible.
void EquipDetailWin::clearSets() {
    txSetsName->setText("");
    for (size_t r = 0; r < 3; ++r) {
        setAttr[r]->setVisible(false);
        setNum[r]->setVisible(false);
        txSetsEquip[r]->setText("");
        pieceIcons[r]->setEquip(nullptr);
    }
}

void EquipDetailWin::onClick(const rt::DisplayObject* target) {
    auto* tips = managers::StageManager::tipLayer().get();
    // Handled before the test for an item, so that an empty window can still be closed.
    if (target == pbClose.get()) {
        tips->removeWin();
        return;
    }
    if (!equip_) return;
    auto* items = controller::ItemController::getInstance();
    auto* b = book();
    const auto hero = b ? b->selectedHero() : nullptr;
    // Every status above IN_ARMY counts as busy, which relies on the order of the status values.
    // Without a hero nothing is busy.
    const bool busy = hero && hero->status > enums::HeroStatusEnum::IN_ARMY;
    const bool worn = equip_->index == -1;
    if (target == pbSell.get()) {
        // Copied because the sale runs only after the player confirms, and the window may show
        // another item by then.
        const int32_t slot = equip_->index;
        tips->showConfirmWin(replaced(text(InternalLanguageEnum::SELL_EQUIP_CONFIRM), "{price}", std::to_string(equip_->sellprice)),
                             rt::Callback::of(this, "EquipDetailWin.sell", [slot] {
                                 controller::ItemController::getInstance()->sellItem({slot});
                                 managers::StageManager::tipLayer()->removeWin();
                             }));
    } else if (target == pbPutOn.get()) {
        if (busy) return tips->addFloatTip(text(InternalLanguageEnum::NON_Idle_PUT_ON_EQUIPMENT));
        if (hero) items->putOnItem(hero->id, equip_->index);
    } else if (target == pbTakeOff.get()) {
        if (busy) return tips->addFloatTip(text(InternalLanguageEnum::NON_Idle_Take_OFF_EQUIPMENT));
        // A worn item has index -1 and thus no bag slot to name, so it is identified by its type
        // on the hero instead.
        if (hero) items->takeOffItem(hero->id, equip_->type);
    } else if (target == pbStrengthen.get() || target == pbInlay.get()) {
        const bool strengthen = target == pbStrengthen.get();
        // A busy hero blocks only the equipment he wears; a piece lying in the bag can be worked
        // on at any time.
        if (worn && busy)
            return tips->addFloatTip(text(strengthen ? InternalLanguageEnum::NON_Idle_STRENGTH_EQUIPMENT
                                                     : InternalLanguageEnum::NON_Idle_INLAY_EQUIPMENT));
        // Without a book there is no page to switch to, and the window stays open.
        if (!b) return;
        b->setEquip(equip_);
        b->changeTab(strengthen ? view::hero::HeroBook::TAB_STRENGTH : view::hero::HeroBook::TAB_INLAY);
        tips->removeWin();
    } else if (target == pbUseStone.get()) {
        if (b) b->inlayPage()->setStone(equip_);
        tips->removeWin();
    } else if (target == pbUseGoods.get()) {
        useGoods();
        tips->removeWin();
    }
}

// Expects an item, which onClick has checked. The id ranges are tested in ascending order and each
// has its own way of being used; an id that falls between them is only reported to the statistics.
void EquipDetailWin::useGoods() {
    using enums::GoodsTypeEnum;
    const int32_t id = equip_->id, slot = equip_->index;
    auto* items = controller::ItemController::getInstance();
    auto* stats = controller::StatisticsController::getInstance();
    // Every use is reported first, whatever follows (hammers and keys included).
    stats->itemUse(id);
    if (id < GoodsTypeEnum::BOX_START) {
        // Hammers open a hole of the equipment chosen on the inlay page; other kinds do nothing there.
        if (auto* b = book()) b->inlayPage()->makeHole(id, slot);
    } else if (id >= GoodsTypeEnum::BOX_START && id <= GoodsTypeEnum::BOX_FINISH) {
        // The reward listener waits only for a request that went out.
        if (items->openPandola(slot)) {
            openBox(true);
            StoneEffect::start(boxIcon, shared_from_this(), GoodsTypeEnum::getBoxType(id), BOX_RESOURCES_X, BOX_RESOURCES_Y);
        }
    } else if (id >= GoodsTypeEnum::GIFT_START && id < GoodsTypeEnum::CARD_START) {
        const auto gift = managers::ConfigDataCache::getInstance()->getGiftReward(id);
        // A missing gift row or a kind the gift does not contain counts as 0. Such a gift fits
        // under every limit and is opened without a question.
        auto amount = [&gift](int32_t kind) -> int64_t {
            if (!gift) return 0;
            const std::string* value = gift->resDictionary().get(std::to_string(kind));
            return value ? std::atoll(value->c_str()) : 0;
        };
        const auto* role = model::role::RoleDataCache::getInstance();
        // True when at least one of the three resources would go over its limit. With a limit of
        // 1000 and 900 in store there is room for 100: a gift of 100 opens directly, one of 150
        // asks first.
        const bool short_ = amount(enums::ResourceEnum::FOOD) > role->maxFood() - role->food() ||
                            amount(enums::ResourceEnum::STONE) > role->maxStone() - role->stone() ||
                            amount(enums::ResourceEnum::GOLDCOIN) > role->maxGoldCoins() - role->goldCoins();
        // Shared by both paths below, directly or after the confirmation. As with boxes, the
        // listener is added only if the request went out.
        auto open = [this, slot] {
            if (controller::ItemController::getInstance()->openPandola(slot)) openBox(false);
        };
        if (short_) {
            managers::StageManager::tipLayer()->showConfirmWin(text(InternalLanguageEnum::NOT_ENOUGH_RES_RESTORE),
                                                               rt::Callback::of(this, "EquipDetailWin.gift", open));
        } else {
            const int64_t diamonds = amount(enums::ResourceEnum::DIAMOND);
            if (diamonds > 0) stats->getReward(static_cast<int>(diamonds), enums::RewardReasonEnum::GIFT_REWARD);
            open();
        }
    } else if (id >= GoodsTypeEnum::CARD_START) {
        // Cards wait for no answer here, so the result of the request is not looked at.
        items->openPandola(slot);
    }
}

// The flag decides only whether the answer produces a tip. The listener is registered in both
// cases and takes itself off again.
void EquipDetailWin::openBox(bool tip) {
    // Worked out now and captured, since the window may hold another item or none when the answer
    // arrives.
    const int32_t kind = enums::GoodsTypeEnum::getBoxType(equip_->id);
    model::item::ItemDataCache::getInstance()->addEventListener(
        model::item::ItemEvent::BOX_OPEN, this, "EquipDetailWin.onBox", [this, tip, kind](rt::Event& e) {
            const uint32_t reward = static_cast<model::item::ItemEvent&>(e).rewardNum;
            // The listener serves a single answer; left in place, it would also report the next
            // box that is opened.
            model::item::ItemDataCache::getInstance()->removeEventListener(model::item::ItemEvent::BOX_OPEN, this, "EquipDetailWin.onBox");
            if (!tip) return;
            managers::StageManager::tipLayer()->addFloatTip(
                text(InternalLanguageEnum::YOU_GET_REWARD) + std::to_string(reward) + enums::GoodsTypeEnum::getBoxTypeString(kind).value_or(""),
                GREEN);
            // Only this kind of box is also reported to the statistics as a reward.
            if (kind == enums::GoodsTypeEnum::BOX_DIAMOND_START)
                controller::StatisticsController::getInstance()->getReward(static_cast<int>(reward),
                                                                          enums::RewardReasonEnum::CHEST_REWARD);
        });
}

// Has a side effect beyond the lookup: the returned button may react to taps during the tutorial
// from now on. Asking for put on withdraws the stone button, and asking for use withdraws
// strengthen, while a put-on permission stays. Unknown ids return null and change nothing.
rt::DisplayObjectPtr EquipDetailWin::getControlsByID(int32_t id) {
    using enums::GuideControlsEnum;
    switch (id) {
        case GuideControlsEnum::EQUIPDETAIL_STRENGTHEN: guided_[0] = pbStrengthen.get(); return pbStrengthen;
        case GuideControlsEnum::EQUIPDETAIL_PUT_ON:
            guided_[1] = pbPutOn.get();
            guided_[2] = nullptr;
            return pbPutOn;
        case GuideControlsEnum::EQUIPDETAIL_USE:
            guided_[2] = pbUseStone.get();
            guided_[0] = nullptr;
            return pbUseStone;
        default: return nullptr;
    }
}

}  // namespace view::item
