/*
 * Runs the port page that lists members, applicants or alliances and shows the reinforcements in
 * the port. While on stage it listens to AllianceDataCache: requests go out through
 * AllianceController, and the cache events they lead to redraw the page from the cached data.
 * changeTab and drawTab decide which list is visible, and the search text filters members locally
 * or is sent as an alliance search. Reinforcing heroes are split into pages by player, with
 * currentForce_ pointing into playerList_. Row taps are handled apart from the other controls,
 * which share one click listener on the skin.
 */
#include "view/alliance/PortDetailInfoInAlliance.h"

#include <algorithm>

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/AllianceController.h"
#include "enum/AllianceJobEnum.h"
#include "enum/BuildingEnum.h"
#include "enum/FixedBuildingPosition.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/alliance/AllianceEvent.h"
#include "model/login/LoginDataCache.h"
#include "model/social/PlayerVo.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/alliance/AllianceItem.h"
#include "view/alliance/AllianceMemberItem.h"
#include "view/alliance/PortDetailInfo.h"
#include "view/army/ReinforceWin.h"
#include "view/build/BuildInfoPage.h"
#include "view/build/BuildWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/AllianceMenu.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/PlayerMenu.h"
#include "view/utils/VSwipePane.h"
#include "view/utils/CommonButton.h"

namespace view::alliance {
namespace {
using model::alliance::AllianceEvent;
using Heroes = std::vector<std::shared_ptr<model::hero::ReinforceHeroVo>>;

// The list column on the left, beside the port's picture; the header, the search and the
// reinforcement page to its right, clear of the window's upgrade button.
constexpr double LIST_X = 20, LIST_Y = -22;
constexpr double ICON_X = 380, ICON_Y = 40;
constexpr double EDIT_X = 760, EDIT_Y = 36, QUIT_X = 760, QUIT_Y = 92, RETREAT_X = 540, RETREAT_Y = 306;
constexpr double HEADS_X = 420, HEADS_Y = 230;
const char* const SEARCH_MEMBER = "搜索成员";
const char* const SEARCH_ALLIANCE = "搜索公会";

model::alliance::AllianceDataCache& allianceData() { return *model::alliance::AllianceDataCache::getInstance(); }
controller::AllianceController& alliances() { return *controller::AllianceController::getInstance(); }

// Climbs from the tapped object to its parents, so a tap on a label or a head inside a control
// counts for the control. Addresses are compared as void pointers, which needs the control's
// DisplayObject part at the address passed in.
bool isTarget(const rt::Event& e, const void* control) {
    for (auto* d = dynamic_cast<rt::DisplayObject*>(e.target()); d; d = d->parent())
        if (static_cast<const void*>(d) == control) return true;
    return false;
}

// Matches a part anywhere in the name, with upper and lower case distinct. An empty part matches
// every name, so an empty search shows the full list.
bool nameHas(const std::string& name, const std::string& part) { return part.empty() || name.find(part) != std::string::npos; }
}  // namespace

// Gives one entry for each block of HEADS heroes a player has, up to PAGES_PER_PLAYER. A page is
// added when its first hero is met, so the pages follow the hero list and one player's pages need
// not be adjacent. With three heads to a page, say, heroes A A A B A give A page 0, B page 0, A
// page 1.
std::vector<PortDetailInfoInAlliance::ReinforcePage> PortDetailInfoInAlliance::buildPages(const Heroes& heroes) {
    std::vector<ReinforcePage> pages;
    std::vector<std::pair<int32_t, int>> seen;  // player id, heroes met so far
    for (const auto& h : heroes) {
        if (!h) continue;
        auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == h->playerID; });
        // Insert returns the new entry's position, so the count below works the same for a new and
        // a known player.
        if (it == seen.end()) it = seen.insert(seen.end(), {h->playerID, 0});
        const int n = it->second++;
        // Only the hero that opens a block adds a page. With three heads and at most two pages,
        // say, heroes 0 and 3 of a player add pages 0 and 1, while hero 6 would open page 2 and
        // adds none.
        if (n % HEADS == 0 && n / HEADS < PAGES_PER_PLAYER) pages.push_back({h->playerID, n / HEADS});
    }
    return pages;
}

