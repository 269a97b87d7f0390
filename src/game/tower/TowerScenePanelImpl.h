// The steps of `TowerScenePanel`, for the two sources that make its twins.
#pragma once

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/GameEvent.h"
#include "game/activity/ActivityCtrl.h"
#include "game/base/Hud.h"
#include "game/common/GameItem.h"
#include "game/common/LeaveScene.h"
#include "game/effect/EffectCtl.h"
#include "game/tower/TowerScenePanel.h"
#include "sys/LayerManager.h"
#include "sys/Time.h"
#include "util/layout/Placement.h"
#include "util/tools/NumberText.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

// Keeps the panel in step with the tower's model. Layer and honour events both lead to flush,
// which reads the model again and redraws the climb and the honours; the activity clock runs apart
// on a repeating timer. A change of layer is found by comparing the last two records, and two
// delayed timers show and hide its picture. Opening must read the score template before the first
// flush, and closing gives back the room, stops the gold count and clears the handles and timer
// ids.
constexpr std::string_view kTowerSheet = "res/newui/tower.csprite";
// In seconds, unlike the millisecond delays below.
constexpr double kSlideSeconds = 0.3;
constexpr double kPictureDelayMs = 2000;
constexpr double kPictureHideMs = 4000;
constexpr double kRankPollMs = 10000;
constexpr int kClimbEffect = 30052;
constexpr int kFallEffect = 30051;
constexpr int kCellsInRow = 3;

/// Entry `index` (from 0) of a reward list, or none.
std::optional<ItemInfo> entry(const config::Gains* gains, size_t index) {
    // A missing list and a short one both give an empty cell: a list of two has nothing at index
    // 2.
    if (!gains || index >= gains->size()) return std::nullopt;
    return ItemInfo((*gains)[index]);
}

std::string withThreshold(std::string_view pattern, int threshold) {
    std::string line(pattern);
    // Only the first "%d" is replaced, and a pattern without one comes back unchanged.
    if (const size_t at = line.find("%d"); at != std::string::npos) line.replace(at, 2, std::to_string(threshold));
    return line;
}

}  // namespace

template <class Kind>
void TowerScenePanel<Kind>::init() {
    _uiPath = "src/data/ui/tower/TowerSceneUI";
    setLayer(sys::LayerManager::instance->getMainUILayer());
    _uiOrder = 1;
    on("onClickBtnHide", &TowerScenePanel::onClickBtnHide);
    on("onClickBtnShow", &TowerScenePanel::onClickBtnShow);
    on("onClickBtnScoreRank", &TowerScenePanel::onClickBtnScoreRank);
    on("onClickBtnLeave", &TowerScenePanel::onClickBtnLeave);
}

template <class Kind>
void TowerScenePanel<Kind>::openViewCallBack() {
    engine::Node& block = node("layoutLeftInfo");
    // The block's position at opening serves as its place when shown.
    _slide.attach(block, {.seconds = kSlideSeconds,
                          .shownAt = block.getPosition(),
                          .showButton = engine::Handle<engine::Node>(node("btnInfoShow")),
                          .showButtonAtRest = true});
    // Paired with give in closeViewCallBack.
    _room.take();
    listen(GameEvent::MAIN_UI_IS_OPEN, &TowerScenePanel::hideTaskLists);
    // Called directly as well, since the main screen may already be open and its event past.
    hideTaskLists();
    if (Kind::kClimbHeading) setText("text5", config::lang[*Kind::kClimbHeading]);
    if (Kind::kFirstArrivalHeading) setText("text6", config::lang[*Kind::kFirstArrivalHeading]);
    if (!Kind::kFirstHonourCaption.empty()) image("Image_20").loadCSprite(kTowerSheet, Kind::kFirstHonourCaption);
    if (Kind::kFirstHonourByRank) setVisible("textTime1", false);
    // Kept apart so that each flush starts from the pattern and not from a line already filled in.
    _scoreTemplate = text("textScoreDesc").getString();
    listen(Kind::kLayerUpdate, &TowerScenePanel::flush);
    listen(Kind::kHonoursUpdate, &TowerScenePanel::flush);
    if (Kind::kFirstHonourByRank) listen(Kind::kRankUpdate, &TowerScenePanel::updateTextName1);
    // Draws what the model already holds, without waiting for the next event.
    flush();
    updateActivityTime();
    if (Kind::kFirstHonourByRank) {
        // The first honour follows the score ranking here, so the ranking is asked for repeatedly;
        // until an answer comes, the name already held is shown.
        addTimer(kRankPollMs, &TowerScenePanel::reqRank, sys::kRepeat);
        updateTextName1();
    }
}

