/*
 * Displays one army slot and turns its buttons into requests. Changes of army, selection or stage
 * go through updateView, which draws either the empty slot with clear or the army with showHeads
 * and showStatus. For a travelling army showStatus works out the time left and starts a countdown,
 * which then edits the time text alone until it ends or the slot leaves the stage. The click
 * handlers check the army's status and call a controller; where that call reports success or
 * failure, the local army changes only after success.
 */
#include "view/army/ExpeditionArmyItem.h"

#include <cmath>
#include <regex>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/utils/DateTool.h"
#include "controller/AllianceController.h"
#include "controller/ArenaController.h"
#include "controller/ArmyController.h"
#include "controller/WorldMapController.h"
#include "enum/GuideStepEnum.h"
#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/global/GameConst.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/layers/TipLayer.h"
#include "view/utils/BitmapTextPainter.h"

namespace view::army {
namespace {

using enums::HeroStatusEnum;
using enums::InternalLanguageEnum;
using managers::LanguageManager;
using model::global::GameConst;

constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t RED = 0xFF0000;

// An id without a text gives an empty string, so the callers need no check.
std::string text(int32_t id) { return LanguageManager::getInternalString(id).value_or(""); }

bool inTutorial() { return model::role::RoleDataCache::getInstance()->guideStep() < enums::GuideStepEnum::BACK_CITY; }

void floatTip(int32_t id, uint32_t colour) { managers::StageManager::tipLayer()->addFloatTip(text(id), colour); }

// The up picture also serves as the over state. The button starts hidden, and showStatus decides
// when it appears.
std::shared_ptr<view::utils::BitmapButton> commonButton(const char* up, const char* down, int32_t label) {
    auto b = com::mirastel::components::core::create<view::utils::BitmapButton>(up);
    b->setOverStatus(std::string(up));
    b->setDownStatus(std::string(down));
    b->setTextSize(16);
    b->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    b->setLabel(text(label));
    b->setVisible(false);
    return b;
}

// The target's name up to its first "_".
std::string targetName(const model::army::ArmyVo& army) { return army.targetName.substr(0, army.targetName.find('_')); }

}  // namespace

ExpeditionArmyItem::ExpeditionArmyItem() {
    setName("ExpeditionArmyItem");
    background = std::make_shared<rt::Bitmap>();
    addChild(background);
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    txIndex = rt::SkinLibrary::child<rt::TextField>(*skin, "txIndex");
    txStatus = rt::SkinLibrary::child<rt::TextField>(*skin, "txStatus");
    txTime = rt::SkinLibrary::child<rt::TextField>(*skin, "txTime");
    for (const auto& t : {txIndex, txStatus, txTime}) t->setMouseEnabled(false);
    pbClose = com::mirastel::components::button::pushButtonFromSkin(*skin, "pbClose");
    pbClose->addEventListener(rt::MouseEvent::CLICK, this, "onPbClosedClick", [this](rt::Event& e) {
        // A click on the slot itself selects it in the army page, so the button's click must not
        // travel on to the slot. The heads and the other two buttons stop theirs for the same
        // reason.
        e.stopPropagation();
        onPbClosedClick();
    });
    // A slot built while the tutorial runs never shows its close button.
    if (inTutorial()) pbClose->setVisible(false);

    for (int i = 0; i < model::army::ArmyVo::HERO_SLOTS; ++i) {
        auto head = std::make_shared<rt::Sprite>();
        head->setName("head" + std::to_string(i));
        head->setX(HEAD_X + HEAD_SPACING * i);
        head->setY(HEAD_Y);
        head->setScaleX(HEAD_SCALE);
        head->setScaleY(HEAD_SCALE);
        head->setButtonMode(true);
        // The captured index is the place in the army's heroList, and it also makes the listener
        // name differ from head to head.
        head->addEventListener(rt::MouseEvent::CLICK, this, "onRemoveClick" + std::to_string(i), [this, i](rt::Event& e) {
            e.stopPropagation();
            onRemoveClick(i);
        });
        addChild(head);
        heroHeads[static_cast<size_t>(i)] = head;
    }
    txArmyStatus = std::make_shared<rt::Bitmap>();
    txArmyStatus->setMouseEnabled(false);
    addChild(txArmyStatus);

    pbRetreat = commonButton(GameConst::COMMON_RED_BUTTON, GameConst::COMMON_RED_BUTTON_DOWN, InternalLanguageEnum::RETREAT);
    pbFastArrive =
        commonButton(GameConst::COMMON_GREEN_BUTTON, GameConst::COMMON_GREEN_BUTTON_DOWN, InternalLanguageEnum::FASTGO);
    pbRetreat->setX(388);
    pbRetreat->setY(58);
    pbFastArrive->setX(388);
    pbFastArrive->setY(118);
    pbRetreat->addEventListener(rt::MouseEvent::CLICK, this, "onRetreatClick", [this](rt::Event& e) {
        e.stopPropagation();
        onRetreatClick();
    });
    pbFastArrive->addEventListener(rt::MouseEvent::CLICK, this, "onFastArriveClick", [this](rt::Event& e) {
        e.stopPropagation();
        onFastArriveClick();
    });
    addChild(pbRetreat);
    addChild(pbFastArrive);

    // The countdown starts only on the stage, so an army set earlier gets its clock running here,
    // with the time worked out anew.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAdded", [this](rt::Event& e) {
        if (e.target() != static_cast<rt::EventDispatcher*>(this)) return;
        updateView();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onRemoved", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) stopCountDown();
    });
    updateView();
}

