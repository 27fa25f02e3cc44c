#pragma once
// A text description of what the stage shows: one line per visible display object, in drawing
// order, indented by its depth in the tree:
//   <type> "<name>" <left> <top> <right> <bottom>[ "<text>"]
// with the object's type (its C++ class), its name, its bounds in stage coordinates (whole pixels)
// and the text it shows, if any ('"', '\' and line breaks escaped). Hidden objects (not visible or
// fully transparent) and masks are left out with everything under them. Scripted runs write it to
// let a program check what a player would see at a given frame.
#include <string>

namespace rt {
class DisplayObject;
}

namespace launcher {

std::string describeStage(const rt::DisplayObject& root);

}  // namespace launcher
