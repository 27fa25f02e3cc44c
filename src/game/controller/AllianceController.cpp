/*
 * Checks and sends the player's alliance and reinforcement requests, and feeds the server's
 * replies into AllianceDataCache. Requests that can be judged locally are tested against the
 * caches first. Transferring the lead, kicking, quitting and cancelling a reinforcement go out
 * only from the confirm window's callback. Most replies reach the cache through cacheForRole, so
 * that a role change is handled before new data is stored; result codes become floating tips. The
 * list of reinforcements in port waits for its players' data and is numbered, so that an older
 * list cannot replace a newer one.
 */
#include "controller/AllianceController.h"

#include <string>

#include "controller/SocialController.h"
#include "controller/StatisticsController.h"
#include "controller/WordFilterController.h"
#include "enum/AllianceJobEnum.h"
#include "enum/AllianceModifyFlagEnum.h"
#include "enum/AllianceOperateResultEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/LogEventEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/army/ArmyDataCache.h"
#include "model/role/RoleDataCache.h"
#include "model/worldMap/GridNode.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/ResultMessage.h"
#include "protocol/alliance/AllianceListMessage.h"
#include "protocol/alliance/AllianceMemberOperateMessage.h"
#include "protocol/alliance/AllianceMessage.h"
#include "protocol/alliance/AllianceRechargeMessage.h"
#include "protocol/alliance/AllianceRechargeRewardMessage.h"
#include "protocol/alliance/CancelReinforceMessage.h"
#include "protocol/alliance/KickReinforceMessage.h"
#include "protocol/alliance/MemberListMessage.h"
#include "protocol/alliance/ModifyAllianceMessage.h"
#include "protocol/alliance/PortArmyMessage.h"
#include "protocol/alliance/ReinforceMessage.h"
#include "utils/DataUtils.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"

