// Every skin of the packaged folder, read as the skin library reads it and drawn with the packaged
// placeholder tables: each button picture says what the button does, by the game icon its picture
// carries or by a label of its own; and each text of a skin stands out from the picture under it
// (the mean colour of that picture's pixels behind the text's box), so that a player can read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/PlaceholderStyle.h"
#include "platform/display/BitmapData.h"
#include "support/TestEnv.h"

namespace {

using nlohmann::json;

// Contrast of two colours as the ratio of their relative luminances (1 = none, 21 = black on white).
double luminance(uint32_t rgb) {
    auto channel = [](uint32_t v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

double contrast(uint32_t a, uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text at this contrast or more reads at the sizes the skins use (the large-text rule of screen
// readability guides).
constexpr double MIN_CONTRAST = 3.0;

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

// A picture drawn under later siblings, in the coordinates of their parent.
struct Under {
    std::string picture;
    Box at;
};

class SkinControlsTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
    }

    static std::vector<std::filesystem::path> skins() {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(VELMARCH_ASSETS) / "skins"))
            if (e.path().extension() == ".json") out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }
    static json read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto parsed = rt::Json::parse(text);
        EXPECT_TRUE(parsed.ok()) << file << ": " << parsed.error;
        return parsed.value;
    }
    static std::string str(const json& node, const char* key) {
        auto it = node.find(key);
        return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
    }
    static double num(const json& node, const char* key, double fallback = 0) {
        auto it = node.find(key);
        return it != node.end() && it->is_number() ? it->get<double>() : fallback;
    }
    static const json& children(const json& node) {
        static const json none = json::array();
        auto it = node.find("children");
        return it != node.end() && it->is_array() ? *it : none;
    }
    static bool isButtonPicture(const std::string& picture) {
        return !picture.empty() && rt::PlaceholderStyles::styleOf(picture).kind == rt::PlaceholderKind::Button;
    }
    static bool hasText(const json& list) {
        for (const auto& c : list)
            if (str(c, "kind") == "text") return true;
        return false;
    }
    static std::optional<Box> sizeOf(const std::string& picture) {
        if (auto size = rt::AssetLibrary::listedSize(picture))
            return Box{0, 0, double(size->first), double(size->second)};
        if (auto bmp = rt::AssetLibrary::getBitmap(picture)) return Box{0, 0, double(bmp->width()), double(bmp->height())};
        return std::nullopt;
    }
    // The mean colour of the picture's pixels inside `area` (picture coordinates), weighting each
    // by its opacity; none when the area holds no opaque pixel.
    static std::optional<uint32_t> meanColour(const std::string& picture, const Box& area) {
        auto bmp = rt::AssetLibrary::getBitmap(picture);
        if (!bmp) return std::nullopt;
        const int x0 = std::max(0, int(area.x)), y0 = std::max(0, int(area.y));
        const int x1 = std::min(bmp->width(), int(area.x + area.w)), y1 = std::min(bmp->height(), int(area.y + area.h));
        double r = 0, g = 0, b = 0, weight = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint32_t p = bmp->getPixel32(x, y);
                const double a = (p >> 24) / 255.0;
                r += a * ((p >> 16) & 0xFF), g += a * ((p >> 8) & 0xFF), b += a * (p & 0xFF), weight += a;
            }
        if (weight < 0.5 * std::max(1, (x1 - x0) * (y1 - y0))) return std::nullopt;
        return (uint32_t(r / weight) << 16) | (uint32_t(g / weight) << 8) | uint32_t(b / weight);
    }
    static std::optional<uint32_t> colourOf(const json& text) {
        auto format = text.find("format");
        if (format == text.end() || !format->is_object()) return std::nullopt;
        std::string c = str(*format, "color");
        if (c.size() != 7 || c[0] != '#') return std::nullopt;
        return uint32_t(std::stoul(c.substr(1), nullptr, 16));
    }

    // A text against the topmost picture under its middle.
    void checkText(const std::string& where, const json& text, const std::vector<Under>& under) {
        const auto colour = colourOf(text);
        if (!colour) return;
        const Box box{num(text, "x"), num(text, "y"), num(text, "width", 100), num(text, "height", 20)};
        const double cx = box.x + box.w / 2, cy = box.y + box.h / 2;
        for (auto it = under.rbegin(); it != under.rend(); ++it) {
            const Box& p = it->at;
            if (cx < p.x || cx >= p.x + p.w || cy < p.y || cy >= p.y + p.h) continue;
            const auto behind = meanColour(it->picture, {box.x - p.x, box.y - p.y, box.w, box.h});
            if (!behind) continue;
            const double ratio = contrast(*colour, *behind);
            if (ratio < MIN_CONTRAST) {
                std::ostringstream line;
                line << where << '/' << str(text, "name") << " (\"" << str(text, "text") << "\"): contrast "
                     << std::round(ratio * 100) / 100 << " on " << it->picture << " (mean colour #" << std::hex
                     << std::setw(6) << std::setfill('0') << *behind << ")";
                lowContrast.push_back(line.str());
            }
            return;
        }
    }

    // A button: its frames, the labels they or the button carry, and the texts on each frame.
    void checkButton(const std::string& where, const json& node, const json& frames) {
        const std::string up = frames.empty() ? std::string() : str(frames[0], "class");
        if (isButtonPicture(up)) {
            bool labelled = hasText(children(node));
            for (const auto& f : frames) labelled = labelled || hasText(children(f));
            if (rt::PlaceholderStyles::styleOf(up).icon.empty() && !labelled) unsaid.push_back(where + " (" + up + ")");
        }
        for (const auto& f : frames) {
            std::vector<Under> mine;
            if (auto size = sizeOf(str(f, "class"))) mine.push_back({str(f, "class"), {num(f, "x"), num(f, "y"), size->w, size->h}});
            walk(where + "[" + str(f, "label") + "]", children(f), mine);
        }
        std::vector<Under> onUp;
        if (!up.empty())
            if (auto size = sizeOf(up)) onUp.push_back({up, {0, 0, size->w, size->h}});
        walk(where, children(node), onUp);
    }

    // The children of one container, in drawing order, with the pictures drawn before them.
    void walk(const std::string& where, const json& list, std::vector<Under> under) {
        for (const auto& c : list) {
            const std::string kind = str(c, "kind"), name = where + "/" + str(c, "name");
            const double x = num(c, "x"), y = num(c, "y");
            if (kind == "text") {
                checkText(where, c, under);
            } else if (kind == "bitmap") {
                if (auto size = sizeOf(str(c, "class"))) under.push_back({str(c, "class"), {x, y, size->w, size->h}});
            } else if (kind == "button-frames") {
                auto frames = c.find("frames");
                checkButton(name, c, frames != c.end() && frames->is_array() ? *frames : json::array());
            } else {
                // A clip whose frames are button pictures shows them like a button does.
                if (auto frames = c.find("frames"); frames != c.end() && frames->is_array())
                    for (const auto& f : *frames) {
                        const std::string picture = str(f, "class");
                        if (isButtonPicture(picture) && rt::PlaceholderStyles::styleOf(picture).icon.empty() &&
                            !hasText(children(c)) && !hasText(children(f)))
                            unsaid.push_back(name + " (" + picture + ")");
                    }
                // A sprite or clip: its children see the pictures drawn so far, moved into its space.
                std::vector<Under> inside;
                for (const auto& u : under) inside.push_back({u.picture, {u.at.x - x, u.at.y - y, u.at.w, u.at.h}});
                walk(name, children(c), inside);
            }
        }
    }

    void walkSkin(const std::filesystem::path& file) {
        const json skin = read(file);
        const std::string name = file.stem().string();
        auto frames = skin.find("frames");
        if (frames != skin.end() && frames->is_array())
            checkButton(name, skin, *frames);
        else
            walk(name, children(skin), {});
    }

    std::vector<std::string> unsaid, lowContrast;
};

