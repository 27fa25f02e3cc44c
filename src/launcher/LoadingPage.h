#pragma once
// The loading screen of the whole start-up, built on the layout LoadingSkin (txTip, txProgress,
// progressBar). The launcher shows the update on it and hands it to the game module, which drives it
// through setProgress and setTip only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ModuleEntry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "Timer.h"

namespace launcher {

class LoadingPage : public rt::Sprite, public rt::LoadingPageControl {
public:
    static constexpr int WIDTH = 588;
    static constexpr int TIP_INTERVAL_MS = 5000;
    static constexpr const char* VERSION_LABEL = "v1.0.0";

    // Builds the page and wires its stage events (needs shared ownership).
    static std::shared_ptr<LoadingPage> create();
    LoadingPage();
    ~LoadingPage() override;

    void setProgress(double n, double total) override;
    void setTip(const std::string& text) override;
    // Splits `text` on "|" into the notes that rotate in the tip line every 5 s, the next one at once.
    void loadUpdata(const std::string& text);
    // Status picture DownloadUpdata (true) or LoadingGame (false).
    void isDownloading(bool flag = true);

    // The placed children, for the game module's loading layer and for tests.
    const std::shared_ptr<rt::TextField>& txTip() const { return txTip_; }
    const std::shared_ptr<rt::TextField>& txProgress() const { return txProgress_; }
    const std::shared_ptr<rt::Bitmap>& progressBar() const { return progressBar_; }
    const std::shared_ptr<rt::Bitmap>& loadStatus() const { return loadStatus_; }
    const std::shared_ptr<rt::TextField>& version() const { return version_; }
    const std::vector<std::string>& tipArray() const { return tipArray_; }
    bool rotating() const { return timer_ && timer_->running(); }

private:
    void build();
    void showNextTip();

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> txTip_;
    std::shared_ptr<rt::TextField> txProgress_;
    std::shared_ptr<rt::Bitmap> progressBar_;
    std::shared_ptr<rt::Bitmap> loadStatus_;
    std::shared_ptr<rt::TextField> version_;
    std::vector<std::string> tipArray_;
    size_t tipsNum_ = 0;
    std::unique_ptr<Timer> timer_;
};

}  // namespace launcher
