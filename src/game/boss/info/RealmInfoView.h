// The side panel of a realm floor, the same for the secret, demon and illusion realms but for where their boss
// record and table rows come from: the floor's boss with its head, name and health, its killed mark and the time of its
// return once it is dead, the rewards it may drop and the players who hold its drop, and a button that starts
// automatic battle. The boss scene HUD makes it, hands it each new record through the boss model and closes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/cfg/BelongBossData.h"
#include "game/boss/BossInfoPanel.h"
#include "util/tools/Countdown.h"
#include "util/tools/SlidingPanel.h"

namespace game {

/// The boss of the floor that the player is in, in the same shape for every realm.
struct RealmBossInfo {
    int floor = 0;
    int id = 0;
    int64_t time = 0;  ///< The server time of its return; it is up once that has passed.
    std::vector<std::string> owners;
};

/// Where a realm keeps what its panel shows.
struct RealmSource {
    std::optional<RealmBossInfo> (*info)(const BossDataModel& model);
    const config::BelongBossTables::Realm& (*rows)();
};

class RealmInfoView : public BossInfoPanel {
public:
    void setBossInfo() override;
    void setBossHp() override;

    /// The percent that the health bar shows: a whole percent rounded down, so that a boss with any health left
    /// below 1% shows 0; a boss without a known maximum shows full.
    static int hpPercent(uint32_t hp, uint32_t hpMax);
    /// The owners' names, one a line.
    static std::string ownerLines(const std::vector<std::string>& owners);

protected:
    explicit RealmInfoView(RealmSource source) : _source(source) {}

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void showBoss(const config::BelongBossRow& row) const;
    void startRespawnCountdown(int64_t time);
    void showInfo() { _slide.slideIn(); }
    void hideInfo() { _slide.slideOut(); }
    static void toFight();

    RealmSource _source;
    std::optional<RealmBossInfo> _info;
    const config::BelongBossRow* _row = nullptr;
    std::optional<proto::U31007> _hp;
    util::SlidingPanel _slide;
    util::Countdown _respawn{scope()};
    /// The countdown writes from its first tick on, a second after the record, not at its start.
    bool _skipFirstDraw = false;
};

class MijingInfoView final : public RealmInfoView {
public:
    MijingInfoView();
};

class MojingInfoView final : public RealmInfoView {
public:
    MojingInfoView();
};

class HuanjingInfoView final : public RealmInfoView {
public:
    HuanjingInfoView();
};

}  // namespace game
