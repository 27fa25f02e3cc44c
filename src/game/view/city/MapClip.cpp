#include "view/city/MapClip.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "platform/assets/AssetLibrary.h"
#include "platform/display/Bitmap.h"
#include "utils/ObjectPool.h"

namespace view::city {

namespace {
constexpr std::array<const char*, MapClip::KIND_COUNT> kNames = {
    "TownHallView",   "WallTopView",    "WallBottomView",       "WallPartView",
    "PortView",       "TavernView",     "ScienceView",          "BarrackView",
    "GoldMineView",   "QuarryView",     "KitchenView",          "BuildInProgress",
    "UpgradeInProgressTop", "UpgradeInProgressBottom", "RuinView", "EmptyGround1",
    "EmptyGround2",   "ForbiddenView"};

template <size_t... I>
std::shared_ptr<MapClip> takeOf(MapClip::Kind kind, std::index_sequence<I...>) {
    std::shared_ptr<MapClip> out;
    ((kind == static_cast<MapClip::Kind>(I)
          ? (void)(out = utils::ObjectPool::getObject<PooledMapClip<static_cast<MapClip::Kind>(I)>>())
          : (void)0),
     ...);
    return out;
}
// Pictures stand on the plot's footprint (235 x 118 at the view's origin), centred and rising
// above it; the upgrade's hammer stands on its origin, which its view places; the wall's upper
// piece rises from its origin along the city's upper edge, above the plots next to it; its lower
// piece and the grounds are drawn from the origin.
rt::Point offsetOf(MapClip::Kind kind, const rt::BitmapData* bitmap) {
    if (!bitmap) return {};
    const double w = bitmap->width(), h = bitmap->height();
    switch (kind) {
        case MapClip::WALL_TOP_VIEW: return {0, -h};
        case MapClip::WALL_BOTTOM_VIEW: return {};
        case MapClip::UPGRADE_IN_PROGRESS_TOP: return {-std::floor(w / 2), -h};  // stands on its origin
        default: break;
    }
    if (MapClip::isBuildingPicture(kind) || kind == MapClip::BUILD_IN_PROGRESS) return {std::floor((235 - w) / 2), 118 - h};
    return {};
}

// The kitchen's picture with its headroom: the same pixels under KITCHEN_HEADROOM empty rows, so
// that its bounds reach that far above the building (one copy per look).
rt::BitmapDataPtr withHeadroom(const std::string& name, const rt::BitmapDataPtr& bitmap) {
    static std::map<std::string, rt::BitmapDataPtr> made;
    if (!bitmap) return bitmap;
    auto& out = made[name];
    if (out && out->width() == bitmap->width() && out->height() == bitmap->height() + MapClip::KITCHEN_HEADROOM)
        return out;
    const int w = bitmap->width(), h = bitmap->height();
    out = rt::BitmapData::deferred(w, h + MapClip::KITCHEN_HEADROOM, true, [bitmap, w, h] {
        auto padded = rt::BitmapData::create(w, h + MapClip::KITCHEN_HEADROOM, true, 0);
        padded->copyPixels(*bitmap, rt::Rect{0, 0, double(w), double(h)}, rt::Point{0, double(MapClip::KITCHEN_HEADROOM)});
        return padded;
    });
    return out;
}
}  // namespace

std::string MapClip::className(Kind kind) { return kNames.at(static_cast<size_t>(kind)); }

std::string MapClip::frameBitmap(Kind kind, int frame) {
    std::string name = PACKAGE + className(kind);
    if (!isBuildingPicture(kind)) return name;
    return name + "_" + std::to_string((frame - 1) / FRAMES_PER_LOOK + 1);
}

MapClip::MapClip(Kind kind) : kind_(kind) {
    setName(className(kind));
    setMouseChildren(false);
    const int frames = isBuildingPicture(kind) ? BUILDING_FRAMES : 1;
    std::vector<rt::MovieFrame> list;
    for (int f = 1; f <= frames; ++f) {
        rt::MovieFrame frame;
        frame.bitmap = rt::AssetLibrary::getBitmap(frameBitmap(kind, f));
        if (kind == KITCHEN_VIEW) frame.bitmap = withHeadroom(frameBitmap(kind, f), frame.bitmap);
        frame.bitmapOffset = offsetOf(kind, frame.bitmap.get());
        list.push_back(std::move(frame));
    }
    setFrames(std::move(list));
    gotoAndStop(1);
}

bool MapClip::drawnAt(rt::Point global) const {
    for (int i = numChildren(); i-- > 0;) {
        const auto& c = getChildAt(i);
        if (!c->visible()) continue;
        const auto* bitmap = dynamic_cast<const rt::Bitmap*>(c.get());
        if (!bitmap || !bitmap->bitmapData()) {
            if (c->hitsGlobal(global)) return true;
            continue;
        }
        const rt::Point p = bitmap->globalToLocal(global);
        const auto& data = *bitmap->bitmapData();
        const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
        if (x < 0 || y < 0 || x >= data.width() || y >= data.height()) continue;
        if ((data.getPixel32(x, y) >> 24) != 0) return true;
    }
    return false;
}

std::shared_ptr<MapClip> MapClip::take(Kind kind) {
    if (kind < 0 || kind >= KIND_COUNT) return nullptr;
    auto clip = takeOf(kind, std::make_index_sequence<KIND_COUNT>{});
    clip->gotoAndStop(1);
    return clip;
}

void MapClip::give(const std::shared_ptr<MapClip>& clip) {
    if (!clip) return;
    if (auto* parent = clip->parent()) parent->removeChild(clip.get());
    utils::ObjectPool::disposeObject(clip);
}

}  // namespace view::city
