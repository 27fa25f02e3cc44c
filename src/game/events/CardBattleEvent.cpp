/*
 * Duplicates a battle event through its constructor, so the copy shares the same battle object,
 * and formats type, flags and phase as text without mentioning the battle.
 */
#include "events/CardBattleEvent.h"

namespace events {

std::unique_ptr<CardBattleEvent> CardBattleEvent::clone() const {
    return std::make_unique<CardBattleEvent>(type(), battle_, bubbles(), cancelable());
}

std::string CardBattleEvent::toString() const {
    return std::string("[CardBattleEvent type=\"") + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") +
           " eventPhase=" + std::to_string(static_cast<int>(eventPhase())) + "]";
}

}  // namespace events
