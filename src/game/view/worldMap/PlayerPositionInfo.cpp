/*
 * Shows the details of a map target and sends the chosen army there. setNode(), setCopy() and the
 * army and hero events all run updateView(), which chooses an army, then shows the copy if one is
 * set or else the section that fits the node. Sections and buttons are shown by putting them on
 * the display tree, so having a parent doubles as the visible flag in several methods. All clicks
 * arrive in onButton(), where the tutorial may block them. March time and the go or fast-arrive
 * choice follow from the selected army.
 */
#include "view/worldMap/PlayerPositionInfo.h"

#include <algorithm>
#include <cmath>

#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "com/mirastel/utils/DateTool.h"
#include "controller/HeroController.h"
#include "controller/WorldMapController.h"
#include "enum/GuideControlsEnum.h"
#include "enum/GuideStepEnum.h"
#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/ResourceEnum.h"
#include "interfaces/IExpeditionWin.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/army/ArmyDataCache.h"
#include "model/army/ArmyEvent.h"
#include "model/city/CityDataCache.h"
#include "model/global/GameConst.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/cardBattle/PrizeEquipItem.h"
#include "view/hero/HeroCard.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"

namespace view::worldMap {
namespace {
using enums::HeroStatusEnum;
using enums::InternalLanguageEnum;
using model::army::ArmyEvent;

// onAdded() and onRemoved() both walk this list, so an event added here is subscribed and dropped
// alike.
constexpr const char* ARMY_EVENTS[] = {ArmyEvent::ARMY_UPDATE, ArmyEvent::ARMY_ADDED, ArmyEvent::ARMY_REMOVED,
                                       ArmyEvent::ARMY_LIST_CHANGE};

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }
bool inTutorial() { return model::role::RoleDataCache::getInstance()->guideStep() < enums::GuideStepEnum::BACK_CITY; }
// True on the way out and on the way back, for expeditions and resource trips; such an army is
// offered fast arrive in place of go.
bool marching(int32_t status) {
    return status == HeroStatusEnum::WORLD_EXPEDITION_GOING || status == HeroStatusEnum::WORLD_EXPEDITION_RETURNING ||
           status == HeroStatusEnum::WORLD_RESOURCE_GOING || status == HeroStatusEnum::WORLD_RESOURCE_RETURNING;
}
// Without a tip layer the message is dropped. The void result lets onButton() show a tip and leave
// in one statement.
void floatTip(int32_t id) {
    if (auto tips = managers::StageManager::tipLayer()) tips->addFloatTip(text(id));
}
int32_t roleID() { return model::login::LoginDataCache::getInstance()->roleID; }
// Numbers are drawn as digit bitmaps, not written into text fields.
void number(rt::Bitmap& bitmap, int64_t value) {
    bitmap.setBitmapData(com::mirastel::utils::BitmapNumeric::generate(std::to_string(value)));
}
template <class T>
std::shared_ptr<T> part(rt::DisplayObjectContainer& skin, const char* name) {
    return rt::SkinLibrary::child<T>(skin, name);
}
}  // namespace

