/*
 * Builds the refresh replies for heroes, troops, armies and research, and works out diamond prices
 * for shortages and waiting times. The senders only read the forces and write through a Send
 * callback, so a handler changes the state first and sends afterwards.
 */
#include "game/ForceReplies.h"

#include <algorithm>
#include <cmath>

#include "codec/ForceRecords.h"
#include "game/RoleReplies.h"
#include "protocol/ReplyCommand.h"

namespace localserver::game {

using protocol::ReplyCommand;

world::Forces* sessionForces(Context& ctx) {
    return sessionRole(ctx) ? &world::ForceWorld::of(ctx.world, ctx.session.roleID) : nullptr;
}

// The callback keeps a reference to ctx, so it must not outlive it.
Send replyTo(Context& ctx) {
    return [&ctx](int command, const codec::Writer& body) { ctx.reply(command, body); };
}

// Records follow the order of forces.heroes, not of heroIDs; ids without a hero are skipped, and
// no match sends nothing.
void sendHeroes(const Send& send, const world::Forces& forces, const std::vector<int64_t>& heroIDs) {
    std::vector<const world::Hero*> heroes;
    for (const auto& [slot, h] : forces.heroes)
        if (std::find(heroIDs.begin(), heroIDs.end(), h.id) != heroIDs.end()) heroes.push_back(&h);
    if (!heroes.empty()) send(ReplyCommand::CMD_S2C_REFESHATTRIB_HERO, codec::heroList(heroes));
}

void sendAllHeroes(const Send& send, const world::Forces& forces) {
    std::vector<const world::Hero*> heroes;
    for (const auto& [slot, h] : forces.heroes) heroes.push_back(&h);
    send(ReplyCommand::CMD_S2C_REFESHATTRIB_HERO, codec::heroList(heroes));
}

void sendTroops(const Send& send, const world::Forces& forces, const std::vector<int64_t>& unitIDs) {
    send(ReplyCommand::CMD_S2C_REFESHATTRIB_BINGDATA, codec::troopList(forces, unitIDs));
}

void sendArmies(const Send& send, const world::Forces& forces, const std::vector<int64_t>& indexes) {
    send(ReplyCommand::CMD_S2C_REFESHATTRIB_JUNTUAN, codec::armyNotice(forces, indexes));
}

void sendResearch(const Send& send, const world::Forces& forces, uint32_t flag) {
    send(ReplyCommand::CMD_S2C_REFESHATTRIB_BING, codec::researchState(flag, forces.upgradeTime, forces.upgradeID));
}

int64_t resourcePrice(int64_t amount) {
    if (amount <= 0) return 0;
    // 1000 gives 100 / 18 = 5.6, so 6 diamonds; the floor of 1 keeps small amounts from rounding
    // to free.
    return std::max<int64_t>(1, std::llround(std::pow(static_cast<double>(amount), 2.0 / 3.0) / 18.0));
}

int64_t timePrice(int64_t seconds) {
    if (seconds <= 0) return 0;
    // Started minutes count in full: 61 s is 2 minutes, and 2^0.8 = 1.74 rounds to 2.
    return std::max<int64_t>(1, std::llround(std::pow(static_cast<double>((seconds + 59) / 60), 0.8)));
}

}  // namespace localserver::game
