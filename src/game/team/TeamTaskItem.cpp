/*
 * Fills one row of the HUD's team tab from the shared team model. The row opens hidden, and each
 * `TEAM_INFO_UPDATE` decides anew whether it has a member and redraws it.
 */
#include "game/team/TeamTaskItem.h"

#include "game/team/TeamCtrl.h"
#include "game/team/TeamEvent.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

constexpr uint8_t kPortraitKey = 92;
/// The leader's mark takes the room before the level and the offline mark.
constexpr float kLevelX = 50;
constexpr float kOfflineX = 150;
constexpr float kLeaderShift = 38;

}  // namespace

void TeamTaskItem::init() {
    _uiPath = "src/data/ui/team/TeamHeadItem";
}

void TeamTaskItem::openViewCallBack() {
    setVisible("playerLayer", false);
    setVisible("leaderIcon", false);
    listen(TeamEvent::TEAM_INFO_UPDATE, &TeamTaskItem::updatePInfo);
}

void TeamTaskItem::updatePInfo() {
    const TeamModel& model = TeamCtrl::instance->getModule();
    const auto& members = model.getTeamData().members;
    const size_t slot = static_cast<size_t>(_param);
    // Row 1 shows `members[0]`; a `_param` of 0 or beyond the team's size hides the row.
    const bool hasMember = slot >= 1 && slot <= members.size();
    setVisible("playerLayer", hasMember);
    if (!hasMember) return;
    const TeamMember& member = members[slot - 1];
    setText("levelText", util::Tools::convertStepLev(member.lev));
    setText("Text_3", member.name);
    const bool leads = model.isLeader(member.rid);
    setVisible("leaderIcon", leads);
    // For the leader the level moves from 50 to 88 and the offline mark from 150 to 188. Both
    // start from constants, so repeated reports do not add up and a former leader's row moves
    // back.
    const float shift = leads ? kLeaderShift : 0;
    node("levelText").setPositionX(kLevelX + shift);
    node("Image_6").setPositionX(kOfflineX + shift);
    setVisible("Image_6", member.is_online == 0);
    // A member without a portrait entry gets 0, and `setHeadIcon` still receives the sex.
    const auto portrait = std::ranges::find(member.show_arg, kPortraitKey, &TeamMember::Look::key);
    util::Tools::setHeadIcon(member.sex, portrait == member.show_arg.end() ? 0 : portrait->value, image("roleIcon"));
}

}  // namespace game
