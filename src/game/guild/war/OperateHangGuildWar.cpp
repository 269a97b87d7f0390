// Automatic battle in the guild war. The normal kind fights whomever it meets on its way to the totem or to the nearest
// enemy base; the special kind marches on one base, and fights only that base's guard and boss.

#include "data/cfg/GuildFwarData.h"
#include "game/guild/war/GuildWarCtrl.h"
#include "game/guild/war/GuildWarEvent.h"
#include "game/operate/OperateFindWay.h"
#include "game/operate/OperateKillMonster.h"
#include "game/operate/hang/OperateHang.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

using proto::WarPos;

const GuildWarModel& war() {
    return GuildWarCtrl::instance->getModel();
}

/// The base id that the table gives under this key; 0 without one.
int monsterAt(const std::string& key) {
    return config::GuildFwarData.number(key);
}

int guardOf(int base) {
    return monsterAt(fmt::format("{{base_mon,{}}}", base));
}

int bossOf(int base) {
    return monsterAt(fmt::format("{{base_boss,{}}}", base));
}

/// Of two that are equally near, the later.
std::optional<int> findNearestEnemyBase() {
    std::optional<int> nearest;
    float least = std::numeric_limits<float>::max();
    for (const WarPos& base : war().getEnemyBases()) {
        const float distance = MainRole::instance->getPixelPos().distance({base.x, base.y});
        if (distance > least) continue;
        least = distance;
        nearest = base.type;
    }
    return nearest;
}

class OperateHangGuildWar final : public OperateParent {
public:
    explicit OperateHangGuildWar(const HangOrder& order) {
        const auto* const params = std::get_if<GuildWarHang>(&order.params);
        _serachTotems = params && params->type == GuildWarHang::Type::NORMAL;
        if (params && params->type == GuildWarHang::Type::SPECIAL) _targetBase = params->targetBase;
    }

private:
    enum class State { IDLE, FINDWAY, ATTACK, WAIT_POS };

    bool start() override {
        GuildWarCtrl::instance->setSpecialHang(_targetBase.has_value());
        listen(GuildWarEvent::GET_NEAR_POS_INFO, &OperateHangGuildWar::onAttackPos);
        return true;
    }

    Progress update(float dt) override {
        if (_curOperate && _curOperate.update(dt) != Progress::Running) {
            _state = State::IDLE;
        } else if (_state != State::WAIT_POS) {
            decide();
        }
        return Progress::Running;
    }

    void decide() {
        if (const auto enemy = findEnemy()) {
            if (std::exchange(_state, State::ATTACK) != State::ATTACK) _curOperate.run<OperateKillMonster>(*enemy);
        } else if (_state != State::FINDWAY) {
            _state = State::FINDWAY;
        } else if (!_curOperate) {
            if (const auto pos = takeWalkPos()) _curOperate.run<OperateFindWayBlock>(*pos);
        }
    }

    std::optional<WantedEnemy> findEnemy() const {
        const LivethingCtl& figures = *LivethingCtl::instance;
        if (!_targetBase) return figures.getAllEnemyLen() > 0 ? std::optional(WantedEnemy{}) : std::nullopt;

        const std::optional<int> base = findTargetBase();
        if (!base) return std::nullopt;
        const LivethingObj* const monster =
            figures.searchMonster({guardOf(*base), bossOf(*base)}, {monsterAt("center_mon")});
        if (!monster) return std::nullopt;
        // Among the guards, any enemy will do.
        const auto baseId = static_cast<int>(monster->getVo().base_id);
        return WantedEnemy{.baseId = baseId == guardOf(*base) ? 0 : baseId};
    }

    /// The chosen base while it stands, then the first of the others.
    std::optional<int> findTargetBase() const {
        if (war().getTargetPosInfo(*_targetBase)) return _targetBase;
        const std::vector<WarPos> bases = war().getEnemyBases();
        return bases.empty() ? std::nullopt : std::optional<int>(bases.front().type);
    }

    /// Where to go next; none while the server is asked, or when there is nowhere to go.
    std::optional<Vec2> takeWalkPos() {
        if (_serachTotems && !war().isMyHoldTotems()) {
            const WarPos* const totem = war().getTargetPosInfo(WarPos::kTotem);
            return totem ? std::optional(Vec2{totem->x, totem->y}) : std::nullopt;
        }
        const std::optional<int> base = _targetBase ? findTargetBase() : findNearestEnemyBase();
        if (!base) return std::nullopt;
        if (_attackPos) return std::exchange(_attackPos, std::nullopt);
        _state = State::WAIT_POS;
        GuildWarCtrl::instance->sendAttackTarget(*base);
        return std::nullopt;
    }

    void onAttackPos(const proto::U21213& reply) {
        if (_state != State::WAIT_POS) return;
        _attackPos = Vec2{reply.x, reply.y};
        _state = State::FINDWAY;
    }

    std::optional<int> _targetBase;  ///< Only the special kind has one.
    bool _serachTotems = false;
    std::optional<Vec2> _attackPos;  ///< The server's last answer, used once.
    State _state = State::IDLE;
};

const HangRegistration<OperateHangGuildWar> kOperateHangGuildWarVariant{SceneType::GUILD_WAR};

}  // namespace
}  // namespace game
