#pragma once
// Bakes a display object seen through filters into a bitmap (the grey copies of disabled buttons).
#include "platform/Filters.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"

namespace com::mirastel::utils {

class FilterGenerator {
public:
    // `target` is placed at the top-left of `source`'s own bounds and shows the baked pixels. The
    // source's display filters are cleared afterwards. A source with empty bounds leaves `target`
    // without pixel data.
    static void generate(rt::DisplayObject* source, rt::Bitmap* target, const rt::FilterList& filters);
};

}  // namespace com::mirastel::utils
