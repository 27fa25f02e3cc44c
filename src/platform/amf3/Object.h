#pragma once
// An AMF3 object: its class alias ("" for an anonymous object), the sealed members in the order of
// its traits, and, for a dynamic object, the dynamic members in order.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/amf3/Value.h"

namespace rt::amf3 {

struct Object {
    std::string className;
    bool dynamic = false;
    std::vector<std::pair<std::string, Value>> sealed;
    std::vector<std::pair<std::string, Value>> dynamicMembers;

    // An anonymous dynamic object (what a plain `{}` is).
    static ObjectPtr anonymous();
    // A typed object with the given alias and no members yet.
    static ObjectPtr typed(std::string alias);

    // The member `name` (sealed first, then dynamic), or null.
    const Value* get(std::string_view name) const;
    // Sets a sealed member when the traits have it; else a dynamic member of a dynamic object,
    // else appends a sealed member.
    void set(const std::string& name, Value v);
};

}  // namespace rt::amf3
