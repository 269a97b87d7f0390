// Skills and their shortcut slots. A role learns a skill, and each level of it, as soon as its own level allows.
#pragma once

#include "data/proto/proto_115.h"
#include "devserver/game/GameFeature.h"

namespace devserver {

class SkillFeature final : public GameFeature {
public:
    /// 0 for a skill that the role has not learned. A stroke has the level of the skill that it belongs to.
    int levelOf(const Session& player, int64_t skillId) const;
    /// For a skill that another feature grants, such as an advancement line's; the client is told.
    void setLevel(Session& player, int64_t skillId, int level);

private:
    void init() override;
    void onSetShortcut(Session& player, const proto::P11511& request);

    void sendAll(Session& player);
    void learn(Session& player, bool announce);
};

}  // namespace devserver