// The timer callback captures this slot and must be gone before it is.
ExpeditionArmyItem::~ExpeditionArmyItem() { stopCountDown(); }

void ExpeditionArmyItem::setArmy(std::shared_ptr<model::army::ArmyVo> value) {
    army_ = std::move(value);
    updateView();
}

void ExpeditionArmyItem::setSelected(bool value) {
    selected_ = value;
    updateView();
}

// A new callback is built at each call, always from the same owner and name. stopCountDown relies
// on this to find the running one by its key.
rt::Callback ExpeditionArmyItem::tick() {
    return rt::Callback::of(this, "ExpeditionArmyItem.onTimerTick", [this] { onTimerTick(); });
}

// The selected background is set in both cases, so an empty slot can be shown as selected too.
void ExpeditionArmyItem::updateView() {
    background->setBitmapData(::utils::GameResource::getBitmapResource(selected_ ? SELECTED_BACKGROUND : BACKGROUND));
    if (!army_) {
        clear();
        return;
    }
    txIndex->setText(army_->name());
    // Takes away the large line that clear painted for the empty slot.
    txArmyStatus->setBitmapData(nullptr);
    showHeads();
    showStatus();
}

void ExpeditionArmyItem::showHeads() {
    for (size_t i = 0; i < heroHeads.size(); ++i) {
        auto& head = *heroHeads[i];
        // Old pictures go first, so a repeated call does not stack them. A place without a hero
        // stays as an empty sprite and the other heads do not move.
        head.removeChildren();
        const auto& hero = army_ ? army_->heroList[i] : nullptr;
        if (!hero) continue;
        auto picture = ::utils::GameResource::getResourceByName(::utils::GameResource::HERO_HEADIMG_CLASS, hero->headResource);
        head.addChild(std::make_shared<rt::Bitmap>(picture, true));
    }
}

