/*
 * Text is laid out in a text field, measured and drawn into new pixel data. paintText and
 * paintParagraph pass the shared field to the variants that take a field; these set the line mode,
 * then format and filters through prepare, then the text, and finish in snapshot. As the field is
 * reused, each painting sets these properties again instead of relying on what an earlier call
 * left behind.
 */
#include "view/utils/BitmapTextPainter.h"

#include <cmath>

#include "model/global/GameConst.h"

namespace view::utils {
namespace {

rt::BitmapDataPtr snapshot(rt::TextField& field, int width) {
    // A positive width is taken as it is. Otherwise the field's own width is rounded up so that no
    // partial pixel column is cut: 80.2 gives 81.
    int w = width > 0 ? width : static_cast<int>(std::ceil(field.fieldWidth()));
    int h = static_cast<int>(std::ceil(field.fieldHeight()));
    // An empty or oversized result gives null. The product is computed in 64 bits so that it
    // cannot overflow before it is compared.
    if (w <= 0 || h <= 0 || w > rt::BitmapData::MAX_SIDE || h > rt::BitmapData::MAX_SIDE ||
        static_cast<int64_t>(w) * h > rt::BitmapData::MAX_PIXELS)
        return nullptr;
    auto data = rt::BitmapData::create(w, h, true, 0);
    data->draw(field, rt::Matrix{}, rt::ColorTransform{}, rt::Rect{0, 0, double(w), double(h)});
    return data;
}

void prepare(rt::TextField& field, const rt::TextFormat* format, const rt::FilterList* filters) {
    field.setDefaultTextFormat(format ? *format : BitmapTextPainter::defaultFormat());
    // A missing list has to clear the filters, or those of the previous painting would show in
    // this one.
    field.setFilters(filters ? *filters : rt::FilterList{});
}

}  // namespace

rt::TextFormat BitmapTextPainter::defaultFormat() {
    rt::TextFormat f(model::global::GameConst::DEFAULT_FONT, 40, 0xFFFFFF, false);
    f.italic = false;
    f.underline = false;
    f.align = rt::TextFormatAlign::Left;
    f.leftMargin = 0;
    f.rightMargin = 0;
    f.indent = 0;
    f.leading = 0;
    return f;
}

std::shared_ptr<rt::TextField> BitmapTextPainter::createPainter() {
    auto f = rt::TextField::create();
    f->setSelectable(false);
    return f;
}

rt::TextField& BitmapTextPainter::painter() {
    if (!_painter) _painter = createPainter();
    return *_painter;
}

rt::BitmapDataPtr BitmapTextPainter::paintTextWith(rt::TextField& field, const std::string& html,
                                                    const rt::TextFormat* format, const rt::FilterList* filters) {
    if (html.empty()) return nullptr;
    field.setMultiline(false);
    field.setWordWrap(false);
    field.setAutoSize(rt::TextFieldAutoSize::LEFT);
    prepare(field, format, filters);
    field.setHtmlText(html);
    return snapshot(field, 0);
}

rt::BitmapDataPtr BitmapTextPainter::paintParagraphWith(rt::TextField& field, const std::string& html, int width,
                                                         const rt::TextFormat* format, const rt::FilterList* filters) {
    // The width is checked here because snapshot takes 0 to mean the field's own width.
    if (html.empty() || width <= 0) return nullptr;
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setAutoSize(rt::TextFieldAutoSize::LEFT);
    field.setWidth(width);
    prepare(field, format, filters);
    field.setHtmlText(html);
    return snapshot(field, width);
}

double BitmapTextPainter::getTextWidthWith(rt::TextField& field, const std::string& text, int size) {
    field.setAutoSize(rt::TextFieldAutoSize::LEFT);
    // Starting from the field's current default format keeps the font and style of the last
    // painting; only the size is replaced. The new size stays on the field until a later call to
    // prepare or to this method overwrites it.
    rt::TextFormat f = field.defaultTextFormat();
    f.size = size;
    field.setDefaultTextFormat(f);
    field.setMultiline(false);
    field.setWordWrap(false);
    field.setText(text);
    return field.textWidth();
}

rt::BitmapDataPtr BitmapTextPainter::paintText(const std::string& html, const rt::TextFormat* format,
                                                const rt::FilterList* filters) {
    return paintTextWith(painter(), html, format, filters);
}

rt::BitmapDataPtr BitmapTextPainter::paintParagraph(const std::string& html, int width, const rt::TextFormat* format,
                                                     const rt::FilterList* filters) {
    return paintParagraphWith(painter(), html, width, format, filters);
}

double BitmapTextPainter::getTextWidth(const std::string& text, int size) { return getTextWidthWith(painter(), text, size); }

}  // namespace view::utils
