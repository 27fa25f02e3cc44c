#pragma once
// The loading page of the start-up as its drivers see it. The launcher's page implements it; the
// game module's loading layer reaches the page it is handed (a display object) through it only.
#include <string>

namespace rt {

class LoadingPageControl {
public:
    virtual ~LoadingPageControl();
    // ratio = n / total, clamped to 0..1 (not a number: 0); the bar and the "NN.NN%" text follow.
    virtual void setProgress(double n, double total) = 0;
    virtual void setTip(const std::string& text) = 0;
};

}  // namespace rt
