#include "game/guild/box/GuildBoxSceneView.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/GuildBoxData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/activity/ActivityCtrl.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/common/Alerts.h"
#include "game/common/BossHeadIcon.h"
#include "game/common/RewardCells.h"
#include "game/guild/box/GuildBoxCtrl.h"
#include "game/guild/box/GuildBoxEvent.h"
#include "game/guild/box/GuildBoxTexts.h"
#include "util/Markup.h"
#include "util/RichTextEx.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

/// The box's states, as the server numbers them.
enum BoxState {
    kWaiting,
    kBoxUp,
    kBoxWave,
    kHigherCallable,
    kHigherUp,
    kHigherWave,
    kHigherCalled,
    kOver,
};

constexpr float kCallerFontSize = 18;
/// The shown reward cells stand centred in the panel's width.
constexpr CellBand kRewardBand{.x = 0, .width = 300, .gap = 14, .scale = 0.7f};

GuildBoxModel& guildBoxSceneViewModel() {
    return GuildBoxCtrl::instance->getModel();
}

const config::MonsterRow* bossOf(const config::GuildBoxRow& row) {
    return config::MonData.monster.find(row.boss_id);
}

std::string numberText(std::optional<int> number) {
    return number ? fmt::format("{}", *number) : std::string();
}

}  // namespace

GuildBoxSceneView::GuildBoxSceneView() : GuildScenePanel(leftBoxParts(config::ACTIVITY::ACT_TYPE_GUILD_BOX)) {}

void GuildBoxSceneView::init() {
    GuildScenePanel::init();
    _uiPath = "src/data/ui/guild/box/GuildBoxSceneUI";
    on("onClickHandler", &GuildBoxSceneView::onClickHandler);
}

void GuildBoxSceneView::openViewCallBack() {
    GuildScenePanel::openViewCallBack();
    for (int i = 0; i < kSections; ++i) _stateMcArr[static_cast<size_t>(i)] = node(fmt::format("state_{}", i + 1));
    listen(GuildBoxEvent::GUILD_BOX_STATE, &GuildBoxSceneView::updateGuildBoxState);
    listen(GuildBoxEvent::GUILD_BOX_BOSS_INFO, &GuildBoxSceneView::updateBossInfo);
    listen(GuildBoxEvent::GUILD_MONSTER_NUM, &GuildBoxSceneView::updateMonsterNum);
    listen(GuildBoxEvent::GUILD_CALL_INFO, &GuildBoxSceneView::updateCallInfo);
    listen(GuildBoxEvent::GUILD_BOX_LVL_INFO, &GuildBoxSceneView::updateLvlInfo);
    listen(GuildBoxEvent::GUILD_BOX_SCENE_EXP, &GuildBoxSceneView::updateExpInfo);
    listen(GuildBoxEvent::GUILD_BOX_END_TIME, &GuildBoxSceneView::updateMonsterEndTime);
    listenToBag(*this, &GuildBoxSceneView::updateItemNum);
    updateGuildBoxState();
    updateExpInfo();
    updateItemNum();
}

void GuildBoxSceneView::closeViewCallBack() {
    GuildScenePanel::closeViewCallBack();
    _autoTimeId.stop();
    _monsterTimeId.stop();
    _state5RichTxt = _state6RichTxt = _state7RichTxt = nullptr;
    _stateMcArr = {};
}

// The controls
// ---------------------------------------------------------------------------------------------------------

void GuildBoxSceneView::onClickHandler(engine::Widget& sender) {
    const std::string& name = sender.getName();
    if (onPanelButton(name)) return;
    if (name == "call_btn") {
        GuildBoxCtrl::instance->sendCallType(1);
    } else if (name == "juanbao_btn") {
        GuildBoxCtrl::instance->openFeedView();
    } else if (name == "super_call_btn") {
        callHigherBox();
    }
}

// The price is read at the tap, from the row of the level that the box has then.
void GuildBoxSceneView::callHigherBox() {
    const config::GuildBoxRow* row = guildBoxSceneViewModel().higherRow();
    if (!row || row->cost.empty()) return;
    util::Tools::showAlert({.str = config::lang.format(GuildBoxTexts::kConfirmHigherCall, row->cost.front().num),
                            .callback = [] { GuildBoxCtrl::instance->sendCallType(2); }});
}