PlayerPositionInfo::PlayerPositionInfo() {
    using model::global::GameConst;
    setName("PlayerPositionInfo");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    mcPlayerInfo = part<rt::Sprite>(*skin, "mcPlayerInfo");
    mcPillage = part<rt::Sprite>(*skin, "mcPillage");
    mcReinforce = part<rt::Sprite>(*skin, "mcReinforce");
    mcResource = part<rt::Sprite>(*skin, "mcResource");
    mcCopyDetail = part<rt::Sprite>(*skin, "mcCopyDetail");
    mcBubble = rt::SkinLibrary::find(*skin, "mcBubble");
    armyListContainer = rt::SkinLibrary::find(*skin, "armyListContainer");
    pbClose = rt::SkinLibrary::find(*skin, "pbClose");
    pbLeft = rt::SkinLibrary::find(*skin, "pbLeft");
    pbRight = rt::SkinLibrary::find(*skin, "pbRight");

    // If the skin lacks the section, the bitmap is still made but stays off display, so later
    // updates can set its picture without a null check.
    auto bitmapIn = [](const std::shared_ptr<rt::Sprite>& section, const char* name, double x, double y) {
        auto b = std::make_shared<rt::Bitmap>();
        b->setName(name);
        b->setX(x);
        b->setY(y);
        if (section) section->addChild(b);
        return b;
    };
    headImg = bitmapIn(mcPlayerInfo, "headImg", 20, 20);
    headImg->setScaleX(0.5);
    headImg->setScaleY(0.5);
    txDefenseUnit = bitmapIn(mcPlayerInfo, "txDefenseUnit", 230, 60);
    txFood = bitmapIn(mcPillage, "txFood", 90, 50);
    txStone = bitmapIn(mcPillage, "txStone", 90, 85);
    txGold = bitmapIn(mcPillage, "txGold", 90, 120);
    icoResourceMineral = bitmapIn(mcResource, "icoResourceMineral", 20, 20);
    txResource = bitmapIn(mcResource, "txResource", 150, 20);
    txResourceSpeed = bitmapIn(mcResource, "txResourceSpeed", 150, 55);
    txResourceUnit = bitmapIn(mcResource, "txResourceUnit", 150, 90);
    headsContainer = std::make_shared<rt::Sprite>();
    headsContainer->setName("headsContainer");
    for (size_t i = 0; i < heroHeads.size(); ++i) {
        heroHeads[i] = std::make_shared<rt::Bitmap>();
        // The heads stand 80 apart: 110, 190, 270 and so on.
        heroHeads[i]->setX(110 + 80.0 * static_cast<double>(i));
        headsContainer->addChild(heroHeads[i]);
    }
    headsContainer->addEventListener(rt::MouseEvent::CLICK, this, "PlayerPositionInfo.heads",
                                     [this](rt::Event&) { clearHead(); });
    addChild(headsContainer);

    // The green buttons differ only in name, label and x; look, size and height are shared.
    auto green = [](const char* name, int32_t label, double x) {
        auto b = com::mirastel::components::core::create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
        b->setOverStatus(std::string(GameConst::COMMON_GREEN_BUTTON));
        b->setDownStatus(std::string(GameConst::COMMON_GREEN_BUTTON_DOWN));
        b->setDisableStatus(std::string(GameConst::COMMON_GREEN_BUTTON_DOWN));
        b->setTextSize(16);
        b->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
        b->setLabel(text(label));
        b->setName(name);
        b->setX(x);
        b->setY(BUTTON_Y);
        b->setScaleX(BUTTON_SCALE);
        b->setScaleY(BUTTON_SCALE);
        return b;
    };
    pbGo = green("pbGo", InternalLanguageEnum::EXPEDITION, GO_X);
    pbFastArrive = green("pbFastArrive", InternalLanguageEnum::FASTGO, GO_X);
    pbAutoAllocateUnit = green("pbAutoAllocateUnit", InternalLanguageEnum::AUTO_ALLOCATE_UNIT, ALLOCATE_X);
    pbAutoAllocateUnit->setCooldownTime(500);
    addChild(pbAutoAllocateUnit);
    monster = std::make_shared<view::hero::HeroCard>();
    monster->setName("monster");
    monster->setX(MONSTER_X);
    monster->setY(MONSTER_Y);
    selectedArmy_ = std::make_shared<view::army::ArmyHeroItem>();
    selectedArmy_->setName("selectedArmy");
    selectedArmy_->setX(CHOOSER_X);
    // Without the container in the skin the chooser sits at y 5.
    selectedArmy_->setY((armyListContainer ? armyListContainer->y() : 0) + 5);
    addChild(selectedArmy_);
    // Everything starts hidden but go; a redraw shows what the target needs.
    for (const auto& s : {mcPlayerInfo, mcPillage, mcReinforce, mcResource, mcCopyDetail})
        if (s && s->parent()) s->parent()->removeChild(s);
    setViewVisible(pbGo, true);

    // One handler for the whole panel: a click reaches it from whichever control was pressed.
    addEventListener(rt::MouseEvent::CLICK, this, "PlayerPositionInfo.click", [this](rt::Event& e) {
        // A target that is not a display object casts to null, which onButton() ignores.
        onButton(dynamic_cast<rt::DisplayObject*>(e.target()));
    });
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "PlayerPositionInfo.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "PlayerPositionInfo.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

// Also covers a panel destroyed without a removed event; the listeners capture this and must not
// outlive it.
PlayerPositionInfo::~PlayerPositionInfo() { onRemoved(); }

void PlayerPositionInfo::onAdded() {
    for (const char* type : ARMY_EVENTS)
        model::army::ArmyDataCache::getInstance()->addEventListener(type, this, "PlayerPositionInfo.army",
                                                                    [this](rt::Event&) { updateView(); });
    model::hero::HeroDataCache::getInstance()->addEventListener(model::hero::HeroDataEvent::HERO_UPDATE, this,
                                                                "PlayerPositionInfo.hero", [this](rt::Event&) { updateView(); });
    // Changes made while the panel was off the stage were not heard, so it redraws at once.
    updateView();
}

void PlayerPositionInfo::onRemoved() {
    // hasInstance() is asked first because this also runs from the destructor, when the caches may
    // not exist.
    if (model::army::ArmyDataCache::hasInstance())
        for (const char* type : ARMY_EVENTS)
            model::army::ArmyDataCache::getInstance()->removeEventListener(type, this, "PlayerPositionInfo.army");
    if (model::hero::HeroDataCache::hasInstance())
        model::hero::HeroDataCache::getInstance()->removeEventListener(model::hero::HeroDataEvent::HERO_UPDATE, this,
                                                                       "PlayerPositionInfo.hero");
}

void PlayerPositionInfo::setNode(NodePtr value) {
    // While a copy is set, updateView() shows that and not the node; the copy has to be cleared
    // with setCopy() for the node to appear. A null node leaves the last view standing.
    node_ = std::move(value);
    updateView();
}

void PlayerPositionInfo::setCopy(CopyPtr value) {
    copy_ = std::move(value);
    updateView();
}

std::shared_ptr<rt::TextField> PlayerPositionInfo::costText() const {
    // Dereferences mcCopyDetail, so the skin must contain that section.
    return part<rt::TextField>(*mcCopyDetail, "txCostPhysicalPower");
}

void PlayerPositionInfo::showCopy() {
    using model::global::GameConst;
    setViewVisible(mcCopyDetail, true);
    setViewVisible(pbGo, true);
    for (const auto& s : {mcPlayerInfo, mcPillage, mcReinforce, mcResource}) setViewVisible(s, false);
    setViewVisible(pbFastArrive, false);
    auto field = [this](const char* name, const std::string& value) { part<rt::TextField>(*mcCopyDetail, name)->setText(value); };
    field("txName", copy_->name);
    field("txCostPhysicalPower", "-" + std::to_string(copy_->costPhysicalPower));
    field("txGold", std::to_string(copy_->bonusGoldcoins));
    field("txFood", std::to_string(copy_->bonusFood));
    field("txStone", std::to_string(copy_->bonusStone));
    // Power equal to the cost is enough; the cost turns red only below it.
    const bool enough = model::role::RoleDataCache::getInstance()->physicalPower() >= copy_->costPhysicalPower;
    costText()->setColorTransform(enough ? GameConst::NORMAL_COLOR : GameConst::RED_COLOR);

    const auto* config = managers::ConfigDataCache::getInstance();
    // Despite its name, isBoss is used as the id of the monster to look up.
    const auto boss = config->getMonsterByID(copy_->isBoss);
    // Must-drops replace maybe-drops; a boss without a row has neither card nor drops.
    std::vector<int32_t> drops;
    // The string "0" marks an empty drop column. With "0" in both, drops is assigned to itself and
    // stays empty.
    if (boss) drops = boss->dropMust != "0" ? boss->getDropMust() : boss->dropMaybe != "0" ? boss->getDropMaybe() : drops;
    monster->setHero(boss);
    if (boss) addChild(monster);
    else setViewVisible(monster, false);
    // The drop list is built the first time a copy is shown and then kept; later calls only
    // replace its items.
    if (!EquipSwipePane) {
        EquipSwipePane = com::mirastel::components::core::create<view::utils::HSwipePane>();
        EquipSwipePane->setName("EquipSwipePane");
        EquipSwipePane->setPageSize(rt::Point{DROPS_WIDTH, DROPS_HEIGHT});
        EquipSwipePane->setSpace(DROP_SPACE);
        EquipSwipePane->setX(DROPS_X);
        EquipSwipePane->setY(DROPS_Y);
        addChild(EquipSwipePane);
    }
    auto items = std::make_shared<view::utils::ItemList>();
    for (int32_t id : drops) {
        auto prize = std::make_shared<view::cardBattle::PrizeEquipItem>();
        prize->setEquip(config->getEquipByID(id));
        items->push_back(prize);
    }
    EquipSwipePane->setItemList(items);
}

void PlayerPositionInfo::setViewVisible(const rt::DisplayObjectPtr& view, bool visible) {
    if (!view) return;
    if (visible) {
        if (view->parent() == this) return;
        // Sections go just above the bubble: with the bubble at index 2 they are inserted at 3.
        // Without it they go on top of the skin's children.
        const int above = mcBubble && mcBubble->parent() ? skin->getChildIndex(mcBubble.get()) + 1 : skin->numChildren();
        // A view already in the skin keeps its place, so repeated redraws do not change the order.
        if (view->parent() == skin.get()) return;
        // Sections are the skin's own children; buttons lie on the panel above the skin.
        if (view == mcPlayerInfo || view == mcPillage || view == mcReinforce || view == mcResource || view == mcCopyDetail)
            skin->addChildAt(view, std::min(above, skin->numChildren()));
        else
            addChild(view);
    } else if (view->parent()) {
        // Hiding takes the view off the tree but does not destroy it, as the panel's own pointer
        // keeps it.
        view->parent()->removeChild(view);
    }
}

void PlayerPositionInfo::chooseArmy() {
    // The list is taken unfiltered, so it can hold armies on the march too; matchGoToArmy() deals
    // with those.
    allIdleArmys_ = model::army::ArmyDataCache::getInstance()->armyList();
    ArmyPtr chosen = allIdleArmys_.empty() ? nullptr : allIdleArmys_.front();
    // lastArmy_ is set by the auto-allocate button, so the redraw after it keeps that army. It
    // counts only while it is still in the list; otherwise the first army is chosen, or none if
    // the list is empty.
    if (lastArmy_ && std::find(allIdleArmys_.begin(), allIdleArmys_.end(), lastArmy_) != allIdleArmys_.end())
        chosen = lastArmy_;
    selectedArmy_->setArmy(chosen);
}

void PlayerPositionInfo::showGo() {
    // Go and fast arrive share their place: one of them at a time.
    setViewVisible(pbGo, true);
    setViewVisible(pbFastArrive, false);
}

void PlayerPositionInfo::matchGoToArmy() {
    const auto& army = selectedArmy_->army();
    // Without an army the buttons stay as the caller left them.
    if (!army) return;
    const bool fast = marching(army->status);
    setViewVisible(pbFastArrive, fast);
    setViewVisible(pbGo, !fast);
}

void PlayerPositionInfo::updateTimeText() {
    // Only sections on display are written; hidden ones get their time when a later redraw shows
    // them.
    for (const auto& s : {mcPillage, mcReinforce, mcResource})
        if (s && s->parent())
            if (auto t = part<rt::TextField>(*s, "txTime")) t->setText(getTime());
}

void PlayerPositionInfo::updateView() {
    // Must come first: the time text and the button choice below both read the army set here.
    chooseArmy();
    if (copy_) return showCopy();
    if (!node_) return;
    setViewVisible(mcCopyDetail, false);
    if (node_->isResource) {
        setViewVisible(mcResource, true);
        for (const auto& s : {mcPlayerInfo, mcPillage, mcReinforce}) setViewVisible(s, false);
        showGo();
        icoResourceMineral->setBitmapData(enums::ResourceEnum::getResourceIcon(node_->resourceType));
        number(*txResource, node_->remainResource);
        number(*txResourceUnit, node_->defenseUnitCount);
        const auto& hall = model::city::CityDataCache::getInstance()->townHall();
        // A missing town hall counts as level 0. If no mineral row fits the level, the speed
        // picture is emptied so that the last node's figure does not remain.
        const auto mineral = managers::ConfigDataCache::getInstance()->getMineralByLevel(hall ? hall->level : 0);
        if (mineral)
            number(*txResourceSpeed, int64_t{mineral->collectSpeed} * 60);
        else
            txResourceSpeed->setBitmapData(nullptr);
        headsContainer->setY(154);
    } else {
        setViewVisible(mcResource, false);
        // A free cell has no holder to describe, so the redraw ends before the sections, time and
        // buttons are touched.
        if (!node_->isOccupied()) return;
        setViewVisible(mcPlayerInfo, true);
        headImg->setBitmapData(::utils::GameResource::getResourceByID(::utils::GameResource::PLAYER_CHAT_HEAD, node_->playerHead));
        if (auto t = part<rt::TextField>(*mcPlayerInfo, "txName")) t->setText(node_->playerName);
        if (auto t = part<rt::TextField>(*mcPlayerInfo, "txDefense")) t->setText(text(InternalLanguageEnum::DEFENSE_UNIT));
        number(*txDefenseUnit, node_->defenseUnitCount);
        // Three cases follow: the player's own city, a city of the same alliance, and anyone
        // else's. The id 0 means no alliance, so two players without one are not treated as
        // allies. Each case also moves the hero heads to fit its section.
        const int32_t myAlliance = model::alliance::AllianceDataCache::getInstance()->myAlliance()->id;
        if (node_->playerID == roleID()) {
            setViewVisible(mcPillage, false);
            setViewVisible(mcReinforce, false);
            setViewVisible(pbGo, false);
            setViewVisible(pbFastArrive, false);
            headsContainer->setY(0);
        } else if (node_->allianceID != 0 && node_->allianceID == myAlliance) {
            setViewVisible(mcPillage, false);
            setViewVisible(mcReinforce, true);
            showGo();
            headsContainer->setY(112);
        } else {
            setViewVisible(mcReinforce, false);
            setViewVisible(mcPillage, true);
            showGo();
            number(*txFood, node_->food);
            number(*txStone, node_->stone);
            number(*txGold, node_->gold);
            headsContainer->setY(230);
        }
    }
    // Runs after the sections are switched, because only those on display receive the time.
    updateTimeText();
    matchGoToArmy();
}

std::string PlayerPositionInfo::getTime() const {
    const auto& army = selectedArmy_->army();
    // The texts differ by cause: "0" without an army or node, empty when the army has no hero in
    // its slots.
    if (!army || !node_) return "0";
    // An army always has its five slots; with none of them holding a hero there is no march to time.
    int64_t sum = 0, count = 0;
    for (const auto& h : army->heroList)
        if (h) {
            sum += h->moveSpeed;
            ++count;
        }
    if (count == 0) return "";
    // The army marches at the average speed of its heroes, rounded down: 30 and 45 give 37. Empty
    // slots do not count.
    const int speed = static_cast<int>(sum / count);
    const auto* role = model::role::RoleDataCache::getInstance();
    const double dx = role->worldMapX() - node_->x, dy = role->worldMapY() - node_->y;
    // The straight line between the two cells, scaled and cut to a whole number: 3 across and 4
    // down is 5 cells, so 500 if distancePerGrid() is 100.
    const int distance = static_cast<int>(std::sqrt(dx * dx + dy * dy) * model::worldMap::WorldMapDataCache::distancePerGrid());
    // Speed works as distance per minute, hence the 60: 500 at speed 37 is 810.8, rounded up to
    // 811 seconds. A speed of 0 gives 0 and avoids the division.
    const double seconds = speed > 0 ? std::ceil(static_cast<double>(distance) / speed * 60) : 0;
    // 4e9 is below the largest uint32_t, so a very long march is capped before the cast and does
    // not overflow.
    return com::mirastel::utils::DateTool::secondToString(static_cast<uint32_t>(std::clamp(seconds, 0.0, 4e9)));
}

void PlayerPositionInfo::onButton(rt::DisplayObject* target) {
    if (!target) return;
    // During the tutorial only the control last handed out by getControlsByID() reacts.
    // guideWired_ is only compared, not dereferenced.
    if (inTutorial() && target != guideWired_) return;
    // A copy of the pointer, so the army stays valid here while the branches below change the
    // selection.
    const auto army = selectedArmy_->army();
    if (target == pbGo.get()) {
        // Cleared before the checks, so in the tutorial one press uses up the permission even if a
        // tip refuses the march.
        if (inTutorial()) guideWired_ = nullptr;
        if (!army) return;
        if (node_ && node_->playerID == roleID()) return floatTip(InternalLanguageEnum::ITS_YOURS);
        const auto& heroes = army->heroList;
        // The checks run from general to specific: some hero must be there, then every hero
        // present needs units, then the army must be free to leave. The first failure shows its
        // tip and ends the click.
        if (std::none_of(heroes.begin(), heroes.end(), [](const auto& h) { return h != nullptr; }))
            return floatTip(InternalLanguageEnum::NEED_SELECT_HEROS);
        if (std::any_of(heroes.begin(), heroes.end(), [](const auto& h) { return h && h->unitCount() == 0; }))
            return floatTip(InternalLanguageEnum::PLEASE_ALLOCATE_UNIT);
        // Tested before the general status check so that a wall garrison gets its own message and
        // not the one for an army on the march.
        if (army->status == HeroStatusEnum::STAY_IN_WALL) return floatTip(InternalLanguageEnum::HERO_IN_WALL);
        if (army->status != HeroStatusEnum::IN_ARMY) return floatTip(InternalLanguageEnum::ARMY_IS_EXPEDITION);
        // The march itself is left to the expedition window; if it is not there the press has no
        // effect.
        if (auto layer = managers::StageManager::uiLayer())
            if (auto win = std::dynamic_pointer_cast<interfaces::IExpeditionWin>(layer->expeditionWin()))
                win->goExpedition(army->index());
    } else if (target == pbFastArrive.get()) {
        // The status is checked again at the press, since the army may have arrived after the
        // button was drawn.
        if (army && marching(army->status)) controller::WorldMapController::getInstance()->fastArrive(army->index());
    } else if (target == pbClose.get()) {
        if (parent()) parent()->removeChild(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    } else if (target == pbAutoAllocateUnit.get()) {
        // Must be set before updateView(), whose chooseArmy() would otherwise jump back to the
        // first army.
        lastArmy_ = army;
        controller::HeroController::getInstance()->allocateAllHeros();
        updateView();
    } else if (target == pbLeft.get() || target == pbRight.get()) {
        if (allIdleArmys_.empty()) return;
        const auto it = std::find(allIdleArmys_.begin(), allIdleArmys_.end(), army);
        const int n = static_cast<int>(allIdleArmys_.size());
        const int at = it == allIdleArmys_.end() ? -1 : static_cast<int>(it - allIdleArmys_.begin());
        // Both arrows wrap round: with three armies, left from 0 goes to 2 and right from 2 goes
        // to 0. An army no longer in the list counts as -1, so left gives the last and right the
        // first.
        const int next = target == pbLeft.get() ? (at <= 0 ? n - 1 : at - 1) : (at + 1) % n;
        selectedArmy_->setArmy(allIdleArmys_[static_cast<size_t>(next)]);
        // Only the parts that depend on the army are redrawn; a full updateView() would choose the
        // army anew and undo the step.
        updateTimeText();
        matchGoToArmy();
    }
}

bool PlayerPositionInfo::acceptsHeroes() const {
    if (!node_) return false;
    // A resource may be free or held by someone else; a cell without resource must be another
    // player's city.
    if (node_->isResource) return node_->playerID != roleID();
    return node_->isOccupied() && node_->playerID != roleID();
}

void PlayerPositionInfo::clearHero() {
    // heros_ and heroHeads share their index, so they are emptied together.
    heros_.fill(nullptr);
    for (const auto& h : heroHeads) h->setBitmapData(nullptr);
}

std::optional<rt::Point> PlayerPositionInfo::getNextAvailableHeroSlot() const {
    // No value means that the target takes no heroes or that the slots are full. Otherwise the
    // point is (0, 0), whichever slot is free, so it tells only that there is room.
    if (!acceptsHeroes() || std::none_of(heros_.begin(), heros_.end(), [](const auto& h) { return h == nullptr; }))
        return std::nullopt;
    return rt::Point{0, 0};
}

void PlayerPositionInfo::addHero(const std::shared_ptr<model::hero::HeroVo>& hero) {
    if (!hero || !acceptsHeroes()) return;
    // The hero takes the first empty slot and his picture the same index; with no slot empty
    // nothing changes.
    for (size_t i = 0; i < heros_.size(); ++i)
        if (!heros_[i]) {
            heros_[i] = hero;
            heroHeads[i]->setBitmapData(
                ::utils::GameResource::getResourceByName(::utils::GameResource::HERO_HEADIMG_CLASS, hero->headResource));
            // With a hero placed, the hint in the section on display is no longer needed.
            for (const auto& s : {mcPillage, mcReinforce, mcResource})
                if (s && s->parent())
                    if (auto tip = rt::SkinLibrary::find(*s, "txTip")) tip->setVisible(false);
            return;
        }
}

rt::DisplayObjectPtr PlayerPositionInfo::getControlsByID(int32_t id) {
    if (id == enums::GuideControlsEnum::EXPEDITIONWIN_GO) {
        // Handing out a control also arms it: onButton() accepts this one during the tutorial, in
        // place of the one armed before. An unknown id returns null and leaves the armed control
        // as it was.
        guideWired_ = pbGo.get();
        return pbGo;
    }
    if (id == enums::GuideControlsEnum::EXPEDITIONWIN_ALLOCATE) {
        guideWired_ = pbAutoAllocateUnit.get();
        return pbAutoAllocateUnit;
    }
    return nullptr;
}

}  // namespace view::worldMap
