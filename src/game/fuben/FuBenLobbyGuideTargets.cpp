/*
 * Ties the dungeons to the tutorial through static registrations, which need no call from
 * elsewhere. Their lambdas ask `FuBenMainCtrl::instance` only when they run, so nothing here holds
 * a lobby or a button. Control goes both ways: a dungeon's entry event sets off a guide, and a
 * guide's operation enters a dungeon.
 */
#include "game/fuben/FuBenLobbyGuideTargets.h"

#include "data/cfg/GuideData.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/jingyan/FuBenJingyanView.h"
#include "game/fuben/meiren2/FuBenMeiren2View.h"
#include "game/guide/GuideCtrl.h"
#include "game/guide/GuideRegistration.h"
#include "game/guide/GuideTargetCtrl.h"

namespace game {
namespace {

const GuideTargetRegistration kExpChallenge(DUG_JINYAN_BTM, [](const Value&) -> engine::Node* {
    // The lobby is looked up on each call; while it is not shown the target is null.
    const auto* lobby = FuBenMainCtrl::instance->shown<FuBenJingyanView>();
    return lobby ? lobby->getTiaoZhanBtn() : nullptr;
});
const GuideTargetRegistration kBeautyChallenge(BEAUTY_FUBEN_BTN, [](const Value&) -> engine::Node* {
    const auto* lobby = FuBenMainCtrl::instance->shown<FuBenMeiren2View>();
    return lobby ? lobby->getMeirenBtn() : nullptr;
});

const GuideTriggerRegistration kDungeonEntered([](sys::Scope& scope) {
    // The dungeon's id goes along as the trigger's argument, so a guide can wait for one
    // particular dungeon.
    scope.listen(FBEvent::FB_ENTER, [](int dungeonId) {
        GuideCtrl::instance->triggerGuide(GuideTriggerType::DUN_ENTER_SUCCESS, dungeonId);
    });
});
// The tutorial names the dungeon alone, so no lobby opens after it.
const GuideOperationRegistration kEnterDungeon(GuideOperateType::ENTER_DUG, [](const Value& obj) {
    // A value that is no number is dropped, and no entry is requested.
    if (obj.isNumber()) FuBenMainCtrl::instance->enterFuben(FubenRecord{.id = obj.asInt()});
});
const GuideLimitRegistration kNotThisTowerFloor(GuideLimitKind::NOT_THIS_TOWER_FLOOR,
                                                [](const config::GuideLimit& limit) {
                                                    return FuBenMainCtrl::instance->getTowerCell() != limit.value;
                                                });
}  // namespace
}  // namespace game
