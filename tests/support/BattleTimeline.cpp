/*
 * Turns the state of a battle window into a list of timed entries by comparing each poll with the
 * one before. A poll first takes new sounds, then the mask and the shake, then walks the display
 * tree for effects and damage. Entries are written on a change, so what starts and ends between
 * two polls leaves none, apart from sounds, which the backend keeps in a list. Times count from
 * t0.
 */
#include "support/BattleTimeline.h"

#include <sstream>

#include "effect/EffectPlayer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "view/cardBattle/BattleCard.h"
#include "view/cardBattle/CardBattleWin.h"

namespace testsupport {

BattleTimeline::BattleTimeline(std::shared_ptr<view::cardBattle::CardBattleWin> win,
                               std::shared_ptr<rt::audio::RecordingBackend> sounds, int32_t t0)
    : win_(win), sounds_(std::move(sounds)), t0_(t0) {
    // Sounds played before the timeline was made are skipped.
    if (sounds_) soundsSeen_ = sounds_->plays().size();
}

void BattleTimeline::mark(int32_t now, std::string kind, std::string what) {
    entries.push_back(Entry{now - t0_, std::move(kind), std::move(what)});
}

void BattleTimeline::poll(int32_t now) {
    const int32_t t = now - t0_;
    auto win = win_.lock();
    // The timeline holds the window weakly and records nothing once it is gone, sounds included.
    if (!win) return;
    if (sounds_) {
        const auto& plays = sounds_->plays();
        for (; soundsSeen_ < plays.size(); ++soundsSeen_)
            entries.push_back(Entry{t, "sound", plays[soundsSeen_].source});
    }
    const bool maskIn = win->skillMask()->parent() != nullptr;
    if (maskIn != maskIn_) entries.push_back(Entry{t, maskIn ? "maskIn" : "maskOut", ""});
    maskIn_ = maskIn;
    // At rest the window stands at stageHomeX and y 0. Just the first poll away from there makes
    // an entry, however long the shake lasts.
    const bool shaking = win->x() != view::cardBattle::BattleCard::stageHomeX() || win->y() != 0;
    if (shaking && !shaking_) entries.push_back(Entry{t, "shake", "", win->x(), win->y()});
    shaking_ = shaking;
    scan(win, t);
}

void BattleTimeline::scan(const rt::DisplayObjectPtr& obj, int32_t t) {
    auto win = win_.lock();
    const auto* layer = win->effectContainer().get();
    // An object's x and y are in its parent's space, so the point goes through the parent to the
    // stage and from there into the effect layer.
    auto place = [&](const rt::DisplayObject& o, rt::Point local) {
        const auto* parent = o.parent();
        rt::Point global = parent ? parent->localToGlobal(local) : local;
        return layer->globalToLocal(global);
    };
    // The weak key keeps its identity after the object dies, so a new object at the same address
    // is not taken for one already seen.
    auto& state = seen_[obj];
    if (auto* fx = dynamic_cast<effect::EffectPlayer*>(obj.get())) {
        if (fx->playing() && !state) {
            Entry e{t, "effect", fx->effectFile()};
            const rt::Point p = place(*fx, {fx->x(), fx->y()});
            e.x = p.x;
            e.y = p.y;
            e.scale = fx->scaleY();
            // Multiplies the scales of the ancestors below the layer or the window: a player at
            // 0.5 in a holder at 2 gives 1.
            for (auto* p2 = fx->parent(); p2 && p2 != layer && p2 != win.get(); p2 = p2->parent()) e.scale *= p2->scaleY();
            e.mirrored = fx->isMirror();
            e.backwards = fx->reversed();
            entries.push_back(e);
        }
        // Follows the player's state, so one that stops and is later started again gets a second
        // entry.
        state = fx->playing();
    } else if (!state && obj->name() == "DamageEffect") {
        // Unlike a player, a damage number is recorded once per object. Its text is the glyph
        // names joined in child order.
        state = true;
        std::string text;
        if (auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(obj.get()))
            for (const auto& glyph : holder->children()) text += glyph->name();
        const rt::Point p = place(*obj, {obj->x(), obj->y()});
        entries.push_back(Entry{t, "hit", text, p.x, p.y});
        return;
    } else if (!state && obj->name() == "HurtEffect") {
        state = true;
        const rt::Point p = place(*obj, {obj->x(), obj->y()});
        entries.push_back(Entry{t, "flash", "", p.x, p.y});
    }
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(obj.get()))
        for (const auto& child : c->children()) scan(child, t);
}

// An empty part is found in every string, so this gives all entries of the kind.
std::vector<BattleTimeline::Entry> BattleTimeline::of(const std::string& kind) const { return of(kind, ""); }

std::vector<BattleTimeline::Entry> BattleTimeline::of(const std::string& kind, const std::string& part) const {
    std::vector<Entry> out;
    for (const auto& e : entries)
        if (e.kind == kind && e.what.find(part) != std::string::npos) out.push_back(e);
    return out;
}

std::vector<int32_t> BattleTimeline::times(const std::string& kind, const std::string& part) const {
    std::vector<int32_t> out;
    for (const auto& e : of(kind, part)) out.push_back(e.t);
    return out;
}

std::string BattleTimeline::dump() const {
    std::ostringstream out;
    for (const auto& e : entries)
        out << e.t << " " << e.kind << " " << e.what << " (" << e.x << ", " << e.y << ") x" << e.scale
            << (e.mirrored ? " mirrored" : "") << (e.backwards ? " backwards" : "") << "\n";
    return out.str();
}

}  // namespace testsupport