// Counts one player's heroes in the same order as buildPages, skipping null entries alike, so both
// agree on which hero belongs to which page. The two must change together.
Heroes PortDetailInfoInAlliance::heroesOf(const Heroes& heroes, const ReinforcePage& page) {
    Heroes out;
    int n = 0;
    for (const auto& h : heroes) {
        if (!h || h->playerID != page.playerID) continue;
        // Heroes beyond the last page are counted to that page, so the result can hold more than
        // HEADS entries; drawReinforce stops at its number of head bitmaps.
        const int index = std::min(n++ / HEADS, PAGES_PER_PLAYER - 1);
        if (index == page.index) out.push_back(h);
    }
    return out;
}

PortDetailInfoInAlliance::PortDetailInfoInAlliance() {
    using com::mirastel::components::button::pushButtonFromSkin;
    skin_ = rt::SkinLibrary::build(SKIN);
    skin_->setName("PortDetailInfoInAlliance");
    viewComponent_ = skin_;
    tabMember_ = pushButtonFromSkin(*skin_, "tabMember");
    tabApplicant_ = pushButtonFromSkin(*skin_, "tabApplicant");
    tabAlliance_ = pushButtonFromSkin(*skin_, "tabAlliance");
    tabCreate_ = pushButtonFromSkin(*skin_, "tabCreate");
    pbSearch_ = pushButtonFromSkin(*skin_, "pbSearch");
    pbPreviousPage_ = pushButtonFromSkin(*skin_, "pbPreviousPage");
    pbNextPage_ = pushButtonFromSkin(*skin_, "pbNextPage");
    pbPreviousReinforce_ = pushButtonFromSkin(*skin_, "pbPreviousReinforce");
    pbNextReinforce_ = pushButtonFromSkin(*skin_, "pbNextReinforce");
    // Fetches a label from the skin and keeps it from taking taps. The search input is fetched
    // without this helper, since it has to accept clicks and typing.
    auto text = [this](const char* name) {
        auto t = rt::SkinLibrary::child<rt::TextField>(*skin_, name);
        t->setMouseEnabled(false);
        return t;
    };
    txName_ = text("txName");
    txMemberCount_ = text("txMemberCount");
    txUnitCount_ = text("txUnitCount");
    txSearch_ = text("txSearch");
    txPage_ = text("txPage");
    txReinforce_ = text("txReinforce");
    txPlayerName_ = text("txPlayerName");
    txSearchGuide_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txSearchGuide");
    txSearchGuide_->setText("");
    txSearchGuide_->addEventListener(rt::Event::CHANGE, this, "PortDetailInfoInAlliance.search",
                                     [this](rt::Event&) { onSearchChanged(); });

    icon_ = std::make_shared<rt::Bitmap>();
    icon_->setName("icon");
    icon_->setX(ICON_X);
    icon_->setY(ICON_Y);
    skin_->addChild(icon_);
    pbEdit_ = view::utils::CommonButton::green(enums::InternalLanguageEnum::EDIT, "pbEdit");
    pbEdit_->setX(EDIT_X);
    pbEdit_->setY(EDIT_Y);
    pbQuit_ = view::utils::CommonButton::red(enums::InternalLanguageEnum::QUIT, "pbQuit");
    pbQuit_->setX(QUIT_X);
    pbQuit_->setY(QUIT_Y);
    pbRetreat_ = view::utils::CommonButton::red(enums::InternalLanguageEnum::RETURN_ALLIANCE_ARMY, "pbRetreat");
    pbRetreat_->setX(RETREAT_X);
    pbRetreat_->setY(RETREAT_Y);
    for (const auto& b : {pbEdit_, pbQuit_, pbRetreat_}) skin_->addChild(b);

    // The heads share one parent sprite, so a tap on any of them is recognised through heads_ in
    // onClick.
    heads_ = std::make_shared<rt::Sprite>();
    heads_->setName("heads");
    heads_->setButtonMode(true);
    heads_->setX(HEADS_X);
    heads_->setY(HEADS_Y);
    for (int i = 0; i < HEADS; ++i) {
        auto head = std::make_shared<rt::Bitmap>();
        head->setName("headImgs" + std::to_string(i));
        head->setX(HEAD_SPACE * i);
        head->setScaleX(HEAD_SCALE);
        head->setScaleY(HEAD_SCALE);
        heads_->addChild(head);
        // The bitmaps are kept by index so that drawReinforce can swap pictures without rebuilding
        // the sprite.
        headImgs_[static_cast<size_t>(i)] = head;
    }
    skin_->addChild(heads_);

    swipePane_ = com::mirastel::components::core::create<utils::VSwipePane>();
    swipePane_->setName("swipePane");
    swipePane_->setPageSize(rt::Point{LIST_WIDTH, LIST_HEIGHT});
    swipePane_->setSpace(MEMBER_SPACE);
    swipePane_->setX(LIST_X);
    swipePane_->setY(LIST_Y);
    swipePane_->setItemList(std::make_shared<utils::ItemList>());
    skin_->addChild(swipePane_);
    // One listener on the pane serves all member rows, including those drawMembers creates later.
    swipePane_->addEventListener(rt::MouseEvent::CLICK, this, "PortDetailInfoInAlliance.member",
                                 [this](rt::Event& e) { onRowClick(e); });
    // The alliance rows are a fixed set made once, placed over the swipe pane and refilled for
    // each page. They are not pane items, so each gets its own listener.
    for (int i = 0; i < ITEM_PER_PAGE; ++i) {
        auto row = std::make_shared<AllianceItem>();
        row->setX(LIST_X);
        row->setY(LIST_Y + ALLIANCE_SPACE * i);
        row->addEventListener(rt::MouseEvent::CLICK, this, "PortDetailInfoInAlliance.alliance",
                              [this](rt::Event& e) { onRowClick(e); });
        skin_->addChild(row);
        itemList2_.push_back(row);
    }

    skin_->addEventListener(rt::MouseEvent::CLICK, this, "PortDetailInfoInAlliance.click", [this](rt::Event& e) { onClick(e); });
    skin_->addEventListener(rt::Event::ADDED_TO_STAGE, this, "PortDetailInfoInAlliance.added", [this](rt::Event& e) {
        // The skin's own arrival starts the page; an event aimed at a child is ignored, and
        // likewise for the removal below.
        if (e.target() == static_cast<rt::EventDispatcher*>(skin_.get())) onAdded();
    });
    skin_->addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "PortDetailInfoInAlliance.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(skin_.get())) onRemoved();
    });
}

