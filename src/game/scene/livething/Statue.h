// The likeness of an outstanding player. It never fights, wears a fixed title and a gold name, and speaks when tapped.
#pragma once

#include "game/scene/livething/Role.h"

namespace game {

class Statue final : public Role {
public:
    /// A player who has a mount is shown on it.
    explicit Statue(ObjVoPtr vo);

    /// What it says when tapped; empty for nothing.
    void setDesc(std::string desc) { _desc = std::move(desc); }

    bool canDoAttack() const override { return false; }
    void doAttack(AttackParam, bool = false) override {}
    bool isEnemy() const override { return false; }
    void clickCallBack() override;
    void setNameColor(engine::Color, bool force = false) override;

private:
    void checkTitle(TitleSlot, int64_t) override;

    std::string _desc;
};

}  // namespace game
