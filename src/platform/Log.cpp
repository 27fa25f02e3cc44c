/*
 * Drops messages below the current level and sends the others to the sink, or to stderr when none
 * is set.
 */
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>

namespace rt::log {
namespace {
// Matching is exact and case-sensitive; an unset or unknown value, such as "DEBUG", gives Warn.
Level initialLevel() {
    const char* env = std::getenv("VELMARCH_LOG");
    if (!env) return Level::Warn;
    std::string s(env);
    if (s == "debug") return Level::Debug;
    if (s == "info") return Level::Info;
    if (s == "error") return Level::Error;
    if (s == "off") return Level::Off;
    return Level::Warn;
}
Level g_level = initialLevel();
std::function<void(Level, const std::string&)>& sink() {
    // Built on first use, so it is ready even for calls made during static initialization.
    static std::function<void(Level, const std::string&)> s;
    return s;
}
}  // namespace

void setLevel(Level l) { g_level = l; }
Level level() { return g_level; }

void write(Level l, const std::string& msg) {
    if (l < g_level) return;
    if (sink()) {
        sink()(l, msg);
        return;
    }
    // Indexed by the numeric value of Level, so the order must match the enum.
    static const char* names[] = {"debug", "info", "warn", "error", "off"};
    std::fprintf(stderr, "[%s] %s\n", names[static_cast<int>(l)], msg.c_str());
}

void setSink(std::function<void(Level, const std::string&)> s) { sink() = std::move(s); }

}  // namespace rt::log
