#pragma once
// A push button that makes its own label field (65 x 18 at (0, 40), 14-pt white centred text)
// instead of using the skin's "txLabel". Its pressed text is always 2 pt smaller than its up text.
#include "com/mirastel/components/button/PushButton.h"

namespace com::mirastel::components::button {

class CommonFuncButton : public PushButton {
public:
    using PushButton::PushButton;
    void setStyle(const std::string& key, std::any value) override;

protected:
    void initView() override;
};

}  // namespace com::mirastel::components::button