// Needs an army. The switch only collects the text and three flags, and the end of the method
// applies them together, so a status that sets no flag hides both buttons and stops the clock. A
// status without a case shows empty text.
void ExpeditionArmyItem::showStatus() {
    const auto& a = *army_;
    const std::string x = std::to_string(a.targetX), y = std::to_string(a.targetY);
    // Named targets get the bracketed form and resource cells the plain one: target 12, 34 gives
    // "(12,34)" or "12,34".
    const std::string bracketed = "(" + x + "," + y + ")", plain = x + "," + y;
    std::string status, time;
    bool retreat = false, fast = false, timed = false;
    switch (a.status) {
        case HeroStatusEnum::IN_COPYSCENE: status = text(InternalLanguageEnum::HERO_IN_COPYSCENE); break;
        case HeroStatusEnum::IN_ARENA:
            if (model::cardBattle::CardBattleDataCache::getInstance()->isArenaTime()) {
                status = text(InternalLanguageEnum::HERO_IN_ARENA_FIGHTING);
            } else {
                status = text(InternalLanguageEnum::HERO_IN_ARENA_WAITING);
                // An army in the arena can be called back only outside arena time.
                retreat = true;
            }
            break;
        case HeroStatusEnum::WORLD_EXPEDITION_GOING:
            status = LanguageManager::fill(text(InternalLanguageEnum::HERO_EXPEDITION_GOING),
                                           {{"name", targetName(a)}, {"position", bracketed}});
            timed = retreat = fast = true;
            break;
        case HeroStatusEnum::WORLD_EXPEDITION_BATTLE: status = text(InternalLanguageEnum::HERO_EXPEDITION_FIGHTING); break;
        case HeroStatusEnum::WORLD_EXPEDITION_RETURNING:
            status = LanguageManager::fill(text(InternalLanguageEnum::HERO_EXPEDITION_RETURNING),
                                           {{"name", targetName(a)}, {"position", bracketed}});
            // A returning army can be hurried but not called back, as it is already on its way
            // home.
            timed = fast = true;
            break;
        case HeroStatusEnum::STAY_IN_WALL:
            status = text(InternalLanguageEnum::HERO_IN_WALL);
            retreat = true;
            break;
        case HeroStatusEnum::STAY_IN_OTHER_PORT:
            status = LanguageManager::fill(text(InternalLanguageEnum::STAY_IN_OTHER_PORT),
                                           {{"name", targetName(a)}, {"position", bracketed}});
            retreat = true;
            break;
        case HeroStatusEnum::WORLD_RESOURCE_GOING:
            status = LanguageManager::fill(text(InternalLanguageEnum::HERO_EXPEDITION_GOING),
                                           {{"name", RESOURCE_CELL_NAME}, {"position", plain}});
            timed = retreat = fast = true;
            break;
        case HeroStatusEnum::WORLD_RESOURCE_RETURNING:
            status = LanguageManager::fill(text(InternalLanguageEnum::HERO_EXPEDITION_RETURNING),
                                           {{"name", RESOURCE_CELL_NAME}, {"position", plain}});
            timed = fast = true;
            break;
        default: break;
    }
    if (timed) {
        int heroes = 0;
        remainTime_ = getTime(a, &heroes);
        // An army without heroes has no speed, so its time is left blank instead of showing zero.
        const std::string value = heroes == 0 ? std::string() : com::mirastel::utils::DateTool::secondToString(
                                                                     static_cast<uint32_t>(remainTime_));
        time = LanguageManager::fill(text(InternalLanguageEnum::ARRIVE_REMAIN_TIME), {{"time", value}});
        startCountDown();
    } else {
        remainTime_ = 0;
        stopCountDown();
    }
    txStatus->setText(status);
    txTime->setText(time);
    pbRetreat->setVisible(retreat);
    pbFastArrive->setVisible(fast);
}

// Seconds left on the way, from the heroes' mean speed, the distance between the own city and the
// target, and the time since leaving. Gives 0 without heroes, with a mean speed of 0 or less, or
// when the time is already over. The heroes pointer may be null; otherwise it receives the number
// of heroes present, which tells an empty army from one that has arrived.
int32_t ExpeditionArmyItem::getTime(const model::army::ArmyVo& army, int* heroes) {
    int64_t speed = 0;
    int n = 0;
    for (const auto& hero : army.heroList) {
        if (!hero) continue;
        speed += hero->moveSpeed;
        ++n;
    }
    if (heroes) *heroes = n;
    if (n == 0) return 0;
    // Whole-number division drops the remainder: speeds 100 and 101 give 100.
    const int64_t mean = speed / n;
    if (mean <= 0) return 0;
    auto* role = model::role::RoleDataCache::getInstance();
    const double dx = static_cast<double>(role->worldMapX()) - army.targetX;
    const double dy = static_cast<double>(role->worldMapY()) - army.targetY;
    const double perGrid = model::worldMap::WorldMapDataCache::getInstance()->distancePerGrid();
    const double distance = std::trunc(std::sqrt(dx * dx + dy * dy) * perGrid);
    // Speed counts distance per minute, hence the 60. An offset of 3 and 4 grids at 10 per grid is
    // a distance of 50; at mean speed 20 that takes 50 / 20 * 60 = 150 seconds, and 30 seconds
    // after leaving 120 remain.
    const double travel = std::trunc(distance / static_cast<double>(mean) * 60);
    const double elapsed =
        static_cast<double>(model::global::ServerTimeData::currentSeverSeconds()) - static_cast<double>(army.leaveTime);
    const double remain = travel - elapsed;
    // Written as a negation so that a NaN also ends up as 0.
    if (!(remain > 0)) return 0;
    // Capped before the cast, because converting a double beyond the int32_t range is undefined.
    return remain >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(remain);
}

