/*
 * Asks the server to take the player out of the scene, at once or after a confirmed question.
 */
#include "game/scene/LeaveScene.h"

#include "data/proto/proto_130.h"
#include "game/base/BaseCtrl.h"

namespace game {

void leaveScene() {
    Controller::sendGameNetProto(proto::P13014{});
}

void askToLeaveScene(NoticeText question) {
    askToConfirm(std::move(question), [] { leaveScene(); });
}

}  // namespace game
