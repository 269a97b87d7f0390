#include "game/hongbao/HongBaoCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<HongBaoCtrl> kModule("hongbao");

}  // namespace

void HongBaoCtrl::openView() {
    notBuilt("HongBaoCtrl::openView");
}

void HongBaoCtrl::getHongBao(std::string_view, std::string_view) {
    notBuilt("HongBaoCtrl::getHongBao");
}

void HongBaoCtrl::getMyHongBao(uint32_t) {
    notBuilt("HongBaoCtrl::getMyHongBao");
}

const std::vector<HongBaoPacket>* HongBaoDataModel::getMyList(uint32_t) const {
    notBuilt("HongBaoDataModel::getMyList");
    return nullptr;
}

}  // namespace game
