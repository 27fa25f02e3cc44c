// The city's head-up display on the MapLayer layout: counters, diamond count, workers, king bars,
// side buttons with their badges, the loudspeaker ticker, the king level-up effect and the snow.
#include <cmath>
#include <ctime>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/components/progressBar/MaskHProgressBar.h"
#include "com/mirastel/effect/ProgressEffect.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "com/mirastel/utils/DateTool.h"
#include "controller/CardBattleController.h"
#include "controller/CityController.h"
#include "controller/ShopController.h"
#include "effect/EffectPlayer.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/ChatChannelEnum.h"
#include "enum/CostDiamondEnum.h"
#include "enum/FixedBuildingPosition.h"
#include "enum/GuideStepEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/VipEnum.h"
#include "events/RoleDataEvent.h"
#include "events/WorldMapEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/LocalSaveManager.h"
#include "managers/StageManager.h"
#include "managers/WinPosManager.h"
#include "model/activity/ActivityDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/global/GameConst.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "model/social/ChatDataCache.h"
#include "model/social/ChatEvent.h"
#include "model/social/FriendDataCache.h"
#include "model/social/PlayerVo.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/activity/ExchangeWin.h"
#include "view/activity/PotionWin.h"
#include "view/activity/RecieveWin.h"
#include "view/activity/RewardWin.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MainUI.h"
#include "view/city/Snow.h"
#include "view/king/RoleKingBanner.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"
#include "view/mainui/SimpleChatWin.h"
#include "view/utils/BitmapLabel.h"
#include "view/utils/BitmapTextPainter.h"
#include "view/worldMap/EarlyWarningWin.h"

namespace view::city {

namespace {
using com::mirastel::components::progressBar::MaskHProgressBar;
using enums::InternalLanguageEnum;
using managers::WinPosManager;
using model::global::GameConst;

// Heartbeat callbacks are matched by owner and name. The scroll timer and the snow are added in
// hudEnter and taken off in hudLeave through these constants, so both places must use the same
// one.
const char* const kTickerTimer = "CityMap.onTickerScroll";
const char* const kTickerHide = "CityMap.hideTicker";
const char* const kSnow = "CityMap.addSnow";
const char* const kLevelUpEnd = "CityMap.levelUpEnd";
// These strings serve as layout names, as keys of hudButtons_ and as the names onButtonClick
// compares, so a rename has to be made in all three places.
const char* const kHudButtons[] = {"pbDiamondBuy", "pbBuildSlotBuy", "pbPhysicalPowerBuy", "pbReward", "pbBottle",
                                   "pbCheck",      "pbExchange",     "pbRecieve",          "pbNotice", "pbDrawer"};

model::role::RoleDataCache& role() { return *model::role::RoleDataCache::getInstance(); }
// An id without a text gives an empty string, so callers can join the result without a check.
std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }
std::shared_ptr<layers::UILayer> uiLayer() { return managers::StageManager::uiLayer(); }
// Steps are compared by order, and BACK_CITY itself already counts as past the tutorial.
bool pastTutorial() { return role().guideStep() >= enums::GuideStepEnum::BACK_CITY; }

// The king row of a level, none for a level without one.
std::shared_ptr<model::config::king::KingVo> kingRow(int32_t level) {
    // Callers test the result for null: updateKingBars then leaves the bars alone, and the power
    // purchase treats it as a full bar.
    if (level < 1) return nullptr;
    return managers::ConfigDataCache::getInstance()->getKingDataByLevel(level);
}

// Replaces the layout's bar clip `name` inside `parent` by a toolkit bar on `skin`.
CityMap::BarPtr barInPlaceOf(rt::DisplayObjectContainer& parent, const std::string& name, const std::string& skin) {
    auto clip = rt::SkinLibrary::find(parent, name);
    auto bar = com::mirastel::components::core::create<MaskHProgressBar>(skin);
    bar->setName(name);
    if (clip && clip->parent()) {
        // Position and child index hold only within the clip's direct parent, so the owner is read
        // from the clip and not assumed to be `parent`.
        auto* owner = clip->parent();
        bar->setX(clip->x());
        bar->setY(clip->y());
        // The bar goes in before the clip comes out, which keeps the drawing order. With the clip
        // at index 3, the bar takes 3 and the clip moves to 4; removing the clip then brings the
        // siblings above it back to their old indexes.
        owner->addChildAt(bar, owner->getChildIndex(clip.get()));
        owner->removeChild(clip.get());
    } else {
        // Without a clip there is no position to copy, so the bar goes on top of `parent` where it
        // stands, and the caller still has a bar to update.
        parent.addChild(bar);
    }
    return bar;
}
}  // namespace

// Gives a value from 0 up to but not including 1. The distribution is built afresh on each call,
// so the sequence is carried by random_ alone.
double CityMap::random() { return std::uniform_real_distribution<double>(0, 1)(random_); }

