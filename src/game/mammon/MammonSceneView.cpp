/*
 * Draws the event panel from the model and redraws a part at each controller event. Opening writes
 * resting texts, then updatePanel paints what the model already holds, and then the listeners are
 * set. updateBossHpInfo asks chooseSection whether the boss or the boys are shown, and changes
 * nothing while _isUpdateMonsterFlag is set. Three countdowns run the boys' coming, their going
 * and the boss's return; the first two choose the section again as they end. Closing stops all
 * three, drops the links and clears the model.
 */
#include "game/mammon/MammonSceneView.h"

#include <charconv>

#include <fmt/format.h>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MammonData.h"
#include "data/cfg/MonData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/activity/ActivityCtrl.h"
#include "game/base/Notices.h"
#include "game/common/BossHeadIcon.h"
#include "game/common/CommonTexts.h"
#include "game/mammon/MammonCtrl.h"
#include "game/mammon/MammonEvent.h"
#include "game/mammon/MammonTexts.h"
#include "sys/Time.h"
#include "util/RichTextEx.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

/// The first minute of the event's half hour, when the boss has not yet been fought and shows no stamp.
constexpr int64_t kNoStampFrom = 1740;
constexpr float kLinkFontSize = 20;
constexpr const char* kFinalClock = "00:00:00";
constexpr std::array kBoysTexts{"left_monster_desc_txt", "left_time_desc_txt", "left_monster_txt", "left_time_txt"};

MammonModel& model() {
    return MammonCtrl::instance->getModel();
}

int64_t now() {
    return sys::Time::instance->getServerTime();
}

// The panel uses index 0 for the boss and 1 for the boys. An index past the configured ids gives
// null, so callers check before they read the row.
const config::MonsterRow* monsterAt(size_t index) {
    const std::vector<int>& ids = config::MammonData.mammon.mon_id.value;
    return index < ids.size() ? config::MonData.monster.find(ids[index]) : nullptr;
}

}  // namespace

MammonSceneView::MammonSceneView() : GuildScenePanel(leftBoxParts(config::ACTIVITY::ACT_TYPE_MAMMON)) {}

void MammonSceneView::init() {
    GuildScenePanel::init();
    _uiPath = "src/data/ui/mammon/MammonSceneUI";
    on("onClickHandler", &MammonSceneView::onClickHandler);
    // The boss has a configured place to walk to, while the boys' place goes through the
    // controller's request.
    on("onBossClick", [] { clickUrl(); });
    on("clickFindBoss", [] { clickUrl(); });
    on("onMonsterClick", [] { MammonCtrl::instance->sendMonsterPos(); });
}

void MammonSceneView::openViewCallBack() {
    GuildScenePanel::openViewCallBack();
    setUpMc();
    setLeftMc();
    setRightMc();
    // The resting texts must be written before this, as updates without a record return early and
    // leave them standing.
    updatePanel();
    listen(MammonEvent::GOLD_BIND_INFO, &MammonSceneView::updateRightMc);
    listen(MammonEvent::MONSTER_REFRESH_TIME, &MammonSceneView::updateMonsterRefresh);
    listen(MammonEvent::MONSTER_CLEAR_TIME, &MammonSceneView::updateMonsterClearTime);
    listen(MammonEvent::SURPLUS_NUM, &MammonSceneView::updateSurplusNum);
    listen(MammonEvent::BOSS_HP_INFO, &MammonSceneView::updateBossHpInfo);
    listen(MammonEvent::TASK_INFO, &MammonSceneView::updateMammonTaskInfo);
    listen(MammonEvent::UPDATE_COPPER, &MammonSceneView::updateCopper);
    // updatePanel leaves the copper out. It is asked for last, when the UPDATE_COPPER listener is
    // already in place.
    MammonCtrl::instance->reqMyCopper();
}

void MammonSceneView::closeViewCallBack() {
    GuildScenePanel::closeViewCallBack();
    _refreshTimer.stop();
    _clearTimer.stop();
    _bossTimer.stop();
    _isUpdateMonsterFlag = false;
    // With the handles and the built mark emptied, the next opening adds its links anew.
    _bossLink = nullptr;
    _taskArr = {};
    _tasksBuilt = false;
    model().clean();
}

// The controls
// ---------------------------------------------------------------------------------------------------------

