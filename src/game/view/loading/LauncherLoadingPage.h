#pragma once
// The launcher's loading page as the loading layer uses it: holds the launcher's page as its only
// child and passes progress and tips on through the launcher's page interface.
#include <memory>

#include "interfaces/ILoadingPage.h"
#include "platform/ModuleEntry.h"
#include "platform/display/Sprite.h"

namespace view::loading {

class LauncherLoadingPage : public rt::Sprite, public interfaces::ILoadingPage {
public:
    // Null when `page` does not offer the launcher's page interface.
    static std::shared_ptr<LauncherLoadingPage> wrap(std::shared_ptr<rt::DisplayObject> page);

    void setProgress(int done, int total) override;
    void setTip(const std::string& text) override;
    const std::shared_ptr<rt::DisplayObject>& page() const { return page_; }

private:
    std::shared_ptr<rt::DisplayObject> page_;
    rt::LoadingPageControl* control_ = nullptr;
};

}  // namespace view::loading
