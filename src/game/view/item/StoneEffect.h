#pragma once
// Item-use animations, one at a time. A flying item: a copy of a picture flies to a first point
// while it doubles in size, then to its end point while it shrinks and fades. A box: the copy grows
// into place over a turning light, opens, and half a second later the box's resources fly to the
// resource bar; meanwhile the main game layer takes no taps. The copy is drawn on the tip layer;
// the light and the open box on the hero book.
#include <cstdint>
#include <memory>

#include "platform/Callback.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"

namespace view::item {

class StoneEffect {
public:
    static constexpr const char* LIGHT_CLASS = "BattleEndLight";
    static constexpr const char* OPEN_BOX_CLASS = "OpenBox";
    static constexpr double FLY_SECONDS = 1.5, LAND_SECONDS = 1;
    // The box picture (260 x 290) at full size, where the 0.3-scale copy starts centred on it.
    static constexpr double BOX_X = 415, BOX_Y = 306, BOX_WIDTH = 260, BOX_HEIGHT = 290, BOX_START_SCALE = 0.3;
    static constexpr double BOX_SECONDS = 1.5, RESOURCES_AFTER = 2, OPEN_FOR = 2;
    // The light turns about its point (400, 400), which stands at (545, 470) of the hero book.
    static constexpr double LIGHT_PIVOT = 400, LIGHT_X = 545, LIGHT_Y = 470;
    static constexpr double RESOURCES_END_Y = -12, WIDE_LAYOUT_SHIFT = 88;

    // `kind`: GoodsTypeEnum::STONE_START for a flying item, or one of the four box kinds. For a
    // flying item (targetX, targetY) is the end point and (flyX, flyY) the first; for a box
    // (targetX, targetY) is where its resources start. `onComplete` runs with `params` once the
    // copy is done. Any other kind shows nothing.
    static void start(const rt::DisplayObjectPtr& icon, const rt::DisplayObjectPtr& container, int32_t kind, double targetX,
                      double targetY, double flyX = 0, double flyY = 0, rt::Callback onComplete = {}, rt::Args params = {});

    // What shows now: the copy of the last start, the light and the open box (none when gone).
    static std::shared_ptr<rt::Bitmap> copy();
    static std::shared_ptr<rt::Sprite> light();
    static std::shared_ptr<rt::Bitmap> openBox();
    // The file and end x of the resources a box kind gives; empty for other kinds.
    static const char* resourceFile(int32_t kind);
    static double resourceEndX(int32_t kind);

    // Test-only: takes everything away and forgets the completion.
    static void resetForTests();
};

}  // namespace view::item
