#pragma once
// Fonts for text drawing. Every face name (the game's default "黑体" and any other) maps to one
// CJK font file: the setting "font.path" when it names a readable file, else the Debian package
// fonts-wqy-microhei's file. Opened fonts are cached per file, size and style.
#include <string>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace rt {

class FontLibrary {
public:
    static constexpr const char* DEFAULT_FONT_FILE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // Sizes outside this range are clamped (sizes come from markup in data files).
    static constexpr int MIN_SIZE = 1;
    static constexpr int MAX_SIZE = 256;

    // The font file used for `face`; empty when none is readable.
    static std::string resolvePath(const std::string& face);
    // An open font (owned by the library), or null when no font file can be opened. Kerning is off,
    // so a run's width is the sum of its glyph advances and layout and drawing agree.
    static TTF_Font* font(const std::string& face, int size, bool bold, bool italic, bool underline);
    static int clampSize(int size);
    // How many fonts are open (memory reports: each size and style is a face of its own).
    static size_t openFontCount();
    // Closes every cached font (tests, exit).
    static void closeAll();
};

}  // namespace rt
