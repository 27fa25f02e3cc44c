#pragma once
// Settings of a run and the launcher's command-line options that set them. The launcher reads the
// settings file of the packaged folder first, then the options override it; the game module reads
// the same keys from rt::Application::instance().settings(). Header-only for the keys, so the game
// module can use them without linking the launcher.
#include <string>
#include <string_view>
#include <vector>

namespace launcher::options {

// "key = value" lines in the packaged folder ('#' starts a comment).
inline constexpr const char* SETTINGS_FILE = "settings.cfg";

// Keys. Paths are plain file-system paths; booleans "true"/"false".
inline constexpr const char* APP_ROOT = "app.root";                  // the packaged folder ("app:/")
inline constexpr const char* STORAGE_ROOT = "storage.root";          // private storage ("app-storage:/")
inline constexpr const char* UPDATE_URL = "update.url";              // update server base, ends in "/"
inline constexpr const char* UPDATE_PUBLIC_KEY = "update.publicKey"; // Ed25519 key of patched modules (64 hex)
inline constexpr const char* LOGIN_HOST = "login.host";              // login server host (game module)
inline constexpr const char* LOGIN_PORT = "login.port";              // login server port, 54300 by default
inline constexpr const char* FRAME_RATE = "frameRate";               // nominal frames per second
inline constexpr const char* HEADLESS = "headless";                  // no window, offscreen renderer, no audio
inline constexpr const char* SCREENSHOT = "screenshot";              // PNG written at SCREENSHOT_FRAME, then exit
inline constexpr const char* SCREENSHOT_FRAME = "screenshotFrame";   // frame number of the screenshot
// The device profile the screen rules read (no command-line option; settings file or tests).
inline constexpr const char* DEVICE_MANUFACTURER = "device.manufacturer";  // e.g. "Windows", "iOS", "Android"
inline constexpr const char* DEVICE_SCREEN_WIDTH = "device.screenWidth";   // full-screen width in pixels
inline constexpr const char* DEVICE_SCREEN_HEIGHT = "device.screenHeight"; // full-screen height in pixels

inline constexpr int DEFAULT_LOGIN_PORT = 54300;
inline constexpr int DEFAULT_SCREENSHOT_FRAME = 60;
// The desktop runs the desktop rules at the 1136 x 640 layout.
inline constexpr const char* DEFAULT_MANUFACTURER = "Windows";
inline constexpr int DEFAULT_SCREEN_WIDTH = 1136;
inline constexpr int DEFAULT_SCREEN_HEIGHT = 640;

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
