/*
 * Keeps one menu and refills it for each player. show hands the record to setPlayer, which works
 * out job and alliance, picks the items and sizes the bubble; only then is the menu placed,
 * because its position depends on its height. A press later reaches doFunc, which turns the item
 * id into a controller request or a detail tip, using the player, job and alliance that setPlayer
 * stored.
 */
#include "view/utils/PlayerMenu.h"

#include <string>

#include "controller/AllianceController.h"
#include "controller/SocialController.h"
#include "enum/AllianceJobEnum.h"
#include "enum/PlayerMenuItemEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/social/FriendDataCache.h"
#include "platform/text/HtmlText.h"

namespace view::utils {

namespace {
using enums::AllianceJobEnum;
using Item = enums::PlayerMenuItemEnum;

// The friend slot that holds the player with this id, or -1.
int32_t friendSlot(int32_t id) {
    const auto list = model::social::FriendDataCache::getInstance()->friendList();
    // Null entries are skipped but still counted, so the result is an index into the full list, as
    // delFriend takes it.
    for (size_t slot = 0; slot < list.size(); ++slot)
        if (list[slot] && list[slot]->id == id) return static_cast<int32_t>(slot);
    return -1;
}

std::string detailLine(int32_t line, std::string_view key, const std::string& value) {
    const auto text = managers::LanguageManager::getStringFromFile("PlayerDetail", line);
    // The value is escaped because it ends up in html; the language text is not, so it can carry
    // markup of its own. A missing text counts as empty.
    return "<br>" + managers::LanguageManager::fill(text.value_or(""), {{key, rt::HtmlText::escape(value)}});
}
}  // namespace

PlayerMenu::PlayerMenu() {
    space = SPACE;
    padding = PADDING;
    makeBubble(BACKGROUND, WIDTH);
    // Gives the still empty bubble its starting height of 2 * PADDING = 20.
    updateSize();
}

std::shared_ptr<PlayerMenu> PlayerMenu::show(std::shared_ptr<model::social::PlayerVo> player, int x, int y) {
    if (!_instance) _instance = std::make_shared<PlayerMenu>();
    _instance->setPlayer(std::move(player));
    _instance->showBubbleAt(x, y, BELOW_TAP);
    return _instance;
}

void PlayerMenu::setPlayer(std::shared_ptr<model::social::PlayerVo> player) {
    clear();
    _player = std::move(player);
    // Reset first, so that a null player does not keep the job and alliance of the one shown
    // before.
    job_ = allianceID_ = 0;
    if (_player) {
        job_ = _player->job;
        allianceID_ = _player->allianceID;
        auto* alliances = model::alliance::AllianceDataCache::getInstance();
        const auto& mine = *alliances->myAlliance();
        // The own member list knows the player's place better than a record from elsewhere.
        if (mine.id != 0 && mine.memberList)
            for (const auto& m : *mine.memberList)
                if (m && m->id == _player->id) {
                    job_ = m->job;
                    allianceID_ = mine.id;
                }

        auto* friends = model::social::FriendDataCache::getInstance();
        // The test is given the friend cache's own record for this id, not the object the caller
        // passed in.
        const bool isFriend = friends->isFriend(friends->getPlayerByID(_player->id));
        if (isFriend) {
            addItem(Item::LOOK_DETAIL);
            addItem(Item::REMOVE_FRIEND);
        } else {
            addItem(Item::ADD_FRIEND);
        }
        // An own alliance id of 0 means no alliance, and then none of the alliance items are
        // considered.
        if (mine.id != 0) {
            const auto myself = alliances->myself();
            if (allianceID_ == mine.id) {
                // A friend already got this item above; without the test it would appear twice.
                if (!isFriend) addItem(Item::LOOK_DETAIL);
                // Officer items only on a member whose job is known: a job of 0 would make
                // Promote hand over the leadership.
                if (myself && myself->job == AllianceJobEnum::BOSS && job_ >= AllianceJobEnum::MEMBER) {
                    // A senator gets Demote ahead of the two items that every member handled here
                    // gets.
                    if (job_ == AllianceJobEnum::SENATOR) addItem(Item::ALLIANCE_DEMOTE);
                    addItem(Item::ALLIANCE_PROMOTE);
                    addItem(Item::ALLIANCE_KCIK);
                }
            } else if (allianceID_ == 0 && myself && myself->job >= AllianceJobEnum::SENATOR) {
                addItem(Item::INVITE_JOIN_ALLIANCE);
            }
        }
    }
    // Runs for a null player too, so the emptied bubble shrinks back to its two paddings.
    updateSize();
}

std::vector<int32_t> PlayerMenu::itemIDs() const {
    std::vector<int32_t> ids;
    for (const auto& b : itemList) ids.push_back(std::stoi(b->name()));
    // std::stoi throws on a name that is not a number; addItem writes each name with
    // std::to_string, which keeps this parse valid.
    return ids;
}

std::shared_ptr<BitmapButton> PlayerMenu::createItem(int id) { return Item::getItem(id); }

void PlayerMenu::updateSize() {
    fitBubble();
}

void PlayerMenu::doFunc(int id) {
    if (!_player) return;
    const int32_t playerID = _player->id;
    auto* alliances = controller::AllianceController::getInstance();
    switch (id) {
        case Item::ADD_FRIEND: controller::SocialController::getInstance()->addFriend(playerID); break;
        case Item::LOOK_DETAIL: showDetail(); break;
        case Item::REMOVE_FRIEND:
            // The slot is looked up at the press, since the list may have changed after the menu
            // was filled; a player no longer in it gives -1 and no request goes out.
            if (const int32_t slot = friendSlot(playerID); slot >= 0) controller::SocialController::getInstance()->delFriend(slot);
            break;
        case Item::ALLIANCE_KCIK: alliances->kickMember(playerID); break;
        case Item::ALLIANCE_PROMOTE:
            // Promoting a plain member raises the job, while promoting anyone else hands over the
            // leadership. job_ is the value read when the menu was filled.
            if (job_ == AllianceJobEnum::MEMBER)
                alliances->setJob(playerID, true);
            else
                alliances->transferLeader(playerID);
            break;
        case Item::ALLIANCE_DEMOTE: alliances->setJob(playerID, false); break;
        default: break;  // an invitation has no request to carry it
    }
}

// The record's name, then its level, rank and alliance as far as it holds them.
void PlayerMenu::showDetail() const {
    std::string html = rt::HtmlText::escape(_player->name);
    std::string alliance = _player->allianceName;
    const auto& mine = *model::alliance::AllianceDataCache::getInstance()->myAlliance();
    // A record without an alliance name borrows the own alliance's when the ids match; the test
    // against 0 keeps two players without an alliance from counting as a match.
    if (alliance.empty() && allianceID_ != 0 && allianceID_ == mine.id) alliance = mine.name;
    if (_player->level > 0) html += detailLine(1, "level", std::to_string(_player->level));
    if (_player->rank > 0) html += detailLine(2, "rank", std::to_string(_player->rank));
    if (!alliance.empty()) html += detailLine(3, "alliance", alliance);
    if (auto tips = managers::StageManager::tipLayer()) tips->showTipWin(html);
}

}  // namespace view::utils
