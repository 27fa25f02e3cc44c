#pragma once
// The style of a run of text. Every member is optional: an unset member leaves the style it is
// applied over unchanged (setTextFormat, defaultTextFormat). `ResolvedTextFormat` is the complete
// style a run is drawn with.
#include <cstdint>
#include <optional>
#include <string>

namespace rt {

enum class TextFormatAlign { Left, Center, Right };

struct ResolvedTextFormat {
    std::string font = "Times New Roman";
    int size = 12;
    uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextFormatAlign align = TextFormatAlign::Left;
    int leftMargin = 0;
    int rightMargin = 0;
    int indent = 0;
    int leading = 0;
    bool operator==(const ResolvedTextFormat&) const = default;
};

struct TextFormat {
    std::optional<std::string> font;
    std::optional<int> size;
    std::optional<uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<TextFormatAlign> align;
    std::optional<int> leftMargin;
    std::optional<int> rightMargin;
    std::optional<int> indent;
    std::optional<int> leading;

    TextFormat() = default;
    TextFormat(std::string f, int s, uint32_t c, bool b = false) : font(std::move(f)), size(s), color(c), bold(b) {}

    // `base` with every member that is set here put over it.
    ResolvedTextFormat applyTo(ResolvedTextFormat base) const;
    // A format with every member set from `r`.
    static TextFormat from(const ResolvedTextFormat& r);
    bool operator==(const TextFormat&) const = default;
};

}  // namespace rt