void GuildBoxSceneView::updateItemNum() {
    const int feedItem = config::GuildBoxData.guildkey.lv_cost.value;
    util::Tools::addRedPoint(node("juanbao_btn"), BagCtrl::instance->getItemNum(feedItem) > 0);
}

// What the server tells -----------------------------------------------------------------------------------------------

void GuildBoxSceneView::updateGuildBoxState() {
    const std::optional<int> state = guildBoxSceneViewModel().getState();
    if (!state) return;
    for (int i = 0; i < kSections; ++i) {
        if (engine::Node* section = _stateMcArr[static_cast<size_t>(i)].get()) section->setVisible(i == *state);
    }
    if (*state == kOver) {
        // This panel closes and the seat panel takes its place.
        GuildBoxCtrl::instance->cleanSceneView();
        GuildBoxCtrl::instance->openSceneView();
        return;
    }
    drawState(*state);
}

void GuildBoxSceneView::updateBossInfo() {
    const std::optional<int> state = guildBoxSceneViewModel().getState();
    if (state == kBoxUp) showHealth("state2_bar", "state2_precent_txt");
    if (state == kHigherUp) showHealth("state5_bar", "state5_percent_txt");
}

void GuildBoxSceneView::updateMonsterNum() {
    const std::optional<int> state = guildBoxSceneViewModel().getState();
    if (state == kBoxWave) setText("state3_left_txt_0", numberText(guildBoxSceneViewModel().getMonNum()));
    if (state == kHigherWave) setText("state6_left_txt", numberText(guildBoxSceneViewModel().getMonNum()));
}

void GuildBoxSceneView::updateCallInfo() {
    const std::optional<int> state = guildBoxSceneViewModel().getState();
    if (!state) return;
    switch (*state) {
        case kHigherCallable:
        case kHigherUp: return drawState(*state);
        case kHigherWave: return setText("state6_left_txt", numberText(guildBoxSceneViewModel().getMonNum()));
        case kHigherCalled: return showCaller("state7_call_name_txt");
        default: return;
    }
}

void GuildBoxSceneView::updateLvlInfo() {
    const std::optional<int> state = guildBoxSceneViewModel().getState();
    if (state == kWaiting) return updateStateMc(kWaiting);  // the automatic call's countdown runs on
    if (state == kHigherCallable || state == kHigherUp) drawState(*state);
}

void GuildBoxSceneView::updateExpInfo() {
    const std::optional<int64_t> exp = guildBoxSceneViewModel().getExp();
    setText("exp_txt", exp ? fmt::format("{}", *exp) : std::string());
}

void GuildBoxSceneView::updateMonsterEndTime() {
    _monsterTimeId.stop();
    const int64_t endTime = guildBoxSceneViewModel().getEndTime();
    if (endTime == 0) return;
    auto drawInto = [this](std::string_view name) { return util::Countdown::clockInto(text(name)); };
    _monsterTimeId.toServerTime(
        endTime,
        [both = std::array{drawInto("state3_left_time_txt"), drawInto("state6_left_time_txt")}](int64_t left) {
            for (const util::Countdown::Draw& draw : both) draw(left);
        },
        {}, kClockOptions);
}

// The states
// ------------------------------------------------------------------------------------------------------------

void GuildBoxSceneView::drawState(int state) {
    setStateMc(state);
    updateStateMc(state);
    if (state == kBoxWave || state == kHigherWave) updateMonsterEndTime();
}

