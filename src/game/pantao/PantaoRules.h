// The peach garden's rules that need no screen: the order and state of the betting turns' cards, their counts, and
// the nearest cultivation platform.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/proto/proto_208.h"
#include "engine/base/Geometry.h"

namespace game::pantao {

inline constexpr int kTurns = 3;
inline constexpr int64_t kTurnSeconds = 600;
/// No platform this far away or farther is ever chosen.
inline constexpr double kFarthestPlatform = 1'000'000;

/// The turns of the betting screen's cards from top to bottom, by the current turn: the current one first, then the
/// rest in the order the rules give.
std::array<int, kTurns> cardOrder(int currentTurn);

enum class CardState { Now, NoStart, End };
CardState cardState(int cardTurn, int currentTurn);

/// The turn that the scene panel shows: the current one, turn 3 for any beyond it, and turn 1 before the first.
int shownTurn(int currentTurn);

/// The seconds until a card's turn closes (the current one) or begins (one to come), by the server's `now`; none when
/// the state has no end time, or for a finished turn.
std::optional<int64_t> cardSecondsLeft(const proto::U20804& state, int cardTurn, int64_t now);

/// The identity staked on in a turn; none without a stake.
std::optional<int> getStakeID(const proto::U20804& state, int turn);
/// The result of a finished turn; null when the state lacks it.
const proto::U20804::Result* resultOf(const proto::U20804& state, int turn);

/// The numerals one to three, by which the screens name turns 1 to 3.
std::array<std::string, kTurns> getNumTxt();
/// The numeral of turn 1 to 3; empty for any other.
std::string turnNumeral(int turn);

/// The platform nearest to `from`, in list order among equals; none for an empty list or one where every platform
/// lies `kFarthestPlatform` away or farther.
std::optional<size_t> nearestPlatform(const std::vector<proto::U20809::Platform>& platforms, engine::Vec2 from);

/// The cultivation bonus of thousandths as a percentage without trailing zeros: 100 gives "10%", 125 "12.5%".
std::string bonusText(int thousandths);

}  // namespace game::pantao
