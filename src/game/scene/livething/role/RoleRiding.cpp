// A player figure on its mount: the mount's layers, the seat, the hop, and the copy of a second rider.
#include "data/cfg/ModelHeightData.h"
#include "data/cfg/MountData.h"
#include "engine/base/Random.h"
#include "engine/render/Paint.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/Role.h"
#include "game/scene/map/MapCtl.h"
#include "sys/AudioManager.h"

namespace game {
namespace {

using enum LtStateType;

constexpr AnimType kMountLayers[] = {AnimType::MOUNT, AnimType::MOUNT_UP, AnimType::CHASSIS};
constexpr engine::BlendFunc kGlow{engine::BlendFactor::DstAlpha, engine::BlendFactor::One};

}  // namespace

LtStateType Role::ridingState(LtStateType state) const {
    const bool walks = state == MOVE || state == DOUBLE_MOVE;
    const bool stands = state == STAND || state == DOUBLE_STAND;
    if (isDead() || isSit() || isPlayingMount()) return state;
    // The record can change under a state: STAND may find itself on two seats, and DOUBLE_STAND on foot.
    if (ridesDouble()) return walks ? DOUBLE_MOVE : stands ? DOUBLE_STAND : state;
    if (isOnMount()) return walks ? RIDE_MOVE : RIDE_STAND;
    if (walks) return isOnChassis() ? STAND : MOVE;
    return stands ? STAND : state;
}

bool Role::hasMountUnder() const {
    return !isDead() && (ridesDouble() || (isOnMount() && !isPlayingMount() && !isSit()));
}

void Role::playMountAnim() {
    if (isEnter() || isLeave()) return;

    int mountId = 0;
    if (isOtherDoubleSteed()) {
        // The player's own figure is the one drawn of its pair, so it shows the other's mount.
        if (const Role* owner = findOtherRider(); owner && isMainRole()) mountId = owner->_looks.mountId;
    } else if (isOnMount() && !isSit() && !isDead()) {
        mountId = _looks.mountId;
    }
    const config::MountRow* mount = config::MountData.mount.find(mountId);
    const Pose gait{isJump() || isMove() || isIn(DOUBLE_JUMP) || isPlayingMount() ? RIDE_MOVE : RIDE_STAND};
    playExAnim(AnimType::MOUNT, mountId, gait);
    playExAnim(AnimType::MOUNT_UP, mount ? std::max(mount->up, 0) : 0, gait);
    playExAnim(AnimType::CHASSIS, isOnChassis() && !isDead() ? _looks.chassisId : 0, {STAND});
    if (_hop) tintMount(_hop->getTint(), kGlow);

    // The two halves of a mount run in step, whichever sheet arrives last.
    for (const AnimType half : {AnimType::MOUNT, AnimType::MOUNT_UP}) {
        AnimContainer* layer = getExAnim(half);
        if (!layer) continue;
        layer->setLoadComCallBack([this] {
            _exAnimList.rePlayExAnim(AnimType::MOUNT);
            _exAnimList.rePlayExAnim(AnimType::MOUNT_UP);
        });
    }
}

Vec2 Role::seatOffset() const {
    if (isSit() || isDead()) return {};
    if (ridesDouble()) return doubleSteedOff();
    const int carrier = isOnChassis() ? _looks.chassisId : isOnMount() ? _looks.mountId : 0;
    return {0, config::ModelHeightData.heightOf(carrier, getCurAnimName())};
}

Vec2 Role::doubleSteedOff() const {
    using Rider = config::MountSeats::Rider;
    const Role* owner = isOtherDoubleSteed() ? findOtherRider() : nullptr;
    const config::MountSeats* seats =
        config::MountData.findSeats((owner ? owner : this)->_looks.mountId, getCurAnimName());
    if (!seats) return {};
    const AnimDir facing = owner && !isMainRole() ? owner->getDir() : getDir();
    return seats->offset(isOtherDoubleSteed() ? Rider::Passenger : Rider::Driver, util::facesLeft(facing),
                         util::facesUp(facing));
}

const Role* Role::findOtherRider() const {
    const auto* partner = dynamic_cast<const Role*>(getDoublePartner());
    return partner == this ? nullptr : partner;
}

void Role::playJumpMount() {
    if (isJump() || isPlayingMount() || isEnter() || isLeave() || MapCtl::instance->inWarScene()) return;

    const bool somersaults = engine::Random::instance->between(1, 100) >= 50;
    _hop.emplace(_offY, somersaults ? "2" : "");
    playStateAnim({.noRecord = true});
    if (isMainRole()) sys::AudioManager::instance->playSoundEffect("mount");
}

void Role::doMountJump(float dt) {
    _hop->advance(dt);
    if (_hop->isOver()) return playMountCom();
    setOffY(_hop->getHeight());
    tintMount(_hop->getTint(), kGlow);
}

void Role::playMountCom(bool keepHeight) {
    if (!_hop) return;
    _hop.reset();
    if (!keepHeight) setOffY(0);
    tintMount({255, 255, 255}, {});
    replay();
    setDir(getDir());
}

void Role::tintMount(engine::Color color, engine::BlendFunc blend) {
    for (const AnimType layer : kMountLayers) _exAnimList.setTint(layer, color, blend);
}

// Of two riders one figure is drawn, with a copy of the other: the player's own, or else the mount's owner.
void Role::updateRiderVisibility() {
    bool isDrawn = true;
    if (isDoubleSteed() && !isMainRole()) {
        const Role* partner = findOtherRider();
        isDrawn = _vo->ride_double_status == DoubleSeat::DRIVER && !(partner && partner->isMainRole());
    }
    if (isDrawn != isHide()) return;
    setVisible(isDrawn);
    layout();  // which has been skipped for as long as the figure was hidden
}

void Role::updateOtherSteed() {
    if (!isDoubleSteed()) return _odSteed.reset();
    const Role* partner = findOtherRider();
    if (!partner) return;
    if (partner->isMainRole() && isOtherDoubleSteed()) return _odSteed.reset();

    if (!_odSteed) {
        _odSteed = SceneCtl::createRoleByVo(partner->getVo());
        _odSteed->removeTouchLayer();
        _odSteed->LivethingObj::addTo(getLayer());
        _odSteed->setLocalZOrder(LTModelIdx::MODEL_IDX);
        _odSteed->setDir(getDir());
        refreshOtherSteed();
        replay();  // a passenger has only now learnt of its mount and its seat
    }
    _odSteed->setDir(getDir());
}

// The copy gets a record of its own, so that nothing it does can reach the figure it stands for.
void Role::refreshOtherSteed() {
    if (!_odSteed) return;
    ObjVo& copy = _odSteed->getVo();
    if (const Role* partner = findOtherRider()) copy = partner->getVo();
    copy.ride_double_status = isMainRole() && isOtherDoubleSteed() ? DoubleSeat::DRIVER : DoubleSeat::PASSENGER;
    copy.ride_double_tid = getRid();
    _odSteed->updateResId(copy.skin_fashion);
    _odSteed->updateBody();
}

}  // namespace game
