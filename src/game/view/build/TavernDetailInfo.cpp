/*
 * Shows the tavern's heroes as cards in rows and runs the ways of visiting them: for gold, for
 * diamonds and ten at once. drawCards rebuilds the cards from the config and the hero cache and
 * sets limit_, which updateButtons and the hero update listener then rely on. A card click goes
 * through select, and the buttons act on the selected card. Each visit passes through a confirm
 * window whose yes checks the state again before the request goes to HeroController. Rewards
 * arrive as cache events, for which one-shot listeners are set just before the request.
 */
#include "view/build/TavernDetailInfo.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "controller/HeroController.h"
#include "enum/GuideStepEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "events/CityEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/config/building/TavernVo.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "model/item/EquipVo.h"
#include "model/item/ItemDataCache.h"
#include "model/item/ItemEvent.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/build/GreenButton.h"
#include "view/hero/HeroCard.h"
#include "view/hero/HeroDetailWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"

namespace view::build {
namespace {

using enums::InternalLanguageEnum;
using managers::LanguageManager;
using model::hero::HeroDataCache;
using model::hero::HeroDataEvent;

constexpr uint32_t GREEN_TIP = 0x00FF00;
// These two keys are constants because their listeners are added in one method and removed in
// another, and both must name the same string.
constexpr const char* ITEM_KEY = "TavernDetailInfo.itemAdded";
constexpr const char* TEN_KEY = "TavernDetailInfo.tenVisit";

std::string text(int32_t id) { return LanguageManager::getInternalString(id).value_or(""); }
const model::role::RoleDataCache& role() { return *model::role::RoleDataCache::getInstance(); }
// True while the guide step lies before BACK_CITY. During that time the panel limits which hero
// can be chosen and blocks recruiting and the detail window.
bool inTutorial() { return role().guideStep() < enums::GuideStepEnum::BACK_CITY; }
std::shared_ptr<layers::TipLayer> tips() { return managers::StageManager::tipLayer(); }

// Shows nothing when there is no tip layer.
void floatTip(int32_t id, uint32_t colour = layers::TipLayer::DEFAULT_TIP_COLOR) {
    if (auto t = tips()) t->addFloatTip(text(id), colour);
}

// The yes action is held under the owner and key given. Without a tip layer the question is not
// asked and the action does not run.
void confirm(const std::string& message, const void* owner, const char* key, std::function<void()> yes) {
    if (auto t = tips()) t->showConfirmWin(message, rt::Callback::of(owner, key, std::move(yes)));
}

// A yes that leads to the shop.
void offerShop(int32_t textId, const void* owner) {
    confirm(text(textId), owner, "TavernDetailInfo.shop", [] {
        if (auto layer = managers::StageManager::uiLayer()) layer->open(layer->shopWin());
    });
}

}  // namespace

// Builds the controls and the stage listeners. Cards are not made here but in drawCards, so the
// pane starts out empty.
TavernDetailInfo::TavernDetailInfo() {
    skin_ = rt::SkinLibrary::build(SKIN);
    skin_->setName("TavernDetailInfo");
    viewComponent_ = skin_;
    txNeedGold_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txNeedGold");
    txNeedGold_->setMouseEnabled(false);

    count_ = std::make_shared<rt::Bitmap>();
    count_->setX(150);
    count_->setY(14);
    skin_->addChild(count_);

    pane_ = com::mirastel::components::core::create<utils::VSwipePane>();
    pane_->setName("heroList");
    pane_->setPageSize(rt::Point{CARD_SPACE * CARDS_PER_ROW, 300});
    pane_->setSpace(ROW_SPACE);
    pane_->setX(30);
    pane_->setY(46);
    pane_->addEventListener(rt::MouseEvent::CLICK, this, "TavernDetailInfo.card", [this](rt::Event& e) { onCardClick(e); });
    skin_->addChild(pane_);

    pbVisit_ = GreenButton::make(InternalLanguageEnum::VISIT, "pbVisit", 560, 120, 0.8);
    pbRecruit_ = GreenButton::make(InternalLanguageEnum::RECRUIT, "pbRecruit", 740, 120, 0.8);
    // The label is chosen once: the tutorial's first ten visit, or the ten visits after it.
    pbTenVisit_ = GreenButton::make(inTutorial() ? InternalLanguageEnum::FIRSR_TEN_VISIT : InternalLanguageEnum::DISMISS,
                                    "pbTenVisit", 560, 200, 0.8);
    pbDetail_ = GreenButton::make(InternalLanguageEnum::DETAIL, "pbDetail", 740, 200, 0.8);
    // Pairs each button with its handler, so that one loop adds them and puts the same guard in
    // front of all four.
    const std::pair<std::shared_ptr<utils::BitmapButton>, void (TavernDetailInfo::*)()> buttons[] = {
        {pbVisit_, &TavernDetailInfo::onVisit},
        {pbRecruit_, &TavernDetailInfo::onRecruit},
        {pbTenVisit_, &TavernDetailInfo::onTenVisit},
        {pbDetail_, &TavernDetailInfo::onDetail},
    };
    for (const auto& [button, action] : buttons) {
        skin_->addChild(button);
        // Handlers run only with a card selected; onDetail relies on this when it reads selected_.
        // The member pointer is copied into the lambda because the table ends with the
        // constructor.
        button->addEventListener(rt::MouseEvent::CLICK, this, "TavernDetailInfo.button", [this, a = action](rt::Event&) {
            if (selected_) (this->*a)();
        });
    }
    // With nothing selected yet, this hides the three visit buttons and leaves only the detail
    // button showing.
    updateButtons();

    skin_->addEventListener(rt::Event::ADDED_TO_STAGE, this, "TavernDetailInfo.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(skin_.get())) onAdded();
    });
    skin_->addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "TavernDetailInfo.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(skin_.get())) onRemoved();
    });
}

