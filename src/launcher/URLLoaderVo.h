#pragma once
// The launcher's URL loader: a loader that also carries the URL it was last pointed at.
#include <string>

#include "platform/UrlLoader.h"

namespace launcher {

class URLLoaderVo : public rt::UrlLoader {
public:
    std::string url;
};

}  // namespace launcher