void GuildBoxSceneView::setStateMc(int state) {
    const config::GuildBoxRow* normal = guildBoxSceneViewModel().normalRow();
    const config::GuildBoxRow* higher = guildBoxSceneViewModel().higherRow();
    switch (state) {
        case kWaiting:
            setVisible("kill_img", false);
            startAutoCall();
            break;
        case kBoxUp:
            if (!normal) break;
            showRewards("state2_goods_", normal->att_gain);
            showBossName(*normal);
            setText("state2_monster_txt", config::lang.format(GuildBoxTexts::kMonstersComing, normal->mon_num));
            setVisible("kill_img", false);
            break;
        case kBoxWave:
            if (normal) showBossName(*normal);
            setVisible("kill_img", true);
            break;
        case kHigherCallable:
            if (!higher) break;
            showBossName(*higher);
            if (!higher->cost.empty()) setText("state4_need_txt", fmt::format("{}", higher->cost.front().num));
            showRewards("state4_goods_", higher->call_gain);
            setVisible("kill_img", false);
            setText("state4_call_txt", guildBoxSceneViewModel().getCalledName());
            break;
        case kHigherUp:
            if (!higher) break;
            showRewards("state5_goods_", higher->att_gain);
            showBossName(*higher);
            setText("state5_monster_txt", config::lang.format(GuildBoxTexts::kHigherMonstersComing, higher->mon_num));
            setVisible("kill_img", false);
            showCaller("state5_call_name_txt");
            break;
        case kHigherWave:
            if (higher) showBossName(*higher);
            setVisible("kill_img", true);
            showCaller("state6_call_name_txt");
            break;
        case kHigherCalled:
            if (higher) showBossName(*higher);
            setVisible("kill_img", true);
            break;
        default: break;
    }
}

void GuildBoxSceneView::updateStateMc(int state) {
    switch (state) {
        case kWaiting:
            if (const config::GuildBoxRow* normal = guildBoxSceneViewModel().normalRow()) {
                showRewards("state1_goods_", normal->att_gain);
                showBossName(*normal);
                showPortrait(*normal);
            }
            break;
        case kBoxUp: showHealth("state2_bar", "state2_precent_txt"); break;
        case kBoxWave: setText("state3_left_txt_0", numberText(guildBoxSceneViewModel().getMonNum())); break;
        case kHigherCallable: setText("state4_call_txt", guildBoxSceneViewModel().getCalledName()); break;
        case kHigherUp: showHealth("state5_bar", "state5_percent_txt"); break;
        case kHigherWave: setText("state6_left_txt", numberText(guildBoxSceneViewModel().getMonNum())); break;
        case kHigherCalled: showCaller("state7_call_name_txt"); break;
        default: break;
    }
}

// The parts
// -------------------------------------------------------------------------------------------------------------

void GuildBoxSceneView::showBossName(const config::GuildBoxRow& row) {
    if (const config::MonsterRow* boss = bossOf(row)) setText("boss_name_txt", boss->name);
}

void GuildBoxSceneView::showPortrait(const config::GuildBoxRow& row) {
    showMonsterHead(image("boss_head"), row.boss_id);
}

void GuildBoxSceneView::showRewards(std::string_view section, const config::Gains& gains) {
    showRewardCells(*this, gains, {.prefix = section, .band = kRewardBand});
}

// The server counts in hundredths of a per cent; the bar and its label show whole ones, rounded down.
void GuildBoxSceneView::showHealth(std::string_view bar, std::string_view label) {
    const int percent = std::clamp(guildBoxSceneViewModel().getBossHp().value_or(0) / 100, 0, 100);
    get<engine::LoadingBar>(bar).setPercent(percent);
    setText(label, fmt::format("{}%", percent));
}

void GuildBoxSceneView::showCaller(std::string_view line) {
    engine::Handle<util::RichTextEx>& held = line == "state5_call_name_txt"   ? _state5RichTxt
                                             : line == "state6_call_name_txt" ? _state6RichTxt
                                                                              : _state7RichTxt;
    engine::Text& plain = text(line);
    plain.setString("");
    if (!held) {
        auto& made = plain.add<util::RichTextEx>("", util::MarkupStyle{.fontSize = kCallerFontSize});
        made.setAnchorPoint({0, 0.5f});
        made.setPosition(0, 0);
        held = made;
    }
    const std::string& caller = guildBoxSceneViewModel().getCallName();
    if (caller.empty()) return;
    held->reset(config::lang.format(GuildBoxTexts::kCaller, util::escapeMarkup(caller)));
}

void GuildBoxSceneView::startAutoCall() {
    _autoTimeId.stop();
    const proto::ActivityStatus* activity =
        ActivityCtrl::instance->getActivityDataByType(config::ACTIVITY::ACT_TYPE_GUILD_BOX);
    if (!activity) return;
    _autoTimeId.toServerTime(activity->end_ts - config::GuildBoxData.guildkey.auto_call_time.value,
                             util::Countdown::clockInto(text("state1_time_txt")), {}, kClockOptions);
}

}  // namespace game
