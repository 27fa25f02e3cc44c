/*
 * Shows the outcome of a card battle and leads the player out of it. setBattleResult is the way
 * in: it stores the result and redraws the heroes, the resource counts and the prizes from it.
 * Those draw methods read the stored result unchecked, so they run only after redraw has found
 * one. Clicks reach onClick, and leaving with prizes goes through a claim to the server first. A
 * serial number and a pending flag tie the answer to the result on show, and dropping the claim
 * voids both. Callbacks registered outside the window are removed when it leaves the stage or is
 * destroyed.
 */
#include "view/cardBattle/BattleEndWin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/button/PushButtonStyle.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "controller/CardBattleController.h"
#include "controller/ResultController.h"
#include "enum/BattleResultEnum.h"
#include "enum/BattleTypeEnum.h"
#include "enum/DutyWindowEnum.h"
#include "enum/GuideStepEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/ResourceEnum.h"
#include "enum/SoundEnum.h"
#include "interfaces/IExpeditionWin.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/SoundManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/hero/HeroDataCache.h"
#include "model/item/ItemDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/tween/Tweener.h"
#include "utils/GameResource.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/cardBattle/LevelupEffect.h"
#include "view/cardBattle/PrizeEquipInfo.h"
#include "view/cardBattle/PrizeEquipItem.h"
#include "view/cardBattle/TweenCount.h"
#include "view/hero/HeroCard.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/unit/UnitIcon.h"
#include "view/utils/HSelectionPane.h"