TavernDetailInfo::~TavernDetailInfo() {
    // At the end of the run the caches may be gone already: nothing is made again for this.
    onRemoved();
    // onRemoved leaves this listener alone, so the result of a ten visit can still be shown after
    // the panel has left the stage. Here it has to go, since it holds a pointer to this panel.
    if (HeroDataCache::hasInstance())
        HeroDataCache::getInstance()->removeEventListener(HeroDataEvent::HEOR_TEN_VISIT_SUCCESS, this, TEN_KEY);
}

// Writes large prices in units of 万 (ten thousand) with up to four decimals and no trailing zeros;
// those up to TEN_THOUSAND_ABOVE stay plain. Above that limit, 125000 becomes 12.5万 and 120000
// becomes 12万.
std::string TavernDetailInfo::priceText(int32_t goldCost) {
    if (goldCost <= TEN_THOUSAND_ABOVE) return std::to_string(goldCost);
    std::string s = std::to_string(goldCost / 10000);
    std::string fraction = std::to_string(goldCost % 10000);
    // Leading zeros are put back before the trailing ones are cut. For 120050 the remainder 50
    // becomes 0050 and then 005, giving 12.005万; without the padding it would read 12.5万.
    fraction.insert(0, 4 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) s += "." + fraction;
    return s + "万";
}

// How many heroes, counted from the front of the config list, a tavern of this level opens. A row
// holding 0 takes the number of the level just below: if level 5 holds 0 and level 4 holds 7, the
// result is 7. It looks down one level only, and a level without a row gives 0.
int32_t TavernDetailInfo::recruitLimit(int32_t level) {
    const auto* config = managers::ConfigDataCache::getInstance();
    const auto row = config->getTavernByLevel(level);
    if (!row) return 0;
    if (row->canRecruitHero != 0) return row->canRecruitHero;
    const auto lower = config->getTavernByLevel(level - 1);
    return lower ? lower->canRecruitHero : 0;
}

// The base class goes first because drawCards reads buildingInfo_ and building_.
void TavernDetailInfo::updateView() {
    BaseBuildingDetailInfo::updateView();
    drawCards();
}