// Looks up with find and not with operator[], so an unknown name gives null and leaves no empty
// entry in the map.
CityMap::ButtonPtr CityMap::hudButton(const std::string& name) const {
    auto it = hudButtons_.find(name);
    return it == hudButtons_.end() ? nullptr : it->second;
}

// The order matters. The buttons come first because the drawer button sets the depth of the chat
// strip and the badge wrappers are built around them; the strip must exist before chatButton wraps
// its message button; anchors and taps come last. hudEnter relies on all of this having run.
void CityMap::buildHud() {
    auto& l = *layout_;
    for (const char* name : kHudButtons) hudButtons_[name] = com::mirastel::components::button::pushButtonFromSkin(l, name);
    auto counter = [&](const char* layoutName, const char* barSkin) {
        // The panels share the child name "mcProgress", so the search has to start inside the
        // right panel. The cast gives null for a missing panel as well as for one that is no
        // container, and the layout itself then stands in.
        auto panel = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::SkinLibrary::find(l, layoutName));
        return barInPlaceOf(panel ? *panel : l, "mcProgress", barSkin);
    };
    foodBar_ = counter("foodNumberSkin", "com.mirastel.ui.city.RiceProgressBarSkin");
    stoneBar_ = counter("stoneNumberSkin", "com.mirastel.ui.city.StoneProgressBarSkin");
    goldBar_ = counter("goldNumberSkin", "com.mirastel.ui.city.GoldProgressBarSkin");
    soldierBar_ = counter("soldierNumberSkin", "com.mirastel.ui.city.SoldierProgressBarSkin");
    expBar_ = barInPlaceOf(l, "mcExp", "com.mirastel.ui.city.ExpProgressBarSkin");
    powerBar_ = barInPlaceOf(l, "mcPhysicalPower", "com.mirastel.ui.city.PowerProgressBarSkin");

    // The king banner at the top left, first of the elements added to the layout.
    kingBanner = std::make_shared<king::RoleKingBanner>();
    l.addChild(kingBanner);

    // The worker count inside the worker panel, the diamond count inside the diamond layout.
    auto hammer = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::SkinLibrary::find(l, "bulidingHammeSkin"));
    // Starts without a picture, which onOtherInfoUpdate supplies. The bitmap is made even when the
    // panel is not found, so later updates need no null check.
    workerNumber_ = std::make_shared<rt::Bitmap>();
    workerNumber_->setName("workerNumber");
    workerNumber_->setX(12);
    workerNumber_->setY(10);
    if (hammer) hammer->addChild(workerNumber_);
    auto diamond = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::SkinLibrary::find(l, "diamondNumberSkin"));
    diamondNumber_ = std::make_shared<rt::Bitmap>();
    diamondNumber_->setName("diamondNumber");
    // Only y is fixed here. The x depends on how wide the number is, so onHudResourceUpdate sets
    // it whenever resources change.
    diamondNumber_->setY(6);
    if (diamond) diamond->addChild(diamondNumber_);

    // The horn and the ticker seen through its window.
    tickerBg_ = rt::SkinLibrary::find(l, "louderSpeakerBg");
    horn_ = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap("com.mirastel.ui.city.Horn"), true);
    horn_->setName("Horn");
    // The horn starts 8 to the right of the background's left edge, or at fixed coordinates when
    // the layout has no background. The text window begins where the horn ends.
    const double tickerX = tickerBg_ ? tickerBg_->x() + 8 : 330;
    const double tickerY = tickerBg_ ? tickerBg_->y() : 56;
    horn_->setX(tickerX);
    horn_->setY(tickerY);
    l.addChild(horn_);
    tickerWindow_ = std::make_shared<rt::Sprite>();
    tickerWindow_->setName("ticker");
    // Neither the window nor its text takes part in mouse handling, so the ticker does not catch
    // taps meant for what lies under it.
    tickerWindow_->setMouseEnabled(false);
    tickerWindow_->setMouseChildren(false);
    tickerWindow_->setX(tickerX + horn_->width());
    tickerWindow_->setY(tickerY);
    tickerText_ = std::make_shared<utils::BitmapLabel>(25);
    tickerWindow_->addChild(tickerText_);
    // The text itself stays put; scrolling moves this rectangle over it. After any change to
    // descRect_ the rectangle has to be set again, as the ticker methods and onHudResourceUpdate
    // do.
    tickerWindow_->setScrollRect(descRect_);
    l.addChild(tickerWindow_);

    // The chat strip right below the drawer button, then the badge wrappers.
    simpleChat_ = std::make_shared<mainui::SimpleChatWin>();
    const auto& drawerBtn = hudButtons_["pbDrawer"];
    l.addChildAt(simpleChat_, l.getChildIndex(drawerBtn.get()));
    // For the wrapped buttons, badge numbers and the visibility of the reward row go through the
    // wrapper, while hudButtons_ still holds the bare buttons for tap handlers and hit tests.
    warningButton = LeftPushButton::create(hudButtons_["pbNotice"]);
    rewardButton = LeftPushButton::create(hudButtons_["pbReward"]);
    chatButton = LeftPushButton::create(simpleChat_->pbMessage());
    potionButton = LeftPushButton::create(hudButtons_["pbBottle"]);
    checkButton = LeftPushButton::create(hudButtons_["pbCheck"]);
    exchButton = LeftPushButton::create(hudButtons_["pbExchange"]);
    recieveButton = LeftPushButton::create(hudButtons_["pbRecieve"]);
    drawerButton = LeftPushButton::create(drawerBtn);

    // Anchoring to the screen's edges.
    const int leftBottom = WinPosManager::H_LEFT | WinPosManager::V_BOTTOM;
    const int rightTop = WinPosManager::H_RIGHT | WinPosManager::V_TOP;
    WinPosManager::registerWin(simpleChat_, leftBottom, 10, -8);
    WinPosManager::registerWin(drawerButton, WinPosManager::H_RIGHT | WinPosManager::V_BOTTOM, -10, -10);
    // The reward button and the four it unfolds share one row at y 100, in steps of 80 from the
    // right edge: -10, -90, -170, -250, -330. A further button would go to -410.
    WinPosManager::registerWin(rewardButton, rightTop, -10, 100);
    WinPosManager::registerWin(potionButton, rightTop, -90, 100);
    WinPosManager::registerWin(checkButton, rightTop, -170, 100);
    WinPosManager::registerWin(exchButton, rightTop, -250, 100);
    WinPosManager::registerWin(recieveButton, rightTop, -330, 100);

    // One handler for every element's tap, the scene-wide tap after it. The diamond and worker
    // purchases wait for the tutorial's end or the step that hands them out.
    for (auto& [name, b] : hudButtons_)
        if (name != "pbDiamondBuy" && name != "pbBuildSlotBuy") setHudTap(b, name, true);
    // The message button belongs to the chat strip and is not in hudButtons_, so the loop above
    // misses it. It is wired here under the name onButtonClick expects.
    setHudTap(simpleChat_->pbMessage(), "pbMessage", true);
    setHudTap(kingBanner, KING_BANNER, true);
    setSceneTap(true);

    // The row starts folded; a tap on pbReward opens it.
    setRewardVisible(false);
    if (!model::activity::ActivityDataCache::getInstance()->repairList.empty()) {
        // recieveButton has just been hidden, so its badge alone would go unseen until the row is
        // opened. The visible reward button is therefore raised by one as well.
        recieveButton->setNum(1);
        rewardButton->setNum(rewardButton->num() + 1);
    }
}

