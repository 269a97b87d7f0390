// The guild battle.
#pragma once

#include "data/proto/proto_209.h"
#include "game/base/BaseCtrl.h"
#include "game/operate/hang/HangOrder.h"

namespace game {

class GuildBattleCtrl final : public BaseCtrl<GuildBattleCtrl> {
public:
    /// The flag that automatic battle should go for.
    struct FlagGoal {
        GuildBattleHang::Type type{};
        int flag = 0;
        Int64 rid;     ///< The carrier, when that is another player.
        Int64 mon_id;  ///< The object to gather, and its place.
        engine::Vec2 pos;
    };

    /// The `kind` of `sendPosInfo` that leads to the boss.
    static constexpr int kBossPos = 1;

    /// The wing that shows which flag a player carries; 0 for a status that is no flag.
    static int getBattleWing(int64_t battleStatus);
    void openTowerScene();
    void closeTowerScene();

    const std::optional<proto::U20905>& getBossInfo() const { return _bossData; }
    /// The player's own flag, else the last that lies free or that another guild carries, else the guild's first.
    std::optional<FlagGoal> getFlagInfo() const;
    /// Asks where the monsters (0), the boss or the flag of this number are, and sends automatic battle there.
    void sendPosInfo(int kind, GuildBattleHang::Type goal);

private:
    struct PosRequest {
        int kind = 0;
        GuildBattleHang::Type goal{};
    };

    void init() override;
    void onBossInfo(const proto::U20905& boss) { _bossData = boss; }
    void onFlagInfo(const proto::U20916& flags) { _flagData = flags.list; }
    void onPosInfo(const proto::U20918& pos);
    const proto::U20916::Flag* findFlag(int number) const;

    std::optional<proto::U20905> _bossData;
    std::vector<proto::U20916::Flag> _flagData;
    std::optional<PosRequest> _posRequest;
};

}  // namespace game
