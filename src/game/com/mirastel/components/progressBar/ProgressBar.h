#pragma once
// A value against a maximum with an optional text in digit bitmaps (BitmapNumeric): "current/max"
// (showMax), the time left max - current (showAsTime), the value grouped by thousands
// (seperate) or plain, by the first that is on. The text turns red while current > max. The bar
// takes no presses.
//
//   auto bar = core::create<MaskHProgressBar>("HProgressBarSkin");
#include <memory>
#include <string>

#include "com/mirastel/components/core/UIComponent.h"
#include "platform/display/Bitmap.h"

namespace com::mirastel::components::progressBar {

class ProgressBar : public core::UIComponent {
public:
    using core::UIComponent::UIComponent;

    int current() const { return _current; }
    void setCurrent(int v);
    int max() const { return _max; }
    void setMax(int v);
    const std::string& textAlign() const { return _textAlign; }
    void setTextAlign(const std::string& a);
    bool showMax() const { return _showMax; }
    void setShowMax(bool v) { _showMax = v; }
    bool showCurrent() const { return _showCurrent; }
    void setShowCurrent(bool v);
    double padding() const { return _padding; }
    void setPadding(double p);
    bool showAsTime() const { return _showAsTime; }
    void setShowAsTime(bool v) { _showAsTime = v; }
    bool seperate() const { return _seperate; }
    void setSeperate(bool v) { _seperate = v; }
    double textScale() const { return _textScale; }
    void setTextScale(double s);

    // The text bitmap; null while showCurrent is false.
    const std::shared_ptr<rt::Bitmap>& text() const { return txProgress; }
    // The text the bitmap shows (empty before the first redraw).
    const std::string& shownText() const { return shownText_; }

    // ProgressEffect tweens "current".
    std::optional<double> getTweenProperty(const std::string& name) const override;
    bool setTweenProperty(const std::string& name, double value) override;

protected:
    void initView() override;
    virtual void updateProgress();
    virtual void updateAlign();
    void placeTextVertically(double barHeight);

    std::shared_ptr<rt::Bitmap> txProgress;
    int _current = 1;
    int _max = 1;
    bool _showMax = true;
    bool _showAsTime = false;
    bool _showCurrent = true;
    std::string _textAlign = "center";
    double _padding = 0;
    bool _seperate = true;
    double _textScale = 0.7;

private:
    void createText();
    std::string shownText_;
};

}  // namespace com::mirastel::components::progressBar
