/*
 * Arena traffic runs in two directions here: the player's join and quit go out as requests, and
 * the constructor registers the handlers that take the server's replies. The start and end notices
 * set a flag in CardBattleDataCache, which the reminder reads before it posts anything. Battle
 * starts and ends go straight to that same cache, while results and rewards only produce a tip.
 * The reminder needs no reply: it works out the time to the next opening from the server clock and
 * puts a locally built chat line into the chat cache.
 */
#include "controller/ArenaController.h"

#include <ctime>

#include "com/mirastel/utils/DateTool.h"
#include "enum/ChatChannelEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/global/ServerTimeData.h"
#include "model/login/LoginDataCache.h"
#include "model/social/ChatDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/ResultMessage.h"
#include "protocol/arena/ArenaMessage.h"
#include "protocol/cardBattle/BattleEndMessage.h"
#include "protocol/cardBattle/PVPBattleMessage.h"
#include "protocol/social/ChatMessage.h"

namespace controller {

using enums::InternalLanguageEnum;
using protocol::ReplyCommand;
using protocol::RequestCommand;

namespace {
std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

// Replaces the first occurrence only and leaves the string alone when the placeholder is absent,
// so a translated text without it is still shown.
void replaceFirst(std::string& s, const std::string& from, const std::string& to) {
    auto at = s.find(from);
    if (at != std::string::npos) s.replace(at, from.size(), to);
}

// Today's hh:mm:00 in the device's time zone, as ms since 1970, for the day of `nowMs`.
int64_t todayAt(int64_t nowMs, int hour, int minute) {
    // Division cuts toward zero, so a negative time with a remainder is moved down one second:
    // -1500 ms gives -1 - 1 = -2, the floor.
    std::time_t seconds = static_cast<std::time_t>(nowMs / 1000 - (nowMs % 1000 < 0 ? 1 : 0));
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = 0;
    // With -1, mktime works out itself whether daylight saving applies at the new hour; the flag
    // from localtime_r belongs to the moment of `nowMs` and could shift the result by an hour on a
    // changeover day.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local)) * 1000;
}
}  // namespace

// The handlers capture `this` and nothing here unregisters them, so the controller must live as
// long as messages can be dispatched. Note the two end commands: END_FOR_ALL closes the arena,
// while END carries this player's reward.
ArenaController::ArenaController() {
    model::cardBattle::CardBattleDataCache::getInstance();
    auto* socket = managers::SocketManager::getInstance();
    socket->registerMessage<protocol::EmptyMessage>(ReplyCommand::CMD_S2C_ARENA_START,
                                                    [this](protocol::EmptyMessage& m) { onArenaStart(m); });
    socket->registerMessage<protocol::EmptyMessage>(ReplyCommand::CMD_S2C_ARENA_END_FOR_ALL,
                                                    [this](protocol::EmptyMessage& m) { onArenaEndForAll(m); });
    socket->registerMessage<protocol::arena::ArenaMessage>(ReplyCommand::CMD_S2C_ARENA_END,
                                                           [this](protocol::arena::ArenaMessage& m) { onArenaReward(m); });
    socket->registerMessage<protocol::ResultMessage>(ReplyCommand::CMD_S2C_ARENA_RET_RESULT,
                                                     [this](protocol::ResultMessage& m) { onArenaResult(m); });
    socket->registerMessage<protocol::cardBattle::PVPBattleMessage>(
        ReplyCommand::CMD_S2C_START_PVP, [this](protocol::cardBattle::PVPBattleMessage& m) { onPVPStart(m); });
    socket->registerMessage<protocol::cardBattle::BattleEndMessage>(
        ReplyCommand::CMD_S2C_END_PVP, [this](protocol::cardBattle::BattleEndMessage& m) { onPVPEnd(m); });
}

// True means only that the request went out; whether the army was admitted arrives later in
// onArenaResult.
bool ArenaController::joinArena(int32_t armyIndex) {
    protocol::arena::ArenaMessage message(RequestCommand::CMD_C2S_APPLY_ARENA);
    message.armyIndex = armyIndex;
    return managers::SocketManager::getInstance()->sendMessage(message);
}

// The request is sent from the confirmation's callback, so closing the arena entry waits for the
// player's yes and then for the server's result 0.
void ArenaController::quitArena() {
    if (!model::army::ArmyDataCache::getInstance()->arenaArmy()) return;
    managers::StageManager::tipLayer()->showConfirmWin(
        text(InternalLanguageEnum::EXIT_ARENA_CONFIRM), rt::Callback::of(this, "ArenaController.quit", [] {
            managers::SocketManager::getInstance()->sendMessage(protocol::EmptyMessage(RequestCommand::CMD_C2S_CANCEL_ARENA));
        }));
}

int32_t ArenaController::secondsToOpening(int64_t nowMs) {
    std::time_t seconds = static_cast<std::time_t>(nowMs / 1000 - (nowMs % 1000 < 0 ? 1 : 0));
    std::tm local{};
    localtime_r(&seconds, &local);
    const int hour = local.tm_hour;
    const int minute = local.tm_min;
    int64_t next = 0;
    // From 09:00 to 18:29 the next opening is 18:30 today, so 12:00 gives 23400 seconds. Otherwise
    // 08:30 is taken, a day later from 19:00 on. In 08:30-08:59 and 18:30-18:59 that 08:30 is
    // already past, the difference is not positive and the result becomes 0.
    if (hour >= 9 && (hour < 18 || (hour == 18 && minute < 30))) {
        next = todayAt(nowMs, 18, 30);
    } else {
        next = todayAt(nowMs, 8, 30);
        if (hour >= 19) next += model::global::ServerTimeData::ONE_DAY;
    }
    // Whole seconds, the fraction cut; between an opening and the next half hour it lies behind.
    int64_t remaining = (next - nowMs) / 1000;
    return remaining > 0 ? static_cast<int32_t>(remaining) : 0;
}

void ArenaController::getArenaTime() {
    if (model::cardBattle::CardBattleDataCache::getInstance()->isArenaTime()) return;
    // One reading of the clock serves both the countdown and the line's timestamp, so the two
    // agree.
    const int64_t now = model::global::ServerTimeData::currentServerTime();
    const int32_t remaining = secondsToOpening(now);
    auto message = std::make_shared<protocol::social::ChatMessage>();
    message->senderID = 0;
    message->time = static_cast<int32_t>(now / 1000);
    message->channel = enums::ChatChannelEnum::WORLD;
    message->targetID = model::login::LoginDataCache::getInstance()->roleID;
    // Zero can occur although the flag is still unset, when the clock has reached an opening half
    // hour but no start notice has been handled; the text then announces the start instead of a
    // countdown.
    if (remaining > 0) {
        message->content = text(InternalLanguageEnum::LOGIN_REMIND_ARENA);
        replaceFirst(message->content, "{time}",
                     com::mirastel::utils::DateTool::secondToString(static_cast<uint32_t>(remaining)));
    } else {
        message->content = text(InternalLanguageEnum::LOGIN_REMIND_ARENA_START);
    }
    model::social::ChatDataCache::getInstance()->receiveChatMessage(std::move(message));
}

void ArenaController::onArenaStart(protocol::EmptyMessage&) {
    model::cardBattle::CardBattleDataCache::getInstance()->setIsArenaTime(true);
}

void ArenaController::onArenaEndForAll(protocol::EmptyMessage&) {
    model::cardBattle::CardBattleDataCache::getInstance()->setIsArenaTime(false);
}

// The message names only a reward row; the amounts shown come from the local config. An unknown
// row shows nothing. The resources themselves are not changed here.
void ArenaController::onArenaReward(protocol::arena::ArenaMessage& message) {
    auto row = managers::ConfigDataCache::getInstance()->getArenaRewardById(message.rewardID);
    if (!row) return;
    std::string content = text(InternalLanguageEnum::GET_ARENA_REWARD);
    replaceFirst(content, "{food}", std::to_string(row->food));
    replaceFirst(content, "{stone}", std::to_string(row->stone));
    replaceFirst(content, "{gold}", std::to_string(row->gold));
    managers::StageManager::tipLayer()->showTipWin(content);
}

void ArenaController::onArenaResult(protocol::ResultMessage& message) {
    // Other codes must leave before the choice below, which would otherwise report them as a
    // successful quit.
    if (message.result != 0 && message.result != 1) return;
    const int32_t id = message.result == 1 ? InternalLanguageEnum::JOIN_ARENA_SUCCESS : InternalLanguageEnum::QUIT_ARENA_SUCCESS;
    managers::StageManager::tipLayer()->addFloatTip(text(id), SUCCESS_COLOR);
}

void ArenaController::onPVPStart(protocol::cardBattle::PVPBattleMessage& message) {
    model::cardBattle::CardBattleDataCache::getInstance()->engageArena(message);
}

void ArenaController::onPVPEnd(protocol::cardBattle::BattleEndMessage& message) {
    model::cardBattle::CardBattleDataCache::getInstance()->saveBattleResult(message);
}

}  // namespace controller