// ---- Stage entry and exit

void CityMap::hudEnter() {
    // buildHud must have run, since the ticker parts are used right away. What is registered here
    // on the heartbeat, the role cache and the chat cache is taken off in hudLeave under the same
    // names, so an added listener needs its counterpart there. The attack warning listener is the
    // exception.
    managers::HeartbeatManager::addTimeCall(TICKER_INTERVAL, rt::Callback::of(this, kTickerTimer, [this] { onTickerScroll(); }));
    managers::HeartbeatManager::addFrameCall(rt::Callback::of(this, kSnow, [this] { addSnow(); }));
    // The ticker stays hidden until showLoudspeaker has a message for it.
    tickerText_->setVisible(false);
    horn_->setVisible(false);
    if (tickerBg_) tickerBg_->setVisible(false);
    auto& r = role();
    r.addEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this, "CityMap.hudResource", [this](rt::Event&) { onHudResourceUpdate(); });
    r.addEventListener(events::RoleDataEvent::OTHER_INFO_UPDATE, this, "CityMap.otherInfo", [this](rt::Event&) { onOtherInfoUpdate(); });
    r.addEventListener(events::RoleDataEvent::BIGMAP_OTHER_INFO_UPDATE, this, "CityMap.bigmapInfo",
                       [this](rt::Event&) { updatePhysicalPower(); });
    r.addEventListener(events::RoleDataEvent::BASE_INFO_UPDATE, this, "CityMap.baseInfo", [this](rt::Event&) { updateKingBars(); });
    r.addEventListener(events::RoleDataEvent::KING_LEVL_UP, this, "CityMap.kingLevelUp", [this](rt::Event&) { onKingLevelUp(); });
    model::social::ChatDataCache::getInstance()->addEventListener(model::social::ChatEvent::CHAT_MESSAGE_RECEIVED, this, "CityMap.chat",
                                                                  [this](rt::Event& e) { onChatMessage(e); });
    if (!warningSubscribed_) {
        // Kept for the whole run, so that warnings during a battle still count.
        warningSubscribed_ = true;
        // hudLeave leaves this listener in place, so the flag keeps later entries to the city from
        // registering it again.
        model::worldMap::WorldMapDataCache::getInstance()->addEventListener(
            events::WorldMapEvent::ATTACK_WARNING_UPDATE, this, "CityMap.attackWarning", [this](rt::Event&) {
                auto l = uiLayer();
                // A warning that arrives while the warning window is on stage is not counted.
                // Otherwise the badge goes up by one, until a tap on pbNotice sets it back to 0.
                if (!(l && l->earlyWarningWin() && l->earlyWarningWin()->stage())) warningButton->setNum(warningButton->num() + 1);
            });
    }
}

