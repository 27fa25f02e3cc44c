/*
 * Lays out one arena report row and redraws it whenever a report is set. The fixed parts are
 * placed in the constructor; redraw then sets the name and the score digits and puts the medal
 * behind them, since its x depends on how wide the digits are. A null report blanks the row.
 */
#include "view/cardBattle/ArenaBattleResultItem.h"

#include <cstdlib>

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/BattleResultEnum.h"
#include "platform/skin/SkinLibrary.h"
#include "view/arena/ArenaRankItem.h"
#include "view/cardBattle/BattleResultParts.h"

namespace view::cardBattle {
namespace {
constexpr double SCORE_X = 470, ROW_HEIGHT = 70, MEDAL_GAP = 6;
}  // namespace

ArenaBattleResultItem::ArenaBattleResultItem() {
    setName("ArenaBattleResultItem");
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    txArena_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txArena");
    pbReplay_ = com::mirastel::components::button::pushButtonFromSkin(*skin_, "pbReplay");
    scoreImage_ = std::make_shared<rt::Bitmap>();
    scoreImage_->setX(SCORE_X);
    medal_ = std::make_shared<rt::Bitmap>(view::arena::ArenaRankItem::ICO_MEDAL());
    // The medal's height does not change, so it is centred once here; the score image is centred
    // on each redraw.
    medal_->setY((ROW_HEIGHT - medal_->height()) / 2);
    addChild(scoreImage_);
    addChild(medal_);
}

void ArenaBattleResultItem::setBattleResult(Report report) {
    battleResult_ = std::move(report);
    redraw();
}

void ArenaBattleResultItem::redraw() {
    if (!battleResult_) {
        txArena_->setText("");
        scoreImage_->setBitmapData(nullptr);
        medal_->setVisible(false);
        return;
    }
    const auto& r = *battleResult_;
    // The suffix after the first "_" (the server's tag) is not shown.
    std::string name = BattleResultParts::playerName(r.enemyID);
    // With no "_" find gives npos and the whole name stays; "Anna_s12" becomes "Anna".
    name = name.substr(0, name.find('_'));
    txArena_->setText("VS." + name);
    // The value is widened before the absolute value is taken, so the lowest 32-bit number does
    // not overflow.
    const int64_t change = std::llabs(static_cast<long long>(r.arenaScore));
    // The sign comes from the result, not from the score: a defeat with -15 or 15 reads "-15", any
    // other result with 0 reads "+0".
    auto score = com::mirastel::utils::BitmapNumeric::generate(
        (r.result == enums::BattleResultEnum::FAIL ? "-" : "+") + std::to_string(change));
    scoreImage_->setBitmapData(score);
    scoreImage_->setY(score ? (ROW_HEIGHT - score->height()) / 2 : 0);
    // Digits 60 wide put the medal at 470 + 60 + 6 = 536; without a score image it stands at 476.
    medal_->setX(SCORE_X + (score ? score->width() : 0) + MEDAL_GAP);
    medal_->setVisible(true);
}

}  // namespace view::cardBattle
