/*
 * Puts weapons and their targets on a stage and writes down what they do over fake time. Tests
 * create targets with card() and slot(), arm a weapon through configure(), then call run(), which
 * steps one frame per millisecond and calls record() after each. Callbacks add to events directly,
 * while record() finds hits, sounds and visible objects by comparing the scene with what it saw
 * before. Times are counted from origin_, which start() sets along with the counts of what is
 * already there.
 */
#include "support/WeaponFixture.h"

#include <algorithm>
#include <any>
#include <array>

#include "effect/EffectPlayer.h"
#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "platform/audio/Audio.h"
#include "platform/display/Bitmap.h"
#include "utils/GameResource.h"
#include "view/hero/HeroCard.h"

namespace testsupport {

using view::cardBattle::BattleCard;
using view::cardBattle::HeroSlot;

namespace {
constexpr std::array<const char*, 10> kPictures{"CutHit",  "MeteorHammer", "Missile1",    "StormHammer", "StormHammerFly",
                                                "Javelin", "ThrowingAxe",  "BombBox",     "com.mirastel.ui.cardBattle.HurtEffect",
                                                "com.mirastel.ui.cardBattle.CastHighLight"};

// Players give their effect file and bitmaps the first listed resource with the same bitmap data.
// A container counts as a holder only when its first child is a player; everything else is other.
std::string nameFor(const rt::DisplayObject& obj) {
    if (const auto* e = dynamic_cast<const effect::EffectPlayer*>(&obj)) return e->effectFile();
    if (const auto* b = dynamic_cast<const rt::Bitmap*>(&obj)) {
        for (const char* p : kPictures)
            if (b->bitmapData() && b->bitmapData() == utils::GameResource::getBitmapResource(std::string(p))) return p;
        return "other";
    }
    if (const auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&obj)) {
        if (c->numChildren() > 0)
            if (const auto* e = dynamic_cast<const effect::EffectPlayer*>(c->getChildAt(0).get()))
                return "holder " + e->effectFile();
    }
    return "other";
}

rt::Point placeOf(const rt::DisplayObject& obj) {
    if (const auto* e = dynamic_cast<const effect::EffectPlayer*>(&obj)) return {e->x(), e->y()};
    return {obj.x(), obj.y()};
}
}  // namespace

void WeaponTest::SetUp() {
    // The base resets the static managers, so the stage and the timers are registered with them
    // only afterwards.
    RuntimeTest::SetUp();
    app().storage().setAppRoot(VELMARCH_ASSETS);
    stage = rt::Stage::create(1136, 640);
    managers::StageManager::init(stage);
    managers::HeartbeatManager::init(stage.get());
    audio = rt::audio::Audio::useRecording();
    effects = std::make_shared<rt::Sprite>();
    owner = std::make_shared<rt::Sprite>();
    stage->addChild(owner);
    stage->addChild(effects);
    start();
}

// The fixture lets go of the weapon and targets before the base resets the managers, and keeps the
// stage until that reset is done.
void WeaponTest::TearDown() {
    weapon.reset();
    cards.clear();
    slots.clear();
    RuntimeTest::TearDown();
    stage.reset();
}

WeaponTest::CardPtr WeaponTest::card(double x, double y, bool onGround) {
    auto c = std::make_shared<BattleCard>();
    c->setX(x);
    c->setY(y);
    c->effectContainer = std::make_shared<rt::Sprite>();
    // The container is on the stage whether or not the card is; a grounded card goes to index 0,
    // below what was added before.
    stage->addChild(c->effectContainer);
    if (onGround) stage->addChildAt(c, 0);
    cards.push_back(c);
    // Added in step with cards, so that index i means the same card in both lists.
    hitCounts_.emplace_back(c->effectContainer, 0);
    return c;
}

WeaponTest::SlotPtr WeaponTest::slot(double x, double y, int32_t life) {
    auto s = std::make_shared<HeroSlot>();
    s->setX(x);
    s->setY(y);
    s->setLifeCount(life);
    stage->addChildAt(s, 0);
    slots.push_back(s);
    return s;
}

std::string WeaponTest::nameOf(const rt::DisplayObject* obj) const {
    // The number is the order of creation, and an object that is no target, or null, gives none.
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i].get() == obj) return "card" + std::to_string(i);
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].get() == obj) return "slot" + std::to_string(i);
    return "none";
}

rt::Callback WeaponTest::hurtRecorder() {
    return rt::Callback::of(this, "hurt", [this](const rt::Args& args) {
        std::string d;
        for (const auto& a : args) {
            if (!d.empty()) d += " ";
            // any_cast needs the exact stored type, so a float shows as a question mark. Card 0
            // with 120 and true gives card0 120 true.
            if (const auto* c = std::any_cast<CardPtr>(&a)) d += nameOf(c->get());
            else if (const auto* s = std::any_cast<SlotPtr>(&a)) d += nameOf(s->get());
            else if (const auto* b = std::any_cast<bool>(&a)) d += *b ? "true" : "false";
            else if (const auto* i = std::any_cast<int>(&a)) d += std::to_string(*i);
            else d += "?";
        }
        events.push_back({now(), "hurt", d});
    });
}

rt::Callback WeaponTest::endRecorder() {
    return rt::Callback::of(this, "end", [this](const rt::Args& args) {
        events.push_back({now(), "end", args.empty() ? "" : std::to_string(rt::arg<int>(args, 0))});
    });
}

