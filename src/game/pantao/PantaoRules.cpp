/*
 * Works out the order, state and times of the betting turns and the choice of a platform from its
 * arguments alone. Nothing is stored, and the clock is passed in by the caller; just the numerals
 * are read from the language table.
 */
#include "game/pantao/PantaoRules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "util/tools/ToolTexts.h"

namespace game::pantao {

std::array<int, kTurns> cardOrder(int currentTurn) {
    switch (currentTurn) {
        // In turn 2 the coming turn 3 stands before the finished turn 1; in turn 3 the latest
        // finished turn comes first. Turn 0 and numbers beyond 3 fall back to the plain order.
        case 2: return {2, 3, 1};
        case 3: return {3, 2, 1};
        default: return {1, 2, 3};
    }
}

// With a current turn of 0 every card is NoStart, and with 4 every card is End.
CardState cardState(int cardTurn, int currentTurn) {
    if (cardTurn == currentTurn) return CardState::Now;
    return cardTurn < currentTurn ? CardState::End : CardState::NoStart;
}

int shownTurn(int currentTurn) {
    return std::clamp(currentTurn, 1, kTurns);
}

std::optional<int64_t> cardSecondsLeft(const proto::U20804& state, int cardTurn, int64_t now) {
    if (state.end_ts == 0) return std::nullopt;
    const int64_t untilEnd = int64_t{state.end_ts} - now;
    switch (cardState(cardTurn, state.turn)) {
        case CardState::Now: return untilEnd;
        // If turn 1 ends in 200 seconds, card 2 begins in 200 and card 3 in 200 + 600 = 800.
        // Before the first turn the end time is the start of turn 1, so card 1 gets just
        // `untilEnd`. The value is not clamped and turns negative once the end time has passed.
        case CardState::NoStart: return untilEnd + (cardTurn - state.turn - 1) * kTurnSeconds;
        case CardState::End: break;
    }
    return std::nullopt;
}

std::optional<int> getStakeID(const proto::U20804& state, int turn) {
    const auto guess = std::ranges::find(state.guess, turn, &proto::U20804::Guess::turn);
    if (guess == state.guess.end()) return std::nullopt;
    return guess->id;
}

const proto::U20804::Result* resultOf(const proto::U20804& state, int turn) {
    const auto result = std::ranges::find(state.list, turn, &proto::U20804::Result::turn);
    // The pointer leads into `state.list`, so it must not be kept beyond the state it came from,
    // for instance across a new report.
    return result == state.list.end() ? nullptr : &*result;
}

std::array<std::string, kTurns> getNumTxt() {
    const config::TextRange numerals = util::ToolTexts::kNumerals;
    return {config::lang[numerals[0]], config::lang[numerals[1]], config::lang[numerals[2]]};
}

std::string turnNumeral(int turn) {
    // The range is checked before the index is formed, as turn 0 would otherwise become a huge
    // unsigned index.
    if (turn < 1 || turn > kTurns) return {};
    return getNumTxt()[static_cast<size_t>(turn - 1)];
}

std::optional<size_t> nearestPlatform(const std::vector<proto::U20809::Platform>& platforms, engine::Vec2 from) {
    double best = kFarthestPlatform;
    std::optional<size_t> chosen;
    for (size_t i = 0; i < platforms.size(); ++i) {
        const double dx = static_cast<double>(platforms[i].x) - from.x;
        const double dy = static_cast<double>(platforms[i].y) - from.y;
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (distance < best) {
            best = distance;
            chosen = i;
        }
    }
    return chosen;
}

std::string bonusText(int thousandths) {
    // Dividing by 10.0 keeps the half percent; an integer division would turn 125 into 12.
    return fmt::format("{:g}%", thousandths / 10.0);
}

}  // namespace game::pantao
