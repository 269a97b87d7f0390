// Automatic battle: the frame around the variant that fights on the present kind of map. It has no end of its own.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "game/operate/Operate.h"
#include "game/operate/hang/HangOrder.h"
#include "sys/Registry.h"

namespace config {
enum class SceneType;
}

namespace game {

class OperateHang final : public OperateParent {
public:
    using MakeVariant = engine::Owned<Operate> (*)(const HangOrder& order);

    explicit OperateHang(const HangOrder& order) : _order(order) {}

private:
    bool start() override;
    Progress update(float dt) override;
    void quit() override;

    HangOrder _order;
};

/// Gives some kinds of map a variant of their own, from that variant's source file:
///
///     const HangRegistration<OperateHangTower> kVariant{SceneType::TOWER, SceneType::CROSS_TOWER};
struct HangVariant {
    std::vector<config::SceneType> keys;
    OperateHang::MakeVariant make;
};

/// The first registration of a kind counts.
template <class Variant>
struct HangRegistration : sys::Registration<HangVariant> {
    HangRegistration(std::initializer_list<config::SceneType> types)
        : Registration(std::vector<config::SceneType>(types), &makeVariant) {}

private:
    static engine::Owned<Operate> makeVariant(const HangOrder& order) { return engine::make<Variant>(order); }
};

/// Where automatic battle waits for the next monster on some kinds of map, from the feature that knows the place:
///
///     const HangPosRegistration kBossHangPos({SceneType::WORLD_BOSS}, &bossHangPos);
///
/// A registration counts for as long as it lives.
struct HangPos {
    std::vector<config::SceneType> keys;
    /// None while the place is not known.
    std::optional<engine::Vec2> (*find)(config::SceneType type);
};

struct HangPosRegistration : sys::Registration<HangPos> {
    using FindPos = std::optional<engine::Vec2> (*)(config::SceneType type);

    HangPosRegistration(std::initializer_list<config::SceneType> types, FindPos find)
        : Registration(std::vector<config::SceneType>(types), find) {}

    /// The first registration's; null where no feature has registered the kind of map.
    static FindPos finder(config::SceneType type);
};

/// The variant of every other map: it fights the enemies that come into view, and else waits where it stands.
class OperateHangNormal final : public OperateParent {
public:
    explicit OperateHangNormal(const HangOrder& order) : _target(order.target) {}

private:
    bool start() override { return true; }
    Progress update(float dt) override;

    WantedEnemy _target;
};

}  // namespace game
