#pragma once
// Paints HTML text once into transparent pixel data through one shared, reused text field.
#include <memory>
#include <string>

#include "platform/Filters.h"
#include "platform/display/BitmapData.h"
#include "platform/text/TextField.h"

namespace view::utils {

class BitmapTextPainter {
public:
    // Font "黑体", size 40, white, plain, left-aligned, no margins, indent or leading.
    static rt::TextFormat defaultFormat();

    // The text on one line; null for an empty text.
    static rt::BitmapDataPtr paintText(const std::string& html, const rt::TextFormat* format = nullptr,
                                       const rt::FilterList* filters = nullptr);
    // The text wrapped at `width` (the pixel data is `width` wide); null for an empty text.
    static rt::BitmapDataPtr paintParagraph(const std::string& html, int width, const rt::TextFormat* format = nullptr,
                                            const rt::FilterList* filters = nullptr);
    // Width of the plain text on one line at `size`, in the font of the last painting.
    static double getTextWidth(const std::string& text, int size = 40);
    // The shared field, created on first use.
    static rt::TextField& painter();

    // The same operations on a given field (each package's painter keeps its own field).
    static rt::BitmapDataPtr paintTextWith(rt::TextField& field, const std::string& html, const rt::TextFormat* format,
                                           const rt::FilterList* filters);
    static rt::BitmapDataPtr paintParagraphWith(rt::TextField& field, const std::string& html, int width,
                                                const rt::TextFormat* format, const rt::FilterList* filters);
    static double getTextWidthWith(rt::TextField& field, const std::string& text, int size);
    static std::shared_ptr<rt::TextField> createPainter();

    // Test-only: drops the shared field.
    static void resetForTests() { _painter.reset(); }

private:
    static inline std::shared_ptr<rt::TextField> _painter;
};

}  // namespace view::utils