std::string lines(const std::vector<std::string>& list) {
    std::string out;
    for (const auto& l : list) out += "\n  " + l;
    return out;
}

TEST_F(SkinControlsTest, EveryButtonPictureCarriesAnIconOrALabel) {
    const auto files = skins();
    ASSERT_GT(files.size(), 100u);
    for (const auto& f : files) walkSkin(f);
    EXPECT_TRUE(unsaid.empty()) << unsaid.size() << " buttons say nothing:" << lines(unsaid);
}

TEST_F(SkinControlsTest, EveryTextStandsOutFromThePictureUnderIt) {
    for (const auto& f : skins()) walkSkin(f);
    EXPECT_TRUE(lowContrast.empty()) << lowContrast.size() << " texts hard to read:" << lines(lowContrast);
}

// The rule itself: a blank button, or a clip showing a blank button picture, is found, a labelled
// one and one with an icon pass, and pale
// text on a pale picture is too faint.
TEST_F(SkinControlsTest, TheWalkTellsBlankButtonsAndFaintText) {
    EXPECT_EQ(rt::PlaceholderStyles::styleOf("com.mirastel.ui.common.CloseButton").icon, "cancel");
    EXPECT_LT(contrast(0xFFE1A0, 0xD8A22A), MIN_CONTRAST);
    EXPECT_GT(contrast(0xFFFFFF, 0x2F6BC8), MIN_CONTRAST);
    const json blank = json::parse(R"({"children": [
        {"name": "pbBlank", "kind": "button-frames", "frames": [{"class": "com.mirastel.ui.test.PlainButton", "label": "up"}]},
        {"name": "pbClose", "kind": "button-frames", "frames": [{"class": "com.mirastel.ui.common.CloseButton", "label": "up"}]},
        {"name": "pbLabelled", "kind": "button-frames", "frames": [{"class": "com.mirastel.ui.test.PlainButton", "label": "up"}],
         "children": [{"name": "txLabel", "kind": "text", "x": 0, "y": 0, "width": 40, "height": 20,
                       "text": "OK", "format": {"color": "#FFFFFF"}}]},
        {"name": "mcMarker", "kind": "movieclip", "frames": [{"class": "com.mirastel.ui.test.PlainButton"}]},
        {"name": "mcClose", "kind": "movieclip", "frames": [{"class": "com.mirastel.ui.common.CloseButton"}]}]})");
    walk("test", blank["children"], {});
    EXPECT_EQ(unsaid, (std::vector<std::string>{"test/pbBlank (com.mirastel.ui.test.PlainButton)",
                                                "test/mcMarker (com.mirastel.ui.test.PlainButton)"}));
}

}  // namespace
