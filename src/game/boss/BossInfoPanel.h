// A panel of the boss scene HUD, one for each kind of boss scene that has one: the information panel on the HUD's left
// (damage ranking, realm owners and health, forbidden-land lists, share-boss rewards) and, in world-boss scenes, the
// top-damage panel on its right. Each registers from its own folder; the HUD makes a fresh one at each opening, opens
// it at its anchor and hands it what the scene reports, and closes it with itself.
//
//     const BossInfoPanelRegistration<RankBossInfoView> kPanel(BossType::Rank);
//     const BossInfoPanelRegistration<WorldBossMaxHurtInfoView> kTop(BossType::World, BossPanelSlot::Other);
//
// A panel overrides only what it shows; the HUD calls every operation and the rest do nothing.
#pragma once

#include <source_location>
#include <utility>

#include "data/proto/proto_130.h"
#include "data/proto/proto_203.h"
#include "data/proto/proto_206.h"
#include "game/base/UITemplate.h"
#include "game/boss/BossMainCtrl.h"
#include "sys/Registry.h"

namespace game {

/// Where on the HUD a panel stands.
enum class BossPanelSlot { Info, Other };

class BossInfoPanel : public UITemplate {
public:
    /// The share boss of the fight, at opening and at each new record.
    virtual void setShareFightInfo(const proto::U20310& /*record*/) {}
    /// The damage ranking of the scene's boss.
    virtual void setHurtList(const proto::U13047& /*record*/) {}
    /// The player's own place and damage.
    virtual void setMyHurt(const proto::U13048& /*record*/) {}
    /// The realm boss's information has changed in the boss model.
    virtual void setBossInfo() {}
    /// The realm boss's health has changed in the boss model.
    virtual void setBossHp() {}
    /// The forbidden land's bosses have changed in the boss model.
    virtual void setJindiData() {}
    virtual void setRageData() {}
    virtual void setRageTime() {}
    /// Who has done the most damage to the world boss.
    virtual void setMaxHurt(const proto::U20604& /*record*/) {}
};

namespace boss_panels {

using Maker = engine::Owned<BossInfoPanel> (*)();

/// Null for a kind without a panel in that slot.
Maker find(BossType kind, BossPanelSlot slot);

}  // namespace boss_panels

struct BossInfoPanelEntry {
    std::pair<BossType, BossPanelSlot> key;
    boss_panels::Maker make;
};

/// The newest registration for a kind and slot answers for them.
template <std::derived_from<BossInfoPanel> Panel>
struct BossInfoPanelRegistration : sys::Registration<BossInfoPanelEntry> {
    explicit BossInfoPanelRegistration(BossType kind, BossPanelSlot slot = BossPanelSlot::Info,
                                       std::source_location where = std::source_location::current())
        : Registration(where, std::pair{kind, slot}, &make) {}

private:
    static engine::Owned<BossInfoPanel> make() { return create<Panel>(); }
};

}  // namespace game
