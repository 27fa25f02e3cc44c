/*
 * Runs a window that shows one of three pages at a time, story copies, arena or world map, and
 * sends an army out according to the page shown. changeTab swaps the page and the controls that go
 * with it, and goExpedition reads the tab it stored to choose the checks and the request. Starting
 * a copy also closes the window and opens a wait, which ends on the battle's start, a result
 * notice or a timeout. The stamina listener and that wait outlast a single showing, so the
 * destructor removes them.
 */
#include "view/army/ExpeditionWinBase.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "controller/ArenaController.h"
#include "controller/CardBattleController.h"
#include "controller/ResultController.h"
#include "controller/ShopController.h"
#include "enum/CostDiamondEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/ResourceEnum.h"
#include "enum/VipEnum.h"
#include "events/CardBattleEvent.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/global/GameConst.h"
#include "model/hero/HeroDataCache.h"
#include "model/item/ItemDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/arena/ArenaPageBase.h"
#include "view/arena/ArenaRankWin.h"
#include "view/army/StoryCopyPage.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/loading/LoadingLayer.h"
#include "view/shop/ShopWin.h"
#include "view/worldMap/WorldMap.h"

namespace view::army {
namespace {
using enums::InternalLanguageEnum;

constexpr const char* TITLES[] = {"com.mirastel.ui.CopyTab", "com.mirastel.ui.ArenaTab", "com.mirastel.ui.WorldTab"};
constexpr const char* TAB_LAYOUTS[] = {"copyTab1", "copyTab2", "copyTab3", "copyTab4"};
// The copy that must be finished before chapters 2, 3 and 4 open.
constexpr int32_t CHAPTER_GATES[] = {0, 20, 40, 60};
// The least number of free bag slots a copy needs.
constexpr int32_t BAG_ROOM = 5;

// An id without a string gives an empty text, so callers can join and fill the result without a
// test.
std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }
model::role::RoleDataCache& role() { return *model::role::RoleDataCache::getInstance(); }
// Without a tip layer the message is dropped and the caller goes on as usual.
void floatTip(int32_t id) {
    if (auto tips = managers::StageManager::tipLayer()) tips->addFloatTip(text(id));
}
void removePopUp() {
    if (auto tips = managers::StageManager::tipLayer()) tips->removeWin();
}

// The skin marks a button's place with an empty sprite of its name; the button is drawn from its
// own layout and takes that place.
std::shared_ptr<ExpeditionWinBase::Button> buttonFromSkin(rt::MovieClip& skin, const std::string& name,
                                                          const std::string& layout) {
    // Parent and index are read before the removal, as the sprite has neither afterwards. With the
    // place at index 3, removing it moves the siblings above down by one, and inserting the button
    // at 3 moves them up again, so the stacking order is kept.
    auto place = rt::SkinLibrary::child<rt::DisplayObject>(skin, name);
    auto* parent = place->parent();
    const int index = parent->getChildIndex(place.get());
    auto button = com::mirastel::components::core::create<ExpeditionWinBase::Button>(layout);
    button->setName(name);
    button->setX(place->x());
    button->setY(place->y());
    parent->removeChild(place.get());
    parent->addChildAt(button, index);
    return button;
}
}  // namespace

// The world map page as a page of the window: its hero operations go to its target panel.
class ExpeditionWinBase::WorldPage : public interfaces::IExpeditionPage {
public:
    explicit WorldPage(std::shared_ptr<view::worldMap::WorldMap> map) : map_(std::move(map)) {}
    std::optional<rt::Point> getNextAvailableHeroSlot() override { return map_->playerInfo()->getNextAvailableHeroSlot(); }
    void addHero(const std::shared_ptr<model::hero::HeroVo>& hero) override { map_->playerInfo()->addHero(hero); }
    void clearHeros() override { map_->playerInfo()->clearHero(); }
    void show(rt::DisplayObjectContainer* parent, int index) override { map_->show(parent, index); }
    void remove() override { map_->remove(); }

private:
    // Shared with the window's worldMap_, so both always speak to the same map and the same target
    // panel.
    std::shared_ptr<view::worldMap::WorldMap> map_;
};