void CityMap::hudLeave() {
    // Owner and name are enough to find the callback, so the lambda need not be kept.
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kTickerTimer});
    managers::HeartbeatManager::removeFrameCall(rt::CallbackKey{this, kSnow});
    // The scene may be left when the caches do not exist. Asking hasInstance first avoids fetching
    // one just to take listeners off it.
    if (model::role::RoleDataCache::hasInstance()) {
        auto& r = role();
        r.removeEventListener(events::RoleDataEvent::RESOURCE_UPDATE, this, "CityMap.hudResource");
        r.removeEventListener(events::RoleDataEvent::OTHER_INFO_UPDATE, this, "CityMap.otherInfo");
        r.removeEventListener(events::RoleDataEvent::BIGMAP_OTHER_INFO_UPDATE, this, "CityMap.bigmapInfo");
        r.removeEventListener(events::RoleDataEvent::BASE_INFO_UPDATE, this, "CityMap.baseInfo");
        r.removeEventListener(events::RoleDataEvent::KING_LEVL_UP, this, "CityMap.kingLevelUp");
    }
    if (model::social::ChatDataCache::hasInstance())
        model::social::ChatDataCache::getInstance()->removeEventListener(model::social::ChatEvent::CHAT_MESSAGE_RECEIVED, this,
                                                                         "CityMap.chat");
}

// ---- Counters and bars

void CityMap::onHudResourceUpdate() {
    const auto& r = role();
    // The maximum is set before the value starts to move, so the movement runs against the new
    // capacity. The bar keeps its own width and gets a fixed height of 26.
    auto fill = [](const BarPtr& bar, int32_t max, int32_t value) {
        bar->setMax(max);
        bar->setSize(static_cast<int>(bar->width()), 26);
        com::mirastel::effect::ProgressEffect::to(bar, value, 1);
    };
    fill(foodBar_, r.maxFood(), r.food());
    fill(stoneBar_, r.maxStone(), r.stone());
    fill(goldBar_, r.maxGoldCoins(), r.goldCoins());
    fill(soldierBar_, r.maxPopulation(), r.population());
    const std::string d = std::to_string(r.diamond());
    // The picture of the number is generated again only when its text differs from the one shown
    // last.
    if (d != diamondShown_) {
        diamondShown_ = d;
        diamondNumber_->setBitmapData(com::mirastel::utils::BitmapNumeric::generate(d));
    }
    // Centres the number on x 65 and cuts to a whole pixel: a width of 40 gives 45, a width of 51
    // gives 39.5 and so 39.
    diamondNumber_->setX(std::trunc(65 - diamondNumber_->width() / 2));
    if (tickerBg_) {
        // The strip ends 30 short of the right screen edge, and the text window is 55 narrower
        // than the strip. On a screen 1000 wide with the strip at 330, the strip gets 640 and the
        // window 585. The lower limit of 0 keeps a very short strip from giving a negative width.
        tickerBg_->setWidth(GameConst::SCREEN_WIDTH - tickerBg_->x() - 30);
        descRect_.width = std::max(0.0, tickerBg_->width() - 55);
        tickerWindow_->setScrollRect(descRect_);
    }
}

// Both maxima depend on the king's level, so they are read from the config row on each base info
// update. A level without a row leaves the bars as they were. Unlike the resource bars, the values
// jump at once without an effect.
void CityMap::updateKingBars() {
    const auto& r = role();
    auto row = kingRow(r.level());
    if (!row) return;
    powerBar_->setMax(row->maxPhysicalPower);
    powerBar_->setSize(static_cast<int>(powerBar_->width()), 25);
    powerBar_->setCurrent(r.physicalPower());
    expBar_->setMax(row->maxExp);
    expBar_->setSize(static_cast<int>(expBar_->width()), 25);
    expBar_->setCurrent(r.experience());
}

// Only the current value changes here; the maximum belongs to the level and is left to
// updateKingBars.
void CityMap::updatePhysicalPower() { powerBar_->setCurrent(role().physicalPower()); }

// ---- Workers and badges

