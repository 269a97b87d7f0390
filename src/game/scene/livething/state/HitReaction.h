// What the states of a struck figure have in common: which way it is thrown, how that is drawn, and the spark and the
// number that follow a blow of the player's.
#pragma once

#include "game/effect/AnimRequest.h"
#include "game/scene/livething/state/StateParam.h"

namespace game::HitReaction {

/// A monster's `etype`: what moves it.
enum class Pushed { Never, Always, WhenHit, WhenThrown };

/// None for a figure without a monster row.
std::optional<Pushed> pushedOf(const LivethingObj& figure);
/// Of length 1: away from the attacker, or without one backwards.
engine::Vec2 pushDirection(const LivethingObj& figure, const FigureHandle& attacker);
/// The frames in which this skill's victims are drawn, if it has any of its own.
std::optional<FrameRange> specialFrames(const LivethingObj& figure, int skillId);

/// Shows the spark when `times`, the frames since the blow, is 1, and the number when it is 2.
void showBlow(LivethingObj& figure, const DieParam& blow, int times);
/// Takes the figure's position from its node, which a push moves.
void followNode(LivethingObj& figure);
/// Ends a push where it is.
void stopNode(LivethingObj& figure);

}  // namespace game::HitReaction
