/*
 * Runs the task window: a skin with three tabs and one swipe pane, whose rows are DutyItems.
 * Choosing a tab rebuilds its list from the caches. While the window is on the stage, events from
 * the caches rebuild lists too, and showRows lets only the selected tab's list reach the pane.
 * Each list stays in its own member, so the tutorial finds a row by its quest number whatever the
 * pane shows. At the tutorial's end onGuideFinish starts a celebration, which a timed call ends by
 * starting the gift's effect.
 */
#include "view/duty/DutyWin.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "enum/GuideControlsEnum.h"
#include "events/DutyEvent.h"
#include "events/RoleDataEvent.h"
#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/duty/DutyItem.h"
#include "view/item/StoneEffect.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/FullScreenWin.h"
#include "view/utils/VSwipePane.h"

namespace view::duty {

namespace {
using model::global::GameConst;
using model::task::DutyDataCache;

// Listeners and the timed call are removed by owner and name, so adding and removing must use the
// same constant.
const char* const kMainTask = "DutyWin.onMainTask";
const char* const kDuty = "DutyWin.onDuty";
const char* const kMission = "DutyWin.onMission";
const char* const kCelebration = "DutyWin.endCelebration";
constexpr uint32_t GREEN = 0x00FF00;
constexpr const char* CHEST_SUCCESS = "宝箱领取成功";
constexpr double kListX = 42, kListY = 104;

DutyDataCache& cache() { return *DutyDataCache::getInstance(); }
}  // namespace

DutyWin::DutyWin() {
    setName("DutyWin");
    // With alpha 0 the rectangle is invisible, but it gives the window an extent that does not
    // depend on the skin's size.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, GameConst::SCREEN_WIDTH, view::utils::FullScreenWin::LAYOUT_HEIGHT);
    graphics().endFill();

    skin = rt::SkinLibrary::build(SKIN);
    // Centred by its panel: the celebration's light reaches far beyond it.
    const auto panel = rt::SkinLibrary::find(*skin, "bg");
    // A skin without a "bg" part is centred by its whole size.
    const double panelWidth = panel ? panel->width() : skin->width(), panelHeight = panel ? panel->height() : skin->height();
    skin->setX((view::utils::FullScreenWin::LAYOUT_WIDTH - panelWidth) / 2);
    skin->setY((view::utils::FullScreenWin::LAYOUT_HEIGHT - panelHeight) / 2);
    addChild(skin);

    using com::mirastel::components::button::pushButtonFromSkin;
    pbClose = pushButtonFromSkin(*skin, "pbClose");
    tabQuest = pushButtonFromSkin(*skin, "tabQuest");
    tabMission = pushButtonFromSkin(*skin, "tabMission");
    tabDuty = pushButtonFromSkin(*skin, "tabDuty");
    pbGift = pushButtonFromSkin(*skin, "pbGift");
    light = rt::SkinLibrary::find(*skin, "light");
    // The captured pointer is only compared in onClick, never followed. pbGift gets no listener,
    // as it only appears during the celebration.
    for (const auto& b : {pbClose, tabQuest, tabMission, tabDuty}) {
        const rt::DisplayObject* target = b.get();
        b->addEventListener(rt::MouseEvent::CLICK, this, "DutyWin.onClick", [this, target](rt::Event&) { onClick(target); });
    }
    pbGift->setVisible(false);
    if (light) {
        light->setVisible(false);
        light->setMouseEnabled(false);
    }

    swipePane = com::mirastel::components::core::create<view::utils::VSwipePane>();
    swipePane->setName("swipePane");
    swipePane->setPageSize({LIST_WIDTH, LIST_HEIGHT});
    swipePane->setSpace(ROW_PITCH);
    swipePane->setX(kListX);
    swipePane->setY(kListY);
    // The pane takes the light's index and pushes the light up by one, so the rows lie under the
    // celebration's light. In a skin without a light the gift's index serves.
    skin->addChildAt(swipePane, skin->getChildIndex(light ? light.get() : pbGift.get()));

    // Stays empty and off the window until onGuideFinish paints and adds it.
    guideFinish = std::make_shared<rt::Bitmap>();
    guideFinish->setName("guideFinish");
    guideFinish->setMouseEnabled(false);

    // The target test lets only the window's own event through, not one that comes from a row or
    // button inside it.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "DutyWin.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "DutyWin.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

// onRemoved does nothing if the window has already left the stage. The timed call is not ended by
// leaving the stage, so it must go here: its callback holds this.
DutyWin::~DutyWin() {
    onRemoved();
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kCelebration});
}

