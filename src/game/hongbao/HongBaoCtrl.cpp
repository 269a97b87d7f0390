#include "game/hongbao/HongBaoCtrl.h"

#include "data/proto/proto_154.h"
#include "engine/base/Log.h"
#include "game/chat/ChatEvent.h"
#include "game/hongbao/HongBaoEvent.h"

namespace game {
namespace {

const sys::ModuleRegistration<HongBaoCtrl> kModule("hongbao");

}  // namespace

void HongBaoCtrl::init() {
    registerGameNetCallback(&HongBaoCtrl::onMyHongBao);
}

void HongBaoCtrl::openView() {
    notBuilt("HongBaoCtrl::openView");
}

void HongBaoCtrl::getHongBao(std::string_view, std::string_view) {
    notBuilt("HongBaoCtrl::getHongBao");
}

void HongBaoCtrl::getMyHongBao(uint32_t type) {
    sendGameNetProto(proto::P15446{.type = type});
}

void HongBaoCtrl::sendHongBao(uint32_t id) {
    sendGameNetProto(proto::P15452{.id = id});
    sys::fire(ChatEvent::SHOW_OR_HEAD_CHAT, ChatShow{.show = true, .channel = NoticeChannel::GUILD_CHAT});
}

void HongBaoCtrl::onMyHongBao(const proto::U15447& record) {
    _dataModel.mergeMyList(record);
    sys::fire(HongBaoEvent::SYNC_HONGBAO_LIST);
}

}  // namespace game
