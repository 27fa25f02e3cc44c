/*
 * Handles chat, friends, invitations and player look-ups between the socket and the caches.
 * getPlayerDataByID and getPlayerByName answer from FriendDataCache where they can; otherwise
 * lookUp queues the callback and sends one request per key, and the reply handlers update the
 * cache before callWaiting runs the queue. Chat lines take the same path, so the sender is looked
 * up before the line is stored. State that belongs to one role is cleared by ensureRole, which the
 * chat, friend and invitation handlers call first.
 */
#include "controller/SocialController.h"

#include "controller/WordFilterController.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/PlayerDataFlagEnum.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/login/LoginDataCache.h"
#include "model/social/ChatDataCache.h"
#include "model/social/FriendDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "platform/Application.h"
#include "platform/Event.h"
#include "platform/display/DisplayObject.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/social/ChatMessage.h"
#include "protocol/social/FriendMessage.h"
#include "protocol/social/InviteCodeRewardMessage.h"
#include "protocol/social/InviteFriendMessage.h"
#include "protocol/social/PlayerMessage.h"
#include "utils/DataUtils.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/layers/TipLayer.h"

namespace controller {

using enums::InternalLanguageEnum;
using enums::PlayerDataFlagEnum;
using managers::SocketManager;
using model::social::FriendDataCache;
using protocol::ReplyCommand;
using protocol::RequestCommand;
namespace ps = protocol::social;

namespace {
// Whether a cached record answers every section the flags ask for.
bool answers(const model::social::PlayerVo& player, int32_t flags) {
    // An empty field is read as a section not received yet. With flags 0 no test applies and any
    // record answers.
    if ((flags & PlayerDataFlagEnum::PALAY_INFO_FLAG_NOT_CHANGE) && player.name.empty()) return false;
    if ((flags & PlayerDataFlagEnum::PALAY_INFO_FLAG_CAN_CHANGE) && player.allianceName.empty()) return false;
    // City and hero sections are never filled in this client.
    if (flags & (PlayerDataFlagEnum::PALAY_INFO_FLAG_CITY | PlayerDataFlagEnum::PALAY_INFO_FLAG_HERO)) return false;
    return true;
}

std::string withDiamonds(int32_t textID, int32_t amount) {
    std::string text = managers::LanguageManager::getInternalString(textID).value_or("");
    const std::string token = "{diamond}";
    // The search resumes after the inserted digits, so each token is replaced once: "{diamond} +
    // {diamond}" with 50 gives "50 + 50".
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at))
        text.replace(at, token.size(), std::to_string(amount)), at += std::to_string(amount).size();
    return text;
}

void floatTip(const std::string& text, std::optional<uint32_t> color = std::nullopt) {
    auto tips = managers::StageManager::tipLayer();
    if (!tips) return;
    if (color)
        tips->addFloatTip(text, *color);
    else
        tips->addFloatTip(text);
}
}  // namespace

SocialController::SocialController() {
    model::social::ChatDataCache::getInstance();
    // World-map warnings name their attackers from the player cache.
    model::worldMap::WorldMapDataCache::setPlayerNameLookup([](int playerID) -> std::optional<std::string> {
        auto player = FriendDataCache::getInstance()->getPlayerByID(playerID);
        // nullopt covers both an unknown player and one whose name is still empty.
        if (!player || player->name.empty()) return std::nullopt;
        return player->name;
    });
    auto* socket = SocketManager::getInstance();
    socket->registerMessage<ps::ChatMessage>(ReplyCommand::CMD_S2C_TALK,
                                             [this](ps::ChatMessage& m) { onChatNotify(m); });
    socket->registerMessage<ps::PlayerMessage>(ReplyCommand::CMD_S2C_REQ_PALAY_INFO,
                                               [this](ps::PlayerMessage& m) { onPlayerInfoByIDNotify(m); });
    socket->registerMessage<ps::FriendMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_FRIEND,
                                               [this](ps::FriendMessage& m) { onFriendNotify(m); });
    socket->registerMessage<ps::InviteFriendMessage>(ReplyCommand::CMD_S2C_SEND_INVITATION_CODE,
                                                     [this](ps::InviteFriendMessage& m) { onInvitationCodeNotify(m); });
    socket->registerMessage<ps::InviteCodeRewardMessage>(
        ReplyCommand::CMD_S2C_INVITATION_CODE_REWARD,
        [this](ps::InviteCodeRewardMessage& m) { onInvitationCodeRewardNotify(m); });
    socket->registerMessage<ps::PlayerMessage>(ReplyCommand::CMD_S2C_REQ_PALAY_INFO_BY_NAME,
                                               [this](ps::PlayerMessage& m) { onPlayInfoByNameNotify(m); });
}

