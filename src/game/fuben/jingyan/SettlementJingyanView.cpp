/*
 * Shows the result of an experience-dungeon run, handed over in the view's parameter, and closes
 * itself when the countdown ends. Opening fills in the grade, kills and experience, then starts
 * the stamp animation and the countdown, which need the picture and the dungeon id set before
 * them. A countdown event from the server starts the count again.
 */
#include "game/fuben/jingyan/SettlementJingyanView.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/DungeonExpData.h"
#include "engine/action/Actions.h"
#include "engine/base/Strings.h"
#include "engine/ui/ImageView.h"
#include "game/effect/EffectCtl.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/FuBenRecords.h"
#include "game/fuben/ResultCountdown.h"

namespace game {
namespace {

constexpr std::string_view kSheet = "res/newui/settlement.csprite";
constexpr double kStepSeconds = 0.2;
constexpr float kStampSwell = 5;
constexpr float kLightStretch = 2;

}  // namespace

void SettlementJingyanView::init() {
    _uiPath = "src/data/ui/settlement/SettlementJingyanView";
    on("closeView", &SettlementJingyanView::leave);
    ignore("blockTouch");
}

void SettlementJingyanView::openViewCallBack() {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a
    // missing result shows as a default one.
    const auto* result = std::any_cast<FubenResult>(&_param.others);
    const FubenResult shown = result ? *result : FubenResult{};
    // Stored before countDown runs, which looks up its default seconds by this id.
    _dungeonId = shown.id != 0 ? shown.id : FuBenMainCtrl::kExpDungeonId;
    listen(FBEvent::FB_COUNT_DOWN_TIME, [this](const proto::U13503&) { countDown(); });
    showGrade(shown.grade);
    setText("hurtText", std::to_string(shown.kill));
    setText("scoreText", std::to_string(shown.exp));
    stampIn();
    countDown();
}

void SettlementJingyanView::closeViewCallBack() {
    _effect.reset();
}

void SettlementJingyanView::showGrade(int grade) {
    const auto& rows = config::DungeonExpData.score;
    // An empty table must be left here, because std::clamp needs its upper bound to be no less
    // than 1. Grades count from 1 and rows from 0, so grade 3 reads row 2.
    if (rows.empty()) return;
    // No grade reads the first row; the server sends none above the table's last.
    const size_t row = static_cast<size_t>(std::clamp(grade, 1, static_cast<int>(rows.size())) - 1);
    image("scoreImg").loadCSprite(kSheet, fmt::format("settlement_{}.png", engine::toLower(rows[row].grad)));
}

void SettlementJingyanView::stampIn() {
    using namespace engine::action;
    engine::Node& stamp = node("scoreImg");
    engine::Node& light = node("bgLight");
    // Read before any stretching, so that the light returns to the scale given by the layout.
    const engine::Vec2 lightScale = light.getScale();
    const auto flash = [this, light = engine::Handle<engine::Node>(light), lightScale] {
        if (light) {
            light->runAction(sequence(scaleTo(kStepSeconds, engine::Vec2{lightScale.x * kLightStretch, lightScale.y}),
                                      scaleTo(kStepSeconds, lightScale)));
        }
        _effect = EffectCtl::playNormalEff(kStampEffect, {.parent = &node("effNode"), .z = 1, .isUI = true});
    };
    const float scale = stamp.getScale().x;
    // A stamp at scale 1 swells to 5 in 0.2 seconds and shrinks back in another 0.2, so the flash
    // starts 0.4 seconds in, as the stamp lands.
    stamp.runAction(sequence(scaleTo(kStepSeconds, scale * kStampSwell), scaleTo(kStepSeconds, scale), call(flash)));
}

void SettlementJingyanView::countDown() {
    // Running out only closes the view; leaving the dungeon as well is done by leave().
    _countdown.start(text("timeText"), syncedStart(defaultSeconds(_dungeonId)), guard(&SettlementJingyanView::close));
}

void SettlementJingyanView::leave() {
    FuBenMainCtrl::instance->exitFuben();
    close();
}

}  // namespace game
