/*
 * Serves pictures by class name from one cache for the whole process. findBitmap() tries the
 * cache, then a packaged PNG, then the size list, and stores what it makes, so later calls share
 * one bitmap; getBitmap() adds a second cache of default-size placeholders for names that none of
 * these know. Packaged pictures and library placeholders are given a way to make their pixels
 * again, by decoding the file or by painting. The size list is loaded on first need and belongs to
 * the app root it was read from.
 */
#include "platform/assets/AssetLibrary.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/assets/PlaceholderPainter.h"
#include "platform/assets/PlaceholderStyle.h"
#include "platform/render/Png.h"

namespace rt {
namespace {

struct State {
    std::map<std::string, BitmapDataPtr> bitmaps;
    // Raw pointers used as identities by memoryUse(); bitmaps owns the objects. The two must be
    // cleared together, or a new bitmap at a reused address could be counted as a placeholder.
    std::set<const BitmapData*> placeholders;  // the cached bitmaps that are placeholders
    std::map<std::string, BitmapDataPtr> missing;  // default-size placeholders of unknown names
    std::map<std::string, BitmapDataPtr> icons;    // icon masks by icon name (null: not packaged)
    std::map<std::string, std::pair<int, int>> sizes;
    bool sizesLoaded = false;
    std::string sizesRoot;
};

State& state() {
    static State s;
    return s;
}

std::string pngUrl(const std::string& name) { return "app:/bitmaps/" + name + ".png"; }

void loadSizes() {
    auto& s = state();
    std::string root = Application::instance().storage().appRoot().string();
    if (s.sizesLoaded && s.sizesRoot == root) return;
    s.sizes.clear();
    // Set before the file is read, so a missing or malformed list counts as loaded and empty, and
    // is not read again at each lookup while the root stays the same.
    s.sizesLoaded = true;
    s.sizesRoot = root;
    auto text = Application::instance().storage().readText("app:/bitmaps/sizes.json");
    if (!text) return;
    // With exceptions turned off, bad text comes back as a discarded value, which then fails
    // is_object().
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        log::error("assets: bitmaps/sizes.json is not a JSON object; no sizes listed");
        return;
    }
    for (auto& [name, v] : j.items()) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer()) continue;
        int w = v[0].get<int>(), h = v[1].get<int>();
        if (w <= 0 || h <= 0 || w > BitmapData::MAX_SIDE || h > BitmapData::MAX_SIDE ||
            static_cast<int64_t>(w) * h > BitmapData::MAX_PIXELS)
            continue;
        s.sizes[name] = {w, h};
    }
}

}  // namespace

