/*
 * Draws the panel over the battle's scene and turns its clicks into requests. Clicks go to
 * `GuildBattleCtrl`, and the answers come back as the events that `openViewCallBack` listens to,
 * after it has drawn the reports that the controller kept. The boss section and the flags share
 * one area: a boss report shows the boss, a list with flags shows the flag buttons, and an empty
 * list after that shows the waiting state. `_flagAims` and `_zoneOfSwitch` carry what was last
 * drawn over to the click handlers, and `_boss_hp_max` carries the boss's health over to the
 * damage table.
 */
#include "game/guild/battle/GuildBattleSceneInfo.h"

#include <fmt/format.h>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/GuildWarData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "game/GameEvent.h"
#include "game/base/Notices.h"
#include "game/common/BossHeadIcon.h"
#include "game/common/RankRows.h"
#include "game/common/RewardCells.h"
#include "game/guild/battle/GuildBattleCtrl.h"
#include "game/guild/battle/GuildBattleEvent.h"
#include "game/guild/battle/GuildBattleTexts.h"
#include "game/main/MainCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/Time.h"
#include "util/tools/Nodes.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

using Kind = GuildBattleHang::Type;

constexpr std::string_view kBattleSheet = "res/newui/guildBattle.csprite";
// A flag's number is also its `P20917` kind, so a button's number can go to `sendPosInfo`
// unchanged. Loops over the flags run from `kFirstFlag` up to, but not including, `kFirstFlag +
// kFlags`.
constexpr int kFirstFlag = proto::P20917::kFirstFlag;
constexpr int kFlags = proto::P20917::kFlags;
// The row counts are those of the widgets that the panel addresses by number; a fifth zone in a
// report is not drawn.
constexpr int kZoneRows = 4;
constexpr int kHurtRows = 3;
constexpr int kRankRows = 5;
constexpr double kHurtPollMs = 5000;

// The layout's own templates, which it shows until they are filled.
constexpr std::string_view kNeedScore = "个人积分达到<font color='#00e4ff'>{}</font>可获得：";
constexpr std::string_view kRefreshTime = "剩余刷新时间：<font color='#00e4ff'>{}</font>";
// Zone 2 with 15 players gives "第2战区        15人".
constexpr std::string_view kZoneRow = "第{}战区        {}人";

// `flagName("flag_", 2)` gives "flag_2". Widgets are found by these names, and clicks are matched
// against them, so they must agree with the layout.
std::string flagName(std::string_view prefix, int flag) {
    return fmt::format("{}{}", prefix, flag);
}

// The default serves Grab; `onFlagInfo` has turned Gather into Grab before it asks.
std::string_view statusFrame(Kind kind) {
    switch (kind) {
        case Kind::Transport: return "text_transport.png";
        case Kind::Convoy: return "text_convoy.png";
        default: return "text_grab.png";
    }
}

// Name first, then score: the same order as the `.texts` prefixes in `onRankInfo`.
RankCells rankCells(const proto::GuildBattleRank& entry) {
    return {entry.name, std::to_string(entry.score)};
}

}  // namespace

GuildBattleSceneInfo::GuildBattleSceneInfo()
    : GuildScenePanel({.panel = "layoutLeftInfo",
                       .showButton = "btnInfoShow",
                       .seconds = 0.3,
                       .clock = "timer",
                       .activity = config::ACTIVITY::ACT_TYPE_GUILD_BATTLE,
                       .hidesClockWithoutActivity = true,
                       .asksBeforeLeaving = false}) {}

// A hurt of 1234 out of 50000 gives 2.468, shown as "2.47%". A maximum of zero or less gives
// "0.00%" instead of a division by zero.
std::string GuildBattleSceneInfo::hurtShare(int64_t hurt, int64_t hpMax) {
    const double share = hpMax > 0 ? static_cast<double>(hurt) / static_cast<double>(hpMax) * 100 : 0;
    return fmt::format("{:.2f}%", share);
}

// Multiplies before it divides, since `hp / hpMax` in integers would be 0 for anything below full
// health. The result is cut, not rounded: 999 of 1000 gives 99, and 5 of 1000 gives 0 although the
// boss still lives.
int GuildBattleSceneInfo::hpPercent(int64_t hp, int64_t hpMax) {
    if (hp <= 0 || hpMax <= 0) return 0;
    return static_cast<int>(hp * 100 / hpMax);
}

