/*
 * Shows the story map through a screen-wide scroll window and turns touches into scrolling or the
 * choice of a copy. A press starts a drag and the release decides whether it counted as one; a
 * plain tap climbs from its target to a mark and goes on to scrollToCopy, which selects, scrolls
 * and opens the info tip. Drags and tweens both move offset_ through setOffset. Clouds, timers and
 * data listeners are started by onAdded and ended by onRemoved. During the tutorial dragging is
 * off and only marks handed to the guide answer taps.
 */
#include "view/army/StoryCopyPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "enum/GuideControlsEnum.h"
#include "enum/GuideStepEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/army/ArmyEvent.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "platform/Application.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/tween/Tweener.h"
#include "utils/GameResource.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/worldMap/PlayerPositionInfo.h"

namespace view::army {
namespace {
using model::global::GameConst;
constexpr const char* MOVE_CALL = "StoryCopyPage.moveClouds";
constexpr const char* NEW_CLOUD_CALL = "StoryCopyPage.newCloud";

// Reads the copy number out of a mark's name: copy12 gives 12, while copy, copy1a and cloud3 give
// 0, which means no copy.
int markID(const rt::DisplayObject& mark) {
    const std::string& name = mark.name();
    if (name.size() <= 4 || name.compare(0, 4, "copy") != 0) return 0;
    int id = 0;
    for (size_t i = 4; i < name.size(); ++i) {
        // Testing id before it is multiplied stops a long run of digits from overflowing the int.
        if (name[i] < '0' || name[i] > '9' || id > CopySceneMap::TOTAL_COPY) return 0;
        id = id * 10 + (name[i] - '0');
    }
    return id;
}
bool inTutorial() { return model::role::RoleDataCache::getInstance()->guideStep() < enums::GuideStepEnum::BACK_CITY; }
}  // namespace

StoryCopyPage::StoryCopyPage() {
    setName("StoryCopyPage");
    copyMap_ = std::make_shared<CopySceneMap>();
    addChild(copyMap_);
    skin_ = rt::SkinLibrary::build(SKIN);
    // The skin lies over the map, so it must let touches through.
    skin_->setMouseEnabled(false);
    skin_->setMouseChildren(false);
    addChild(skin_);
    mapHeight_ = copyMap_->background()->height();
    // A map narrower than the screen gets 0, which keeps it still and the later clamps valid.
    maxOffset_ = std::max(0.0, copyMap_->width() - GameConst::SCREEN_WIDTH);
    setOffset(0);

    copyMap_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, "StoryCopyPage.press", [this](rt::Event& e) {
        onPress(static_cast<rt::MouseEvent&>(e).stageX);
    });
    copyMap_->addEventListener(rt::MouseEvent::CLICK, this, "StoryCopyPage.tap",
                               [this](rt::Event& e) { onTap(dynamic_cast<rt::DisplayObject*>(e.target())); });
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "StoryCopyPage.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "StoryCopyPage.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

StoryCopyPage::~StoryCopyPage() {
    if (tween_) tween_->kill();
    onRemoved();
}

int StoryCopyPage::selectedCopyID() const { return selected_ ? markID(*selected_) : 0; }

void StoryCopyPage::show(rt::DisplayObjectContainer* parent, int index) {
    if (!parent) return;
    parent->addChildAt(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()),
                       std::clamp(index, 0, parent->numChildren()));
}

void StoryCopyPage::remove() {
    if (auto* p = parent()) p->removeChild(this);
}

// Lets the tweener treat the scroll position as a property named offset; scrollTo relies on this
// and on the setter below.
std::optional<double> StoryCopyPage::getTweenProperty(const std::string& name) const {
    if (name == "offset") return offset_;
    return rt::Sprite::getTweenProperty(name);
}

bool StoryCopyPage::setTweenProperty(const std::string& name, double value) {
    if (name == "offset") {
        setOffset(value);
        return true;
    }
    return rt::Sprite::setTweenProperty(name, value);
}

// No clamping happens here: scrollTo and onMove bring the value into 0 to maxOffset_ first.
void StoryCopyPage::setOffset(double value) {
    offset_ = value;
    copyMap_->setScrollRect(rt::Rect{offset_, 0, static_cast<double>(GameConst::SCREEN_WIDTH), mapHeight_});
}

void StoryCopyPage::scrollTo(double target) {
    target = std::clamp(target, 0.0, maxOffset_);
    if (target == offset_) return;
    // One tween at a time may drive offset_, otherwise the old and the new one would pull the map
    // two ways.
    if (tween_) tween_->kill();
    tween_ = rt::Tweener::to(std::static_pointer_cast<rt::TweenTarget>(std::static_pointer_cast<rt::Sprite>(shared_from_this())),
                             SCROLL_SECONDS, rt::TweenOptions().set("offset", target));
}

void StoryCopyPage::onCopyChange() {
    if (auto tips = managers::StageManager::tipLayer()) tips->removeWin();
    selected_.reset();
    refreshMarks();
}

