/*
 * Forwards each text operation to the view painter's "With" variant, handing it the one text field
 * kept here. The field is created on first use and then serves all later calls, so its state is
 * separate from the view painter's own field.
 */
#pragma once
// The text painter of the utils package: the same operations as view::utils::BitmapTextPainter,
// with a shared field of its own.
#include "view/utils/BitmapTextPainter.h"

namespace utils {

class BitmapTextPainter {
public:
    static rt::BitmapDataPtr paintText(const std::string& html, const rt::TextFormat* format = nullptr,
                                       const rt::FilterList* filters = nullptr) {
        return view::utils::BitmapTextPainter::paintTextWith(painter(), html, format, filters);
    }
    static rt::BitmapDataPtr paintParagraph(const std::string& html, int width, const rt::TextFormat* format = nullptr,
                                            const rt::FilterList* filters = nullptr) {
        return view::utils::BitmapTextPainter::paintParagraphWith(painter(), html, width, format, filters);
    }
    static double getTextWidth(const std::string& text, int size = 40) {
        return view::utils::BitmapTextPainter::getTextWidthWith(painter(), text, size);
    }
    // Creates the field when there is none, which also makes the painter usable again after
    // resetForTests.
    static rt::TextField& painter() {
        if (!_painter) _painter = view::utils::BitmapTextPainter::createPainter();
        return *_painter;
    }
    // References obtained earlier from painter() must not be used after this.
    static void resetForTests() { _painter.reset(); }

private:
    static inline std::shared_ptr<rt::TextField> _painter;
};

}  // namespace utils
