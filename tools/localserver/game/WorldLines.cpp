// World lines of the world file, sent to each role that enters the game after everything else of
// the entry, as talk of other players (42: s16 x, s16 y, u8 channel 0, u32 sender, u32 time, text).
// They are the world's recent talk, said once, at the first entry of the run: every later entry
// brings them again with that time (a client that entered before holds them already).
// World file: "social" → "worldLines": [{"sender": player id, "text"}]; a line whose sender is not
// a player of the world file, or without text, is skipped.
#include <string>

#include <nlohmann/json.hpp>

#include "Registry.h"
#include "game/SocialState.h"
#include "protocol/ReplyCommand.h"

namespace localserver::game {
namespace {

constexpr int WORLD_LINES_ORDER = 95;
constexpr uint32_t WORLD = 0;

// When the lines were said: the server time of the run's first entry.
uint32_t saidAt(uint32_t now) {
    static const uint32_t at = now;
    return at;
}

void sendWorldLines(Context& ctx) {
    const uint32_t said = saidAt(ctx.now);
    const nlohmann::json* social = ctx.world.section("social");
    if (!social || !social->is_object()) return;
    auto it = social->find("worldLines");
    if (it == social->end() || !it->is_array()) return;
    for (const auto& l : *it) {
        if (!l.is_object()) continue;
        auto sender = l.find("sender");
        auto text = l.find("text");
        if (sender == l.end() || !sender->is_number_integer() || text == l.end() || !text->is_string()) continue;
        const std::string content = text->get<std::string>();
        auto player = findPlayer(ctx.world, sender->get<int64_t>());
        if (!player || content.empty() || content.size() > 255) continue;
        codec::Writer out;
        out.u16(static_cast<uint32_t>(player->x) & 0xFFFF).u16(static_cast<uint32_t>(player->y) & 0xFFFF).u8(WORLD);
        out.u32(static_cast<uint32_t>(player->id)).u32(said).text(content);
        ctx.reply(protocol::ReplyCommand::CMD_S2C_TALK, out);
    }
}

EntryRegistrar worldLinesAtEntry(WORLD_LINES_ORDER, sendWorldLines);

}  // namespace
}  // namespace localserver::game
