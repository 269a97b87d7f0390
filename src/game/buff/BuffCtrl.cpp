/*
 * Keeps one record for each pair of owner and buff id, and under the same key the running effects
 * that show it. The player's own messages and the scene's messages end in the same three handlers
 * and differ only in the owner they pass; scene messages about the player are dropped, so that one
 * buff is not handled twice. A handler changes the record first, then the effects if they are
 * concerned, and fires its event last, so that listeners read the finished state.
 */
#include "game/buff/BuffCtrl.h"

#include "data/cfg/BuffData.h"
#include "data/proto/proto_130.h"
#include "engine/base/Log.h"
#include "game/buff/BuffEvent.h"
#include "game/effect/EffectCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

const sys::ModuleRegistration<BuffCtrl> kModule("buff");

Int64 playerId() {
    return MainRoleVo::instance ? MainRoleVo::instance->id : Int64{};
}

/// The scene's messages tell of the player's own buffs too, which come through messages of their own.
bool isOthers(Int64 ownerId) {
    // With no role, every owner counts as another; onAddBuff and onRemoveBuff then drop the
    // message themselves.
    return !MainRoleVo::instance || ownerId != MainRoleVo::instance->id;
}

}  // namespace

// Defined here because the header only declares EffectSlot, which must be complete where the
// effect lists are destroyed.
BuffCtrl::BuffCtrl() = default;
BuffCtrl::~BuffCtrl() = default;

void BuffCtrl::init() {
    listen(SceneEvent::ENTER_SCENE, &BuffCtrl::reqBuffList);
    registerGameNetCallback(&BuffCtrl::onBuffList);
    // The braces fill a BuffInfo by position, so their order must follow that struct's fields.
    registerGameNetCallback<proto::U10401>([this](const proto::U10401& buff) {
        onAddBuff({buff.caster, buff.base_id, buff.lev, buff.end_time, buff.effect_show}, playerId());
    });
    registerGameNetCallback<proto::U10402>([this](const proto::U10402& change) { onUpdateBuff(change, playerId()); });
    registerGameNetCallback<proto::U10403>([this](const proto::U10403& end) { onRemoveBuff(end.base_id, playerId()); });
    registerGameNetCallback<proto::U13040>([this](const proto::U13040& buff) {
        if (!isOthers(buff.effect_id)) return;
        onAddBuff({buff.caster, buff.base_id, buff.lev, buff.end_time, buff.effect_show}, buff.effect_id);
    });
    registerGameNetCallback<proto::U13041>([this](const proto::U13041& change) {
        if (!isOthers(change.effect_id)) return;
        onUpdateBuff({change.base_id, change.end_time, change.effect_show}, change.effect_id);
    });
    registerGameNetCallback<proto::U13042>([this](const proto::U13042& end) {
        if (isOthers(end.effect_id)) onRemoveBuff(end.base_id, end.effect_id);
    });
}

void BuffCtrl::clean() {
    _effList.clear();
}

void BuffCtrl::reqBuffList(bool isFirstEntry) {
    if (isFirstEntry) sendGameNetProto(proto::P10404{});
}

void BuffCtrl::onBuffList(const proto::U10400& list) {
    if (!MainRoleVo::instance) return;
    _buffList.clear();
    // Each entry takes the same path as a single new buff, effects and ADD_BUFF included;
    // UPDATE_LIST follows once, when the whole list is in.
    for (const proto::BuffInfo& buff : list.buffs) onAddBuff(buff, playerId());
    sys::fire(BuffEvent::UPDATE_LIST);
}

void BuffCtrl::onAddBuff(const proto::BuffInfo& buff, Int64 owner) {
    if (!MainRoleVo::instance) return;
    // Kept all the same, since the server counts it; it only has no effects and no line in the role panel.
    if (!config::BuffData.find(buff.base_id, buff.lev)) {
        engine::logWarning("there is no buff {} of level {}", buff.base_id, buff.lev);
    }
    // Must come before playBuffEff, which reads the level from this record. A buff with the same
    // owner and id is overwritten, whoever cast it.
    _buffList[{owner, buff.base_id}] = {buff, owner};
    playBuffEff(buff.base_id, owner);
    sys::fire(BuffEvent::ADD_BUFF, owner);
}

void BuffCtrl::onUpdateBuff(const proto::U10402& change, Int64 owner) {
    // Without its level there is nothing to show of a buff that was never added.
    const auto stored = _buffList.find({owner, change.base_id});
    if (stored == _buffList.end()) return;
    // Level and caster stay as they were added, and the running effects are not touched.
    stored->second.end_time = change.end_time;
    stored->second.effect_show = change.effect_show;
    sys::fire(BuffEvent::UPDATE_BUFF, owner);
}

void BuffCtrl::onRemoveBuff(uint32_t buffId, Int64 owner) {
    if (!MainRoleVo::instance) return;
    _buffList.erase({owner, buffId});
    removeBuffEff(buffId, owner);
    sys::fire(BuffEvent::REMOVE_BUFF, owner);
}

std::vector<Buff> BuffCtrl::getTarBuffList(Int64 owner) const {
    std::vector<Buff> buffs;
    // Keys sort by owner first, so the buffs of one owner stand together, and id 0 is the lowest
    // start. With owner 7 holding buffs 3 and 12, the loop starts at (7, 3) and stops at the first
    // key of another owner.
    for (auto next = _buffList.lower_bound({owner, 0}); next != _buffList.end() && next->second.rid == owner; ++next) {
        buffs.push_back(next->second);
    }
    return buffs;
}

// The pointer leads into the map: it holds until that buff is removed or the list is loaded anew.
const Buff* BuffCtrl::getBuffData(uint32_t buffId, Int64 owner) const {
    const auto stored = _buffList.find({owner, buffId});
    return stored == _buffList.end() ? nullptr : &stored->second;
}

void BuffCtrl::playBuffEff(uint32_t buffId, Int64 owner) {
    const Buff* buff = getBuffData(buffId, owner);
    auto* figure = LivethingCtl::instance->getObjByRid<LivethingObj>(owner);
    // An owner without a figure in the scene keeps its record but gets no effects.
    if (!buff || !figure) return;
    const config::BuffRow* row = config::BuffData.find(buffId, buff->lev);
    if (!row) return;

    for (const int effectId : row->eff_list) {
        if (auto effect = EffectCtl::playNormalEff(effectId, {.obj = figure})) {
            _effList[{owner, buffId}].emplace_back(std::move(effect));
        }
    }
}

void BuffCtrl::removeBuffEff(uint32_t buffId, Int64 owner) {
    // The slots own the effects, so erasing them is what ends the effects; the buff's record
    // stays.
    _effList.erase({owner, buffId});
}

void BuffCtrl::removeBuffByRid(Int64 owner) {
    const Obj* figure = LivethingCtl::instance->getObjByRid(owner);
    if (!figure) return;
    // The ids come from the figure's own data, so this has to run while the figure can still be
    // found.
    for (const auto& buff : figure->getVo().buff) removeBuffEff(buff.base_id, owner);
}

}  // namespace game
