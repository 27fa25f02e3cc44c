#pragma once
// The content loader of effect movies, with the URL it was asked for attached. A load completes on
// a later frame (IO phase) with COMPLETE and `content()`, or with IO_ERROR.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/swf/EffectMovie.h"
#include "platform/Event.h"

namespace utils::loader {

// How loaded content joins the application. Effect movies are data only: nothing they hold is ever
// run, so no code is imported whatever the source.
struct LoaderContext {
    bool checkPolicyFile = false;
    bool allowCodeImport = false;
};

class LoaderVo : public rt::EventDispatcher {
public:
    std::string url;

    // Reads the file at a URL of the confined file roots.
    void load(const std::string& requestUrl, const LoaderContext& context);
    // Reads an effect movie from unscrambled file bytes.
    void loadBytes(std::shared_ptr<const std::vector<uint8_t>> bytes, const LoaderContext& context);
    // Drops the content and cancels a load under way.
    void unload();

    const std::shared_ptr<model::swf::EffectMovie>& content() const { return content_; }
    // Why the last load failed (for logs).
    const std::string& lastError() const { return lastError_; }

private:
    void finish(uint64_t generation, std::shared_ptr<model::swf::EffectMovie> movie, std::string error);
    std::shared_ptr<model::swf::EffectMovie> content_;
    std::string lastError_;
    uint64_t generation_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace utils::loader