// Sets each mark from the config and the army data: hidden while the copy before it is unfinished,
// else finished or open; a preCopy of 0 means no condition. The old markers go first, so repeated
// runs do not stack arrows.
void StoryCopyPage::refreshMarks() {
    for (const auto& m : markers_)
        if (m->parent()) m->parent()->removeChild(m.get());
    markers_.clear();
    const auto* config = managers::ConfigDataCache::getInstance();
    const auto* armies = model::army::ArmyDataCache::getInstance();
    const int shown = copyMap_->currentMap();
    for (int id = 1; id <= CopySceneMap::TOTAL_COPY; ++id) {
        const auto row = config->getCopyByID(id);
        if (!row) continue;
        const auto mark = copyMap_->mark(id);
        if (row->preCopy != 0 && !armies->copyIsFinished(row->preCopy)) {
            mark->setVisible(false);
            continue;
        }
        mark->setVisible(true);
        if (armies->copyIsFinished(id)) {
            mark->gotoAndStop(CopySceneMap::FINISHED_FRAME);
            continue;
        }
        mark->gotoAndStop(CopySceneMap::OPEN_FRAME);
        // Only the chapter on view gets arrows: map 0 covers ids 1 to NUM_COPY, map 1 the next
        // NUM_COPY.
        if (id > NUM_COPY * shown && id <= NUM_COPY * (shown + 1)) {
            auto marker = std::make_shared<NewCopySceneTip>();
            marker->setX(mark->x() + MARKER_DX);
            marker->setY(mark->y() + MARKER_DY);
            copyMap_->addChild(marker);
            markers_.push_back(marker);
        }
    }
}

void StoryCopyPage::scrollToCopy(int id) {
    const auto mark = copyMap_->mark(id);
    if (!mark) return;
    // Set early because updateStaminaColor, called at the end, finds the copy through selected_.
    // Without the layers the selection and the scroll still take effect.
    selected_ = mark;
    // Aims to put the mark in mid-screen; near either end of the map scrollTo clamps the target
    // and the mark stays off centre.
    scrollTo(mark->x() - (GameConst::SCREEN_WIDTH >> 1));
    auto layer = managers::StageManager::uiLayer();
    auto tips = managers::StageManager::tipLayer();
    if (!layer || !tips || !layer->playerInfoWin()) return;
    layer->playerInfoWin()->setCopy(managers::ConfigDataCache::getInstance()->getCopyByID(id));
    tips->showWin(layer->playerInfoWin());
    updateStaminaColor();
}

void StoryCopyPage::updateStaminaColor() {
    const int id = selectedCopyID();
    const auto row = id ? managers::ConfigDataCache::getInstance()->getCopyByID(id) : nullptr;
    auto layer = managers::StageManager::uiLayer();
    if (!row || !layer || !layer->playerInfoWin()) return;
    // Having exactly the cost is enough: at a cost of 6, stamina 6 shows the normal colour and 5
    // the red one.
    const bool enough = model::role::RoleDataCache::getInstance()->physicalPower() >= row->costPhysicalPower;
    layer->playerInfoWin()->costText()->setColorTransform(enough ? GameConst::NORMAL_COLOR : GameConst::RED_COLOR);
}

void StoryCopyPage::onPress(double stageX) {
    if (!scrollEnabled_) return;
    isDrag_ = false;
    // A touch stops a map that is still gliding, so the drag starts from where it stands.
    if (tween_) {
        tween_->kill();
        tween_.reset();
    }
    pressX_ = stageX;
    pressTime_ = rt::Application::instance().getTimer();
    // Offset 100 pressed at 300 gives 400; a move to 250 then sets offset 150, so the map keeps up
    // with the finger.
    dragOrigin_ = offset_ + stageX;
    stageListeners_.listen(*this, rt::MouseEvent::MOUSE_MOVE, this, "StoryCopyPage.move",
                           [this](rt::Event& e) { onMove(static_cast<rt::MouseEvent&>(e).stageX); });
    stageListeners_.listen(*this, rt::MouseEvent::MOUSE_UP, this, "StoryCopyPage.release",
                           [this](rt::Event& e) { onRelease(static_cast<rt::MouseEvent&>(e).stageX); });
}

void StoryCopyPage::onMove(double stageX) { setOffset(std::clamp(dragOrigin_ - stageX, 0.0, maxOffset_)); }

void StoryCopyPage::onRelease(double stageX) {
    stageListeners_.clear();
    const double d = pressX_ - stageX;
    // onTap reads this flag, so a release far from the press does not also pick a copy.
    isDrag_ = std::abs(d) > DRAG_DISTANCE;
    const int32_t held = rt::Application::instance().getTimer() - pressTime_;
    // A quick, long swipe glides on: 80 pixels to the left, if they pass both limits, send the map
    // 240 further, or to its end.
    if (held < GameConst::FAST_DRAG_TIME && std::abs(d) > GameConst::FAST_DRAG_DISTANCE) scrollTo(offset_ + 3 * d);
}