void DutyWin::onAdded() {
    // The flag keeps a second call from adding the listeners twice; the tab is reset either way.
    if (!listening_) {
        listening_ = true;
        model::role::RoleDataCache::getInstance()->addEventListener(events::RoleDataEvent::MISSION_INFO_UPDATA, this, kMission,
                                                                    [this](rt::Event&) { onMissionUpdate(); });
        cache().addEventListener(events::DutyEvent::DUTY_UPDATE, this, kDuty, [this](rt::Event&) { buildDutyList(); });
        cache().addEventListener(events::DutyEvent::MAIN_TASK, this, kMainTask, [this](rt::Event&) { buildQuestList(); });
    }
    // Every opening starts on the main quests, whose list is built now: the tutorial's last step
    // waits for it to report main task 0 unclaimed.
    changeTab(TAB_QUEST);
}

void DutyWin::onRemoved() {
    if (!listening_) return;
    listening_ = false;
    // Asking hasInstance first keeps a late removal from creating a cache again just to take a
    // listener off it.
    if (model::role::RoleDataCache::hasInstance())
        model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::MISSION_INFO_UPDATA, this, kMission);
    if (DutyDataCache::hasInstance()) {
        cache().removeEventListener(events::DutyEvent::DUTY_UPDATE, this, kDuty);
        cache().removeEventListener(events::DutyEvent::MAIN_TASK, this, kMainTask);
    }
}

void DutyWin::onClick(const rt::DisplayObject* target) {
    if (target == pbClose.get()) {
        if (auto ui = managers::StageManager::uiLayer()) ui->close(ui->dutyWin());
    } else if (target == tabQuest.get()) {
        changeTab(TAB_QUEST);
    } else if (target == tabMission.get()) {
        changeTab(TAB_MISSION);
    } else if (target == tabDuty.get()) {
        changeTab(TAB_DUTY);
    }
}

void DutyWin::changeTab(int32_t tab) {
    // An unknown number is ignored and the present tab stays.
    if (tab != TAB_QUEST && tab != TAB_MISSION && tab != TAB_DUTY) return;
    // Must be set before the list is built: showRows compares against it and would drop the new
    // tab's rows.
    selectedTab_ = tab;
    tabQuest->setSelected(tab == TAB_QUEST);
    tabMission->setSelected(tab == TAB_MISSION);
    tabDuty->setSelected(tab == TAB_DUTY);
    if (tab == TAB_QUEST) buildQuestList();
    else if (tab == TAB_MISSION) buildMissionList();
    else buildDutyList();
}

// A list of another tab is kept by its builder but not shown; choosing that tab builds it afresh.
// Empty entries are left out here, so the pane has no gaps where quests were claimed.
void DutyWin::showRows(int32_t tab, const std::vector<ItemPtr>& rows) {
    if (tab != selectedTab_) return;
    auto list = std::make_shared<view::utils::ItemList>();
    for (const auto& row : rows)
        if (row) list->push_back(row);
    swipePane->setItemList(list);
}

std::vector<DutyWin::ItemPtr> DutyWin::shownRows() const {
    std::vector<ItemPtr> out;
    if (!swipePane->itemList()) return out;
    for (const auto& item : *swipePane->itemList())
        if (auto row = std::dynamic_pointer_cast<DutyItem>(item)) out.push_back(row);
    return out;
}

void DutyWin::buildQuestList() {
    const auto& copies = cache().myMainTaskArray();
    // One slot for each quest, with claimed ones left null, so the index stays the quest number.
    // With quests 0 and 1 claimed, slot 2 is the first row shown, and the tutorial still finds it
    // as row 2.
    std::vector<ItemPtr> rows(copies.size());
    for (size_t q = 0; q < copies.size(); ++q) {
        if (!copies[q] || copies[q]->isGetReward) continue;
        rows[q] = std::make_shared<DutyItem>();
        rows[q]->setQuestID(static_cast<int32_t>(q));
    }
    maintaskItemList_ = std::move(rows);
    showRows(TAB_QUEST, maintaskItemList_);
    // Sent after every build in which quest 0 is unclaimed, whichever tab is selected. It comes
    // after the list is stored, so a listener can ask getControlsByID for a row at once.
    if (!maintaskItemList_.empty() && maintaskItemList_[0]) {
        rt::Event done(rt::Event::COMPLETE);
        dispatchEvent(done);
    }
}

void DutyWin::buildMissionList() {
    auto* role = model::role::RoleDataCache::getInstance();
    for (int32_t m = 0; m < DutyDataCache::MISSIONS; ++m) {
        auto& row = missionItemList_[static_cast<size_t>(m)];
        // A row is kept only while its level is above the stored value plus one. With 4 stored, a
        // row drawn for level 5 fails 5 > 5 and is made anew, so a building raised since then can
        // bring up its claim button.
        if (row && row->level() > role->mission(m + 1) + 1) continue;
        row = std::make_shared<DutyItem>();
        row->setMissionID(m);
    }
    showRows(TAB_MISSION, std::vector<ItemPtr>(missionItemList_.begin(), missionItemList_.end()));
}