void ExpeditionArmyItem::startCountDown() {
    // Without the stage check, a slot that is not shown would keep a timer running. A time of 0
    // needs no countdown.
    if (remainTime_ > 0 && stage()) managers::HeartbeatManager::addTimeCall(1000, tick());
}

void ExpeditionArmyItem::stopCountDown() { managers::HeartbeatManager::removeTimeCall(tick().key()); }

void ExpeditionArmyItem::onTimerTick() {
    // From 1 the next tick shows zero, and the tick after it reaches -1 and stops the timer. The
    // cast below therefore never sees a negative number.
    --remainTime_;
    if (remainTime_ < 0) {
        stopCountDown();
        return;
    }
    static const std::regex clock("\\d+:\\d+:\\d+");
    const std::string value = com::mirastel::utils::DateTool::secondToString(static_cast<uint32_t>(remainTime_));
    // Only the first clock-shaped part of the line is exchanged, so the translated words around it
    // stay. A text without such a part is left unchanged.
    txTime->setText(std::regex_replace(txTime->text(), clock, value, std::regex_constants::format_first_only));
}

// Draws the slot without an army. It resets what showHeads and showStatus may have left, including
// the countdown, and then paints one line: an invitation in green, or the VIP level the place
// needs in red.
void ExpeditionArmyItem::clear() {
    for (const auto& head : heroHeads) head->removeChildren();
    txIndex->setText("");
    txStatus->setText("");
    txTime->setText("");
    pbRetreat->setVisible(false);
    pbFastArrive->setVisible(false);
    remainTime_ = 0;
    stopCountDown();
    const int32_t vip = model::role::RoleDataCache::getInstance()->vipLevel();
    std::string line = text(InternalLanguageEnum::HAVE_NOT_CREATE);
    uint32_t colour = GREEN;
    // Places count from 0, so 3 is the fourth slot and 4 the fifth. The places before them have no
    // VIP condition.
    if ((open_ == 3 && vip < FOURTH_SLOT_VIP) || (open_ == 4 && vip < FIFTH_SLOT_VIP)) {
        line = LanguageManager::fill(text(InternalLanguageEnum::NEED_VIP_LEVEL),
                                     {{"level", std::to_string(open_ == 3 ? FOURTH_SLOT_VIP : FIFTH_SLOT_VIP)}});
        colour = RED;
    }
    auto format = view::utils::BitmapTextPainter::defaultFormat();
    format.size = 40;
    format.color = colour;
    const rt::FilterList filters{GameConst::TEXT_STROKE};
    txArmyStatus->setBitmapData(view::utils::BitmapTextPainter::paintText(line, &format, &filters));
    // If no picture was painted the width counts as 0, which avoids reading through a null
    // pointer.
    const double w = txArmyStatus->bitmapData() ? txArmyStatus->bitmapData()->width() : 0;
    // Centres the line, rounded down to a whole pixel.
    txArmyStatus->setX(std::floor((WIDTH - w) / 2));
    txArmyStatus->setY(60);
}

// Adds a hero to this slot's army, or asks for a new army with that hero alone if the slot is
// empty. In the second case nothing changes here; the slot shows the army once setArmy hands it
// over.
void ExpeditionArmyItem::setHeads(const std::shared_ptr<model::hero::HeroVo>& hero) {
    if (!hero) return;
    auto* armies = controller::ArmyController::getInstance();
    if (!army_) {
        armies->createArmy({hero->id});
        return;
    }
    // Only an army at home can be changed; otherwise the tap passes without a message.
    if (army_->status != HeroStatusEnum::IN_ARMY) return;
    // Full means five heroes present; the list is closed up and the newcomer goes last.
    std::vector<std::shared_ptr<model::hero::HeroVo>> present;
    for (const auto& h : army_->heroList)
        if (h) present.push_back(h);
    if (present.size() >= army_->heroList.size()) {
        floatTip(InternalLanguageEnum::ARMY_IS_FULL, RED);
        return;
    }
    present.push_back(hero);
    std::vector<int32_t> ids;
    for (const auto& h : present) ids.push_back(h->id);
    // The request carries the complete list of ids in order, not just the new one. If it is
    // refused, the army and the pictures stay as they were.
    if (!armies->alterArmy(army_->index(), ids)) return;
    // Emptied first, so that closing the gaps leaves no old entry behind: A, empty, B with
    // newcomer C becomes A, B, C and two empty places.
    army_->heroList = {};
    for (size_t i = 0; i < present.size(); ++i) army_->heroList[i] = present[i];
    floatTip(InternalLanguageEnum::ARMY_JOIN_SUCCESS, GREEN);
    showHeads();
}

