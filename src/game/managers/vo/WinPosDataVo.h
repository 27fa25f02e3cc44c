#pragma once
// The anchoring record of one display object registered with WinPosManager.
#include <memory>

#include "platform/display/DisplayObject.h"

namespace managers::vo {

struct WinPosDataVo {
    std::weak_ptr<rt::DisplayObject> win;
    int type = 0;     // anchor flags (WinPosManager::V_* | WinPosManager::H_*)
    int hPixels = 0;  // added after anchoring; negative moves left
    int vPixels = 0;  // added after anchoring; negative moves up
};

}  // namespace managers::vo
