// The painted beauty that a player escorts. It floats along as an aerobat does, and hides in a crowd whoever owns it.
#pragma once

#include "game/scene/livething/Aerobat.h"

namespace game {

class Beauty final : public Aerobat {
public:
    explicit Beauty(const std::shared_ptr<PetVo>& vo) : Aerobat(LivethingType::BEAUTY, vo, {140, 20}) {}

    bool canDoAttack() const override { return false; }
    bool isEnemy() const override { return false; }

private:
    AnimDir defaultDir() const override { return AnimDir::RIGHT_DOWN; }
    int getLook(const ObjVo&) const override { return _vo->resId; }
};

}  // namespace game
