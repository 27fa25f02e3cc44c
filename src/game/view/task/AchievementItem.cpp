/*
 * Turns an achievement's values into text bitmaps and places them on a skin together with a state
 * icon. setAchievement() and redraw() both end in draw(), which reads the shared record afresh, so
 * a change made to the record shows only after a redraw. The background has its own path:
 * setIndexColor() picks it by parity, while draw() touches it only to clear it for a null row. A
 * row that was cleared and is filled again therefore needs setIndexColor() once more.
 */
#include "view/task/AchievementItem.h"

#include "model/global/GameConst.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/skin/SkinLibrary.h"
#include "view/utils/BitmapTextPainter.h"

namespace view::task {

namespace {
using model::global::GameConst;
constexpr int32_t TEXT_SIZE = 20;
constexpr uint32_t WHITE = 0xFFFFFF, GREEN = 0x00FF00;
constexpr double ICON_X = 32, ICON_Y = 6, NAME_Y = 56, REWARD_RIGHT = 680, EXP_Y = 12, DIAMOND_Y = 44, PROGRESS_Y = 56;

rt::BitmapDataPtr paint(const std::string& text, uint32_t color) {
    rt::TextFormat format(GameConst::DEFAULT_FONT, TEXT_SIZE, color);
    const rt::FilterList filters{GameConst::TEXT_STROKE};
    return view::utils::BitmapTextPainter::paintText(text, &format, &filters);
}
// Gives 0 for a bitmap without data, so the alignment sums in draw() work without a null check of
// their own.
double pixelWidth(const std::shared_ptr<rt::Bitmap>& b) { return b->bitmapData() ? b->bitmapData()->width() : 0; }
}  // namespace

AchievementItem::AchievementItem() {
    setName("AchievementItem");
    background = std::make_shared<rt::Bitmap>();
    addChild(background);
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    txDescription = rt::SkinLibrary::child<rt::TextField>(*skin, "txDescription");
    canRecieve = rt::SkinLibrary::find(*skin, "canRecieve");
    if (canRecieve) canRecieve->setVisible(false);
    stateIcon = std::make_shared<rt::Bitmap>();
    stateIcon->setX(ICON_X);
    stateIcon->setY(ICON_Y);
    nameBitmap = std::make_shared<rt::Bitmap>();
    nameBitmap->setY(NAME_Y);
    expBitmap = std::make_shared<rt::Bitmap>();
    expBitmap->setY(EXP_Y);
    diamondBitmap = std::make_shared<rt::Bitmap>();
    diamondBitmap->setY(DIAMOND_Y);
    progressBitmap = std::make_shared<rt::Bitmap>();
    progressBitmap->setY(PROGRESS_Y);
    for (const auto& b : {stateIcon, nameBitmap, expBitmap, diamondBitmap, progressBitmap}) addChild(b);
    // The row as a whole is the tap target.
    skin->setMouseChildren(false);
    // With the children switched off, the row itself is the target of a tap, which
    // AchievementWin::onRowClick() relies on when it compares the target with its rows.
    setMouseChildren(false);
}

void AchievementItem::setAchievement(Row row) {
    achievement_ = std::move(row);
    draw();
}

void AchievementItem::setIndexColor(int32_t index) {
    indexColor_ = index;
    backgroundName_ = index % 2 == 0 ? BACKGROUND_DARK : BACKGROUND_LIGHT;
    background->setBitmapData(rt::AssetLibrary::getBitmap(backgroundName_));
}

void AchievementItem::draw() {
    if (!achievement_) {
        stateIconName_.clear();
        backgroundName_.clear();
        for (const auto& b : {stateIcon, nameBitmap, expBitmap, diamondBitmap, progressBitmap, background}) b->setBitmapData(nullptr);
        txDescription->setText("");
        if (canRecieve) canRecieve->setVisible(false);
        return;
    }
    const auto& a = *achievement_;
    // Claimed is tested before finished, because a claimed achievement may still be marked
    // finished and must not show the claimable icon.
    stateIconName_ = a.hasGetReward ? HAS_GET_REWARD : a.isFinished ? CAN_GET_REWARD : CAN_NOT_GET_REWARD;
    stateIcon->setBitmapData(rt::AssetLibrary::getBitmap(stateIconName_));

    nameBitmap->setBitmapData(paint(a.name, WHITE));
    // The new bitmap has to be in place before its width is read. A name 51 px wide gives 112 - 51
    // = 61, halved to x = 30; one 120 px wide gives -4 and sticks out evenly on both sides.
    nameBitmap->setX(static_cast<int32_t>(NAME_WIDTH - pixelWidth(nameBitmap)) >> 1);

    expBitmap->setBitmapData(paint(std::to_string(a.rewardExp), GREEN));
    // Right-aligned by its width: a 45 px number starts at 635 and ends at 680.
    expBitmap->setX(REWARD_RIGHT - pixelWidth(expBitmap));
    diamondBitmap->setBitmapData(paint(std::to_string(a.rewardDiamond), GREEN));
    diamondBitmap->setX(REWARD_RIGHT - pixelWidth(diamondBitmap));

    txDescription->setText(a.description);
    if (canRecieve) canRecieve->setVisible(a.isFinished && !a.hasGetReward);

    progressBitmap->setBitmapData(paint(std::to_string(a.progress) + "/" + std::to_string(a.maxProgress), WHITE));
    progressBitmap->setX(static_cast<int32_t>(ROW_WIDTH - pixelWidth(progressBitmap)) >> 1);
}

}  // namespace view::task
