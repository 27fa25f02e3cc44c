#pragma once
// Places display objects against an edge or the centre of the screen (GameConst::SCREEN_WIDTH x
// SCREEN_HEIGHT) with a pixel offset. An object registered while off the stage is placed every
// time it is added to the stage, for as long as it has a record. Records hold their objects weakly.
#include <memory>
#include <unordered_map>

#include "managers/vo/WinPosDataVo.h"
#include "platform/display/DisplayObject.h"

namespace managers {

class WinPosManager {
public:
    static constexpr int V_FREE = 0;
    static constexpr int V_TOP = 1;
    static constexpr int V_CENTER = 2;
    static constexpr int V_BOTTOM = 4;
    static constexpr int H_FREE = 0;
    static constexpr int H_LEFT = 16;
    static constexpr int H_CENTER = 32;
    static constexpr int H_RIGHT = 64;
    static constexpr int V_MASK = 15;
    static constexpr int H_MASK = 240;

    // Stores the record (replacing an older one) and places the object now when it is on the
    // stage, otherwise each time it is added to the stage.
    static void registerWin(const rt::DisplayObjectPtr& win, int type = 0, int hPixels = 0, int vPixels = 0);
    static void unregisterWin(const rt::DisplayObjectPtr& win);
    // Places the object once, storing nothing.
    static void setWinPos(const rt::DisplayObjectPtr& win, int type = 0, int hPixels = 0, int vPixels = 0);
    // Places a registered object again by its record.
    static void updatePos(const rt::DisplayObjectPtr& win);

    static bool isRegistered(const rt::DisplayObject* win);
    // Test-only: forgets every record.
    static void resetForTests() { datas.clear(); }

private:
    static void place(rt::DisplayObject& win, int type, int hPixels, int vPixels);
    static const vo::WinPosDataVo* find(const rt::DisplayObject* win);
    static void onAddedToStage(rt::DisplayObject* win);

    static inline std::unordered_map<const rt::DisplayObject*, vo::WinPosDataVo> datas;
};

}  // namespace managers
