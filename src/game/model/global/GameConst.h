/*
 * Holds client-wide values as static members, so they are reached without an object. A few are
 * variables that start-up fills in; the rest are constants. The device tests compare the variable
 * deviceType with the model identifiers listed here, and operationPlatform holds one of the
 * channel bits.
 */
#pragma once
// Facts the whole client shares: screen and device, store channel, version, encodings, tints.
#include <string>

#include "platform/ColorTransform.h"
#include "platform/Filters.h"

namespace model::global {

class GameConst {
public:
    // Set once during start-up.
    static inline int SCREEN_WIDTH = 1136;
    static inline int SCREEN_HEIGHT = 640;
    // Compared as a whole with identifiers such as "iPhone4,1"; while it is empty, both series
    // tests answer false.
    static inline std::string deviceType;
    static inline std::string system;
    static inline bool loadLocalFiles = false;
    // 1 is APP_STORE, which is declared further down and so cannot be named in this initialiser.
    static inline int operationPlatform = 1;

    static constexpr const char* WINDOWS = "Windows";
    static constexpr const char* IOS = "iOS";
    static constexpr const char* ANDROID = "Android";

    // Store channels (single bits, so configuration rows can name several in one mask).
    static constexpr int APP_STORE = 1;
    // Each channel needs a bit of its own: a mask of 5 names APP_STORE (1) and PLATFORM_360 (4),
    // and PLATFORM_UC (2) is not in it.
    static constexpr int PLATFORM_UC = 2;
    static constexpr int PLATFORM_360 = 4;
    static constexpr int PLATFORM_ANZHI = 8;
    static constexpr int KUAIYONG = 16;
    static constexpr int LENGJING = 32;

    // Adding an identifier here is not enough for a device to be recognised: it also has to go
    // into the list of one of the series tests.
    static constexpr const char* IPHONE4 = "iPhone3,1";
    static constexpr const char* IPHONE4S = "iPhone4,1";
    static constexpr const char* IPOD4 = "iPod4,1";
    static constexpr const char* IPHONE5_A1428 = "iPhone5,1";
    static constexpr const char* IPHONE5_A1429 = "iPhone5,2";
    static constexpr const char* IPHONE5C_A1456_A1532 = "iPhone5,3";
    static constexpr const char* IPHONE5C_A1507_A1516_A1526_A1529 = "iPhone5,4";
    static constexpr const char* IPHONE5S_A1433_A1533 = "iPhone6,1";
    static constexpr const char* IPHONE5S_A1457_A1518_A1528_A1530 = "iPhone6,2";
    static constexpr const char* IPOD5 = "iPod5,1";

    static bool isIphone4Series();
    static bool isIphone5Series();

    static constexpr const char* GAME_VERSION = "1.0.0";
    static constexpr bool IS_ABROAD = false;
    static constexpr const char* DEFAULT_FONT = "黑体";
    static constexpr const char* UTF8 = "utf-8";
    static constexpr const char* GB2312 = "gb2312";

    // Only declared here, because their values come from helper functions in the source file.
    static const rt::GlowFilter TEXT_STROKE;
    static const rt::ColorTransform NORMAL_COLOR;
    static const rt::ColorTransform RED_COLOR;
    static const rt::ColorTransform GREEN_COLOR;
    static const rt::ColorTransform LIGHTNESS;
    static const rt::ColorTransform DARKNESS;

    static constexpr int FAST_DRAG_TIME = 200;
    static constexpr int FAST_DRAG_DISTANCE = 50;
    static constexpr int MAP_GRID_WIDTH = 160;
    static constexpr int MAP_GRID_HEIGHT = 160;

    static constexpr const char* COMMON_GREEN_BUTTON = "com.mirastel.ui.common.CommonGreenButton";
    static constexpr const char* COMMON_GREEN_BUTTON_DOWN = "com.mirastel.ui.common.CommonGreenButtonDown";
    static constexpr const char* COMMON_RED_BUTTON = "com.mirastel.ui.common.CommonRedButton";
    static constexpr const char* COMMON_RED_BUTTON_DOWN = "com.mirastel.ui.common.CommonRedButtonDown";
    static constexpr const char* COMMON_BLUE_BUTTON = "com.mirastel.ui.common.CommonBlueButton";
    static constexpr const char* COMMON_BLUE_BUTTON_DOWN = "com.mirastel.ui.common.CommonBlueButtonDown";
    // The gray button is the one without a "Down" counterpart in this list.
    static constexpr const char* COMMON_GRAY_BUTTON = "com.mirastel.ui.common.CommonGrayButton";

    // Test-only: the start-up values back to their defaults.
    static void resetForTests();
};

}  // namespace model::global