// The cache can outlive this page, and its listeners hold a raw this pointer, so they are removed
// here even if the removal event did not come.
PortDetailInfoInAlliance::~PortDetailInfoInAlliance() { follow(false); }

// Adds or removes the cache listeners as one set. Removal names the same types, owner and listener
// names as adding, so a change to one side has to be made on the other.
void PortDetailInfoInAlliance::follow(bool on) {
    // With no cache there is nothing to remove, and returning keeps teardown from calling
    // getInstance.
    if (!on && !model::alliance::AllianceDataCache::hasInstance()) return;
    auto& cache = allianceData();
    for (const char* type : {AllianceEvent::MY_ALLIANCE_UPDATE, AllianceEvent::RECHARGE_UPDATE, AllianceEvent::RECHARGE_REWARD_UPDATE,
                             AllianceEvent::REINFORCE_UPDATE, AllianceEvent::ALLIANCE_LIST_UPDATE}) {
        if (on)
            cache.addEventListener(type, this, "PortDetailInfoInAlliance.refresh", [this, type](rt::Event&) { refresh(type); });
        else
            cache.removeEventListener(type, this, "PortDetailInfoInAlliance.refresh");
    }
    // A find result has its own handler, because refresh would leave the found alliance undrawn.
    if (on)
        cache.addEventListener(AllianceEvent::ALLIANCE_FIND_RESULT_UPDATE, this, "PortDetailInfoInAlliance.find",
                               [this](rt::Event&) { showFindResult(); });
    else
        cache.removeEventListener(AllianceEvent::ALLIANCE_FIND_RESULT_UPDATE, this, "PortDetailInfoInAlliance.find");
}

// Starts at page 1 whenever the page comes on stage. The empty type matches no event, so this
// refresh draws from cached data, and the requested list follows with its own event.
void PortDetailInfoInAlliance::onAdded() {
    page_ = 1;
    // The request takes an offset and a count: page 3 with eight rows, say, would start at 16.
    alliances().requestAllianceList((page_ - 1) * ITEM_PER_PAGE, ITEM_PER_PAGE);
    follow(true);
    refresh("");
}