// Rebuilds the whole list: the count, the limit, the state of each card and the rows. Called from
// updateView and from the hero and building events, so it has to cope with being run again over
// existing cards.
void TavernDetailInfo::drawCards() {
    const auto rows = config->getAllHero();
    const auto* heroes = HeroDataCache::getInstance();
    const bool hasRow = buildingInfo_ != nullptr;
    // Heroes in the cache over heroes in the config, for example 3/20. Without building info the
    // picture is cleared.
    count_->setBitmapData(hasRow ? com::mirastel::utils::BitmapNumeric::generate(
                                       std::to_string(heroes->getAllHeros().size()) + "/" + std::to_string(rows.size()))
                                 : nullptr);
    // Kept as a member because updateButtons and the HERO_UPDATE listener test against it between
    // redraws. With no building it is 0, which leaves every hero not yet recruited locked.
    limit_ = hasRow && building_ ? recruitLimit(building_->level) : 0;

    while (cards_.size() < rows.size()) cards_.push_back(std::make_shared<hero::HeroCard>());
    if (cards_.size() > rows.size()) {
        // The selection is dropped if its card is about to be cut, so selected_ is not left on a
        // card outside the list.
        if (selected_ && std::find(cards_.begin() + static_cast<long>(rows.size()), cards_.end(), selected_) != cards_.end())
            selected_.reset();
        cards_.resize(rows.size());
    }
    auto list = std::make_shared<utils::ItemList>();
    std::shared_ptr<rt::Sprite> line;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto& card = cards_[i];
        card->setHero(rows[i]);
        if (i == 0) card->setName("firstHero");
        if (i == 1) card->setName("secondHero");
        const auto held = heroes->getHeroByID(rows[i]->id);
        // Being recruited is tested first, so such a hero shows as recruited even beyond the
        // limit. Otherwise position decides: with a limit of 5, index 4 is open and index 5 is
        // locked.
        if (held && held->recruit) {
            card->setTavernStatus(InternalLanguageEnum::HAS_RECRUIT);
        } else if (static_cast<int32_t>(i) < limit_) {
            card->setTavernStatus(InternalLanguageEnum::UNRECRUIT);
            // Visit progress exists only for heroes the cache knows; an open hero without an entry
            // leaves the bar untouched.
            if (held) card->setProgressBar(held->visitTime);
            card->setEnabled(true);
            // Mouse events are not given to the card's inner parts, so the card itself is the
            // target of a click.
            card->setMouseChildren(false);
        } else {
            card->setEnabled(false);
            card->setIsMyHero(true);
            card->setTavernStatus(InternalLanguageEnum::LOCKING);
        }
        // The pane scrolls whole rows, so its items are row sprites and not cards. Index 0 always
        // starts a row, which means line is set before the first card is added to it.
        if (i % CARDS_PER_ROW == 0) {
            line = std::make_shared<rt::Sprite>();
            list->push_back(line);
        }
        card->setX(CARD_SPACE * static_cast<double>(i % CARDS_PER_ROW));
        card->setY(0);
        line->addChild(card);
    }
    pane_->setItemList(list);
    // The limit or the selected hero's recruited state may have changed, and the visit buttons
    // depend on both.
    updateButtons();
}

// Finds the card by climbing from the clicked object to the pane, then decides whether it may be
// selected. In the tutorial only the hero whose id equals the tavern's level can be picked, so at
// level 2 only hero 2; without a building none can. Clicking the selected card again changes
// nothing.
void TavernDetailInfo::onCardClick(rt::Event& e) {
    std::shared_ptr<hero::HeroCard> hit;
    for (auto* t = dynamic_cast<rt::DisplayObject*>(e.target()); t && t != pane_.get() && !hit; t = t->parent())
        for (const auto& card : cards_)
            if (card.get() == t) hit = card;
    if (!hit || !hit->hero()) return;
    if (inTutorial() && (!building_ || hit->hero()->id != building_->level)) return;
    if (hit == selected_) return;
    select(hit);
}

// Needs a card that holds a hero, which onCardClick has checked. The old card is unmarked before
// selected_ is replaced, otherwise two cards would stay marked.
void TavernDetailInfo::select(const std::shared_ptr<hero::HeroCard>& card) {
    if (selected_) selected_->setSelected(false);
    selected_ = card;
    selected_->setSelected(true);
    txNeedGold_->setText(priceText(card->hero()->goldCost));
    updateButtons();
}

// The three visit buttons show only for a selected hero that lies within limit_ and is not yet
// recruited. The position in cards_ is the same index that drawCards compared with the limit, so
// buttons and card states agree.
void TavernDetailInfo::updateButtons() {
    bool offered = false;
    if (selected_ && selected_->hero()) {
        const auto index = std::find(cards_.begin(), cards_.end(), selected_) - cards_.begin();
        const auto held = HeroDataCache::getInstance()->getHeroByID(selected_->hero()->id);
        offered = index < limit_ && !(held && held->recruit);
    }
    pbVisit_->setVisible(offered);
    pbRecruit_->setVisible(offered);
    pbTenVisit_->setVisible(offered);
    pbDetail_->setVisible(true);
}

// Returns 0 when there is no selection or the card holds no hero.
int32_t TavernDetailInfo::selectedHeroID() const { return selected_ && selected_->hero() ? selected_->hero()->id : 0; }

// Tells whether freeNeeded more items would go past the bag's size. With 50 slots and 49 taken,
// one more fits (50 is not above 50) but ten do not (59 is).
bool TavernDetailInfo::bagFull(int32_t freeNeeded) const {
    // Full also when more slots are taken than the bag holds (after the bag shrank).
    const auto taken = static_cast<int64_t>(model::item::ItemDataCache::getInstance()->allEquips().size());
    return taken + freeNeeded > role().bagCount();
}