void DutyWin::buildDutyList() {
    const auto& duties = cache().getmyDutyArray();
    for (size_t i = 0; i < duties.size(); ++i) {
        // Rows are reused between updates; a new one is made only when there are more duties than
        // rows.
        if (i >= dutyItemList_.size()) dutyItemList_.push_back(std::make_shared<DutyItem>());
        // An empty entry falls back to its place counted from 1: index 2 asks for duty 3.
        dutyItemList_[i]->setDutyID(duties[i] ? duties[i]->id : static_cast<int32_t>(i + 1));
    }
    showRows(TAB_DUTY, dutyItemList_);
}

void DutyWin::onMissionUpdate() {
    // A mission update is taken as a chest that was claimed, and the tip says so. The rows are
    // rebuilt even when another tab is selected.
    if (auto tips = managers::StageManager::tipLayer()) tips->addFloatTip(CHEST_SUCCESS, GREEN);
    buildMissionList();
}

// ---- The tutorial

rt::DisplayObjectPtr DutyWin::getControlsByID(int32_t id) {
    using enums::GuideControlsEnum;
    // Gives null for a claimed quest and for a number past the end, so the cases below can ask for
    // a row without a test of their own.
    auto row = [this](size_t q) -> ItemPtr { return q < maintaskItemList_.size() ? maintaskItemList_[q] : nullptr; };
    // Opens or closes a row's buttons, so that a press during the tutorial can only reach the
    // wanted one. The setting belongs to the row object and goes with it when buildQuestList makes
    // new rows.
    auto clickable = [&](size_t q, bool on) {
        if (auto r = row(q)) r->setMouseChildren(on);
    };
    switch (id) {
        case GuideControlsEnum::DUTYWIN_GO:
            // The two claim steps close row 2; it must be opened again before its go button can be
            // pressed.
            clickable(2, true);
            return row(2) ? row(2)->pbGo : nullptr;
        case GuideControlsEnum::DUTYWIN_GET:
            clickable(1, false);
            clickable(2, false);
            // The button is returned even if the row does not show it at the moment.
            return row(0) ? row(0)->pbGetReward : nullptr;
        case GuideControlsEnum::DUTYWIN_GET2:
            clickable(0, false);
            clickable(1, true);
            clickable(2, false);
            return row(1) ? row(1)->pbGetReward : nullptr;
        default: return nullptr;
    }
}

// Locks more than the scrolling: the tabs and the close button go with it, so the player cannot
// leave the list while it is off.
void DutyWin::setScrollEnabled(bool enabled) {
    swipePane->setScrollEnabled(enabled);
    for (const auto& b : {pbClose, tabQuest, tabMission, tabDuty}) b->setMouseEnabled(enabled);
}

void DutyWin::onGuideFinish() {
    guideFinish->setBitmapData(::utils::GameResource::getBitmapResource(std::string(CONGRATULATIONS)));
    guideFinish->setX((view::utils::FullScreenWin::LAYOUT_WIDTH - guideFinish->width()) / 2);
    guideFinish->setY((view::utils::FullScreenWin::LAYOUT_HEIGHT - guideFinish->height()) / 2);
    // Added to the window and not to the skin, because its position is worked out in the window's
    // coordinates.
    addChild(guideFinish);
    pbGift->setVisible(true);
    if (light) {
        light->setVisible(true);
        // Its point (400, 400) on the screen centre, in the coordinates of its parent.
        const rt::Point centre{GameConst::SCREEN_WIDTH / 2.0, GameConst::SCREEN_HEIGHT / 2.0};
        // If the centre falls on (300, 200) in the parent's coordinates, a pivot of 400 puts the
        // light at (-100, -200). Without a parent the screen's own coordinates are used.
        rt::Point at = centre;
        if (auto* parent = light->parent()) at = parent->globalToLocal(centre);
        light->setX(at.x - LIGHT_PIVOT);
        light->setY(at.y - LIGHT_PIVOT);
    }
    celebrating_ = true;
    // The window cannot be closed by its button until endCelebration turns it on again.
    pbClose->setMouseEnabled(false);
    managers::HeartbeatManager::addTimeCall(CELEBRATION_MS, rt::Callback::of(this, kCelebration, [this] { endCelebration(); }), 0);
}

void DutyWin::endCelebration() {
    // Without a running celebration nothing happens, so a repeated call does not start the gift's
    // effect twice.
    if (!celebrating_) return;
    celebrating_ = false;
    guideFinish->setBitmapData(nullptr);
    if (guideFinish->parent()) removeChild(guideFinish.get());
    if (light) light->setVisible(false);
    pbGift->setVisible(false);
    pbClose->setMouseEnabled(true);
    // Comes last, when the celebration's pictures are already gone. shared_from_this needs the
    // window to be owned by a shared pointer. Only the target's x depends on the screen's shape.
    view::item::StoneEffect::start(pbGift, std::static_pointer_cast<rt::DisplayObject>(shared_from_this()), GIFT_KIND,
                                   GameConst::isIphone5Series() ? GIFT_TARGET_X_WIDE : GIFT_TARGET_X, GIFT_TARGET_Y, GIFT_FLY_X,
                                   GIFT_FLY_Y);
}

}  // namespace view::duty
