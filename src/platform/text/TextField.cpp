/*
 * Holds a field's content as styled runs and turns them into a layout, a box size and a cached
 * bitmap. Setters that affect the flow of text go through relayout(), which lays out the runs,
 * applies autosizing and marks the picture stale; setters of look only mark it. Drawing is put off
 * until contentBitmap() is called, which redraws when the field is stale or its focus has changed.
 * User input takes a path of its own: key and text events build a new string, and userEdit()
 * stores it, lays it out and announces the change. Caret and format positions count Unicode code
 * points, not UTF-8 bytes.
 */
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace rt {
namespace {

// Makes '\n' the only line break in plain text: "a\r\nb\rc" becomes "a\nb\nc". The later code
// looks for '\n' alone.
std::string normaliseBreaks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            out += '\n';
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Takes the lower 24 bits four at a time from the highest, so leading zeros are kept: 0x00FF80
// gives "#00FF80".
std::string colorHex(uint32_t c) {
    static const char* digits = "0123456789ABCDEF";
    std::string s = "#";
    for (int shift = 20; shift >= 0; shift -= 4) s += digits[(c >> shift) & 0xF];
    return s;
}

// Splits runs so that a boundary falls at character index `at`.
void splitAt(std::vector<TextRun>& runs, int at) {
    // With runs "abc" and "de" and `at` 4, the first run ends at 3, so the second is cut into "d"
    // and "e". An index already on a boundary, at 0 or past the end changes nothing. Cutting in
    // UTF-32 keeps multi-byte characters whole.
    int pos = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        std::u32string u = TextLayout::toUtf32(runs[i].text);
        int n = static_cast<int>(u.size());
        if (at > pos && at < pos + n) {
            TextRun tail{TextLayout::toUtf8(u.substr(at - pos)), runs[i].format};
            runs[i].text = TextLayout::toUtf8(u.substr(0, at - pos));
            runs.insert(runs.begin() + static_cast<long>(i) + 1, std::move(tail));
            return;
        }
        pos += n;
    }
}

// Drops empty runs and joins neighbours of equal format, so repeated splitting and appending does
// not pile up fragments.
void mergeRuns(std::vector<TextRun>& runs) {
    std::vector<TextRun> out;
    for (auto& r : runs) {
        if (r.text.empty()) continue;
        if (!out.empty() && out.back().format == r.format) out.back().text += r.text;
        else out.push_back(r);
    }
    runs = std::move(out);
}

}  // namespace

TextField::TextField() {
    addEventListener(MouseEvent::MOUSE_DOWN, CallbackKey{this, "textFieldFocus"}, [this](Event&) {
        if (type_ != TextFieldType::INPUT || !stage()) return;
        // The focus is given as a shared pointer, so a field that no shared_ptr owns cannot take
        // it.
        if (auto self = weak_from_this().lock()) stage()->setFocus(self);
    });
    addEventListener(KeyboardEvent::KEY_DOWN, CallbackKey{this, "textFieldKey"}, [this](Event& e) {
        auto* k = dynamic_cast<KeyboardEvent*>(&e);
        // Only a key the field used has its default prevented; others, such as Enter in a
        // single-line field, go on as usual.
        if (k && hasFocus() && editKey(k->keyCode)) e.preventDefault();
    });
    relayout();
}

TextField::~TextField() = default;

ResolvedTextFormat TextField::resolvedDefault() const { return defaultFormat_.applyTo(ResolvedTextFormat{}); }

std::string TextField::text() const { return HtmlText::plainText(runs_); }

int TextField::length() const { return static_cast<int>(TextLayout::toUtf32(text()).size()); }

void TextField::setText(const std::string& s) {
    runs_.clear();
    std::string t = normaliseBreaks(s);
    if (!t.empty()) runs_.push_back(TextRun{t, resolvedDefault()});
    // The caret stays where it was unless the new text is shorter. Unlike user edits, setting text
    // from code dispatches no CHANGE event.
    caret_ = std::min(caret_, length());
    relayout();
}

void TextField::appendText(const std::string& s) {
    std::string t = normaliseBreaks(s);
    if (!t.empty()) runs_.push_back(TextRun{t, resolvedDefault()});
    mergeRuns(runs_);
    relayout();
}

void TextField::setHtmlText(const std::string& html) {
    runs_ = HtmlText::parse(html, resolvedDefault());
    caret_ = std::min(caret_, length());
    relayout();
}

