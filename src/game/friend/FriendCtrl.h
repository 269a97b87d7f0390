// Friends, enemies and the black list.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

enum class Relation { None = 0, Friend = 1, Blacklist = 3 };

class FriendCtrl final : public BaseCtrl<FriendCtrl> {
public:
    void openView(int page = 1);
    Relation getRelation(Int64 rid) const;
    void sendAddRelation(Int64 rid, Relation relation);
    /// How many relations of that kind the player has.
    int getRelationNum(Relation relation) const;
};

}  // namespace game
