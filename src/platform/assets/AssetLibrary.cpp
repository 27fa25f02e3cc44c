#include "platform/assets/AssetLibrary.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/render/Png.h"
#include "platform/text/TextLayout.h"

namespace rt {
namespace {

struct State {
    std::map<std::string, BitmapDataPtr> bitmaps;
    std::map<std::string, BitmapDataPtr> missing;  // default-size placeholders of unknown names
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
    s.sizesLoaded = true;
    s.sizesRoot = root;
    auto text = Application::instance().storage().readText("app:/bitmaps/sizes.json");
    if (!text) return;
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
    if (name.find("..") != std::string_view::npos) return false;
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
    return listedSize(name) || Application::instance().storage().exists(pngUrl(name));
}

uint32_t AssetLibrary::placeholderColor(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    // Mid-range channels, so that the white name stays readable.
    uint32_t r = 0x30 + (h & 0xFF) % 0x90, g = 0x30 + ((h >> 8) & 0xFF) % 0x90, b = 0x30 + ((h >> 16) & 0xFF) % 0x90;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

BitmapDataPtr AssetLibrary::placeholder(const std::string& name, int width, int height) {
    auto bmp = BitmapData::create(width, height, true, placeholderColor(name));
    // The last segment of the name, wrapped to the bitmap's width.
    size_t dot = name.rfind('.');
    std::string label = dot == std::string::npos ? name : name.substr(dot + 1);
    ResolvedTextFormat f;
    f.font = "黑体";
    f.size = std::clamp(height / 4, 8, 14);
    f.color = 0xFFFFFF;
    auto layout = TextLayout::layout({TextRun{label, f}}, width, true);
    TextLayout::position(layout, width);
    TextLayout::draw(layout, PixelView{bmp->data(), width, height, width}, 0, 0, 0, 0, width, height);
    bmp->fillRect(Rect{0, 0, double(width), 1}, 0xFF000000u);
    bmp->fillRect(Rect{0, double(height - 1), double(width), 1}, 0xFF000000u);
    bmp->fillRect(Rect{0, 0, 1, double(height)}, 0xFF000000u);
    bmp->fillRect(Rect{double(width - 1), 0, 1, double(height)}, 0xFF000000u);
    bmp->touch();
    return bmp;
}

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
    }
    if (!bmp) {
        auto size = listedSize(name);
        if (!size) return nullptr;
        bmp = placeholder(name, size->first, size->second);
    }
    s.bitmaps[name] = bmp;
    return bmp;
}

BitmapDataPtr AssetLibrary::getBitmap(const std::string& name) {
    if (auto b = findBitmap(name)) return b;
    if (!isSafeName(name)) return nullptr;
    auto& m = state().missing[name];
    if (!m) {
        log::warn("assets: no bitmap class " + name + "; showing a placeholder");
        m = placeholder(name, DEFAULT_WIDTH, DEFAULT_HEIGHT);
    }
    return m;
}

void AssetLibrary::resetForTests() {
    state().bitmaps.clear();
    state().missing.clear();
    state().sizes.clear();
    state().sizesLoaded = false;
}

}  // namespace rt
