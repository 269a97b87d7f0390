// The team's buttons in the main screen's row of waiting requests: invitations, applications, and the team button
// that a boss fight offers.
#include "game/main/HudRegistration.h"
#include "game/main/NoticeButtons.h"
#include "game/team/TeamCtrl.h"
#include "game/team/TeamEvent.h"

namespace game {
namespace {

const NoticeButtonRegistration kInvite({
    .button = "inviteBtn",
    .handler = "inviteClick",
    .onTap = [](NoticeButtons&) { TeamCtrl::instance->showInviteListView(); },
    .watch = [](NoticeButtons& row) { row.countFrom(TeamEvent::SHOW_INVITE_BTN, "inviteBtn"); },
});

const NoticeButtonRegistration kApply({
    .button = "applyBtn",
    .handler = "applyClick",
    .onTap = [](NoticeButtons&) { TeamCtrl::instance->showMyTeamView(); },
    .watch = [](NoticeButtons& row) { row.countFrom(TeamEvent::SHOW_APPLY_POP, "applyBtn"); },
});

const NoticeButtonRegistration kTeam({
    .button = "teamBtn",
    .handler = "openTeamView",
    .onTap = [](NoticeButtons&) { TeamCtrl::instance->showMyTeamView(); },
    .watch = [](NoticeButtons& row) { row.countFrom(TeamEvent::SHOW_MAIN_TEAM_BTN, "teamBtn"); },
});

}  // namespace
}  // namespace game
