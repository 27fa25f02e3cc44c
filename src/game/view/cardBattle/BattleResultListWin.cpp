/*
 * Shows recorded battles in one swipe pane that three tabs share. A list update reaches rebuild,
 * which refits that tab's rows to the cache's reports and, when the tab is the selected one,
 * passes them on to the pane through showTab. A tab click goes through changeTab to the same
 * showTab, so switching tabs works from the rows already held and does not read the cache. The
 * cache is listened to between onAdded and onRemoved, and onAdded rebuilds everything to catch up.
 * Replay clicks are caught once on the pane and traced back to their row.
 */
#include "view/cardBattle/BattleResultListWin.h"

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/CardBattleController.h"
#include "events/CardBattleEvent.h"
#include "managers/StageManager.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/cardBattle/ArenaBattleResultItem.h"
#include "view/cardBattle/PVEBattleResultDetailItem.h"
#include "view/cardBattle/WorldMapBattleResultItem.h"
#include "view/layers/UILayer.h"
#include "view/utils/FullScreenWin.h"
#include "view/utils/VSwipePane.h"

namespace view::cardBattle {
namespace {
constexpr double PANE_X = 158, PANE_Y = 168;
constexpr const char* TAB_LAYOUT = "CommonTab";

model::cardBattle::CardBattleDataCache* battles() { return model::cardBattle::CardBattleDataCache::getInstance(); }

// The skin marks a tab's place with an empty sprite of its name; the tab is a push button.
std::shared_ptr<BattleResultListWin::Button> tabFromSkin(rt::MovieClip& skin, const std::string& name,
                                                         const std::string& label) {
    // The place's index is read before it is removed, and the button goes in at that same index,
    // so it keeps the placeholder's depth among its siblings as well as its name and position.
    auto place = rt::SkinLibrary::child<rt::DisplayObject>(skin, name);
    auto* parent = place->parent();
    const int index = parent->getChildIndex(place.get());
    auto button = com::mirastel::components::core::create<BattleResultListWin::Button>(TAB_LAYOUT);
    button->setName(name);
    button->setX(place->x());
    button->setY(place->y());
    button->setLabel(label);
    parent->removeChild(place.get());
    parent->addChildAt(button, index);
    return button;
}

// Reuses the rows by position: the array takes the list's length, rows are made where missing,
// and row k shows report k.
template <class Row, class List>
void fill(std::vector<std::shared_ptr<Row>>& rows, const List& list) {
    // A shorter list drops the rows at the end, and a longer one adds null pointers that the loop
    // fills. With 3 rows and 5 reports, rows 0 to 2 are reused and rows 3 and 4 are made.
    rows.resize(list.size());
    for (size_t k = 0; k < list.size(); ++k) {
        if (!rows[k]) rows[k] = std::make_shared<Row>();
        rows[k]->setBattleResult(list[k]);
    }
}

// Copies the row pointers into a new list, so a later resize in fill does not change a list the
// pane was given earlier; the pane sees new rows when showTab hands over a fresh list.
template <class Row>
utils::ItemListPtr itemsOf(const std::vector<std::shared_ptr<Row>>& rows) {
    auto items = std::make_shared<utils::ItemList>(rows.begin(), rows.end());
    return items;
}

// Pairs of event type and listener name, in the order copy, arena, world map. onAdded picks them
// by index and onRemoved walks them all, so both must use this one table for the removal to match.
constexpr const char* EVENT_KEYS[][2] = {
    {events::CardBattleEvent::PVE_BATTLE_REPORT_LIST_UPDATE, "BattleResultListWin.pve"},
    {events::CardBattleEvent::ARENA_BATTLE_REPORT_LIST_UPDATE, "BattleResultListWin.arena"},
    {events::CardBattleEvent::WORLD_MAP_BATTLE_REPORT_LIST_UPDATE, "BattleResultListWin.worldMap"},
};
}  // namespace

BattleResultListWin::BattleResultListWin() {
    setName("BattleResultListWin");
    // An invisible area over the whole layout: presses beside the window do not reach the city.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, view::utils::FullScreenWin::LAYOUT_WIDTH, view::utils::FullScreenWin::LAYOUT_HEIGHT);
    graphics().endFill();
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    tabCopy_ = tabFromSkin(*skin_, "tabCopy", "副本");
    tabArena_ = tabFromSkin(*skin_, "tabArena", "竞技场");
    tabWorldMap_ = tabFromSkin(*skin_, "tabWorldMap", "世界");
    pbClose_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbClose");
    // shared_from_this needs the window to be owned by a shared_ptr. That holds by the time of a
    // click, but not yet inside this constructor.
    pbClose_->addEventListener(rt::MouseEvent::CLICK, this, "BattleResultListWin.close", [this](rt::Event&) {
        if (auto ui = managers::StageManager::uiLayer()) ui->close(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    });
    for (int tab : {TAB_COPY, TAB_ARENA, TAB_WORLDMAP})
        tabButton(tab)->addEventListener(rt::MouseEvent::CLICK, this, "BattleResultListWin.tab",
                                         [this, tab](rt::Event&) { changeTab(tab); });

    swipePane_ = com::mirastel::components::core::create<utils::VSwipePane>();
    swipePane_->setName("swipePane");
    swipePane_->setPageSize(rt::Point{PANE_WIDTH, PANE_HEIGHT});
    swipePane_->setSpace(DETAIL_SPACE);
    swipePane_->setX(PANE_X);
    swipePane_->setY(PANE_Y);
    skin_->addChild(swipePane_);
    swipePane_->addEventListener(rt::MouseEvent::CLICK, this, "BattleResultListWin.click",
                                 [this](rt::Event& e) { onListClick(e); });

    // Reacts to the window's own arrival; an event whose target is another object is ignored, so
    // the cache listeners are not added for it.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "BattleResultListWin.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "BattleResultListWin.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
    // Comes last because it needs the tab buttons and the pane. No row exists yet, so the pane
    // starts empty and fills when the window reaches the stage.
    changeTab(TAB_COPY);
}

BattleResultListWin::~BattleResultListWin() {
    // onRemoved reaches the cache through getInstance, so it is run here just when the cache still
    // exists. This covers a window destroyed without having left the stage first.
    if (model::cardBattle::CardBattleDataCache::hasInstance()) onRemoved();
}

std::shared_ptr<BattleResultListWin::Button> BattleResultListWin::tabButton(int tab) const {
    return tab == TAB_ARENA ? tabArena_ : tab == TAB_WORLDMAP ? tabWorldMap_ : tabCopy_;
}

// Updates sent while the window was off the stage were not heard, so all three lists are read
// again here. The rebuild of the selected tab is the one that also refreshes the pane.
void BattleResultListWin::onAdded() {
    battles()->addEventListener(EVENT_KEYS[0][0], this, EVENT_KEYS[0][1], [this](rt::Event&) { rebuild(TAB_COPY); });
    battles()->addEventListener(EVENT_KEYS[1][0], this, EVENT_KEYS[1][1], [this](rt::Event&) { rebuild(TAB_ARENA); });
    battles()->addEventListener(EVENT_KEYS[2][0], this, EVENT_KEYS[2][1], [this](rt::Event&) { rebuild(TAB_WORLDMAP); });
    rebuild(TAB_COPY);
    rebuild(TAB_WORLDMAP);
    rebuild(TAB_ARENA);
}

void BattleResultListWin::onRemoved() {
    for (const auto& key : EVENT_KEYS) battles()->removeEventListener(key[0], this, key[1]);
}

// A tab that is not selected gets its rows refitted without touching the pane, so they are ready
// when changeTab turns to it.
void BattleResultListWin::rebuild(int tab) {
    if (tab == TAB_COPY) fill(copyRows_, battles()->pveBattleReportList());
    else if (tab == TAB_ARENA) fill(arenaRows_, battles()->arenaBattleReportList());
    else if (tab == TAB_WORLDMAP) fill(worldMapRows_, battles()->worldMapBattleReportList());
    if (tab == selectedTab_) showTab();
}

void BattleResultListWin::changeTab(int tab) {
    // An unknown id is turned away before any state changes, which keeps selectedTab_ at one of
    // the three ids once the constructor has run.
    if (tab != TAB_COPY && tab != TAB_ARENA && tab != TAB_WORLDMAP) return;
    // 0 means that no tab was chosen yet. Without this test tabButton would answer with the copy
    // tab's button for it.
    if (selectedTab_ != 0) tabButton(selectedTab_)->setSelected(false);
    selectedTab_ = tab;
    tabButton(tab)->setSelected(true);
    showTab();
}

void BattleResultListWin::showTab() {
    // The pane is shared, so the row distance has to be set at each switch: 75 for arena rows, 414
    // for the two taller kinds.
    swipePane_->setSpace(selectedTab_ == TAB_ARENA ? ARENA_SPACE : DETAIL_SPACE);
    if (selectedTab_ == TAB_COPY) swipePane_->setItemList(itemsOf(copyRows_));
    else if (selectedTab_ == TAB_ARENA) swipePane_->setItemList(itemsOf(arenaRows_));
    else swipePane_->setItemList(itemsOf(worldMapRows_));
}

// The rows have no click listeners of their own. From the pressed "pbReplay" the loop climbs the
// parents until it meets one of the three row types, whose report then names the battle; reaching
// the pane first means the button was in no known row, and nothing is asked.
void BattleResultListWin::onListClick(rt::Event& e) {
    // Letting go after a swipe can also end in a click, and that must not start a replay.
    if (swipePane_->isDrag()) return;
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    if (!target || target->name() != "pbReplay") return;
    auto* battle = controller::CardBattleController::getInstance();
    for (auto* p = target->parent(); p && p != swipePane_.get(); p = p->parent()) {
        if (auto* copy = dynamic_cast<PVEBattleResultDetailItem*>(p)) {
            // Copy replays are requested by instanceID, arena and world map replays by battleID. A
            // row that holds no report swallows the click.
            if (copy->battleResult()) battle->requestPVEBattleReplay(copy->battleResult()->instanceID);
            return;
        }
        if (auto* arena = dynamic_cast<ArenaBattleResultItem*>(p)) {
            if (arena->battleResult()) battle->requestPVPBattleReplay(arena->battleResult()->battleID);
            return;
        }
        if (auto* world = dynamic_cast<WorldMapBattleResultItem*>(p)) {
            if (world->battleResult()) battle->requestPVPBattleReplay(world->battleResult()->battleID);
            return;
        }
    }
}

}  // namespace view::cardBattle