void PortDetailInfoInAlliance::onRemoved() {
    follow(false);
    // Drops the search and redraws the visible tab unfiltered, so the page does not come back with
    // a shortened list and an empty search field.
    if (!txSearchGuide_->text().empty()) {
        txSearchGuide_->setText("");
        if (selectedTab_ == TAB_JOIN)
            fillAllianceRows();
        else
            drawMembers();
    }
}

// Redraws the header and the reinforcements for every event, but refills the alliance rows for a
// new list alone. Otherwise an unrelated update would replace a find result with the cached page.
void PortDetailInfoInAlliance::refresh(const std::string& type) {
    showMyAlliance();
    drawReinforce();
    if (type == AllianceEvent::ALLIANCE_LIST_UPDATE && selectedTab_ == TAB_JOIN) fillAllianceRows();
}

// Switches the page between its two states, with or without an alliance, where id 0 means none.
// Each branch sets the tabs, header and edit button it needs, so joining or leaving while the page
// is open leaves nothing of the other state behind.
void PortDetailInfoInAlliance::showMyAlliance() {
    auto& cache = allianceData();
    const auto& mine = *cache.myAlliance();
    const bool joined = mine.id != 0;
    // Paging belongs to the alliance list, which is offered to players without an alliance.
    for (const auto& c : std::initializer_list<rt::DisplayObjectPtr>{pbPreviousPage_, pbNextPage_, txPage_}) c->setVisible(!joined);
    if (joined) {
        changeTab(TAB_MEMBER);
        tabCreate_->setVisible(false);
        tabAlliance_->setSelected(false);
        tabMember_->setVisible(true);
        auto me = cache.myself();
        // Counts SENATOR and every job with a higher value as officer. Until the own member record
        // is found the player is treated as an ordinary member.
        const bool officer = me && me->job >= enums::AllianceJobEnum::SENATOR;
        tabApplicant_->setVisible(officer);
        pbEdit_->setVisible(officer);
        icon_->setBitmapData(::utils::GameResource::getResourceByID(::utils::GameResource::ALLIANCE_ICON_CLASS, mine.icon));
        txName_->setText(mine.name);
        txMemberCount_->setText(std::to_string(mine.memberCount()) + "/" + std::to_string(cache.allianceMaxMemberCount()));
        txUnitCount_->setText(std::to_string(cache.portArmy().heroList.size()));
        // changeTab returns early when the member tab is already selected, so the list is drawn
        // here to pick up new data.
        drawTab();
    } else {
        changeTab(TAB_JOIN);
        tabCreate_->setVisible(true);
        tabCreate_->setSelected(false);
        tabAlliance_->setSelected(true);
        tabMember_->setVisible(false);
        tabApplicant_->setVisible(false);
        pbEdit_->setVisible(false);
        icon_->setBitmapData(nullptr);
        txName_->setText("");
        txMemberCount_->setText("");
        txUnitCount_->setText("");
        // Releases the former members' records held by the row pool before the pane gets an empty
        // list.
        for (const auto& r : itemList_) r->setMember(nullptr);
        swipePane_->setItemList(std::make_shared<utils::ItemList>());
        txPage_->setText(std::to_string(page_) + "/" + std::to_string(totalPage_));
    }
}

// Selects a tab, moves the highlight and redraws. Choosing the current tab again changes nothing
// and keeps the search text.
void PortDetailInfoInAlliance::changeTab(int tab) {
    if (tab == selectedTab_) return;
    selectedTab_ = tab;
    // No button is remembered before the first change, hence the null check.
    if (selectedTabButton_) selectedTabButton_->setSelected(false);
    selectedTabButton_ = tab == TAB_MEMBER ? tabMember_ : tab == TAB_APPLICANT ? tabApplicant_ : tabAlliance_;
    selectedTabButton_->setSelected(true);
    // A search belongs to its tab: a member name is no alliance name, and the other way round.
    txSearchGuide_->setText("");
    // Drawn after the search text is cleared, because drawMembers filters by that text.
    drawTab();
}

