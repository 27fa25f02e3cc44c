/*
 * Collects the inputs of the alliance form and hands them to AllianceController when OK is tapped.
 * One click listener on the skin serves the buttons and finds the tapped one by walking up from
 * the event target. The mode flag decides which request OK sends and whether the name can be
 * edited, while the join type lives in selectedJoinType_ and is mirrored to the text field by
 * showJoinType. The emblem comes back from the picker through setIcon, and its number is read from
 * the icon itself when OK is tapped.
 */
#include "view/alliance/PortDetailInfo.h"

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "controller/AllianceController.h"
#include "controller/WordFilterController.h"
#include "enum/AllianceJobEnum.h"
#include "enum/AllianceJoinTypeEnum.h"
#include "enum/BuildingEnum.h"
#include "enum/FixedBuildingPosition.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/alliance/AllianceIcon.h"
#include "view/alliance/AllianceIconWin.h"
#include "view/build/BuildInfoPage.h"
#include "view/build/BuildWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/CommonButton.h"

namespace view::alliance {
namespace {
using enums::AllianceJoinTypeEnum;
model::alliance::AllianceDataCache& allianceData() { return *model::alliance::AllianceDataCache::getInstance(); }
constexpr double ICON_X = 40, ICON_Y = 200, EDIT_X = 150, EDIT_Y = 220, OK_X = 620, OK_Y = 250;
constexpr uint32_t NAME_INPUT_COLOR = 0x000000, NAME_SHOWN_COLOR = 0xFFFFFF;

// The position is set here, but the caller still has to add the button to the skin.
std::shared_ptr<utils::BitmapButton> greenButton(const char* name, int32_t label, double x, double y) {
    auto b = utils::CommonButton::green(label, name, true);
    b->setX(x);
    b->setY(y);
    return b;
}

// Walks from the tapped object up through its parents until it meets the control. Addresses are
// compared as void pointers, so the control's DisplayObject part has to start at the same address
// as the pointer passed in.
bool isTarget(const rt::Event& e, const void* control) {
    // A tap on a button's own children (its label, its frame) counts as a tap on the button.
    for (auto* d = dynamic_cast<rt::DisplayObject*>(e.target()); d; d = d->parent())
        if (static_cast<const void*>(d) == control) return true;
    return false;
}
}  // namespace

PortDetailInfo::PortDetailInfo() {
    skin_ = rt::SkinLibrary::build(SKIN);
    skin_->setName("PortDetailInfo");
    viewComponent_ = skin_;
    txName_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txName");
    txDescription_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txDescription");
    txCondition_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txCondition");
    txName_->setRestrict(std::string(controller::WordFilterController::NAME_RESTRICT));
    txDescription_->setText("");
    tabCreate_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "tabCreate");
    tabAlliance_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "tabAlliance");
    pbLeft_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbLeft");
    pbRight_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbRight");

    _icon = std::make_shared<AllianceIcon>();
    _icon->setName("icon");
    // The emblem is display only here; the picker opens from pbEdit_.
    _icon->setMouseEnabled(false);
    _icon->setX(ICON_X);
    _icon->setY(ICON_Y);
    _icon->setId(1);
    skin_->addChild(_icon);
    pbEdit_ = greenButton("pbEdit", enums::InternalLanguageEnum::EDIT, EDIT_X, EDIT_Y);
    pbOK_ = greenButton("pbOK", enums::InternalLanguageEnum::OK, OK_X, OK_Y);
    skin_->addChild(pbEdit_);
    skin_->addChild(pbOK_);

    // The type must be set before showJoinType, which builds the text from it.
    selectedJoinType_ = AllianceJoinTypeEnum::EVERYONE_CAN_JOIN;
    showJoinType();
    txCondition_->setMouseEnabled(false);

    skin_->addEventListener(rt::MouseEvent::CLICK, this, "PortDetailInfo.click", [this](rt::Event& e) { onClick(e); });
    skin_->addEventListener(rt::Event::ADDED_TO_STAGE, this, "PortDetailInfo.added", [this](rt::Event& e) {
        // Reacts to the skin itself being added, not to an event aimed at one of its children.
        if (e.target() == static_cast<rt::EventDispatcher*>(skin_.get())) onAdded();
    });
}

PortDetailInfo::~PortDetailInfo() = default;

// Runs each time the form comes on stage. Without an alliance (id 0) it returns to create mode and
// clears old inputs. With one the mode is left alone, so the opener switches to modify mode itself
// with setIsModify(true).
void PortDetailInfo::onAdded() {
    tabCreate_->setSelected(true);
    tabAlliance_->setSelected(false);
    if (allianceData().myAlliance()->id == 0) setIsModify(false);
    controller::AllianceController::getInstance()->requestAllianceList(0, 8);
}

