// The guild battle: its messages, what the automatic battle asks of it, its page in the guild activities' container
// and the panel over its scene.
#pragma once

#include <optional>

#include "data/proto/proto_209.h"
#include "game/base/BaseCtrl.h"
#include "game/common/TabHost.h"
#include "game/operate/hang/HangOrder.h"

namespace game {

class GuildBattleCtrl final : public BaseCtrl<GuildBattleCtrl>, public TabHost {
public:
    /// The flag that automatic battle should go for.
    struct FlagGoal {
        GuildBattleHang::Type type{};
        int flag = 0;
        Int64 rid;     ///< The carrier, when that is another player.
        Int64 mon_id;  ///< The object to gather, and its place.
        engine::Vec2 pos;
    };

    /// The panel over the scene, at each arrival in the battle's scene and at its leaving.
    void openTowerScene();
    void closeTowerScene();

    const std::optional<proto::U20905>& getBossInfo() const { return _bossData; }
    /// The player's own flag, else the last that lies free or that another guild carries, else the guild's first.
    std::optional<FlagGoal> getFlagInfo() const;
    /// What a listed flag is to the player: its own to carry home (`Transport`), its guild's to escort (`Convoy`),
    /// another guild's to take (`Grab`), or free on the ground (`Gather`).
    static GuildBattleHang::Type flagKind(const proto::U20916::Flag& flag);
    /// Asks where the goal of that `P20917` kind is (the monsters, the boss or a flag), and sends automatic battle
    /// there.
    void sendPosInfo(int kind, GuildBattleHang::Type goal);

    // What the server last said, kept over the stays in the scene until the next report of its kind.
    const std::optional<proto::U20908>& getAreaData() const { return _areaData; }
    const std::optional<proto::U20919>& getAreaInfo() const { return _areaInfo; }
    const std::optional<proto::U20914>& getZoneNumberOneData() const { return _zoneNumberOneData; }
    const std::optional<proto::U20915>& getAllNumberOneData() const { return _allNumberOneData; }

    void sendEnterReq();
    void sendFirstChief();
    void sendMainScoreRank();
    void sendBossHurt();
    void sendAreaScoreRank();
    void sendSwitchArea(int areaNo);

    /// The entry page, whatever the tab.
    TabPage& getView(std::string_view tab) override;

private:
    struct PosRequest {
        int kind = 0;
        GuildBattleHang::Type goal{};
    };

    void init() override;
    void onFirstChief(const proto::U20902& chief);
    void onMainScoreRank(const proto::U20904& rank);
    void onBossInfo(const proto::U20905& boss);
    void onBossHurt(const proto::U20907& hurt);
    void onAreaNum(const proto::U20908& area);
    void onMyScore(const proto::U20909& score);
    void onGuildScore(const proto::U20910& score);
    void onAreaScoreRank(const proto::U20912& rank);
    void onAllScoreRank(const proto::U20913& rank);
    void onAreaFirstGuild(const proto::U20914& first);
    void onAllFirstGuild(const proto::U20915& first);
    void onFlagInfo(const proto::U20916& flags);
    void onPosInfo(const proto::U20918& pos);
    void onAreaInfo(const proto::U20919& areas) { _areaInfo = areas; }
    void onRefreshTime(const proto::U20922& refresh);
    void fireRankInfo();
    const proto::U20916::Flag* findFlag(int number) const;

    std::optional<proto::U20905> _bossData;
    std::vector<proto::U20916::Flag> _flagData;
    std::optional<PosRequest> _posRequest;
    std::optional<proto::U20908> _areaData;
    std::optional<proto::U20919> _areaInfo;
    std::optional<proto::U20914> _zoneNumberOneData;
    std::optional<proto::U20915> _allNumberOneData;
    // The two halves of an answer to the rankings, which may come in either order.
    std::optional<proto::U20912> _scoreRank;
    std::optional<proto::U20913> _totalRank;
};

}  // namespace game