void SocialController::ensureRole() {
    const int32_t role = model::login::LoginDataCache::getInstance()->roleID;
    if (role == 0 || role == roleID_) return;
    // The first role seen is adopted without clearing anything; only a change from one role to
    // another resets the state.
    if (roleID_ != 0) {
        FriendDataCache::getInstance()->resetRoleData();
        model::social::ChatDataCache::getInstance()->resetRoleData();
        sentChat_ = false;
        lastSendChatTime_ = 0;
        inviterRewardTotal_ = 0;
        // hasInstance() avoids creating the alliance cache only to clear it.
        if (model::alliance::AllianceDataCache::hasInstance())
            model::alliance::AllianceDataCache::getInstance()->resetRoleData();
        // Queued look-ups survive the change; the raised number lets a chat callback see that its
        // line belongs to the former role.
        ++roleGeneration_;
    }
    roleID_ = role;
}

// ---- look-ups ------------------------------------------------------------------------------

void SocialController::lookUp(const std::string& k, const std::shared_ptr<ps::PlayerMessage>& request,
                              const rt::Callback& callback, rt::Args args) {
    auto& waiting = playerRequestCallbackList[k];
    // Must be read before the append, which makes the list non-empty. With two callers for one
    // key, the first sends the request and the second just waits for the same reply.
    const bool first = waiting.empty();
    waiting.emplace_back(callback, std::move(args));
    if (!first) return;
    // Kept until the reply comes, so that resendPlayerRequests can repeat it.
    openRequests_[k] = request;
    SocketManager::getInstance()->sendMessage(*request);
}

void SocialController::getPlayerDataByID(int32_t id, int32_t flags, const rt::Callback& callback,
                                         std::optional<rt::Args> params) {
    if (!callback) return;
    auto player = FriendDataCache::getInstance()->getPlayerByID(id);
    rt::Args args = params.value_or(rt::Args{});
    // The callback may run here, before this method returns, or later from the reply; callers must
    // cope with both.
    if (player && answers(*player, flags)) {
        callback(args);
        return;
    }
    auto request = std::make_shared<ps::PlayerMessage>(RequestCommand::CMD_C2S_REQ_PALAY_INFO);
    request->id = id;
    request->flags = flags;
    // Flags are part of the key: the same player asked for with other flags is a separate request.
    lookUp(key(std::to_string(id), flags), request, callback, std::move(args));
}

void SocialController::getPlayerByName(const std::string& name, int32_t flags, const rt::Callback& callback,
                                       std::optional<rt::Args> params) {
    if (!callback) return;
    auto player = FriendDataCache::getInstance()->getPlayerByName(name);
    rt::Args args = params.value_or(rt::Args{});
    // A name over the limit is not sent; its callback runs at once, even though no matching record
    // was found.
    if ((player && answers(*player, flags)) || name.size() > utils::DataUtils::MAX_TEXT_BYTES) {
        callback(args);
        return;
    }
    auto request = std::make_shared<ps::PlayerMessage>(RequestCommand::CMD_C2S_REQ_PALAY_INFO_BYNAME);
    request->setName(name);
    request->flags = flags;
    lookUp(key(name, flags), request, callback, std::move(args));
}

void SocialController::resendPlayerRequests() {
    // The waiters stay queued, so a repeat adds no second callback.
    for (const auto& [k, request] : openRequests_) SocketManager::getInstance()->sendMessage(*request);
}

void SocialController::callWaiting(const std::string& k) {
    openRequests_.erase(k);
    auto it = playerRequestCallbackList.find(k);
    if (it == playerRequestCallbackList.end()) return;
    // The list is taken out of the map before any callback runs. A callback that asks for the same
    // key again then starts a new request and does not change the list being walked.
    std::vector<Waiter> waiting = std::move(it->second);
    playerRequestCallbackList.erase(it);
    for (auto& [callback, args] : waiting) callback(args);
}

void SocialController::onPlayerInfoByIDNotify(ps::PlayerMessage& message) {
    // An invalid reply leaves the cache alone but still releases the waiters, so a callback cannot
    // take the record for granted. A valid one is stored first, so that callbacks find it.
    if (message.isValid) FriendDataCache::getInstance()->updatePlayerData(message);
    callWaiting(key(std::to_string(message.id), message.flags));
}

void SocialController::onPlayInfoByNameNotify(ps::PlayerMessage& message) {
    if (message.isValid) FriendDataCache::getInstance()->updatePlayerData(message);
    // The key comes from the name and flags in the reply; they must equal those of the request for
    // its waiters to be found.
    callWaiting(key(message.name(), message.flags));
}

// ---- chat ----------------------------------------------------------------------------------

bool SocialController::sendMessage(int32_t channel, const std::string& text, int32_t targetID) {
    if (text.empty()) return false;
    ensureRole();
    const int64_t now = rt::Application::instance().getTimer();
    // sentChat_ lets the first line through whatever the timer reads; without it, a
    // lastSendChatTime_ of 0 would look like a line sent at time 0.
    if (sentChat_ && now - lastSendChatTime_ < CHAT_GAP_MS) {
        floatTip(managers::LanguageManager::getInternalString(InternalLanguageEnum::CHAT_TOO_FAST).value_or(""));
        return false;
    }
    ps::ChatMessage message(RequestCommand::CMD_C2S_TALK);
    message.channel = channel;
    message.content = WordFilterController::getInstance()->filter(text);
    message.targetID = targetID;
    // The count is one byte: a longer line would reach the others cut.
    if (message.content.size() > utils::DataUtils::MAX_TEXT_BYTES) return false;
    sentChat_ = true;
    // Set before sending, so a line that fails to go out also starts the gap.
    lastSendChatTime_ = now;
    return SocketManager::getInstance()->sendMessage(message);
}

