#pragma once
// Weapons on a 1136 x 640 stage with the packaged assets, held by a small owner sprite in place of a
// battle card, their effect layer at the stage's origin, and a recorder on the fake clock: hurt and
// end callbacks with their arguments, sounds, and every effect, holder or picture that shows up on
// the weapon or in the effect layer (where it first showed, where it was last seen).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/audio/RecordingBackend.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/TestEnv.h"
#include "view/cardBattle/BattleCard.h"
#include "view/cardBattle/HeroSlot.h"
#include "view/cardBattle/weapon/WeaponBase.h"

namespace testsupport {

class WeaponTest : public RuntimeTest {
protected:
    using CardPtr = std::shared_ptr<view::cardBattle::BattleCard>;
    using SlotPtr = std::shared_ptr<view::cardBattle::HeroSlot>;

    struct Event {
        int32_t at = 0;
        std::string what;  // "hurt", "end", "sound", "hit" (a damage number on a card)
        std::string detail;
    };
    struct Seen {
        std::weak_ptr<rt::DisplayObject> object;
        // The effect file, "holder <file>" for a sprite holding one, the picture's name, or "other".
        std::string name;
        bool inLayer = false;  // else on the weapon
        int32_t first = 0, last = 0;
        rt::Point firstAt, lastAt;
        double firstRotation = 0, lastRotation = 0;
        double scaleX = 1, scaleY = 1;
        bool mirror = false;
    };

    void SetUp() override;
    void TearDown() override;

    // A target card at (x, y), on the ground or off it; its damage numbers are recorded as hits.
    CardPtr card(double x, double y, bool onGround = true);
    SlotPtr slot(double x, double y, int32_t life = 1000);

    // Configured in the card's order and added to the owner; the recorder's hurt callback goes in
    // unless `withHurt` is false, and the end callback after the type, as the card sets it.
    template <class W>
    std::shared_ptr<W> arm(int32_t code, std::vector<CardPtr> targets = {}, std::vector<SlotPtr> slots = {},
                           std::vector<std::vector<int32_t>> damages = {}, std::vector<bool> dead = {},
                           bool mirror = false, bool withHurt = true) {
        auto w = std::make_shared<W>();
        configure(*w, code, std::move(targets), std::move(slots), std::move(damages), std::move(dead), mirror, withHurt);
        return w;
    }
    void configure(view::cardBattle::weapon::WeaponBase& w, int32_t code, std::vector<CardPtr> targets,
                   std::vector<SlotPtr> slots, std::vector<std::vector<int32_t>> damages, std::vector<bool> dead,
                   bool mirror, bool withHurt);
    rt::Callback hurtRecorder();
    rt::Callback endRecorder();

    // Loads these effect files into the effect cache (no time passes), so that players of them start
    // at once; the weapon's own main effect too.
    void preload(const std::vector<std::string>& files);
    // Makes now the time 0 of the records and clears them.
    void start();
    // 1 ms a frame, `ms` in all, recording as it goes.
    void run(int32_t ms);
    int32_t now() const;

    std::vector<int32_t> times(const std::string& what) const;
    std::vector<std::string> details(const std::string& what) const;
    std::vector<const Seen*> seenNamed(const std::string& name) const;
    // A target's name in the records: "card0", "slot1" ...
    std::string nameOf(const rt::DisplayObject* obj) const;

    rt::StagePtr stage;
    std::shared_ptr<rt::Sprite> effects;
    std::shared_ptr<rt::Sprite> owner;
    std::shared_ptr<view::cardBattle::weapon::WeaponBase> weapon;
    std::shared_ptr<rt::audio::RecordingBackend> audio;
    std::vector<CardPtr> cards;
    std::vector<SlotPtr> slots;
    std::vector<Event> events;
    std::vector<Seen> seen;

private:
    void record();
    void scan(rt::DisplayObjectContainer& root, bool inLayer);
    void note(const std::shared_ptr<rt::DisplayObject>& obj, bool inLayer);
    int64_t origin_ = 0;
    std::vector<std::pair<std::weak_ptr<rt::DisplayObject>, int>> hitCounts_;
    size_t soundsSeen_ = 0;
};

}  // namespace testsupport
