#pragma once
// The port's alliance panel. In an alliance: the header (emblem, name, members, reinforcing
// heroes), the member tab and, for senators and the leader, the applicant tab, the edit button,
// and the reinforcement page (one page per block of up to five heroes of one ally). In no
// alliance: eight rows of the alliance list with paging and the create tab. The search field
// filters the shown members or applicants by name; on the alliance tab it finds an alliance.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/hero/ReinforceHeroVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "view/build/BaseBuildingDetailInfo.h"

namespace com::mirastel::components::button {
class PushButton;
}
namespace view::utils {
class BitmapButton;
class VSwipePane;
}  // namespace view::utils

namespace view::alliance {

class AllianceItem;
class AllianceMemberItem;

class PortDetailInfoInAlliance : public view::build::BaseBuildingDetailInfo {
public:
    static constexpr const char* SKIN = "PortAllianSkin";
    static constexpr int TAB_MEMBER = 1;
    static constexpr int TAB_APPLICANT = 2;
    static constexpr int TAB_JOIN = 3;
    static constexpr int ITEM_PER_PAGE = 8;
    static constexpr double MEMBER_SPACE = 60, ALLIANCE_SPACE = 50;
    static constexpr double LIST_WIDTH = 320, LIST_HEIGHT = 360;
    static constexpr double HEAD_SPACE = 88, HEAD_SCALE = 0.9;
    static constexpr int HEADS = 5;
    // A player's heroes fill at most this many pages of the reinforcement page.
    static constexpr int PAGES_PER_PLAYER = 3;
    using Button = std::shared_ptr<com::mirastel::components::button::PushButton>;

    // One page of the reinforcement page: whose heroes, and which of that player's pages.
    struct ReinforcePage {
        int32_t playerID = 0;
        int index = 0;
        bool operator==(const ReinforcePage&) const = default;
    };
    // Pages in the order they are met walking the list: a player's 1st-5th hero open and fill the
    // player's first page, the 6th-10th the second, the 11th and later the third.
    static std::vector<ReinforcePage> buildPages(const std::vector<std::shared_ptr<model::hero::ReinforceHeroVo>>& heroes);
    // The heroes of `page` in list order (the whole rest of the list for a third page).
    static std::vector<std::shared_ptr<model::hero::ReinforceHeroVo>> heroesOf(
        const std::vector<std::shared_ptr<model::hero::ReinforceHeroVo>>& heroes, const ReinforcePage& page);

    PortDetailInfoInAlliance();
    ~PortDetailInfoInAlliance() override;

    void changeTab(int tab);

    int selectedTab() const { return selectedTab_; }
    int page() const { return page_; }
    int totalPage() const { return totalPage_; }
    int currentForce() const { return currentForce_; }
    int numPlayer() const { return static_cast<int>(playerList_.size()); }
    const std::vector<ReinforcePage>& playerList() const { return playerList_; }

    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }
    const Button& tabMember() const { return tabMember_; }
    const Button& tabApplicant() const { return tabApplicant_; }
    const Button& tabAlliance() const { return tabAlliance_; }
    const Button& tabCreate() const { return tabCreate_; }
    const Button& pbSearch() const { return pbSearch_; }
    const Button& pbPreviousPage() const { return pbPreviousPage_; }
    const Button& pbNextPage() const { return pbNextPage_; }
    const Button& pbPreviousReinforce() const { return pbPreviousReinforce_; }
    const Button& pbNextReinforce() const { return pbNextReinforce_; }
    const std::shared_ptr<utils::BitmapButton>& pbEdit() const { return pbEdit_; }
    const std::shared_ptr<utils::BitmapButton>& pbQuit() const { return pbQuit_; }
    const std::shared_ptr<utils::BitmapButton>& pbRetreat() const { return pbRetreat_; }
    const std::shared_ptr<rt::TextField>& txName() const { return txName_; }
    const std::shared_ptr<rt::TextField>& txMemberCount() const { return txMemberCount_; }
    const std::shared_ptr<rt::TextField>& txUnitCount() const { return txUnitCount_; }
    const std::shared_ptr<rt::TextField>& txSearch() const { return txSearch_; }
    const std::shared_ptr<rt::TextField>& txSearchGuide() const { return txSearchGuide_; }
    const std::shared_ptr<rt::TextField>& txPage() const { return txPage_; }
    const std::shared_ptr<rt::TextField>& txReinforce() const { return txReinforce_; }
    const std::shared_ptr<rt::TextField>& txPlayerName() const { return txPlayerName_; }
    const std::shared_ptr<rt::Bitmap>& icon() const { return icon_; }
    const std::shared_ptr<utils::VSwipePane>& swipePane() const { return swipePane_; }
    // The member or applicant rows the pane holds now.
    std::vector<std::shared_ptr<AllianceMemberItem>> shownRows() const;
    const std::vector<std::shared_ptr<AllianceItem>>& itemList2() const { return itemList2_; }
    const std::shared_ptr<rt::Sprite>& heads() const { return heads_; }
    const std::array<std::shared_ptr<rt::Bitmap>, HEADS>& headImgs() const { return headImgs_; }

private:
    void onAdded();
    void onRemoved();
    void onClick(rt::Event& e);
    void onRowClick(rt::Event& e);
    void onSearchChanged();
    void refresh(const std::string& type);
    void showMyAlliance();
    void drawTab();
    void drawMembers();
    void fillAllianceRows();
    void showFindResult();
    void clearAllianceRows();
    void goToPage(int page);
    void drawReinforce();
    void retreat();
    void showPortForm(bool modify);
    void follow(bool on);

    std::shared_ptr<rt::MovieClip> skin_;
    Button tabMember_, tabApplicant_, tabAlliance_, tabCreate_, pbSearch_;
    Button pbPreviousPage_, pbNextPage_, pbPreviousReinforce_, pbNextReinforce_;
    std::shared_ptr<utils::BitmapButton> pbEdit_, pbQuit_, pbRetreat_;
    std::shared_ptr<rt::TextField> txName_, txMemberCount_, txUnitCount_, txSearch_, txSearchGuide_, txPage_;
    std::shared_ptr<rt::TextField> txReinforce_, txPlayerName_;
    std::shared_ptr<rt::Bitmap> icon_;
    std::shared_ptr<utils::VSwipePane> swipePane_;
    std::vector<std::shared_ptr<AllianceMemberItem>> itemList_;
    std::vector<std::shared_ptr<AllianceItem>> itemList2_;
    std::shared_ptr<rt::Sprite> heads_;
    std::array<std::shared_ptr<rt::Bitmap>, HEADS> headImgs_;
    Button selectedTabButton_;
    int selectedTab_ = 0;
    int page_ = 1;
    int totalPage_ = 1;
    int currentForce_ = 0;
    std::vector<ReinforcePage> playerList_;
};

}  // namespace view::alliance
