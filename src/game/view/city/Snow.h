#pragma once
// One snowflake of the city's weather layer, taken from and returned to the object pool.
#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.h"

namespace view::city {

class Snow : public rt::Bitmap {
public:
    static constexpr const char* SNOWIMAGE = "com.mirastel.ui.city.SnowImage";

    // A pooled flake with the shared picture and a horizontal speed of -15 to 14.
    static std::shared_ptr<Snow> create();
    // Drops the picture and returns the flake to the pool.
    void dispose();

    int32_t flySpeed = 0;
};

}  // namespace view::city
