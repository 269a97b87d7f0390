// Automatic battle in the guild battle. It chooses a goal from the state of the flags and the boss, and asks the server
// where that is; the answer starts automatic battle anew, with the goal and the place as its order.

#include "game/guild/battle/GuildBattleCtrl.h"
#include "game/operate/OperateFindWay.h"
#include "game/operate/OperateGather.h"
#include "game/operate/OperateKillMonster.h"
#include "game/operate/hang/OperateHang.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

using Goal = GuildBattleHang::Type;

// Pixels from the goal's place.
constexpr float kAttackRange = 300;
constexpr float kGatherRange = 120;
/// Seconds to wait for a place before the goal is chosen again.
constexpr float kReplyTimeout = 3;

class OperateHangGuildBattle final : public OperateParent {
public:
    explicit OperateHangGuildBattle(const HangOrder& order) : _target(order.target) {
        if (const auto* const params = std::get_if<GuildBattleHang>(&order.params)) {
            _type = params->type;
            _pos = params->pos;
            _state = State::FINDWAY;
        }
    }

private:
    enum class State { IDLE, GET_POS, FINDWAY, ATTACK, GATER };

    bool start() override { return true; }

    Progress update(float dt) override {
        if (!_curOperate && !_isSpent) {
            beginWork(dt);
            return Progress::Running;
        }
        // A fight is taken up again when enemies return; a walk or a gathering is not repeated for the same goal.
        if (_curOperate && _curOperate.update(dt) != Progress::Running) _isSpent = _state != State::ATTACK;
        if (_state == State::FINDWAY) watchWalk();
        if (_isSpent || _state != State::FINDWAY || _type == Goal::Transport) normal();
        return Progress::Running;
    }

    void enter(State state) {
        _state = state;
        _isSpent = false;
        _curOperate.clear();
    }

    void beginWork(float dt) {
        switch (_state) {
            case State::IDLE: return normal();
            case State::GET_POS: return waitForPos(dt);
            case State::FINDWAY: _curOperate.run<OperateFindWayBlock>(_pos); return;
            case State::ATTACK: return attack();
            case State::GATER: return gather();
        }
    }

    void waitForPos(float dt) {
        _tmpTimer += dt;
        if (_tmpTimer < kReplyTimeout) return;
        _tmpTimer = 0;
        normal();
    }

    void attack() {
        const bool takesAnyEnemy = _type == Goal::Boss || _type == Goal::Convoy;
        _curOperate.run<OperateKillMonster>(takesAnyEnemy ? WantedEnemy{} : _target);
    }

    void gather() {
        const Obj* const flag = LivethingCtl::instance->getObjByRid(_target.rid);
        if (!flag || hasJustGathered()) return enter(State::ATTACK);
        _curOperate.run<OperateGatherBase>(flag->getObjId());
    }

    void watchWalk() {
        const float distance = MainRole::instance->getPixelPos().distance(_pos);
        if (_type == Goal::Monster) {
            if (LivethingCtl::instance->getNormalMonsterLen() > 0) enter(State::ATTACK);
        } else if (_type == Goal::Gather) {
            if (distance <= kGatherRange) enter(State::GATER);
        } else if (_type != Goal::Transport && distance <= kAttackRange) {
            enter(State::ATTACK);
        }
    }

    /// Chooses the goal again, and changes nothing while it is the same.
    void normal() {
        const bool isAimless = !_type && _target.baseId == 0 && _target.rid.isZero();
        if (isAimless && MapCtl::instance->checkArea(MainRole::instance->getGridPos(), MapAreaType::MONSTER)) {
            _type = Goal::Monster;
            enter(State::ATTACK);
        }
        if (_type == Goal::Monster) return;

        if (const auto flag = GuildBattleCtrl::instance->getFlagInfo()) return followFlag(*flag);
        const auto& boss = GuildBattleCtrl::instance->getBossInfo();
        if (!boss || static_cast<int>(boss->base_id) == _target.baseId) return;
        _type = Goal::Boss;
        _target = {.baseId = static_cast<int>(boss->base_id)};
        askForPos(proto::P20917::kBoss);
    }

    void followFlag(const GuildBattleCtrl::FlagGoal& flag) {
        if (flag.type == Goal::Transport && _type == Goal::Transport) return;
        const bool followsCarrier = _type == Goal::Convoy || _type == Goal::Grab || _state == State::ATTACK;
        if (followsCarrier && util::Tools::compareId(_target.rid, flag.rid)) return;

        _type = flag.type;
        if (flag.type == Goal::Transport || !flag.rid.isZero()) {
            _target = {.rid = flag.rid};
            askForPos(flag.flag);
        } else if (_target.rid != flag.mon_id) {
            _target = {.rid = flag.mon_id};
            _pos = flag.pos;
            enter(State::FINDWAY);
        }
    }

    void askForPos(int kind) {
        enter(State::GET_POS);
        GuildBattleCtrl::instance->sendPosInfo(kind, *_type);
    }

    WantedEnemy _target;
    std::optional<Goal> _type;
    Vec2 _pos;
    State _state = State::IDLE;
    bool _isSpent = false;  ///< The state's operation has ended, and only a new goal leads on.
    float _tmpTimer = 0;
};

const HangRegistration<OperateHangGuildBattle> kOperateHangGuildBattleVariant{SceneType::GUILD_BATTLE};

}  // namespace
}  // namespace game
