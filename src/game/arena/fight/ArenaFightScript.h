// The script of an arena fight that the server has already decided: the hits that each side will strike, and what a
// hit leaves of its target. The winner's hits are scaled up by the power between the two, so that the loser falls
// within them; the loser's hits are capped once the winner runs low, so that the winner never falls.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace game::arenaFight {

struct Hit {
    int skillId = 0;
    double reduceHp = 0;  ///< The unscaled damage, which is also the number shown.
};

using HitQueue = std::deque<Hit>;

/// Whole numbers from the first to the second, both included.
using Draw = std::function<int(int, int)>;

inline constexpr int kQueueLength = 20;
/// Below this share of its maximum HP, the winner takes the loser's hits scaled down.
inline constexpr double kCapShare = 0.3;

/// The share of the foe's maximum HP that one hit of the skill takes before scaling; 0 for any other skill.
double damageShare(int skillId);

/// A power or a maximum HP as the server sent it, made fit to divide by: 0 or less counts as 1.
double divisor(int64_t value);

struct Scales {
    double main = 1;
    double rival = 1;
};

/// The two sides' damage scales. The loser's stays between 0.99 and 1; the winner's grows with the power ratio when it
/// is the stronger, and with the inverse ratio times 1.3 when it is the weaker.
Scales fightScales(bool isWin, int64_t mainFc, int64_t rivalFc, const Draw& draw);

struct Queues {
    HitQueue main;
    HitQueue rival;
};

/// Twenty hits a side: the three big skills first (the player's in a drawn order, the rival's turned so that no slot
/// repeats the player's skill), then small ones. Each takes its skill's share of the foe's maximum HP, scaled.
Queues calcFightQueue(int64_t mainHpMax, int64_t rivalHpMax, const Scales& scales, const Draw& draw);

/// The HP that a hit leaves of a target that has `hp` of `hpMax`. A loser's hit (`byLoser`) on a target below 30 % of
/// its maximum is scaled by three times the share left, so that it never reaches 0.
double hpAfterHit(const Hit& hit, double hp, int64_t hpMax, bool byLoser);

/// What a bar shows of `hp` out of `hpMax`, from 0 to 100.
double barPercent(double hp, int64_t hpMax);

}  // namespace game::arenaFight