ExpeditionWinBase::ExpeditionWinBase(const std::string& className, const std::string& skinName,
                                     std::shared_ptr<view::arena::ArenaPageBase> arenaPage, double worldPageX,
                                     DiamondCheck diamondCheck)
    : arenaPage_(std::move(arenaPage)), worldPageX_(worldPageX), diamondCheck_(diamondCheck) {
    setName(className);
    skin = rt::SkinLibrary::build(skinName);
    addChild(skin);
    for (size_t i = 0; i < tbCopy.size(); ++i)
        tbCopy[i] = buttonFromSkin(*skin, "tbCopy" + std::to_string(i + 1), TAB_LAYOUTS[i]);
    pbClose = buttonFromSkin(*skin, "pbClose", "CancelButton");
    pbRank = buttonFromSkin(*skin, "pbRank", "arenaRankButton");
    // The marker in the skin only lends its position. If the skin has none, the bitmap is still
    // created and added but its position is not set, so the code that fills it later needs no null
    // test.
    auto place = [this](const char* name, const std::string& marker) {
        auto b = std::make_shared<rt::Bitmap>();
        b->setName(name);
        if (auto m = rt::SkinLibrary::find(*skin, marker)) {
            b->setX(m->x());
            b->setY(m->y());
        }
        addChild(b);
        return b;
    };
    titleBitmap = place("titleBitmap", "mcTitle");
    staminaIcon = place("staminaIcon", "mcStaminaIcon");
    staminaIcon->setBitmapData(enums::ResourceEnum::getResourceIcon(enums::ResourceEnum::PHYSICAL_POWER));
    staminaCounter = place("staminaCounter", "mcStaminaCounter");

    storyCopyPage_ = std::make_shared<StoryCopyPage>();
    // Built early when that is already possible; otherwise changeTab tries again each time the
    // world tab is chosen.
    if (view::worldMap::WorldMap::canBuild()) worldConquerPage();

    // One listener serves all buttons of the window, and onClick tells them apart by the event's
    // target. A target that is no display object becomes null in the cast and is ignored there.
    addEventListener(rt::MouseEvent::CLICK, this, "ExpeditionWin.click",
                     [this](rt::Event& e) { onClick(dynamic_cast<rt::DisplayObject*>(e.target())); });
    // Only the window's own arrival on the stage counts, not an event whose target is another
    // object.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "ExpeditionWin.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    // The layout has no chapter selected: chapter 1 is.
    tbCopy[0]->setSelected(true);
    // Has to come after the buttons, bitmaps and copy page exist, because it changes the
    // visibility of the former and shows the latter.
    changeTab(TAB_STORYCOPY);
}

// The registered lambdas capture this, so they must be gone before the window is. Asking
// hasInstance first avoids calling on a role cache that no longer exists.
ExpeditionWinBase::~ExpeditionWinBase() {
    if (staminaListening_ && model::role::RoleDataCache::hasInstance())
        role().removeEventListener(events::RoleDataEvent::BIGMAP_OTHER_INFO_UPDATE, this, "ExpeditionWin.stamina");
    if (awaitingCopy_) endCopyWait(false);
}

std::shared_ptr<interfaces::IArenaPage> ExpeditionWinBase::arenaPage() const { return arenaPage_; }

// Returns null as long as the map cannot be built, and a later call tries again. Map and page
// wrapper are created together, so a non-null result means that worldPage_ is set as well.
const std::shared_ptr<view::worldMap::WorldMap>& ExpeditionWinBase::worldConquerPage() {
    if (!worldMap_ && view::worldMap::WorldMap::canBuild()) {
        worldMap_ = std::make_shared<view::worldMap::WorldMap>();
        worldMap_->setX(worldPageX_);
        worldPage_ = std::make_unique<WorldPage>(worldMap_);
    }
    return worldMap_;
}

