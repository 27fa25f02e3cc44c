#pragma once
// The gift codes. Placeholder until its screen is built: a full-screen window with its name.
#include "view/utils/FullScreenWin.h"

namespace view::activity {

class ExchangeWin : public view::utils::FullScreenWin {
public:
    ExchangeWin() : FullScreenWin("ExchangeWin") {}
};

}  // namespace view::activity
