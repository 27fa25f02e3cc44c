#include "utils/ObjectPool.h"

#include "platform/display/DisplayObject.h"

namespace utils {

std::map<std::type_index, std::vector<std::shared_ptr<void>>>& ObjectPool::pools() {
    static std::map<std::type_index, std::vector<std::shared_ptr<void>>> p;
    return p;
}

void ObjectPool::put(std::type_index cls, std::shared_ptr<void> obj) { pools()[cls].push_back(std::move(obj)); }

void ObjectPool::clear() {
    // Release outside the map: a destructor might use the pool.
    auto old = std::move(pools());
    pools().clear();
}

void ObjectPool::resetDisplay(rt::DisplayObject& d) {
    d.resetTransform();
    d.setFilters({});
}

}  // namespace utils
