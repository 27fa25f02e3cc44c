/*
 * Wraps a page from the launcher in a sprite and forwards progress and tips to it.
 */
#include "view/loading/LauncherLoadingPage.h"

namespace view::loading {

std::shared_ptr<LauncherLoadingPage> LauncherLoadingPage::wrap(std::shared_ptr<rt::DisplayObject> page) {
    auto* control = dynamic_cast<rt::LoadingPageControl*>(page.get());
    if (!control) return nullptr;
    auto wrapper = std::make_shared<LauncherLoadingPage>();
    wrapper->page_ = std::move(page);
    // Points into the object page_ owns, so it stays valid as long as page_ is held.
    wrapper->control_ = control;
    wrapper->addChild(wrapper->page_);
    return wrapper;
}

void LauncherLoadingPage::setProgress(int done, int total) { control_->setProgress(done, total); }

void LauncherLoadingPage::setTip(const std::string& text) { control_->setTip(text); }

}  // namespace view::loading