// The climb stands where the task lists do, also when the main screen opens after the panel, as at a login inside the
// tower; leaving the scene brings them back with the rest of the HUD.
template <class Kind>
void TowerScenePanel<Kind>::hideTaskLists() {
    Hud::hideUI({HudSlot::TaskPanel, HudSlot::GuideTaskPanel});
}

template <class Kind>
void TowerScenePanel<Kind>::closeViewCallBack() {
    _room.give();
    if (_effect) _effect->remove();
    _effect = {};
    _textScoreDesc = {};
    _goldCountdown.stop();
    // Cleared so that the next opening does not try to remove timers of this one.
    _actTimerId = 0;
    _delayTimerId = 0;
}

template <class Kind>
void TowerScenePanel<Kind>::flush() {
    if (!isOpen()) return;
    flushTowerInfo();
    flushHonorInfo();
}

template <class Kind>
void TowerScenePanel<Kind>::flushTowerInfo() {
    const TowerModel& model = Kind::Ctrl::instance->getModel();
    const TowerModel::Layer* record = model.getTowerInfo();
    if (!record) return;
    const int next = model.getNextRewardLayer();
    const config::TowerLayer* row = model.getLayerCfg(record->cell);
    // Runs before the check of the row, so a change of layer is noted even when the table lacks
    // that layer.
    updateLayerInfo(record->cell);
    if (!row) return;

    const bool onTop = record->cell == kLayerCount;
    // Both conditions count: after a fall from 9 to 8 the highest is still 9, yet the line must
    // ask for the climb to 9 again.
    setText("textNextLayerDesc", model.isInMaxLayer() && onTop
                                     ? config::lang[Kind::kOnTop]
                                     : config::lang.format(Kind::kNextLayer, util::Tools::ConvertNumberToText(next)));
    setText("textFirstNextLayer", config::lang.format(Kind::kFirstArrival, util::Tools::ConvertNumberToText(next)));
    setText("textNextLayerKill", fmt::format("({}/{})", record->kill, row->kill));
    setVisible("textNextLayerKill", !onTop);
    // Comes after the line's texts and visibility are set, so that it is laid out by its final
    // contents.
    util::reflow(node("nextLayerLine"));

    // The line is the layout's own markup with the threshold in it; nothing the server sends goes into it.
    if (_textScoreDesc) _textScoreDesc->removeFromParent();
    // Made anew at each flush, which is why the former one is taken out first.
    _textScoreDesc = util::Tools::ConvertTextToRichText(text("textScoreDesc"),
                                                        withThreshold(_scoreTemplate, model.getNextRewardScore()))
                         .richText;
    setText("textCurScore", std::to_string(record->score));

    const config::Gains* firstArrival = model.getNextFirstUpRewardList();
    const config::Gains* scoreReward = model.getNextScoreRewardList();
    // Each row shows the first three rewards at most; further entries of a list are left out.
    for (int cell = 1; cell <= kCellsInRow; ++cell) {
        const auto index = static_cast<size_t>(cell - 1);
        nested<GameItem>(fmt::format("itemUpReward{}", cell)).setData(entry(firstArrival, index));
        nested<GameItem>(fmt::format("itemScoreReward{}", cell)).setData(entry(scoreReward, index));
    }
    setText("textCurLayer", config::lang.format(Kind::kLayerName, util::Tools::ConvertNumberToText(record->cell)));
    // Once the table's last layer is reached, the model hands out that layer's own reward, so the
    // mark lies over a reward already earned. The score row works alike with the last threshold.
    setVisible("imgHasReceived1", model.isAttainMaxLayer());
    setVisible("imgHasReceived2", model.isGetAllScoreReward());
}

template <class Kind>
void TowerScenePanel<Kind>::updateLayerInfo(int cell) {
    TowerModel& model = Kind::Ctrl::instance->getModel();
    const TowerModel::Layer* last = model.getLastTowerInfo();
    // Without an earlier record there is no change to show, as on the first record after a start.
    if (!last || last->cell == cell) return;
    // Taken now and captured by value, because another record may turn the model's direction
    // before the picture appears.
    const bool up = !model.getIsDown();
    // Arrival on layer 1 gets no picture, but it is still stored below as the layer last shown.
    if (cell != 1) {
        addTimer(kPictureDelayMs, [this, up] { setDescTipsData(true, up); });
        // An earlier hide still pending would cut the new picture short. With changes at 0 and 1
        // seconds, the hide moves from 4 to 5 seconds.
        if (_delayTimerId) removeTimer(_delayTimerId);
        _delayTimerId = addTimer(kPictureHideMs, [this] {
            _delayTimerId = 0;
            setDescTipsData(false);
        });
    }
    // judgeDirection compares the next record with this value.
    if (cell != model.getCurLayer()) model.setCurLayer(cell);
}