void WeaponTest::configure(view::cardBattle::weapon::WeaponBase& w, int32_t code, std::vector<CardPtr> targets,
                           std::vector<SlotPtr> targetSlots, std::vector<std::vector<int32_t>> damages,
                           std::vector<bool> dead, bool mirror, bool withHurt) {
    if (withHurt) w.onHurt = hurtRecorder();
    w.targets = std::move(targets);
    w.targetDamages = std::move(damages);
    w.targetSlots = std::move(targetSlots);
    w.targetDead = std::move(dead);
    w.effectContainer = effects;
    w.setMirrorX(view::hero::HeroCard::HALF_WIDTH);
    w.setIsMirror(mirror);
    w.setType(code);
    // shared_from_this needs a shared_ptr that already owns the weapon, as arm() makes. Targets,
    // mirror and type are set by now, so adding to the owner finds them in place.
    owner->addChild(w.shared_from_this());
    w.setOnComplete(endRecorder());
    // record() looks at this one weapon, so arming a second one ends the tracking of the first
    // one's children.
    weapon = std::static_pointer_cast<view::cardBattle::weapon::WeaponBase>(w.shared_from_this());
}

void WeaponTest::preload(const std::vector<std::string>& files) {
    std::vector<std::shared_ptr<effect::EffectPlayer>> players;
    for (const auto& f : files) {
        players.push_back(std::make_shared<effect::EffectPlayer>(1));
        players.back()->setEffectFile(f);
    }
    auto ready = [&] {
        if (weapon && weapon->effectPlayer() && !weapon->effectPlayer()->swfData) return false;
        return std::all_of(players.begin(), players.end(), [](const auto& p) { return p->swfData != nullptr; });
    };
    // A step of 0 runs frames without moving the clock; after at most 200 of them the assertion
    // below reports files that did not load.
    for (int i = 0; i < 200 && !ready(); ++i) frameAfter(0);
    ASSERT_TRUE(ready()) << "effect files did not load";
}

void WeaponTest::start() {
    origin_ = clock().getTimer();
    events.clear();
    seen.clear();
    soundsSeen_ = audio ? audio->plays().size() : 0;
    for (auto& [layer, count] : hitCounts_)
        if (auto l = layer.lock()) count = std::static_pointer_cast<rt::DisplayObjectContainer>(l)->numChildren();
}

int32_t WeaponTest::now() const {
    return static_cast<int32_t>(rt::Application::instance().fakeClock()->getTimer() - origin_);
}

void WeaponTest::run(int32_t ms) {
    for (int32_t i = 0; i < ms; ++i) {
        frameAfter(1);
        record();
    }
}

void WeaponTest::note(const std::shared_ptr<rt::DisplayObject>& obj, bool inLayer) {
    // An object is matched through its weak pointer, whose lock() is null once the object is gone,
    // so a new object at the same address gets an entry of its own.
    auto it = std::find_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.object.lock() == obj; });
    if (it == seen.end()) {
        Seen s;
        s.object = obj;
        s.name = nameFor(*obj);
        s.inLayer = inLayer;
        s.first = now();
        s.firstAt = placeOf(*obj);
        s.firstRotation = obj->rotation();
        s.scaleX = obj->scaleX();
        s.scaleY = obj->scaleY();
        if (const auto* e = dynamic_cast<const effect::EffectPlayer*>(obj.get())) s.mirror = e->isMirror();
        seen.push_back(s);
        it = seen.end() - 1;
    }
    it->last = now();
    it->lastAt = placeOf(*obj);
    it->lastRotation = obj->rotation();
}

void WeaponTest::scan(rt::DisplayObjectContainer& root, bool inLayer) {
    for (const auto& child : root.children()) {
        note(child, inLayer);
        // A player is one entry; its inner parts are not listed.
        if (dynamic_cast<effect::EffectPlayer*>(child.get())) continue;
        if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(child.get())) scan(*c, inLayer);
    }
}

void WeaponTest::record() {
    if (weapon) scan(*weapon, false);
    scan(*effects, true);
    for (size_t i = 0; i < hitCounts_.size(); ++i) {
        auto layer = std::static_pointer_cast<rt::DisplayObjectContainer>(hitCounts_[i].first.lock());
        if (!layer) continue;
        // Damage numbers only: a dying card also puts its death effect there.
        int numbers = 0;
        for (const auto& child : layer->children())
            if (child->name() == "DamageEffect") ++numbers;
        // Only a rise above the stored count adds hits: going from 1 to 3 adds two events with the
        // same time, and numbers that vanish add nothing.
        while (hitCounts_[i].second < numbers) {
            ++hitCounts_[i].second;
            events.push_back({now(), "hit", "card" + std::to_string(i)});
        }
    }
    const auto& plays = audio->plays();
    for (; soundsSeen_ < plays.size(); ++soundsSeen_) events.push_back({now(), "sound", plays[soundsSeen_].source});
}

std::vector<int32_t> WeaponTest::times(const std::string& what) const {
    std::vector<int32_t> out;
    for (const auto& e : events)
        if (e.what == what) out.push_back(e.at);
    return out;
}

std::vector<std::string> WeaponTest::details(const std::string& what) const {
    std::vector<std::string> out;
    for (const auto& e : events)
        if (e.what == what) out.push_back(e.detail);
    return out;
}

std::vector<const WeaponTest::Seen*> WeaponTest::seenNamed(const std::string& name) const {
    // The pointers lead into seen, so they hold only until the next run() or start(), which may
    // add to it or clear it.
    std::vector<const Seen*> out;
    for (const auto& s : seen)
        if (s.name == name) out.push_back(&s);
    return out;
}

}  // namespace testsupport
