/*
 * Registers listeners on a view's stage and remembers stage and keys, so that clear() can undo
 * them without the view. The remembered keys belong to one stage at a time.
 */
#include "com/mirastel/components/core/StageListeners.h"

#include "platform/display/Stage.h"

namespace com::mirastel::components::core {

void StageListeners::listen(const rt::DisplayObject& view, const std::string& type, const void* owner,
                            const std::string& name, rt::Listener fn) {
    rt::Stage* stage = view.stage();
    if (!stage) return;
    auto shared = stage->weak_from_this().lock();
    if (!shared) return;  // a stage without an owner cannot be left safely
    // Moving to another stage first takes the old listeners off, since keys_ records no stage of
    // its own.
    if (stage_.lock() != shared) clear();
    stage_ = shared;
    rt::CallbackKey key{owner, name};
    shared->addEventListener(type, key, std::move(fn));
    // Listening again under the same type, owner and name adds no second entry.
    for (auto& k : keys_)
        if (k.first == type && k.second == key) return;
    keys_.emplace_back(type, key);
}

void StageListeners::clear() {
    // If the stage is already gone, only the records are dropped.
    if (auto stage = stage_.lock())
        for (auto& [type, key] : keys_) stage->removeEventListener(type, key);
    keys_.clear();
    stage_.reset();
}

}  // namespace com::mirastel::components::core
