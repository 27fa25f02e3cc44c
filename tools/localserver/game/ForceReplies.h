#pragma once
// What the hero, troop and army handlers share: the role's forces for a request, the replies they
// send (to the request's connection, or to the role's connections from a clock turn), result codes
// and the shop's diamond prices.
#include <cstdint>
#include <functional>
#include <vector>

#include "Context.h"
#include "codec/Bytes.h"
#include "world/Forces.h"

namespace localserver::game {

// Result codes of refusals (texts in the language pack's result-code list).
constexpr int FAILED = 1, PARAMETER_ERROR = 2, NO_GOLD = 3, NO_FOOD = 5, NO_DIAMOND = 6, BAG_FULL = 11,
              HERO_NOT_IDLE = 12, ALREADY_RECRUITED = 32;
// Resource refresh bits.
constexpr uint32_t DIAMOND_BIT = 1u << 0, FOOD_BIT = 1u << 1, GOLD_BIT = 1u << 3, HEROES_BIT = 1u << 13;

using Send = std::function<void(int command, const codec::Writer& body)>;

// The forces of the connection's role, or none (the request is then ignored).
world::Forces* sessionForces(Context& ctx);
Send replyTo(Context& ctx);

void sendHeroes(const Send& send, const world::Forces& forces, const std::vector<int64_t>& heroIDs);
void sendAllHeroes(const Send& send, const world::Forces& forces);
void sendTroops(const Send& send, const world::Forces& forces, const std::vector<int64_t>& unitIDs);
void sendArmies(const Send& send, const world::Forces& forces, const std::vector<int64_t>& indexes);
void sendResearch(const Send& send, const world::Forces& forces, uint32_t flag);

// Diamonds that cover a resource shortage, and that finish a remaining time.
int64_t resourcePrice(int64_t amount);
int64_t timePrice(int64_t seconds);

}  // namespace localserver::game