void MammonSceneView::onClickHandler(engine::Widget& sender) {
    const std::string& name = sender.getName();
    // The way out is the event's own request, not the activity scene's.
    if (name == "exit_btn") return exitScene();
    if (onPanelButton(name)) return;
    if (name == "hurt_btn") {
        MammonCtrl::instance->askHurtCount();
    } else if (name == "goto_btn") {
        MammonCtrl::instance->sendMonsterPos();
    }
}

void MammonSceneView::exitScene() {
    // The leave request and the close both sit in the callback, so neither happens before
    // askToConfirm runs it.
    askToConfirm(CommonTexts::kLeaveEventScene, guard([this] {
                     MammonCtrl::instance->sendEnterMammonScene(proto::P30301::kLeave);
                     close();
                 }));
}

void MammonSceneView::clickUrl() {
    const config::Point& boss = config::MammonData.mammon.boss_xy.value;
    MammonCtrl::walkAndHang(boss.x, boss.y);
}

// The link carries the task's number as taskRow wrote it, counted from 1. With four tasks "3"
// walks to tasks[2], while "", "0", "5" and "3x" are ignored.
void MammonSceneView::clickTaskUrl(const std::string& task) {
    const std::vector<config::MammonTask>& tasks = config::MammonData.task;
    size_t index = 0;
    const auto [end, error] = std::from_chars(task.data(), task.data() + task.size(), index);
    if (error != std::errc{} || end != task.data() + task.size() || index < 1 || index > tasks.size()) return;
    const config::Point& pos = tasks[index - 1].pos;
    MammonCtrl::walkAndHang(pos.x, pos.y);
}

// Opening
// --------------------------------------------------------------------------------------------------------------

void MammonSceneView::setUpMc() {
    setText("title_txt", config::lang[MammonTexts::kEventName]);
}

std::optional<int64_t> MammonSceneView::downTime() const {
    const proto::ActivityStatus* activity =
        ActivityCtrl::instance->getActivityDataByType(config::ACTIVITY::ACT_TYPE_MAMMON);
    if (!activity) return std::nullopt;
    // Negative once the end has passed: an end of 1000 read at 1060 gives -60.
    return static_cast<int64_t>(activity->end_ts) - now();
}

void MammonSceneView::setLeftMc() {
    setVisible("show_btn", false);
    setBossMc();
    setMonsterMc();
}

void MammonSceneView::setBossMc() {
    if (const config::MonsterRow* boss = monsterAt(0)) {
        setText("boss_name_txt", boss->name);
        showMonsterHead(image("boss_head_img"), boss->id);
    }
    engine::Text& place = text("boss_go_txt");
    place.setString("");
    if (!_bossLink) {
        auto& link = place.add<util::RichTextEx>("", util::MarkupStyle{.fontSize = kLinkFontSize});
        link.setAnchorPoint({0, 0.5f});
        link.setPosition(0, 0);
        link.setOpenUrlHandler([](const std::string&) { clickUrl(); });
        _bossLink = link;
    }
    _bossLink->reset(config::lang[MammonTexts::kGoToBoss]);
    setText("hurt_txt", config::lang[MammonTexts::kHurtButton]);
    setText("boss_left_time_desc_txt", config::lang[MammonTexts::kBossReturns]);
    button("findboss_btn").setEnabled(false);
}

void MammonSceneView::setMonsterMc() {
    const config::MonsterRow* boy = monsterAt(1);
    setText("monster_info_txt", config::lang[MammonTexts::kBoysTitle]);
    setText("left_monster_desc_txt", config::lang.format(MammonTexts::kBoysLeft, boy ? boy->name : std::string()));
    if (boy) showMonsterHead(image("monster_head"), boy->id);
    setText("left_time_desc_txt", config::lang[MammonTexts::kBoysGo]);
    // Placeholders that stand until updateSurplusNum and updateMonsterClearTime have records to
    // draw.
    setText("left_monster_txt", config::lang[MammonTexts::kNoValueYet]);
    setText("left_time_txt", config::lang[MammonTexts::kNoValueYet]);
}

// Also the fallback of updateRightMc, so that an earlier gainer's name, number and head do not
// stay.
void MammonSceneView::setRightMc() {
    setVisible("right_mc", true);
    setVisible("max_head_img", false);
    setText("name_txt", config::lang[MammonTexts::kNoTopGainer]);
    setText("max_num_txt", "");
}

void MammonSceneView::updatePanel() {
    updateRightMc();
    // This runs before the steps that choose a section, because it sets the flag which
    // updateBossHpInfo passes on.
    updateMonsterRefresh();
    updateMonsterClearTime();
    updateSurplusNum();
    updateBossHpInfo();
    updateMammonTaskInfo();
}