void CityMap::onOtherInfoUpdate() {
    const auto& r = role();
    // The button for buying a worker disappears once MAX_WORKERS is reached.
    hudButtons_["pbBuildSlotBuy"]->setVisible(r.numWorkers() < MAX_WORKERS);
    // Busy workers over all workers: one busy out of three reads "1/3".
    const std::string count = std::to_string(r.numBusyWorkers()) + "/" + std::to_string(r.numWorkers());
    if (count != workerShown_) {
        workerShown_ = count;
        workerNumber_->setBitmapData(com::mirastel::utils::BitmapNumeric::generate(count));
    }
    auto hammer = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::SkinLibrary::find(*layout_, "bulidingHammeSkin"));
    // Rows are added but not removed. With two rows and four workers, rows 2 and 3 are created; if
    // the count falls later, updateWorkers hides the surplus. The second limit bounds the number
    // of rows whatever count the role data holds.
    for (int i = static_cast<int>(workerRows_.size()); i < r.numWorkers() && i < MAX_WORKERS * 2; ++i) {
        WorkerRow row;
        row.row = std::make_shared<rt::Sprite>();
        row.row->setName("workerRow" + std::to_string(i));
        row.row->setMouseEnabled(false);
        row.row->setMouseChildren(false);
        auto bg = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap("com.mirastel.ui.city.HeroUnitCountBackground"), true);
        bg->setScaleX(0.8);
        bg->setScaleY(0.8);
        row.row->addChild(bg);
        row.text = std::make_shared<rt::Bitmap>();
        row.text->setX(8);
        row.text->setY(6);
        row.row->addChild(row.text);
        // The first row sits at 48 within the panel, and each further one is WORKER_ROW_SPACING
        // lower.
        row.row->setY(48 + WORKER_ROW_SPACING * i);
        if (hammer) hammer->addChild(row.row);
        workerRows_.push_back(std::move(row));
    }
    // Has to follow the loop above, because updateWorkers fills existing rows and creates none.
    updateWorkers();
    updateBadges();
}

// Spreads the buildings being worked on over the rows. Town hall, wall and port come first, then
// the plots in list order, and the rows left over show an idle worker.
void CityMap::updateWorkers() {
    const auto& r = role();
    auto& c = *model::city::CityDataCache::getInstance();
    const int workers = r.numWorkers();
    std::vector<protocol::city::BuildingPtr> busy;
    auto working = [](const protocol::city::BuildingPtr& b) {
        return b && (b->status == enums::BuildingStatusEnum::BUILDING || b->status == enums::BuildingStatusEnum::UPGRADE);
    };
    if (working(c.townHall())) busy.push_back(c.townHall());
    if (auto wall = c.getBuildingByPosition(enums::FixedBuildingPosition::WALL_POSITION); working(wall)) busy.push_back(wall);
    if (auto port = c.getBuildingByPosition(enums::FixedBuildingPosition::PORT_POSITION); working(port)) busy.push_back(port);
    std::vector<protocol::city::BuildingPtr> plots;
    for (const auto& b : c.buildingList()) {
        // Empty entries and positions outside 1 to 32 are left out. A plot counts when its status
        // is UPGRADE, whereas the fixed buildings above count in status BUILDING too.
        if (!b || b->position < 1 || b->position > 32) continue;
        if (b->status == enums::BuildingStatusEnum::UPGRADE) plots.push_back(b);
    }
    size_t nextPlot = 0;
    const rt::FilterList stroke{GameConst::TEXT_STROKE};
    for (int i = 0; i < static_cast<int>(workerRows_.size()); ++i) {
        auto& row = workerRows_[static_cast<size_t>(i)];
        // Rows past the worker count are hidden, so an account with fewer workers shows no stale row.
        row.row->setVisible(i < workers);
        // A hidden row keeps its text, colour and picture. They still belong together when the row
        // is shown again, so the comparison further down stays valid.
        if (i >= workers) continue;
        protocol::city::BuildingPtr b;
        // Example with four workers, three of them busy, the town hall under work and two plots
        // upgrading: row 0 gets the town hall, rows 1 and 2 the plots, and row 3 gets none because
        // 3 is not below the busy count.
        if (static_cast<size_t>(i) < busy.size()) {
            b = busy[static_cast<size_t>(i)];
        } else if (i < r.numBusyWorkers() && nextPlot < plots.size()) {
            b = plots[nextPlot++];
        }
        std::string label;
        uint32_t color = IDLE_WORKER_COLOR;
        if (b && i < std::max<int>(r.numBusyWorkers(), static_cast<int>(busy.size()))) {
            auto type = managers::ConfigDataCache::getInstance()->getBuildingByID(b->id);
            // A building id without a config entry still shows its status name.
            label = (type ? type->name : std::string()) + enums::BuildingStatusEnum::getName(b->status).value_or("");
            color = BUSY_WORKER_COLOR;
        } else {
            label = "空闲";
        }
        // Painting is skipped when text and colour are unchanged, since this method runs on each
        // info update and most rows may well be the same as before.
        if (label == row.shown && color == row.color) continue;
        row.shown = label;
        row.color = color;
        rt::TextFormat format;
        format.font = GameConst::DEFAULT_FONT;
        format.size = 16;
        format.color = color;
        row.text->setBitmapData(utils::BitmapTextPainter::paintText(label, &format, &stroke));
    }
}

