#include "game/scene/livething/LivethingCtl.h"

#include "data/cfg/MapData.h"
#include "data/cfg/ModelHeightData.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "game/conceal/ConcealEvent.h"
#include "game/fight/blood/BloodCtrl.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SelectedEvent.h"
#include "game/scene/camera/CameraCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/Npc.h"
#include "game/scene/livething/vo/NpcVo.h"
#include "util/RetainedObjects.h"

namespace game {
namespace {

using Kind = util::LivethingType;

const sys::ModuleRegistration<LivethingCtl> kLivethingCtlModule("livething");

/// NPCs exist this far from the player: a screen, and 100 pixels more on each side.
constexpr engine::Vec2 kNpcReach = engine::kDesignSize.center() + engine::Vec2{100, 100};

bool isAnyOf(Kind kind, std::initializer_list<Kind> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

bool isIndexed(Kind kind) {
    return isAnyOf(kind, {Kind::MAIN_ROLE, Kind::ROLE, Kind::MONSTER, Kind::GATHER, Kind::DOOR});
}

bool isPlayersOwn(Kind kind) {
    return isAnyOf(kind, {Kind::MAIN_ROLE, Kind::MAIN_PET, Kind::MAIN_AEROBAT, Kind::MAIN_BEAUTY, Kind::MAIN_CHILD,
                          Kind::MAIN_TOY, Kind::MAIN_COMPANION, Kind::MAIN_FAQI});
}

}  // namespace

LivethingCtl::LivethingCtl() = default;
LivethingCtl::~LivethingCtl() = default;

void LivethingCtl::init() {
    listen(ConcealEvent::MONSTER, &LivethingCtl::concealMonster);
    listen(ConcealEvent::OTHER_ROLE, &LivethingCtl::concealRole);
    // The player's own figure shows its losses and heals, which come as changes of its attributes.
    listen(RoleInfoEvent::changeOf(&Attributes::hp_loss), [](const NumberChange& loss) {
        if (MainRole::instance) MainRole::instance->dectHp(loss.value);
    });
    listen(RoleInfoEvent::changeOf(&Attributes::hp), [](const NumberChange& hp) {
        if (MainRole::instance) BloodCtrl::cureHp(*MainRole::instance, hp.value, hp.old);
    });
}

engine::Node& LivethingCtl::createLayer(engine::Node& parent) {
    _layer = parent.add();
    return *_layer;
}

void LivethingCtl::loop(float dt, double ct) {
    attachNext();

    // Figures add and remove others as they run. One that is removed lasts until the end of the frame.
    _looping.clear();
    for (const auto& [objId, obj] : _ltObjList) _looping.push_back(obj.get());
    for (Obj* obj : _looping) {
        if (obj->isInScene()) engine::guarded([&] { obj->loop(dt, ct); });
    }

    if (const MainRole* role = MainRole::instance.get(); role && role->getGridPos() != _lastGrid) {
        _lastGrid = role->getGridPos();
        checkNpcInView(role->getPixelPos());
    }
}

void LivethingCtl::attachNext() {
    if (_addList.empty()) return;
    Obj* obj = getObj(_addList.front());
    _addList.pop_front();
    if (!obj) return;

    engine::guarded([&] {
        if (obj->isInScene()) {
            const Int64 rid = obj->getRid();
            engine::fail("该物件已经存在场景当中 :{} {},{}", static_cast<int>(obj->getType()), rid.high, rid.low);
        }
        obj->addTo(getLayer());
    });
}

void LivethingCtl::checkNpcInView(engine::Vec2 rolePos) {
    const auto* placements = config::MapData.npc.find(SceneCtl::instance->getSceneId());
    if (!placements) return;

    for (const config::NpcPlacement& placement : *placements) {
        const config::Point pos{placement.x, placement.y};
        const engine::Vec2 offset = engine::Vec2(pos) - rolePos;
        const bool isNear = std::abs(offset.x) <= kNpcReach.x && std::abs(offset.y) < kNpcReach.y;
        if (const Obj* npc = getNpc(placement.npc_id); !isNear) {
            removeObj(npc);
        } else if (!npc) {
            const Npc& made = addObj(makeFigure<Npc>(std::make_shared<NpcVo>(placement.npc_id, pos)));
            _npcIdList[placement.npc_id] = made.getObjId();
        }
    }
}

void LivethingCtl::clearAll() {
    while (!_ltObjList.empty()) removeObjById(_ltObjList.rbegin()->first);
    _addList.clear();
    _tarLog.clear();
    _objId = 0;
    _lastGrid = {};
}

void LivethingCtl::clearOtherObj() {
    std::vector<int> others;
    for (const auto& [objId, obj] : _ltObjList) {
        if (!isPlayersOwn(obj->getType())) others.push_back(objId);
    }
    for (const int objId : others) removeObjById(objId);
}

void LivethingCtl::enrol(engine::Owned<Obj> obj) {
    const int objId = ++_objId;
    obj->setObjId(objId);
    util::RetainedObjects::record(*obj, [&] { return fmt::format("obj{}", objId); });
    if (auto* living = dynamic_cast<LivethingObj*>(obj.get())) file(*living);

    if (const Int64 rid = obj->getRid();
        isIndexed(obj->getType()) && !rid.isZero() && !_idList.insert_or_assign(rid, objId).second) {
        engine::logWarning("obj Id Already Exist :{},{}", rid.high, rid.low);
    }
    // The player does not wait behind a crowd that was reported while the scene loaded.
    _addList.insert(obj->getType() == Kind::MAIN_ROLE ? _addList.begin() : _addList.end(), objId);
    _ltObjList.emplace(objId, std::move(obj));
}

void LivethingCtl::file(LivethingObj& obj) {
    switch (obj.getType()) {
        case Kind::ROLE: _roleList.push_back(&obj); break;
        case Kind::GATHER: _gatherList.push_back(&obj); break;
        case Kind::MONSTER:
        case Kind::SHOW_MONSTER:
            _monsterList.push_back(&obj);
            if (obj.isBoss()) _bossList.push_back(&obj);
            break;
        default: break;
    }
}

void LivethingCtl::removeObj(const Obj* obj) {
    if (!obj || getObj(obj->getObjId()) != obj) return;
    if (obj == _selectTar) unselect();
    unfile(*obj);
    const engine::Owned<Obj> leaving = std::move(_ltObjList.extract(obj->getObjId()).mapped());
    removeFollowersOf(*leaving);
}

void LivethingCtl::unfile(const Obj& obj) {
    for (Figures* list : {&_roleList, &_monsterList, &_bossList, &_gatherList}) std::erase(*list, &obj);
    std::erase_if(_npcIdList, [&](const auto& entry) { return entry.second == obj.getObjId(); });
    // A later figure with the same server id keeps the entry.
    if (findIndexed(obj.getRid()) == &obj) _idList.erase(obj.getRid());
}

void LivethingCtl::removeFollowersOf(Obj& obj) {
    auto* owner = dynamic_cast<Role*>(&obj);
    if (!owner) return;
    for (auto* follower :
         {&owner->pet, &owner->aerobat, &owner->beauty, &owner->myChild, &owner->myToy, &owner->faqi}) {
        removeObj(follower->get());
        follower->reset();
    }
}

Obj* LivethingCtl::getObj(int objId) const {
    const auto found = _ltObjList.find(objId);
    return found == _ltObjList.end() ? nullptr : found->second.get();
}

Obj* LivethingCtl::getObjByRid(Int64 rid) const {
    return SceneCtl::instance && SceneCtl::instance->isStarted() ? findIndexed(rid) : nullptr;
}

Obj* LivethingCtl::findIndexed(Int64 rid) const {
    const auto found = _idList.find(rid);
    return found == _idList.end() ? nullptr : getObj(found->second);
}

LivethingObj* LivethingCtl::getNpc(int npcId) const {
    const auto found = _npcIdList.find(npcId);
    return found == _npcIdList.end() ? nullptr : getObj<LivethingObj>(found->second);
}

void LivethingCtl::setSelectTar(LivethingObj* obj, bool force) {
    if (!obj || getObj(obj->getObjId()) != obj || (obj == _selectTar && !force)) return;
    unselect();
    _selectTar = obj;
    _tarLog.insert(obj->getObjId());
    obj->setSelected(true);
    if (MainRole::instance) MainRole::instance->selectTarget(obj->getObjId());
    sys::fire(SelectedEvent::SELECT_TARGET, obj);
}

void LivethingCtl::cleanSelectTar() {
    unselect();
    if (MainRole::instance) MainRole::instance->cleanTarget();
}

void LivethingCtl::unselect() {
    if (LivethingObj* selected = std::exchange(_selectTar, nullptr)) selected->setSelected(false);
}

LivethingObj* LivethingCtl::changeTar() {
    LivethingObj* next = searchEnemy({}, _tarLog);
    if (!next) {
        _tarLog.clear();
        next = searchEnemy();
    }
    setSelectTar(next);
    return next;
}

void LivethingCtl::concealMonster(bool concealed) {
    for (LivethingObj* monster : Figures(_monsterList)) {
        // The tutorial waits for a tap on its monster.
        if (monster->getType() != Kind::SHOW_MONSTER) monster->setConceal(concealed);
    }
}

void LivethingCtl::concealRole(bool concealed) {
    for (LivethingObj* role : Figures(_roleList)) role->setConceal(concealed);
}

int LivethingCtl::getModelHeight(int modelId, std::string_view action) {
    return config::ModelHeightData.heightOf(modelId, action);
}

engine::Vec2 LivethingCtl::getWorldPos() const {
    return getLayer().convertToWorldSpace(MainRole::instance->getPixelPos()) - CameraCtl::instance->getMapCamPos();
}

bool LivethingCtl::isPet(Kind kind) {
    return isAnyOf(kind, {Kind::PET, Kind::MAIN_PET});
}

bool LivethingCtl::isAerobat(Kind kind) {
    return isAnyOf(kind, {Kind::AEROBAT, Kind::MAIN_AEROBAT});
}

bool LivethingCtl::isChild(Kind kind) {
    return isAnyOf(kind, {Kind::CHILD, Kind::MAIN_CHILD});
}

bool LivethingCtl::isToy(Kind kind) {
    return isAnyOf(kind, {Kind::TOY, Kind::MAIN_TOY});
}

bool LivethingCtl::isFaqi(Kind kind) {
    return isAnyOf(kind, {Kind::FAQI, Kind::MAIN_FAQI});
}

bool LivethingCtl::isBeauty(Kind kind) {
    return isAnyOf(kind, {Kind::BEAUTY, Kind::MAIN_BEAUTY});
}

}  // namespace game
