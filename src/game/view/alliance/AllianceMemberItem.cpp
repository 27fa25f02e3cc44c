/*
 * Draws one player as a list row that can be refilled or emptied at will, so the same row serves
 * members and applicants in turn. The message's isApplicant flag alone picks the look; it has to
 * be set before setMember, which reads it once and does not follow later changes. The row shows or
 * hides its buttons but attaches no listeners to them.
 */
#include "view/alliance/AllianceMemberItem.h"

#include "enum/AllianceJobEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/CommonButton.h"

namespace view::alliance {
namespace {
constexpr double AGREE_X = 40, DECLINE_X = 182, BUTTON_Y = 16;
}  // namespace

AllianceMemberItem::AllianceMemberItem() {
    setName("AllianceMemberItem");
    background_ = std::make_shared<rt::Bitmap>();
    background_->setName("background");
    addChild(background_);
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    txName_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txName");
    txPosition_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txPosition");
    txJob_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txJob");
    for (const auto& t : {txName_, txPosition_, txJob_}) {
        // The texts take no mouse events, so a tap on them does not make a text field its target.
        t->setMouseEnabled(false);
        t->setText("");
    }
    pbAgree_ = view::utils::CommonButton::green(enums::InternalLanguageEnum::AGREE, "pbAgree");
    pbDecline_ = view::utils::CommonButton::red(enums::InternalLanguageEnum::DECLINE, "pbDecline");
    for (const auto& b : {pbAgree_, pbDecline_}) {
        b->setScaleX(BUTTON_SCALE);
        b->setScaleY(BUTTON_SCALE);
        b->setY(BUTTON_Y);
        // Hidden until setMember gets an applicant, as a new row has no player to answer.
        b->setVisible(false);
        addChild(b);
    }
    pbAgree_->setX(AGREE_X);
    pbDecline_->setX(DECLINE_X);
}

void AllianceMemberItem::setMember(std::shared_ptr<protocol::alliance::AllianceMemberMessage> value) {
    _member = std::move(value);
    // Emptying also hides the buttons, or a spare row would still offer an answer with no
    // applicant behind it.
    if (!_member) {
        background_->setBitmapData(nullptr);
        for (const auto& t : {txName_, txPosition_, txJob_}) t->setText("");
        pbAgree_->setVisible(false);
        pbDecline_->setVisible(false);
        return;
    }
    const auto& m = *_member;
    background_->setBitmapData(::utils::GameResource::getBitmapResource(LIST_BACKGROUND));
    txName_->setText(m.name);
    txPosition_->setText("(" + std::to_string(m.xpos) + "," + std::to_string(m.ypos) + ")");
    pbAgree_->setVisible(m.isApplicant);
    pbDecline_->setVisible(m.isApplicant);
    // Job and buttons exclude each other, so a row reused for the other kind switches both.
    txJob_->setVisible(!m.isApplicant);
    txJob_->setText(m.isApplicant ? "" : enums::AllianceJobEnum::getJobName(m.job));
}

}  // namespace view::alliance