// Shows the rows of the selected tab and empties those of the other kind, so hidden rows hold no
// record.
void PortDetailInfoInAlliance::drawTab() {
    // The alliance rows lie over the member list: only the shown tab's rows take taps.
    swipePane_->setVisible(selectedTab_ != TAB_JOIN);
    for (const auto& r : itemList2_) r->setVisible(selectedTab_ == TAB_JOIN);
    if (selectedTab_ == TAB_JOIN) {
        txSearch_->setText(SEARCH_ALLIANCE);
        for (const auto& r : itemList_) r->setMember(nullptr);
        swipePane_->setItemList(std::make_shared<utils::ItemList>());
        // Puts the cached page back at once; a list arriving later refills the rows through
        // refresh.
        fillAllianceRows();
        return;
    }
    txSearch_->setText(SEARCH_MEMBER);
    clearAllianceRows();
    drawMembers();
}

// Filters the member or applicant list by the search text and fills rows from the pool itemList_.
// The pool grows when needed and does not shrink, so a shorter list reuses the first rows.
void PortDetailInfoInAlliance::drawMembers() {
    if (selectedTab_ != TAB_MEMBER && selectedTab_ != TAB_APPLICANT) return;
    const auto& mine = *allianceData().myAlliance();
    const bool applicants = selectedTab_ == TAB_APPLICANT;
    // Copies the pointers, not the messages. An absent member list leaves this empty, and the pane
    // then shows no rows.
    std::vector<std::shared_ptr<protocol::alliance::AllianceMemberMessage>> list;
    if (applicants)
        list = mine.applyList;
    else if (mine.memberList)
        list = *mine.memberList;
    const std::string part = txSearchGuide_->text();
    auto items = std::make_shared<utils::ItemList>();
    size_t n = 0;
    for (const auto& m : list) {
        // Entries that are null, have id 0 or miss the search text take no row, so n counts shown
        // rows and not list positions.
        if (!m || m->id == 0 || !nameHas(m->name, part)) continue;
        if (n == itemList_.size()) itemList_.push_back(std::make_shared<AllianceMemberItem>());
        // Set on the shared message itself and before setMember, which reads the flag to choose
        // between job and buttons.
        m->isApplicant = applicants;
        itemList_[n]->setMember(m);
        items->push_back(itemList_[n++]);
    }
    // Spare rows let go of their records, so onRowClick, which walks the whole pool, skips them.
    for (size_t i = n; i < itemList_.size(); ++i) itemList_[i]->setMember(nullptr);
    swipePane_->setItemList(items);
}

// Reads the rows back from the pane, so the result holds the filtered rows in display order and
// leaves out the spare ones of the pool.
std::vector<std::shared_ptr<AllianceMemberItem>> PortDetailInfoInAlliance::shownRows() const {
    std::vector<std::shared_ptr<AllianceMemberItem>> out;
    if (const auto& list = swipePane_->itemList())
        for (const auto& d : *list)
            if (auto r = std::dynamic_pointer_cast<AllianceMemberItem>(d)) out.push_back(r);
    return out;
}

void PortDetailInfoInAlliance::clearAllianceRows() {
    for (const auto& r : itemList2_) r->setAlliance(nullptr);
}

// Fills the rows from the cached list and brings the page counter in line with the alliance count.
void PortDetailInfoInAlliance::fillAllianceRows() {
    auto& cache = allianceData();
    // Rounds up: with eight rows to a page, say, 17 alliances give (17 + 7) / 8 = 3 pages. No
    // alliances still give one page, which also keeps the clamp below valid, as its upper bound
    // must not fall under 1.
    totalPage_ = std::max(1, (cache.allianceCount() + ITEM_PER_PAGE - 1) / ITEM_PER_PAGE);
    page_ = std::clamp(page_, 1, totalPage_);
    txPage_->setText(std::to_string(page_) + "/" + std::to_string(totalPage_));
    const auto& list = cache.allianceList();
    // Before a list has arrived the counter is up to date but the rows keep what they show.
    if (!list) return;
    // Rows past the end of a short last page are emptied.
    for (size_t i = 0; i < itemList2_.size(); ++i) itemList2_[i]->setAlliance(i < list->size() ? (*list)[i] : nullptr);
}

