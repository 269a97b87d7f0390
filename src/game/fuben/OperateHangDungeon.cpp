// Automatic battle in dungeons and on boss maps: it kills whatever monster is present, and while there is none it goes
// to the place where the next will appear. The features of the other maps that it serves give that place
// (`hangPos` of their map rules, `MapRulesRegistration`).

#include "data/cfg/GuildBoxData.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/operate/OperateFindWay.h"
#include "game/operate/OperateKillMonster.h"
#include "game/operate/hang/OperateHang.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/MapRules.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

/// Frames between two looks for the hang point.
constexpr int kAskPeriod = 9;
/// Beside the guild's box, not inside it.
constexpr Vec2 kFromGuildBox{10, 10};

std::optional<Vec2> getHangPos(SceneType type) {
    if (type == SceneType::GUILD_MAP) return kFromGuildBox + config::GuildBoxData.guildkey.box_pos.value;
    if (const MapRules::HangPosFinder find = MapRules::hangPosFinder(type)) return find(type);
    return FuBenMainCtrl::instance->getHangPos();
}

class OperateHangDungeon final : public OperateParent {
public:
    explicit OperateHangDungeon(const HangOrder& order) : _target(order.target) {}

private:
    enum class State { IDLE, FINDWAY, KILL_MONSTER, WAIT_HANGPOS, FINDWAY_POS };

    bool start() override {
        _sceneType = MapCtl::instance->curMapInfo()->type;
        listen(FBEvent::FB_HANGPOS_UPDATE, &OperateHangDungeon::updateHangPos);
        return true;
    }

    Progress update(float dt) override {
        const bool hasMonsters = LivethingCtl::instance->getMonsterLen() > 0;
        if (_curOperate) {
            if (_curOperate.update(dt) != Progress::Running) {
                _state = State::IDLE;
            } else if (_state == State::FINDWAY && hasMonsters) {
                fight();
            }
        } else if (hasMonsters) {
            fight();
        } else if (_state == State::FINDWAY_POS) {
            walkToHangPos();
        } else if (_state != State::WAIT_HANGPOS && _times == 0) {
            reqHangPos();
        }
        _times = (_times + 1) % kAskPeriod;
        return Progress::Running;
    }

    void fight() {
        _state = State::KILL_MONSTER;
        _curOperate.run<OperateKillMonster>(_target);
    }

    void reqHangPos() {
        _state = State::WAIT_HANGPOS;
        const bool onlyServerKnows = _sceneType == SceneType::DUNGEON || _sceneType == SceneType::MULTI_FUBEN_BOSS;
        onlyServerKnows ? FuBenMainCtrl::instance->fubenGetHungPos() : updateHangPos();
    }

    void updateHangPos() {
        if (_state == State::WAIT_HANGPOS) _state = State::FINDWAY_POS;
    }

    void walkToHangPos() {
        _state = State::FINDWAY;
        // A walk of no length would make the waiting figure twitch several times a second.
        const std::optional<Vec2> pos = getHangPos(_sceneType);
        if (pos && GridPos::ofPixel(*pos) != MainRole::instance->getGridPos()) {
            _curOperate.run<OperateFindWayBlock>(*pos);
        }
    }

    WantedEnemy _target;
    SceneType _sceneType{};
    State _state = State::IDLE;
    int _times = 0;
};

const HangRegistration<OperateHangDungeon> kOperateHangDungeonVariant{
    SceneType::DUNGEON,          SceneType::RANK_BOSS,      SceneType::WORLD_BOSS,  SceneType::GUILD_MAP,
    SceneType::GUIDE_RANK_BOSS,  SceneType::MIJING_BOSS,    SceneType::MOJING_BOSS, SceneType::HUANJING_BOSS,
    SceneType::MULTI_FUBEN_BOSS, SceneType::LIMIT_TIME_MAP,
};

}  // namespace
}  // namespace game