void SocialController::onChatNotify(ps::ChatMessage& message) {
    ensureRole();
    // The copy is needed because the sender's record may arrive after this handler has returned.
    auto line = std::make_shared<const ps::ChatMessage>(message);
    const uint64_t generation = roleGeneration_;
    getPlayerDataByID(message.senderID, PlayerDataFlagEnum::PALAY_INFO_FLAG_NOT_CHANGE,
                      rt::Callback::of(this, "SocialController.onChatSender",
                                       [this, generation](const rt::Args& args) {
                                           // The role may have changed while the look-up was open,
                                           // so it is checked again. A line taken at generation 0
                                           // and answered at generation 1 is dropped and does not
                                           // enter the new role's chat.
                                           ensureRole();
                                           if (generation != roleGeneration_) return;
                                           // Several lines of one sender can wait under one key;
                                           // each waiter brings its own line in args, so all of
                                           // them are delivered.
                                           model::social::ChatDataCache::getInstance()->receiveChatMessage(
                                               rt::arg<std::shared_ptr<const ps::ChatMessage>>(args, 0));
                                       }),
                      rt::Args{line});
}

// ---- friends and invitations ---------------------------------------------------------------

void SocialController::addFriend(int32_t playerID) {
    ps::FriendDetailMessage message(RequestCommand::CMD_C2S_ADD_FRIEND);
    message.id = playerID;
    SocketManager::getInstance()->sendMessage(message);
}

void SocialController::delFriend(int32_t value) {
    ps::FriendDetailMessage message(RequestCommand::CMD_C2S_DEL_FRIEND);
    message.id = value;
    SocketManager::getInstance()->sendMessage(message);
}

void SocialController::applyInvitationCode() {
    SocketManager::getInstance()->sendMessage(protocol::EmptyMessage(RequestCommand::CMD_C2S_GET_INVITATION_CODE));
}

bool SocialController::activateInvitationCode(const std::string& code) {
    // A code that does not fit the message is refused here and nothing is sent.
    if (!ps::InviteFriendMessage::fits(code)) return false;
    ps::InviteFriendMessage message(RequestCommand::CMD_C2S_CHECK_INVITATION_CODE);
    message.code = code;
    return SocketManager::getInstance()->sendMessage(message);
}

void SocialController::onFriendNotify(ps::FriendMessage& message) {
    ensureRole();
    FriendDataCache::getInstance()->updateFriendData(message);
}

void SocialController::onInvitationCodeNotify(ps::InviteFriendMessage& message) {
    ensureRole();
    FriendDataCache::getInstance()->updateInvitationCode(message.code);
}

void SocialController::onInvitationCodeRewardNotify(ps::InviteCodeRewardMessage& message) {
    ensureRole();
    const int32_t amount = message.inviterCodeReward;
    // The invited player is told at once, even during a battle.
    if (!message.isInviter) {
        floatTip(withDiamonds(InternalLanguageEnum::INVITEE, amount), REWARD_COLOR);
        return;
    }
    auto battle = managers::StageManager::cardBattleWin();
    // A window that exists but is off the stage counts as no battle.
    if (!battle || !battle->stage()) {
        floatTip(withDiamonds(InternalLanguageEnum::INVITER, amount), REWARD_COLOR);
        return;
    }
    // During a battle the rewards add up: 50 and then 30 are shown as one 80 at its end.
    inviterRewardTotal_ += amount;
    // One listener serves all rewards of the battle, so later ones only raise the total.
    if (listeningBattleEnd_) return;
    listeningBattleEnd_ = true;
    battle->addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "SocialController.onBattleEnd",
                             [this](rt::Event& e) {
                                 // Only the removal of the window itself counts; an event that
                                 // came from one of its children has another target.
                                 if (e.target() == e.currentTarget()) onBattleEnd();
                             });
}

void SocialController::onBattleEnd() {
    // The total may be 0 after a role change. The method then returns before it touches the
    // listener or its flag, so both stay set together.
    if (inviterRewardTotal_ <= 0) return;
    if (auto battle = managers::StageManager::cardBattleWin())
        battle->removeEventListener(rt::Event::REMOVED_FROM_STAGE, this, "SocialController.onBattleEnd");
    listeningBattleEnd_ = false;
    // The total is copied and cleared before the window is shown, so the next reward counts from
    // 0.
    const int32_t total = inviterRewardTotal_;
    inviterRewardTotal_ = 0;
    if (auto tips = managers::StageManager::tipLayer()) tips->showTipWin(withDiamonds(InternalLanguageEnum::INVITER, total));
}

}  // namespace controller
