#include "game/guild/GuildCtrl.h"

#include "data/proto/proto_154.h"
#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/guild/GuildTexts.h"
#include "game/jump/JumpManager.h"
#include "game/notice/Notices.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuildCtrl> kModule("guild");
const FuncOpenRegistration kEntry("fun_open_guild", {.button = FuncButton::Fixed});

const sys::JumpRegistration kJump(2055, [] {
    if (MainRoleVo::instance->guild_id.isZero()) return showNotice(GuildTexts::kNoGuild);
    GuildCtrl::instance->sendEnterMap();
});

}  // namespace

void GuildCtrl::openView() {
    notBuilt("GuildCtrl::openView");
}

void GuildCtrl::sendEnterMap() {
    sendGameNetProto(proto::P15443{});
}

std::vector<GuildMember> GuildCtrl::getOnLineMemberList(bool) const {
    notBuilt("GuildCtrl::getOnLineMemberList");
    return {};
}

std::vector<GuildMember> GuildCtrl::getMemberList() const {
    notBuilt("GuildCtrl::getMemberList");
    return {};
}

bool GuildCtrl::checkSelfIsChief() const {
    notBuilt("GuildCtrl::checkSelfIsChief");
    return false;
}

bool GuildCtrl::checkIsSelfCreate() const {
    notBuilt("GuildCtrl::checkIsSelfCreate");
    return false;
}

int GuildCtrl::getGuildJobNum(int) const {
    notBuilt("GuildCtrl::getGuildJobNum");
    return 0;
}

int GuildCtrl::getGuildLevel() const {
    notBuilt("GuildCtrl::getGuildLevel");
    return 0;
}

bool GuildCtrl::viewIsOpen() const {
    notBuilt("GuildCtrl::viewIsOpen");
    return false;
}

void GuildCtrl::sendInviteGuild(Int64) {
    notBuilt("GuildCtrl::sendInviteGuild");
}

}  // namespace game
