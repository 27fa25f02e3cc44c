/*
 * Takes snowflakes from the object pool and gives them back.
 */
#include "view/city/Snow.h"

#include <random>

#include "platform/assets/AssetLibrary.h"
#include "utils/ObjectPool.h"
#include "view/city/CityMap.h"

namespace view::city {

std::shared_ptr<Snow> Snow::create() {
    auto flake = ::utils::ObjectPool::getObject<Snow>();
    flake->setBitmapData(rt::AssetLibrary::getBitmap(SNOWIMAGE));
    // The cast cuts toward zero: 0.49 gives -0.3 and 0.52 gives 0.6, both speed 0.
    flake->flySpeed = static_cast<int32_t>(CityMap::random() * 30 - 15);
    return flake;
}

void Snow::dispose() {
    setBitmapData(nullptr);
    // Off the display first, so no pooled flake stays a child.
    if (auto* p = parent()) p->removeChild(this);
    ::utils::ObjectPool::disposeObject(std::static_pointer_cast<Snow>(shared_from_this()));
}

}  // namespace view::city
