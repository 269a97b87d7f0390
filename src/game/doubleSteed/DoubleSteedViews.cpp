/*
 * Fills the two player lists of the shared ride and handles a tap on their rows. The first turns
 * players of the scene into invitations to send; the second turns received invitations into a walk
 * to the inviter.
 */
#include "game/doubleSteed/DoubleSteedViews.h"

#include "data/cfg/Lang.h"
#include "game/base/Notices.h"
#include "game/doubleSteed/DoubleSteedCtrl.h"
#include "game/doubleSteed/DoubleSteedTexts.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/Obj.h"
#include "game/scene/livething/vo/ObjVo.h"

namespace game {

using config::lang;

std::string DoubleSteedView::title() const {
    return lang[DoubleSteedTexts::kInvite];
}

std::vector<PlayerListRow> DoubleSteedView::rows() {
    std::vector<PlayerListRow> rows;
    for (const ObjVo* player : DoubleSteedCtrl::instance->getList()) {
        // Anyone already in a shared seat is left out, as is anyone whose id is not of the
        // player's server.
        if (player->ride_double_status != DoubleSeat::NONE || !SceneCtl::instance->checkSameServerByRid(player->id))
            continue;
        rows.push_back({.player = {.rid = player->id,
                                   .name = player->name,
                                   .lev = player->role_lev,
                                   .sex = player->role_sex,
                                   .icon = player->icon},
                        .actionTitle = lang[DoubleSteedTexts::kInvite],
                        .onAction = [this](const PlayerListRow& row, int position) { invite(row, position); }});
    }
    return rows;
}

void DoubleSteedView::invite(const PlayerListRow& row, int position) {
    // A row without a player id sends nothing and stays enabled.
    if (row.player.rid.isZero()) return;
    DoubleSteedCtrl::instance->reqDoubleSteed(row.player.rid);
    showNotice(DoubleSteedTexts::kInvited);
    disableRow(position);
}

std::string DoubleSteedApplyView::title() const {
    return lang[DoubleSteedTexts::kInvite];
}

std::vector<PlayerListRow> DoubleSteedApplyView::rows() {
    std::vector<PlayerListRow> rows;
    // An inviter who asked twice gets two rows, since repeated invitations are not merged.
    for (const proto::U12056& invitation : DoubleSteedCtrl::instance->getApplyList()) {
        rows.push_back(
            {.player = {.rid = invitation.rid, .name = invitation.name, .sex = invitation.sex, .icon = invitation.icon},
             .showsLevel = false,
             .actionTitle = lang[DoubleSteedTexts::kRideAlong],
             .onAction = [](const PlayerListRow& row, int) { accept(row); }});
    }
    return rows;
}

void DoubleSteedApplyView::accept(const PlayerListRow& row) {
    // The inviter is looked up at the tap, because he may have left the scene or taken a passenger
    // since the list was drawn.
    const Obj* inviter = LivethingCtl::instance->getObjByRid(row.player.rid);
    if (!inviter) {
        util::Tools::sendNoticeByKey("notice_ride_double_far");
    } else if (inviter->isDoubleSteed()) {
        util::Tools::sendNoticeByKey("notice_ride_double_tar");
    } else {
        // Sends no answer yet; the controller does that when the event of arrival reaches it.
        OperateCtl::instance->doDoubleSteed(row.player.rid);
    }
    // Closes after a refusal too, so one tap uses up the whole list, other inviters included.
    DoubleSteedCtrl::instance->closeApplyListView();
}

void DoubleSteedApplyView::closeViewCallBack() {
    // The list lives in the controller, so without this the next opening would show old
    // invitations again and the button would count them.
    DoubleSteedCtrl::instance->cleanApplyList();
}

}  // namespace game
