#pragma once
// The editor clips of the city map: one picture class per building type (three for the wall), the
// construction and upgrade overlays, the ruin and the grounds. Each is its own class so that the
// object pool keeps one free list per clip; take() hands one out by kind and the pool takes it
// back through ObjectPool::disposeObject.
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace view::city {

class MapClip : public rt::MovieClip {
public:
    enum Kind {
        TOWN_HALL_VIEW,
        WALL_TOP_VIEW,
        WALL_BOTTOM_VIEW,
        WALL_PART_VIEW,
        PORT_VIEW,
        TAVERN_VIEW,
        SCIENCE_VIEW,
        BARRACK_VIEW,
        GOLD_MINE_VIEW,
        QUARRY_VIEW,
        KITCHEN_VIEW,
        BUILD_IN_PROGRESS,
        UPGRADE_IN_PROGRESS_TOP,
        UPGRADE_IN_PROGRESS_BOTTOM,
        RUIN_VIEW,
        EMPTY_GROUND_1,
        EMPTY_GROUND_2,
        FORBIDDEN_VIEW,
        KIND_COUNT
    };
    // Building pictures have one frame per five levels up to level 60; each picture is drawn in
    // three looks, four frames each.
    static constexpr int BUILDING_FRAMES = 12;
    static constexpr int FRAMES_PER_LOOK = 4;
    static constexpr const char* PACKAGE = "com.mirastel.buildingView.";

    MapClip(Kind kind);
    Kind kind() const { return kind_; }
    // The class name ("TownHallView") and the bitmap class of a frame.
    static std::string className(Kind kind);
    static std::string frameBitmap(Kind kind, int frame);
    static bool isBuildingPicture(Kind kind) { return kind <= KITCHEN_VIEW; }
    // A clip of that kind from its pool (new when the pool is empty), on frame 1.
    static std::shared_ptr<MapClip> take(Kind kind);
    // Gives a clip back to its pool, off its parent.
    static void give(const std::shared_ptr<MapClip>& clip);
    // Empty rows above the kitchen's building: the room its top point skips.
    static constexpr int KITCHEN_HEADROOM = 100;
    // Whether the clip draws at a point of the stage: a pixel of its picture that is not fully
    // transparent, not the whole rectangle of the bitmap.
    bool drawnAt(rt::Point global) const;

private:
    Kind kind_;
};

template <MapClip::Kind K>
class PooledMapClip : public MapClip {
public:
    PooledMapClip() : MapClip(K) {}
};

}  // namespace view::city
