#include "game/guild/GuildInviteCtrl.h"

#include "data/cfg/Lang.h"
#include "game/common/Alerts.h"
#include "game/common/PlayerActions.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/GuildTexts.h"
#include "game/guild/view/GuildListCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuildInviteCtrl> kGuildInviteCtrlModule("guildInvite");
const PlayerActionRegistration kInviteToGuild(PlayerAction::InviteToGuild,
                                              [](Int64 rid) { GuildInviteCtrl::instance->sendInviteGuild(rid); });

}  // namespace

void GuildInviteCtrl::init() {
    registerGameNetCallback(&GuildInviteCtrl::onInviteInfo);
}

void GuildInviteCtrl::onInviteInfo(const proto::U15445& invite) {
    GuildModel& model = GuildCtrl::instance->model();
    if (!MainRoleVo::instance->guild_id.isZero()) return model.clearInvites();
    if (model.addInvite(invite)) showInvite(invite);
}

void GuildInviteCtrl::showInvite(const proto::U15445& invite) {
    const Int64 gid = invite.guild_id;
    // Closing the dialog declines as its cancel button does, so that the invitations behind it still come.
    const auto decline = guard([this] {
        if (const proto::U15445* next = GuildCtrl::instance->model().nextInvite()) showInvite(*next);
    });
    util::Tools::showAlert({
        // The dialog shows plain text, so the names stand as their players wrote them.
        .str = config::lang.format(GuildTexts::kInvite, invite.name, invite.guild_name),
        .callback = guard([gid] {
            GuildListCtrl::instance->sendApplyGuild(gid);
            GuildCtrl::instance->model().clearInvites();
        }),
        .cancelCallback = decline,
        .dismissCallback = decline,
    });
}

}  // namespace game
