#pragma once
// Listeners that a view puts on the stage it stands on for the length of a gesture or of its stay
// on the stage. They are taken off the very stage they were put on, also when the view has left it
// in between, and at the latest when the view is destroyed, so no stage keeps calling a dead view.
#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/display/DisplayObject.h"

namespace com::mirastel::components::core {

class StageListeners {
public:
    StageListeners() = default;
    StageListeners(const StageListeners&) = delete;
    StageListeners& operator=(const StageListeners&) = delete;
    ~StageListeners() { clear(); }

    // Listens on the stage `view` stands on; nothing when it stands on none.
    void listen(const rt::DisplayObject& view, const std::string& type, const void* owner, const std::string& name,
                rt::Listener fn);
    void clear();
    bool active() const { return !keys_.empty(); }

private:
    std::weak_ptr<rt::DisplayObject> stage_;
    std::vector<std::pair<std::string, rt::CallbackKey>> keys_;
};

}  // namespace com::mirastel::components::core
