/*
 * Builds trees of display objects from JSON skin files. load() checks the name, takes the parsed
 * JSON from a cache or from storage, and lets Builder turn it into a new tree. Builder is
 * recursive: fillClip() handles frames and children, and child() creates one object and descends
 * again for containers. Faulty entries are reported as messages and skipped or given defaults, so
 * the rest of the skin still appears. load() returns its messages to the caller, while build()
 * also puts them in the shared error list.
 */
#include "platform/skin/SkinLibrary.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/text/FontLibrary.h"

namespace rt {
namespace {

using nlohmann::json;

std::vector<std::string>& errorList() {
    static std::vector<std::string> e;
    return e;
}

// Holds only files that parsed to a JSON object. An entry stays until resetForTests(), so a file
// changed in storage is not read again before that.
std::map<std::string, json>& parsed() {
    static std::map<std::string, json> p;
    return p;
}

constexpr uint32_t PLACEHOLDER_COLOR = 0xFF00FF;

// A value of the wrong type counts as missing: "x": "12" is a string and gives the fallback.
double num(const json& j, const char* key, double fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}
// A whole number from the skin, clamped before it is converted (a huge or fractional value from a
// damaged file must not overflow the conversion).
int whole(const json& j, double fallback, double lo = -1e6, double hi = 1e6) {
    double v = j.is_number() ? j.get<double>() : fallback;
    // NaN is the one value that differs from itself, and clamp would let it through to the
    // conversion. With the default limits 2.9 becomes 2 and 1e300 becomes 1000000.
    if (!(v == v)) v = fallback;
    return static_cast<int>(std::clamp(v, lo, hi));
}
bool flag(const json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
std::string str(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

struct Builder {
    std::string skin;
    // Refers to the caller's list, which must outlive the builder.
    std::vector<std::string>& errors;

    void error(const std::string& m) { errors.push_back(skin + ": " + m); }

    // A refused name gives null without asking the asset library for it. An unknown class is
    // reported, and the library's own answer is still used.
    BitmapDataPtr bitmap(const std::string& cls) {
        if (!AssetLibrary::isSafeName(cls)) {
            error("refused bitmap class \"" + cls + "\"");
            return nullptr;
        }
        if (!AssetLibrary::hasBitmap(cls)) error("no bitmap class " + cls);
        return AssetLibrary::getBitmap(cls);
    }

    // Keys that are absent leave the TextFormat defaults in place, and a value that is not an
    // object gives a wholly default format.
    TextFormat format(const json& j) {
        TextFormat f;
        if (!j.is_object()) return f;
        if (auto s = str(j, "font"); !s.empty()) f.font = s;
        if (auto it = j.find("size"); it != j.end() && it->is_number()) f.size = FontLibrary::clampSize(whole(*it, 0));
        if (auto it = j.find("color"); it != j.end()) {
            // The mask keeps the low 24 bits, so a colour with an alpha byte loses it: 4294936576
            // (0xFFFF8800) becomes 0xFF8800.
            if (it->is_number_unsigned() || it->is_number_integer()) f.color = uint32_t(it->get<int64_t>()) & 0xFFFFFF;
            else if (it->is_string()) {
                std::string c = it->get<std::string>();
                if (!c.empty() && c[0] == '#') c.erase(0, 1);
                try {
                    size_t used = 0;
                    unsigned long v = std::stoul(c, &used, 16);
                    // The whole text must be hexadecimal: "#FF8800" sets 0xFF8800, while "12zz"
                    // stops after two characters and leaves the colour unset. Text without leading
                    // digits, or too large a number, throws and is reported below.
                    if (used == c.size()) f.color = static_cast<uint32_t>(v) & 0xFFFFFF;
                } catch (...) {
                    error("bad colour " + it->get<std::string>());
                }
            }
        }
        // The test for presence separates "not given" from "off": a missing key leaves the member
        // alone, but a present one that is not a boolean sets it to false.
        if (j.contains("bold")) f.bold = flag(j, "bold", false);
        if (j.contains("italic")) f.italic = flag(j, "italic", false);
        if (j.contains("underline")) f.underline = flag(j, "underline", false);
        std::string a = str(j, "align");
        if (a == "center") f.align = TextFormatAlign::Center;
        else if (a == "right") f.align = TextFormatAlign::Right;
        else if (a == "left") f.align = TextFormatAlign::Left;
        // Pairs each key with a pointer to its member, so one loop fills all four.
        for (auto [key, member] : {std::pair{"leftMargin", &TextFormat::leftMargin}, {"rightMargin", &TextFormat::rightMargin},
                                   {"indent", &TextFormat::indent}, {"leading", &TextFormat::leading}})
            if (auto it = j.find(key); it != j.end() && it->is_number()) f.*member = whole(*it, 0);
        return f;
    }

    std::vector<MovieFrame> frames(const json& list, int depth) {
        std::vector<MovieFrame> out;
        for (auto& fj : list) {
            if (!fj.is_object()) {
                error("a frame is not an object");
                continue;
            }
            MovieFrame f;
            if (auto cls = str(fj, "class"); !cls.empty()) f.bitmap = bitmap(cls);
            f.bitmapOffset = Point{num(fj, "x", 0), num(fj, "y", 0)};
            f.label = str(fj, "label");
            // A child that cannot be built comes back null and is left out, without losing its
            // siblings.
            if (auto it = fj.find("children"); it != fj.end() && it->is_array())
                for (auto& cj : *it)
                    if (auto c = child(cj, depth + 1)) f.children.push_back(c);
            out.push_back(std::move(f));
        }
        return out;
    }

    // Frames are optional. Children listed beside them are added to the clip itself, whereas a
    // frame's own children go into that frame.
    void fillClip(MovieClip& clip, const json& j, int depth) {
        if (auto it = j.find("frames"); it != j.end() && it->is_array()) {
            clip.setFrames(frames(*it, depth));
            for (int n = 1; n <= clip.totalFrames(); ++n) {
                const json& fj = (*it)[static_cast<size_t>(n - 1)];
                if (fj.is_object() && !str(fj, "label").empty()) clip.addFrameLabel(str(fj, "label"), n);
            }
            clip.gotoAndStop(1);
        }
        children(clip, j, depth);
    }

    void children(DisplayObjectContainer& into, const json& j, int depth) {
        if (auto it = j.find("children"); it != j.end() && it->is_array())
            for (auto& cj : *it)
                if (auto c = child(cj, depth + 1)) into.addChild(c);
    }

    // Returns null, with a message, for an entry that cannot be built; both callers test for that.
    DisplayObjectPtr child(const json& j, int depth) {
        // Bounds the recursion, so a deeply nested file cannot exhaust the stack. An object
        // exactly at MAX_DEPTH is still built.
        if (depth > SkinLibrary::MAX_DEPTH) {
            error("children nested too deeply");
            return nullptr;
        }
        if (!j.is_object()) {
            error("a child is not an object");
            return nullptr;
        }
        std::string kind = str(j, "kind");
        std::string name = str(j, "name");
        DisplayObjectPtr obj;
        if (kind == "sprite") {
            auto s = std::make_shared<Sprite>();
            children(*s, j, depth);
            obj = s;
        } else if (kind == "bitmap") {
            // A refused class still yields a Bitmap, with null data, so find() can locate the
            // object by its name.
            obj = std::make_shared<Bitmap>(bitmap(str(j, "class")));
        } else if (kind == "text") {
            auto tf = TextField::create();
            // Without a "format" key the empty object stands in, and format() returns the
            // defaults.
            tf->setDefaultTextFormat(format(j.value("format", json::object())));
            tf->setWordWrap(flag(j, "wordWrap", false));
            tf->setMultiline(flag(j, "multiline", false));
            tf->setWidth(num(j, "width", 100));
            tf->setHeight(num(j, "height", 20));
            if (flag(j, "input", false)) tf->setType(TextFieldType::INPUT);
            tf->setDisplayAsPassword(flag(j, "password", false));
            tf->setMaxChars(static_cast<int>(num(j, "maxChars", 0)));
            if (auto it = j.find("restrict"); it != j.end() && it->is_string()) tf->setRestrict(it->get<std::string>());
            // Non-empty "html" wins over "text"; with neither, the field is set to empty text.
            if (auto h = str(j, "html"); !h.empty()) tf->setHtmlText(h);
            else tf->setText(str(j, "text"));
            obj = tf;
        } else if (kind == "movieclip" || kind == "button-frames") {
            // Both kinds build the same MovieClip; "button-frames" gets no extra treatment here.
            auto clip = std::make_shared<MovieClip>();
            fillClip(*clip, j, depth);
            obj = clip;
        } else {
            error("child \"" + name + "\" has an unknown kind \"" + kind + "\"");
            return nullptr;
        }
        // Applies to every kind. The defaults are neutral, so an entry with only a kind sits at
        // 0,0, unscaled, opaque and visible.
        obj->setName(name);
        obj->setX(num(j, "x", 0));
        obj->setY(num(j, "y", 0));
        obj->setScaleX(num(j, "scaleX", 1));
        obj->setScaleY(num(j, "scaleY", 1));
        obj->setRotation(num(j, "rotation", 0));
        obj->setAlpha(num(j, "alpha", 1));
        obj->setVisible(flag(j, "visible", true));
        return obj;
    }
};

// Gives load() a real clip to return when there is no usable skin, so its result is not null on
// any path. The box is 120 by 40 and shows the name of the skin.
std::shared_ptr<MovieClip> missingSkin(const std::string& name) {
    auto clip = std::make_shared<MovieClip>();
    clip->setName(name);
    clip->graphics().beginFill(PLACEHOLDER_COLOR, 1);
    clip->graphics().drawRect(0, 0, 120, 40);
    clip->graphics().endFill();
    auto tf = TextField::create();
    tf->setDefaultTextFormat(TextFormat("黑体", 12, 0xFFFFFF));
    tf->setWidth(120);
    tf->setHeight(40);
    tf->setWordWrap(true);
    tf->setText(name);
    tf->setMouseEnabled(false);
    clip->addChild(tf);
    return clip;
}

}  // namespace

// Tells only that the file is there; load() can still fail if its content is not a JSON object.
bool SkinLibrary::exists(const std::string& skinName) {
    return AssetLibrary::isSafeName(skinName) && Application::instance().storage().exists("app:/skins/" + skinName + ".json");
}

SkinLibrary::Result SkinLibrary::load(const std::string& skinName) {
    Result r;
    // The name becomes part of a storage path, so it is checked before the path is built.
    if (!AssetLibrary::isSafeName(skinName)) {
        r.errors.push_back("refused skin name \"" + skinName + "\"");
        r.skin = missingSkin("?");
        return r;
    }
    auto& cache = parsed();
    auto it = cache.find(skinName);
    if (it == cache.end()) {
        auto text = Application::instance().storage().readText("app:/skins/" + skinName + ".json");
        // Failures are not cached, so a skin that appears later is found by the next load().
        if (!text) {
            r.errors.push_back("skin " + skinName + " not found");
            r.skin = missingSkin(skinName);
            return r;
        }
        // With exceptions turned off, malformed text gives a discarded value, which also fails the
        // object test below.
        json j = json::parse(*text, nullptr, false);
        if (!j.is_object()) {
            r.errors.push_back("skin " + skinName + " is not a JSON object");
            r.skin = missingSkin(skinName);
            return r;
        }
        it = cache.emplace(skinName, std::move(j)).first;
    }
    Builder b{skinName, r.errors};
    // The tree is new on each call, so changing one instance does not affect another; only the
    // JSON is shared.
    r.skin = std::make_shared<MovieClip>();
    r.skin->setName(skinName);
    b.fillClip(*r.skin, it->second, 0);
    return r;
}

std::shared_ptr<MovieClip> SkinLibrary::build(const std::string& skinName) {
    Result r = load(skinName);
    for (auto& e : r.errors) recordError(e);
    return r.skin;
}

// Looks at the direct children first, then searches each child container in order, depth first. A
// name found inside the first container therefore wins over a shallower match inside the second.
// Returns null when nothing matches.
DisplayObjectPtr SkinLibrary::find(const DisplayObjectContainer& skin, const std::string& name) {
    if (auto c = skin.getChildByName(name)) return c;
    for (int i = 0; i < skin.numChildren(); ++i)
        if (auto sub = std::dynamic_pointer_cast<DisplayObjectContainer>(skin.getChildAt(i)))
            if (auto c = find(*sub, name)) return c;
    return nullptr;
}

// A text field keeps its size and shows the name on the placeholder colour, and a sprite gets a 40
// by 40 square. Other objects are only renamed.
void SkinLibrary::markPlaceholder(DisplayObject& obj, const std::string& name) {
    obj.setName(name);
    if (auto* tf = dynamic_cast<TextField*>(&obj)) {
        tf->setBackground(true);
        tf->setBackgroundColor(PLACEHOLDER_COLOR);
        tf->setDefaultTextFormat(TextFormat("黑体", 12, 0xFFFFFF));
        tf->setText(name);
    } else if (auto* s = dynamic_cast<Sprite*>(&obj)) {
        s->graphics().beginFill(PLACEHOLDER_COLOR, 1);
        s->graphics().drawRect(0, 0, 40, 40);
        s->graphics().endFill();
    }
}

const std::vector<std::string>& SkinLibrary::errors() { return errorList(); }
void SkinLibrary::clearErrors() { errorList().clear(); }
// Repeated messages are kept, so building the same faulty skin twice lists its errors twice. The
// list grows until clearErrors() or resetForTests().
void SkinLibrary::recordError(const std::string& message) {
    log::error("skin: " + message);
    errorList().push_back(message);
}
void SkinLibrary::resetForTests() {
    parsed().clear();
    errorList().clear();
}

}  // namespace rt
