#pragma once
// The launcher's command-line options and the settings they set. The launcher reads the settings
// file of the packaged folder first, then the options override it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/SettingsKeys.h"

namespace launcher::options {

// The keys the game module reads as well are declared in the runtime (rt::SettingsKeys); these are
// the same constants under the launcher's names.
inline constexpr const char* SETTINGS_FILE = rt::SettingsKeys::SETTINGS_FILE;
inline constexpr const char* APP_ROOT = rt::SettingsKeys::APP_ROOT;
inline constexpr const char* STORAGE_ROOT = rt::SettingsKeys::STORAGE_ROOT;
inline constexpr const char* LOGIN_HOST = rt::SettingsKeys::LOGIN_HOST;
inline constexpr const char* LOGIN_PORT = rt::SettingsKeys::LOGIN_PORT;
inline constexpr const char* FRAME_RATE = rt::SettingsKeys::FRAME_RATE;
inline constexpr const char* HEADLESS = rt::SettingsKeys::HEADLESS;
inline constexpr const char* DEVICE_MANUFACTURER = rt::SettingsKeys::DEVICE_MANUFACTURER;
inline constexpr const char* DEVICE_SCREEN_WIDTH = rt::SettingsKeys::DEVICE_SCREEN_WIDTH;
inline constexpr const char* DEVICE_SCREEN_HEIGHT = rt::SettingsKeys::DEVICE_SCREEN_HEIGHT;
inline constexpr const char* PLACEHOLDER_NAMES = rt::SettingsKeys::PLACEHOLDER_NAMES;
inline constexpr int DEFAULT_LOGIN_PORT = rt::SettingsKeys::DEFAULT_LOGIN_PORT;
inline constexpr const char* DEFAULT_MANUFACTURER = rt::SettingsKeys::DEFAULT_MANUFACTURER;
inline constexpr int DEFAULT_SCREEN_WIDTH = rt::SettingsKeys::DEFAULT_SCREEN_WIDTH;
inline constexpr int DEFAULT_SCREEN_HEIGHT = rt::SettingsKeys::DEFAULT_SCREEN_HEIGHT;

// Keys only the launcher reads.
inline constexpr const char* UPDATE_URL = "update.url";              // update server base, ends in "/"
inline constexpr const char* UPDATE_PUBLIC_KEY = "update.publicKey"; // Ed25519 key of patched modules (64 hex)
// "PATH" (taken at SCREENSHOT_FRAME) or "FRAME:PATH"; the option may be given several times.
inline constexpr const char* SCREENSHOT = "screenshot";
inline constexpr const char* SCREENSHOT_FRAME = "screenshotFrame";   // frame of a screenshot given as "PATH"
inline constexpr const char* INPUT = "input";                        // a file of scripted input
// "FRAME:PATH": a text description of the stage at that frame; the option may be given several times.
inline constexpr const char* STAGE_TEXT = "stageText";

inline constexpr int DEFAULT_SCREENSHOT_FRAME = 60;

struct Option {
    const char* flag;   // "--app-root"
    const char* key;    // "app.root"; null for --help
    const char* value;  // name of the value in the help text; null for a flag without value
    const char* help;
};
const std::vector<Option>& all();

struct Parsed {
    bool help = false;
    std::vector<std::pair<std::string, std::string>> values;       // key, value in the given order
    std::string error;                                             // empty when the line was understood
};
// Accepts "--flag VALUE" and "--flag=VALUE"; a flag without a value takes "true".
Parsed parse(int argc, const char* const* argv);
std::string helpText(std::string_view program);

}  // namespace launcher::options
