/*
 * Holds the skills, levels, cooldowns and shortcut slots that the server reports, and sends casts,
 * slot changes and riding requests. The skill messages write the list, the dictionary and the
 * rotation together, the shortcut messages write the slot map, and the event fires after the state
 * is stored, so listeners read the new values. A cast passes findReadySkill, goes to the server
 * and then starts its cooldown. For the automatic fight, getNextSkillId joins the figure's wish
 * with the rotation and the cooldowns.
 */
#include "game/fight/FightCtrl.h"

#include "data/cfg/SkillData.h"
#include "data/proto/proto_110.h"
#include "data/proto/proto_115.h"
#include "data/proto/proto_140.h"
#include "engine/base/Log.h"
#include "game/fight/SkillEvent.h"
#include "game/fight/SkillId.h"
#include "sys/Time.h"

namespace game {
namespace {

const sys::ModuleRegistration<FightCtrl> kModule("fight");

double now() {
    return sys::Time::instance->getNowTime();
}

/// A skill may strike past the edge of the map, where the wire has no numbers.
uint32_t toWire(float pixel) {
    // Converting a negative or too large float to uint32_t is undefined in C++, so the value is
    // limited before the cast: -3.5 gives 0, 120.7 gives 120.
    constexpr float kBeyondAnyMap = 1 << 24;
    return pixel > 0 ? static_cast<uint32_t>(std::min(pixel, kBeyondAnyMap)) : 0;
}

// Only the ids travel, in the order given. The pointers are read without a check, so no target may
// be null.
std::vector<proto::CastTarget> toWire(std::span<SceneFigure* const> targets) {
    std::vector<proto::CastTarget> ids;
    for (const SceneFigure* target : targets) ids.push_back({target->getRid()});
    return ids;
}

}  // namespace

void FightCtrl::init() {
    registerGameNetCallback(&FightCtrl::onLoadSkillList);
    registerGameNetCallback(&FightCtrl::onUpdateSkillList);
    registerGameNetCallback(&FightCtrl::onShortcutInit);
    registerGameNetCallback(&FightCtrl::onShortcutUpdate);
}

// Replaces the list and the rotation but merges into _skillDic, which therefore keeps skills that
// are no longer listed. The rotation puts each added skill in front, so of two skills in one group
// the later in the message is tried first.
void FightCtrl::onLoadSkillList(const proto::U11500& list) {
    _skillListData.clear();
    _rotation.clear();
    for (const proto::SkillInfo& info : list.skill_list) {
        const Skill skill{static_cast<int>(info.id), info.lev};
        _skillListData.push_back(skill);
        _skillDic[skill.id] = skill;
        _rotation.add(skill.id);
        const config::SkillRow* const row = config::SkillData.skill.find(skill.id);
        // The row is needed for the full length of the cooldown. With nothing left on the server,
        // a cooldown already recorded here stays as it is.
        if (row && info.cd > 0) _cdList.resume(*row, info.cd, now());
    }
    sys::fire(SkillEvent::SKILL_INIT);
}

void FightCtrl::onUpdateSkillList(const proto::U11502& update) {
    const Skill skill{static_cast<int>(update.id), update.lev};
    // A known skill is overwritten in place and keeps its position in the list.
    if (const auto known = std::ranges::find(_skillListData, skill.id, &Skill::id); known != _skillListData.end()) {
        *known = skill;
        // At level 0 the skill leaves the rotation but stays listed, so getSkillIsAct still
        // answers true while getSkillLev answers 0.
        skill.lev == 0 ? _rotation.remove(skill.id) : _rotation.add(skill.id);
    } else {
        _skillListData.push_back(skill);
        _rotation.add(skill.id);
    }
    _skillDic[skill.id] = skill;
    sys::fire(SkillEvent::SKILL_UPDATE);
}

// The pointer leads into the map, where a later update overwrites the same record, so its level
// can change under a caller that keeps it.
const FightCtrl::Skill* FightCtrl::getSkillData(int skillId) const {
    const auto skill = _skillDic.find(skillId);
    return skill == _skillDic.end() ? nullptr : &skill->second;
}

int FightCtrl::getSkillLev(int skillId) const {
    const Skill* const skill = getSkillData(skillId);
    return skill ? skill->lev : 0;
}

// Searches the list, not the dictionary, because the dictionary also remembers skills that a newer
// list has dropped.
bool FightCtrl::getSkillIsAct(int skillId) const {
    return std::ranges::find(_skillListData, skillId, &Skill::id) != _skillListData.end();
}

bool FightCtrl::inCooling(int skillId) const {
    const config::SkillRow* const skill = config::SkillData.skill.find(skillId);
    return skill && _cdList.inCooling(*skill, now());
}

CoolingTime FightCtrl::getCoolingTime(int skillId) const {
    const config::SkillRow* const skill = config::SkillData.skill.find(skillId);
    return skill ? _cdList.getCoolingTime(*skill, now()) : CoolingTime{};
}

// Not const, because the rotation uses up its preset here. A final wish bypasses the rotation and
// leaves the preset waiting; without a figure or a wish the basic attack is the answer.
int FightCtrl::getNextSkillId() {
    const FightRole* role = fightRole();
    const std::optional<FightRole::Wish> wish = role ? role->nextSkill() : std::nullopt;
    if (!wish) return SkillId::BASIC;
    if (wish->isFinal) return wish->skillId;
    return _rotation.next(wish->skillId, bind(&FightCtrl::inCooling));
}

// Null both for a skill without a row and for one that is cooling, so callers need just one test.
const config::SkillRow* FightCtrl::findReadySkill(int skillId) const {
    const config::SkillRow* const skill = config::SkillData.skill.find(skillId);
    if (!skill) {
        engine::logWarning("Skill {} has no row and cannot be cast", skillId);
    } else if (inCooling(skillId)) {
        engine::logDebug("Skill {} is still cooling", skillId);
        return nullptr;
    }
    return skill;
}

void FightCtrl::useSkill(int skillId, std::span<SceneFigure* const> targets, engine::Vec2 hitPos,
                         engine::Vec2 dashEnd) {
    const config::SkillRow* const skill = findReadySkill(skillId);
    if (!skill) return;
    sendGameNetProto(proto::P14000{.skill_id = proto::fit(skillId),
                                   .x = toWire(hitPos.x),
                                   .y = toWire(hitPos.y),
                                   .mx = toWire(dashEnd.x),
                                   .my = toWire(dashEnd.y),
                                   .targets = toWire(targets)});
    // Begins at once, without waiting for the server's answer, so that a repeated call is held
    // back by findReadySkill. It comes before the event, whose listeners may ask for the cooling
    // time.
    _cdList.begin(*skill, now());
    sys::fire(SkillEvent::SKILL_USE, skillId);
}

void FightCtrl::usePetSkill(int skillId, std::span<SceneFigure* const> targets, engine::Vec2 hitPos) {
    const config::SkillRow* const skill = findReadySkill(skillId);
    if (!skill) return;
    sendGameNetProto(proto::P14002{
        .skill_id = proto::fit(skillId), .x = toWire(hitPos.x), .y = toWire(hitPos.y), .targets = toWire(targets)});
    // Starts the skill's own cooldown and not its group's, so a pet's cast does not hold up other
    // skills of that group. No SKILL_USE is fired either.
    _cdList.beginOwn(*skill, now());
}

void FightCtrl::setShortcut(int pos, int type, int skillId) {
    sendGameNetProto(proto::P11511{.pos = proto::fit(pos), .type = proto::fit(type), .id = proto::fit(skillId)});
}

void FightCtrl::onShortcutInit(const proto::U11510& slots) {
    _shortcutList.clear();
    storeShortcuts(slots.shorts);
}

// Slots that the message does not name keep their skill, as nothing is cleared here. A slot sent
// with id 0 then reads as empty.
void FightCtrl::onShortcutUpdate(const proto::U11512& slots) {
    storeShortcuts(slots.shorts);
}

void FightCtrl::storeShortcuts(const std::vector<proto::Shortcut>& slots) {
    for (const proto::Shortcut& slot : slots) _shortcutList[{slot.pos, slot.type}] = static_cast<int>(slot.id);
    sys::fire(ShortcutEvent::UPDATE);
}

int FightCtrl::getShortcutId(int pos, int type) const {
    const auto slot = _shortcutList.find({pos, type});
    return slot == _shortcutList.end() ? 0 : slot->second;
}

// The map is ordered by position, then type, so a skill held in positions 2 and 4 gives 2.
std::optional<int> FightCtrl::isEqmShortcut(int skillId) const {
    for (const auto& [slot, heldId] : _shortcutList) {
        if (heldId == skillId) return slot.pos;
    }
    return std::nullopt;
}

void FightCtrl::rideHorse(RideMode mode, bool noAnimation) {
    const FightRole* role = fightRole();
    const std::optional<bool> wantsToRide = role ? role->ride(mode, noAnimation) : std::nullopt;
    // Tests whether there is an answer, not what it is: an answer of false is still sent, as a
    // request to dismount.
    if (wantsToRide) sendGameNetProto(proto::P11009{.status = *wantsToRide});
}

}  // namespace game
