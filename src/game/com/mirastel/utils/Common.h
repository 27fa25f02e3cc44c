#pragma once
// Shared colour filters and the font name of the component library.
#include "platform/Filters.h"

namespace com::mirastel::utils {

class Common {
public:
    // Every colour becomes the grey of its weighted luminance; alpha is unchanged.
    static inline const rt::ColorMatrixFilter GRAY_FILTER{{0.3086, 0.6094, 0.082, 0, 0,  //
                                                           0.3086, 0.6094, 0.082, 0, 0,  //
                                                           0.3086, 0.6094, 0.082, 0, 0,  //
                                                           0, 0, 0, 1, 0}};
    static inline const rt::ColorMatrixFilter NO_FILTER{{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}};
    static constexpr const char* DEFAULT_FONT = "黑体";
};

}  // namespace com::mirastel::utils
