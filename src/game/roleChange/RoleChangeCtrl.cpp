#include "game/roleChange/RoleChangeCtrl.h"

#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_120.h"
#include "game/jump/JumpManager.h"
#include "game/roleChange/RoleChangeView.h"

namespace game {
namespace {

/// The function row whose condition opens the screen, which jumps name too.
constexpr int kFunction = 2078;

const sys::ModuleRegistration<RoleChangeCtrl> kModule("roleChange");
const sys::JumpRegistration kJump(kFunction, [] { RoleChangeCtrl::instance->openView(); });

}  // namespace

void RoleChangeCtrl::init() {
    registerGameNetCallback(&RoleChangeCtrl::onGetActivationList);
}

void RoleChangeCtrl::openView() {
    sendGameNetProto(proto::P12034{});
}

void RoleChangeCtrl::onGetActivationList(const proto::U12035& answer) {
    if (!sys::JumpManager::checkCondition(config::FunOpenData.DATA3.find(kFunction), kFunction)) return;
    RoleChangeView& screen = view<RoleChangeView>();
    // A second answer would only change the parameter of a screen that has drawn the first.
    if (!screen.isClose()) return;
    screen.open(answer);
}

void RoleChangeCtrl::sendRoleChangeData(int key, int value, std::string str) {
    sendGameNetProto(proto::P12032{.key = proto::fit(key), .value = proto::fit(value), .str = std::move(str)});
}

}  // namespace game
