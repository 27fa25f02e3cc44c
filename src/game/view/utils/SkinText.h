#pragma once
// A text field placed in an editor-drawn layout, made to take no clicks, so that a tap on it
// reaches whatever it is drawn over.
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace view::utils {

std::shared_ptr<rt::TextField> skinText(rt::MovieClip& skin, const std::string& name);

}  // namespace view::utils
