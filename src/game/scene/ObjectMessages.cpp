/*
 * Turns the server's messages about figures on the map into calls on those figures and their
 * records. init() registers the handlers, and a handler that concerns one figure finds it by the
 * id in the message. Figures are made through SceneCtl and removed through LivethingCtl. Players'
 * steps are added to a queue that the figure works off, while a monster's new path replaces its
 * old one. Attribute changes go into the record first, and only a few keys then need a call on the
 * figure itself.
 */
#include "game/scene/ObjectMessages.h"

#include "data/cfg/MonData.h"
#include "data/fields/Ref.h"
#include "engine/base/Log.h"
#include "game/fight/blood/BloodCtrl.h"
#include "game/scene/MapPos.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"

namespace game {
namespace {

using namespace proto;

/// The attributes whose change in another figure needs more than the record.
enum AttrKey {
    // These numbers are compared with the keys in the server's attribute lists, so they must stay
    // equal to the server's.
    kRoleSex = 46,
    kName = 55,
    kX = 57,
    kY = 58,
    kBattleStatus = 90,
    kHpLoss = 103,
    kRideDoubleStatus = 145
};

/// A figure that takes no steps, as one concealed in mid-jump, keeps only this many of the latest.
constexpr size_t kMostQueuedSteps = 256;

template <class T = Obj>
T* findFigure(Int64 id) {
    return LivethingCtl::instance->getObjByRid<T>(id);
}

/// A figure of the monster table; robots and monsters drawn as players are such too.
const config::MonsterRow* monsterRowOf(const Obj* obj) {
    // Null both for a missing figure and for one whose base_id has no row, so callers cover the
    // two cases with one test.
    return obj ? config::MonData.monster.find(obj->getVo().base_id) : nullptr;
}

// Coming and going

/// The player's own figure goes only with the scene.
void removeFigure(Int64 id) {
    if (!MainRole::instance || findFigure(id) != MainRole::instance.get()) LivethingCtl::instance->removeObjByRid(id);
}

/// A player reported again while shown takes the place of the figure shown, which would otherwise stay behind for good,
/// moved by nothing, with its title and plate under the new figure's.
void addPlayer(const PlayerInfo& player) {
    removeFigure(player.id);
    SceneCtl::instance->createRole(ObjVo::from(data::ConstRef::to(player)));
}

void onAddOnePlayerCb(const U13021& message) {
    addPlayer(message.player);
}

void onAddMutPlayerCb(const U13023& message) {
    for (const PlayerInfo& player : message.role_list) addPlayer(player);
}

void onAddOneMstCb(const U13025& message) {
    // Unlike addPlayer(), this removes no earlier figure with the same id before passing the
    // monster on.
    SceneCtl::instance->onAddOneMstCb(message.monster);
}

void onAddMutMstCb(const U13027& message) {
    for (const MonsterInfo& monster : message.mon_list) SceneCtl::instance->onAddOneMstCb(monster);
}

void onDelOnePlayerCb(const U13022& message) {
    removeFigure(message.id);
}

void onDelMutPlayerCb(const U13024& message) {
    for (const auto& player : message.role_list) removeFigure(player.id);
}

void onDelOneMstCb(const U13026& message) {
    removeFigure(message.id);
}

void onDelMutMstCb(const U13028& message) {
    for (const auto& monster : message.mon_list) removeFigure(monster.id);
}

// Death and revival

void onPlayerDieCb(const U13029& message) {
    if (Role* role = findFigure<Role>(message.rid)) role->doDie();
}

void onMonsterDieCb(const U13030& message) {
    // Before the scene has started there is no wait after a death: the figure goes at once.
    if (!SceneCtl::instance->isStarted()) return removeFigure(message.id);

    // The row decides how long the body stays. With no figure or no row nothing happens, an
    // rm_intv of 0 or less removes the figure now, and a positive one leaves it in place until the
    // timer fires.
    Obj* obj = findFigure(message.id);
    const config::MonsterRow* row = monsterRowOf(obj);
    if (!row) return;
    if (row->rm_intv <= 0) return LivethingCtl::instance->removeObj(obj);
    // The timer is the figure's own, so it cannot strike a later figure with the same id.
    obj->scope().addTimer(row->rm_intv, [obj] { LivethingCtl::instance->removeObj(obj); });
}

void onPlayerReborn(const U13031& message) {
    Role* role = findFigure<Role>(message.rid);
    if (!role) return;
    // The role stands up before its hit points are set, because points set on a role that lies
    // dead count as news of its death (see RoleStatusEvent::RoleDead).
    role->doStand(true);
    role->setHp(message.hp);
    role->setPixelPos(toMapPos(message.x, message.y));
}

// Movement

void queueSteps(LivethingObj& figure, int moveType, const std::vector<Step>& steps) {
    // Appends a message's steps to what the figure has still to walk. A step equal to the place
    // that ended the queue before this message is dropped: if the queue ends at (60, 30) and the
    // steps are (60, 30) and (90, 30), only (90, 30) is added.
    std::deque<MoveStep>& path = figure.getMovePath();
    const Vec2 lastQueued = path.empty() ? Vec2{} : path.back().gpos;
    for (const Step& step : steps) {
        const Vec2 pos = toMapPos(step.x, step.y);
        // The last step is known by its address, not its value, so an earlier step to the same
        // place does not stop the figure. This works only while the loop takes each step by
        // reference.
        if (pos != lastQueued) path.push_back({.mType = moveType, .gpos = pos, .autoStop = &step == &steps.back()});
    }
    while (path.size() > kMostQueuedSteps) path.pop_front();
    // Called once the whole message is queued, so that the figure sees the full path when it picks
    // its next move.
    figure.checkNextMove();
}

void onPlayerMoveCb(const U13012& message) {
    Role* role = findFigure<Role>(message.role_id);
    if (!role) return engine::logInfo("没有找到这个玩家 {} {}", message.role_id.high, message.role_id.low);
    queueSteps(*role, message.move_type, message.steps);
}

void onMoveDoubleSteed(const U13052& message) {
    // No id is looked up: these steps go to the player's own figure.
    if (MainRole::instance) queueSteps(*MainRole::instance, message.move_type, message.steps);
}

/// The speed at which the figure arrives when the server's does, which walks one cell a step.
float speedToKeepUp(const LivethingObj& figure, const std::vector<Step>& steps) {
    // The server needs steps * kGridSize / speed for the path, and the result is the real length
    // divided by that time. A monster of speed 100 that is sent two steps but has three cells'
    // length to cover gets 3 * 100 / 2 = 150. The length starts where the figure stands now, so
    // one that lags behind walks faster. The list must not be empty, as its size is a divisor.
    double length = 0;
    Vec2 from = figure.getPixelPos();
    for (const Step& step : steps) {
        const Vec2 to = toMapPos(step.x, step.y);
        // exchange() hands back the old point and stores the new one, so each leg starts where the
        // last one ended.
        length += std::exchange(from, to).distance(to);
    }
    const double speed = length * figure.getVo().speed / (static_cast<double>(steps.size()) * config::kGridSize);
    // A path of several steps gets a whole number, rounded down. The floor of 1 keeps a figure
    // that is already at its target from getting speed 0.
    return static_cast<float>(std::max(steps.size() > 1 ? std::floor(speed) : speed, 1.0));
}

void onMonsterMoveCb(const U13038& message) {
    if (!SceneCtl::instance->isStarted()) return;
    LivethingObj* monster = findFigure<LivethingObj>(message.id);
    // Covers a missing monster too, since monsterRowOf() answers null for null. The lines below
    // rely on it.
    if (!monsterRowOf(monster)) return engine::logInfo("没有找到这个怪物 {} {}", message.id.high, message.id.low);
    if (message.move_type != MoveType::WALK || message.steps.empty()) return;
    // Without this test speedToKeepUp() would raise the result to 1, and a monster that cannot
    // walk would creep along.
    if (monster->getVo().speed <= 0) return engine::logWarning("the monster {} cannot walk at speed 0", message.id);

    const float speed = speedToKeepUp(*monster, message.steps);
    std::deque<MoveStep>& path = monster->getMovePath();
    // A new message replaces the rest of the old path, whereas queueSteps() adds to it.
    path.clear();
    for (const Step& step : message.steps) {
        path.push_back(
            {.gpos = toMapPos(step.x, step.y), .autoStop = &step == &message.steps.back(), .forceSpeed = speed});
    }
    // The first step starts the walk directly and the others wait in the queue. It is copied
    // before pop_front() destroys it, and the pop comes before empty() is asked: a single step
    // leaves the queue empty and stops on arrival, while three steps leave two and walk on.
    const Vec2 first = path.front().gpos;
    path.pop_front();
    monster->doMove({.target = first, .autoStop = path.empty(), .forceSpeed = speed});
}

void onRolePosResetCb(const U13013& message) {
    SceneCtl::instance->resetRolePos(toMapPos(message.x, message.y));
}

// Attributes and buffs

void followAttribute(Obj& obj, const Attr32& attr) {
    // Runs after the record has taken the new value, so the calls below can read it there. Each
    // cast gives null for a figure of another class, which then skips the calls that need that
    // class.
    auto* living = dynamic_cast<LivethingObj*>(&obj);
    auto* role = dynamic_cast<Role*>(&obj);
    if (attr.key == kX || attr.key == kY) obj.updateVoPos();
    if (attr.key == kBattleStatus && role) SceneCtl::addFlag(*role);
    if (attr.key == kHpLoss && living) living->dectHp(attr.val);
    if (attr.key == kRideDoubleStatus && role) role->doStand();
    // Another sex wears another body, unless a fashion covers it.
    if (attr.key == kRoleSex && role) {
        SceneCtl::initRoleRes(role->getVo());
        role->updateBody();
    }
}

void onObjInChange32Cb(const U13043& message) {
    Obj* obj = findFigure(message.id);
    if (!obj) {
        return engine::logInfo("服务端更新场景物件数据···失败 {} {} {}", message.id, message.id.high, message.id.low);
    }
    for (const Attr32& attr : message.elems) {
        // Tested again for each entry, so once the figure is leaving the rest of the list is
        // dropped. A key that the record refuses has no effect on the figure either.
        if (!obj->isLeaveScene() && obj->getVo().setNumber(attr.key, attr.val)) followAttribute(*obj, attr);
    }
}

void onObjInChangeStrCb(const U13044& message) {
    if (Obj* obj = findFigure(message.id)) {
        for (const auto& [key, val] : message.elems) {
            // Of the texts, only the name calls for a refresh of the figure; the others stay in
            // the record.
            if (obj->getVo().setText(key, val) && key == kName) obj->updateName();
        }
    }
}

void onObjInChange64Cb(const U13045& message) {
    if (Obj* obj = findFigure(message.id)) {
        for (const auto& [key, val] : message.elems) obj->getVo().setId(key, val);
    }
}

void onGatherProgressBar(const U12012& message) {
    if (MainRole::instance) MainRole::instance->setGatherTime(message.left);
}

void onMonsterTalkCb(const U13039& message) {
    engine::logInfo("怪物说话:{}", message.id);
}

}  // namespace

void ObjectMessages::init() {
    // handle() takes the message type from the function's parameter, so changing that parameter
    // also changes which message the function hears.
    handle(onGatherProgressBar);
    handle(onPlayerMoveCb);
    handle(onRolePosResetCb);
    handle(onAddOnePlayerCb);
    handle(onDelOnePlayerCb);
    handle(onAddMutPlayerCb);
    handle(onDelMutPlayerCb);
    handle(onAddOneMstCb);
    handle(onDelOneMstCb);
    handle(onAddMutMstCb);
    handle(onDelMutMstCb);
    handle(onPlayerDieCb);
    handle(onMonsterDieCb);
    handle(onPlayerReborn);
    handle(onMonsterMoveCb);
    handle(onMonsterTalkCb);
    handle(onObjInChange32Cb);
    handle(onObjInChangeStrCb);
    handle(onObjInChange64Cb);
    handle(onMoveDoubleSteed);
}

}  // namespace game
