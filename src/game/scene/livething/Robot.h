// A monster that looks like a player and counts as one. It keeps its monster's body and has one skill.
#pragma once

#include "game/scene/livething/Role.h"

namespace game {

class Robot final : public Role {
public:
    static constexpr int kSkillId = 1001;

    explicit Robot(ObjVoPtr vo) : Role(std::move(vo)) {}

    bool isRobot() const override { return true; }
    bool updateResId(int) override { return false; }
    bool canDoAttack() const override { return true; }
    void doAttack(AttackParam attack, bool force = false) override;
    void clickCallBack() override;

private:
    std::string getBodyPath(int resId) const override;
};

}  // namespace game
