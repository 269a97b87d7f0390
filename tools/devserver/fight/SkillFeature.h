// Skills and their shortcut slots. A role learns a skill, and each level of it, as soon as its own level allows.
#pragma once

#include <functional>

#include "data/proto/proto_115.h"
#include "devserver/game/GameFeature.h"

namespace devserver {

class SkillFeature final : public GameFeature {
public:
    /// 0 for a skill that the role has not learned. A stroke has the level of the skill that it belongs to.
    int levelOf(const Session& player, int64_t skillId) const;
    /// For a skill that another feature grants, such as an advancement line's; the client is told.
    void setLevel(Session& player, int64_t skillId, int level);
    /// Learns what the role's level and worn totem now reach, and tells the client; for a totem raised or put on.
    void relearn(Session& player) { learn(player, true); }

    /// The level of the totem that the role wears, which its talent's levels ask for; the totems answer it.
    std::function<int(Session&)> wornTotemLevel = [](Session&) { return 1; };

private:
    void init() override;
    void onSetShortcut(Session& player, const proto::P11511& request);

    void sendAll(Session& player);
    void learn(Session& player, bool announce);
};

}  // namespace devserver
