#pragma once
// A text box on the display tree: plain or HTML text (see HtmlText) in lines laid out by TextLayout,
// drawn into a cached bitmap that the renderer shows like a Bitmap's. The bitmap is redrawn only
// after a change of text, format, size or look.
//
// Size: the box is width x height; text starts inside a 2-pixel gutter. With autoSize the box
// follows its text (LEFT keeps x, CENTER the middle, RIGHT the right edge; with wordWrap only the
// height follows). setWidth/setHeight size the box (they do not scale the field).
//
// Input fields (type INPUT) take text while they hold the stage's focus (a press on the field
// gives it the focus): textInput() inserts typed text at the caret, filtered by `restrict` and
// cut at maxChars; Backspace, Delete, Left, Right, Home/End and Enter (multiline only) edit it.
// Each edit dispatches Event::CHANGE.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/text/HtmlText.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextRestrict.h"

namespace rt {

enum class TextFieldAutoSize { NONE, LEFT, CENTER, RIGHT };
enum class TextFieldType { DYNAMIC, INPUT };

class TextField : public DisplayObject {
public:
    TextField();
    ~TextField() override;
    static std::shared_ptr<TextField> create() { return std::make_shared<TextField>(); }

    std::string text() const;
    void setText(const std::string& s);
    std::string displayedText() const override { return text(); }
    std::string htmlText() const;
    void setHtmlText(const std::string& html);
    // Appends plain text in the default format.
    void appendText(const std::string& s);
    int length() const;

    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    // The format of text set from now on (not of the text already there).
    void setDefaultTextFormat(const TextFormat& f);
    // Applies the set members of `f` to characters [begin, end) (all when begin < 0).
    void setTextFormat(const TextFormat& f, int begin = -1, int end = -1);
    // The format of the character at `index` (of the first one when index < 0).
    TextFormat getTextFormat(int index = -1) const;

    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }
    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize a);
    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }

    bool border() const { return border_; }
    void setBorder(bool v);
    uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(uint32_t c);
    bool background() const { return background_; }
    void setBackground(bool v);
    uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(uint32_t c);

    TextFieldType type() const { return type_; }
    void setType(TextFieldType t);
    const std::optional<std::string>& restrict() const { return restrict_.pattern(); }
    void setRestrict(std::optional<std::string> pattern) { restrict_ = TextRestrict(std::move(pattern)); }
    // 0: no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool v);

    // The box.
    double fieldWidth() const { return width_; }
    double fieldHeight() const { return height_; }
    void setWidth(double w);
    void setHeight(double h);
    // Size of the laid-out text, without the gutter.
    double textWidth() const { return layout_.textWidth; }
    double textHeight() const { return layout_.textHeight; }
    int numLines() const { return static_cast<int>(layout_.lines.size()); }
    const TextLayoutResult& layout() const { return layout_; }

    // Input.
    bool hasFocus() const;
    int caretIndex() const { return caret_; }
    void setSelection(int begin, int end);
    // Text typed by the user (UTF-8, e.g. from SDL_TEXTINPUT); false when the field takes no input.
    bool textInput(const std::string& utf8);
    // An editing key (keyCode as in KeyboardEvent); false when not used.
    bool editKey(uint32_t keyCode);
    // Delivers typed text to the stage focus of `stage` when it is an input field.
    static bool deliverTextInput(const class Stage& stage, const std::string& utf8);

    bool isInteractive() const override { return true; }
    const BitmapData* contentBitmap() const override;
    Rect contentBounds(bool) const override { return Rect{0, 0, width_, height_}; }
    // Off the stage the drawn picture goes; it is drawn again when next shown.
    void setStageRecursive(Stage* s) override;
    bool hitTestContent(Point local) const override { return Rect{0, 0, width_, height_}.contains(local.x, local.y); }

private:
    ResolvedTextFormat resolvedDefault() const;
    void relayout();
    void userEdit(std::u32string text, int caret);
    std::vector<TextRun> displayRuns() const;

    std::vector<TextRun> runs_;
    TextFormat defaultFormat_;
    bool wordWrap_ = false, multiline_ = false, selectable_ = true;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::NONE;
    bool border_ = false, background_ = false;
    uint32_t borderColor_ = 0x000000, backgroundColor_ = 0xFFFFFF;
    TextFieldType type_ = TextFieldType::DYNAMIC;
    TextRestrict restrict_;
    int maxChars_ = 0;
    bool password_ = false;
    double width_ = 100, height_ = 100;
    int caret_ = 0;
    TextLayoutResult layout_;
    mutable std::shared_ptr<BitmapData> cache_;
    mutable bool dirty_ = true;
    mutable bool cachedFocus_ = false;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace rt
