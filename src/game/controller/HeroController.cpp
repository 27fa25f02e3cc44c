/*
 * Sends the hero requests and passes the hero replies on to the hero cache. A request method fills
 * one message and returns the socket's answer, which tells of sending and not of the server's
 * consent. The outcome arrives later through the handlers registered at construction, so callers
 * should watch the cache rather than act on the return value.
 */
#include "controller/HeroController.h"

#include "controller/StatisticsController.h"
#include "enum/LogEventEnum.h"
#include "managers/SocketManager.h"
#include "model/hero/HeroDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/hero/AllocateUnitMessage.h"
#include "protocol/hero/HeroMessage.h"
#include "protocol/hero/RecruitHeroMessage.h"

namespace controller {

using protocol::ReplyCommand;
using protocol::RequestCommand;

HeroController::HeroController() {
    // Creates the cache before any handler that writes to it can run.
    model::hero::HeroDataCache::getInstance();
    auto* socket = managers::SocketManager::getInstance();
    socket->registerMessage<protocol::hero::HeroMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_HERO,
                                                         [this](protocol::hero::HeroMessage& m) { onHeroNotify(m); });
    socket->registerMessage<protocol::hero::RecruitHeroMessage>(
        ReplyCommand::CMD_S2C_FRESH_MAN_TEN_VISIT_HERO, [this](protocol::hero::RecruitHeroMessage& m) { onTenVisitHero(m); });
}

bool HeroController::visitHero(int32_t heroID, bool isDimond, bool isTen) {
    protocol::hero::RecruitHeroMessage message(RequestCommand::CMS_C2S_VISIT_HERO);
    message.heroID = heroID;
    message.isDimond = isDimond;
    message.isTen = isTen;
    return managers::SocketManager::getInstance()->sendMessage(message);
}

bool HeroController::allocateUnits(int32_t heroID, int32_t unitID, int32_t count) {
    protocol::hero::AllocateUnitMessage message(RequestCommand::CMD_C2S_PEIBING);
    // The hero's id travels in the field named heroIndex.
    message.heroIndex = heroID;
    message.unitID = unitID;
    message.unitCount = count;
    return managers::SocketManager::getInstance()->sendMessage(message);
}

bool HeroController::allocateAllHeros() {
    // Carries no hero or unit; the command alone is the request.
    protocol::EmptyMessage message(RequestCommand::CMD_C2S_AUTO_PEIBING_ALL);
    return managers::SocketManager::getInstance()->sendMessage(message);
}

void HeroController::onHeroNotify(protocol::hero::HeroMessage& message) {
    model::hero::HeroDataCache::getInstance()->updateHeroList(message.heroList);
}

void HeroController::onTenVisitHero(protocol::hero::RecruitHeroMessage& message) {
    // Logged on the server's reply, so a ten-visit request that gets no such reply is not counted.
    StatisticsController::getInstance()->logEvent(enums::LogEventEnum::TEN_VISIT);
    model::hero::HeroDataCache::getInstance()->tenVisitSuccess(message);
}

}  // namespace controller
