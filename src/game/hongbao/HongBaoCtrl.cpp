#include "game/hongbao/HongBaoCtrl.h"

#include "data/proto/proto_154.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/chat/ChatEvent.h"
#include "game/hongbao/HongBaoEvent.h"
#include "util/tools/Ids.h"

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

// The line is another player's: a role id or a packet id that is not wholly a number in range sends nothing.
void HongBaoCtrl::getHongBao(std::string_view roleId, std::string_view packetId) {
    const std::optional<Int64> rid = util::Tools::str2id(roleId);
    const std::optional<uint32_t> id = engine::parseNumber<uint32_t>(packetId);
    if (!rid || !id) return;
    sendGameNetProto(proto::P15450{.rid = *rid, .id = *id});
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