void GuildBattleSceneInfo::init() {
    GuildScenePanel::init();
    _uiPath = "src/data/ui/guild/battle/GuildBattleSceneUI";
    on("onClickBtnHide", [this] { hideInfo(); });
    on("onClickBtnShow", [this] { showInfo(); });
    on("onClickBtnLeave", [this] { leaveScene(); });
    // This name and the next differ in the order of two letters but are separate handlers: the
    // first opens the list of zones, the second picks a zone from it.
    on("switchButtonOnClick", &GuildBattleSceneInfo::switchButtonOnClick);
    on("swtichButtonOnClick", &GuildBattleSceneInfo::swtichButtonOnClick);
    on("closeWarZoneButtonOnClick", [this] { setVisible("warZonePanel", false); });
    on("goButtonOnClick", [] { GuildBattleCtrl::instance->sendPosInfo(proto::P20917::kBoss, Kind::Boss); });
    on("monsterButtonOnClick", [] { GuildBattleCtrl::instance->sendPosInfo(proto::P20917::kMonsters, Kind::Monster); });
    on("flagButtonOnClick", &GuildBattleSceneInfo::flagButtonOnClick);
    on("hurtButtonOnClick", [] { GuildBattleCtrl::instance->sendBossHurt(); });
    on("closeHurtButtonOnClick", &GuildBattleSceneInfo::hideHurtPanel);
    on("rankButtonOnClick", [] { GuildBattleCtrl::instance->sendAreaScoreRank(); });
    on("closeRankButtonButtonOnClick", [this] {
        // `onRankInfo` shows these two together, so they are hidden together.
        setVisible("rankPanel", false);
        setVisible("block", false);
    });
}

void GuildBattleSceneInfo::openViewCallBack() {
    GuildScenePanel::openViewCallBack();
    // Aims and zone numbers of an earlier stay must not answer a click in this one; they are
    // filled again by the next flag list and the next opening of the zone list.
    _flagAims = {};
    _zoneOfSwitch = {};
    MainCtrl::instance->setBattleStateButtonClose(false);
    const GuildBattleCtrl& battle = *GuildBattleCtrl::instance;
    // These reports may have come before the panel listened, so the kept ones are drawn directly
    // through the same handlers as the events.
    if (const auto& area = battle.getAreaData()) onAreaNum(*area);
    if (const auto& first = battle.getZoneNumberOneData()) onZoneNumberOne(*first);
    if (const auto& first = battle.getAllNumberOneData()) onAllNumberOne(*first);

    listen(GuildBattleEvent::BOSS_INFO, &GuildBattleSceneInfo::updateBossInfo);
    listen(GuildBattleEvent::FLAG_INFO, &GuildBattleSceneInfo::onFlagInfo);
    listen(GuildBattleEvent::AREA_NUM, &GuildBattleSceneInfo::onAreaNum);
    listen(GuildBattleEvent::BOSS_HURT_RANK, &GuildBattleSceneInfo::onBossHurtRank);
    listen(GuildBattleEvent::MY_SCORE, &GuildBattleSceneInfo::updateMyScore);
    listen(GuildBattleEvent::GUILD_SCORE, &GuildBattleSceneInfo::updateGuildScore);
    listen(GuildBattleEvent::RANK_INFO, &GuildBattleSceneInfo::onRankInfo);
    listen(GuildBattleEvent::REFRESH_TIME, &GuildBattleSceneInfo::onRefreshTime);
    listen(GuildBattleEvent::ZONE_NUMBER_ONE, &GuildBattleSceneInfo::onZoneNumberOne);
    listen(GuildBattleEvent::ALL_NUMBER_ONE, &GuildBattleSceneInfo::onAllNumberOne);
    // Done again when the main screen reports that it is open, for a panel that was opened before
    // it.
    listen(GameEvent::MAIN_UI_IS_OPEN, [] { MainCtrl::instance->setBattleStateButtonClose(false); });
}

void GuildBattleSceneInfo::closeViewCallBack() {
    GuildScenePanel::closeViewCallBack();
    // The countdown's callback draws into this panel, so it must not run on after the closing.
    _refreshCountdown.stop();
    // Forgets the drawn texts, so that the first drawing after the next opening has no old node to
    // remove.
    _needText = {};
    _refreshTime = {};
    // A restart closes the panel after the main screen's controller has gone.
    if (MainCtrl::instance) MainCtrl::instance->setBattleStateButtonClose(true);
}

