/*
 * Builds the start-up screen from a skin, a status picture and a version label, then updates it
 * from a progress ratio, a tip text or a list of rotating notes. The setters use the child objects
 * without a null check, so build() has to run first, which create() sees to. The notes and
 * setTip() write to the same text field, so a running rotation overwrites a tip at its next tick.
 */
#include "LoadingPage.h"

#include <cmath>
#include <cstdio>

#include "platform/assets/AssetLibrary.h"
#include "platform/skin/SkinLibrary.h"

namespace launcher {
namespace {
constexpr const char* DOWNLOAD_UPDATA = "DownloadUpdata";
constexpr const char* LOADING_GAME = "LoadingGame";

// Empty pieces are kept, so the result has at least one entry: "a||b" gives "a", "" and "b", and
// an empty text gives one empty note.
std::vector<std::string> splitNotes(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t bar = text.find('|', start);
        out.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}
}  // namespace

std::shared_ptr<LoadingPage> LoadingPage::create() {
    auto page = std::make_shared<LoadingPage>();
    page->build();
    return page;
}

LoadingPage::LoadingPage() = default;
LoadingPage::~LoadingPage() = default;

void LoadingPage::build() {
    skin_ = rt::SkinLibrary::build("LoadingSkin");
    addChild(skin_);
    txTip_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txTip");
    txProgress_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txProgress");
    progressBar_ = rt::SkinLibrary::child<rt::Bitmap>(*skin_, "progressBar");

    loadStatus_ = std::make_shared<rt::Bitmap>(rt::AssetLibrary::getBitmap(LOADING_GAME));
    loadStatus_->setName("loadStatus");
    loadStatus_->setX(448);
    loadStatus_->setY(480);
    addChild(loadStatus_);

    version_ = rt::TextField::create();
    version_->setName("version");
    rt::TextFormat f;
    f.font = "黑体";
    f.size = 16;
    f.color = 0xFFFFFF;
    version_->setDefaultTextFormat(f);
    version_->setWidth(100);
    version_->setHeight(22);
    version_->setX(1020);
    version_->setY(610);
    version_->setText(VERSION_LABEL);
    addChild(version_);

    // Leaving the stage (the hand-over) ends the note rotation; a later loadUpdata starts a new one.
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onRemoved", [this](rt::Event& e) {
        if (e.target() != this) return;
        timer_.reset();
    });
}

void LoadingPage::setProgress(double n, double total) {
    double ratio = n / total;
    // 0/0 is not a number and would pass both range tests, so it is caught by name and shown as 0.
    // A plain 1 of 100 gives a bar 5.88 wide and the text "1.00%".
    if (std::isnan(ratio) || ratio < 0) ratio = 0;
    if (ratio > 1) ratio = 1;
    progressBar_->setWidth(WIDTH * ratio);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f%%", ratio * 100);
    txProgress_->setText(buf);
}

void LoadingPage::setTip(const std::string& text) { txTip_->setText(text); }

void LoadingPage::loadUpdata(const std::string& text) {
    tipArray_ = splitNotes(text);
    // The timer is reused until leaving the stage drops it. tipsNum_ is kept as well, so new notes
    // start at the position the old ones had reached.
    if (!timer_) timer_ = std::make_unique<Timer>(TIP_INTERVAL_MS, 0, [this] { showNextTip(); });
    timer_->start();
    showNextTip();
}

void LoadingPage::showNextTip() {
    if (tipArray_.empty()) return;
    // A shorter list can leave the index past its end: at index 4 with two new notes the rotation
    // starts again at 0.
    if (tipsNum_ >= tipArray_.size()) tipsNum_ = 0;
    txTip_->setText(tipArray_[tipsNum_]);
    tipsNum_ = (tipsNum_ + 1) % tipArray_.size();
}

void LoadingPage::isDownloading(bool flag) {
    loadStatus_->setBitmapData(rt::AssetLibrary::getBitmap(flag ? DOWNLOAD_UPDATA : LOADING_GAME));
}

}  // namespace launcher
