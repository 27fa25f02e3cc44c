#pragma once
// A window's editor-drawn button clip made into a working push button: the skin's clip `name` is
// replaced, at its place in its parent and at its position, by a PushButton built on that clip.
#include <memory>
#include <string>

#include "com/mirastel/components/button/PushButton.h"
#include "platform/display/MovieClip.h"

namespace com::mirastel::components::button {

std::shared_ptr<PushButton> pushButtonFromSkin(rt::MovieClip& skin, const std::string& name);

}  // namespace com::mirastel::components::button
