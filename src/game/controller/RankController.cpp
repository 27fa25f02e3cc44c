/*
 * Connects the rank replies of the socket with the rank cache and sends the requests for rows. A
 * request does not wait for its answer: the rows come later as a separate message, which
 * onRankPage passes on, so callers read them from the cache and not from the return value.
 */
#include "controller/RankController.h"

#include "managers/SocketManager.h"
#include "model/rank/RankDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/rank/RankListDetailMessage.h"
#include "protocol/rank/RankListMessage.h"

namespace controller {

using protocol::ReplyCommand;
using protocol::rank::RankListDetailMessage;
using protocol::rank::RankListMessage;

RankController::RankController() {
    // The returned pointer is unused; asking for it here has the cache set up before the first
    // reply.
    model::rank::RankDataCache::getInstance();
    auto* socket = managers::SocketManager::getInstance();
    socket->registerMessage<RankListMessage>(ReplyCommand::CMD_S2C_TOPLIS_INFO,
                                             [this](RankListMessage& m) { onRankSummary(m); });
    socket->registerMessage<RankListDetailMessage>(ReplyCommand::CMD_S2C_TOPLIS,
                                                   [this](RankListDetailMessage& m) { onRankPage(m); });
}

bool RankController::requestRank(int32_t type, int32_t startIndex, int32_t count) {
    RankListDetailMessage message(protocol::RequestCommand::CMD_C2S_GETTOPLIS);
    message.rankType = type;
    // Rows are counted from 0: startIndex 20 with count 20 asks for rows 20 to 39.
    message.startIndex = startIndex;
    message.count = count;
    return managers::SocketManager::getInstance()->sendMessage(message);
}

void RankController::onRankSummary(RankListMessage& message) {
    model::rank::RankDataCache::getInstance()->updateAllRank(message.rankList);
}

void RankController::onRankPage(RankListDetailMessage& message) {
    model::rank::RankDataCache::getInstance()->updateRank(message);
}

}  // namespace controller