// Returns the labels of the visible rows from top to bottom, as updateWorkers last stored them.
// visibleWorkerRows counts the same list, so the two agree.
std::vector<std::string> CityMap::workerTexts() const {
    std::vector<std::string> out;
    for (const auto& r : workerRows_)
        if (r.row->visible()) out.push_back(r.shown);
    return out;
}

int CityMap::visibleWorkerRows() const { return static_cast<int>(workerTexts().size()); }

void CityMap::updateBadges() {
    const int32_t canBuy = role().todayCanBuyPotionTimes();
    // The badge rises only when the number of potions on offer has grown since the last update.
    // Going from 0 to 3 sets the badge to 3 and raises the reward button by one; once a tap has
    // cleared it, another update with 3 leaves it cleared.
    if (canBuy > potions_) {
        potionButton->setNum(canBuy);
        rewardButton->setNum(rewardButton->num() + 1);
    }
    // Stored even when the number has fallen, so that a later rise is measured from the latest
    // value: after 3 and then 2, a new 3 raises the badge again.
    potions_ = canBuy;
    // The check-in is due when today's server date differs from the date last saved.
    const std::time_t now = static_cast<std::time_t>(model::global::ServerTimeData::currentServerTime() / 1000);
    std::tm local{};
    // localtime_r works in the time zone of the process and counts months from 0, so January is 0.
    // The saved month must use the same base for the comparison to hold.
    localtime_r(&now, &local);
    if (local.tm_mon != managers::LocalSaveManager::checkMonth() || local.tm_mday != managers::LocalSaveManager::checkDate()) {
        checkButton->setNum(1);
        // The number is set and not raised, because this branch runs on each update until the
        // saved date matches, and an increment would climb each time. With two potions on offer
        // the button shows 3.
        rewardButton->setNum(potions_ + 1);
    }
}

// ---- Taps

bool CityMap::rewardButtonsShown() const { return potionButton->visible(); }

// The four buttons are switched together, which is why rewardButtonsShown can ask potionButton
// alone.
void CityMap::setRewardVisible(bool visible) {
    for (const auto& b : {potionButton, checkButton, exchButton, recieveButton}) b->setVisible(visible);
}

// Handles taps by name. Most branches run on to hideButtonContainer at the end, and a name without
// a branch does nothing but that. The two early returns skip it.
void CityMap::onButtonClick(const std::string& name) {
    auto l = uiLayer();
    // Clears the tapped button's badge, takes one off the reward badge whatever the cleared number
    // was, stops at 0, and folds the row before the window opens.
    auto lower = [this](LeftPushButton& badge) {
        badge.setNum(0);
        if (rewardButton->num() != 0) rewardButton->setNum(rewardButton->num() - 1);
        setRewardVisible(false);
    };
    if (name == "pbMessage") {
        chatButton->setNum(0);
    } else if (name == "pbReward") {
        setRewardVisible(!rewardButtonsShown());
    } else if (name == "pbBottle") {
        lower(*potionButton);
        l->open(l->potionWin());
    } else if (name == "pbExchange") {
        // exchButton is given no badge number, so there is nothing to take off and folding the row
        // is enough.
        setRewardVisible(false);
        l->open(l->exchangeWin());
    } else if (name == "pbRecieve") {
        lower(*recieveButton);
        l->open(l->recieveWin());
    } else if (name == "pbCheck") {
        lower(*checkButton);
        l->open(l->rewardWin());
    } else if (name == "pbPhysicalPowerBuy") {
        auto row = kingRow(role().level());
        // A level without a config row is treated like a full bar, so no purchase is offered. The
        // comparison also covers a value above the maximum.
        if (!row || powerBar_->current() >= row->maxPhysicalPower) {
            managers::StageManager::tipLayer()->addFloatTip(text(InternalLanguageEnum::PHYSICAL_POWER_IS_FULL));
            return;
        }
        buyPhysicalPower();
    } else if (name == "pbBuildSlotBuy") {
        controller::CityController::getInstance()->buyWorker();
    } else if (name == "pbDiamondBuy") {
        l->open(l->shopWin());
    } else if (name == "pbDrawer") {
        // During the tutorial the first tap switches the button off, so a second one cannot close
        // the main UI it has just opened.
        if (!pastTutorial()) drawerButton->button()->setMouseEnabled(false);
        l->switchOpenClose(l->mainUI());
        if (GameConst::isIphone5Series()) l->mainUI()->setX(88);
    } else if (name == "pbNotice") {
        // During the tutorial the tap has no effect, and the badge keeps its number.
        if (!pastTutorial()) return;
        warningButton->setNum(0);
        l->open(l->earlyWarningWin());
    }
    hideButtonContainer();
}