// A single visit for gold. Hero 2 cannot be visited this way, and a hero missing from the cache is
// ignored.
void TavernDetailInfo::onVisit() {
    if (bagFull(1)) return floatTip(InternalLanguageEnum::BAG_IS_FULL);
    const int32_t id = selectedHeroID();
    if (id == 2) return;
    const auto hero = HeroDataCache::getInstance()->getHeroByID(id);
    if (!hero) return;
    const int32_t cost = hero->goldCost;
    // The question and the later check use the same captured cost, so the player is held to the
    // price that was shown.
    confirm(LanguageManager::fill(text(InternalLanguageEnum::COMMON_VISIT), {{"gold", std::to_string(cost)}}), this,
            "TavernDetailInfo.visit", [this, id, cost] {
                // The hero is looked up again by id and the gold read again, since both may have
                // changed while the window was open.
                const auto h = HeroDataCache::getInstance()->getHeroByID(id);
                if (!h) return;
                if (role().goldCoins() < cost) return offerShop(InternalLanguageEnum::NOT_ENOUGH_MONEY, this);
                if (h->recruit) return floatTip(InternalLanguageEnum::HAS_RECRUIT_THIS_HERO);
                // Listening starts before the request so that the reward cannot arrive unnoticed.
                // For hero 1 no reward window is prepared.
                if (id != 1) listenItemAdded();
                controller::HeroController::getInstance()->visitHero(id, false, false);
            });
}

// The single visit paid in diamonds, closed during the tutorial. It follows onVisit but compares
// diamonds with a fixed price, and a shortage leads to the shop. Of the two flags given to
// visitHero, the gold visit passes false and false, this one true and false, and the ten visit
// true and true.
void TavernDetailInfo::onRecruit() {
    if (bagFull(1)) return floatTip(InternalLanguageEnum::BAG_IS_FULL);
    if (inTutorial()) return;
    const int32_t id = selectedHeroID();
    if (!HeroDataCache::getInstance()->getHeroByID(id)) return;
    confirm(text(InternalLanguageEnum::HIGTTYPE_VISIT), this, "TavernDetailInfo.recruit", [this, id] {
        const auto h = HeroDataCache::getInstance()->getHeroByID(id);
        if (!h) return;
        if (role().diamond() < HIGH_VISIT_DIAMONDS) return offerShop(InternalLanguageEnum::AUTOBUY_DIAMOND, this);
        if (h->recruit) return floatTip(InternalLanguageEnum::HAS_RECRUIT_THIS_HERO);
        listenItemAdded();
        controller::HeroController::getInstance()->visitHero(id, true, false);
    });
}

// Ten visits in one request, so ten free slots are needed. Hero 1 has no such visit. Hero 2 gets
// its own question and skips the diamond check below.
void TavernDetailInfo::onTenVisit() {
    const int32_t id = selectedHeroID();
    if (id == 1) return;
    if (bagFull(10)) return floatTip(InternalLanguageEnum::BAG_IS_FULL);
    if (!HeroDataCache::getInstance()->getHeroByID(id)) return;
    confirm(text(id == 2 ? InternalLanguageEnum::SECOND_TEN_TYPE_VISIT : InternalLanguageEnum::TEN_TYPE_VISIT), this,
            "TavernDetailInfo.ten", [this, id] {
                const auto h = HeroDataCache::getInstance()->getHeroByID(id);
                if (!h) return;
                // The ten visit is refused here for lack of diamonds unless the hero is number 2;
                // having exactly TEN_VISIT_DIAMONDS is enough.
                if (id != 2 && role().diamond() < TEN_VISIT_DIAMONDS)
                    return offerShop(InternalLanguageEnum::AUTOBUY_DIAMOND, this);
                if (h->recruit) return floatTip(InternalLanguageEnum::HAS_RECRUIT_THIS_HERO);
                auto* heroes = HeroDataCache::getInstance();
                // Set before the request and removed by its own first run, so one success opens
                // one reward window. It reads the rewards from the cache's equipDict when the
                // event comes, not when yes is pressed.
                heroes->addEventListener(HeroDataEvent::HEOR_TEN_VISIT_SUCCESS, this, TEN_KEY, [this](rt::Event&) {
                    auto* cache = HeroDataCache::getInstance();
                    cache->removeEventListener(HeroDataEvent::HEOR_TEN_VISIT_SUCCESS, this, TEN_KEY);
                    layers::TipLayer::IconCounts equips(cache->equipDict().begin(), cache->equipDict().end());
                    if (auto t = tips())
                        t->showTipWinWithIcons(text(InternalLanguageEnum::TEN_RECRUIT_SUCCESS) +
                                                   text(InternalLanguageEnum::YOU_GET_REWARD),
                                               equips, {}, true);
                });
                controller::HeroController::getInstance()->visitHero(id, true, true);
            });
}

