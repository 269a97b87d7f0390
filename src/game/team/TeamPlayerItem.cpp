/*
 * Draws one slot of the team window from the shared team model and sends the actions taken on its
 * member. Opening the slot and every later team report run `updatePInfo`, which copies the slot's
 * member into `_playerInfo`; the clicks work from that copy. The slots know nothing of each other:
 * a touch fires `ITEM_TOUCH_EVENT`, and each slot with another member closes its actions on
 * hearing it.
 */
#include "game/team/TeamPlayerItem.h"

#include "data/cfg/AttrData.h"
#include "data/cfg/Lang.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/Button.h"
#include "game/base/Notices.h"
#include "game/common/CommonPower.h"
#include "game/common/ShowTemplate.h"
#include "game/friend/FriendCtrl.h"
#include "game/main/MainTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/team/TeamCtrl.h"
#include "game/team/TeamEvent.h"
#include "game/team/TeamTexts.h"
#include "util/Markup.h"
#include "util/tools/Attributes.h"
#include "util/tools/Ids.h"
#include "util/tools/Levels.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

constexpr float kModelScale = 0.8f;
/// A slot whose actions are open stands above the other slots, so that the actions' dark layer dims them too.
constexpr int kActionsZ = 1;

// Entries whose key the attribute table lacks are dropped here, so the translation sees known keys
// only.
config::Attrs lookOf(const TeamMember& member) {
    std::vector<TeamMember::Look> known;
    for (const TeamMember::Look& entry : member.show_arg) {
        if (config::AttrData.DATA1.find(entry.key)) known.push_back(entry);
    }
    return util::Tools::translateAttrList(known);
}

}  // namespace

// The stored flag means hidden, hence the negation; with nothing stored, wings show.
bool wingsShown() {
    return !engine::UserDefault::instance->getBoolForKey(kShowWingsKey, false);
}

void TeamPlayerItem::init() {
    _uiPath = "src/data/ui/team/TeamPlayerItem";
    on("invitePlayerClick", [] { TeamCtrl::instance->showInviteView(); });
    on("showBtnClick", &TeamPlayerItem::showBtnClick);
    on("blockTouch", [this] { showActions(false); });
    on("btnClickOne", &TeamPlayerItem::btnClickOne);
    on("btnClickTwo", &TeamPlayerItem::btnClickTwo);
}

void TeamPlayerItem::openViewCallBack() {
    setVisible("playerLayer", false);
    showActions(false);
    // Must precede `updatePInfo`: `showDetailInfo` writes name and level through `_richtext` and
    // skips them while it is unset.
    _richtext = util::Tools::ConvertTextToRichText(get<engine::Text>("Text_2"), "", true).richText;
    listen(TeamEvent::TEAM_INFO_UPDATE, &TeamPlayerItem::updatePInfo);
    listen(TeamEvent::SET_WINGS_SHOW, &TeamPlayerItem::setWingsShow);
    listen(TeamEvent::ITEM_TOUCH_EVENT, &TeamPlayerItem::updateBtnLayer);
    // The last report may have come before the slot opened, so it is drawn at once.
    updatePInfo();
}

void TeamPlayerItem::closeViewCallBack() {
    _styleBin.reset();
    _richtext = {};
    _playerInfo.reset();
}

void TeamPlayerItem::updatePInfo() {
    const TeamModel& model = TeamCtrl::instance->getModule();
    const auto& members = model.getTeamData().members;
    const size_t slot = static_cast<size_t>(_param);
    // Slots count from 1: with two members, slot 2 shows `members[1]` and slot 3 is empty. A
    // `_param` of 0 or less fits no member, as a negative one becomes a huge `size_t`. The copy
    // stays valid when the next report replaces the list.
    _playerInfo = slot >= 1 && slot <= members.size() ? std::optional(members[slot - 1]) : std::nullopt;
    _isLeader = model.isLeader(MainRoleVo::instance->id);
    setVisible("playerLayer", _playerInfo.has_value());
    setVisible("addLayer", !_playerInfo && _isLeader);
    // The member may have left while the actions were open, so they close with the slot.
    if (!_playerInfo) return showActions(false);
    showDetailInfo(*_playerInfo);
}

