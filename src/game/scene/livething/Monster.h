// A monster: its look, name and size come from its row, a tap attacks it, and it shows an HP bar while selected.
#pragma once

#include "data/cfg/MonData.h"
#include "game/scene/livething/LivethingObj.h"

namespace game {

class HpBar;

class Monster : public LivethingObj {
public:
    /// Throws when the record's `base_id` has no row.
    explicit Monster(ObjVoPtr vo) : Monster(LivethingType::MONSTER, std::move(vo)) {}

    void init() override;
    const config::MonsterRow& getRow() const { return _row; }

    void setDir(AnimDir facing) override;
    /// Whether it is a tower, which never turns.
    bool isXGTower() const;
    bool isBoss() const override { return isDoubleMon() || _row.otype == config::MonsterObjType::BOSS; }
    bool isDoubleMon() const override { return _row.otype == config::MonsterObjType::DOUBLE_MON; }
    int getVolume() const override { return _row.volume; }
    bool canDoAttack() const override { return !isIn(LtStateType::INJURED) && LivethingObj::canDoAttack(); }

    void clickCallBack() override;
    void setSelected(bool isSelected) override;
    /// Follows the display settings.
    virtual void updateConceal();

    void setHp(int64_t hp) override;
    void updateHp() override;
    void updateHpBar(bool snap = false);
    /// Null while it shows none.
    HpBar* getHpBar() const;

    /// Shows what the server reports of a boss's shield.
    void updateDun(int64_t absorb);
    void cleanBossDun() { _bossDunEff.reset(); }

protected:
    Monster(LivethingType type, ObjVoPtr vo);

    void initStateMachine() override;

private:
    void addTouchLayer() override { makeTouchLayer(_row.area); }
    void dispose() override;
    void checkHpBar(bool isSelected);
    void addHpBar();
    void removeHpBar();

    const config::MonsterRow& _row;
    engine::Handle<engine::Node> _hpBar;
    EffectSlot _bossDunEff;
    std::optional<int64_t> _bossAbsorb;
};

}  // namespace game
