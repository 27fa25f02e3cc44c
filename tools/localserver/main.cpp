// localserver [--login-port N] [--game-port N]   (0, the default, picks any free port)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "LocalServer.h"

int main(int argc, char** argv) {
    int loginPort = 0, gamePort = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--login-port" || a == "--game-port") && i + 1 < argc) {
            char* end = nullptr;
            long v = std::strtol(argv[++i], &end, 10);
            if (!end || *end || v < 0 || v > 65535) {
                std::fprintf(stderr, "bad port: %s\n", argv[i]);
                return 2;
            }
            (a == "--login-port" ? loginPort : gamePort) = static_cast<int>(v);
        } else {
            std::fprintf(stderr, "usage: localserver [--login-port N] [--game-port N]\n");
            return 2;
        }
    }
    localserver::LocalServer server(loginPort, gamePort);
    return server.run();
}
