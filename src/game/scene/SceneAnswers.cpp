// What the scene answers the folders below it, which know nothing of its controllers.
#include "game/conceal/ConcealScene.h"
#include "game/effect/EffectStage.h"
#include "game/fight/FightRole.h"
#include "game/fight/blood/BloodStage.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/camera/CameraCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

// True as soon as the controller exists, even with no map loaded, so it promises less than
// `sceneIsStarted`.
bool sceneExists() {
    return static_cast<bool>(SceneCtl::instance);
}

// Stays false while a map is loaded but not yet started; the instance is tested first, so asking
// before the controller exists also gives false.
bool sceneIsStarted() {
    return SceneCtl::instance && SceneCtl::instance->isStarted();
}

/// Null while the scene shows no map.
SceneCtl* sceneWithMap() {
    return SceneCtl::instance && SceneCtl::instance->getSceneId() != 0 ? SceneCtl::instance.get() : nullptr;
}

// The layers belong to the scene node and outlast a map, so the null comes from the id test in
// `sceneWithMap`, not from a lack of the layer.
engine::Node* upperEffectLayer() {
    SceneCtl* scene = sceneWithMap();
    return scene ? &scene->getUpEffLayer() : nullptr;
}

engine::Node* lowerEffectLayer() {
    SceneCtl* scene = sceneWithMap();
    return scene ? &scene->getDownEffLayer() : nullptr;
}

engine::Node* numbersLayer() {
    SceneCtl* scene = sceneWithMap();
    return scene ? &scene->getBloodLayer() : nullptr;
}

// Needs a live controller; `sceneExists`, registered beside it, tells whether there is one.
void showWorld(bool shown) {
    SceneCtl::instance->setSceneShow(shown);
}

bool isMapOfType(config::SceneType type) {
    return MapCtl::instance && MapCtl::instance->isMapType(type);
}

void shakeCamera(int shakeId) {
    CameraCtl::instance->shakeCam(shakeId);
}

// On a car the skill comes from `getNextSkill` and is marked final; otherwise `isFinal` keeps its
// default.
std::optional<FightRole::Wish> nextSkillOfMainRole() {
    MainRole* const role = MainRole::instance.get();
    if (!role) return std::nullopt;
    if (role->isCar()) return FightRole::Wish{.skillId = role->getNextSkill(), .isFinal = true};
    return FightRole::Wish{.skillId = role->getNextSkillId()};
}

// The answer is what remains for the asker to do: true to get on, false to get off, none for
// nothing. On foot with a mounting mode gives true, riding with `DISMOUNT` gives false, and a role
// already in the wanted state gives none.
std::optional<bool> rideMainRole(RideMode mode, bool noAnimation) {
    MainRole* const role = MainRole::instance.get();
    if (!role || role->isAttack() || role->isJump() || role->isPlayingMount() || role->isCar()) return std::nullopt;
    // A war scene forbids getting on, but still lets a rider get off.
    if (mode != RideMode::DISMOUNT && MapCtl::instance->inWarScene()) return std::nullopt;

    const bool toChassis = mode == RideMode::MOUNT_TO_CHASSIS;
    // Changing seats is settled here by writing the record. `CHASSIS_TO_MOUNT` off the chassis
    // falls through and counts as an ordinary wish to ride.
    if (toChassis || (mode == RideMode::CHASSIS_TO_MOUNT && role->isOnChassis())) {
        role->getVo().status_steed = toChassis ? SteedStatus::CHASSIS : SteedStatus::MOUNT;
        if (noAnimation) return std::nullopt;
        role->updateLooks(true);
        role->playJumpMount();
        return std::nullopt;
    }
    const bool rides = role->isOnMount() || role->isOnChassis();
    const bool wantsToRide = mode != RideMode::DISMOUNT;
    return rides != wantsToRide ? std::optional(wantsToRide) : std::nullopt;
}

// These are built during static initialisation, so the functions look up the controllers when
// called, not here.
const ConcealSceneRegistration kConcealScene(&sceneExists, &showWorld, &isMapOfType);
const EffectStageRegistration kEffectStage(&sceneIsStarted, &upperEffectLayer, &lowerEffectLayer, &shakeCamera);
const BloodStageRegistration kBloodStage(&numbersLayer);
const FightRoleRegistration kFightRole(&nextSkillOfMainRole, &rideMainRole);

}  // namespace
}  // namespace game