bool AssetLibrary::isSafeName(std::string_view name) {
    if (name.empty() || name.size() > 255) return false;
    // Single dots must pass because the names are dotted class names: a.b is accepted, a..b is
    // not.
    if (name.find("..") != std::string_view::npos) return false;
    // The cast below matters where char is signed: a UTF-8 byte of 0x80 or above would otherwise
    // be negative and count as a control character.
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

std::optional<std::pair<int, int>> AssetLibrary::listedSize(const std::string& name) {
    loadSizes();
    auto it = state().sizes.find(name);
    if (it == state().sizes.end()) return std::nullopt;
    return it->second;
}

bool AssetLibrary::hasBitmap(const std::string& name) {
    if (!isSafeName(name)) return false;
    if (state().bitmaps.count(name)) return true;
    // The file's existence is enough for the answer; nothing is decoded or cached here.
    return listedSize(name) || Application::instance().storage().exists(pngUrl(name));
}

BitmapDataPtr AssetLibrary::iconMask(const std::string& icon) {
    if (!isSafeName(icon)) return nullptr;
    auto& s = state();
    auto it = s.icons.find(icon);
    // The test is on the entry, not on the pointer: a stored null is an answer too, so an icon
    // without a picture is looked for and warned about once.
    if (it != s.icons.end()) return it->second;
    BitmapDataPtr mask;
    if (auto bytes = Application::instance().storage().read("app:/bitmaps/icons/" + icon + ".png")) mask = decodePng(*bytes);
    if (!mask) log::warn("assets: no icon picture bitmaps/icons/" + icon + ".png");
    s.icons[icon] = mask;
    return mask;
}

BitmapDataPtr AssetLibrary::placeholder(const std::string& name, int width, int height) {
    auto style = PlaceholderStyles::styleOf(name);
    BitmapDataPtr icon = style.icon.empty() ? nullptr : iconMask(style.icon);
    bool names = Application::instance().settings().getBool(PLACEHOLDER_NAMES, false);
    return PlaceholderPainter::paint(name, width, height, style, icon.get(), names);
}

namespace {
// A library placeholder: painted when its pixels are first read, and again, the same way, when they
// were let go.
BitmapDataPtr remakeablePlaceholder(const std::string& name, int width, int height) {
    // Style, icon and setting are looked up now and captured by copy, so a later repaint gives the
    // same picture even if the setting has changed since. The captured pointer also keeps the icon
    // mask alive.
    auto style = PlaceholderStyles::styleOf(name);
    BitmapDataPtr icon = style.icon.empty() ? nullptr : AssetLibrary::iconMask(style.icon);
    bool names = Application::instance().settings().getBool(AssetLibrary::PLACEHOLDER_NAMES, false);
    // Painted when first drawn or read: most windows' pictures wait until the window opens.
    return BitmapData::deferred(width, height, true, [=] {
        return PlaceholderPainter::paint(name, width, height, style, icon.get(), names);
    });
}

// A packaged picture that is decoded again from its file when its pixels were let go.
void makeRedecodable(const BitmapDataPtr& bmp, const std::string& url) {
    // Resolved once here, so that a later remake opens the file directly without going through the
    // application's storage.
    auto path = Application::instance().storage().resolve(url);
    // findBitmap() calls this with a null bitmap when decoding failed.
    if (!bmp || !path) return;
    bmp->setRemake([path = *path]() -> BitmapDataPtr {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return in.bad() ? nullptr : png::decode(bytes.data(), bytes.size());
    });
}
}  // namespace

BitmapDataPtr AssetLibrary::decodePng(const std::vector<uint8_t>& bytes) {
    // The PNG reader checks the structure and the size before decoding, so a hostile file can
    // neither make a huge buffer nor keep the decoder busy.
    return png::decode(bytes.data(), bytes.size());
}

BitmapDataPtr AssetLibrary::findBitmap(const std::string& name) {
    if (!isSafeName(name)) {
        if (!name.empty()) log::warn("assets: refused bitmap name \"" + name + "\"");
        return nullptr;
    }
    auto& s = state();
    auto it = s.bitmaps.find(name);
    if (it != s.bitmaps.end()) return it->second;
    BitmapDataPtr bmp;
    if (auto bytes = Application::instance().storage().read(pngUrl(name))) {
        bmp = decodePng(*bytes);
        if (!bmp) log::error("assets: bitmaps/" + name + ".png is not a readable PNG");
        makeRedecodable(bmp, pngUrl(name));
    }
    // Also reached when the PNG is there but could not be decoded, so a listed size still yields a
    // placeholder.
    if (!bmp) {
        auto size = listedSize(name);
        // Nothing is stored for an unknown name; the next call looks in storage again.
        if (!size) return nullptr;
        bmp = remakeablePlaceholder(name, size->first, size->second);
        s.placeholders.insert(bmp.get());
    }
    s.bitmaps[name] = bmp;
    return bmp;
}

BitmapDataPtr AssetLibrary::getBitmap(const std::string& name) {
    if (auto b = findBitmap(name)) return b;
    if (!isSafeName(name)) return nullptr;
    // A new entry starts as null and is filled below, so the warning comes with the first request
    // for a name and the later ones share its placeholder.
    auto& m = state().missing[name];
    if (!m) {
        log::warn("assets: no bitmap class " + name + "; showing a placeholder");
        m = remakeablePlaceholder(name, DEFAULT_WIDTH, DEFAULT_HEIGHT);
    }
    return m;
}

AssetLibrary::MemoryUse AssetLibrary::memoryUse() {
    MemoryUse use;
    std::set<const BitmapData*> seen;
    auto& s = state();
    auto add = [&](const BitmapDataPtr& b, size_t& count, uint64_t& bytes) {
        // Skips null entries, such as icons that are not packaged, and bitmaps already seen; a
        // shared one counts under the first group that reaches it.
        if (!b || !seen.insert(b.get()).second) return;
        ++count;
        bytes += b->bytes();
    };
    for (const auto& [name, b] : s.bitmaps) {
        if (s.placeholders.count(b.get())) add(b, use.placeholderCount, use.placeholderBytes);
        else add(b, use.decodedCount, use.decodedBytes);
    }
    for (const auto& [name, b] : s.missing) add(b, use.placeholderCount, use.placeholderBytes);
    for (const auto& [name, b] : s.icons) add(b, use.iconCount, use.iconBytes);
    return use;
}

void AssetLibrary::resetForTests() {
    state().placeholders.clear();
    state().bitmaps.clear();
    state().missing.clear();
    state().icons.clear();
    PlaceholderStyles::resetForTests();
    state().sizes.clear();
    // Clearing the flag is enough to have the list read again, whatever root is still stored.
    state().sizesLoaded = false;
}

}  // namespace rt