void CityMap::buyPhysicalPower() {
    // The number already bought decides both the price and what is left. With an allowance of 5
    // and 2 bought, the question shows 3 remaining and the price getPhysicalPowerCost gives for 2.
    const int32_t bought = controller::ShopController::buyPowerTimes;
    const int32_t remaining = enums::VipEnum::getByLevel(role().vipLevel())[enums::VipEnum::PHSCL_PWR] - bought;
    const int32_t price = enums::CostDiamondEnum::getPhysicalPowerCost(bought);
    const std::string question =
        managers::LanguageManager::fill(text(InternalLanguageEnum::CITY_PHYSICALPOWER_DIAMOND),
                                        {{"diamond", std::to_string(price)}, {"times", std::to_string(remaining)}}) +
        "\n" + text(InternalLanguageEnum::VIP_BUY_PHYSICAL_TIMES);
    auto tips = managers::StageManager::tipLayer();
    // The question is the same in both cases; only what follows the confirmation differs. Too few
    // diamonds lead to a second question and from there to the shop, while a balance equal to the
    // price is enough to buy.
    if (role().diamond() < price) {
        tips->showConfirmWin(question, rt::Callback::of(this, "CityMap.notEnoughDiamond", [] {
                                 managers::StageManager::tipLayer()->showConfirmWin(
                                     text(InternalLanguageEnum::NOT_ENOUGH_DIAMOND), rt::Callback::of(nullptr, "CityMap.toShop", [] {
                                         auto l = uiLayer();
                                         l->open(l->shopWin());
                                     }));
                             }));
    } else {
        tips->showConfirmWin(question, rt::Callback::of(this, "CityMap.buyPower",
                                                         [] { controller::CardBattleController::getInstance()->buyPhysicalPower(); }));
    }
}

void CityMap::onRemoveMainUI(rt::Event& e) {
    // Walks from the event's target up through its parents, because a tap may land on a child of
    // the button. A target that is no display object counts as a miss.
    auto hit = [&](const ButtonPtr& b) {
        for (auto* t = dynamic_cast<rt::DisplayObject*>(e.target()); t; t = t->parent())
            if (t == b.get()) return true;
        return false;
    };
    // Taps on the two toggle buttons are left out because their own handler already deals with
    // them. Without the exception, this scene-wide tap would fold the row that pbReward has just
    // opened, and likewise close the main UI.
    if (!hit(hudButtons_["pbReward"])) setRewardVisible(false);
    if (!hit(hudButtons_["pbDrawer"])) {
        auto l = uiLayer();
        if (l && l->mainUI()) l->close(l->mainUI());
    }
}

// ---- Loudspeaker ticker

void CityMap::showLoudspeaker(const protocol::social::ChatMessage& m, bool atEntry) {
    horn_->setVisible(true);
    tickerText_->setVisible(true);
    if (tickerBg_) tickerBg_->setVisible(true);
    managers::HeartbeatManager::addTimeCall(TICKER_SHOW_TIME, rt::Callback::of(this, kTickerHide, [this] { hideTicker(); }), 0);
    std::string line;
    // A sender unknown to the friend cache has no name here, and the line then starts with the
    // coordinates.
    if (auto p = model::social::FriendDataCache::getInstance()->getPlayerByID(m.senderID)) line = p->name;
    const std::string x = std::to_string(m.senderX), y = std::to_string(m.senderY);
    // For a sender at 12, 34 this gives "(12.34):" at entry and "( 12 . 34 ):" for a message that
    // arrives later.
    line += atEntry ? "(" + x + "." + y + "):" : "( " + x + " . " + y + " ):";
    if (!m.content.empty()) line += m.content;
    line += " ";
    // Age in seconds by the server's clock. Zero or less, as when the message's time is slightly
    // ahead, reads as just now.
    const int age = model::global::ServerTimeData::currentSeverSeconds() - m.time;
    line += age > 0 ? com::mirastel::utils::DateTool::secondToDateString(age) + text(InternalLanguageEnum::BEFORE)
                    : text(InternalLanguageEnum::JUSTNOW);
    tickerText_->setText(line);
    // Measured after the text is set, since onTickerScroll compares this width with the window.
    // The rectangle goes back to 0 so the new line is read from its start.
    descWidth_ = tickerText_->textWidth();
    descRect_.x = 0;
    tickerWindow_->setScrollRect(descRect_);
}

void CityMap::hideTicker() {
    horn_->setVisible(false);
    tickerText_->setVisible(false);
    if (tickerBg_) tickerBg_->setVisible(false);
}

void CityMap::onTickerScroll() {
    // A line that fits the window stands still.
    if (descRect_.width >= descWidth_) return;
    // Moves by one per call and starts over once the end of the text has reached the middle of the
    // window. With a window of 400 and a text of 600, x runs from 0 to 400, where the text ends
    // 200 into the window.
    if (descRect_.x >= descWidth_ - std::floor(descRect_.width / 2))
        descRect_.x = 0;
    else
        descRect_.x += 1;
    tickerWindow_->setScrollRect(descRect_);
}

