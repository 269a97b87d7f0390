#include "game/fuben/FuBenMainCtrl.h"

#include "data/proto/proto_135.h"
#include "engine/base/Log.h"
#include "game/fuben/FBEvent.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<FuBenMainCtrl> kModule("fuben");
const FuncOpenRegistration kEntry("fun_open_fuben", {.button = FuncButton::Rows, .hasTabDots = true});

}  // namespace

const config::DungeonRow* FuBenMainCtrl::getBaseDataById(int) const {
    notBuilt("FuBenMainCtrl::getBaseDataById");
    return nullptr;
}

void FuBenMainCtrl::enterFuben(const config::DungeonRow&, bool) {
    notBuilt("FuBenMainCtrl::enterFuben");
}

void FuBenMainCtrl::init() {
    registerGameNetCallback(&FuBenMainCtrl::fubenHungPos);
}

void FuBenMainCtrl::fubenGetHungPos() {
    sendGameNetProto(proto::P13512{});
}

void FuBenMainCtrl::fubenHungPos(const proto::U13513& pos) {
    _hangPos = {pos.x, pos.y};
    sys::fire(FBEvent::FB_HANGPOS_UPDATE, _hangPos);
}

void FuBenMainCtrl::openView(std::string_view) {
    notBuilt("FuBenMainCtrl::openView");
}

void FuBenMainCtrl::fubenReset(int) {
    notBuilt("FuBenMainCtrl::fubenReset");
}

void FuBenMainCtrl::showJingYanItemView() {
    notBuilt("FuBenMainCtrl::showJingYanItemView");
}

int FuBenMainCtrl::getTowerCell() const {
    notBuilt("FuBenMainCtrl::getTowerCell");
    return 0;
}

}  // namespace game
