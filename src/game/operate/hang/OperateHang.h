// Automatic battle: the frame around the variant that fights on the present kind of map. It has no end of its own.
#pragma once

#include <initializer_list>
#include <source_location>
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
    HangRegistration(std::initializer_list<config::SceneType> types,
                     std::source_location where = std::source_location::current())
        : Registration(where, std::vector<config::SceneType>(types), &makeVariant) {}

private:
    static engine::Owned<Operate> makeVariant(const HangOrder& order) { return engine::make<Variant>(order); }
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
