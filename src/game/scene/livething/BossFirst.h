// What makes the search for an enemy go for the bosses first on a kind of map where it would not, such as a war's
// automatic battle that has chosen to. The feature registers it from its source file:
//
//     const BossFirstRegistration kGuildWarBossFirst(&warHangGoesForBosses);
//
// A registration counts for as long as it lives.
#pragma once

namespace game {

struct BossFirstRegistration {
    /// `wanted` says whether the bosses come first now.
    explicit BossFirstRegistration(bool (*wanted)());
    ~BossFirstRegistration();
    BossFirstRegistration(const BossFirstRegistration&) = delete;
    BossFirstRegistration& operator=(const BossFirstRegistration&) = delete;

private:
    bool (*_wanted)();
};

namespace BossFirst {

/// Whether a registration wants the bosses first now.
bool wanted();

}  // namespace BossFirst
}  // namespace game