void StoryCopyPage::onTap(rt::DisplayObject* target) {
    if (isDrag_) return;
    // The mark is the map's child that the target lies in.
    rt::DisplayObject* mark = target;
    while (mark && mark->parent() != copyMap_.get()) mark = mark->parent();
    // Null here means the target was the map itself or lay outside it.
    if (!mark) return;
    const int id = markID(*mark);
    if (id == 0) return;
    if (!scrollEnabled_ && !guideMarks_.count(mark)) return;
    scrollToCopy(id);
}

// Handing a mark to the guide also unlocks it for taps; asking for copy 2 locks copy 1 again, and
// other ids change nothing.
rt::DisplayObjectPtr StoryCopyPage::getControlsByID(int32_t id) {
    if (id == enums::GuideControlsEnum::EXPEDITIONWIN_COPY1) {
        guideMarks_.insert(copyMap_->mark(1).get());
        return copyMap_->mark(1);
    }
    if (id == enums::GuideControlsEnum::EXPEDITIONWIN_COPY2) {
        guideMarks_.erase(copyMap_->mark(1).get());
        guideMarks_.insert(copyMap_->mark(2).get());
        return copyMap_->mark(2);
    }
    return nullptr;
}

int StoryCopyPage::randomInt(int least, int most) { return std::uniform_int_distribution<int>(least, most)(random_); }

void StoryCopyPage::addCloud(int id, double x) {
    auto cloud = std::make_shared<rt::Bitmap>(
        ::utils::GameResource::getResourceByID(::utils::GameResource::COPYSCENE_CLOUD_CLASS, id));
    cloud->setName("cloud" + std::to_string(id));
    cloud->setX(x);
    cloud->setY(id % 2 != 0 ? mapHeight_ - cloud->height() : 0);
    cloud->setMouseEnabled(false);
    // Above the background, beneath the marks and the markers.
    copyMap_->addChildAt(cloud, std::min(1, copyMap_->numChildren()));
    clouds_.push_back(cloud);
}

void StoryCopyPage::moveClouds() {
    for (auto it = clouds_.begin(); it != clouds_.end();) {
        auto& cloud = *it;
        cloud->setX(cloud->x() - 1);
        // x counts from the map's left edge, so a cloud goes once its right edge has passed that,
        // not when it leaves the view.
        if (cloud->x() + cloud->width() < 0) {
            if (cloud->parent()) cloud->parent()->removeChild(cloud.get());
            it = clouds_.erase(it);
        } else {
            ++it;
        }
    }
}

void StoryCopyPage::onAdded() {
    scrollEnabled_ = !inTutorial();
    copyMap_->setMouseEnabled(true);
    if (scrollEnabled_) guideMarks_.clear();
    managers::HeartbeatManager::addTimeCall(CLOUD_MOVE_INTERVAL, rt::Callback::of(this, MOVE_CALL, [this] { moveClouds(); }));
    managers::HeartbeatManager::addTimeCall(NEW_CLOUD_INTERVAL, rt::Callback::of(this, NEW_CLOUD_CALL, [this] {
        // New clouds come in at the right edge of the present view, wherever the map is scrolled
        // to.
        addCloud(randomInt(0, CLOUD_KINDS - 1), offset_ + GameConst::SCREEN_WIDTH);
    }));
    // Stopping at CLOUD_KINDS - 2 leaves room for k + 1. Neighbouring ids differ in parity, so one
    // cloud runs along the top and the other along the bottom.
    const int k = randomInt(0, CLOUD_KINDS - 2);
    addCloud(k, randomInt(0, GameConst::SCREEN_WIDTH));
    addCloud(k + 1, randomInt(0, GameConst::SCREEN_WIDTH));
    if (!listening_) {
        listening_ = true;
        model::army::ArmyDataCache::getInstance()->addEventListener(model::army::ArmyEvent::COPY_PROGRESS_UPDATE, this,
                                                                    "StoryCopyPage.progress", [this](rt::Event&) { refreshMarks(); });
        model::role::RoleDataCache::getInstance()->addEventListener(events::RoleDataEvent::BIGMAP_OTHER_INFO_UPDATE, this,
                                                                    "StoryCopyPage.stamina", [this](rt::Event&) { updateStaminaColor(); });
    }
    // Progress and stamina may have changed while nothing listened, so both are brought up to date
    // at once.
    refreshMarks();
    updateStaminaColor();
}

// Runs on leaving the stage and again from the destructor, so each step must bear being repeated;
// listening_ and the emptied cloud list see to that.
void StoryCopyPage::onRemoved() {
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, MOVE_CALL});
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, NEW_CLOUD_CALL});
    stageListeners_.clear();
    for (const auto& c : clouds_)
        if (c->parent()) c->parent()->removeChild(c.get());
    clouds_.clear();
    if (listening_) {
        listening_ = false;
        if (model::army::ArmyDataCache::hasInstance())
            model::army::ArmyDataCache::getInstance()->removeEventListener(model::army::ArmyEvent::COPY_PROGRESS_UPDATE, this,
                                                                           "StoryCopyPage.progress");
        if (model::role::RoleDataCache::hasInstance())
            model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::BIGMAP_OTHER_INFO_UPDATE,
                                                                           this, "StoryCopyPage.stamina");
    }
    selected_.reset();
}

}  // namespace view::army
