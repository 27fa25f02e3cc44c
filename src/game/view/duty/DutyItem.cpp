/*
 * Draws one task row in one of three forms and acts on its buttons. Each setter stores its number,
 * has begin strip the row down to background, icon and text, and then lets the matching draw
 * method read the data caches and add what that form and state need. The parts are built once in
 * the constructor and kept as members; being a child of the row is the only record that a part is
 * shown. A press is handled by the kind set last: claims go to the duty controller, go leads to
 * where the task is done.
 */
#include "view/duty/DutyItem.h"

#include <algorithm>
#include <charconv>

#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "controller/DutyController.h"
#include "enum/DutyWindowEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "interfaces/IExpeditionWin.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/config/hero/HeroTypeVo.h"
#include "model/config/item/EquipTypeVo.h"
#include "model/config/task/VestTaskVo.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "model/task/DutyDataCache.h"
#include "platform/display/MouseEvent.h"
#include "utils/GameResource.h"
#include "view/army/StoryCopyPage.h"
#include "view/cardBattle/PrizeEquipItem.h"
#include "view/duty/DutyWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/BitmapTextPainter.h"

namespace view::duty {

namespace {
using model::global::GameConst;
using ::utils::GameResource;

// An id without a string gives an empty text, so the label stays blank.
std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }
// Asks for the table only if it exists, so drawing a row never creates it; callers must handle
// null.
managers::ConfigDataCache* config() {
    return managers::ConfigDataCache::hasInstance() ? managers::ConfigDataCache::getInstance() : nullptr;
}
rt::BitmapDataPtr picture(const char* name) { return GameResource::getBitmapResource(std::string(name)); }

// The up picture also serves as the over picture, so hovering does not change the look.
std::shared_ptr<view::utils::BitmapButton> commonButton(const char* up, const char* down, int32_t label, const char* name) {
    auto b = com::mirastel::components::core::create<view::utils::BitmapButton>(up);
    b->setName(name);
    b->setOverStatus(std::string(up));
    b->setDownStatus(std::string(down));
    b->setTextSize(16);
    b->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    b->setLabel(text(label));
    return b;
}

// Where the row's parts sit.
constexpr double kIconX = 12, kIconY = 0, kTextX = 100, kTextY = 28, kButtonX = 445, kButtonY = 12;
// Prize and diamond use the same stretch of the row: quests and missions show the prize, duties
// the diamond with its amount, so begin takes both off before either is drawn.
constexpr double kDiamondX = 320, kDiamondY = 20, kAmountX = 364, kAmountY = 30, kPrizeX = 345, kPrizeY = 4;
// Chapter k of the story map holds copies 20 (k - 1) + 1 to 20 k.
constexpr int32_t kCopiesPerChapter = 20;
}  // namespace

DutyItem::DutyItem() {
    setName("DutyItem");
    background = std::make_shared<rt::Bitmap>();
    background->setMouseEnabled(false);
    addChild(background);
    // From here on parts are only built and placed. Just the background is a child so far; begin
    // and the draw methods add the others.
    typeIcon = std::make_shared<rt::Bitmap>();
    typeIcon->setX(kIconX);
    typeIcon->setY(kIconY);
    textBitmap = std::make_shared<rt::Bitmap>();
    textBitmap->setName("text");
    textBitmap->setX(kTextX);
    textBitmap->setY(kTextY);
    diamondIcon = std::make_shared<rt::Bitmap>(picture(DIAMOND_ICON));
    diamondIcon->setX(kDiamondX);
    diamondIcon->setY(kDiamondY);
    diamondAmount = std::make_shared<rt::Bitmap>();
    diamondAmount->setX(kAmountX);
    diamondAmount->setY(kAmountY);
    for (const auto& b : {typeIcon, textBitmap, diamondIcon, diamondAmount}) b->setMouseEnabled(false);
    prize = std::make_shared<view::cardBattle::PrizeEquipItem>();
    prize->setName("prize");
    prize->setX(kPrizeX);
    prize->setY(kPrizeY);

    pbGo = commonButton(GameConst::COMMON_BLUE_BUTTON, GameConst::COMMON_BLUE_BUTTON_DOWN, enums::InternalLanguageEnum::GOTO, "pbGo");
    pbGetReward = commonButton(GameConst::COMMON_GREEN_BUTTON, GameConst::COMMON_GREEN_BUTTON_DOWN,
                               enums::InternalLanguageEnum::GET, "pbGetReward");
    pbGetReward->setCooldownTime(CLAIM_COOLDOWN);
    for (const auto& b : {pbGo, pbGetReward}) {
        b->setX(kButtonX);
        b->setY(kButtonY);
    }
    pbGo->addEventListener(rt::MouseEvent::CLICK, this, "DutyItem.go", [this](rt::Event&) { onGo(); });
    pbGetReward->addEventListener(rt::MouseEvent::CLICK, this, "DutyItem.get", [this](rt::Event&) { onGetReward(); });
    // A marker made from a button: selected and closed to the mouse, it stands where the buttons
    // stand once a duty's reward is claimed.
    tabGetReward = com::mirastel::components::core::create<view::utils::BitmapButton>(RECEIVE_TAB);
    tabGetReward->setName("tabGetReward");
    tabGetReward->setSelected(true);
    tabGetReward->setMouseEnabled(false);
    tabGetReward->setX(kButtonX);
    tabGetReward->setY(kButtonY);
}

