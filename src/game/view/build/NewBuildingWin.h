#pragma once
// The list of buildings for an empty plot. Placeholder until its screen is built: a full-screen
// window with its name that keeps the plot it was opened for (0: the port).
#include <cstdint>

#include "view/utils/FullScreenWin.h"

namespace view::build {

class NewBuildingWin : public view::utils::FullScreenWin {
public:
    NewBuildingWin() : FullScreenWin("NewBuildingWin") {}
    void setPosition(int32_t p) { position_ = p; }
    int32_t position() const { return position_; }

private:
    int32_t position_ = 0;
};

}  // namespace view::build