// The boss section --------------------------------------------------------------------------------------------------

void GuildBattleSceneInfo::updateBossInfo(const proto::U20905& boss) {
    // Takes back what `onFlagInfo` did when flags were out: the grey head, the hidden boss section
    // and the shown flag buttons.
    util::Tools::delGray(node("bossIcon"));
    setVisible("normalNode", true);
    setVisible("completeNode", false);
    setVisible("waitNode", false);
    setVisible("bossButton", true);
    // Two monster buttons take turns: this one goes with the boss, `monsterButton` with the flags.
    setVisible("monsterButton_0", true);
    setVisible("monsterButton", false);
    setShownFlagButtons(false);
    // `setShownFlagButtons` leaves the status texts alone, so they are hidden here.
    for (int flag = kFirstFlag; flag < kFirstFlag + kFlags; ++flag) setVisible(flagName("status_text_", flag), false);

    const int percent = hpPercent(boss.hp, boss.hp_max);
    // A boss without a row keeps the head that was shown.
    showMonsterHead(image("bossIcon"), static_cast<int>(boss.base_id));
    // The name and the percentage each have two labels, which must be written together.
    setText("bossName", boss.name);
    setText("bossName_0", boss.name);
    get<engine::LoadingBar>("bar").setPercent(percent);
    setText("barNumber", fmt::format("{}%", percent));
    setText("barNumber_0", fmt::format("{}%", percent));
    // Kept because the damage ranking brings amounts without the boss's maximum; `hurtShare` needs
    // it.
    _boss_hp_max = boss.hp_max;
}

// Flags
// ----------------------------------------------------------------------------------------------------------------

void GuildBattleSceneInfo::onFlagInfo(const proto::U20916& flags) {
    // Starts from a clean state: the damage table and its polling end, and all flag buttons are
    // disabled with the waiting text. A flag that the list leaves out simply stays that way.
    hideHurtPanel();
    for (int flag = kFirstFlag; flag < kFirstFlag + kFlags; ++flag) {
        button(flagName("flag_", flag)).setEnabled(false);
        image(flagName("status_text_", flag)).loadCSprite(kBattleSheet, "text_wait.png");
        setVisible(flagName("status_text_", flag), true);
    }
    if (flags.list.empty()) {
        // The waiting state replaces the flags' section, not the boss's: while the boss section is
        // visible, an empty list leaves it in place.
        if (!node("normalNode").isVisible()) {
            setVisible("waitNode", true);
            setVisible("completeNode", false);
        }
        button("monsterButton").setEnabled(true);
        return;
    }

    // Worked out anew from a list with flags. It is true when the player itself carries one, which
    // is the kind Transport; a guild mate's flag, the kind Convoy, does not set it.
    _isConvoy = false;
    setVisible("normalNode", false);
    setVisible("completeNode", true);
    util::Tools::setGray(node("bossIcon"));
    setVisible("bossButton", false);
    setVisible("monsterButton_0", false);
    // Shown, but enabled again only by an empty list: once the player has carried a flag, the monsters wait until no
    // flag is out.
    setVisible("monsterButton", true);
    setShownFlagButtons(true);

    for (const proto::U20916::Flag& entry : flags.list) {
        // The panel has buttons for the three flags only.
        if (!proto::P20917::isFlag(entry.flag)) continue;
        Kind kind = GuildBattleCtrl::flagKind(entry);
        // A free flag's button goes for it as for one that another guild carries.
        if (kind == Kind::Gather) kind = Kind::Grab;
        if (kind == Kind::Transport) {
            _isConvoy = true;
            button("monsterButton").setEnabled(false);
        }
        button(flagName("flag_", entry.flag)).setEnabled(true);
        // The first flag goes to slot 0 and the third to slot 2; the `isFlag` test above keeps the
        // index in range. The aim of a flag that has left the list remains, but its button was
        // disabled at the start.
        _flagAims[static_cast<size_t>(entry.flag - kFirstFlag)] = FlagAim{.flag = entry.flag, .kind = kind};
        image(flagName("status_text_", entry.flag)).loadCSprite(kBattleSheet, statusFrame(kind));
    }
    // Needs a second pass, because the player's flag may stand behind others in the list: with
    // another guild's flag 1 before the player's flag 2, button 1 is already enabled when
    // `_isConvoy` becomes true.
    if (!_isConvoy) return;
    // While carrying, only the player's own flag can be clicked.
    for (const proto::U20916::Flag& entry : flags.list) {
        if (!proto::P20917::isFlag(entry.flag) || GuildBattleCtrl::flagKind(entry) == Kind::Transport) continue;
        button(flagName("flag_", entry.flag)).setEnabled(false);
        setVisible(flagName("status_text_", entry.flag), false);
    }
}