std::string TextField::htmlText() const {
    std::string out;
    for (auto& r : runs_) {
        const auto& f = r.format;
        std::string open = "<font face=\"" + HtmlText::escape(f.font) + "\" size=\"" + std::to_string(f.size) +
                           "\" color=\"" + colorHex(f.color) + "\">";
        std::string close = "</font>";
        // Each style opens inside the previous one, and its closing tag is put in front of the
        // others, so the tags nest properly.
        if (f.bold) open += "<b>", close = "</b>" + close;
        if (f.italic) open += "<i>", close = "</i>" + close;
        if (f.underline) open += "<u>", close = "</u>" + close;
        std::string body;
        size_t start = 0;
        // Runs one step past the last character so that the piece after the final break is written
        // too: "a\nb" gives two pieces with one br between them. Each piece is escaped by itself,
        // which keeps the br from being escaped.
        for (size_t i = 0; i <= r.text.size(); ++i) {
            if (i == r.text.size() || r.text[i] == '\n') {
                body += HtmlText::escape(std::string_view(r.text).substr(start, i - start));
                if (i < r.text.size()) body += "<br>";
                start = i + 1;
            }
        }
        out += open + body + close;
    }
    return out;
}

void TextField::setDefaultTextFormat(const TextFormat& f) { defaultFormat_ = f; }

void TextField::setTextFormat(const TextFormat& f, int begin, int end) {
    int n = length();
    // A negative begin selects the whole text and overrides `end`; a negative or too large `end`
    // means the end of the text. An empty range leaves the field untouched.
    if (begin < 0) begin = 0, end = n;
    if (end < 0 || end > n) end = n;
    if (begin >= end) return;
    // After both cuts each run lies either wholly inside or wholly outside the range, so the loop
    // can restyle whole runs. The merge afterwards rejoins pieces that ended up with equal
    // formats.
    splitAt(runs_, begin);
    splitAt(runs_, end);
    int pos = 0;
    for (auto& r : runs_) {
        int len = static_cast<int>(TextLayout::toUtf32(r.text).size());
        if (pos >= begin && pos + len <= end) r.format = f.applyTo(r.format);
        pos += len;
    }
    mergeRuns(runs_);
    relayout();
}

// An index past the end gives the last run's format, and an empty field gives the default one. A
// negative index is below the end of the first run and so selects it.
TextFormat TextField::getTextFormat(int index) const {
    if (runs_.empty()) return TextFormat::from(resolvedDefault());
    int pos = 0;
    for (auto& r : runs_) {
        int len = static_cast<int>(TextLayout::toUtf32(r.text).size());
        if (index < pos + len) return TextFormat::from(r.format);
        pos += len;
    }
    return TextFormat::from(runs_.back().format);
}

void TextField::setWordWrap(bool v) {
    wordWrap_ = v;
    relayout();
}
void TextField::setAutoSize(TextFieldAutoSize a) {
    autoSize_ = a;
    relayout();
}
void TextField::setBorder(bool v) {
    border_ = v;
    dirty_ = true, markChanged();
}
void TextField::setBorderColor(uint32_t c) {
    borderColor_ = c & 0xFFFFFF;
    dirty_ = true, markChanged();
}
void TextField::setBackground(bool v) {
    background_ = v;
    dirty_ = true, markChanged();
}
void TextField::setBackgroundColor(uint32_t c) {
    backgroundColor_ = c & 0xFFFFFF;
    dirty_ = true, markChanged();
}
void TextField::setType(TextFieldType t) {
    type_ = t;
    dirty_ = true, markChanged();
}
void TextField::setDisplayAsPassword(bool v) {
    password_ = v;
    relayout();
}

// With autosizing on and word wrap off, relayout() replaces this width at once with the text's
// own.
void TextField::setWidth(double w) {
    width_ = std::max(0.0, w);
    relayout();
}
void TextField::setHeight(double h) {
    height_ = std::max(0.0, h);
    relayout();
}

// Each code point becomes one '*', line breaks included, so the caret index counts the same in the
// masked text, while runs_ keeps the real text.
std::vector<TextRun> TextField::displayRuns() const {
    if (!password_) return runs_;
    std::vector<TextRun> masked = runs_;
    for (auto& r : masked) {
        size_t n = TextLayout::toUtf32(r.text).size();
        r.text = std::string(n, '*');
    }
    return masked;
}

