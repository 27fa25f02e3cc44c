#pragma once
// The bitmaps built into the application, by dotted class name ("com.mirastel.ui.font.Numeric0").
// A class is in the library when app:/bitmaps/<name>.png exists or app:/bitmaps/sizes.json lists
// it ({"<name>": [width, height], ...}); a listed class without a PNG is drawn as a placeholder of
// its listed size in the style its name has (see PlaceholderStyle): a panel, a button, an icon with
// the game icon app:/bitmaps/icons/<icon>.png ... The name is written on it only when the setting
// debug.placeholderNames is true (read when a placeholder is first made).
// Names come from data: a name that is empty or holds a path separator, ".." or a control
// character is refused. Bitmaps are made once per name and shared; callers must not change them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/display/BitmapData.h"
#include "platform/SettingsKeys.h"

namespace rt {

class AssetLibrary {
public:
    static constexpr int DEFAULT_WIDTH = 64;
    static constexpr int DEFAULT_HEIGHT = 64;
    // Setting: write the names on placeholder pictures.
    static constexpr const char* PLACEHOLDER_NAMES = SettingsKeys::PLACEHOLDER_NAMES;

    static bool isSafeName(std::string_view name);
    // Whether the library has a bitmap class of that name.
    static bool hasBitmap(const std::string& name);
    // The class's bitmap; null when the library has no such class or the name is refused.
    static BitmapDataPtr findBitmap(const std::string& name);
    // As findBitmap, but a safe name without a class gives a placeholder of the default size (so
    // that a screen shows what is missing); null only for a refused name.
    static BitmapDataPtr getBitmap(const std::string& name);
    // The size sizes.json lists for a name.
    static std::optional<std::pair<int, int>> listedSize(const std::string& name);
    // A placeholder bitmap (not cached).
    static BitmapDataPtr placeholder(const std::string& name, int width, int height);
    // The white-on-transparent mask of a game icon; null when the icon is not packaged.
    static BitmapDataPtr iconMask(const std::string& icon);
    // Decodes PNG bytes; null when they are not a PNG of an allowed size.
    static BitmapDataPtr decodePng(const std::vector<uint8_t>& bytes);

    // What the library's pictures hold (memory reports): decoded PNG pictures, placeholder pictures
    // (of listed and of unknown names) and game icon masks, each counted once however often shared.
    struct MemoryUse {
        size_t decodedCount = 0, placeholderCount = 0, iconCount = 0;
        uint64_t decodedBytes = 0, placeholderBytes = 0, iconBytes = 0;
    };
    static MemoryUse memoryUse();

    // Test-only: forgets every cached bitmap and the size list.
    static void resetForTests();
};

}  // namespace rt
