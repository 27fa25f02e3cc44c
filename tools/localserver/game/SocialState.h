#pragma once
// The social side of the sample world for the run, read once from the world file's "social"
// section:
//   "players": [{"id", "sex", "head", "name", "level", "rank", "x", "y", "online"}]  other players
//              besides the accounts' roles (who are players too)
//   "friends": {"<role id>": [{"slot", "id"}]}          each role's friend slots
//   "invitationCodes": {"<role id>": "<12 ASCII>"}     each role's own code
//   "inviteReward": n                                    diamonds for each side of a used code
//   "ports": heroes stationed at a port (game/Reinforce.cpp)
//   "alliances": alliances with their members and applicants (game/Alliances.cpp)
// A section of the wrong shape is ignored entry by entry (the world file's own checks refuse the
// file whole only for the sections they own).
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Context.h"
#include "codec/Bytes.h"

namespace localserver::game {

struct Player {
    int64_t id = 0;
    int64_t sex = 0, head = 0, level = 1, rank = 0, x = 0, y = 0;
    std::string name;
    bool online = false;
};

struct SocialState {
    std::map<int64_t, Player> players;
    // role id -> slot -> friend id
    std::map<int64_t, std::map<int, int64_t>> friends;
    std::map<int64_t, std::string> codes;
    std::map<int64_t, bool> codeUsed;
    int64_t inviteReward = 20;
};

// The state of this run, read from the world on first use.
SocialState& socialState(world::World& world);
// A player by id or by exact name: the world's roles first, then the section's players.
std::optional<Player> findPlayer(world::World& world, int64_t id);
std::optional<Player> findPlayerByName(world::World& world, const std::string& name);
// One friend record (u32 id, u8 head, u8 sex, u8 level, u8 online, u16 rank, text name, s16 guild
// id, text guild name when in one).
void writeFriend(codec::Writer& out, const Player& player, int64_t guildID, const std::string& guildName);

}  // namespace localserver::game
