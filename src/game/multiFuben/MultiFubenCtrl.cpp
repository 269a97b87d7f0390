/*
 * Connects the team dungeon's server messages to its model, its lobby tab and the main screen. A
 * message is stored in the model before the event that announces it, so listeners find the new
 * state there. Reward and entry counts feed the tab's red dot, while team messages also steer the
 * badge on the activity button and tell the dungeon controller of a coming or cancelled run. At
 * load time the code also registers the module, its tabs and the dungeon's kind, with the
 * callbacks for its title, info panel and leaving.
 */
#include "game/multiFuben/MultiFubenCtrl.h"

#include "data/cfg/DungeonData.h"
#include "data/cfg/MiscData.h"
#include "engine/scene/Sprite.h"
#include "game/base/Hud.h"
#include "game/common/CommonCtrl.h"
#include "game/common/SettlementCtrl.h"
#include "game/common/TabPage.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/multiFuben/MultiFubenEvent.h"
#include "game/multiFuben/MultiFubenSceneInfoView.h"
#include "game/multiFuben/MultiFubenStep.h"
#include "game/multiFuben/SettlementMultiFubenView.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/EventManager.h"
#include "sys/Time.h"

namespace game {
namespace {

const sys::ModuleRegistration<MultiFubenCtrl> kModule("multiFubenCtrl");
const TabHostRegistration<MultiFubenCtrl> kTabs("MultiFubenCtrl");

const FuBenKindWithScreen<SettlementMultiFubenView> kTeamDungeon(
    SettlementType::multiFuben,
    {
        .key = config::kTeamDungeon,
        // The team dungeon of the role's step, which the run's record does not name.
        .titleOf =
            [](const FubenRecord&) {
                // Without a role the level counts as 0; when no step or dungeon is found for it,
                // the title is empty.
                const auto* row = multi_fuben::stepRow(MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0);
                const config::DungeonRow* dungeon =
                    row ? FuBenMainCtrl::instance->getBaseDataById(row->dun_id) : nullptr;
                return dungeon ? dungeon->name : std::string();
            },
        .openPanel = [](engine::Node& holder) -> FuBenInfoPanel& {
            // The panel gets its layer before it opens, and the caller receives a reference to the
            // controller's view.
            auto& panel = FuBenMainCtrl::instance->view<MultiFubenSceneInfoView>();
            panel.setLayer(holder);
            panel.open();
            return panel;
        },
        // The team's lobby opens again only while it has something to do.
        .leave =
            [](const FubenRecord& run) {
                // The run's own flag and the lobby's red dot must both be set, so a run that
                // leaves nothing to collect or enter does not reopen the lobby.
                if (run.showView && MultiFubenCtrl::instance->hasPop(MultiFubenCtrl::kLobbyTab))
                    CommonCtrl::instance->openContainer(MultiFubenCtrl::kLobbyTab);
            },
    });

constexpr std::string_view kEntryAtom = "fun_open_multilefuben";
constexpr std::string_view kBadgeSheet = "res/newui/main.csprite";
constexpr std::string_view kBadgeFrame = "team_icon.png";

}  // namespace

void MultiFubenCtrl::init() {
    listen(FBEvent::FB_COUNT_UPDATE, &MultiFubenCtrl::updateCount);
    registerGameNetCallback(&MultiFubenCtrl::syncFubenInfo);
    registerGameNetCallback(&MultiFubenCtrl::syncTeamList);
    registerGameNetCallback(&MultiFubenCtrl::syncTeamInfo);
    registerGameNetCallback(&MultiFubenCtrl::syncLeaveTeam);
    registerGameNetCallback(&MultiFubenCtrl::showMultiSettlementView, MessageReach::Result);
    registerGameNetCallback(&MultiFubenCtrl::syncMultiFightGrade);
}

void MultiFubenCtrl::clean() {
    // The main screen goes with the restart; the badge is only forgotten.
    _teamImg = {};
    _showRewardRedPoint = false;
    _model.leaveTeam();
}

int64_t MultiFubenCtrl::recruitCooldown() {
    return config::MiscData.DATA1.dun_multi_cd.value;
}

// The player's auto-ready setting goes along as 1 or 0, so joining and reporting ready take one
// request.
void MultiFubenCtrl::joinTeam(uint32_t teamId) {
    sendGameNetProto(proto::P21005{.id = teamId, .ready = static_cast<uint8_t>(_autoReady ? 1 : 0)});
}

void MultiFubenCtrl::chatToWorld() {
    // A call within the cooldown does nothing: no request and no new start of the wait.
    if (!MultiFubenModel::canRecruit(sys::Time::instance->getServerTime(), _helpCdTime, recruitCooldown())) return;
    setHelpBtnCD();
    sendGameNetProto(proto::P21010{});
}

void MultiFubenCtrl::setHelpBtnCD() {
    // The time is stored before the event goes out, so a listener that reads it finds the new
    // cooldown. It counts from the sending and does not wait for an answer.
    _helpCdTime = sys::Time::instance->getServerTime();
    sys::fire(MultiFubenEvent::HELP_BTN_SET_CD);
}

bool MultiFubenCtrl::lobbyIsOpen() {
    // The first test keeps getView() from being asked for a lobby that does not exist yet.
    return hasView(kLobbyTab) && getView(kLobbyTab).isOpen();
}

// The lobby's dot has two grounds: a reward to collect, or entries left today. The reward is also
// kept as a flag of its own, so the two can be told apart. Does nothing before the role exists.
void MultiFubenCtrl::checkRedPoint(std::string_view tab) {
    if (!MainRoleVo::instance) return;
    _showRewardRedPoint = false;
    bool show = false;
    if (tab == kLobbyTab) {
        if (const proto::U21000* info = _model.fbInfo(); info && MultiFubenModel::hasReward(*info)) {
            show = true;
            _showRewardRedPoint = true;
        }
        if (const auto* row = multi_fuben::stepRowOfRole()) {
            const proto::FubenEnterCount* entries = FuBenMainCtrl::instance->getEnterDataById(row->dun_id);
            // With 1 of 2 entries used the dot shows, with 2 of 2 it does not; without entry data
            // this ground is passed over.
            if (entries && entries->count_day < row->count_day) show = true;
        }
        _pop = show;
    }
    setPop(tab, show);
    sys::fire(MultiFubenEvent::SET_MULTI_FUBEN_BTN);
}

std::optional<bool> MultiFubenCtrl::checkPop(std::string_view tab) {
    // Empty for other tabs, which means no answer rather than no dot.
    return tab == kLobbyTab ? _pop : std::nullopt;
}

void MultiFubenCtrl::syncFubenInfo(const proto::U21000& info) {
    _model.setFbInfo(info);
    sys::fire(MultiFubenEvent::SYNC_FUBEN_INFO);
    checkRedPoint(kLobbyTab);
}

void MultiFubenCtrl::updateCount() {
    sys::fire(MultiFubenEvent::COUNT_UPDATE);
    // The dot depends on the day's entry counts, so it is worked out again with each change of
    // them.
    checkRedPoint(kLobbyTab);
}

void MultiFubenCtrl::syncTeamList(const proto::U21002& list) {
    _model.setTeamList(list);
    sys::fire(MultiFubenEvent::TEAM_LIST);
}

void MultiFubenCtrl::syncTeamInfo(const proto::U21006& team) {
    setBtnTeamStatusIcon(true);
    // The team must be in the model before the lobby is told or opened below, since the lobby
    // draws from it.
    _model.setSelfTeam(team);
    FuBenMainCtrl::instance->joinMultiTeam();
    // Every change of the team while the lobby is closed brings it up again, on the team.
    if (lobbyIsOpen()) {
        sys::fire(MultiFubenEvent::TEAM_INFO);
    } else {
        CommonCtrl::instance->openContainer(MultiFubenCtrl::kLobbyTab);
    }
}

// The team is forgotten and its coming run dropped before the event, so listeners already see the
// player without a team. The list is then asked for again.
void MultiFubenCtrl::syncLeaveTeam(const proto::U21014&) {
    _model.leaveTeam();
    FuBenMainCtrl::instance->dropComingTeamRun();
    sys::fire(MultiFubenEvent::LEAVE_TEAM);
    getTeamList();
    setBtnTeamStatusIcon(false);
}

void MultiFubenCtrl::showMultiSettlementView(const proto::U13519& result) {
    // The result opens with res 1 every time; the gains and the grade come from the message.
    FuBenMainCtrl::openResult(SettlementType::multiFuben, settlementGains(result.list),
                              {.res = 1, .grade = result.grade});
}

void MultiFubenCtrl::syncMultiFightGrade(const proto::U13520& record) {
    FuBenMainCtrl::instance->setMultiGrade(record);
}

void MultiFubenCtrl::setBtnTeamStatusIcon(bool show) {
    // Team messages call this with true again and again; only a change goes further, so there is
    // one badge at most.
    if (show == hasTeamBadge()) return;
    engine::Node* button = Hud::getButton(HudSlot::ActivityPanel, kEntryAtom);
    // Without the button nothing is recorded, so the next team message tries again.
    if (!button) return;
    if (show) {
        engine::Node& badge = button->addChild(engine::make<engine::Sprite>(kBadgeSheet, kBadgeFrame));
        const engine::Size size = button->getContentSize();
        // Centred on the button: a size of 80 by 60 puts it at 40, 30.
        badge.setPosition(size.width / 2, size.height / 2);
        _teamImg = badge;
    } else {
        _teamImg->removeFromParent();
        _teamImg = {};
    }
}

}  // namespace game
