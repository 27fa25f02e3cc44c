/*
 * The setters store a changed value and call updateText, which has BitmapTextPainter paint the
 * whole text again and takes the result as this bitmap's data.
 */
#include "view/utils/BitmapLabel.h"

#include "view/utils/BitmapTextPainter.h"

namespace view::utils {

BitmapLabel::BitmapLabel(int size, uint32_t color) : rt::Bitmap(nullptr, true) {
    auto f = BitmapTextPainter::defaultFormat();
    f.size = size;
    f.color = color & 0xFFFFFF;
    _format = std::make_shared<rt::TextFormat>(f);
}

void BitmapLabel::setText(const std::string& t) {
    if (t == _text) return;
    _text = t;
    updateText();
}

void BitmapLabel::setFormat(std::shared_ptr<rt::TextFormat> f) {
    if (f == _format) return;
    // A null format becomes a fresh default, because the colour and size methods dereference
    // _format without a check.
    _format = f ? std::move(f) : std::make_shared<rt::TextFormat>(BitmapTextPainter::defaultFormat());
    updateText();
}

void BitmapLabel::setColor(uint32_t c) {
    c &= 0xFFFFFF;
    if (_format->color == c) return;
    // This writes into the format object itself, so a caller that handed it over through setFormat
    // sees the change too.
    _format->color = c;
    updateText();
}

void BitmapLabel::setSize(int s) {
    if (_format->size == s) return;
    _format->size = s;
    updateText();
}

void BitmapLabel::setFilters(rt::FilterList f) {
    if (f == _filters) return;
    _filters = std::move(f);
    updateText();
}

void BitmapLabel::updateText() {
    ++paints_;
    if (_text.empty()) {
        // Dropping the pixel data makes textWidth and textHeight 0.
        setBitmapData(nullptr);
        return;
    }
    const rt::FilterList* filters = _filters.empty() ? nullptr : &_filters;
    if (_multiline && _width > 0) setBitmapData(BitmapTextPainter::paintParagraph(_text, _width, _format.get(), filters));
    else setBitmapData(BitmapTextPainter::paintText(_text, _format.get(), filters));
}

}  // namespace view::utils