void TextField::relayout() {
    std::vector<TextRun> runs = displayRuns();
    // An empty field keeps the height of one line of its default format (where a caret would be).
    bool empty = runs.empty();
    // A run with no characters still carries a font, which gives the layout a line height to work
    // with.
    if (empty) runs.push_back(TextRun{"", resolvedDefault()});
    layout_ = TextLayout::layout(runs, width_, wordWrap_);
    if (empty) {
        layout_.textWidth = 0;
    }
    if (autoSize_ != TextFieldAutoSize::NONE) {
        const auto& p = runs.front().format;
        double h = std::ceil(layout_.textHeight) + 2 * TextLayout::GUTTER;
        if (!wordWrap_) {
            double w = std::ceil(layout_.textWidth) + 2 * TextLayout::GUTTER + p.leftMargin + p.rightMargin;
            double old = width_;
            // Moves x by the change in width to hold the chosen edge or middle. When the box
            // shrinks from 100 to 60, CENTER moves x by 20 and RIGHT by 40. This needs the old
            // width, so it comes before width_ is replaced.
            if (autoSize_ == TextFieldAutoSize::CENTER) setX(x() + (old - w) / 2);
            else if (autoSize_ == TextFieldAutoSize::RIGHT) setX(x() + (old - w));
            width_ = w;
        }
        height_ = h;
    }
    // Comes after autosizing because positioning the lines needs the final width of the box.
    TextLayout::position(layout_, width_);
    dirty_ = true, markChanged();
}

bool TextField::hasFocus() const {
    Stage* s = stage();
    return s && s->focus().get() == this;
}

void TextField::setSelection(int begin, int end) { caret_ = std::clamp(end, 0, length()); (void)begin; }

// Rebuilds the content as a single run in the default format, so any mixed formatting is gone
// after the first edit by the user. The event goes out last, when listeners can already read the
// new text, caret and layout.
void TextField::userEdit(std::u32string t, int caret) {
    if (maxChars_ > 0 && static_cast<int>(t.size()) > maxChars_) t.resize(static_cast<size_t>(maxChars_));
    runs_.clear();
    if (!t.empty()) runs_.push_back(TextRun{TextLayout::toUtf8(t), resolvedDefault()});
    caret_ = std::clamp(caret, 0, static_cast<int>(t.size()));
    relayout();
    Event change(Event::CHANGE, true);
    dispatchEvent(change);
}

// True means that the field took the input, even if the filter or a full field left nothing to
// insert; in that case no CHANGE is dispatched.
bool TextField::textInput(const std::string& utf8) {
    if (type_ != TextFieldType::INPUT) return false;
    // Filtering comes before the length check, so refused characters use up no room.
    std::u32string typed = restrict_.filter(TextLayout::toUtf32(normaliseBreaks(utf8)));
    if (!multiline_) typed.erase(std::remove(typed.begin(), typed.end(), U'\n'), typed.end());
    std::u32string cur = TextLayout::toUtf32(text());
    int caret = std::clamp(caret_, 0, static_cast<int>(cur.size()));
    if (maxChars_ > 0) {
        // With maxChars 10 and 8 characters present, typing 5 inserts the first 2.
        int room = maxChars_ - static_cast<int>(cur.size());
        if (room <= 0) return true;
        if (static_cast<int>(typed.size()) > room) typed.resize(static_cast<size_t>(room));
    }
    if (typed.empty()) return true;
    cur.insert(static_cast<size_t>(caret), typed);
    userEdit(std::move(cur), caret + static_cast<int>(typed.size()));
    return true;
}

// Backspace at the start and Delete at the end change nothing but still count as used. The caret
// keys only mark the picture stale, since moving the caret does not alter the layout.
bool TextField::editKey(uint32_t keyCode) {
    if (type_ != TextFieldType::INPUT) return false;
    std::u32string cur = TextLayout::toUtf32(text());
    int n = static_cast<int>(cur.size());
    int caret = std::clamp(caret_, 0, n);
    switch (keyCode) {
        case Keyboard::BACKSPACE:
            if (caret > 0) {
                cur.erase(static_cast<size_t>(caret - 1), 1);
                userEdit(std::move(cur), caret - 1);
            }
            return true;
        case Keyboard::DELETE:
            if (caret < n) {
                cur.erase(static_cast<size_t>(caret), 1);
                userEdit(std::move(cur), caret);
            }
            return true;
        case Keyboard::LEFT: caret_ = std::max(0, caret - 1); dirty_ = true, markChanged(); return true;
        case Keyboard::RIGHT: caret_ = std::min(n, caret + 1); dirty_ = true, markChanged(); return true;
        case Keyboard::HOME: caret_ = 0; dirty_ = true, markChanged(); return true;
        case 35 /* End */: caret_ = n; dirty_ = true, markChanged(); return true;
        case Keyboard::ENTER:
            if (!multiline_) return false;
            return textInput("\n");
        default: return false;
    }
}

