#pragma once
// A bitmap that shows its (HTML) text painted by BitmapTextPainter and repaints only when the
// text, the format object, the colour, the size or the filter list changes.
#include <memory>
#include <string>

#include "platform/Filters.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextFormat.h"

namespace view::utils {

class BitmapLabel : public rt::Bitmap {
public:
    explicit BitmapLabel(int size = 40, uint32_t color = 0xFFFFFF);

    const std::string& text() const { return _text; }
    std::string displayedText() const override { return _text; }
    void setText(const std::string& t);
    // The format object; changing it in place does not repaint, writing another one does.
    const std::shared_ptr<rt::TextFormat>& format() const { return _format; }
    void setFormat(std::shared_ptr<rt::TextFormat> f);
    uint32_t color() const { return _format->color.value_or(0xFFFFFF); }
    void setColor(uint32_t c);
    int size() const { return _format->size.value_or(40); }
    void setSize(int s);
    // Painted into the text (not display filters of the bitmap).
    const rt::FilterList& filters() const { return _filters; }
    void setFilters(rt::FilterList f);
    bool multiline() const { return _multiline; }
    void setMultiline(bool m) { _multiline = m; }
    // The wrap width (not the displayed width); writing it neither repaints nor scales.
    double width() const { return _width; }
    void setWidth(double w) { _width = static_cast<int>(w); }
    int textWidth() const { return bitmapData() ? bitmapData()->width() : 0; }
    int textHeight() const { return bitmapData() ? bitmapData()->height() : 0; }
    // Number of paintings so far (tests read it).
    int paintCount() const { return paints_; }

private:
    void updateText();

    std::string _text;
    std::shared_ptr<rt::TextFormat> _format;
    rt::FilterList _filters;
    int _width = 0;
    bool _multiline = false;
    int paints_ = 0;
};

}  // namespace view::utils
