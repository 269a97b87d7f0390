#include "game/fuben/FuBenLobbyGuideTargets.h"

#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/jingyan/FuBenJingyanView.h"
#include "game/fuben/meiren2/FuBenMeiren2View.h"
#include "game/guide/GuideTargetCtrl.h"

namespace game {
namespace {

const GuideTargetRegistration kExpChallenge(DUG_JINYAN_BTM, [](const Value&) -> engine::Node* {
    const auto* lobby = FuBenMainCtrl::instance->shown<FuBenJingyanView>();
    return lobby ? lobby->getTiaoZhanBtn() : nullptr;
});
const GuideTargetRegistration kBeautyChallenge(BEAUTY_FUBEN_BTN, [](const Value&) -> engine::Node* {
    const auto* lobby = FuBenMainCtrl::instance->shown<FuBenMeiren2View>();
    return lobby ? lobby->getMeirenBtn() : nullptr;
});

}  // namespace
}  // namespace game
