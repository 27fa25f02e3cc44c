#pragma once
// Keys of the run's settings that the launcher and the game module both read, with their defaults.
// The launcher fills them from its settings file and command-line options; everyone reads them from
// rt::Application::instance().settings(). Paths are plain file-system paths; booleans "true"/"false".
namespace rt {

class SettingsKeys {
public:
    // "key = value" lines in the packaged folder ('#' starts a comment).
    static constexpr const char* SETTINGS_FILE = "settings.cfg";

    static constexpr const char* APP_ROOT = "app.root";          // the packaged folder ("app:/")
    static constexpr const char* STORAGE_ROOT = "storage.root";  // private storage ("app-storage:/")
    static constexpr const char* LOGIN_HOST = "login.host";      // login server host
    static constexpr const char* LOGIN_PORT = "login.port";      // login server port
    static constexpr const char* FRAME_RATE = "frameRate";       // nominal frames per second
    static constexpr const char* HEADLESS = "headless";          // no window, offscreen renderer, no audio
    // The device profile the screen rules read.
    static constexpr const char* DEVICE_MANUFACTURER = "device.manufacturer";  // e.g. "Windows", "iOS", "Android"
    static constexpr const char* DEVICE_SCREEN_WIDTH = "device.screenWidth";   // full-screen width in pixels
    static constexpr const char* DEVICE_SCREEN_HEIGHT = "device.screenHeight"; // full-screen height in pixels
    // Placeholder pictures carry their picture name (a debugging aid).
    static constexpr const char* PLACEHOLDER_NAMES = "debug.placeholderNames";

    static constexpr int DEFAULT_LOGIN_PORT = 54300;
    static constexpr int DEFAULT_FRAME_RATE = 30;
    // The desktop runs the desktop rules at the 1136 x 640 layout.
    static constexpr const char* DEFAULT_MANUFACTURER = "Windows";
    static constexpr int DEFAULT_SCREEN_WIDTH = 1136;
    static constexpr int DEFAULT_SCREEN_HEIGHT = 640;
};

}  // namespace rt
