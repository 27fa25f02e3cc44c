// The committed icon pictures (assets/bitmaps/icons) match their sources: the icon table names
// exactly the icons drawn, and drawing them again from the icon set gives the same files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "platform/render/Png.h"

namespace {

namespace fs = std::filesystem;
const fs::path kBitmaps = fs::path(VELMARCH_ASSETS) / "bitmaps";
const fs::path kTool = fs::path(VELMARCH_SOURCE_DIR) / "tools" / "iconrender";

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(IconPicturesTest, TheTableNamesExactlyTheIconsDrawn) {
    auto table = nlohmann::json::parse(readFile(kBitmaps / "icons.json"), nullptr, false);
    ASSERT_TRUE(table.is_object());
    std::set<std::string> named, drawn, recorded;
    for (auto& [picture, icon] : table.items()) {
        ASSERT_TRUE(icon.is_string()) << picture;
        named.insert(icon.get<std::string>());
    }
    for (auto& e : fs::directory_iterator(kBitmaps / "icons"))
        if (e.path().extension() == ".png") drawn.insert(e.path().stem().string());
    std::istringstream sources(readFile(kBitmaps / "icons" / "SOURCES.txt"));
    for (std::string line; std::getline(sources, line);)
        if (!line.empty() && line[0] != '#') recorded.insert(line.substr(0, line.find(' ')));
    EXPECT_EQ(named, drawn);
    EXPECT_EQ(named, recorded);
    for (auto& icon : drawn) {
        auto mask = rt::png::read((kBitmaps / "icons" / (icon + ".png")).string());
        ASSERT_TRUE(mask) << icon;
        EXPECT_EQ(mask->width(), 128) << icon;
        EXPECT_EQ(mask->height(), 128) << icon;
    }
}

TEST(IconPicturesTest, DrawingAgainFromTheIconSetChangesNothing) {
    if (std::system("node --version >/dev/null 2>&1") != 0) FAIL() << "node is missing: run scripts/setup";
    ASSERT_TRUE(fs::exists(kTool / "node_modules" / "@iconify-json" / "game-icons" / "icons.json"))
        << "the icon set is missing: run scripts/setup";
    // Draw into a copy, so that a mismatch shows here instead of rewriting the checkout.
    fs::path copy = fs::path(VELMARCH_BINARY_DIR) / "icon-pictures-check";
    fs::remove_all(copy);
    fs::create_directories(copy / "bitmaps");
    fs::copy_file(kBitmaps / "icons.json", copy / "bitmaps" / "icons.json");
    fs::copy(kBitmaps / "icons", copy / "bitmaps" / "icons");
    // A picture removed from the copy is drawn again byte for byte (the drawing is deterministic).
    fs::remove(copy / "bitmaps" / "icons" / "wheat.png");
    std::string cmd = "node '" + (kTool / "render.js").string() + "' '" + copy.string() + "' >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "tools/iconrender/render.js failed: scripts/setup installs rsvg-convert";
    for (auto& e : fs::directory_iterator(kBitmaps / "icons")) {
        auto name = e.path().filename();
        ASSERT_TRUE(fs::exists(copy / "bitmaps" / "icons" / name)) << name;
        EXPECT_EQ(readFile(e.path()), readFile(copy / "bitmaps" / "icons" / name)) << name;
    }
    fs::remove_all(copy);
}

}  // namespace