template <class Kind>
void TowerScenePanel<Kind>::setDescTipsData(bool show, bool up) {
    engine::ImageView& picture = image("imgLayerDesc");
    picture.setVisible(show);
    // Done for showing and hiding alike, so effects never pile up and none outlives its picture.
    if (_effect) _effect->remove();
    _effect = {};
    if (!show) return;
    picture.loadCSprite(kTowerSheet, up ? "1.png" : "2.png");
    _effect = EffectCtl::playUiEff(up ? kClimbEffect : kFallEffect, picture, {}, 1);
}

template <class Kind>
void TowerScenePanel<Kind>::flushHonorInfo() {
    const TowerModel& model = Kind::Ctrl::instance->getModel();
    const TowerModel::Honours* record = model.getHonorShowInfo();
    if (!record) return;
    const config::TowerShowCfg& show = model.tables().show_cfg;
    // Only the first entry of each honour's reward is shown, and an empty list leaves the cell
    // empty.
    nested<GameItem>("itemHonor1").setData(entry(&show.first_top_reward.value, 0));
    nested<GameItem>("itemHonor2").setData(entry(&show.gem_reward.value, 0));
    if (!Kind::kFirstHonourByRank) setText("textName1", record->first_name);
    // Without a holder the time is left blank, as a zero would read like a real climb.
    setText("textTime1", record->first_name.empty()
                             ? std::string()
                             : util::Tools::formatTime(record->first_time, util::Tools::TimeForm::Compact));
    setText("textName2", record->gold_name);
    if (record->gold_name.empty()) {
        // Stopped before the text is cleared, or the running count would write into it again.
        _goldCountdown.stop();
        setText("textTime2", "");
    } else if (!_goldCountdown.isRunning()) {
        // A later record with a holder leaves a running count as it is.
        _goldCountdown.toServerTime(record->gold_time,
                                    util::Countdown::timeLeftInto(text("textTime2"), TowerTexts::kGoldSettles));
    }
}

template <class Kind>
void TowerScenePanel<Kind>::updateTextName1() {
    const TowerModel::ScoreRank* rank = Kind::Ctrl::instance->getModel().getScoreRank();
    // The model sorts by rank, so the front entry is the first-placed player. No answer yet and an
    // empty list both give an empty name.
    setText("textName1", rank && !rank->list.empty() ? rank->list.front().name : std::string());
}

// The activity's record is read at each tick, so a clock that opened before the activity started finds it later.
template <class Kind>
void TowerScenePanel<Kind>::updateActivityTime() {
    // A repeated call replaces the clock, so two never run at once.
    if (_actTimerId) removeTimer(_actTimerId);
    const auto tick = [this] {
        const proto::ActivityStatus* status = ActivityCtrl::instance->getActivityDataById(Kind::kActivity);
        if (!status) return;
        const int64_t left = status->end_ts - sys::Time::instance->getServerTime();
        // A tick may come after the end: 3 seconds late gives -3, which is shown as zero.
        setText("textActTime", util::Tools::formatTime2(std::max<int64_t>(left, 0), {.padded = true}));
        if (left <= 0 && _actTimerId) {
            removeTimer(_actTimerId);
            _actTimerId = 0;
        }
    };
    // The id is stored before the direct tick below, so an activity already over can stop its
    // clock at once. That tick also fills the text without waiting a second.
    _actTimerId = addTimer(1000, tick, sys::kRepeat);
    tick();
}

template <class Kind>
void TowerScenePanel<Kind>::reqRank() {
    Kind::Ctrl::instance->sendScoreRankReq();
}

template <class Kind>
void TowerScenePanel<Kind>::onClickBtnScoreRank() {
    Kind::Ctrl::instance->openRank();
}

template <class Kind>
void TowerScenePanel<Kind>::onClickBtnLeave() {
    // The panel is not closed here; the scene logic closes it on leaving.
    leaveActivityScene();
}

}  // namespace game
