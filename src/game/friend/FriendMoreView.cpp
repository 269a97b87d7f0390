/*
 * Shows one role's details and turns its buttons into requests. The relation is read once, at
 * opening, into _index; the button texts and the click handlers both choose by it, so a button
 * does what it says even if the lists change meanwhile. Deleting a friend and blacklisting ask for
 * confirmation before they send anything, while the other actions go out at once.
 */
#include "game/friend/FriendMoreView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/common/Alerts.h"
#include "game/common/PlayerActions.h"
#include "game/friend/FriendCtrl.h"
#include "game/friend/FriendWindowTexts.h"
#include "game/main/MainTexts.h"
#include "game/notice/ChatShow.h"
#include "game/ohterPlayerInfo/OtherPlayerInfoCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/EventManager.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

using config::lang;
namespace Texts = FriendWindowTexts;

}  // namespace

void FriendMoreView::init() {
    _uiPath = "src/data/ui/friend/FriendMoreUI";
    on("blockTouch", [this] { close(); });
    on("showRoleInfo", &FriendMoreView::showRoleInfo);
    on("createTeam", &FriendMoreView::createTeam);
    on("inviteGuild", &FriendMoreView::inviteGuild);
    on("friendClick", &FriendMoreView::friendClick);
    on("addBlackList", &FriendMoreView::addBlackList);
}

void FriendMoreView::openViewCallBack() {
    const ActionTarget& role = _param;
    _index = FriendCtrl::instance->getRelation(role.rid);
    setText("Text_1", role.name);
    setText("Text_2", lang.format(Texts::kLevel, util::Tools::convertStepLev(role.lev)));
    setText("Text_3", lang.format(Texts::kGuild, role.guild_name.empty() ? lang[Texts::kNoGuild] : role.guild_name));
    setText("Text_4", std::to_string(role.fc));
    util::Tools::setHeadIcon(role.sex, role.icon, image("headIcon"));
    setVisible("vip", false);
    showButtons();
}

void FriendMoreView::showButtons() {
    const ActionTarget& role = _param;
    // For a role of another server the four buttons are disabled and nothing else is decided. The
    // return matters: the guild test below would enable Btn_4 again for a player who has a guild.
    if (!SceneCtl::instance->checkSameServerByRid(role.rid)) {
        for (const std::string_view name : {"Btn_2", "Btn_4", "Btn_3", "Btn_5"}) button(name).setEnabled(false);
        setText("Btn_3", lang[Texts::kAddFriend]);
        return;
    }
    // This tests the player's own guild, not the role's: without one there is nothing to invite
    // to.
    button("Btn_4").setEnabled(!MainRoleVo::instance->guild_id.isZero());
    switch (_index) {
        case Relation::Friend:
            setText("Btn_3", lang[Texts::kDelete]);
            // The same two conditions make addBlackList send flowers instead, so change both
            // places together.
            if (role.isChat) setText("Btn_5", lang[MainTexts::kIsFriend]);
            break;
        case Relation::Enemy:
            setText("Btn_3", lang[Texts::kAddFriend]);
            // An enemy who is already on the blacklist cannot be put there again.
            button("Btn_5").setEnabled(FriendCtrl::instance->getOtherRelation(_index, role.rid) != Relation::Blacklist);
            break;
        default: break;
    }
}

void FriendMoreView::showRoleInfo() {
    // The chat panel stands above windows; left out, it would hide the window it opened.
    if (_param.isChat) sys::fire(ChatEvent::SHOW_OR_HEAD_CHAT, ChatShow{.show = false});
    OtherPlayerInfoCtrl::instance->openView(_param.rid);
    close();
}

void FriendMoreView::createTeam() {
    doPlayerAction(PlayerAction::InviteToTeam, _param.rid);
    close();
}

void FriendMoreView::inviteGuild() {
    // Unlike the team invitation, this one leaves the pop-up open.
    doPlayerAction(PlayerAction::InviteToGuild, _param.rid);
}

void FriendMoreView::friendClick() {
    // The pop-up closes while the question is still waiting, so the callback holds its own copy of
    // the id and touches nothing of the view.
    const Int64 rid = _param.rid;
    if (_index == Relation::Friend) {
        util::Tools::showAlert({.str = lang.format(Texts::kConfirmDelete, _param.name),
                                .callback = [rid] { FriendCtrl::instance->sendDelet(rid, Relation::Friend); }});
    } else {
        // Every relation but friend comes here, none included: an enemy or an applicant is asked
        // to become a friend too.
        FriendCtrl::instance->sendAddRelation(rid, Relation::Friend);
    }
    close();
}

void FriendMoreView::addBlackList() {
    const Int64 rid = _param.rid;
    // For a friend opened from a chat line this handler sends flowers; in all other cases it goes
    // on to the blacklist question.
    if (_index == Relation::Friend && _param.isChat) {
        doPlayerAction(PlayerAction::SendFlowers, rid);
        close();
        return;
    }
    // Here the pop-up closes in the callback, after the request is sent. The callback therefore
    // uses the view itself and is wrapped in guard, which friendClick's callback does not need.
    util::Tools::showAlert({.str = lang.format(MainTexts::kBlacklistQuestion, _param.name),
                            .callback = guard([this, rid] {
                                FriendCtrl::instance->sendAddRelation(rid, Relation::Blacklist);
                                close();
                            })});
}

}  // namespace game
