// The player's learned skills, their shortcut slots and cooldowns, and the requests to cast, mount and dismount. The
// server decides every hit; the client only names the targets that it sees in a skill's area.
#pragma once

#include <map>
#include <optional>
#include <span>

#include "engine/base/Geometry.h"
#include "game/base/BaseCtrl.h"
#include "game/effect/SceneFigure.h"
#include "game/fight/FightRole.h"
#include "game/fight/SkillCooldowns.h"
#include "game/fight/SkillRotation.h"

namespace proto {
struct Shortcut;
struct U11500;
struct U11502;
struct U11510;
struct U11512;
}  // namespace proto

namespace game {

class FightCtrl final : public BaseCtrl<FightCtrl> {
public:
    struct Skill {
        int id = 0;
        int lev = 0;
    };

    /// The shortcut slot that holds the talent skill.
    static constexpr int kTalentSlotPos = 5;
    static constexpr int kTalentSlotType = 1;

    // Learned skills

    /// In the order they came.
    const std::vector<Skill>& getSkillList() const { return _skillListData; }
    /// The last record of the skill, even from before the list was last replaced; null when there has been none.
    const Skill* getSkillData(int skillId) const;
    int getSkillLev(int skillId) const;
    /// Whether it is in the list, if only at level 0.
    bool getSkillIsAct(int skillId) const;

    // Casting. A skill without a row is never cooling and never cast.

    bool inCooling(int skillId) const;
    CoolingTime getCoolingTime(int skillId) const;
    /// What the automatic fight casts next.
    int getNextSkillId();
    /// Has the automatic fight cast this skill next, once.
    void setPresetSkill(int skillId) { _rotation.setPreset(skillId); }
    /// Nothing while cooling. `hitPos` is where the skill strikes, `dashEnd` where it carries the player.
    void useSkill(int skillId, std::span<SceneFigure* const> targets, engine::Vec2 hitPos, engine::Vec2 dashEnd = {});
    void usePetSkill(int skillId, std::span<SceneFigure* const> targets, engine::Vec2 hitPos);
    /// The same, for a list of some kind of figure.
    template <std::derived_from<SceneFigure> Figure>
    void useSkill(int skillId, const std::vector<Figure*>& targets, engine::Vec2 hitPos, engine::Vec2 dashEnd = {}) {
        const std::vector<SceneFigure*> figures(targets.begin(), targets.end());
        useSkill(skillId, std::span<SceneFigure* const>(figures), hitPos, dashEnd);
    }
    template <std::derived_from<SceneFigure> Figure>
    void usePetSkill(int skillId, const std::vector<Figure*>& targets, engine::Vec2 hitPos) {
        const std::vector<SceneFigure*> figures(targets.begin(), targets.end());
        usePetSkill(skillId, std::span<SceneFigure* const>(figures), hitPos);
    }

    // Shortcut slots

    /// The slot changes when the server answers.
    void setShortcut(int pos, int type, int skillId);
    /// 0 for an empty slot.
    int getShortcutId(int pos, int type) const;
    bool hasShortcut(int pos, int type) const { return getShortcutId(pos, type) != 0; }
    /// The position of a slot that holds the skill.
    std::optional<int> isEqmShortcut(int skillId) const;
    /// The position of the talent slot while it is empty, else 0.
    int getFreeTanlentShortcut() const { return hasShortcut(kTalentSlotPos, kTalentSlotType) ? 0 : kTalentSlotPos; }

    /// The server is asked to mount and dismount; between mount and chassis the client changes by itself.
    void rideHorse(RideMode mode, bool noAnimation = false);

private:
    struct Slot {
        int pos = 0;
        int type = 0;

        auto operator<=>(const Slot&) const = default;
    };

    void init() override;
    void onLoadSkillList(const proto::U11500& list);
    void onUpdateSkillList(const proto::U11502& update);
    void onShortcutInit(const proto::U11510& slots);
    void onShortcutUpdate(const proto::U11512& slots);
    void storeShortcuts(const std::vector<proto::Shortcut>& slots);
    const config::SkillRow* findReadySkill(int skillId) const;

    std::vector<Skill> _skillListData;
    std::map<int, Skill> _skillDic;
    std::map<Slot, int> _shortcutList;
    SkillCooldowns _cdList;
    SkillRotation _rotation;
};

}  // namespace game
