#pragma once
// The screenshots of a run: each "--screenshot" value is "FRAME:PATH" (the frame, then the file) or
// a plain "PATH", taken at the frame of "--screenshot-frame". The run ends after the last one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace launcher {

class ScreenshotPlan {
public:
    struct Shot {
        uint64_t frame;
        std::string path;
    };
    // Nothing, with `error` set, when a value has an empty path or a frame below 1.
    // `what` names the files in the error ("screenshot").
    static std::optional<ScreenshotPlan> parse(const std::vector<std::string>& values, int defaultFrame,
                                               std::string* error, const std::string& what = "screenshot");

    // The files to write at `frame`, in the order given.
    std::vector<std::string> dueAt(uint64_t frame) const;
    uint64_t lastFrame() const;
    bool empty() const { return shots_.empty(); }
    const std::vector<Shot>& shots() const { return shots_; }

private:
    std::vector<Shot> shots_;
};

}  // namespace launcher
