/*
 * Turns a decided result, two powers and two maximum HPs into a queue of hits for each side, and
 * works out what each hit leaves. The scales from fightScales go into calcFightQueue, and the
 * fight view then passes the queued hits to hpAfterHit one at a time. Nothing is kept between
 * calls, and chance enters only through the Draw handed in.
 */
#include "game/arena/fight/ArenaFightScript.h"

#include <algorithm>
#include <array>

namespace game::arenaFight {
namespace {

constexpr std::array kBigSkills{6, 7, 8};
constexpr std::array kSmallSkills{2, 3, 4};
/// A weaker winner hits this much harder than the plain inverse ratio.
constexpr double kUnderdogBoost = 1.3;
/// The scale loses up to this many thousandths, so that no two fights run alike.
constexpr int kMostJitter = 10;
constexpr int kMostWeight = 100;

double jitteredScale(const Draw& draw) {
    return 1 - draw(0, kMostJitter) / 1000.0;
}

/// What the winner's scale gains over 1.
double winnerGain(double winnerFc, double loserFc) {
    // A winner of 2000 against 1000 gains 1 and so hits about twice as hard; one of 1000 against
    // 2000 gains 2 * 1.3 - 1 = 1.6.
    return winnerFc >= loserFc ? winnerFc / loserFc - 1 : loserFc / winnerFc * kUnderdogBoost - 1;
}

void addSmallHits(HitQueue& queue, double foeHpMax, double scale, const Draw& draw) {
    // Even the weakest fill fells the loser: the big skills take 0.44 and 17 small ones at least
    // 0.85, together 1.29 of the maximum, or 1.277 at a scale of 0.99.
    while (std::ssize(queue) < kQueueLength) {
        const int skillId = kSmallSkills[static_cast<size_t>(draw(0, static_cast<int>(kSmallSkills.size()) - 1))];
        queue.push_back({skillId, damageShare(skillId) * foeHpMax * scale});
    }
}

}  // namespace

double damageShare(int skillId) {
    switch (skillId) {
        case 2: return 0.05;
        case 3: return 0.06;
        case 4: return 0.07;
        case 6:
        case 7: return 0.14;
        case 8: return 0.16;
        default: return 0;
    }
}

double divisor(int64_t value) {
    return value > 0 ? static_cast<double>(value) : 1.0;
}

Scales fightScales(bool isWin, int64_t mainFc, int64_t rivalFc, const Draw& draw) {
    const double main = divisor(mainFc);
    const double rival = divisor(rivalFc);
    Scales scales{.main = jitteredScale(draw), .rival = jitteredScale(draw)};
    if (isWin) {
        scales.main += winnerGain(main, rival);
    } else {
        scales.rival += winnerGain(rival, main);
    }
    return scales;
}

Queues calcFightQueue(int64_t mainHpMax, int64_t rivalHpMax, const Scales& scales, const Draw& draw) {
    const double mainHp = divisor(mainHpMax);
    const double rivalHp = divisor(rivalHpMax);
    Queues queues;

    struct Weighted {
        int skillId;
        int weight;
    };
    std::array<Weighted, kBigSkills.size()> big{};
    for (size_t i = 0; i < big.size(); ++i) big[i] = {kBigSkills[i], draw(0, kMostWeight)};
    // Equal weights keep the order 6, 7, 8.
    std::stable_sort(big.begin(), big.end(), [](Weighted a, Weighted b) { return a.weight > b.weight; });
    for (const Weighted& hit : big)
        queues.main.push_back({hit.skillId, damageShare(hit.skillId) * rivalHp * scales.main});

    std::array<int, kBigSkills.size()> rivalBig = kBigSkills;
    // Against a player's 6, 7, 8 the rival's order goes from 6, 7, 8 to 7, 6, 8 and, as the last
    // slot wraps round, to 8, 6, 7.
    for (size_t i = 0; i < rivalBig.size(); ++i) {
        if (rivalBig[i] == big[i].skillId) std::swap(rivalBig[i], rivalBig[(i + 1) % rivalBig.size()]);
    }
    for (const int skillId : rivalBig) queues.rival.push_back({skillId, damageShare(skillId) * mainHp * scales.rival});

    addSmallHits(queues.main, rivalHp, scales.main, draw);
    addSmallHits(queues.rival, mainHp, scales.rival, draw);
    return queues;
}

double hpAfterHit(const Hit& hit, double hp, int64_t hpMax, bool byLoser) {
    const double share = hp / divisor(hpMax);
    // At 200 of 1000 HP, a hit of 140 is scaled by 0.6 and leaves 116.
    const double scale = byLoser && share < kCapShare ? share * 3 : 1;
    return hp - hit.reduceHp * scale;
}

double barPercent(double hp, int64_t hpMax) {
    return std::clamp(hp / divisor(hpMax) * 100, 0.0, 100.0);
}

}  // namespace game::arenaFight