namespace view::cardBattle {

using com::mirastel::components::button::PushButton;
using com::mirastel::components::button::PushButtonStyle;
using com::mirastel::utils::BitmapNumeric;
using enums::BattleTypeEnum;
using model::global::GameConst;

namespace {
// These names, together with the window's pointer, identify a callback when it is registered and
// again when it is removed, so both sides have to use the same constant.
constexpr const char* kLight = "BattleEndWin.turnLight";
constexpr const char* kClaimRefused = "BattleEndWin.onClaimRefused";
// The order is shared with kShortcutLabels and with the codes array in onClick: position 3, for
// instance, is the hero level button, its label, and code 0. A new shortcut needs an entry in all
// three.
constexpr const char* kShortcutNames[] = {"pbGoInlay",     "pbGoMakeStone", "pbGoStrength",
                                          "pbLevelUpHero", "pbLevelUpUnit", "pbTavern"};
constexpr const char* kShortcutLabels[] = {"宝石镶嵌", "宝石合成", "装备强化", "英雄升级", "兵种升级", "招募英雄"};
constexpr double SOLDIER_BELOW = 36;
constexpr double PRIZE_PAGE_W = 398, PRIZE_PAGE_H = 84;
constexpr double PRIZE_SPACE = 65, PRIZE_LEADING = 19, PRIZE_PADDING = 10, PRIZE_SELECTED = 84, PRIZE_EXTRA = 20;
// Icons are laid out in this order, and drawResources passes its amounts as gold, stone, food,
// diamond to match. Changing one order alone would put amounts beside the wrong icons.
const int32_t kResourceKinds[] = {enums::ResourceEnum::GOLDCOIN, enums::ResourceEnum::STONE, enums::ResourceEnum::FOOD,
                                  enums::ResourceEnum::DIAMOND};

constexpr const char* COMMON_BUTTON = "com.mirastel.ui.common.PushButtonSkin";
// The town picture with its caption under it.
constexpr const char* HOME_BUTTON = "BattleEndHomeButton";
constexpr double HOME_TEXT_X = 15, HOME_TEXT_Y = 66;
constexpr int HOME_TEXT_SIZE = 20;
constexpr uint32_t HOME_TEXT_COLOR = 0xFFFFFF;

// Puts a push button of `layout` in place of the skin's child `name`.
std::shared_ptr<PushButton> buttonFromSkin(rt::MovieClip& skin, const std::string& name, const std::string& label,
                                           const char* layout = COMMON_BUTTON) {
    // The skin must hold a child of this name, because the result is used without a check. Its
    // parent may be a nested clip rather than the skin itself, so the button is put into that same
    // parent.
    auto place = rt::SkinLibrary::child<rt::DisplayObject>(skin, name);
    auto* parent = place->parent();
    const int index = parent->getChildIndex(place.get());
    auto button = com::mirastel::components::core::create<PushButton>(layout);
    button->setName(name);
    button->setLabel(label);
    button->setX(place->x());
    button->setY(place->y());
    // Removing first and then inserting at the old index keeps the stacking order. With the
    // placeholder at index 3, the sibling at 4 drops to 3 and is pushed back to 4 by the button.
    parent->removeChild(place.get());
    parent->addChildAt(button, index);
    return button;
}

// Guide steps are compared by order, so reaching BACK_CITY already counts as over.
bool tutorialOver() {
    return model::role::RoleDataCache::getInstance()->guideStep() >= enums::GuideStepEnum::BACK_CITY;
}
}  // namespace

// Builds the parts that stay for the window's whole life; a result only fills them. Children added
// later are drawn above earlier ones, so the skin lies at the bottom and the prize info on top.
BattleEndWin::BattleEndWin() {
    setName("BattleEndWin");
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    mcResult_ = rt::SkinLibrary::child<rt::MovieClip>(*skin_, "mcResult");
    mcResult_->gotoAndStop(1);
    pbHome_ = buttonFromSkin(*skin_, "pbHome", "主城", HOME_BUTTON);
    rt::TextFormat homeText(GameConst::DEFAULT_FONT, HOME_TEXT_SIZE, HOME_TEXT_COLOR);
    homeText.align = rt::TextFormatAlign::Center;
    // Format and offset are stored per button state, so each has to be set for all four or the
    // caption would change its look or place as the state changes.
    for (const char* key : {PushButtonStyle::UP_TEXTFORMAT, PushButtonStyle::OVER_TEXTFORMAT, PushButtonStyle::DOWN_TEXTFORMAT,
                            PushButtonStyle::DISABLE_TEXTFORMAT})
        pbHome_->setStyle(key, homeText);
    for (const char* key : {PushButtonStyle::UP_TEXT_OFFSET, PushButtonStyle::OVER_TEXT_OFFSET, PushButtonStyle::DOWN_TEXT_OFFSET,
                            PushButtonStyle::DISABLE_TEXT_OFFSET})
        pbHome_->setStyle(key, rt::Point{HOME_TEXT_X, HOME_TEXT_Y});
    pbReturn_ = buttonFromSkin(*skin_, "pbReturn", "返回");
    for (size_t i = 0; i < shortcuts_.size(); ++i)
        shortcuts_[i] = buttonFromSkin(*skin_, kShortcutNames[i], kShortcutLabels[i]);
    txFailed_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txFailed");

    auto light = std::make_shared<rt::Bitmap>(::utils::GameResource::getBitmapResource(std::string(LIGHT)));
    // The bitmap is shifted inside its sprite so that the sprite's origin falls on the pivot
    // point. turnLight rotates the sprite, and without the shift the light would swing around its
    // top left corner.
    light->setX(-LIGHT_PIVOT);
    light->setY(-LIGHT_PIVOT);
    bgLight_ = std::make_shared<rt::Sprite>();
    bgLight_->setName("bgLight");
    bgLight_->setMouseEnabled(false);
    bgLight_->setMouseChildren(false);
    bgLight_->addChild(light);
    bgLight_->setAlpha(LIGHT_ALPHA);
    bgLight_->setX(LIGHT_X);
    bgLight_->setY(LIGHT_Y);
    // Index 1 puts the light just above the skin's lowest child and below the others. For a skin
    // with no children the minimum gives 0, which is still a valid index.
    skin_->addChildAt(bgLight_, std::min(1, skin_->numChildren()));

    // Reads only the position of a marker child in the skin, which keeps the layout in the skin
    // and not in code.
    auto place = [this](const char* name) {
        auto where = rt::SkinLibrary::child<rt::DisplayObject>(*skin_, name);
        return rt::Point{where->x(), where->y()};
    };
    cardsContainer_ = std::make_shared<rt::Sprite>();
    cardsContainer_->setName("cardsContainer");
    cardsContainer_->setMouseEnabled(false);
    cardsContainer_->setMouseChildren(false);
    // Only the height comes from the skin; drawHeroes works out x, since it depends on how many
    // cards are shown.
    cardsContainer_->setY(place("cardsPlace").y);
    addChild(cardsContainer_);
    // The cards are created once and reused for each result. They join the display list in
    // drawHeroes, and only for slots that have a hero.
    for (auto& card : cards_) {
        card = std::make_shared<view::hero::HeroCard>();
        card->setIsMyHero(true);
    }

    resContainer_ = std::make_shared<rt::Sprite>();
    resContainer_->setName("resContainer");
    resContainer_->setMouseChildren(false);
    const rt::Point resPlace = place("resPlace");
    resContainer_->setX(resPlace.x);
    resContainer_->setY(resPlace.y);
    for (size_t i = 0; i < resNumbers_.size(); ++i) {
        auto icon = std::make_shared<rt::Bitmap>(enums::ResourceEnum::getResourceIcon(kResourceKinds[i]));
        icon->setX(RESOURCE_SPACE * static_cast<double>(i));
        resContainer_->addChild(icon);
        resNumbers_[i] = std::make_shared<rt::Bitmap>();
        resNumbers_[i]->setX(RESOURCE_SPACE * static_cast<double>(i) + RESOURCE_NUMBER_X);
        resNumbers_[i]->setY(10);
        resContainer_->addChild(resNumbers_[i]);
    }
    // Gives the number bitmaps an image before any result has arrived.
    setResources({0, 0, 0, 0});
    addChild(resContainer_);

    const rt::Point prizePlace = place("prizePlace");
    prizeSelectionPane_ = com::mirastel::components::core::create<view::utils::HSelectionPane>();
    prizeSelectionPane_->setName("prizeSelectionPane");
    prizeSelectionPane_->setPageSize({PRIZE_PAGE_W, PRIZE_PAGE_H});
    prizeSelectionPane_->setSpace(PRIZE_SPACE);
    prizeSelectionPane_->setLeading(PRIZE_LEADING);
    prizeSelectionPane_->setPadding(PRIZE_PADDING);
    prizeSelectionPane_->setSelectionRect(rt::Rect{0, 0, PRIZE_SELECTED, PRIZE_SELECTED});
    prizeSelectionPane_->setSelectionSpace(PRIZE_EXTRA);
    prizeSelectionPane_->setX(prizePlace.x);
    prizeSelectionPane_->setY(prizePlace.y);
    addChild(prizeSelectionPane_);
    prizeSelectionPane_->addEventListener(rt::MouseEvent::CLICK, this, "BattleEndWin.onPrizeClick",
                                          [this](rt::Event& e) { onPrizeClick(e); });
    prizeSelectionPane_->addEventListener(rt::Event::CHANGE, this, "BattleEndWin.onPrizeChange", [this](rt::Event&) {
        // An index outside the present prizes, such as a negative one for no selection, leaves the
        // info panel unchanged.
        const int i = prizeSelectionPane_->selectedIndex();
        if (i >= 0 && static_cast<size_t>(i) < prizeEquipItems_.size())
            prizeEquipInfo_->setEquip(prizeEquipItems_[static_cast<size_t>(i)]->equip());
    });
    const rt::Point infoPlace = place("infoPlace");
    prizeEquipInfo_ = std::make_shared<PrizeEquipInfo>();
    prizeEquipInfo_->setX(infoPlace.x);
    prizeEquipInfo_->setY(infoPlace.y);
    addChild(prizeEquipInfo_);

    // A single listener serves the home, return and shortcut buttons; onClick tells them apart by
    // the event's target.
    addEventListener(rt::MouseEvent::CLICK, this, "BattleEndWin.onClick", [this](rt::Event& e) { onClick(e); });
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "BattleEndWin.added", [this](rt::Event& e) {
        // Reacts only when the window itself is the target, not when the event comes from
        // something inside it.
        if (e.target() == this) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "BattleEndWin.removed", [this](rt::Event& e) {
        if (e.target() == this) onRemoved();
    });
}

BattleEndWin::~BattleEndWin() {
    // Both callbacks are held outside the window and capture its pointer, so they must not outlive
    // it. The empty function below is never meant to run; it only completes the callback that
    // names the entry to remove.
    managers::HeartbeatManager::removeFrameCall(rt::CallbackKey{this, kLight});
    controller::ResultController::removeAnyResultNotify(rt::Callback::of(this, kClaimRefused, [] {}));
}

void BattleEndWin::setBattleResult(ResultPtr result) {
    // The old claim is dropped before the result changes, so a late answer cannot close the window
    // on the new one. A null result is accepted: redraw then returns at once and leaves the
    // earlier drawing in place.
    forgetClaim();
    result_ = std::move(result);
    pbReturn_->setVisible(!result_ || result_->battleType != BattleTypeEnum::ARENA);
    redraw();
}

void BattleEndWin::redraw() {
    if (!result_) return;
    const auto& r = *result_;
    // Results count from 0 and frames from 1. In a clip of 3 frames, result 0 shows frame 1 and
    // result 5 is held at 3. The inner max keeps the upper bound from falling below 1, which
    // std::clamp requires.
    mcResult_->gotoAndStop(std::clamp(r.result + 1, 1, std::max(1, mcResult_->totalFrames())));
    managers::SoundManager::stopMusic();
    const bool failed = r.result == enums::BattleResultEnum::FAIL;
    managers::SoundManager::playSound(failed ? enums::SoundEnum::LOSE : enums::SoundEnum::VICTORY);
    // A defeat swaps the light and the resource row for the shortcuts and the failure text. The
    // resource numbers are still updated below, only out of sight.
    bgLight_->setVisible(!failed);
    resContainer_->setVisible(!failed);
    for (const auto& b : shortcuts_) b->setVisible(failed);
    txFailed_->setVisible(failed);
    drawHeroes();
    drawResources();
    drawPrizes();
}

void BattleEndWin::drawHeroes() {
    const auto& r = *result_;
    const bool arena = r.battleType == BattleTypeEnum::ARENA;
    // Unit icons and loss counts are created anew on each draw, so the old ones have to go first
    // or they would pile up.
    cardsContainer_->removeChildren();
    cardsContainer_->setX(0);
    auto* heroes = model::hero::HeroDataCache::getInstance();
    auto* config = managers::ConfigDataCache::getInstance();
    for (size_t i = 0; i < cards_.size(); ++i) {
        auto hero = heroes->getHeroByID(r.heroList[i]);
        // An empty slot is skipped but keeps its width, because x follows the slot index. Heroes
        // in slots 0 and 2 stand two card spaces apart.
        if (!hero) continue;
        const double x = CARD_SPACE * static_cast<double>(i);
        cards_[i]->setHero(hero);
        cards_[i]->setX(x);
        cards_[i]->setY(0);
        cardsContainer_->addChild(cards_[i]);
        // Arena battles show the cards alone, without experience or lost units.
        if (arena) continue;
        LevelupEffect::playAddExpAndLevelupEffect(cardsContainer_, x, 0, r.rewardExp[i], *hero);
        auto unit = config->getUnitByID(r.lostUnitID[i]);
        if (!unit) continue;
        const double y = view::hero::HeroCard::CARD_HEIGHT + SOLDIER_BELOW;
        auto icon = std::make_shared<view::unit::UnitIcon>();
        icon->setName("lostUnit");
        icon->setIcon(unit->animation);
        icon->setLevel(unit->level);
        icon->setScaleX(UNIT_SCALE);
        icon->setScaleY(UNIT_SCALE);
        icon->setX(x);
        icon->setY(y);
        cardsContainer_->addChild(icon);
        auto lost = std::make_shared<rt::Bitmap>(BitmapNumeric::generate("-" + std::to_string(r.lostUnitCount[i])));
        lost->setName("lostCount");
        lost->setColorTransform(GameConst::RED_COLOR);
        lost->setX(x + LOST_NUMBER_X);
        lost->setY(y);
        cardsContainer_->addChild(lost);
    }
    // Centres what was actually added. Subtracting b.x corrects for content that does not start at
    // 0: taking a screen 800 wide, a width of 500 and b.x of -10, x becomes 150 + 10 = 160 and the
    // left edge lands at 150. The floor keeps the row on whole pixels.
    const rt::Rect b = cardsContainer_->getBounds(cardsContainer_.get());
    const double shift = CardBattleWin::is960Layout() ? CardBattleWin::LAYOUT_SHIFT : 0;
    cardsContainer_->setX(std::floor((GameConst::SCREEN_WIDTH - b.width) / 2 - b.x + shift));
}

void BattleEndWin::setResources(const std::array<double, 4>& values) {
    for (size_t i = 0; i < resNumbers_.size(); ++i) {
        // Fractions are cut, not rounded, so a running count does not show an amount before it is
        // reached: 62.5 shows as 62.
        resShown_[i] = static_cast<int32_t>(std::trunc(values[i]));
        resNumbers_[i]->setBitmapData(BitmapNumeric::generate(std::to_string(resShown_[i])));
    }
}

void BattleEndWin::drawResources() {
    const auto& r = *result_;
    rt::Tweener::killTweensOf(resContainer_.get());
    // An arena end carries no resources: its row shows 0.
    if (r.battleType == BattleTypeEnum::ARENA) {
        setResources({0, 0, 0, 0});
        return;
    }
    const std::array<double, 4> target{static_cast<double>(r.gold), static_cast<double>(r.stone),
                                       static_cast<double>(r.food), static_cast<double>(r.diamond)};
    // One progress value drives all four numbers, each being its target times the count. Gold of
    // 250 shows 125 at a count of 0.5. The update callback shares ownership, so the object lives
    // as long as the callback does.
    auto progress = std::make_shared<TweenCount>();
    setResources({0, 0, 0, 0});
    rt::Tweener::to(progress, COUNT_TIME,
                    rt::TweenOptions().set("count", 1).onUpdate(rt::Callback::of(this, "BattleEndWin.count", [this, progress, target] {
                        setResources({target[0] * progress->count, target[1] * progress->count,
                                      target[2] * progress->count, target[3] * progress->count});
                    })));
}

void BattleEndWin::drawPrizes() {
    const auto& r = *result_;
    auto* config = managers::ConfigDataCache::getInstance();
    const size_t n = r.dropList ? r.dropList->size() : 0;
    // Items from an earlier result are reused. Going from 3 prizes to 5 keeps three and adds two
    // null entries, which the loop fills; going down releases the surplus. A null drop list counts
    // as no prizes.
    prizeEquipItems_.resize(n);
    auto list = std::make_shared<view::utils::ItemList>();
    for (size_t i = 0; i < n; ++i) {
        if (!prizeEquipItems_[i]) prizeEquipItems_[i] = std::make_shared<PrizeEquipItem>();
        // A reused item may still be marked from the last result, and onLeave would then leave the
        // new prize out of the claim.
        prizeEquipItems_[i]->setSelected(false);
        prizeEquipItems_[i]->setEquip(config->getEquipByID((*r.dropList)[i]));
        list->push_back(prizeEquipItems_[i]);
    }
    prizeSelectionPane_->setItemList(list);
    prizeEquipInfo_->setEquip(n > 0 ? prizeEquipItems_[0]->equip() : nullptr);
}

void BattleEndWin::onPrizeClick(rt::Event& e) {
    // Until the tutorial is over no prize can be marked, so the claim takes all of them. The end
    // of a drag is not taken for a click either.
    if (!tutorialOver() || prizeSelectionPane_->isDrag()) return;
    // The target may be a part deep inside an item, so the search climbs through the parents until
    // it meets an item or the pane itself.
    for (auto* t = dynamic_cast<rt::DisplayObject*>(e.target()); t && t != prizeSelectionPane_.get(); t = t->parent()) {
        if (auto* item = dynamic_cast<PrizeEquipItem*>(t)) {
            item->setSelected(!item->selected());
            return;
        }
    }
}

void BattleEndWin::onClick(rt::Event& e) {
    auto* target = e.target();
    if (target == pbHome_.get()) return onLeave(true);
    if (target == pbReturn_.get()) return onLeave(false);
    using enums::DutyWindowEnum;
    // Entries follow the order of kShortcutNames. Code 0 stands for a shortcut without a window
    // and shows a tip instead.
    const int32_t codes[] = {DutyWindowEnum::EQUIPSETSTONEWIN, DutyWindowEnum::MAKESTONEWIN, DutyWindowEnum::STENGTHWIN,
                             0, DutyWindowEnum::SCIENCE_CENTER, DutyWindowEnum::RECRUIT};
    for (size_t i = 0; i < shortcuts_.size(); ++i) {
        if (target != shortcuts_[i].get()) continue;
        if (codes[i] == 0) {
            if (auto tips = managers::StageManager::tipLayer()) tips->addFloatTip(COMING_SOON, COMING_SOON_COLOR);
            return;
        }
        managers::StageManager::showUILayer();
        DutyWindowEnum::getDutyWindow(codes[i]);
        return;
    }
}

void BattleEndWin::onLeave(bool home) {
    // With no prizes or no result there is nothing to claim, so the window leaves at once without
    // asking the server.
    if (prizeEquipItems_.empty() || !result_) {
        if (home)
            managers::StageManager::showUILayer();
        else
            showCopyWin();
        return;
    }
    auto* role = model::role::RoleDataCache::getInstance();
    const int32_t free = role->bagCount() - static_cast<int32_t>(model::item::ItemDataCache::getInstance()->allEquips().size());
    // Holds positions in the drop list, not equipment ids. A marked prize is one to leave behind:
    // with three prizes and the second marked, the list is 0 and 2. If all are marked the list is
    // empty and the claim is still sent.
    std::vector<int32_t> kept;
    for (size_t i = 0; i < prizeEquipItems_.size(); ++i)
        if (!prizeEquipItems_[i]->selected()) kept.push_back(static_cast<int32_t>(i));
    // Only the prizes to be taken need room. A bag of 30 holding 28 pieces has 2 free places, so
    // three kept prizes stop here with a tip, while marking one of them lets the claim through.
    if (free < static_cast<int32_t>(kept.size())) {
        if (auto tips = managers::StageManager::tipLayer())
            tips->addFloatTip(
                managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::BATTLE_END_BAG_FULL).value_or(""));
        return;
    }
    // A click while a claim is pending sends it again, so a claim that was lost can be tried
    // again; the controller keeps one next step, this click's, and runs it once.
    const uint32_t claim = claimSerial_;
    const bool sent = controller::CardBattleController::getInstance()->getReward(
        result_->instanceID, result_->battleID, &kept, rt::Callback::of(this, "BattleEndWin.onClaimed", [this, home, claim] {
            // The answer to the claim of a result this window no longer shows leads nowhere.
            if (claim != claimSerial_) return;
            claimDone(home);
        }));
    // Set before the test of sent, so if an earlier claim is still pending, a refusal leads where
    // the latest click pointed.
    claimHome_ = home;
    if (!sent) return;
    claimPending_ = true;
    // A refusal (the drops were given already, or the server no longer holds them) ends the claim
    // too: its tip shows, and the window goes where the claim would have led.
    controller::ResultController::addAnyResultNotify(rt::Callback::of(this, kClaimRefused, [this] {
        // claimDone clears the flag, so a further notice after the claim has ended does nothing.
        if (claimPending_) claimDone(claimHome_);
    }));
}