// Puts the found alliance in the first row and leaves the others empty; without a match the first
// row is empty too. On a member tab the result is not shown.
void PortDetailInfoInAlliance::showFindResult() {
    clearAllianceRows();
    if (selectedTab_ == TAB_JOIN) itemList2_.front()->setAlliance(allianceData().findResult());
}

// Changes the counter at once but leaves the rows until the requested list arrives as an event.
void PortDetailInfoInAlliance::goToPage(int page) {
    const int target = std::clamp(page, 1, totalPage_);
    // At either end the clamped page equals the current one, so a further tap sends no request.
    if (target == page_) return;
    page_ = target;
    txPage_->setText(std::to_string(page_) + "/" + std::to_string(totalPage_));
    alliances().requestAllianceList((page_ - 1) * ITEM_PER_PAGE, ITEM_PER_PAGE);
}

// Members are filtered with every change of the text, since their list is at hand. Alliances are
// searched with the button; here an emptied field just brings the cached page back in place of a
// find result.
void PortDetailInfoInAlliance::onSearchChanged() {
    if (selectedTab_ == TAB_JOIN) {
        if (txSearchGuide_->text().empty()) fillAllianceRows();
        return;
    }
    drawMembers();
}

// Handles taps on both kinds of row. Which row was hit is found by walking up from the target, and
// a row without a record does nothing.
void PortDetailInfoInAlliance::onRowClick(rt::Event& e) {
    // Rows and pane lie inside the skin, so without this the tap would go on to onClick as well.
    e.stopPropagation();
    // The cast holds because this handler is registered for mouse clicks alone. The stage position
    // tells the menu where to open.
    const auto& tap = static_cast<rt::MouseEvent&>(e);
    const int x = static_cast<int>(tap.stageX), y = static_cast<int>(tap.stageY);
    if (selectedTab_ == TAB_JOIN) {
        for (const auto& row : itemList2_)
            if (isTarget(e, row.get()) && row->alliance()) utils::AllianceMenu::show(row->alliance(), x, y);
        return;
    }
    // A tap that ends a drag is a scroll and must not open a menu or answer an applicant.
    if (swipePane_->isDrag()) return;
    for (const auto& row : itemList_) {
        if (!isTarget(e, row.get()) || !row->member()) continue;
        const auto& m = *row->member();
        // An applicant row reacts on its two buttons and nowhere else; the rest of the row opens
        // no menu.
        if (selectedTab_ == TAB_APPLICANT) {
            if (isTarget(e, row->pbAgree().get())) alliances().replyJoin(m.id, true);
            if (isTarget(e, row->pbDecline().get())) alliances().replyJoin(m.id, false);
            return;
        }
        // The player's own row opens no menu.
        if (m.id == static_cast<int32_t>(model::login::LoginDataCache::getInstance()->roleID)) return;
        auto player = std::make_shared<model::social::PlayerVo>();
        player->changeFromAllianceMemberMessage(&m);
        utils::PlayerMenu::show(player, x, y);
        return;
    }
}

// Handles the controls outside the lists; at most one branch runs per tap.
void PortDetailInfoInAlliance::onClick(rt::Event& e) {
    if (isTarget(e, pbEdit_.get())) {
        showPortForm(true);
    } else if (isTarget(e, pbQuit_.get())) {
        alliances().quitAlliance();
    } else if (isTarget(e, pbSearch_.get())) {
        const std::string name = txSearchGuide_->text();
        // An empty search does nothing here, as onSearchChanged has already restored the full
        // list.
        if (name.empty()) return;
        if (selectedTab_ == TAB_JOIN)
            alliances().findAlliance(name);
        else
            drawMembers();
    } else if (isTarget(e, tabMember_.get())) {
        changeTab(TAB_MEMBER);
    } else if (isTarget(e, tabApplicant_.get())) {
        changeTab(TAB_APPLICANT);
    } else if (isTarget(e, tabAlliance_.get())) {
        changeTab(TAB_JOIN);
    } else if (isTarget(e, tabCreate_.get())) {
        showPortForm(false);
    } else if (isTarget(e, pbPreviousPage_.get())) {
        goToPage(page_ - 1);
    } else if (isTarget(e, pbNextPage_.get())) {
        goToPage(page_ + 1);
    } else if (isTarget(e, pbNextReinforce_.get())) {
        if (playerList_.empty()) return;
        // Wraps round: with numPlayer() at 3, index 2 goes on to 0, and the branch for the other
        // arrow takes 0 back to 2. The check for an empty list comes first, as it has no valid
        // index.
        currentForce_ = currentForce_ + 1 >= numPlayer() ? 0 : currentForce_ + 1;
        drawReinforce();
    } else if (isTarget(e, pbPreviousReinforce_.get())) {
        if (playerList_.empty()) return;
        currentForce_ = currentForce_ <= 0 ? numPlayer() - 1 : currentForce_ - 1;
        drawReinforce();
    } else if (isTarget(e, pbRetreat_.get())) {
        retreat();
    } else if (isTarget(e, heads_.get())) {
        auto ui = managers::StageManager::uiLayer();
        if (ui && ui->reinforceWin()) ui->open(ui->reinforceWin());
    }
}

