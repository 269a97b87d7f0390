// A realm boss's head in its lobby's floor strip, for all three realms: the boss's head with its grade badge, grey
// while the boss is dead with the time to its return. When that count runs out the head is drawn alive again and the
// realm's list is asked for.
#pragma once

#include <optional>

#include "game/boss/miJing/RealmKind.h"
#include "game/common/BossHeadIcon.h"
#include "game/common/TabItem.h"

namespace game {

class MijingBossHeadIcon final : public TabItem {
public:
    void setRealm(const RealmKind& realm) { _realm = &realm; }
    /// Draws the boss anew; its portrait and badge are set again only for another boss.
    void setBossData(const proto::RealmBossEntry& entry);
    const proto::RealmBossEntry& getBossData() const { return *_bossData; }
    /// The place in the open floor tab, from 1.
    int getIdx() const { return getIndex(); }

private:
    void init() override;
    void showSelected(bool selected) override;

    const RealmKind* _realm = &Realms::kMijing;
    std::optional<proto::RealmBossEntry> _bossData;
    BossHeadIcon _head{*this, {.whileDead = {"timeNode"}}};
};

}  // namespace game
