// The part of the scene controller that builds the player's record from the role information, keeps it current, and
// announces each change.
#pragma once

#include "data/proto/proto_120.h"
#include "game/base/BaseCtrl.h"

namespace game {

class RoleInfoMessages final : public Controller {
    void init() override;
    void onRoInCallback(const proto::U12011& info);
    void onRoInChange32Cb(const proto::U12001& change);
    void onRoInChangeStrCb(const proto::U12002& change);
    void onRoInChange64Cb(const proto::U12003& change);
};

}  // namespace game
