/*
 * Opens the fonts that text drawing uses and keeps them in one process-wide cache. A request picks
 * the font file, clamps the size, and then either finds an open font under file, size and style or
 * opens a new one. SDL_ttf is started by the first request and stopped when the cache closes.
 */
#include "platform/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/text/TextLayout.h"

namespace rt {
namespace {

struct FontCache {
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts;
    bool initDone = false;
    bool initOk = false;
    ~FontCache() { close(); }
    // Glyphs go first, while the fonts are still open, and TTF_Quit comes last, since fonts must
    // be closed before it. Resetting both flags lets a later request start SDL_ttf again.
    void close() {
        TextLayout::clearGlyphCache();
        for (auto& [k, f] : fonts) TTF_CloseFont(f);
        fonts.clear();
        if (initOk) TTF_Quit();
        initDone = initOk = false;
    }
    bool init() {
        if (!initDone) {
            // Set before the attempt, so a failed start is logged once and not retried until
            // close() resets it.
            initDone = true;
            initOk = TTF_Init() == 0;
            if (!initOk) log::error(std::string("text: TTF_Init failed: ") + TTF_GetError());
        }
        return initOk;
    }
};

FontCache& cache() {
    static FontCache c;
    return c;
}

bool readable(const std::string& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

}  // namespace

std::string FontLibrary::resolvePath(const std::string& /*face*/) {
    std::string configured = Application::instance().settings().get("font.path");
    if (readable(configured)) return configured;
    if (!configured.empty()) log::warn("text: the setting font.path names no readable file; using the default font");
    if (readable(DEFAULT_FONT_FILE)) return DEFAULT_FONT_FILE;
    return {};
}

int FontLibrary::clampSize(int size) { return std::clamp(size, MIN_SIZE, MAX_SIZE); }

TTF_Font* FontLibrary::font(const std::string& face, int size, bool bold, bool italic, bool underline) {
    auto& c = cache();
    if (!c.init()) return nullptr;
    std::string path = resolvePath(face);
    if (path.empty()) return nullptr;
    size = clampSize(size);
    int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0) | (underline ? TTF_STYLE_UNDERLINE : 0);
    // The key holds the clamped size, so requests for 300 and 256 share one font.
    auto key = std::make_tuple(path, size, style);
    auto it = c.fonts.find(key);
    if (it != c.fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) {
        log::error("text: cannot open the font file " + path);
        return nullptr;
    }
    TTF_SetFontStyle(f, style);
    TTF_SetFontKerning(f, 0);
    TTF_SetFontHinting(f, TTF_HINTING_NORMAL);
    c.fonts.emplace(key, f);
    return f;
}

// Pointers handed out earlier by font() dangle after this.
void FontLibrary::closeAll() { cache().close(); }

size_t FontLibrary::openFontCount() { return cache().fonts.size(); }

}  // namespace rt
