/*
 * Keeps settings as text by key and converts them when they are read. loadFile() and parseArgs()
 * write into the same map, so whichever runs later wins for a key that both set. The typed getters
 * return the caller's fallback for a missing or unreadable value.
 */
#include "platform/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <fstream>

namespace rt {
namespace {
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}
}  // namespace

std::string Settings::get(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

int Settings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would reject a good
    // value.
    errno = 0;
    long v = std::strtol(it->second.c_str(), &end, 10);
    // The whole text must be a number: "" and "12px" both give the fallback.
    if (end == it->second.c_str() || *end != '\0') return fallback;
    // Where long has 64 bits, 3000000000 parses without ERANGE but does not fit an int.
    if (errno == ERANGE || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(v);
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string& v = it->second;
    // An empty value counts as true, so "--name=" switches a flag on.
    if (v == "1" || v == "true" || v == "yes" || v == "on" || v.empty()) return true;
    if (v == "0" || v == "false" || v == "no" || v == "off") return false;
    return fallback;
}

bool Settings::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        auto eq = t.find('=');
        // Lines without '=' are skipped; the split is at the first one, so "a=b=c" stores "b=c"
        // under "a".
        if (eq == std::string::npos) continue;
        values_[trim(t.substr(0, eq))] = trim(t.substr(eq + 1));
    }
    return true;
}

std::vector<std::string> Settings::parseArgs(int argc, const char* const* argv) {
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // A lone "--" is no option and goes to the rest, as do plain words; argv[0] is left out.
        if (a.rfind("--", 0) == 0 && a.size() > 2) {
            auto eq = a.find('=');
            if (eq == std::string::npos) values_[a.substr(2)] = "true";
            else values_[a.substr(2, eq - 2)] = a.substr(eq + 1);
        } else {
            rest.push_back(a);
        }
    }
    return rest;
}

}  // namespace rt