// A fixed width, independent of how far the current page or other children reach.
double ExpeditionWinBase::reportedWidth() const { return model::global::GameConst::SCREEN_WIDTH; }

// Redraws on every arrival on the stage but subscribes only once. The subscription stays while the
// window is closed; the flag keeps a reopened window from registering again.
void ExpeditionWinBase::onAdded() {
    drawStamina();
    if (staminaListening_) return;
    staminaListening_ = true;
    role().addEventListener(events::RoleDataEvent::BIGMAP_OTHER_INFO_UPDATE, this, "ExpeditionWin.stamina",
                            [this](rt::Event&) { drawStamina(); });
}

// The maximum comes from the row for the role's level: 35 points with a maximum of 120 give
// "35/120". If the level has no row, the maximum is shown as 0.
void ExpeditionWinBase::drawStamina() {
    const auto king = managers::ConfigDataCache::getInstance()->getKingDataByLevel(role().level());
    const std::string most = king ? std::to_string(king->maxPhysicalPower) : "0";
    staminaCounter->setBitmapData(
        com::mirastel::utils::BitmapNumeric::generate(std::to_string(role().physicalPower()) + "/" + most));
}

// The old page is removed before anything else, so two pages are never shown together. A tab
// outside the range leaves no current page and tab 0, for which goExpedition does nothing beyond
// closing the pop-up. The world tab can be current without a page while its map cannot be built;
// title and controls then still change.
void ExpeditionWinBase::changeTab(int32_t tab) {
    if (currentPage_) currentPage_->remove();
    interfaces::IExpeditionPage* page = nullptr;
    if (tab == TAB_STORYCOPY) page = storyCopyPage_.get();
    else if (tab == TAB_ARENA) page = arenaPage_.get();
    else if (tab == TAB_WORLDCONQUER && worldConquerPage()) page = worldPage_.get();
    if (tab < TAB_STORYCOPY || tab > TAB_WORLDCONQUER) {
        currentPage_ = nullptr;
        currentTab_ = 0;
        return;
    }
    currentTab_ = tab;
    currentPage_ = page;
    // The world page has its own strip along the top.
    if (auto bar = rt::SkinLibrary::find(*skin, "bgTop")) bar->setVisible(tab != TAB_WORLDCONQUER);
    for (const auto& t : tbCopy) t->setVisible(tab == TAB_STORYCOPY);
    pbRank->setVisible(tab == TAB_ARENA);
    staminaIcon->setVisible(tab == TAB_STORYCOPY);
    staminaCounter->setVisible(tab == TAB_STORYCOPY);
    // The tab is used as a 1-based index here, which is why the range check above has to return
    // first.
    titleBitmap->setBitmapData(::utils::GameResource::getBitmapResource(std::string(TITLES[tab - 1])));
    // Index 0 asks for the back of the child list, so that the skin, its buttons and the bitmaps
    // stay in front of the page.
    if (currentPage_) currentPage_->show(this, 0);
}

// A number outside 1 to 4 falls back to chapter 1, whose gate of 0 means no condition. Chapter 3
// looks up gate 40 and, once that copy is finished, switches to map index 2. A refused change
// returns before anything is switched, so the map and the selected button still agree.
void ExpeditionWinBase::changeCopyTab(int32_t chapter) {
    if (chapter < 1 || chapter > 4) chapter = 1;
    const int32_t gate = CHAPTER_GATES[chapter - 1];
    if (gate != 0 && !model::army::ArmyDataCache::getInstance()->copyIsFinished(gate))
        return floatTip(InternalLanguageEnum::FINISH_THIS_COPY_PAGE);
    storyCopyPage_->copyMap()->switchMap(chapter - 1);
    for (size_t i = 0; i < tbCopy.size(); ++i) tbCopy[i]->setSelected(static_cast<int32_t>(i) == chapter - 1);
    // Comes after switchMap, so the page reacts with the new chapter's map already in place.
    storyCopyPage_->onCopyChange();
}