// Changes visibility alone; whether a button can be clicked is decided in `onFlagInfo`.
void GuildBattleSceneInfo::setShownFlagButtons(bool shown) {
    for (int flag = kFirstFlag; flag < kFirstFlag + kFlags; ++flag) setVisible(flagName("flag_", flag), shown);
}

// One handler serves all the flag buttons and tells them apart by the sender's name. A sender with
// another name does nothing.
void GuildBattleSceneInfo::flagButtonOnClick(engine::Widget& sender) {
    for (int flag = kFirstFlag; flag < kFirstFlag + kFlags; ++flag) {
        if (sender.getName() != flagName("flag_", flag)) continue;
        // Before the first list of an opening a button aims at nothing.
        const std::optional<FlagAim>& aim = _flagAims[static_cast<size_t>(flag - kFirstFlag)];
        if (!aim) return;
        // `onFlagInfo` disables the other flags' buttons while the player carries one; this test
        // refuses such a click as well and says why.
        if (_isConvoy && aim->kind != Kind::Transport) return showNotice(GuildBattleTexts::kCarrying, sender);
        // A free flag has the aim Grab here, but the controller sees its zero carrier and starts
        // the hang without asking for a place.
        return GuildBattleCtrl::instance->sendPosInfo(aim->flag, aim->kind);
    }
}

// Zones
// ----------------------------------------------------------------------------------------------------------------

void GuildBattleSceneInfo::onAreaNum(const proto::U20908& area) {
    setText("areaNum", config::lang.format(GuildBattleTexts::kZone, area.area_no));
    setVisible("areaNum", true);
    setVisible("switch", true);
    // Kept for `switchButtonOnClick`, which offers no switch to the zone where the player already
    // is.
    _area_no = area.area_no;
}

void GuildBattleSceneInfo::switchButtonOnClick() {
    // The damage table and the zone list exclude each other: this hides the one, and
    // `onBossHurtRank` hides the other.
    hideHurtPanel();
    setVisible("warZonePanel", true);
    const auto& zones = GuildBattleCtrl::instance->getAreaInfo();
    for (int row = 1; row <= kZoneRows; ++row) {
        const std::string line = fmt::format("war_zone_{}", row);
        const std::string icon = fmt::format("swtich_{}", row);
        // Hidden first and shown again only when filled. With two zones reported, rows 3 and 4
        // stay hidden; with no report yet, all rows do.
        setVisible(line, false);
        setVisible(icon, false);
        if (!zones || zones->list.size() < static_cast<size_t>(row)) continue;
        const proto::U20919::Zone& zone = zones->list[static_cast<size_t>(row - 1)];
        setText(line, fmt::format(kZoneRow, zone.area_no, zone.role_num));
        setVisible(line, true);
        // The click knows its row alone, and a zone's number need not equal its row, so the number
        // drawn there is remembered.
        _zoneOfSwitch[static_cast<size_t>(row - 1)] = zone.area_no;
        setVisible(icon, zone.area_no != _area_no);
    }
}

void GuildBattleSceneInfo::swtichButtonOnClick(engine::Widget& sender) {
    for (int row = 1; row <= kZoneRows; ++row) {
        if (sender.getName() != fmt::format("swtich_{}", row)) continue;
        // A row's icon is shown only after its zone number has been stored, so the slot holds the
        // zone that the player sees.
        GuildBattleCtrl::instance->sendSwitchArea(_zoneOfSwitch[static_cast<size_t>(row - 1)]);
        setVisible("warZonePanel", false);
        return;
    }
}

// Damage ranking ---------------------------------------------------------------------------------------------------

