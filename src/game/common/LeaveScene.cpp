/*
 * Sends the request to leave without filling in any field, either directly or from the question's
 * confirm button.
 */
#include "game/common/LeaveScene.h"

#include "data/proto/proto_130.h"
#include "game/base/BaseCtrl.h"

namespace game {

void leaveActivityScene() {
    Controller::sendGameNetProto(proto::P13014{});
}

void askToLeaveActivityScene(NoticeText question) {
    askToConfirm(std::move(question), [] { leaveActivityScene(); });
}

}  // namespace game
