/*
 * Keeps the player's figure on the map in step with the player's record. init() ties each
 * attribute's change event to a small function, which looks the figure up at the time of the call,
 * so a change that comes before the figure exists passes without effect. Some handlers need the
 * figure to be shown, while others need only that it exists. The one state kept between calls is
 * the time of the last level-up effect.
 */
#include "game/scene/MainRoleSync.h"

#include "game/base/Notices.h"
#include "game/conceal/ConcealEvent.h"
#include "game/effect/EffectCtl.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/Scene.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneTexts.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/follower/Follower.h"
#include "sys/Time.h"

namespace game {
namespace {

constexpr int kLevelUpEffect = 900;
// Least time between two level-up effects, in the unit of getNowTime().
constexpr double kLevelUpPause = 1;

/// The player's figure once it shows; null before.
MainRole* shownRole() {
    MainRole* role = MainRole::instance.get();
    return role && role->isInScene() ? role : nullptr;
}

void updateMRTitle() {
    if (MainRole* role = shownRole()) role->updateTitle();
}

// The notice follows every change that leaves the name red, not just the first one.
void updatePKName() {
    MainRole* role = shownRole();
    if (!role) return;
    role->updateNameColor();
    if (role->pkRed()) showNotice(SceneTexts::kNameIsRed, NoticeChannel::SYS_CHAT);
}

void updateLooks() {
    if (MainRole* role = shownRole()) role->updateLooks();
}

/// Refreshes the follower, or makes it anew while it does not show yet.
template <class T>
void updateFollower(FigureHandle Role::*slot, LivethingObj* (SceneCtl::*add)(Role&)) {
    // Asks only that the role exists, not that it shows, so a follower can be made before the role
    // is in the scene.
    MainRole* role = MainRole::instance.get();
    if (!role) return;
    if (const auto& follower = role->*slot; follower && follower->isInScene()) {
        // T must be the class that the slot's figure really has, because updateLooks() is called
        // through it: Role for the pet, Follower for the others.
        engine::checkedCast<T>(*follower).updateLooks();
    } else {
        (*SceneCtl::instance.*add)(*role);
    }
}

void updatePetLooks() {
    updateFollower<Role>(&Role::pet, &SceneCtl::addPet);
}

void updateArbLooks() {
    updateFollower<Follower>(&Role::aerobat, &SceneCtl::addAerobat);
}

void updateFaqi() {
    updateFollower<Follower>(&Role::faqi, &SceneCtl::addFaqi);
}

void updateChildSkin() {
    updateFollower<Follower>(&Role::myChild, &SceneCtl::addChildSkin);
}

void updateToy() {
    updateFollower<Follower>(&Role::myToy, &SceneCtl::addToy);
}

void updateChildName() {
    if (MainRole::instance && MainRole::instance->myChild) MainRole::instance->myChild->updateName();
}

void updateToyName() {
    if (MainRole::instance && MainRole::instance->myToy) MainRole::instance->myToy->updateName();
}

void updateMount() {
    MainRole* role = MainRole::instance.get();
    if (role && role->isEnterScene() && !role->isAttack()) role->playJumpMount();
}

// Status 0 picks the first text and any other value the second.
void updateFightState(const NumberChange& status) {
    if (shownRole()) util::Tools::sendNoticeByKey(status.value == 0 ? "notice_fight_state0" : "notice_fight_state1");
}

void updateMainRoleFashion() {
    MainRole* role = shownRole();
    if (!role) return;
    // Must run before the branches below, since they dress the figure from the same record.
    SceneCtl::initRoleRes(role->getVo());
    if (role->isAttack()) {
        role->setResPath(role->getVo().resId);
    } else {
        role->updateBody();
    }
}

void updateMainRolePos() {
    if (MainRole::instance) MainRole::instance->updateVoPos();
}

void updateFlag() {
    if (MainRole::instance) SceneCtl::addFlag(*MainRole::instance);
}

/// The ring under the target tells friend from enemy, and the mode decides which it is.
void updatePKModel() {
    LivethingCtl::instance->setSelectTar(LivethingCtl::instance->getSelectTar(), true);
}

void updateBattleState() {
    MainRole* role = shownRole();
    if (!role) return;
    role->updateLooks();
    role->updateResId(role->getVo().skin_fashion);
    role->updateBody();
}

void updateDoubleSteed() {
    if (MainRole* role = shownRole()) role->doStand();
}

// While effects are concealed, Scene::checkSceneEff() returns early and removes nothing, so those
// already playing are cleared here. Once they may show again, that periodic check adds the ones in
// view, and nothing is needed here.
void removeAllSceneEff(bool areHidden) {
    if (areHidden) SceneCtl::instance->getScene().removeAllSceneEff();
}

}  // namespace

void MainRoleSync::init() {
    using RoleInfoEvent::changeOf;
    using A = Attributes;

    listen(changeOf(&A::title), updateMRTitle);
    listen(changeOf(&A::pk_red), updatePKName);
    // Each field has its own event, so a message that changes steed, weapon and wing runs
    // updateLooks() three times.
    for (const auto look : {&A::skin_steed, &A::skin_weapon, &A::skin_wing}) listen(changeOf(look), updateLooks);
    for (const auto look : {&A::skin_pet, &A::skin_pet_weapon, &A::skin_pet_wing})
        listen(changeOf(look), updatePetLooks);
    listen(changeOf(&A::status_steed), updateMount);
    listen(changeOf(&A::cstatus), updateFightState);
    listen(changeOf(&A::role_lev), &MainRoleSync::updateLv);
    // A new sex changes the body, as a new fashion does.
    for (const auto body : {&A::skin_fashion, &A::role_sex}) listen(changeOf(body), updateMainRoleFashion);
    listen(changeOf(&A::skin_fabao), updateArbLooks);
    listen(changeOf(&A::faqi_id), updateFaqi);
    for (const auto axis : {&A::x, &A::y}) listen(changeOf(axis), updateMainRolePos);
    // This attribute has two listeners: the flag needs only that the figure exists, while
    // updateBattleState() below needs it shown.
    listen(changeOf(&A::battle_status), updateFlag);
    listen(changeOf(&A::pk_mod), updatePKModel);
    listen(changeOf(&A::battle_status), updateBattleState);
    listen(changeOf(&A::child_skin), updateChildSkin);
    listen(changeOf(&A::child_name), updateChildName);
    listen(changeOf(&A::toy_skin), updateToy);
    listen(changeOf(&A::toy_name), updateToyName);
    listen(changeOf(&A::ride_double_status), updateDoubleSteed);
    listen(ConcealEvent::SCENE_EFF, removeAllSceneEff);
}

// Plays the level-up effect unless one played less than kLevelUpPause ago. With levels gained at
// 10.0, 10.4 and 11.2, the first plays, the second is skipped, and the third plays because 1.2 has
// passed since 10.0.
void MainRoleSync::updateLv() {
    const double now = sys::Time::instance->getNowTime();
    MainRole* role = shownRole();
    if (!role || (_lastLvUpTime && now - *_lastLvUpTime < kLevelUpPause)) return;
    // Set only when an effect plays, so a level gained while the figure is hidden does not hold
    // back the next effect.
    _lastLvUpTime = now;
    EffectCtl::playNormalEff(kLevelUpEffect, {.obj = role});
}

}  // namespace game