void BattleEndWin::claimDone(bool home) {
    // The claim is ended before moving on, so a second answer or a refusal cannot lead the player
    // away again.
    forgetClaim();
    if (home)
        managers::StageManager::showUILayer();
    else
        showCopyWin();
}

void BattleEndWin::forgetClaim() {
    claimPending_ = false;
    // Raising the serial voids answers still on their way: a claim sent with serial 7 finds 8 on
    // its return and is ignored.
    ++claimSerial_;
    controller::ResultController::removeAnyResultNotify(rt::Callback::of(this, kClaimRefused, [] {}));
}

void BattleEndWin::showCopyWin() {
    managers::StageManager::showUILayer();
    auto ui = managers::StageManager::uiLayer();
    // Without the layer or its expedition window, the player simply stays on the UI layer shown
    // above.
    if (!ui || !ui->expeditionWin()) return;
    ui->open(ui->expeditionWin());
    // The tab is changed after opening, and only if the window offers that interface.
    if (auto* win = dynamic_cast<interfaces::IExpeditionWin*>(ui->expeditionWin().get()))
        win->changeTab(interfaces::IExpeditionWin::TAB_STORYCOPY);
}

void BattleEndWin::onAdded() {
    pbHome_->setMouseEnabled(true);
    pbReturn_->setMouseEnabled(true);
    // The light turns only while the window is on stage; onRemoved takes the frame call away
    // again.
    managers::HeartbeatManager::addFrameCall(rt::Callback::of(this, kLight, [this] { turnLight(); }));
}

void BattleEndWin::onRemoved() {
    // Leaving the stage gives up any pending claim, so its answer cannot switch screens later. The
    // cards remain owned by cards_ and come back with the next redraw.
    forgetClaim();
    managers::HeartbeatManager::removeFrameCall(rt::CallbackKey{this, kLight});
    cardsContainer_->removeChildren();
}

// Turns by a fixed step per frame call, so the speed follows the frame rate.
void BattleEndWin::turnLight() { bgLight_->setRotation(bgLight_->rotation() + 1); }

}  // namespace view::cardBattle
