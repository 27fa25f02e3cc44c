/*
 * Both load calls post their reading and parsing to the application and return at once. The posted
 * task ends in finish, which stores the movie or the error before dispatching, so a listener can
 * read content() or lastError() straight away. A generation counter ties each task to the request
 * that posted it.
 */
#include "utils/loader/LoaderVo.h"

#include "model/swf/EffectFile.h"
#include "platform/Application.h"

namespace utils::loader {

using model::swf::EffectFile;
using model::swf::EffectMovie;

void LoaderVo::load(const std::string& requestUrl, const LoaderContext& context) {
    // Starting from 0, two loads in a row get 1 and 2; the first task may still read its file, but
    // finish drops its result.
    uint64_t gen = ++generation_;
    content_.reset();
    // The task holds a plain this; the weak pointer expires with the loader, so a task that runs
    // later stops before touching a member.
    std::weak_ptr<bool> alive = alive_;
    rt::Application::instance().post([this, alive, gen, requestUrl] {
        if (alive.expired()) return;
        auto bytes = rt::Application::instance().storage().read(requestUrl);
        if (!bytes) return finish(gen, nullptr, "cannot read " + requestUrl);
        std::string why;
        auto movie = EffectFile::read(*bytes, &why);
        finish(gen, movie, why);
    });
}

void LoaderVo::loadBytes(std::shared_ptr<const std::vector<uint8_t>> bytes, const LoaderContext& context) {
    uint64_t gen = ++generation_;
    content_.reset();
    std::weak_ptr<bool> alive = alive_;
    rt::Application::instance().post([this, alive, gen, bytes] {
        if (alive.expired()) return;
        std::string why = "no bytes";
        auto movie = bytes ? EffectFile::read(*bytes, &why) : nullptr;
        finish(gen, movie, why);
    });
}

void LoaderVo::unload() {
    ++generation_;
    content_.reset();
}

void LoaderVo::finish(uint64_t generation, std::shared_ptr<EffectMovie> movie, std::string error) {
    if (generation != generation_) return;  // unloaded or replaced meanwhile
    if (!movie) {
        lastError_ = std::move(error);
        rt::Event e(rt::Event::IO_ERROR);
        dispatchEvent(e);
        return;
    }
    content_ = std::move(movie);
    rt::Event e(rt::Event::COMPLETE);
    dispatchEvent(e);
}

}  // namespace utils::loader
