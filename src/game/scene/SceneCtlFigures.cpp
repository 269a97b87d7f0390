// The scene controller's factories: every figure but the NPCs is made here.

#include "data/cfg/EscortData.h"
#include "data/cfg/MonData.h"
#include "data/fields/Ref.h"
#include "data/proto/proto_130.h"
#include "engine/base/Random.h"
#include "game/examine/ExamineCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/Aerobat.h"
#include "game/scene/livething/Beauty.h"
#include "game/scene/livething/Child.h"
#include "game/scene/livething/Companion.h"
#include "game/scene/livething/Door.h"
#include "game/scene/livething/Faqi.h"
#include "game/scene/livething/Gather.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/Monster.h"
#include "game/scene/livething/Pet.h"
#include "game/scene/livething/Robot.h"
#include "game/scene/livething/ShowMonster.h"
#include "game/scene/livething/Statue.h"
#include "game/scene/livething/Toy.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/livething/vo/PetVo.h"
#include "sys/Globals.h"
#include "util/Sex.h"

namespace game {
namespace {

// The bodies of players who wear no fashion. `createVirtualRole` also tells a man from a woman by
// the first.
constexpr int kManBody = 101;
constexpr int kWomanBody = 102;
constexpr int kManShadow = 1001;
constexpr int kWomanShadow = 1002;
constexpr int kWomanRobotBody = 9101;

// A monster drawn as a player stands on this mount's chassis and shows a made-up combat power.
constexpr int kVirtualRoleMount = 2001;
constexpr int kVirtualRoleLeastFc = 30000;
constexpr int kVirtualRoleMostFc = 41500;

// Hands the new figure to the registry, which owns it; the reference lasts until `removeObj`. The
// record is moved in, so callers must fill it beforehand.
template <class T, class Vo>
T& addFigure(std::shared_ptr<Vo> vo) {
    return LivethingCtl::instance->addObj(makeFigure<T>(std::move(vo)));
}

// The sex follows from the model: only `kWomanRobotBody` makes a woman, any other model a man.
Obj& createRobot(ObjVoPtr vo, const config::MonsterRow& row) {
    vo->resId = row.cid;
    vo->role_sex = row.cid == kWomanRobotBody ? WOMAN : MAN;
    return addFigure<Robot>(std::move(vo));
}

// Fills the looks by hand instead of calling `initRoleRes`, which would replace the row's model
// with a standard body. Any model but 101 counts as a woman yet is kept: 102 gives the woman's
// shadow 1002.
Obj& createVirtualRole(ObjVoPtr vo, const config::MonsterRow& row) {
    const bool isMan = row.cid == kManBody;
    vo->resId = row.cid;
    vo->role_sex = isMan ? MAN : WOMAN;
    vo->shadowId = isMan ? kManShadow : kWomanShadow;
    // Drawn anew for each figure, so the same monster can show another power next time.
    vo->role_fc = engine::Random::instance->between(kVirtualRoleLeastFc, kVirtualRoleMostFc);
    vo->skin_steed = kVirtualRoleMount;
    // The mount's skin alone is not enough; the status says that the figure stands on the chassis.
    vo->status_steed = SteedStatus::CHASSIS;
    return addFigure<Role>(std::move(vo));
}

Obj& createByKind(ObjVoPtr vo, const config::MonsterRow& row) {
    using enum config::MonsterObjType;
    switch (row.otype) {
        case GATHER: return addFigure<Gather>(std::move(vo));
        case DOOR: return addFigure<Door>(std::move(vo));
        case SHOW_MONSTER: return addFigure<ShowMonster>(std::move(vo));
        case ROBOT: return createRobot(std::move(vo), row);
        case VIRTUAL_ROLE: return createVirtualRole(std::move(vo), row);
        // A kind without a case of its own becomes an ordinary monster, so a new kind needs a case
        // only if it has its own class.
        default: return addFigure<Monster>(std::move(vo));
    }
}

/// Null when the look is none.
std::shared_ptr<PetVo> followerVo(const Role& owner, int look) {
    // The follower starts at the owner's recorded position and carries the owner's id. A look of 0
    // or less gives null, which `addFollower` takes as nothing to make.
    return look > 0 ? std::make_shared<PetVo>(look, owner.getObjId(), owner.getVo().x, owner.getVo().y) : nullptr;
}

// Shared by all followers: `slot` is the owner's handle to this kind, and `ownKind` the type used
// when the owner is the player.
template <class T>
LivethingObj* addFollower(const Role& owner, engine::Handle<LivethingObj>& slot, std::shared_ptr<PetVo> vo,
                          LivethingType ownKind) {
    // Returns before the slot is touched, so a follower already there stays. Taking one away is a
    // separate step, as in `removeBeauty`.
    if (!vo) return nullptr;
    // The old follower goes before the new one is made, so an owner does not have two of a kind in
    // the registry.
    LivethingCtl::instance->removeObj(slot.get());
    LivethingObj& follower = addFigure<T>(std::move(vo));
    // Followers of other players keep the type they were made with.
    if (owner.isMainRole()) follower.setType(ownKind);
    slot = follower;
    return &follower;
}

}  // namespace

// Derives the shadow from the sex alone, but lets a fashion replace the body. A woman without
// fashion gets shadow 1002 and body 102; with fashion 305 she keeps the shadow and her body
// becomes 305. Run it before the figure is made from the record.
void SceneCtl::initRoleRes(ObjVo& vo) {
    const bool isWoman = vo.role_sex == WOMAN;
    vo.shadowId = isWoman ? kWomanShadow : kManShadow;
    vo.resId = vo.skin_fashion != 0 ? vo.skin_fashion : isWoman ? kWomanBody : kManBody;
}

void SceneCtl::createMainRole() {
    MainRoleVo& vo = *MainRoleVo::instance;
    initRoleRes(vo);
    if (globals.IS_EXAMINE) vo.skin_fashion = ExamineCtrl::instance->getRoleExId(vo.skin_fashion, vo.role_sex);

    // The figure uses the player's shared record rather than a copy. The followers come after it,
    // because each needs the owner's position, id and slot.
    MainRole& role = addFigure<MainRole>(MainRoleVo::share());
    addPet(role);
    addAerobat(role);
    addChildSkin(role);
    addToy(role);
    addCompanion(role);
    addFaqi(role);
    addFlag(role);
}

// The record is completed before it is moved into the figure; from then on it is reached only
// through `role`.
Role& SceneCtl::createRole(ObjVoPtr vo) {
    initRoleRes(*vo);
    Role& role = addFigure<Role>(std::move(vo));
    addFlag(role);
    return role;
}

Obj* SceneCtl::onAddOneMstCb(const proto::MonsterInfo& monster) {
    const config::MonsterRow* row = config::MonData.monster.find(monster.base_id);
    if (!row) return nullptr;
    Obj& obj = createByKind(ObjVo::from(data::ConstRef::to(monster)), *row);
    // Fired once the object is in the registry, so a listener can already find it there.
    sys::fire(SceneEvent::MONSTER_ADDED, obj.getVo());
    return &obj;
}

Role& SceneCtl::createStatue(const ObjVo& player) {
    // The statue gets its own copy of the record, so later changes to the player's do not reach
    // it.
    return addFigure<Statue>(std::make_shared<ObjVo>(player));
}

void SceneCtl::removeStatue(Obj* statue) {
    LivethingCtl::instance->removeObj(statue);
}

// Calls `makeFigure` directly rather than `addFigure`, so the registry does not know this figure
// and its life is the caller's concern. The new id is the sum of both halves of the old one,
// widened before the addition: high 1 and low 5 give 6.
engine::Owned<Role> SceneCtl::createRoleByVo(const ObjVo& player) {
    auto vo = std::make_shared<ObjVo>(player);
    // Its id is none that the server would name.
    vo->id = Int64::of(uint64_t{player.id.high} + player.id.low);
    vo->x = vo->y = 0;
    return makeFigure<Role>(std::move(vo));
}

LivethingObj* SceneCtl::addPet(Role& owner) {
    const ObjVo& looks = owner.getVo();
    // Null when the owner has no pet, hence the test before the extra looks are written. They must
    // be in the record before `addFollower` builds the figure from it.
    const auto vo = followerVo(owner, looks.skin_pet);
    if (vo) {
        vo->name = looks.name_pet;
        vo->skin_weapon = looks.skin_pet_weapon;
        vo->skin_wing = looks.skin_pet_wing;
    }
    return addFollower<Pet>(owner, owner.pet, vo, LivethingType::MAIN_PET);
}

LivethingObj* SceneCtl::addAerobat(Role& owner) {
    return addFollower<Aerobat>(owner, owner.aerobat, followerVo(owner, owner.getVo().skin_fabao),
                                LivethingType::MAIN_AEROBAT);
}

LivethingObj* SceneCtl::addChildSkin(Role& owner) {
    return addFollower<Child>(owner, owner.myChild, followerVo(owner, owner.getVo().child_skin),
                              LivethingType::MAIN_CHILD);
}

LivethingObj* SceneCtl::addToy(Role& owner) {
    return addFollower<Toy>(owner, owner.myToy, followerVo(owner, owner.getVo().toy_skin), LivethingType::MAIN_TOY);
}

// The record does not name the model directly; `Faqi::skinOf` works it out, and a result of 0 or
// less makes no follower.
LivethingObj* SceneCtl::addFaqi(Role& owner) {
    return addFollower<Faqi>(owner, owner.faqi, followerVo(owner, Faqi::skinOf(owner.getVo())),
                             LivethingType::MAIN_FAQI);
}

LivethingObj* SceneCtl::addBeauty(Role& owner) {
    // A status without a row gives look 0, and so no beauty.
    const config::EscortRow* escort = config::EscortData.DATA1.find(owner.getVo().escort_status);
    return addFollower<Beauty>(owner, owner.beauty, followerVo(owner, escort ? escort->model_id : 0),
                               LivethingType::MAIN_BEAUTY);
}

LivethingObj* SceneCtl::addCompanion(Role& owner) {
    // The look comes from the shared `companionLook`, not from the owner's record, so without this
    // test another player would be given the player's companion.
    if (!owner.isMainRole()) return nullptr;
    return addFollower<Companion>(owner, owner.companion, followerVo(owner, companionLook.model),
                                  LivethingType::MAIN_COMPANION);
}

void SceneCtl::removeBeauty(Role& owner) {
    // The slot is emptied while the argument is evaluated, so the owner no longer refers to the
    // beauty when its removal runs.
    LivethingCtl::instance->removeObj(std::exchange(owner.beauty, {}).get());
}

// Reads the record afresh, so calling it again after a change of status brings the flag into line.
// Zero and negative statuses take the flag away.
void SceneCtl::addFlag(Role& figure) {
    const int status = figure.getVo().battle_status;
    if (status <= 0) return figure.removeFlag();
    figure.addFlag(status);
}

}  // namespace game