bool TextField::deliverTextInput(const Stage& stage, const std::string& utf8) {
    // Holding the shared pointer keeps the field alive during the call, even if a CHANGE listener
    // moves the focus or removes the field. With no focus the cast gives null and the result is
    // false.
    auto focus = stage.focus();
    auto* field = dynamic_cast<TextField*>(focus.get());
    return field && field->textInput(utf8);
}

void TextField::setStageRecursive(Stage* s) {
    // The base class goes first, so that stage() below tells the new state. A field that is still
    // on a stage keeps its picture.
    DisplayObject::setStageRecursive(s);
    if (stage()) return;
    cache_.reset();
    dirty_ = true;
}

// The returned pointer belongs to cache_ and holds until a redraw replaces it or the field leaves
// the stage. It is null when the box has no area or too many pixels.
const BitmapData* TextField::contentBitmap() const {
    bool focus = type_ == TextFieldType::INPUT && hasFocus();
    // Focus is compared here, at drawing time, because gaining or losing it must show or remove
    // the caret even when nothing else in the field changed.
    if (focus != cachedFocus_) dirty_ = true;
    if (!dirty_) return cache_.get();
    dirty_ = false;
    cachedFocus_ = focus;
    // Fractional sizes round up, so a width of 100.2 gets 101 pixels and the last column is not
    // cut off.
    int w = static_cast<int>(std::ceil(width_)), h = static_cast<int>(std::ceil(height_));
    w = std::min(w, BitmapData::MAX_SIDE);
    h = std::min(h, BitmapData::MAX_SIDE);
    if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > BitmapData::MAX_PIXELS) {
        cache_.reset();
        return nullptr;
    }
    // Drawn afresh; when the picture comes out as it was, the old one stays with its version, so
    // that setting a text or a look to what it is changes nothing on the screen's record.
    auto next = BitmapData::create(w, h, true, 0);
    if (background_) next->fillRect(next->rect(), 0xFF000000u | backgroundColor_);
    TextLayout::draw(layout_, PixelView{next->data(), w, h, w}, 0, 0, 0, 0, w, h);
    if (focus) {
        // The caret: a one-pixel line after the character before it.
        double cx = TextLayout::GUTTER, cy = TextLayout::GUTTER, ch = layout_.lines.empty() ? 12 : 0;
        // Walks the lines, taking off each one's length plus one for its break. For "abc\nde" and
        // caret 5, the first line leaves 5 - 4 = 1, so the caret lands after "d" on the second.
        int remaining = caret_;
        for (auto& line : layout_.lines) {
            int len = 0;
            for (auto& seg : line.segments) len += static_cast<int>(seg.text.size());
            cx = line.x;
            cy = line.y;
            ch = line.ascent + line.descent;
            if (remaining <= len) {
                for (auto& seg : line.segments) {
                    int take = std::min<int>(remaining, static_cast<int>(seg.text.size()));
                    cx = line.x + seg.x + TextLayout::measure(seg.text.substr(0, static_cast<size_t>(take)), seg.format);
                    remaining -= take;
                    if (remaining == 0) break;
                }
                break;
            }
            remaining -= len + 1;  // the line break
        }
        uint32_t color = 0xFF000000u | (runs_.empty() ? resolvedDefault().color : runs_.front().format.color);
        next->fillRect(Rect{std::floor(cx), std::floor(cy), 1, std::ceil(ch)}, color);
    }
    // Drawn last, so the frame lies over the background, text and caret. Each side is one pixel
    // wide and inside the box.
    if (border_) {
        uint32_t c = 0xFF000000u | borderColor_;
        next->fillRect(Rect{0, 0, double(w), 1}, c);
        next->fillRect(Rect{0, double(h - 1), double(w), 1}, c);
        next->fillRect(Rect{0, 0, 1, double(h)}, c);
        next->fillRect(Rect{double(w - 1), 0, 1, double(h)}, c);
    }
    // The sizes must match before the pixels are compared, since std::equal reads w * h pixels
    // from both buffers.
    if (cache_ && cache_->width() == w && cache_->height() == h &&
        std::equal(next->data(), next->data() + size_t(w) * h, cache_->data()))
        return cache_.get();
    cache_ = std::move(next);
    return cache_.get();
}

}  // namespace rt
