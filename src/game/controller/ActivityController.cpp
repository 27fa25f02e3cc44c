/*
 * Sends the player's activity requests and routes the server's replies to the cache, the streak
 * window or a tip. The constructor registers one handler per reply command, and those that carry
 * role data call ensureRole before they touch the cache. A streak claim is followed by a flag:
 * getDailyReward sets it, and the confirmation, the refusal or a new entry clears it. Requests go
 * through the local send helper, whose result matters only to the streak claim.
 */
#include "controller/ActivityController.h"

#include <utility>

#include "controller/ResultController.h"
#include "controller/StatisticsController.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/LogEventEnum.h"
#include "enum/RewardReasonEnum.h"
#include "events/ActivityEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/activity/ActivityDataCache.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/ResultMessage.h"
#include "protocol/activity/AcivityStatusMessage.h"
#include "protocol/activity/GiftPackageMessage.h"
#include "protocol/activity/NoticeMessage.h"
#include "protocol/activity/RepairMessage.h"
#include "protocol/duty/DailyRewardMessage.h"
#include "view/activity/DailyRewardWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"

namespace controller {

using enums::InternalLanguageEnum;
using managers::SocketManager;
using model::activity::ActivityDataCache;
using protocol::ReplyCommand;
using protocol::RequestCommand;

namespace {
constexpr uint32_t GREEN = 0x00FF00;
constexpr int32_t PACKAGE_ID = 1;
// Names the refusal callback. The destructor passes this same key and owner with an empty
// function, so both calls must keep using the one constant for the removal to match.
const char* const kRewardTaken = "ActivityController.onRewardTaken";

// `fallback` is shown when the language table has no text for the id; without a tip layer the tip
// is dropped.
void greenTip(int32_t textID, const char* fallback) {
    auto tips = managers::StageManager::tipLayer();
    if (!tips) return;
    tips->addFloatTip(managers::LanguageManager::getInternalString(textID).value_or(fallback), GREEN);
}
void claimTip() { greenTip(InternalLanguageEnum::GET_DAILY_REWARD_SUCCESS, "领取成功"); }
bool send(const protocol::IMessage& message) { return SocketManager::getInstance()->sendMessage(message); }
void log(const char* event) { StatisticsController::getInstance()->logEvent(event); }
ActivityDataCache& cache() { return *ActivityDataCache::getInstance(); }
}  // namespace

ActivityController::ActivityController() {
    ActivityDataCache::getInstance();
    auto* socket = SocketManager::getInstance();
    socket->registerMessage<protocol::duty::DailyRewardMessage>(
        ReplyCommand::CMD_S2C_DAILYREWARD, [this](protocol::duty::DailyRewardMessage& m) {
            // The role check runs before the window opens, so the previous role's activity state
            // is gone by the time the new streak day is shown.
            ensureRole();
            onDailyReward(m.day);
        });
    socket->registerMessage<protocol::EmptyMessage>(ReplyCommand::CMD_S2C_GET_DAILYREWARD_OK, [this](protocol::EmptyMessage&) {
        // Clearing the flag here keeps a later refusal of some other reward from being taken for
        // the answer to this claim.
        streakClaimPending_ = false;
        claimTip();
        closeStreakWindow();
    });
    socket->registerMessage<protocol::ResultMessage>(ReplyCommand::CMD_S2C_LOTTERY_RESULT, [this](protocol::ResultMessage& m) {
        ensureRole();
        cache().updateLotteryResult(m.result);
    });
    socket->registerMessage<protocol::activity::GiftPackageMessage>(
        ReplyCommand::CMD_S2C_RET_ITEMREWARD, [](protocol::activity::GiftPackageMessage& m) {
            // Replies for a package other than the one getPackageReward asks for pass without a
            // tip.
            if (m.id == PACKAGE_ID) claimTip();
        });
    socket->registerMessage<protocol::activity::AcivityStatusMessage>(
        ReplyCommand::CMD_S2C_ACTIVITY_STATUS, [this](protocol::activity::AcivityStatusMessage& m) {
            ensureRole();
            cache().setCurrentActivity(m.status);
        });
    socket->registerMessage<protocol::activity::NoticeMessage>(
        ReplyCommand::CMD_S2C_NOTICE_CONTENT, [this](protocol::activity::NoticeMessage& m) {
            ensureRole();
            // The list is moved out of the message, which must not be read for it afterwards.
            cache().updateNoticeContent(std::move(m.noticeList), m.newNum);
        });
    socket->registerMessage<protocol::EmptyMessage>(ReplyCommand::CMD_S2C_ACITIVE_CODE_SUCCESS, [](protocol::EmptyMessage&) {
        greenTip(InternalLanguageEnum::GIFT_CODE_CORRECT, "");
    });
    socket->registerMessage<protocol::activity::RepairMessage>(
        ReplyCommand::CMD_S2C_REPAIRE_GIFT, [this](protocol::activity::RepairMessage& m) {
            ensureRole();
            cache().updateRepairContent(m);
        });
    socket->registerMessage<protocol::EmptyMessage>(ReplyCommand::CMD_S2C_GET_REPAIRE_GIFT_SUCCESS, [](protocol::EmptyMessage&) {
        claimTip();
        // The reply carries no data, so nothing in the cache is changed here; the event alone
        // tells the cache's listeners that a gift was taken.
        events::ActivityEvent e(events::ActivityEvent::ACTIVITY_REPAIR_UPDATE);
        cache().dispatchEvent(e);
    });
    ResultController::addResultNotify(REWARD_TAKEN_CODE, rt::Callback::of(this, kRewardTaken, [this] { onRewardTaken(); }));
}

ActivityController::~ActivityController() {
    ResultController::removeResultNotify(REWARD_TAKEN_CODE, rt::Callback::of(this, kRewardTaken, [] {}));
}

// Does nothing unless the layer exists and the window is on display, so callers need not check
// whether it is open.
void ActivityController::closeStreakWindow() {
    const auto& ui = managers::StageManager::builtUILayer();
    if (ui && ui->dailyRewardWin() && ui->dailyRewardWin()->parent()) ui->close(ui->dailyRewardWin());
}

// The exchange reads and clears the flag in one step: the first refusal after a claim closes the
// window, and a second one finds false and returns.
void ActivityController::onRewardTaken() {
    // Other rewards are refused with the same code; only the answer to a streak claim closes it.
    if (!std::exchange(streakClaimPending_, false)) return;
    closeStreakWindow();
}

// A claim from before this entry no longer counts. Were its flag kept, a refusal of another reward
// could close the window that the new entry opens.
void ActivityController::beginEntry() {
    streakClaimPending_ = false;
    closeStreakWindow();
    cache().beginEntry();
}

// Safe to repeat for each reply: role 0 and an unchanged role return at once. The first role seen
// is only stored, since there is no earlier role whose state would have to go.
void ActivityController::ensureRole() {
    const int32_t role = model::login::LoginDataCache::getInstance()->roleID;
    if (role == 0 || role == roleID_) return;
    if (roleID_ != 0) cache().resetRoleData();
    roleID_ = role;
}

// Window and statistics do not depend on each other. Without a UI layer the day's diamonds are
// still recorded; without the config cache or a row for `day`, only the window appears.
void ActivityController::onDailyReward(int32_t day) {
    if (auto ui = managers::StageManager::uiLayer()) {
        ui->open(ui->dailyRewardWin(), true);
        ui->dailyRewardWin()->setDay(day);
    }
    if (!managers::ConfigDataCache::hasInstance()) return;
    if (auto row = managers::ConfigDataCache::getInstance()->getDailyRewardByDay(day))
        StatisticsController::getInstance()->getReward(row->diamond, enums::RewardReasonEnum::SERIES_REWARD);
}

void ActivityController::getDailyReward() {
    log(enums::LogEventEnum::GET_DAILY_REWARD);
    // The flag is set only when the message was sent. A dropped claim gets no answer, and a flag
    // left standing would make the next refusal of any reward close the window.
    if (send(protocol::EmptyMessage(RequestCommand::CMD_C2S_GET_DAILYREWARD))) streakClaimPending_ = true;
}

void ActivityController::startLottery() { send(protocol::EmptyMessage(RequestCommand::CMD_C2S_ASK_LOTTERY)); }
void ActivityController::buyLottery() { send(protocol::EmptyMessage(RequestCommand::CMD_C2S_BUY_LOTTERY)); }
void ActivityController::getLotteryReward() { send(protocol::EmptyMessage(RequestCommand::CMD_C2S_GET_LOTTERY)); }

void ActivityController::getPackageReward() {
    log(enums::LogEventEnum::GET_GIFT_REWARD);
    protocol::activity::GiftPackageMessage message(RequestCommand::CMD_C2S_REQ_GET_ITEMREWARD);
    message.id = PACKAGE_ID;
    send(message);
}

void ActivityController::getNoticeContent() { send(protocol::activity::NoticeMessage(RequestCommand::CMD_C2S_WATCH_NOTICE)); }

void ActivityController::getPlatformGift(const std::string& code) {
    log(enums::LogEventEnum::GET_PLATFORM_GIFT_REWARD);
    protocol::activity::GiftPackageMessage message(RequestCommand::CMD_C2S_GIFT_CODE);
    message.platform = model::global::GameConst::operationPlatform;
    // The message's guid field carries the role id.
    message.guid = model::login::LoginDataCache::getInstance()->roleID;
    message.giftCode = code;
    send(message);
}

void ActivityController::getRecieveGift(int32_t id) {
    log(enums::LogEventEnum::GET_COMPENSATE_GIFT_REWARD);
    protocol::activity::RepairMessage message(RequestCommand::CMD_C2S_GET_REPAIRE_GIFT);
    message.id = id;
    send(message);
}

}  // namespace controller