namespace controller {

using enums::InternalLanguageEnum;
using managers::SocketManager;
using model::alliance::AllianceDataCache;
using protocol::alliance::AllianceMessage;
using protocol::ReplyCommand;
using protocol::RequestCommand;

namespace {
// An id without a text gives an empty string, so callers can pass the result on without a check of
// their own.
std::string internal(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

void floatTip(int32_t textID, uint32_t color) {
    if (auto tips = managers::StageManager::tipLayer()) tips->addFloatTip(internal(textID), color);
}

// Another role in the game drops the last one's alliance data before a reply applies.
AllianceDataCache* cacheForRole() {
    // The role check belongs to SocialController and has to run before the cache is written; run
    // afterwards, it could drop the data the reply has just brought.
    SocialController::getInstance()->ensureRole();
    return AllianceDataCache::getInstance();
}

// Names and descriptions are all measured this way, so the cache's size limits have to be given in
// the same measure.
int utf8Size(const std::string& text) { return utils::DataUtils::getStringSize(text, "utf-8"); }

// Shared by the join reply, the job change, the transfer and the kick; `command` decides the
// meaning. For a job change `agree` carries promote or demote, while transfer and kick leave it
// false.
void sendOperate(int command, int32_t playerID, bool agree = false) {
    protocol::alliance::AllianceMemberOperateMessage message(command);
    message.playerID = playerID;
    message.isAgree = agree;
    SocketManager::getInstance()->sendMessage(message);
}

// The three numbers of "createAllianceCost" (food, stone, gold); missing ones count 0.
std::vector<int32_t> createCost() {
    // Starts from three zeros, so a config value that is no list costs nothing, and {500, 300}
    // becomes {500, 300, 0}. Entries past the third are ignored. `value` stays a named variable
    // because `list` is used throughout the loop.
    std::vector<int32_t> cost(3, 0);
    const auto value = managers::ConfigDataCache::getInstance()->getStaticConfig("createAllianceCost");
    if (const auto* list = value.asList())
        for (size_t i = 0; i < cost.size() && i < list->size(); ++i) cost[i] = (*list)[i].asInt();
    return cost;
}
}  // namespace

AllianceController::AllianceController() {
    namespace pa = protocol::alliance;
    // The command, not the message type, picks the handler: AllianceMessage serves both the
    // player's own alliance and the search result, and ResultMessage both alliance operations and
    // reinforcements. The handlers capture `this`, so the controller has to outlive their
    // registration.
    auto* socket = SocketManager::getInstance();
    socket->registerMessage<AllianceMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD,
                                             [this](AllianceMessage& m) { onMyAllianceNotify(m); });
    socket->registerMessage<pa::MemberListMessage>(ReplyCommand::CMD_S2C_RET_GUILD_MEMBER_LIST,
                                                   [this](pa::MemberListMessage& m) { onMemberListNotify(m); });
    socket->registerMessage<protocol::ResultMessage>(ReplyCommand::CMD_S2C_RET_RESULT,
                                                     [this](protocol::ResultMessage& m) { onResultNotify(m); });
    socket->registerMessage<pa::AllianceListMessage>(ReplyCommand::CMD_S2C_RET_GUILD_LIST,
                                                     [this](pa::AllianceListMessage& m) { onAllianceListNotify(m); });
    socket->registerMessage<AllianceMessage>(ReplyCommand::CMD_S2C_FIND_ONE_GUILD,
                                             [this](AllianceMessage& m) { onFindResultNotify(m); });
    socket->registerMessage<pa::AllianceRechargeMessage>(
        ReplyCommand::CMD_S2C_GUILD_DIAMOND_COUNT, [this](pa::AllianceRechargeMessage& m) { onRechargeNotify(m); });
    socket->registerMessage<pa::AllianceRechargeRewardMessage>(
        ReplyCommand::CMD_S2C_GUILD_CHARGE_REWARD,
        [this](pa::AllianceRechargeRewardMessage& m) { onRechargeRewardNotify(m); });
    socket->registerMessage<protocol::EmptyMessage>(ReplyCommand::CMD_S2C_JOIN_GUILD_NEED_APPROVE,
                                                    [this](protocol::EmptyMessage& m) { onJoinNeedApprove(m); });
    socket->registerMessage<protocol::ResultMessage>(ReplyCommand::CMD_S2C_PORT_CAN_JOIN_HEROCNT,
                                                     [this](protocol::ResultMessage& m) { onReinforceResult(m); });
    socket->registerMessage<protocol::alliance::PortArmyMessage>(
        ReplyCommand::CMD_S2C_REFESHATTRIB_PORT_J,
        [this](protocol::alliance::PortArmyMessage& m) { onPortArmyNotify(m); });
}

// ---- alliance operations ------------------------------------------------------------------

bool AllianceController::createAlliance(const std::string& name, const std::string& description, int32_t icon,
                                        int32_t joinType) {
    // Returns false only when the input is refused, with a tip that says why. The checks run in a
    // fixed order (name content, name size, description size), and the first failure ends the
    // call, so the player sees one tip at a time.
    auto* cache = AllianceDataCache::getInstance();
    auto* filter = WordFilterController::getInstance();
    // The comma expression shows the tip first and then returns false; the same form is used for
    // the other refusals.
    if (!filter->checkName(name)) return floatTip(InternalLanguageEnum::INVALID_NAME, FAIL_COLOR), false;
    const int nameSize = utf8Size(name);
    if (nameSize < cache->minNameSize()) return floatTip(InternalLanguageEnum::NAME_TOO_SHORT, FAIL_COLOR), false;
    if (nameSize > cache->maxNameSize()) return floatTip(InternalLanguageEnum::NAME_TOO_LONG, FAIL_COLOR), false;
    // The description is filtered before it is measured, because filtering may change its size,
    // and the filtered text is also what gets sent. A bad name, by contrast, is refused and not
    // altered.
    const std::string filtered = filter->filter(description);
    if (utf8Size(filtered) > cache->maxAnnounceSize())
        return floatTip(InternalLanguageEnum::ANNOUNCE_TOO_LONG, FAIL_COLOR), false;

    const auto cost = createCost();
    auto* role = model::role::RoleDataCache::getInstance();
    // The order food, stone, gold must match createCost. Holding exactly the cost is enough: with
    // a cost of 500, 500 food passes and 499 does not.
    const bool short_ = cost[0] > role->food() || cost[1] > role->stone() || cost[2] > role->goldCoins();
    if (short_) {
        if (auto tips = managers::StageManager::tipLayer())
            tips->showConfirmWin(internal(InternalLanguageEnum::NOT_ENOUGH_RES),
                                 rt::Callback::of(this, "AllianceController.createAlliance.shop", [] {
                                     if (auto ui = managers::StageManager::uiLayer()) ui->open(ui->shopWin());
                                 }));
        // Still true although nothing was sent: the input was valid, and the player has been
        // offered the shop instead.
        return true;
    }
    StatisticsController::getInstance()->logEvent(enums::LogEventEnum::CREATE_ALLIANCE);
    AllianceMessage message(RequestCommand::CMD_C2S_ASK_CREATE_GUILD);
    message.name = name;
    message.description = filtered;
    message.icon = icon;
    message.joinConditionType = joinType;
    message.autoBuy = false;
    SocketManager::getInstance()->sendMessage(message);
    return true;
}

void AllianceController::requestAllianceList(int32_t startIndex, int32_t count) {
    protocol::alliance::AllianceListMessage message(RequestCommand::CMD_C2S_ASK_GUILD_LIST);
    message.startIndex = startIndex;
    message.count = count;
    SocketManager::getInstance()->sendMessage(message);
}

void AllianceController::requestJoin(int32_t allianceID) {
    AllianceMessage message(RequestCommand::CMD_C2S_ASK_JOIN_GUILD);
    message.id = allianceID;
    SocketManager::getInstance()->sendMessage(message);
}

bool AllianceController::modifyAllianceInfo(int32_t icon, const std::string& description, int32_t joinType) {
    using F = enums::AllianceModifyFlagEnum;
    auto* cache = AllianceDataCache::getInstance();
    // Players without an alliance entry and plain members stop here. The next step dereferences
    // myAlliance(), so it relies on the cache holding an alliance whenever myself() is set.
    const auto me = cache->myself();
    if (!me || me->job == enums::AllianceJobEnum::MEMBER) return false;
    const auto& mine = *cache->myAlliance();
    protocol::alliance::ModifyAllianceMessage message(RequestCommand::CMD_C2S_RET_CHANGE_GUILD);
    // Each changed field sets its own bit in `flag`, and only fields with a bit set are filled in.
    // A new icon with the old description therefore sends MODIFY_ICON alone.
    if (icon != mine.icon) {
        message.flag |= F::MODIFY_ICON;
        message.icon = icon;
    }
    const std::string filtered = WordFilterController::getInstance()->filter(description);
    // The size is tested only for a changed description, so an unchanged one cannot block a new
    // icon. A description that is too long ends the call before anything is sent, the icon
    // included.
    if (filtered != mine.description) {
        if (utf8Size(filtered) > cache->maxAnnounceSize())
            return floatTip(InternalLanguageEnum::ANNOUNCE_TOO_LONG, FAIL_COLOR), false;
        message.flag |= F::MODIFY_DESC;
        message.desc = filtered;
    }
    // Only the BOSS can change the join type. From other officers a different value is left out of
    // the message, while their icon and description changes still go through.
    if (joinType != mine.joinConditionType && me->job == enums::AllianceJobEnum::BOSS) {
        message.flag |= F::MODIFY_JOIN_TYPE;
        message.joinType = joinType;
    }
    // With nothing changed no message goes out, and the call still counts as a success.
    if (message.flag != 0) SocketManager::getInstance()->sendMessage(message);
    return true;
}

void AllianceController::replyJoin(int32_t playerID, bool agree) {
    sendOperate(RequestCommand::CMD_C2S_PROCESS_GUILD_APPLY, playerID, agree);
}

void AllianceController::setJob(int32_t playerID, bool promote) {
    sendOperate(RequestCommand::CMD_C2S_ASK_UPGRADE_PLAYER, playerID, promote);
}

// playerID is captured by value because the callback runs after this method has returned. Without
// a tip layer there is no way to confirm, so nothing is sent.
void AllianceController::transferLeader(int32_t playerID) {
    if (auto tips = managers::StageManager::tipLayer())
        tips->showConfirmWin(internal(InternalLanguageEnum::TRANSFER_CONFIRM),
                             rt::Callback::of(this, "AllianceController.transferLeader", [playerID] {
                                 sendOperate(RequestCommand::CMD_C2S_ASK_TRANSFER, playerID);
                             }));
}

void AllianceController::kickMember(int32_t playerID) {
    if (auto tips = managers::StageManager::tipLayer())
        tips->showConfirmWin(internal(InternalLanguageEnum::KICK_MEMBER_CONFIRM),
                             rt::Callback::of(this, "AllianceController.kickMember", [playerID] {
                                 sendOperate(RequestCommand::CMD_C2S_ASK_KICK_PLAYER, playerID);
                             }));
}

void AllianceController::quitAlliance() {
    if (auto tips = managers::StageManager::tipLayer())
        tips->showConfirmWin(internal(InternalLanguageEnum::QUIT_ALLIANCE_CONFIRM),
                             rt::Callback::of(this, "AllianceController.quitAlliance", [] {
                                 protocol::EmptyMessage message(RequestCommand::CMD_C2S_ASK_LEAVE_GUILD);
                                 SocketManager::getInstance()->sendMessage(message);
                             }));
}

void AllianceController::findAlliance(const std::string& name) {
    // Clears the last search first, so its result is not taken for the new one while the reply is
    // on its way.
    AllianceDataCache::getInstance()->setFindResult(nullptr);
    AllianceMessage message(RequestCommand::CMD_C2S_FIND_ONE_GUILD);
    message.name = name;
    SocketManager::getInstance()->sendMessage(message);
}

void AllianceController::getAllianceRechargeReward(int32_t index) {
    protocol::alliance::AllianceRechargeRewardMessage message(RequestCommand::CMD_C2S_RECV_RECHARGE_GUILD_REWARD);
    message.index = index;
    SocketManager::getInstance()->sendMessage(message);
}

// ---- alliance replies ---------------------------------------------------------------------

void AllianceController::onMyAllianceNotify(AllianceMessage& message) {
    cacheForRole()->updateMyAlliance(message);
}

void AllianceController::onMemberListNotify(protocol::alliance::MemberListMessage& message) {
    cacheForRole()->updateMemberList(message.memberList);
}

void AllianceController::onResultNotify(protocol::ResultMessage& message) {
    // A code without a text id gives an empty optional and is passed over in silence.
    const auto text = enums::AllianceOperateResultEnum::getTextID(message.result);
    // Every known result, "no such alliance" among them, is a green tip.
    if (text) floatTip(*text, SUCCESS_COLOR);
}

void AllianceController::onAllianceListNotify(protocol::alliance::AllianceListMessage& message) {
    cacheForRole()->updateAllianceList(message.allianceList, message.allCount);
}

void AllianceController::onFindResultNotify(AllianceMessage& message) {
    // The message is only lent to the handler, so its content is moved into a shared object that
    // the cache can keep.
    cacheForRole()->setFindResult(std::make_shared<AllianceMessage>(std::move(message)));
}

void AllianceController::onRechargeNotify(protocol::alliance::AllianceRechargeMessage& message) {
    cacheForRole()->updateRecharge(message.week, message.total);
}

void AllianceController::onRechargeRewardNotify(protocol::alliance::AllianceRechargeRewardMessage& message) {
    cacheForRole()->updateRechargeReward(message.level, message.rewardList, message.hasGet);
}

void AllianceController::onJoinNeedApprove(protocol::EmptyMessage&) {
    floatTip(InternalLanguageEnum::WAITING_ACCEPT, SUCCESS_COLOR);
}

// ---- reinforcements -----------------------------------------------------------------------

void AllianceController::sendReinforcement(const model::worldMap::GridNode* node, int32_t armyIndex) {
    if (!node) return;
    auto army = model::army::ArmyDataCache::getInstance()->getArmyByIndex(armyIndex);
    if (!army) return;
    bool anyHero = false;
    // Hero slots can be empty, so the list's length says nothing: {null, hero, null} may go,
    // {null, null} may not.
    for (const auto& hero : army->heroList) anyHero = anyHero || hero;
    if (!anyHero) return;
    protocol::alliance::ReinforceMessage message(RequestCommand::CMD_C2S_SEND_HELP);
    message.x = node->x;
    message.y = node->y;
    message.playerID = node->playerID;
    message.armyIndex = armyIndex;
    SocketManager::getInstance()->sendMessage(message);
}

void AllianceController::cancelReinforcement(int32_t armyIndex) {
    auto tips = managers::StageManager::tipLayer();
    if (!tips) return;
    tips->showConfirmWin(internal(InternalLanguageEnum::CANCEL_REINFORCE_CONFIRM),
                         rt::Callback::of(this, "AllianceController.cancelReinforcement", [armyIndex] {
                             protocol::alliance::CancelReinforceMessage message(RequestCommand::CMD_C2S_CANCEL_HELP);
                             message.armyIndex = armyIndex;
                             SocketManager::getInstance()->sendMessage(message);
                         }));
}

// Sent at once, unlike cancelReinforcement, which asks the player first.
void AllianceController::kickReinforcement(int32_t playerID) {
    protocol::alliance::KickReinforceMessage message(RequestCommand::CMD_C2S_KICK_HELP);
    message.playerID = playerID;
    SocketManager::getInstance()->sendMessage(message);
}

void AllianceController::onReinforceResult(protocol::ResultMessage& message) {
    auto tips = managers::StageManager::tipLayer();
    if (!tips) return;
    // The codes -1 to -3 each name a success. Every other value, 0 included, falls through to the
    // failure text, where it serves as a number to show.
    switch (message.result) {
        case -1: return tips->addFloatTip(internal(InternalLanguageEnum::REINFORCE_SUCCESS), SUCCESS_COLOR);
        case -2: return tips->addFloatTip(internal(InternalLanguageEnum::CANCEL_REINFORCE_SUCCESS), SUCCESS_COLOR);
        case -3: return tips->addFloatTip(internal(InternalLanguageEnum::KICK_REINFORCE_SUCCESS), SUCCESS_COLOR);
        default: break;
    }
    std::string text = internal(InternalLanguageEnum::REINFORCE_FAIL);
    // 7 is the length of "{count}". With a result of 2, "limit {count}" becomes "limit 2"; a text
    // without the marker is shown unchanged.
    if (auto at = text.find("{count}"); at != std::string::npos) text.replace(at, 7, std::to_string(message.result));
    tips->addFloatTip(text, FAIL_COLOR);
}

void AllianceController::onPortArmyNotify(protocol::alliance::PortArmyMessage& message) {
    // The callback may run after this handler has returned, so the moved list is held by a shared
    // pointer that the lambda captures. From here on only `list` may be read, not `message`.
    auto list = std::make_shared<const protocol::alliance::PortArmyMessage>(std::move(message));
    const uint64_t sequence = ++portListsReceived_;
    playerRequests_.hold(list->playerIDs, [this, list, sequence] {
        // Say lists 1 and 2 arrive and the players of list 2 are ready first: portListApplied_
        // becomes 2, and list 1 then stops here because 1 < 2. Without the numbers, the older list
        // would overwrite the newer one.
        if (sequence < portListApplied_) return;  // a newer list is already shown
        portListApplied_ = sequence;
        model::alliance::AllianceDataCache::getInstance()->updateReinforce(list.get());
    });
}

}  // namespace controller