void ExpeditionArmyItem::onRemoveClick(int place) {
    if (inTutorial() || !army_) return;
    // A copy of the pointer, not a reference: the list is overwritten below, while the hero is
    // still needed at the end.
    const auto hero = army_->heroList[static_cast<size_t>(place)];
    if (!hero) return;
    // Relies on the order of the status values: those above IN_ARMY are treated as being away.
    if (army_->status > HeroStatusEnum::IN_ARMY) {
        floatTip(InternalLanguageEnum::ARMY_IS_EXPEDITION, RED);
        return;
    }
    int present = 0;
    for (const auto& h : army_->heroList)
        if (h) ++present;
    auto* armies = controller::ArmyController::getInstance();
    // Taking out the last hero dissolves the army, so no empty list of ids is ever sent from here.
    if (present == 1) {
        if (!armies->removeArmy(army_->index())) return;
    } else {
        // Works on a copy, so a refused request leaves the army untouched.
        auto list = army_->heroList;
        // Moves the later heroes up by one: taking place 1 from A, B, C leaves A, C, and the last
        // place is then emptied.
        for (size_t i = static_cast<size_t>(place); i + 1 < list.size(); ++i) list[i] = list[i + 1];
        list.back() = nullptr;
        std::vector<int32_t> ids;
        for (const auto& h : list)
            if (h) ids.push_back(h->id);
        if (!armies->alterArmy(army_->index(), ids)) return;
        army_->heroList = list;
        showHeads();
    }
    hero->armyIndex = -1;
    floatTip(InternalLanguageEnum::ARMY_AWAY_SUCCESS, GREEN);
}

// Dissolves an army that is at home; in the tutorial or with any other status the click does
// nothing.
void ExpeditionArmyItem::onPbClosedClick() {
    if (inTutorial() || !army_ || army_->status != HeroStatusEnum::IN_ARMY) return;
    if (!controller::ArmyController::getInstance()->removeArmy(army_->index())) return;
    for (const auto& hero : army_->heroList) {
        if (!hero) continue;
        // Set only after the request was accepted. The army page treats IDLE heroes as free, so
        // they can be chosen again once its list is rebuilt.
        hero->status = HeroStatusEnum::IDLE;
        hero->armyIndex = -1;
    }
    floatTip(InternalLanguageEnum::ARMY_BYEBYE_SUCCESS, GREEN);
}

// Sends the retreat to the controller in charge of the army's current status. The cases match
// those in which showStatus can show the button, so a new status with a retreat needs an entry in
// both places. The slot is not redrawn here.
void ExpeditionArmyItem::onRetreatClick() {
    if (!army_) return;
    switch (army_->status) {
        case HeroStatusEnum::IN_ARENA: controller::ArenaController::getInstance()->quitArena(); break;
        case HeroStatusEnum::WORLD_EXPEDITION_GOING:
        case HeroStatusEnum::WORLD_RESOURCE_GOING:
            controller::WorldMapController::getInstance()->retreat(army_->index());
            break;
        case HeroStatusEnum::STAY_IN_WALL: controller::ArmyController::getInstance()->leaveWall(); break;
        case HeroStatusEnum::STAY_IN_OTHER_PORT:
            controller::AllianceController::getInstance()->cancelReinforcement(army_->index());
            break;
        default: break;
    }
}

void ExpeditionArmyItem::onFastArriveClick() {
    // Needs no status check of its own: showStatus shows this button only for the four travelling
    // statuses.
    if (army_) controller::WorldMapController::getInstance()->fastArrive(army_->index());
}

}  // namespace view::army