// At most one branch runs per tap. A tap on something else, such as a text field, falls through
// without effect.
void PortDetailInfo::onClick(rt::Event& e) {
    auto& alliances = *controller::AllianceController::getInstance();
    if (isTarget(e, pbOK_.get())) {
        // The modify request carries no name, since the name field is locked in that mode.
        if (_isModify)
            alliances.modifyAllianceInfo(_icon->id(), txDescription_->text(), selectedJoinType_);
        else
            alliances.createAlliance(txName_->text(), txDescription_->text(), _icon->id(), selectedJoinType_);
    } else if (isTarget(e, tabAlliance_.get())) {
        if (auto ui = managers::StageManager::uiLayer(); ui && ui->buildWin())
            ui->buildWin()->infoPage()->showBuildingInfo(enums::FixedBuildingPosition::PORT_POSITION, enums::BuildingEnum::PORT_HADJOIN);
    } else if (isTarget(e, pbEdit_.get())) {
        // The picker is a window kept by the UI layer but shown on the tip layer, so both layers
        // must exist.
        auto ui = managers::StageManager::uiLayer();
        auto tips = managers::StageManager::tipLayer();
        if (ui && tips && ui->allianceIconWin()) tips->showWin(ui->allianceIconWin());
    } else if (isTarget(e, pbLeft_.get())) {
        // isTarget looks at the object alone, so a disabled arrow has to be turned away here;
        // otherwise a member who is not the leader could change the type.
        if (!pbLeft_->enabled()) return;
        // The arrows run in a ring: left from EVERYONE_CAN_JOIN goes to FORBID_ANYBODY_JOIN, and
        // right from there comes back. This needs the types to be consecutive numbers with these
        // two as lowest and highest.
        selectedJoinType_ = selectedJoinType_ <= AllianceJoinTypeEnum::EVERYONE_CAN_JOIN ? AllianceJoinTypeEnum::FORBID_ANYBODY_JOIN
                                                                                         : selectedJoinType_ - 1;
        showJoinType();
    } else if (isTarget(e, pbRight_.get())) {
        if (!pbRight_->enabled()) return;
        selectedJoinType_ = selectedJoinType_ >= AllianceJoinTypeEnum::FORBID_ANYBODY_JOIN ? AllianceJoinTypeEnum::EVERYONE_CAN_JOIN
                                                                                           : selectedJoinType_ + 1;
        showJoinType();
    }
}

// Both branches set every input and both arrows, so nothing from the previous mode remains. Modify
// mode reads the cached alliance, which must be loaded by then.
void PortDetailInfo::setIsModify(bool v) {
    _isModify = v;
    if (v) {
        const auto& mine = *allianceData().myAlliance();
        txName_->setText(mine.name);
        txDescription_->setText(mine.description);
        setIcon(mine.icon);
        // A type without a text counts as unknown and falls back to EVERYONE_CAN_JOIN, which keeps
        // the arrows within their range.
        selectedJoinType_ = AllianceJoinTypeEnum::getTextID(mine.joinConditionType) ? mine.joinConditionType
                                                                                     : AllianceJoinTypeEnum::EVERYONE_CAN_JOIN;
        auto me = allianceData().myself();
        // While the player's own member record is missing, the arrows stay disabled.
        const bool boss = me && me->job == enums::AllianceJobEnum::BOSS;
        pbLeft_->setEnabled(boss);
        pbRight_->setEnabled(boss);
        // Passes the current emblem to the picker as its selected index, if a picker exists.
        if (auto ui = managers::StageManager::uiLayer(); ui && ui->allianceIconWin()) ui->allianceIconWin()->setSelectedIndex(mine.icon);
        setNameEditable(false);
    } else {
        txName_->setText("");
        txDescription_->setText("");
        setIcon(1);
        selectedJoinType_ = AllianceJoinTypeEnum::EVERYONE_CAN_JOIN;
        pbLeft_->setEnabled(true);
        pbRight_->setEnabled(true);
        setNameEditable(true);
    }
    // Needed in both modes, since the branches change the type but not its text.
    showJoinType();
}

void PortDetailInfo::setIcon(int id) { _icon->setId(id); }

void PortDetailInfo::showJoinType() {
    // A type without a text id, or an id without a string, leaves the field empty.
    auto textId = AllianceJoinTypeEnum::getTextID(selectedJoinType_);
    txCondition_->setText(textId ? managers::LanguageManager::getInternalString(*textId).value_or("") : "");
}

// Turns the name field into an input or a plain label and recolours it to match.
void PortDetailInfo::setNameEditable(bool editable) {
    txName_->setType(editable ? rt::TextFieldType::INPUT : rt::TextFieldType::DYNAMIC);
    txName_->setSelectable(editable);
    // Starts from the field's present format, so only the colour changes. The default format
    // covers text set or typed later, the second call the text already there.
    auto format = txName_->defaultTextFormat();
    format.color = editable ? NAME_INPUT_COLOR : NAME_SHOWN_COLOR;
    txName_->setDefaultTextFormat(format);
    txName_->setTextFormat(format);
}

}  // namespace view::alliance
