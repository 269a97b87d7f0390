// The buffs of the player and of other figures, as the server reports them, and the effects that show them. A buff
// stays until the server takes it off, whatever its end time says.
#pragma once

#include <map>
#include <vector>

#include "data/proto/proto_104.h"
#include "game/base/BaseCtrl.h"

namespace game {

class EffectSlot;

struct Buff : proto::BuffInfo {
    Int64 rid;  ///< The owner.
};

class BuffCtrl final : public BaseCtrl<BuffCtrl> {
public:
    /// (owner, buff id)
    using Key = std::pair<Int64, uint32_t>;

    BuffCtrl();
    ~BuffCtrl() override;

    // All are dropped while there is no role.
    void onAddBuff(const proto::BuffInfo& buff, Int64 owner);
    void onUpdateBuff(const proto::U10402& change, Int64 owner);
    void onRemoveBuff(uint32_t buffId, Int64 owner);

    const std::map<Key, Buff>& getBuffList() const { return _buffList; }
    std::vector<Buff> getTarBuffList(Int64 owner) const;
    const Buff* getBuffData(uint32_t buffId, Int64 owner) const;

    /// A second call adds a second set of effects.
    void playBuffEff(uint32_t buffId, Int64 owner);
    void removeBuffEff(uint32_t buffId, Int64 owner);
    /// Stops the effects of the buffs that the figure came into view with.
    void removeBuffByRid(Int64 owner);

private:
    void init() override;
    void clean() override;
    void reqBuffList(bool isFirstEntry);
    void onBuffList(const proto::U10400& list);

    std::map<Key, Buff> _buffList;
    std::map<Key, std::vector<EffectSlot>> _effList;
};

}  // namespace game