// The parts
// ------------------------------------------------------------------------------------------------------------

void MammonSceneView::updateRightMc() {
    const std::optional<proto::U30304>& top = model().getGoldBindInfo();
    if (!top) return setRightMc();
    setText("name_txt", top->name);
    setText("max_num_txt", std::to_string(top->value));
    setVisible("max_head_img", true);
    util::Tools::setHeadIcon(top->sex, top->icon, image("max_head_img"));
}

void MammonSceneView::updateCopper() {
    setText("copperNum", std::to_string(model().getMyGold()));
}

void MammonSceneView::showBoysTexts(bool shown) {
    for (const char* name : kBoysTexts) setVisible(name, shown);
    setVisible("monster_count_down_txt", !shown);
}

void MammonSceneView::showSection(mammon::Section section) {
    setVisible("boss_mc", section == mammon::Section::Boss);
    setVisible("monster_mc", section == mammon::Section::Boys);
}

void MammonSceneView::updateMonsterRefresh() {
    showSection(mammon::Section::Boys);
    showBoysTexts(false);
    // The old count and its flag go before the early returns, so an absent or past record cannot
    // leave the choice of section blocked.
    _refreshTimer.stop();
    _isUpdateMonsterFlag = false;
    const std::optional<proto::U30305>& refresh = model().getMonsterRefreshInfo();
    if (!refresh) return;
    const int64_t left = static_cast<int64_t>(refresh->time) - now();
    if (left <= 0) return;
    setVisible("goto_btn", false);
    // Until the count ends, chooseSection gives no value and updateBossHpInfo leaves the sections
    // as they are.
    _isUpdateMonsterFlag = true;
    engine::Text& countdown = text("monster_count_down_txt");
    _refreshTimer.fromSeconds(
        left,
        [&countdown](int64_t seconds) { countdown.setString(config::lang.format(MammonTexts::kBoysComeIn, seconds)); },
        guard([this] {
            // The flag and the record must both go before updateBossHpInfo: the flag would
            // suppress the choice, and the record would make it Boys whatever the boss's state.
            _isUpdateMonsterFlag = false;
            setText("monster_count_down_txt", "");
            setVisible("goto_btn", true);
            model().setMonsterRefreshInfo(std::nullopt);
            updateBossHpInfo();
        }));
}

void MammonSceneView::updateMonsterClearTime() {
    setVisible("goto_btn", true);
    showBoysTexts(true);
    _clearTimer.stop();
    const std::optional<proto::U30306>& clear = model().getMonsterClearTime();
    if (!clear) return;
    const int64_t left = static_cast<int64_t>(clear->time) - now();
    if (left <= 0) return;
    _clearTimer.fromSeconds(left, util::Countdown::clockInto(text("left_time_txt")), guard([this] {
                                setText("left_time_txt", kFinalClock);
                                // This stands while the boys' coming is counted; otherwise the
                                // choice made next decides.
                                showSection(mammon::Section::Boss);
                                updateBossHpInfo();
                                // For a boss gone for good chooseSection never answers Boss, as a
                                // return time of 0 is not ahead of now, so the final state is put
                                // over its choice.
                                if (mammon::isOver(model().getBossInfo(), model().getSurplusNumber())) showFinalBoss();
                            }));
}

void MammonSceneView::updateSurplusNum() {
    showBoysTexts(true);
    const std::optional<proto::U30307>& surplus = model().getSurplusNumber();
    if (!surplus) return;
    setText("left_monster_txt", std::to_string(surplus->num));
    const std::optional<proto::U30308>& boss = model().getBossInfo();
    if (!boss) return;
    // The choice is made again when no boy is left or while the boss lives; with the boss down and
    // 5 boys left, the section stays as it is.
    if (surplus->num == 0 || boss->blood > 0) updateBossHpInfo();
    if (mammon::isOver(boss, surplus)) showFinalBoss();
}

// Goes past chooseSection, so it takes effect even while _isUpdateMonsterFlag is set.
void MammonSceneView::showFinalBoss() {
    showSection(mammon::Section::Boss);
    updateBossMc();
}

void MammonSceneView::updateBossHpInfo() {
    const std::optional<mammon::Section> chosen = mammon::chooseSection({.boysComing = _isUpdateMonsterFlag,
                                                                         .refresh = model().getMonsterRefreshInfo(),
                                                                         .boss = model().getBossInfo(),
                                                                         .surplus = model().getSurplusNumber(),
                                                                         .now = now()});
    // No value leaves the panel untouched, unlike None, which makes showSection hide both
    // sections.
    if (!chosen) return;
    showSection(*chosen);
    if (*chosen == mammon::Section::Boss) updateBossMc();
}

