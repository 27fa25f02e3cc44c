/*
 * Keeps a value and a maximum and draws them as a bitmap text. Changes of either value run through
 * updateProgress, which picks the colour and text, paints a new bitmap and ends in updateAlign to
 * place it horizontally. The vertical place depends only on bar height and text scale, so it is
 * set apart from the redraw. Subclasses extend updateProgress to move their fill as well.
 */
#include "com/mirastel/components/progressBar/ProgressBar.h"

#include <cmath>
#include <cstdlib>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "com/mirastel/utils/DateTool.h"
#include "com/mirastel/utils/NumTool.h"
#include "platform/ColorTransform.h"

namespace com::mirastel::components::progressBar {

using utils::BitmapNumeric;

namespace {
// Halves whole pixels, rounding down: 7.9 gives 3 and -3 gives -2. Values that are not finite give
// 0, since they cannot be cast to int.
int shiftHalf(double v) { return std::isfinite(v) ? static_cast<int>(std::trunc(v)) >> 1 : 0; }
}  // namespace

void ProgressBar::initView() {
    setMouseEnabled(false);
    setMouseChildren(false);
    if (_showCurrent) createText();
}

void ProgressBar::createText() {
    txProgress = std::make_shared<rt::Bitmap>();
    txProgress->setScaleX(_textScale);
    txProgress->setScaleY(_textScale);
    placeTextVertically(rt::DisplayObject::height());
    addChild(txProgress);
}

void ProgressBar::placeTextVertically(double barHeight) {
    // For a bar 25 high at scale 0.7, 25 - 27 x 0.7 = 6.1, which puts the text at y 3.
    if (txProgress) txProgress->setY(shiftHalf(barHeight - BitmapNumeric::NUMBER_HEIGHT * txProgress->scaleY()));
}

void ProgressBar::setCurrent(int v) {
    if (v == _current) return;
    _current = v;
    updateProgress();
}

void ProgressBar::setMax(int v) {
    if (v == _max) return;
    _max = v;
    updateProgress();
}

void ProgressBar::setTextAlign(const std::string& a) {
    _textAlign = a;
    updateAlign();
}

void ProgressBar::setShowCurrent(bool v) {
    if (v == _showCurrent) return;
    _showCurrent = v;
    if (v) {
        // The new bitmap has no pixels yet, so it needs a redraw at once.
        createText();
        updateProgress();
    } else if (txProgress) {
        removeChild(txProgress);
        txProgress.reset();
        shownText_.clear();
    }
}

void ProgressBar::setPadding(double p) {
    _padding = p;
    updateAlign();
}

void ProgressBar::setTextScale(double s) {
    if (s == _textScale) return;
    _textScale = s;
    if (!txProgress) return;
    txProgress->setScaleX(s);
    txProgress->setScaleY(s);
    placeTextVertically(rt::DisplayObject::height());
    updateAlign();
}

// The mode flags are read here, so a changed flag shows at the next redraw.
void ProgressBar::updateProgress() {
    if (!txProgress) return;
    rt::ColorTransform tint;
    if (_current > _max) tint.greenMultiplier = tint.blueMultiplier = 0;
    txProgress->setColorTransform(tint);
    std::string text;
    if (_showMax) {
        text = std::to_string(_current) + "/" + std::to_string(_max);
    } else if (_showAsTime) {
        // Subtracting in 64 bits avoids overflow when max and current lie far apart with opposite
        // signs.
        const long long left = static_cast<long long>(_max) - _current;
        text = utils::DateTool::secondToString(left > 0 ? static_cast<uint32_t>(left) : 0);
    } else if (_seperate) {
        // Grouped by magnitude, the sign in front.
        const uint32_t magnitude = static_cast<uint32_t>(std::llabs(static_cast<long long>(_current)));
        text = (_current < 0 ? "-" : "") + utils::NumTool::NumToMoneyString(magnitude, " ");
    } else {
        text = std::to_string(_current);
    }
    shownText_ = text;
    txProgress->setBitmapData(BitmapNumeric::generate(text));
    txProgress->setSmoothing(true);
    // The new bitmap may differ in width, so alignment comes last.
    updateAlign();
}

void ProgressBar::updateAlign() {
    if (!txProgress) return;
    // width() is virtual, so a subclass can align the text in a span of its own.
    const double barWidth = width();
    const double textWidth = txProgress->width();
    // Any value but left and center aligns right: a text 40 wide with padding 5 in a bar of 150
    // lands at x 105.
    if (_textAlign == "left")
        txProgress->setX(_padding);
    else if (_textAlign == "center")
        txProgress->setX(shiftHalf(barWidth - textWidth));
    else
        txProgress->setX(barWidth - textWidth - _padding);
}

std::optional<double> ProgressBar::getTweenProperty(const std::string& name) const {
    if (name == "current") return _current;
    return core::UIComponent::getTweenProperty(name);
}

bool ProgressBar::setTweenProperty(const std::string& name, double value) {
    if (name == "current") {
        // Fractions are cut off, so steps from 12.1 to 12.9 all store 12 and setCurrent returns
        // early.
        setCurrent(std::isfinite(value) ? static_cast<int>(std::trunc(value)) : 0);
        return true;
    }
    return core::UIComponent::setTweenProperty(name, value);
}

}  // namespace com::mirastel::components::progressBar
