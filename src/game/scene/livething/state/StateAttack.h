// One cast of a skill: the body's animation, and a timeline of dash, hit request, effects and sound. The player's own
// cast goes to the server from here. The state always ends by itself, whatever row or art is missing.
#pragma once

#include "game/scene/livething/state/SkillEffects.h"
#include "game/scene/livething/state/StateBase.h"

namespace game {

class StateAttack final : public StateWith<AttackParam> {
public:
    explicit StateAttack(LivethingObj& ltObj) : StateWith(ltObj), _effects(ltObj) {}

    void loop(float dt, double ct) override;
    void quit(NextState next) override;

private:
    void onEnter(const AttackParam& attack) override;
    void playShake() const;
    void playAnim();
    void attackCom();

    void skillMove();
    void useSkill();
    void playOffX();
    void playOffY();
    void followDash();
    engine::Vec2 getHitPos() const;

    AttackParam _attack;
    const config::SkillRow* _sCfg = nullptr;  ///< Null while there is no timeline to run.
    SkillEffects _effects;
    std::optional<engine::Vec2> _targetPos;  ///< Where the target was last seen.
    std::optional<engine::Vec2> _movePos;    ///< The end of the dash.
    float _angle = 0;                        ///< Radians, counter-clockwise from +x.
    int _times = 0;
    bool _needMove = false;  ///< A dash is moving the node.
    bool _isNoBody = false;
    bool _isDemonstration = false;  ///< The target is a monster of the tutorial.
};

}  // namespace game