// Opens the hero window for the selected card, outside the tutorial only. Both layers must exist,
// as the window belongs to the UI layer and is shown through the tip layer.
void TavernDetailInfo::onDetail() {
    if (inTutorial()) return;
    auto layer = managers::StageManager::uiLayer();
    auto t = tips();
    if (!layer || !t) return;
    t->showWin(layer->heroDetailWin());
    layer->heroDetailWin()->setHero(selected_->hero());
}

// Waits for one reward. The first item added to the bag after this call is taken as the result of
// the visit, whatever brought it there. The listener then removes itself, closes any confirm
// window and shows the item with a count of 1, or the text without an icon if the event carries no
// item.
void TavernDetailInfo::listenItemAdded() {
    auto* items = model::item::ItemDataCache::getInstance();
    items->addEventListener(model::item::ItemEvent::ITEM_ADDED, this, ITEM_KEY, [this](rt::Event& e) {
        stopItemAdded();
        const auto& item = static_cast<model::item::ItemEvent&>(e).item;
        auto t = tips();
        if (!t) return;
        t->removeConfirmWin();
        layers::TipLayer::IconCounts equips;
        if (item) equips.emplace_back(item->id, 1);
        t->showTipWinWithIcons(text(InternalLanguageEnum::VISIT_SUCCESS) + text(InternalLanguageEnum::YOU_GET_REWARD), equips,
                               {}, true);
    });
}

// Called by the listener itself and by onRemoved. The destructor reaches it too, hence the test
// for an instance.
void TavernDetailInfo::stopItemAdded() {
    if (model::item::ItemDataCache::hasInstance())
        model::item::ItemDataCache::getInstance()->removeEventListener(model::item::ItemEvent::ITEM_ADDED, this, ITEM_KEY);
}

// Subscribes to the hero and city caches for as long as the panel is on stage. It does not draw:
// the cards come from updateView or from the first of these events.
void TavernDetailInfo::onAdded() {
    auto* heroes = HeroDataCache::getInstance();
    heroes->addEventListener(HeroDataEvent::HERO_ADDED, this, "TavernDetailInfo.heroAdded", [this](rt::Event&) {
        floatTip(InternalLanguageEnum::TEN_RECRUIT_SUCCESS, GREEN_TIP);
        if (selected_) selected_->setProgressBar(100);
        drawCards();
    });
    // Moves the bar of a single card instead of redrawing the list. The hero's id gives the
    // position, id 3 being cards_[2], so the config rows must run in id order starting at 1. Ids
    // outside the cards are ignored, as are locked and recruited heroes.
    heroes->addEventListener(HeroDataEvent::HERO_UPDATE, this, "TavernDetailInfo.heroUpdate", [this](rt::Event& e) {
        const auto& h = static_cast<HeroDataEvent&>(e).hero;
        if (!h || h->id < 1 || static_cast<size_t>(h->id) > cards_.size()) return;
        const int32_t index = h->id - 1;
        if (index < limit_ && !h->recruit) cards_[static_cast<size_t>(index)]->setProgressBar(h->visitTime);
    });
    heroes->addEventListener(HeroDataEvent::HERO_LIST_UPDATE, this, "TavernDetailInfo.heroList", [this](rt::Event&) { drawCards(); });
    model::city::CityDataCache::getInstance()->addEventListener(events::CityEvent::BUILDING_UPDATE, this,
                                                                "TavernDetailInfo.building", [this](rt::Event&) { drawCards(); });
}

// Undoes onAdded key by key and also ends the wait for a reward item. The destructor runs it as
// well, so each cache is touched only if it still exists.
void TavernDetailInfo::onRemoved() {
    if (HeroDataCache::hasInstance()) {
        auto* heroes = HeroDataCache::getInstance();
        heroes->removeEventListener(HeroDataEvent::HERO_ADDED, this, "TavernDetailInfo.heroAdded");
        heroes->removeEventListener(HeroDataEvent::HERO_UPDATE, this, "TavernDetailInfo.heroUpdate");
        heroes->removeEventListener(HeroDataEvent::HERO_LIST_UPDATE, this, "TavernDetailInfo.heroList");
    }
    if (model::city::CityDataCache::hasInstance())
        model::city::CityDataCache::getInstance()->removeEventListener(events::CityEvent::BUILDING_UPDATE, this,
                                                                       "TavernDetailInfo.building");
    stopItemAdded();
}

}  // namespace view::build
