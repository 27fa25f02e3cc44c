// localserver [--world FILE] [--login-port N] [--game-port N] [--update-root DIR] [--update-port N]
//   (ports: 0, the default, picks any free port; the update server runs only with --update-root;
//   without --world the world is empty: no accounts, a default starting role)
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "LocalServer.h"
#include "update/UpdateServer.h"
#include "world/Battles.h"
#include "world/City.h"
#include "world/Forces.h"
#include "world/Items.h"
#include "world/World.h"

// Returns 2 for bad arguments or a bad world file, 1 when the update server cannot listen, and
// otherwise what the server's run returns.
int main(int argc, char** argv) {
    int loginPort = 0, gamePort = 0, updatePort = 0;
    std::string updateRoot, worldFile;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given as the last argument has no value, fails this test and the ones below,
        // and ends in the usage message.
        if ((a == "--login-port" || a == "--game-port" || a == "--update-port") && i + 1 < argc) {
            char* end = nullptr;
            long v = std::strtol(argv[++i], &end, 10);
            // A character left after the number makes the value bad, so "80x" is refused.
            if (!end || *end || v < 0 || v > 65535) {
                std::fprintf(stderr, "bad port: %s\n", argv[i]);
                return 2;
            }
            (a == "--login-port" ? loginPort : a == "--game-port" ? gamePort : updatePort) = static_cast<int>(v);
        } else if (a == "--update-root" && i + 1 < argc) {
            updateRoot = argv[++i];
        } else if (a == "--world" && i + 1 < argc) {
            worldFile = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: localserver [--world FILE] [--login-port N] [--game-port N] [--update-root DIR] [--update-port N]\n");
            return 2;
        }
    }
    localserver::world::World world;
    if (!worldFile.empty()) {
        std::string error;
        auto loaded = localserver::world::World::load(worldFile, &error);
        if (!loaded) {
            std::fprintf(stderr, "bad world file %s: %s\n", worldFile.c_str(), error.c_str());
            return 2;
        }
        // Moved before the checks because they take the World itself, not the optional. A failed
        // check ends the program, so a rejected world is not served.
        world = std::move(*loaded);
        // The second check runs only if the first passes, so error holds the message of the one
        // that failed.
        if (!localserver::world::ForceWorld::check(world, &error) || !localserver::world::ItemWorld::check(world, &error)) {
            std::fprintf(stderr, "bad world file %s: %s\n", worldFile.c_str(), error.c_str());
            return 2;
        }
        if (!localserver::world::Battles::check(world, &error)) {
            std::fprintf(stderr, "bad world file %s: battles: %s\n", worldFile.c_str(), error.c_str());
            return 2;
        }
        // The parsed cities are dropped here; the call serves to find a bad section at startup.
        if (!localserver::world::Cities::parse(world.section("cities"), 0, &error)) {
            std::fprintf(stderr, "bad world file %s: cities: %s\n", worldFile.c_str(), error.c_str());
            return 2;
        }
    }
    // The update server reports "update <port>" before the other servers report theirs.
    std::unique_ptr<localserver::UpdateServer> update;
    if (!updateRoot.empty()) {
        update = std::make_unique<localserver::UpdateServer>(updateRoot, updatePort);
        // Set before start, because the server thread calls it as soon as requests arrive. The
        // flush makes each line reach a reader on a pipe at once.
        update->onReport = [](const std::string& line) {
            std::printf("update %s\n", line.c_str());
            std::fflush(stdout);
        };
        if (!update->start()) {
            std::fprintf(stderr, "cannot listen for the update server on port %d\n", updatePort);
            return 1;
        }
        // After start this is the port really bound, also when 0 was asked for.
        std::printf("update %d\n", update->port());
        std::fflush(stdout);
    }
    // update is declared earlier and so is destroyed after server; its thread keeps answering
    // while run is working and is joined when main returns.
    localserver::LocalServer server(loginPort, gamePort, std::move(world));
    return server.run();
}