void TeamPlayerItem::showDetailInfo(const TeamMember& member) {
    // The figure is built for the first member shown and reused for later reports until the slot
    // closes.
    if (!_styleBin) {
        node("animLayer").setScale(kModelScale);
        _styleBin = engine::make<ShowTemplate>(node("animLayer"));
    }
    Look look = Look::of(lookOf(member));
    // Even a member whose look did not come stands as a person of its sex.
    if (!look.role_sex) look.role_sex = member.sex;
    _styleBin->setData(look);
    // Follows `setData`, so the wings setting is applied to the look just set.
    setWingsShow();
    if (_richtext) {
        _richtext->reset(fmt::format("<font color='#ffffff'>{}</font>  <font color='#97ff69'>{}</font>",
                                     util::escapeMarkup(member.name), util::Tools::convertStepLev(member.lev)));
    }
    nested<CommonPower>("power").setNum(member.fc);
    setVisible("leaderIcon", TeamCtrl::instance->getModule().isLeader(member.rid));
    setVisible("Image_6", member.is_online == 0);
}

void TeamPlayerItem::showActions(bool shown) {
    setVisible("btnLayer", shown);
    root().setLocalZOrder(shown ? kActionsZ : 0);
}

void TeamPlayerItem::setWingsShow() {
    if (_styleBin) _styleBin->setwingVisible(wingsShown());
}

void TeamPlayerItem::showBtnClick() {
    if (!_playerInfo) return;
    const Int64 rid = _playerInfo->rid;
    // The player's own slot offers no actions, but the event below still goes out and closes those
    // of the other slots.
    if (util::Tools::compareId(rid, MainRoleVo::instance->id)) {
        showActions(false);
    } else {
        // A second touch on the same slot closes the actions again.
        showActions(!node("btnLayer").isVisible());
        // Only the leader can remove a member; for others the button is dimmed and takes no press.
        button("btn_1").setEnabled(_isLeader);
        button("btn_1").setBright(_isLeader);
        const bool isFriend = FriendCtrl::instance->getRelation(rid) == Relation::Friend;
        engine::Button& befriend = button("btn_1_0");
        befriend.setTitleText(config::lang[isFriend ? MainTexts::kIsFriend : MainTexts::kAddFriend]);
        befriend.setEnabled(!isFriend);
        befriend.setBright(!isFriend);
    }
    // This slot hears the event too; its own `rid` matches in `updateBtnLayer`, so the state set
    // above stays.
    sys::fire(TeamEvent::ITEM_TOUCH_EVENT, rid);
}

void TeamPlayerItem::updateBtnLayer(Int64 rid) {
    if (!_playerInfo) return;
    if (util::Tools::idIsZero(rid) || !util::Tools::compareId(rid, _playerInfo->rid)) showActions(false);
}

void TeamPlayerItem::btnClickOne() {
    if (_playerInfo) TeamCtrl::instance->sendKickOutT(_playerInfo->rid);
    showActions(false);
}

void TeamPlayerItem::btnClickTwo() {
    showActions(false);
    if (!_playerInfo) return;
    const Int64 rid = _playerInfo->rid;
    // A role that is not blacklisted gets the friend request at once; a blacklisted one needs the
    // player's consent first.
    if (!FriendCtrl::instance->getModule().isBlackRelation(rid))
        return FriendCtrl::instance->sendAddRelation(rid, Relation::Friend);
    // A team report can put someone else in this slot while the question is open. The answer
    // therefore counts only if the slot still holds the `rid` asked about.
    askToConfirm(config::lang.format(TeamTexts::kBlacklisted, _playerInfo->name), guard([this, rid] {
                     if (_playerInfo && util::Tools::compareId(_playerInfo->rid, rid))
                         FriendCtrl::instance->sendAddRelation(rid, Relation::Friend);
                 }));
}

}  // namespace game
