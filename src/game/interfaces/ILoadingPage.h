#pragma once
// What the launcher's loading page offers the loading layer: the page is a display object that
// also implements these two calls.
#include <string>

namespace interfaces {

class ILoadingPage {
public:
    virtual ~ILoadingPage() = default;
    virtual void setProgress(int done, int total) = 0;
    virtual void setTip(const std::string& text) = 0;
};

}  // namespace interfaces
