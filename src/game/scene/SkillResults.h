// Shows what the server says a cast did: the caster's attack, and each target's new hit points, reaction or death. The
// hits wait in a queue and play one a frame, which spreads the cost of a blow that strikes many. Only a queue that
// has fallen seconds behind plays more.
#pragma once

#include <list>

#include "game/base/BaseCtrl.h"
#include "sys/FrameRunner.h"

namespace proto {
struct U14001;
struct U14003;
}  // namespace proto

namespace game {

class SkillResults final : public Controller, private sys::Looper {
public:
    SkillResults();
    ~SkillResults() override;

private:
    struct Hit;

    void init() override;
    void loop(float dt, double ct) override;
    void onUseSkillResult(const proto::U14001& result);
    void onPetUseSkillResult(const proto::U14003& result);

    std::list<Hit> _useSkillList;
};

}  // namespace game
