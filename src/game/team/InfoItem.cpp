/*
 * Brings nearby teams, applicants, invitation candidates and received invitations into one row
 * shape and draws that row with a single button. The kind held in index decides the button's
 * title, the request a click sends and whether the button rests afterwards. Click times are stored
 * in TeamCtrl under cooldownKey, so a row drawn anew picks up its target's running rest. Answering
 * a request fires DELE_ITEM with the row's key instead of redrawing the button.
 */
#include "game/team/InfoItem.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/multiFuben/MultiFubenCtrl.h"
#include "game/team/TeamCtrl.h"
#include "game/team/TeamEvent.h"
#include "game/team/TeamTexts.h"
#include "sys/Time.h"
#include "util/tools/Levels.h"

namespace game {

InfoRow InfoRow::of(const proto::NearTeam& team) {
    return {.index = NearTeam,
            .team_id = team.team_id,
            .rid = team.rid,
            .name = team.name,
            .lev = team.lev,
            .fc = team.fc,
            .size = team.team_num};
}

InfoRow InfoRow::of(const proto::U15322& applicant) {
    return {.index = Applicant, .rid = applicant.rid, .name = applicant.name, .lev = applicant.lev, .fc = applicant.fc};
}

// Clamps before narrowing, because a bare cast would wrap: level 70000 becomes 65535 rather than
// 4464, and a negative level or fc becomes 0.
InfoRow InfoRow::candidate(Int64 rid, std::string name, int lev, int64_t fc, bool isMultiFuben) {
    return {.index = Candidate,
            .rid = rid,
            .name = std::move(name),
            .lev = static_cast<uint16_t>(std::clamp(lev, 0, 0xFFFF)),
            .fc = static_cast<uint32_t>(std::clamp<int64_t>(fc, 0, 0xFFFFFFFF)),
            .isMultiFuben = isMultiFuben};
}

// Keeps the whole invitation beside the copied columns, because a click on a dungeon invitation
// needs its dun_id and id.
InfoRow InfoRow::of(const TeamInvite& invite) {
    return {.index = Invitation,
            .team_id = invite.team_id,
            .rid = invite.rid,
            .name = invite.name,
            .lev = invite.lev,
            .fc = invite.fc,
            .size = invite.num,
            .invite = invite};
}

void InfoItem::init() {
    _uiPath = "src/data/ui/team/InfoItemUI";
    on("btnClickOne", &InfoItem::btnClickOne);
}

void InfoItem::reset(InfoRow row) {
    _param = std::move(row);
    setText("name", _param.name);
    setText("lv", util::Tools::convertStepLev(_param.lev));
    setText("fight", std::to_string(_param.fc));
    // A row without a size hides the column, so an item reused for another row shows no stale
    // count.
    setVisible("teamNum", _param.size.has_value());
    if (_param.size) setText("teamNum", fmt::format("{}/{}", *_param.size, TEAM_MAX_NUM));
    updateBtnState();
}

int InfoItem::buttonTitle() const {
    switch (_param.index) {
        case InfoRow::NearTeam: return TeamTexts::kApply;
        case InfoRow::Candidate: return TeamTexts::kInvite;
        default: return TeamTexts::kAccept;
    }
}

std::optional<std::string> InfoItem::cooldownKey() const {
    if (_param.index == InfoRow::NearTeam) return std::to_string(_param.team_id);
    if (_param.index == InfoRow::Candidate) return _param.name;
    return std::nullopt;
}

void InfoItem::updateBtnState() {
    engine::Button& btn = button("btn_1");
    // A player in a team applies to none, and nobody to a team that is full.
    const bool isFull = _param.size && *_param.size >= TEAM_MAX_NUM;
    btn.setVisible(_param.index != InfoRow::NearTeam || (!TeamCtrl::instance->getModule().isInTeam() && !isFull));
    const std::string title = config::lang[buttonTitle()];
    const auto key = cooldownKey();
    // Kinds without a key pass 0 as their click time.
    _cooldown.show(btn, title, key ? TeamCtrl::instance->getBtnClickTime(*key) : 0, FLUSH_CD);
}

void InfoItem::btnClickOne() {
    TeamCtrl& ctrl = *TeamCtrl::instance;
    switch (_param.index) {
        case InfoRow::NearTeam: ctrl.sendApplyJoinT(_param.team_id); break;
        case InfoRow::Applicant: ctrl.sendAnswerApply(_param.rid, 1); break;
        case InfoRow::Candidate:
            if (_param.isMultiFuben) {
                // Leaving here also skips the click time below: when no invitation went out, no
                // rest begins.
                if (!MultiFubenCtrl::instance) return;
                MultiFubenCtrl::instance->inviteFriend(_param.rid);
            } else {
                ctrl.sendInviteJoinT(_param.rid);
            }
            break;
        case InfoRow::Invitation:
            if (_param.invite.isMultiFuben) {
                if (!MultiFubenCtrl::instance) return;
                MultiFubenCtrl::instance->agreeInvite(_param.invite.dun_id, _param.invite.id);
            } else {
                ctrl.sendAnswerInvite(_param.invite.team_id, _param.rid, 1);
            }
            break;
        default: return;
    }
    // Stored before updateBtnState reads it back, so the button starts its rest with this click.
    if (const auto key = cooldownKey()) ctrl.setClickTime(*key, sys::Time::instance->getServerTime());
    // Copied out first, because a listener of DELE_ITEM may remove this row and _param with it.
    const int answered = _param.key;
    const bool isAnswer = _param.index == InfoRow::Applicant || _param.index == InfoRow::Invitation;
    if (!isAnswer) return updateBtnState();
    // The window may take this row away.
    sys::fire(TeamEvent::DELE_ITEM, answered);
}

}  // namespace game