void ExpeditionWinBase::onClick(rt::DisplayObject* target) {
    if (!target) return;
    auto layer = managers::StageManager::uiLayer();
    if (target == pbClose.get()) {
        // Until the tutorial has given the second hero the window stays.
        if (!model::hero::HeroDataCache::getInstance()->getHeroByID(2)) return;
        removePopUp();
        if (layer) layer->close(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    } else if (target == pbRank.get()) {
        // The ranking window belongs to the UI layer but is shown by the tip layer, so both have
        // to exist.
        if (auto tips = managers::StageManager::tipLayer(); tips && layer) tips->showWin(layer->arenaRankWin());
    } else {
        for (size_t i = 0; i < tbCopy.size(); ++i)
            if (target == tbCopy[i].get()) return changeCopyTab(static_cast<int32_t>(i) + 1);
    }
}

// The pop-up goes first on every path, so it is closed even when the expedition is then refused.
void ExpeditionWinBase::goExpedition(int32_t armyIndex) {
    removePopUp();
    if (currentTab_ == TAB_STORYCOPY) {
        const auto equips = model::item::ItemDataCache::getInstance()->allEquips();
        // The sum with 4 refuses as soon as fewer than five slots are free: in a bag of 30, 25
        // equips give 29 and pass, while 26 give 30 and are refused. The cast keeps the comparison
        // signed.
        if (static_cast<int64_t>(equips.size()) + BAG_ROOM - 1 >= role().bagCount())
            return floatTip(InternalLanguageEnum::BAG_IS_FULL_CANT_COPY);
        startCopy(armyIndex);
    } else if (currentTab_ == TAB_ARENA) {
        // Only one army can wait in the arena; a second request is answered with a tip and not
        // sent.
        if (!model::army::ArmyDataCache::getInstance()->arenaArmy())
            controller::ArenaController::getInstance()->joinArena(armyIndex);
        else
            floatTip(InternalLanguageEnum::HERO_IN_ARENA_WAITING);
    } else if (currentTab_ == TAB_WORLDCONQUER && worldMap_) {
        if (!worldMap_->selectedNode()) return;
        worldMap_->goExpedition(armyIndex);
        // The panel is emptied only after the map has handled the march, so its heroes are still
        // there during that call.
        worldPage_->clearHeros();
    }
}

// Checks run from selection to stamina, and each refusal returns before the request, so the window
// stays open. Only a copy that passes both reaches the controller, the switch page and the wait.
void ExpeditionWinBase::startCopy(int32_t armyIndex) {
    const int32_t copyID = storyCopyPage_->selectedCopyID();
    // A selected copy without its row counts as none selected.
    const auto row = copyID == 0 ? nullptr : managers::ConfigDataCache::getInstance()->getCopyByID(copyID);
    if (!row) return floatTip(InternalLanguageEnum::NEED_SELECT_COPY_FIRST);
    // Exactly enough stamina passes: a cost of 6 with 6 points gives 0, with 5 points it gives 1
    // and leads to the purchase prompt. The subtraction is done in 64 bits, so it cannot overflow.
    if (int64_t{row->costPhysicalPower} - role().physicalPower() > 0) return askForStamina();
    controller::CardBattleController::getInstance()->startCopy(armyIndex, copyID);
    if (auto loading = managers::StageManager::loadingLayer()) loading->showSwitch();
    awaitCopyStart();
    // Closing does not itself end the wait just begun; its callbacks stay registered until one
    // fires or the window is destroyed.
    if (auto layer = managers::StageManager::uiLayer())
        layer->close(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
}

void ExpeditionWinBase::askForStamina() {
    // The number of purchases already made sets both the price of the next one and what is left of
    // the VIP level's allowance: 5 allowed and 2 bought show 3 remaining.
    const int32_t bought = controller::ShopController::buyPowerTimes;
    const int32_t price = enums::CostDiamondEnum::getPhysicalPowerCost(bought);
    const int32_t remaining = enums::VipEnum::getByLevel(role().vipLevel())[enums::VipEnum::PHSCL_PWR] - bought;
    const std::string question =
        managers::LanguageManager::fill(text(InternalLanguageEnum::COPY_SCENE_PHYSICALPOWER_TIP),
                                        {{"diamond", std::to_string(price)}, {"times", std::to_string(remaining)}}) +
        "\n" + text(InternalLanguageEnum::VIP_BUY_PHYSICAL_TIMES);
    auto tips = managers::StageManager::tipLayer();
    if (!tips) return;
    // Which OK outcome applies: fixed now, or weighed when OK is pressed (see DiamondCheck).
    const bool affordableNow = role().diamond() >= price;
    const DiamondCheck check = diamondCheck_;
    tips->showConfirmWin(question, rt::Callback::of(this, "ExpeditionWin.buyPower", [price, affordableNow, check] {
        // With a price of 50, 40 diamonds at the prompt and 60 when OK is pressed, AT_PROMPT still
        // leads to the shortage prompt, while the other setting buys. Price, result and mode are
        // captured by value, so the handler reads no member of the window.
        if (check == DiamondCheck::AT_PROMPT ? affordableNow : role().diamond() >= price) {
            controller::CardBattleController::getInstance()->buyPhysicalPower();
            return;
        }
        // This callback has no owner and captures nothing, so the way to the shop does not depend
        // on this window.
        managers::StageManager::tipLayer()->showConfirmWin(
            text(InternalLanguageEnum::NOT_ENOUGH_DIAMOND), rt::Callback::of(nullptr, "ExpeditionWin.toShop", [] {
                if (auto layer = managers::StageManager::uiLayer()) layer->open(layer->shopWin());
            }));
    }));
}

// The battle start takes the scene-switch page away; a refusal comes as a result notice instead,
// and a server that answers nothing must not leave the page up for good.
void ExpeditionWinBase::awaitCopyStart() {
    // An earlier wait is dropped without hiding the switch page, because startCopy has just shown
    // that page for the new attempt.
    if (awaitingCopy_) endCopyWait(false);
    awaitingCopy_ = true;
    model::cardBattle::CardBattleDataCache::getInstance()->addEventListener(
        events::CardBattleEvent::BATTLE_START, this, "ExpeditionWin.copyStarted", [this](rt::Event&) { endCopyWait(false); });
    controller::ResultController::addAnyResultNotify(rt::Callback::of(this, "ExpeditionWin.copyRefused", [this] {
        endCopyWait(true);
    }));
    managers::HeartbeatManager::addTimeCall(SWITCH_TIMEOUT, rt::Callback::of(this, "ExpeditionWin.copyTimeout", [this] {
        endCopyWait(true);
    }), 0);
}

// Whichever outcome comes first cancels the other two. The flag is cleared before the removals, so
// a second call returns at once.
void ExpeditionWinBase::endCopyWait(bool hideSwitch) {
    if (!awaitingCopy_) return;
    awaitingCopy_ = false;
    if (model::cardBattle::CardBattleDataCache::hasInstance())
        model::cardBattle::CardBattleDataCache::getInstance()->removeEventListener(events::CardBattleEvent::BATTLE_START,
                                                                                   this, "ExpeditionWin.copyStarted");
    // The empty callback only serves to identify the registered one by owner and name; both must
    // match those used in awaitCopyStart.
    controller::ResultController::removeAnyResultNotify(rt::Callback::of(this, "ExpeditionWin.copyRefused", [] {}));
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, "ExpeditionWin.copyTimeout"});
    // True after a result notice or the timeout. On a battle start, a restarted wait or
    // destruction the page is left as it is.
    if (hideSwitch)
        if (auto loading = managers::StageManager::loadingLayer()) loading->hideSwitch();
}

}  // namespace view::army
