/*
 * Builds a server's entry with its name and an empty bitmap, which setStatus fills later.
 */
#include "view/login/ServerItem.h"

#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"

namespace view::login {

ServerItem::ServerItem(std::string serverName) : serverName_(std::move(serverName)) {
    skin = rt::SkinLibrary::build(SKIN);
    skin->setMouseChildren(false);
    addChild(skin);
    txLabel = rt::SkinLibrary::child<rt::TextField>(*skin, "txLabel");
    txLabel->setText(serverName_);
    badge = std::make_shared<rt::Bitmap>();
    rt::SkinLibrary::child<rt::Sprite>(*skin, "mcBadge")->addChild(badge);
    setMouseChildren(false);
    setButtonMode(true);
}

// The status is stored even when it has no badge: after 1 and then 7, status() is 7 while
// badgeName() stays "EasyEnter".
void ServerItem::setStatus(int value) {
    status_ = value;
    const char* name = value == 0 ? BADGE_FULL : value == 1 ? BADGE_EASY : nullptr;
    if (!name) return;
    badgeName_ = name;
    badge->setBitmapData(::utils::GameResource::getBitmapResource(name));
}

}  // namespace view::login