void CityMap::onChatMessage(rt::Event& e) {
    // The cast relies on this handler being registered for CHAT_MESSAGE_RECEIVED alone. An event
    // without a message is ignored.
    const auto& m = static_cast<model::social::ChatEvent&>(e).msg;
    if (!m) return;
    // Set to 1 and not counted up, so the badge tells that something arrived but not how much. A
    // message on any channel sets it; the ticker runs for the loudspeaker channel alone.
    chatButton->setNum(1);
    if (m->channel == enums::ChatChannelEnum::LOUDERSPEAKER) showLoudspeaker(*m, false);
}

// ---- King level-up and snow

void CityMap::onKingLevelUp() {
    const double shift = GameConst::isIphone5Series() ? 88 : 0;
    auto fx = std::make_shared<effect::EffectPlayer>();
    fx->setEffectFile("app:/effect/kingUpgreadEffect.eff");
    fx->setScaleX(4);
    fx->setScaleY(6);
    fx->setX(-656 + shift);
    fx->setY(-320);
    addChild(fx);
    fx->play();
    auto picture = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap("com.mirastel.ui.city.KingUpgrade"), true);
    picture->setName("KingUpgrade");
    // Centred on whole pixels, then shifted. With a screen width of 960 and a picture 301 wide,
    // 329.5 is cut to 329, and the shift of 88 makes it 417.
    picture->setX(std::trunc((GameConst::SCREEN_WIDTH - picture->width()) / 2) + shift);
    picture->setY(std::trunc((GameConst::SCREEN_HEIGHT - picture->height()) / 2));
    // The picture hangs in the tip layer and the effect in the map, so the timer below has to
    // remove each from its own parent.
    managers::StageManager::tipLayer()->addChild(picture);
    // Weak pointers keep the pending timer from prolonging the life of either object. If one is
    // already gone or has no parent any more, its removal is skipped and the other is still
    // handled.
    std::weak_ptr<effect::EffectPlayer> weakFx = fx;
    std::weak_ptr<rt::Bitmap> weakPicture = picture;
    managers::HeartbeatManager::addTimeCall(LEVEL_UP_TIME, rt::Callback::of(this, kLevelUpEnd, [weakFx, weakPicture] {
                                                if (auto p = weakPicture.lock(); p && p->parent()) p->parent()->removeChild(p.get());
                                                if (auto f = weakFx.lock()) {
                                                    f->stop();
                                                    if (f->parent()) f->parent()->removeChild(f.get());
                                                }
                                            }),
                                            0);
    levelUpEffect_ = fx;
    levelUpPicture_ = picture;
}

// Runs as a frame call from hudEnter to hudLeave: it may add a flake, then moves those in
// randomSnow_ and drops the ones that have fallen out.
void CityMap::addSnow() {
    // Lets one flake through per SNOW_EVERY calls. With a value of 5, the counter falls 4, 3, 2,
    // 1, 0 and the fifth call adds the next flake.
    if (--generateSnowCount_ <= 0) {
        generateSnowCount_ = SNOW_EVERY;
        auto flake = Snow::create();
        // Between 0.2 and just under 1. The scale also sets the speed further down, so small
        // flakes fall by 3 per call and the largest by almost 15.
        const double scale = random() * 0.8 + 0.2;
        flake->setScaleX(scale);
        flake->setScaleY(scale);
        flake->setX(random() * 2048);
        // Placed its own height above the top edge, so the flake slides into view instead of
        // popping up.
        flake->setY(-flake->height());
        weatherLayer_->addChild(flake);
        randomSnow_.push_back(flake);
    }
    // One value for all flakes in this call, like a common gust. The cast cuts towards zero: a
    // random value of 0.9 gives 1.6 and so 1, 0.3 gives -0.8 and so 0, 0.1 gives -1.6 and so -1.
    // Zero therefore comes up about half the time.
    const int drift = static_cast<int>(random() * 4 - 2);
    for (size_t i = 0; i < randomSnow_.size();) {
        auto& f = randomSnow_[i];
        if (f->y() > SNOW_BOTTOM) {
            // `f` refers to the slot in the vector, which erase overwrites or ends, so a copy
            // holds the flake until it is disposed of. The index stays as it is because the next
            // flake has moved into this place.
            auto gone = f;
            randomSnow_.erase(randomSnow_.begin() + static_cast<std::ptrdiff_t>(i));
            gone->dispose();
            continue;
        }
        // The drift adds up over the calls, so a flake's sideways speed wanders gradually instead
        // of jumping to a new value.
        f->flySpeed += drift;
        f->setX(f->x() + f->flySpeed * f->scaleX());
        f->setY(f->y() + 15 * f->scaleY());
        ++i;
    }
}

}  // namespace view::city