bool DutyItem::goShown() const { return pbGo->parent() == this; }
bool DutyItem::getRewardShown() const { return pbGetReward->parent() == this; }
bool DutyItem::receivedShown() const { return tabGetReward->parent() == this; }

// Touches the child list only when the state differs, so a repeated call does nothing. A hidden
// part lives on through its member pointer and can be shown again.
void DutyItem::show(const rt::DisplayObjectPtr& child, bool shown) {
    if (shown && child->parent() != this) addChild(child);
    else if (!shown && child->parent() == this) removeChild(child.get());
}

// Must run before a draw method: those only add parts, so a button from the previous state would
// stay. Even numbers get the dark background, odd ones the light. Quests and missions pass an
// index, duties their id, so quest 0 is dark and duty 1 light.
void DutyItem::begin(int32_t kind, int32_t number) {
    kind_ = kind;
    backgroundName_ = number % 2 == 0 ? BACKGROUND_DARK : BACKGROUND_LIGHT;
    background->setBitmapData(picture(backgroundName_));
    for (const auto& c : std::initializer_list<rt::DisplayObjectPtr>{pbGo, pbGetReward, tabGetReward, prize, diamondIcon, diamondAmount})
        show(c, false);
    addChild(typeIcon);
    addChild(textBitmap);
}

void DutyItem::setText(const std::string& value) {
    shownText_ = value;
    rt::TextFormat format = view::utils::BitmapTextPainter::defaultFormat();
    format.font = GameConst::DEFAULT_FONT;
    format.size = TEXT_SIZE;
    format.color = TEXT_COLOR;
    const rt::FilterList stroke{GameConst::TEXT_STROKE};
    textBitmap->setBitmapData(view::utils::BitmapTextPainter::paintText(value, &format, &stroke));
}

void DutyItem::setQuestID(int32_t q) {
    questID_ = q;
    begin(QUEST_TYPE, q);
    drawQuest();
}

void DutyItem::setMissionID(int32_t m) {
    missionID_ = m;
    begin(MISSION_TYPE, m);
    drawMission();
}

// An unchanged id is not skipped: the window reuses its duty rows and sets the same id again to
// have new progress drawn.
void DutyItem::setDutyID(int32_t d) {
    dutyID_ = d;
    begin(DUTY_TYPE, d);
    drawDuty();
}

void DutyItem::drawQuest() {
    const auto& copies = model::task::DutyDataCache::getInstance()->myMainTaskArray();
    auto* c = config();
    // Whole division steps the prize: quest 19 gives 1019 + 0, quest 20 gives 1019 + 1 = 1020.
    if (c) prize->setEquip(c->getEquipByID(QUEST_PRIZE_BASE + questID_ / kCopiesPerChapter));
    show(prize, true);
    // An index outside the list and an empty entry end alike: the prize is shown, but no icon,
    // text or button.
    const auto copy = questID_ >= 0 && static_cast<size_t>(questID_) < copies.size() ? copies[static_cast<size_t>(questID_)] : nullptr;
    if (!copy) {
        typeIcon->setBitmapData(nullptr);
        setText("");
        return;
    }
    // Despite its name, isBoss is used as a monster id; that monster's head becomes the icon.
    // Without a match the icon is cleared.
    auto boss = c ? c->getMonsterByID(copy->isBoss) : nullptr;
    typeIcon->setBitmapData(boss ? GameResource::getResourceByName(GameResource::HERO_BATTLE_HEAD_CLASS, boss->headResource) : nullptr);
    setText("打败" + copy->name);
    // Quest q stands for story copy q + 1, so copyIsFinished(questID_) asks about the copy before
    // it: quest 5, which is copy 6, offers go once copy 5 is finished. Quest 0 has no copy before
    // it and offers go at once. A done quest offers the claim, and no button after that.
    if (copy->isDone) {
        if (!copy->isGetReward) show(pbGetReward, true);
    } else if (questID_ == 0 || model::army::ArmyDataCache::getInstance()->copyIsFinished(questID_)) {
        show(pbGo, true);
    }
}

