#pragma once
// Settings of the application: key = value pairs from a settings file, overridden by options.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Settings {
public:
    void set(const std::string& key, const std::string& value) { values_[key] = value; }
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    std::string get(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback) const;
    bool getBool(const std::string& key, bool fallback) const;
    void erase(const std::string& key) { values_.erase(key); }
    void clear() { values_.clear(); }
    const std::map<std::string, std::string>& all() const { return values_; }

    // Reads "key = value" lines ('#' starts a comment). Returns false when the file cannot be read.
    bool loadFile(const std::string& path);
    // Reads "--key=value" and "--flag" options; anything else is returned as a positional argument.
    std::vector<std::string> parseArgs(int argc, const char* const* argv);

private:
    std::map<std::string, std::string> values_;
};

}  // namespace rt