// Opens the port's alliance form in the build window, replacing this page there. Without an
// alliance the form switches to create mode when it comes on stage, so only modify mode needs a
// call here.
void PortDetailInfoInAlliance::showPortForm(bool modify) {
    auto ui = managers::StageManager::uiLayer();
    if (!ui || !ui->buildWin()) return;
    auto& page = *ui->buildWin()->infoPage();
    page.showBuildingInfo(enums::FixedBuildingPosition::PORT_POSITION, enums::BuildingEnum::PORT_UNJOIN);
    if (!modify) return;
    // The form is fetched after showBuildingInfo, since before that call the detail info is still
    // another page.
    if (auto form = std::dynamic_pointer_cast<PortDetailInfo>(page.detailInfo())) form->setIsModify(true);
}

// Rebuilds the pages from the port army and shows the current one. Every change of currentForce_
// by the arrows ends here, so playerList_, the index, the heads and the name stay in step.
void PortDetailInfoInAlliance::drawReinforce() {
    const auto& heroes = allianceData().portArmy().heroList;
    playerList_ = buildPages(heroes);
    if (playerList_.empty()) {
        // Nothing left to page through: no stale heads, name or counter.
        currentForce_ = 0;
        for (const auto& h : headImgs_) h->setBitmapData(nullptr);
        txPlayerName_->setText("");
        txReinforce_->setText("");
        return;
    }
    // Keeps the page in view if it still exists: with index 3 and two pages left it becomes 1. The
    // index counts from 0, the text from 1, so that reads "2/2".
    currentForce_ = std::clamp(currentForce_, 0, numPlayer() - 1);
    txReinforce_->setText(std::to_string(currentForce_ + 1) + "/" + std::to_string(numPlayer()));
    const auto shown = heroesOf(heroes, playerList_[static_cast<size_t>(currentForce_)]);
    // Goes over all head bitmaps, so places beyond the page's last hero are cleared of older
    // pictures.
    for (size_t i = 0; i < headImgs_.size(); ++i)
        headImgs_[i]->setBitmapData(i < shown.size() ? ::utils::GameResource::getResourceByName(::utils::GameResource::HERO_HEADIMG_CLASS,
                                                                                                  shown[i]->headResource)
                                                     : nullptr);
    txPlayerName_->setText(shown.empty() ? "" : shown.front()->playerName);
}

// Asks for confirmation before sending a player's reinforcement home. The request names the player
// and not the page, so it is the same from each of that player's pages.
void PortDetailInfoInAlliance::retreat() {
    if (playerList_.empty()) return;
    auto tips = managers::StageManager::tipLayer();
    if (!tips) return;
    // Taken by value now, so paging or an update while the question is open does not change whom
    // it concerns.
    const int32_t playerID = playerList_[static_cast<size_t>(currentForce_)].playerID;
    // The name comes from the field drawReinforce filled for this page, so the question names the
    // player whose id was taken above. A missing text gives an empty question.
    const auto text = managers::LanguageManager::fill(
        managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::KICK_REINFORCE_CONFIRM).value_or(""),
        {{"player", txPlayerName_->text()}});
    tips->showConfirmWin(text, rt::Callback::of(this, "PortDetailInfoInAlliance.kick",
                                                [playerID] { controller::AllianceController::getInstance()->kickReinforcement(playerID); }));
}

}  // namespace view::alliance
