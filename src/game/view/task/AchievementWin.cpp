/*
 * Shows the open achievements as a swipeable list and sends the claim for a tapped one. Being
 * added to the stage subscribes to the two data caches and builds the rows; being removed
 * unsubscribes and drops them, so rows exist only for one opening. In between, update events
 * redraw single rows in place, and taps arrive through the pane's click listener. The level-up
 * effect runs apart from this on a heartbeat timer, which removal from the stage leaves running
 * and the destructor cancels.
 */
#include "view/task/AchievementWin.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/AchievementController.h"
#include "effect/EffectPlayer.h"
#include "events/AchievementEvent.h"
#include "events/RoleDataEvent.h"
#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "model/task/AchievementDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/layers/UILayer.h"
#include "view/task/AchievementItem.h"
#include "view/utils/FullScreenWin.h"
#include "view/utils/VSwipePane.h"

namespace view::task {

namespace {
using model::task::AchievementDataCache;
// Each name, paired with the window's pointer, identifies a registration, so adding and removing
// must use the same constant.
const char* const kUpdate = "AchievementWin.onUpdate";
const char* const kLevelUp = "AchievementWin.onKingLevelUp";
const char* const kLevelUpEnd = "AchievementWin.onLevelUpEnd";
constexpr double LIST_X = 30, LIST_Y = 70, LIST_W = 700, LIST_H = 470;
}  // namespace

AchievementWin::AchievementWin() {
    setName("AchievementWin");
    // The fill has alpha 0: it spans the full layout area without being seen.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, view::utils::FullScreenWin::LAYOUT_WIDTH, view::utils::FullScreenWin::LAYOUT_HEIGHT);
    graphics().endFill();
    skin = rt::SkinLibrary::build(SKIN);
    skin->setX((view::utils::FullScreenWin::LAYOUT_WIDTH - skin->width()) / 2);
    skin->setY((view::utils::FullScreenWin::LAYOUT_HEIGHT - skin->height()) / 2);
    addChild(skin);
    pbClose = com::mirastel::components::button::pushButtonFromSkin(*skin, "pbClose");
    pbClose->addEventListener(rt::MouseEvent::CLICK, this, "AchievementWin.close", [this](rt::Event&) {
        // onKingLevelUp() disables the button for the length of the effect; a click that still
        // arrives then is dropped here.
        if (!pbClose->enabled()) return;
        if (auto ui = managers::StageManager::uiLayer()) ui->close(ui->achievementWin());
    });

    swipePane = com::mirastel::components::core::create<view::utils::VSwipePane>();
    swipePane->setName("swipePane");
    swipePane->setPageSize({LIST_W, LIST_H});
    swipePane->setSpace(ROW_PITCH);
    swipePane->setX(LIST_X);
    swipePane->setY(LIST_Y);
    swipePane->addEventListener(rt::MouseEvent::CLICK, this, "AchievementWin.onRowClick", [this](rt::Event& e) { onRowClick(e); });
    skin->addChild(swipePane);

    addEventListener(rt::Event::ADDED_TO_STAGE, this, "AchievementWin.added", [this](rt::Event& e) {
        // Only the window's own arrival counts; an event with a child as its target must not
        // rebuild the list.
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "AchievementWin.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

AchievementWin::~AchievementWin() {
    // Covers a window destroyed while still on the stage. After an ordinary removal it runs a
    // second time, where listening_ is already false and only the empty list is set again.
    onRemoved();
    // The timer's callback captures this pointer, so a pending call must not outlive the window.
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kLevelUpEnd});
}

void AchievementWin::onAdded() {
    // The flag keeps a repeated arrival from subscribing twice; the rows are rebuilt either way.
    if (!listening_) {
        AchievementDataCache::getInstance()->addEventListener(events::AchievementEvent::ACHIEVEMENT_UPDATE, this, kUpdate,
                                                              [this](rt::Event& e) { onUpdate(e); });
        model::role::RoleDataCache::getInstance()->addEventListener(events::RoleDataEvent::KING_LEVL_UP, this, kLevelUp,
                                                                    [this](rt::Event&) { onKingLevelUp(); });
        listening_ = true;
    }
    buildRows();
}

void AchievementWin::onRemoved() {
    if (listening_) {
        listening_ = false;
        // Asks for the instance first, so that teardown does not call getInstance() on a cache
        // that no longer exists.
        if (AchievementDataCache::hasInstance())
            AchievementDataCache::getInstance()->removeEventListener(events::AchievementEvent::ACHIEVEMENT_UPDATE, this, kUpdate);
        if (model::role::RoleDataCache::hasInstance())
            model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::KING_LEVL_UP, this, kLevelUp);
    }
    rows_.clear();
    if (swipePane) swipePane->setItemList(std::make_shared<view::utils::ItemList>());
}

void AchievementWin::buildRows() {
    rows_.clear();
    const auto& ordered = AchievementDataCache::getInstance()->getMyAchievements();
    for (size_t i = 0; i < ordered.size(); ++i) {
        const auto& a = ordered[i];
        if (!a || a->hasGetReward) continue;
        auto row = std::make_shared<AchievementItem>();
        row->setAchievement(a);
        // The index counts the skipped entries too, so neighbouring rows may share a shade. Take A
        // unfinished, B finished, C claimed, D finished, E unfinished: the list becomes D, B, A, E
        // with indexes 3, 1, 0, 4, that is light, light, dark, dark.
        row->setIndexColor(static_cast<int32_t>(i));
        // Inserting at the front puts a later finished entry above an earlier one, while
        // unfinished entries keep their order behind them.
        if (a->isFinished) rows_.insert(rows_.begin(), row);
        else rows_.push_back(row);
    }
    auto list = std::make_shared<view::utils::ItemList>(rows_.begin(), rows_.end());
    swipePane->setItemList(list);
}

// Finds the row by the identity of the record, not by its id, so the event must carry the same
// object the row was built from. The row is redrawn where it stands: one that has just become
// finished or claimed keeps its place until the next opening builds the list again. The cast holds
// because this handler is registered for ACHIEVEMENT_UPDATE alone.
void AchievementWin::onUpdate(rt::Event& e) {
    const auto& a = static_cast<events::AchievementEvent&>(e).achievement();
    if (!a) return;
    for (const auto& row : rows_)
        if (row->achievement() == a) row->redraw();
}

void AchievementWin::onRowClick(rt::Event& e) {
    // A click that belongs to a swipe of the list must not claim a reward.
    if (swipePane->isDrag()) return;
    for (const auto& row : rows_) {
        if (e.target() != static_cast<rt::EventDispatcher*>(row.get())) continue;
        const auto& a = row->achievement();
        // The state is read from the record at the moment of the tap, so a row whose claim has
        // been recorded sends nothing more.
        if (a && a->isFinished && !a->hasGetReward) controller::AchievementController::getInstance()->getReward(a->id);
        return;
    }
}

void AchievementWin::onKingLevelUp() {
    pbClose->setEnabled(false);
    // An effect that is still playing is kept as it is; only the timer call below is made again,
    // under the same key.
    if (!levelUpEffect_) {
        levelUpEffect_ = std::make_shared<effect::EffectPlayer>();
        levelUpEffect_->setName("levelUpEffect");
        levelUpEffect_->setEffectFile(LEVEL_UP_EFFECT);
        // The effect is stretched by different factors across and down, and starts at the skin's
        // top left corner.
        levelUpEffect_->setScaleX(4);
        levelUpEffect_->setScaleY(6);
        levelUpEffect_->setX(skin->x());
        levelUpEffect_->setY(skin->y());
        levelUpEffect_->setMouseEnabled(false);
        addChild(levelUpEffect_);
        levelUpEffect_->play();
    }
    managers::HeartbeatManager::addTimeCall(LEVEL_UP_TIME, rt::Callback::of(this, kLevelUpEnd, [this] { onLevelUpEnd(); }), 0);
}

// Removes its own timer entry, takes the effect off the window and gives the close button back.
// Resetting the pointer matters, since onKingLevelUp() builds and plays a new effect only when
// there is none.
void AchievementWin::onLevelUpEnd() {
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kLevelUpEnd});
    if (levelUpEffect_) {
        levelUpEffect_->stop();
        if (levelUpEffect_->parent()) removeChild(levelUpEffect_.get());
        levelUpEffect_.reset();
    }
    pbClose->setEnabled(true);
}

}  // namespace view::task
