// The record of a non-player character. The figure fills in the rest from the character's row.
#pragma once

#include "data/cfg/Records.h"
#include "game/scene/livething/vo/ObjVo.h"

namespace game {

struct NpcVo : ObjVo {
    NpcVo(int npcId, config::Point place) : _npcId(npcId) {
        x = place.x;
        y = place.y;
    }

    int _npcId;
    int talkId = 0;
    std::optional<config::Jump> deply;
};

}  // namespace game