void DutyItem::drawMission() {
    const int32_t n = missionID_ + 1;
    // The target is one above the stored value: a stored 4 makes 5 the target, which can be
    // claimed once a building of this type has reached level 5.
    level_ = model::role::RoleDataCache::getInstance()->mission(n) + 1;
    typeIcon->setBitmapData(GameResource::getResourceByID(GameResource::MISSION_ICON_CLASS, n));
    const auto& texts = model::task::DutyDataCache::getInstance()->myMission();
    const std::string mission = missionID_ >= 0 && missionID_ < model::task::DutyDataCache::MISSIONS ? texts[static_cast<size_t>(missionID_)] : "";
    setText(managers::LanguageManager::fillAll(mission, "{level}", std::to_string(level_)));
    auto buildings = model::city::CityDataCache::getInstance()->getBuildingsByID(n);
    // The city may hold several buildings of one type; the highest decides, and empty entries are
    // passed over.
    int32_t highest = -1;
    for (const auto& b : buildings)
        if (b) highest = std::max(highest, b->level);
    if (!buildings.empty() && buildings.front() && level_ <= highest) show(pbGetReward, true);
    if (auto* c = config()) {
        auto request = c->getVestRequest(n);
        // The request row names the prize's equipment id for the target level; without such a row
        // the prize is emptied.
        prize->setEquip(request ? c->getEquipByID(request->getRequestBox(level_)) : nullptr);
    }
    show(prize, true);
}

void DutyItem::drawDuty() {
    typeIcon->setBitmapData(GameResource::getResourceByID(GameResource::DUTY_ICON_CLASS, dutyID_));
    auto duty = model::task::DutyDataCache::getInstance()->getMyDutyByID(dutyID_);
    setText(duty ? duty->description : "");
    auto* c = config();
    // One setting gives the amount for every duty; it is drawn as 0 while there is no table.
    diamondAmount->setBitmapData(com::mirastel::utils::BitmapNumeric::generate(std::to_string(c ? c->getStaticConfig("dailyReward").asInt() : 0)));
    show(diamondIcon, true);
    show(diamondAmount, true);
    // Without its data a duty row keeps icon and amount but offers no button.
    if (!duty) return;
    // Go, claim and marker exclude each other. The marker goes in right above the background, and
    // so below icon and text.
    if (!duty->isFinished) show(pbGo, true);
    else if (!duty->hasGetReward) show(pbGetReward, true);
    else addChildAt(tabGetReward, getChildIndex(background.get()) + 1);
}

void DutyItem::onGetReward() {
    auto* duty = controller::DutyController::getInstance();
    switch (kind_) {
        case QUEST_TYPE:
            // Hidden before the request, so that a redraw set off by the call itself would not be
            // overridden afterwards.
            show(pbGetReward, false);
            duty->getMainTaskReward(questID_ + 1);
            return;
        // Sends the mission counted from 1 and the target level. The row itself stays as it is;
        // the window puts a new one in its place when the mission update arrives.
        case MISSION_TYPE: duty->getMissionReward(missionID_ + 1, level_); return;
        case DUTY_TYPE:
            addChildAt(tabGetReward, getChildIndex(background.get()) + 1);
            show(pbGetReward, false);
            duty->getDutyReward(dutyID_);
            return;
        default: return;
    }
}

void DutyItem::onGo() {
    auto ui = managers::StageManager::uiLayer();
    if (!ui) return;
    if (kind_ == DUTY_TYPE) {
        auto duty = model::task::DutyDataCache::getInstance()->getMyDutyByID(dutyID_);
        ui->close(ui->dutyWin());
        int32_t code = 0;
        // from_chars leaves code at 0 when the type does not start with a number, and otherwise
        // stops at the first character that is not a digit: "12a" gives 12.
        if (duty) std::from_chars(duty->type.data(), duty->type.data() + duty->type.size(), code);
        enums::DutyWindowEnum::getDutyWindow(code);
        return;
    }
    // Missions end here; their rows never show the go button.
    if (kind_ != QUEST_TYPE) return;
    if (auto tips = managers::StageManager::tipLayer()) tips->removeWin();
    auto expedition = std::dynamic_pointer_cast<interfaces::IExpeditionWin>(ui->expeditionWin());
    if (!expedition) return;
    // Quest 25 is copy 26: 25 / 20 + 1 picks chapter 2, then the page scrolls to copy 26. The
    // window is switched last, when tab, chapter and position are already set.
    expedition->changeTab(interfaces::IExpeditionWin::TAB_STORYCOPY);
    expedition->changeCopyTab(questID_ / kCopiesPerChapter + 1);
    if (expedition->storyCopyPage()) expedition->storyCopyPage()->scrollToCopy(questID_ + 1);
    ui->switchOpenClose(ui->expeditionWin());
}

}  // namespace view::duty
