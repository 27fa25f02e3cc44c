#pragma once
// Editor-drawn layouts ("...Skin"), one JSON file each: app:/skins/<SkinName>.json.
//
//   { "frames": [ <frame>, ... ],          optional: the skin's own timeline (e.g. button states)
//     "children": [ <child>, ... ] }       placed on every frame, above the frame content
//   <child>: { "name": "txTitle", "kind": "sprite" | "bitmap" | "text" | "movieclip" | "button-frames",
//              "x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0, "alpha": 1, "visible": true,
//              bitmap:          "class": "<bitmap class name>"
//              text:            "width", "height", "text" or "html", "format": <format>,
//                               "wordWrap", "multiline", "input", "password", "maxChars", "restrict"
//              movieclip, button-frames: "frames": [ <frame>, ... ] (stopped on frame 1)
//              sprite (and clips): "children": [ <child>, ... ] }
//   <frame>: { "class": "<bitmap class>", "x": 0, "y": 0, "label": "up", "children": [ ... ] }
//   <format>: { "font", "size", "color": "#RRGGBB" or number, "bold", "italic", "underline",
//               "align": "left" | "center" | "right", "leftMargin", "rightMargin", "indent", "leading" }
//
// Skin and bitmap names come from data: names with a path separator or ".." are refused. A missing
// or broken skin, and a child asked for that the skin lacks, are reported (errors(), the log) and
// shown as a visible placeholder; nothing throws.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace rt {

class SkinLibrary {
public:
    static constexpr int MAX_DEPTH = 32;

    struct Result {
        std::shared_ptr<MovieClip> skin;  // never null: a placeholder when the skin is missing
        std::vector<std::string> errors;  // empty when the skin was built as written
        bool ok() const { return errors.empty(); }
    };
    // Builds a new tree of the skin.
    static Result load(const std::string& skinName);
    // load(), with errors logged and recorded.
    static std::shared_ptr<MovieClip> build(const std::string& skinName);
    static bool exists(const std::string& skinName);

    // The skin's child of that name and type, searched depth-first. When there is none a
    // placeholder of that type is added to the skin and the miss is recorded.
    template <class T>
    static std::shared_ptr<T> child(DisplayObjectContainer& skin, const std::string& name) {
        if (auto found = std::dynamic_pointer_cast<T>(find(skin, name))) return found;
        auto p = std::make_shared<T>();
        markPlaceholder(*p, name);
        skin.addChild(p);
        recordError("skin child \"" + name + "\" missing");
        return p;
    }
    static DisplayObjectPtr find(const DisplayObjectContainer& skin, const std::string& name);

    // Everything reported since the last clearErrors().
    static const std::vector<std::string>& errors();
    static void clearErrors();
    static void recordError(const std::string& message);
    // Test-only: forgets the parsed files and the errors.
    static void resetForTests();

private:
    static void markPlaceholder(DisplayObject& obj, const std::string& name);
};

}  // namespace rt
