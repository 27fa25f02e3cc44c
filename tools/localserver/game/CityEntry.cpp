// At the game entry the role's city follows the role data: every building record (11; the town
// hall, wall and port first, since the town hall's level opens the plots), the plot
// states (87), then a collect notice (39) for each building with something to collect, and the
// other data (10) again, whose busy workers count the city's upgrades. A plot whose building was
// cancelled or demolished is not reported: the entry's records are the city's buildings, and a
// plot they leave out is empty.
#include "Registry.h"
#include "game/CityState.h"
#include "game/RoleReplies.h"
#include "protocol/ReplyCommand.h"

namespace localserver::game {
namespace {

constexpr int CITY_ENTRY_ORDER = 10;

void sendCity(Context& ctx) {
    world::City* city = cityOf(ctx.world, ctx.session.roleID, ctx.now);
    if (!city) return;
    const Send send = sendOf(ctx);
    for (auto it = city->buildings.rbegin(); it != city->buildings.rend() && it->first > world::MAX_PLOT; ++it)
        sendBuilding(send, ctx.session.roleID, *city, it->second);
    for (const auto& [position, b] : city->buildings)
        if (position <= world::MAX_PLOT && b.id != 0) sendBuilding(send, ctx.session.roleID, *city, b);
    sendPlots(send, *city);
    for (const auto& [position, b] : city->buildings)
        if (b.collectable)
            ctx.reply(protocol::ReplyCommand::CMD_S2C_CAN_RECV_RES, codec::Writer().u8(static_cast<uint32_t>(position)));
    if (world::Role* role = sessionRole(ctx)) sendOtherData(ctx, *role);
}

EntryRegistrar entry(CITY_ENTRY_ORDER, sendCity);

}  // namespace
}  // namespace localserver::game
