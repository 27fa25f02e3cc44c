/*
 * Lays out the calendar once in the constructor and paints the check-in state onto it in refresh.
 * onAdded writes the date, subscribes to the duty cache and refreshes; later cache updates call
 * refresh again until onRemoved unsubscribes. Taps go the other way, to DutyController, and change
 * nothing in the cells, chests or markers here: those are redrawn from the cache alone. The paid
 * re-check-in passes through a confirmation window first.
 */
#include "view/activity/RewardWin.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/utils/DateTool.h"
#include "controller/DutyController.h"
#include "enum/InternalLanguageEnum.h"
#include "events/DutyEvent.h"
#include "managers/LanguageManager.h"
#include "managers/LocalSaveManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/global/ServerTimeData.h"
#include "model/task/DutyDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/activity/RewardGrid.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/FullScreenWin.h"

namespace view::activity {

namespace {
using model::global::GameConst;
using model::task::DutyDataCache;

const char* const kCheckIn = "RewardWin.refresh";
// The position in both lists is the chest index, which is also what getFifthReward receives and
// getFiveDaysReward is asked for. Reordering one list would tie a button or marker to another
// chest's reward.
const char* const kChestNames[RewardWin::CHESTS] = {"fiveDay", "tenDay", "fifDay", "tweDay", "twefivDay"};
const char* const kMarkerNames[RewardWin::CHESTS] = {"receive5", "receive10", "receive15", "receive20", "receive25"};
constexpr double kGridX = 40, kGridY = 96, kButtonsY = 470, kCheckInX = 420, kReCheckInX = 600;

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

std::shared_ptr<view::utils::BitmapButton> greenButton(int32_t label, const char* name) {
    auto b = com::mirastel::components::core::create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    b->setName(name);
    b->setOverStatus(std::string(GameConst::COMMON_GREEN_BUTTON));
    b->setDownStatus(std::string(GameConst::COMMON_GREEN_BUTTON_DOWN));
    // The disabled state borrows the pressed image.
    b->setDisableStatus(std::string(GameConst::COMMON_GREEN_BUTTON_DOWN));
    b->setTextSize(16);
    b->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    b->setLabel(text(label));
    return b;
}
}  // namespace

RewardWin::RewardWin() {
    setName("RewardWin");
    // The fill has alpha 0: the rectangle is not seen but gives the window a drawn area larger
    // than its skin.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, GameConst::SCREEN_WIDTH, view::utils::FullScreenWin::LAYOUT_HEIGHT);
    graphics().endFill();

    skin = rt::SkinLibrary::build(SKIN);
    // The skin is measured before the cells and buttons are added to it, so they have no part in
    // the centring.
    skin->setX((view::utils::FullScreenWin::LAYOUT_WIDTH - skin->width()) / 2);
    skin->setY((view::utils::FullScreenWin::LAYOUT_HEIGHT - skin->height()) / 2);
    addChild(skin);
    txDate = rt::SkinLibrary::child<rt::TextField>(*skin, "txDate");
    txCheckIn = rt::SkinLibrary::child<rt::TextField>(*skin, "txCheckIn");
    for (const auto& t : {txDate, txCheckIn}) t->setMouseEnabled(false);

    using com::mirastel::components::button::pushButtonFromSkin;
    pbClose = pushButtonFromSkin(*skin, "pbClose");
    pbClose->addEventListener(rt::MouseEvent::CLICK, this, "RewardWin.close", [](rt::Event&) {
        if (auto ui = managers::StageManager::uiLayer()) ui->close(ui->rewardWin());
    });
    for (int k = 0; k < CHESTS; ++k) {
        chests[static_cast<size_t>(k)] = pushButtonFromSkin(*skin, kChestNames[k]);
        // Chests and markers stay hidden until the first refresh knows the day count.
        chests[static_cast<size_t>(k)]->setVisible(false);
        // k is captured by value, so each chest keeps its own index after the loop has moved on.
        chests[static_cast<size_t>(k)]->addEventListener(rt::MouseEvent::CLICK, this, "RewardWin.chest",
                                                         [k](rt::Event&) { controller::DutyController::getInstance()->getFifthReward(k); });
        markers[static_cast<size_t>(k)] = rt::SkinLibrary::find(*skin, kMarkerNames[k]);
        // A marker may be absent from the skin and is then left null; refresh makes the same
        // check.
        if (markers[static_cast<size_t>(k)]) {
            markers[static_cast<size_t>(k)]->setVisible(false);
            markers[static_cast<size_t>(k)]->setMouseEnabled(false);
        }
    }

    for (int i = 0; i < CELLS; ++i) {
        auto cell = std::make_shared<RewardGrid>();
        // Filled row by row. Cell 2, which holds day 1, lies in column 2 of row 0 at x 208, y 96;
        // cell 32, which holds day 31, lies in column 4 of row 4 at x 376, y 384.
        cell->setX(kGridX + (i % COLUMNS) * CELL_WIDTH);
        cell->setY(kGridY + (i / COLUMNS) * CELL_HEIGHT);
        skin->addChild(cell);
        cells[static_cast<size_t>(i)] = cell;
    }

    pbCheckIn = greenButton(enums::InternalLanguageEnum::CHECK_IN, "pbCheckIn");
    pbCheckIn->setX(kCheckInX);
    pbCheckIn->setY(kButtonsY);
    pbCheckIn->addEventListener(rt::MouseEvent::CLICK, this, "RewardWin.checkIn", [this](rt::Event&) { onCheckIn(); });
    pbReCheckIn = greenButton(enums::InternalLanguageEnum::RE_CHECK_IN, "pbReCheckIn");
    pbReCheckIn->setX(kReCheckInX);
    pbReCheckIn->setY(kButtonsY);
    pbReCheckIn->addEventListener(rt::MouseEvent::CLICK, this, "RewardWin.reCheckIn", [this](rt::Event&) { onReCheckIn(); });
    skin->addChild(pbCheckIn);
    skin->addChild(pbReCheckIn);

    addEventListener(rt::Event::ADDED_TO_STAGE, this, "RewardWin.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "RewardWin.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

// Covers destruction while still on the stage: the duty cache's listener captures this. After a
// normal removal listening_ is already false and the call does nothing.
RewardWin::~RewardWin() { onRemoved(); }

void RewardWin::onAdded() {
    // The window is built before the server's clock is known: the date is written when it opens.
    txDate->setText(com::mirastel::utils::DateTool::dateToString(model::global::ServerTimeData::currentServerTime()));
    if (!listening_) {
        listening_ = true;
        DutyDataCache::getInstance()->addEventListener(events::DutyEvent::CHECK_IN_UPDATE, this, kCheckIn,
                                                       [this](rt::Event&) { refresh(); });
    }
    // Catches up with check-ins that arrived while the window was off the stage and not listening.
    refresh();
}

void RewardWin::onRemoved() {
    if (!listening_) return;
    listening_ = false;
    if (DutyDataCache::hasInstance()) DutyDataCache::getInstance()->removeEventListener(events::DutyEvent::CHECK_IN_UPDATE, this, kCheckIn);
}

void RewardWin::refresh() {
    const auto* cache = DutyDataCache::getInstance();
    const int32_t days = cache->checkDays();
    // Days 1 to 31 fill cells 2 to 32; cells 0, 1, 33 and 34 are not touched and keep their empty
    // background.
    for (int d = 1; d <= DAYS; ++d) {
        // setDay comes before setChecked, since it resets the background that a checked day then
        // replaces.
        cellOfDay(d)->setDay(d);
        // Checked days are a count from day 1, not a set of dates: with 12 check-ins days 1 to 12
        // carry the tick.
        cellOfDay(d)->setChecked(d <= days);
    }
    for (int k = 0; k < CHESTS; ++k) {
        // Chest k needs 5 * (k + 1) days: with 12 check-ins chests 0 and 1 (5 and 10 days) are
        // due, and chest 2 waits for 15.
        const bool due = days >= 5 * (k + 1);
        const bool claimed = cache->getFiveDaysReward(k);
        // A due chest shows either its button or its marker, depending on the claim; one not yet
        // due shows neither.
        chests[static_cast<size_t>(k)]->setVisible(due && !claimed);
        if (markers[static_cast<size_t>(k)]) markers[static_cast<size_t>(k)]->setVisible(due && claimed);
    }
    txCheckIn->setText(std::to_string(days));
}

std::string RewardWin::recheckQuestion() {
    const uint32_t bought = DutyDataCache::getInstance()->monthlyRecheck();
    // The price stops rising at the last entry: 0 bought gives 50, 1 gives 100, 2 gives 150, and 5
    // still gives 150. The bound also keeps the index inside the table.
    const int32_t cost = monthlyRecheckCost[bought < monthlyRecheckCost.size() ? bought : monthlyRecheckCost.size() - 1];
    return managers::LanguageManager::fillAll(text(enums::InternalLanguageEnum::USE_DIAMOND_RECHECK), "{cost}", std::to_string(cost));
}

void RewardWin::onCheckIn() {
    // The flag tells the two requests apart: false here for the plain check-in, true for the paid
    // one confirmed in onReCheckIn.
    controller::DutyController::getInstance()->checkInToday(false);
    managers::LocalSaveManager::saveCheckIn();
}

void RewardWin::onReCheckIn() {
    auto tips = managers::StageManager::tipLayer();
    // Without a tip layer the question cannot be asked, so no paid request is made.
    if (!tips) return;
    // The price is worked out at the tap, from the re-check-ins bought so far; the request itself
    // waits in the callback.
    tips->showConfirmWin(recheckQuestion(), rt::Callback::of(this, "RewardWin.onReCheckInConfirm",
                                                             [] { controller::DutyController::getInstance()->checkInToday(true); }));
}

}  // namespace view::activity
