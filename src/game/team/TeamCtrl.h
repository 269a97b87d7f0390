// Teams of at most three. The server owns every team; this asks for the player's own and for the teams and players
// nearby, sends every request about them, keeps the invitations and applications until their lists are opened, and
// opens the team window, the invite window and the requests window.
#pragma once

#include <string>

#include "game/base/BaseCtrl.h"
#include "game/team/TeamModel.h"

namespace game {

class TeamCtrl final : public BaseCtrl<TeamCtrl> {
public:
    static constexpr int kMyTeamTab = 1;
    static constexpr int kNearTeamsTab = 2;

    /// Opens the team window on its tab, once the function is unlocked.
    void showMyTeamView(int tab = kMyTeamTab);
    /// The invitations that wait.
    void showInviteListView();
    /// The applications to the player's team.
    void showApplyListView();
    /// The players whom the player can invite, for the ordinary team or the dungeon's.
    void showInviteView(bool isMultiFuben = false);
    /// Joins the first nearby team that takes anyone at once, or makes a team when none does.
    void quickAddTeam();

    const TeamModel& getModule() const { return _model; }
    TeamModel& getModule() { return _model; }
    const TeamData& getTeamData() const { return _model.getTeamData(); }
    const std::vector<proto::NearPlayer>& getNearPlayer() const { return _model.getNearPlayer(); }
    int64_t getBtnClickTime(std::string_view key) const { return _model.getBtnClickTime(key); }
    void setClickTime(std::string_view key, int64_t time) { _model.setClickTime(key, time); }

    void sendGetBaseTInfo() { sendGameNetProto(proto::P15300{}); }
    void sendGetTInfo() { sendGameNetProto(proto::P15302{}); }
    void sendGetNearTInfo() { sendGameNetProto(proto::P15304{}); }
    void sendGetNearPInfo() { sendGameNetProto(proto::P15306{}); }
    void sendCreatTeam() { sendGameNetProto(proto::P15308{}); }
    /// For the system settings: the automatic acceptance of applicants stays as the server reported it.
    void sendResetApply(int autoInvite);
    void sendResetBase(bool autoInvite, bool autoApply);
    void sendApplyJoinT(uint32_t teamId) { sendGameNetProto(proto::P15312{.team_id = teamId}); }
    void sendInviteJoinT(Int64 rid) { sendGameNetProto(proto::P15314{.rid = rid}); }
    void sendGiveLeader(Int64 rid) { sendGameNetProto(proto::P15316{.rid = rid}); }
    void sendKickOutT(Int64 rid) { sendGameNetProto(proto::P15318{.rid = rid}); }
    void sendExitT() { sendGameNetProto(proto::P15320{}); }
    void sendAnswerApply(Int64 rid, int res) { sendGameNetProto(proto::P15323{.rid = rid, .res = proto::fit(res)}); }
    void sendAnswerInvite(uint32_t teamId, Int64 rid, int res) {
        sendGameNetProto(proto::P15326{.team_id = teamId, .rid = rid, .res = proto::fit(res)});
    }
    void sendGetTeamPlayerPos(Int64 rid) { sendGameNetProto(proto::P15328{.rid = rid}); }

private:
    void init() override;
    void clean() override;

    void teamBaseInfoReturn(const proto::U15301& settings);
    void teamDetailInfoReturn(const proto::U15303& team);
    void nearTeamInfoReturn(const proto::U15305& near);
    void nearPlayerInfoReturn(const proto::U15307& near);
    void selftakeOutTReturn();
    void applyListReturn(const proto::U15322& apply);
    void inviteInfoReturn(const proto::U15325& invite);
    /// An invitation into a team of the team dungeon.
    void inviteMultiInfoReturn(const proto::U21012& invite);
    // The answers to requests carry nothing: the team itself comes as its own report.
    void creatTeamSuccessReturn() {}
    void resetSuccessReturn() {}
    void applyTSuccessReturn() {}
    void inviteTSuccessReturn() {}
    void giveLeaderSuccessReturn() {}
    void takeOutTReturn() {}
    void answerApplySucReturn() {}
    void answerInviteReturn() {}
    void getTeamPlayerPosReturn() {}
    void selectNearTQuickAdd();

    TeamModel _model;
    bool _isFristOpenMyT = false;   ///< The window has passed its unlock test since the controller was made.
    bool _isQuickAddClick = false;  ///< A quick join waits for the nearby teams.
};

}  // namespace game
