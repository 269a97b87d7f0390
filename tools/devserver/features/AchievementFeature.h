// Achievements: the server counts kills and days of login itself, checks a claim against what it knows of the role,
// pays the reward once and records the claim. An achievement whose progress it does not follow cannot be claimed
// here. Other features add achievements of their own, claimed by the same message and listed with these.
#pragma once

#include <functional>
#include <optional>

#include "data/cfg/Records.h"
#include "data/proto/proto_166.h"
#include "devserver/game/GameFeature.h"

namespace devserver {

class AchievementFeature final : public GameFeature {
public:
    /// What another feature says of a claim of one of its own ids.
    struct Claim {
        bool reached = false;
        config::Gains gains;
    };
    /// Answers for the ids that are its own, and gives none for any other.
    using ClaimRule = std::function<std::optional<Claim>(const Session& player, int id)>;

    void addClaimRule(ClaimRule rule) { _rules.push_back(std::move(rule)); }
    bool isClaimed(const Session& player, int id) const;
    /// None for a kind of progress that this server does not follow.
    std::optional<int64_t> progressOf(const Session& player, int type) const;

private:
    void init() override;
    void onEnterPlay(Session& player) override;
    void onClaimedList(Session& player, const proto::P16600&);
    void onProgress(Session& player, const proto::P16604&);
    void onClaim(Session& player, const proto::P16603& claim);
    /// The catalogue's row, or another feature's answer; none for an id that nobody knows.
    std::optional<Claim> claimOf(const Session& player, int id) const;

    std::vector<ClaimRule> _rules;
};

}  // namespace devserver