// Puts the bar, texts, stamp and find button back to rest, then draws one of three cases: alive
// with a bar, gone for good at 0%, or down with a clock to his return. The reset comes first
// because each case mostly switches on what it needs, and an earlier case would otherwise show
// through.
void MammonSceneView::updateBossMc() {
    _bossTimer.stop();
    button("findboss_btn").setEnabled(false);
    auto& bar = get<engine::LoadingBar>("boss_bar");
    bar.setVisible(false);
    bar.setPercent(0);
    setText("boss_percent_txt", "");
    setVisible("boss_percent_txt", false);
    setVisible("boss_left_time_desc_txt", false);
    setVisible("boss_left_time_txt", false);
    setVisible("kill_finish_img", false);
    setVisible("boss_go_txt", true);
    const std::optional<proto::U30308>& boss = model().getBossInfo();
    if (!boss) return;

    if (boss->blood > 0) {
        bar.setVisible(true);
        // Health comes in hundredths of a percent: 4567 fills the bar to 45.67 and reads "45.67%"
        // beside it.
        bar.setPercent(boss->blood / 100.0);
        setText("boss_percent_txt", mammon::shareText(boss->blood));
        setVisible("boss_percent_txt", true);
        setVisible("hurt_btn", true);
        button("findboss_btn").setEnabled(true);
        return;
    }
    // Without the activity's record the time of the event is unknown, and the stamp shows.
    const std::optional<int64_t> left = downTime();
    // With 1750 seconds left the stamp stays hidden; with 1739 it shows.
    setVisible("kill_finish_img", !left || *left < kNoStampFrom);
    setVisible("hurt_btn", false);
    // A time of 0 means no return is set, so a text replaces the clock and the bar stays at the 0
    // given above.
    if (boss->time == 0) {
        bar.setVisible(true);
        setText("boss_percent_txt", "0%");
        setVisible("boss_percent_txt", true);
        setText("boss_left_time_desc_txt", config::lang[MammonTexts::kBossGone]);
        setVisible("boss_left_time_desc_txt", true);
        setVisible("boss_go_txt", false);
        return;
    }
    setVisible("boss_left_time_desc_txt", true);
    setVisible("boss_left_time_txt", true);
    const int64_t returnsIn = static_cast<int64_t>(boss->time) - now();
    // A return already due starts no count and leaves the clock's text as it was.
    if (returnsIn <= 0) return;
    engine::Text& clock = text("boss_left_time_txt");
    _bossTimer.fromSeconds(returnsIn, util::Countdown::clockInto(clock), [&clock] { clock.setString("0"); });
}

void MammonSceneView::updateMammonTaskInfo() {
    const std::optional<std::map<int, int>>& kills = model().getTaskInfo();
    // None after a clear, so a new stay builds no rows until a report comes; an empty map instead
    // draws each task with 0 kills.
    if (!kills) return;
    const std::vector<config::MammonTask>& tasks = config::MammonData.task;
    for (size_t i = 0; i < tasks.size() && i < _taskArr.size(); ++i) {
        // Report, text name and link all count from 1: i = 0 reads key 1, fills task_txt_1, and
        // its click leads back to tasks[0].
        const int task = static_cast<int>(i) + 1;
        const auto found = kills->find(task);
        const config::MonsterRow* monster = config::MonData.monster.find(tasks[i].mon_id);
        const std::string row =
            mammon::taskRow(task, monster ? monster->name : std::string(),
                            mammon::taskProgress(found == kills->end() ? 0 : found->second, tasks[i].num));
        // The first pass makes the links and later ones change only their text, so links do not
        // pile up in one place.
        if (!_tasksBuilt) {
            engine::Text& place = text(fmt::format("task_txt_{}", task));
            place.setString("");
            auto& made = place.add<util::RichTextEx>(row);
            made.setAnchorPoint({0, 0.5f});
            made.setPosition(0, 0);
            made.setOpenUrlHandler(&MammonSceneView::clickTaskUrl);
            _taskArr[i] = made;
        } else if (_taskArr[i]) {
            _taskArr[i]->reset(row);
        }
    }
    // Set after the loop; inside it, the rows after the first would get no link.
    _tasksBuilt = true;
}

}  // namespace game
