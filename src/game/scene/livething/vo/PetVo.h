// The record of a follower: a pet, an aerobat, a beauty, a child or a toy.
#pragma once

#include "game/scene/livething/vo/ObjVo.h"

namespace game {

struct PetVo : ObjVo {
    static constexpr int kSpeed = 250;

    PetVo(int model, ObjId owner, int startX, int startY) : roleId(owner) {
        resId = model;
        speed = kSpeed;
        x = startX;
        y = startY;
    }

    ObjId roleId;  ///< The owner.
};

}  // namespace game
