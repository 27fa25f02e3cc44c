/*
 * Turns option values into pairs of frame and file and tells which files are due at a frame. One
 * bad value rejects the whole plan. The pairs keep the given order and are not sorted by frame, so
 * both look-ups scan the whole list.
 */
#include "ScreenshotPlan.h"

#include <algorithm>
#include <charconv>

namespace launcher {

std::optional<ScreenshotPlan> ScreenshotPlan::parse(const std::vector<std::string>& values, int defaultFrame,
                                                    std::string* error, const std::string& what) {
    constexpr uint64_t kMaxFrame = 100000000;
    ScreenshotPlan plan;
    for (const std::string& v : values) {
        // Raising a default below 1 also keeps a negative number from becoming a huge unsigned
        // one.
        uint64_t frame = defaultFrame < 1 ? 1 : static_cast<uint64_t>(defaultFrame);
        std::string path = v;
        // "FRAME:PATH" when the text before the first colon is all digits; anything else is a path.
        const size_t colon = v.find(':');
        // "120:out.png" gives frame 120 and "out.png", while "shots:a.png" and ":a.png" stay whole
        // paths.
        if (colon != std::string::npos && colon > 0 &&
            v.find_first_not_of("0123456789") == colon) {
            uint64_t f = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + colon, f);
            // ec reports a number too large for 64 bits; the range test refuses "0:a.png".
            if (ec != std::errc{} || end != v.data() + colon || f < 1 || f > kMaxFrame) {
                if (error) *error = "the " + what + " frame of \"" + v + "\" must be from 1 to " + std::to_string(kMaxFrame);
                return std::nullopt;
            }
            frame = f;
            path = v.substr(colon + 1);
        }
        // Catches an empty value as well as "60:".
        if (path.empty()) {
            if (error) *error = "the " + what + " \"" + v + "\" names no file";
            return std::nullopt;
        }
        plan.shots_.push_back({frame, path});
    }
    return plan;
}

std::vector<std::string> ScreenshotPlan::dueAt(uint64_t frame) const {
    std::vector<std::string> out;
    for (const Shot& s : shots_)
        if (s.frame == frame) out.push_back(s.path);
    return out;
}

uint64_t ScreenshotPlan::lastFrame() const {
    // An empty plan gives 0, which is below the frames parse() accepts.
    uint64_t last = 0;
    for (const Shot& s : shots_) last = std::max(last, s.frame);
    return last;
}

}  // namespace launcher