void GuildBattleSceneInfo::onBossHurtRank(const proto::U20907& ranking) {
    setVisible("warZonePanel", false);
    setVisible("hurtPanel", true);
    // The count of filled rows decides whether the text for an empty ranking shows.
    const int shown = showRankRows(
        *this, {.rows = kHurtRows, .shown = {"hurt_rank_"}, .texts = {"hurt_rank_name_", "hurt_rank_value_"}},
        ranking.rank, [this](const proto::U20907::Hurt& entry) {
            return RankCells{entry.name, hurtShare(entry.hurt, _boss_hp_max)};
        });
    setVisible("noRank", shown == 0);
    setText("hurt_rank_name_self", MainRoleVo::instance->name);
    setText("hurt_rank_value_self", hurtShare(ranking.hurt_self, _boss_hp_max));
    // The reply, not the click, starts the polling: the click asks, the reply draws the table and
    // sets the timer, and 5000 ms later `pollHurt` asks again.
    addTimer(kHurtPollMs, &GuildBattleSceneInfo::pollHurt);
}

void GuildBattleSceneInfo::pollHurt() {
    GuildBattleCtrl::instance->sendBossHurt();
}

// The timer is found by the member function, so this must name the one that `onBossHurtRank` gave
// to `addTimer`.
void GuildBattleSceneInfo::stopHurtPoll() {
    removeTimer(&GuildBattleSceneInfo::pollHurt);
}

void GuildBattleSceneInfo::hideHurtPanel() {
    // Without this the next poll's reply would show the panel again.
    stopHurtPoll();
    setVisible("hurtPanel", false);
}

// Scores and rankings -------------------------------------------------------------------------------------------------

void GuildBattleSceneInfo::updateGuildScore(const proto::U20910& score) {
    setText("guildScore", std::to_string(score.score));
}

void GuildBattleSceneInfo::updateMyScore(const proto::U20909& score) {
    setText("currentScore", std::to_string(score.score));
    const auto* next = config::GuildWarData.nextScoreGain(score.score);
    // With no further step to reach, the score is still updated, but the rewards and their text
    // stay as they were.
    if (!next) return;
    showRewardCells(*this, next->second.gain, {.prefix = "reward_", .keepPlaces = true});
    // The rich text is a new node each time, so the one before is removed or the texts would lie
    // over each other.
    if (engine::Node* drawn = _needText.get()) drawn->removeFromParent();
    _needText =
        util::Tools::ConvertTextToRichText(text("needScore"), fmt::format(kNeedScore, next->first), true).richText;
}

void GuildBattleSceneInfo::onRankInfo(const proto::U20912& zone, const proto::U20913& all) {
    // Both tables are filled from one event, which comes only once both rankings are there, so
    // neither can show beside an outdated other.
    setVisible("block", true);
    setVisible("rankPanel", true);
    showRankRows(*this, {.rows = kRankRows, .shown = {"cur_rank_"}, .texts = {"cur_rank_name_", "cur_rank_score_"}},
                 zone.rank, rankCells);
    showRankRows(*this,
                 {.rows = kRankRows, .shown = {"total_rank_"}, .texts = {"total_rank_name_", "total_rank_score_"}},
                 all.rank, rankCells);
}

// Serves the event as well as the kept report at opening, so a player who comes back sees the
// leader at once.
void GuildBattleSceneInfo::onZoneNumberOne(const proto::U20914& first) {
    setVisible("zoneNumberOne", true);
    setText("zoneNumberOneName", first.name);
    setText("zoneNumberOneScore", std::to_string(first.score));
}

void GuildBattleSceneInfo::onAllNumberOne(const proto::U20915& first) {
    setVisible("allNumberOne", true);
    setText("allNumberOneName", first.name);
    setText("allNumberOneScore", std::to_string(first.score));
}

// The boss's return -------------------------------------------------------------------------------------------------

void GuildBattleSceneInfo::onRefreshTime(const proto::U20922& refresh) {
    // A time of zero starts no countdown and leaves the one that runs, if any, untouched.
    if (refresh.ts == 0) return;
    _refreshCountdown.toServerTime(
        refresh.ts, [this](int64_t left) { drawRefreshTime(left); }, {}, kClockOptions);
}

void GuildBattleSceneInfo::drawRefreshTime(int64_t left) {
    // Runs for each report of the countdown, so the text drawn before must go first. Time left
    // below zero is drawn as zero.
    if (engine::Node* drawn = _refreshTime.get()) drawn->removeFromParent();
    _refreshTime =
        util::Tools::ConvertTextToRichText(
            text("refreshTime"), fmt::format(kRefreshTime, util::Tools::formatTime2(std::max<int64_t>(left, 0))), true)
            .richText;
}

}  // namespace game
