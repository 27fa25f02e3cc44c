/*
 * Merges server messages into one cached alliance record and raises an event once the new values
 * are stored. updateMyAlliance applies partial refreshes section by section, while
 * updateMemberList and updateAllianceList replace their lists whole. beginEntry sets a flag that
 * makes the next refresh with base info drop leftovers first. setMyAlliance and resetRoleData
 * raise no event.
 */
#include "model/alliance/AllianceDataCache.h"

#include <algorithm>
#include <utility>

#include "enum/AllianceRefreshEnum.h"
#include "managers/ConfigDataCache.h"
#include "model/alliance/AllianceEvent.h"
#include "model/login/LoginDataCache.h"

namespace model::alliance {

using enums::AllianceRefreshEnum;
using protocol::alliance::AllianceMessage;

void AllianceDataCache::dispatch(const char* type) {
    AllianceEvent event(type);
    dispatchEvent(event);
}

// Null becomes a fresh empty record, since the other methods dereference myAlliance_ without a
// check.
void AllianceDataCache::setMyAlliance(Alliance alliance) {
    myAlliance_ = alliance ? std::move(alliance) : std::make_shared<AllianceMessage>();
}

AllianceDataCache::Member AllianceDataCache::myself() const {
    if (myAlliance_->id == 0 || !myAlliance_->memberList) return nullptr;
    const int32_t role = static_cast<int32_t>(model::login::LoginDataCache::getInstance()->roleID);
    for (const auto& m : *myAlliance_->memberList)
        if (m && m->id == role) return m;
    return nullptr;
}

void AllianceDataCache::setFindResult(Alliance result) {
    findResult_ = std::move(result);
    dispatch(AllianceEvent::ALLIANCE_FIND_RESULT_UPDATE);
}

// The optional marks what has been read, so even a configured 0 is looked up once; the first value
// then stays, as resetRoleData leaves the limits alone.
int32_t AllianceDataCache::limit(std::optional<int32_t>& cached, const char* key) {
    if (!cached) cached = managers::ConfigDataCache::getInstance()->getStaticConfig(key).asInt();
    return *cached;
}
int32_t AllianceDataCache::allianceMaxMemberCount() { return limit(maxMemberCount_, "allianceMaxMemberCount"); }
int32_t AllianceDataCache::minNameSize() { return limit(minNameSize_, "allianceNameMinSize"); }
int32_t AllianceDataCache::maxNameSize() { return limit(maxNameSize_, "allianceNameMaxSize"); }
int32_t AllianceDataCache::iconCount() { return limit(iconCount_, "allianceIconCount"); }
int32_t AllianceDataCache::maxAnnounceSize() { return limit(maxAnnounceSize_, "allianceAnnounceMaxSize"); }

void AllianceDataCache::updateMyAlliance(const AllianceMessage& message) {
    AllianceMessage& mine = *myAlliance_;
    // The flag is lowered only when base info is present, because && otherwise stops before the
    // exchange: a member-only refresh that arrives first leaves it set for the later one.
    const bool entry = message.hasUpdate(AllianceRefreshEnum::BASE_INFO) && std::exchange(entryPending_, false);
    if (entry) {
        // What the entry leaves out is gone: the applicants it does not list, and the members of an
        // alliance the role no longer belongs to.
        mine.applyList.clear();
        if (message.id == 0 || message.id == -1) mine.memberList.reset();
    }
    // Base info goes before the member section, which copies mine.id into the record: a refresh
    // naming alliance 7 with a new member stores that member with allianceID 7. Ids 0 and -1 both
    // mean no alliance and are stored as 0.
    if (message.hasUpdate(AllianceRefreshEnum::BASE_INFO)) {
        if (message.id == 0 || message.id == -1) {
            mine.id = 0;
            mine.name.clear();
            mine.description.clear();
            mine.icon = 0;
            mine.joinConditionType = 0;
        } else {
            mine.id = message.id;
            mine.name = message.name;
            mine.description = message.description;
            mine.icon = message.icon;
            mine.joinConditionType = message.joinConditionType;
        }
        // Members already held follow the new id, 0 after leaving. Outside an entry the list
        // itself stays, and myself returns none because of its id check.
        if (mine.memberList)
            for (const auto& m : *mine.memberList) m->allianceID = mine.id;
    }
    if (message.hasUpdate(AllianceRefreshEnum::MEMBER) && message.member) {
        if (!mine.memberList) mine.memberList.emplace();
        auto& list = *mine.memberList;
        const auto& refreshed = message.member;
        // The member's index is the key, not its id: index 3 with id 0 erases the record at index
        // 3, while a non-zero id replaces that record or appends a new one.
        auto found = std::find_if(list.begin(), list.end(), [&](const Member& m) { return m->index == refreshed->index; });
        if (refreshed->id != 0) {
            auto record = std::make_shared<protocol::alliance::AllianceMemberMessage>(*refreshed);
            record->allianceID = mine.id;
            if (found != list.end()) *found = std::move(record);
            else list.push_back(std::move(record));
        } else if (found != list.end()) {
            list.erase(found);
        }
    }
    if (message.hasUpdate(AllianceRefreshEnum::APPLY_LIST)) {
        // Applicants are matched by id, so one listed again replaces its entry in place instead of
        // appearing twice; those not listed stay.
        for (const auto& applicant : message.applyList) {
            auto found = std::find_if(mine.applyList.begin(), mine.applyList.end(),
                                      [&](const Member& a) { return a->id == applicant->id; });
            if (found != mine.applyList.end()) *found = applicant;
            else mine.applyList.push_back(applicant);
        }
    }
    if (message.hasUpdate(AllianceRefreshEnum::APPLY_RESULT)) {
        std::erase_if(mine.applyList, [&](const Member& a) { return a->id == message.applicantID; });
    }
    dispatch(AllianceEvent::MY_ALLIANCE_UPDATE);
}

void AllianceDataCache::updateMemberList(const std::vector<Member>& list) {
    myAlliance_->memberList = list;
    // The records are shared with the caller's list, so the id written here shows there too; with
    // no alliance set they keep the allianceID they came with.
    if (myAlliance_->id != 0)
        for (const auto& m : *myAlliance_->memberList) m->allianceID = myAlliance_->id;
    dispatch(AllianceEvent::MY_ALLIANCE_UPDATE);
}

void AllianceDataCache::updateAllianceList(const std::vector<Alliance>& list, int32_t allCount) {
    // Once stored, even an empty page differs from the unset optional that means no page has been
    // received.
    allianceList_ = list;
    allianceCount_ = allCount;
    dispatch(AllianceEvent::ALLIANCE_LIST_UPDATE);
}

void AllianceDataCache::updateReinforce(const protocol::alliance::PortArmyMessage* message) {
    portArmy_.changeFromMessage(message);
    dispatch(AllianceEvent::REINFORCE_UPDATE);
}

void AllianceDataCache::updateRecharge(int32_t week, int32_t total) {
    weekRecharge_ = week;
    totalRecharge_ = total;
    dispatch(AllianceEvent::RECHARGE_UPDATE);
}

void AllianceDataCache::updateRechargeReward(int32_t level, const std::vector<int32_t>& rewardList,
                                             const std::vector<bool>& hasGet) {
    rewardLevel_ = level;
    rewardList_ = rewardList;
    rewardHasGet_ = hasGet;
    dispatch(AllianceEvent::RECHARGE_REWARD_UPDATE);
}

// entryPending_ is left as it is, so a beginEntry made before this call still takes effect.
void AllianceDataCache::resetRoleData() {
    *myAlliance_ = AllianceMessage();  // the same object: views keep their pointer
    allianceList_.reset();
    allianceCount_ = 0;
    findResult_.reset();
    portArmy_ = PortArmyVo{};
    weekRecharge_ = totalRecharge_ = rewardLevel_ = 0;
    rewardList_.clear();
    rewardHasGet_.clear();
}

}  // namespace model::alliance
