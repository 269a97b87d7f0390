// Something to gather: a task's object, a box, a feast table, or a tower buff that is taken by coming near.
//
// A feature whose gatherables behave in a way of their own registers that from its source file, by their `stype`:
//
//     const GatherRegistration kPickBoxGather(ObjeSmallType::PICK_BOX, {.refusal = &pickBoxRefusal});
#pragma once

#include <source_location>
#include <string_view>

#include "data/cfg/MonData.h"
#include "game/scene/livething/LivethingObj.h"
#include "sys/Registry.h"

namespace game {

struct GatherKind {
    /// The key of the notice that refuses a tap on it now; empty when it may be gathered.
    std::string_view (*refusal)(const config::MonsterRow& row) = nullptr;
    /// The title that its loop keeps over it, by its object's id; 0 for none. It then keeps the name the server gave.
    int (*title)(Int64 rid) = nullptr;
};

struct GatherKindEntry {
    int key;
    GatherKind kind;
};

/// The newest registration of an `stype` counts.
struct GatherRegistration : sys::Registration<GatherKindEntry> {
    GatherRegistration(int stype, const GatherKind& kind, std::source_location where = std::source_location::current())
        : Registration(where, stype, kind) {}
};

class Gather final : public LivethingObj {
public:
    /// Throws when the record's `base_id` has no row.
    explicit Gather(ObjVoPtr vo);

    void init() override;
    void loop(float dt, double ct) override;
    Vec2 layout() override { return layoutLabels(); }
    void clickCallBack() override;
    void playStateAnim(StateAnim request = {}) override;
    void doStand(bool force = false) override;
    /// Only a kind that registers a title has one, which its loop keeps.
    void updateTitle() override {}
    void updateZOrder(std::optional<int> zOrder = {}) override;

    bool isTowerGather() const;

private:
    void initStateMachine() override;
    void addTouchLayer() override;
    void checkTowerBuff(double ct);

    const config::MonsterRow& _row;
    /// What its kind registered; null for the plain kinds.
    const GatherKind* _kind = nullptr;
    bool _isReqGather = false;
    double _lastCheckTime = 0;
};

}  // namespace game
